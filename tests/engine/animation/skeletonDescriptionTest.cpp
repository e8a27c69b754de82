// Skeleton files past the bounds of bones and depth keep what fits, with a warning naming the
// file; the bones kept build under the root as the file places them.
#include "engine/animation/skeletonDescription.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SkeletonDescription;

// {"bones": [...]} of `count` bones named b0, b1, ..., each the child of the one before when
// `chain`, else all under the root.
std::string skeleton(std::size_t count, bool chain) {
    std::string text = R"({"name":"s","bones":[)";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ",";
        text += R"({"name":"b)" + std::to_string(i) + "\"";
        if (chain && i > 0) text += R"(,"parent":"b)" + std::to_string(i - 1) + "\"";
        text += "}";
    }
    return text + "]}";
}

class SkeletonFile : public testing_support::SceneFixture {};

TEST_F(SkeletonFile, TooManyBonesKeepTheFirstAndTooDeepOnesGoWithEveryBoneBelowThem) {
    const SkeletonDescription wide =
        SkeletonDescription::fromJson(skeleton(5000, false), "wide.skeleton.json");
    ASSERT_EQ(wide.bones.size(), SkeletonDescription::maxBones);
    EXPECT_EQ(wide.bones.back().name, "b4095");
    EXPECT_TRUE(
        log.contains("Animation asset 'wide.skeleton.json': 5000 bones, more than 4096 a "
                     "skeleton may have; the first 4096 are kept"))
        << testing::PrintToString(log.messages());

    // A chain of 300 and, after it, a bone under the chain's 10th: the chain is cut at the
    // bound, the bones below the cut go with it, the rest is kept.
    std::string text = skeleton(300, true);
    text.insert(text.size() - 2, R"(,{"name":"side","parent":"b9"})");
    log.clear();
    const SkeletonDescription deep = SkeletonDescription::fromJson(text, "deep.skeleton.json");
    ASSERT_EQ(deep.bones.size(), std::size_t(SkeletonDescription::maxDepth) + 1);
    EXPECT_EQ(deep.bones[255].name, "b255");
    EXPECT_EQ(deep.bones.back().name, "side");
    EXPECT_TRUE(
        log.contains("Animation asset 'deep.skeleton.json': 44 bones lie deeper than 256 "
                     "levels, more than a skeleton may have; they are skipped"))
        << testing::PrintToString(log.messages());

    auto& root = object("Root");
    EXPECT_EQ(deep.build(root.transform()), 257);
    const engine::Transform* bone = &root.transform();
    for (int level = 0; level < SkeletonDescription::maxDepth; ++level) {
        ASSERT_GE(bone->childCount(), 1) << level;
        bone = bone->getChild(0);
    }
    EXPECT_EQ(bone->sceneObject().name(), "b255");
    EXPECT_EQ(bone->childCount(), 0);
    EXPECT_EQ(root.transform().find("b0/b1/b2/b3/b4/b5/b6/b7/b8/b9/side")->sceneObject().name(),
              "side");
}

}  // namespace
