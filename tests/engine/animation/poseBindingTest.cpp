// Pose building on a two-bone rig: scale is blended and written only for bones whose clips
// animate it, layered, masked and from the bind pose, like position and rotation; rigs built in
// turn on one thread keep their layers' sums apart.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animationClip.h"
#include "engine/animation/poseBinding.h"
#include "engine/core/transform.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

class PoseBindingTest : public testing_support::SceneFixture {
  protected:
    Transform& root = object("Rig").transform();
    Transform& a = object("A", &root).transform();
    Transform& b = object("B", &root).transform();
    PoseBinding pose;

    // Scale of `path` on every axis going from `from` to `to` over 1 s; x position held.
    static void holdScale(AnimationClip& clip, const std::string& path, float from, float to) {
        auto& c = clip.curvesFor(path);
        c.hasScale = true;
        for (auto& axis : c.scale) axis = AnimationCurve::linear(0, from, 1, to);
    }
    static void holdX(AnimationClip& clip, const std::string& path, float x) {
        auto& c = clip.curvesFor(path);
        c.hasPosition = true;
        c.position[0] = AnimationCurve::constant(0, 1, x);
        c.position[1] = c.position[2] = AnimationCurve::constant(0, 1, 0);
    }

    void SetUp() override {
        a.setLocalScale(Vector3(2, 2, 2));
        b.setLocalScale(Vector3(3, 3, 3));
        pose.reset(&root);
        ASSERT_EQ(pose.bindPath("A"), 0);
        ASSERT_EQ(pose.bindPath("B"), 1);
    }
};

void expectScale(const Transform& t, float s) {
    EXPECT_NEAR(t.localScale().x, s, 1e-5f);
    EXPECT_NEAR(t.localScale().y, s, 1e-5f);
    EXPECT_NEAR(t.localScale().z, s, 1e-5f);
}

TEST_F(PoseBindingTest, scaleBlendsFromTheBindPoseThroughOverrideAdditiveAndMaskedLayers) {
    AnimationClip grow("grow"), slide("slide"), pulse("pulse");
    holdScale(grow, "A", 6, 6);
    holdX(slide, "A", 1);
    holdX(slide, "B", 4);
    holdScale(pulse, "A", 1, 3);   // additive: +2 at the clip's end
    holdScale(pulse, "B", 1, 11);  // masked out below: B keeps its bind scale
    const std::vector<std::uint8_t> onlyA = {1, 0};
    for (int frame = 0; frame < 2; ++frame) {
        pose.beginPose();
        // Half of the layer animates A's scale: halfway from the bind scale 2 towards 6.
        pose.beginLayer();
        pose.addClip(grow, 0.5f, 0.5f, false);
        pose.addClip(slide, 0.5f, 0.5f, false);
        pose.endLayer(1.0f, false, nullptr);
        // A half-weight additive layer adds half of +2; B's share is masked away.
        pose.beginLayer();
        pose.addClip(pulse, 1.0f, 1.0f, true);
        pose.endLayer(0.5f, true, &onlyA);
        pose.writePose();
        // Edits between frames are rewritten.
        expectScale(a, 5);
        expectScale(b, 3);
        EXPECT_NEAR(b.localPosition().x, 2, 1e-5f);
        a.setLocalScale(Vector3(8, 8, 8));
        b.setLocalScale(Vector3(9, 9, 9));
    }
}

TEST_F(PoseBindingTest, aClipFirstBoundInsideAPoseStartsItsScaleFromTheBindPose) {
    AnimationClip slide("slide"), grow("grow");
    holdX(slide, "A", 1);
    holdScale(grow, "A", 6, 6);
    pose.bindClip(slide);
    a.setLocalScale(Vector3(7, 7, 7));  // not the bind scale: must not be read back
    pose.beginPose();
    pose.beginLayer();
    pose.addClip(slide, 0.0f, 1.0f, false);
    pose.endLayer(1.0f, false, nullptr);
    pose.beginLayer();
    pose.addClip(grow, 0.0f, 1.0f, false);  // A animates scale from here on
    pose.endLayer(0.25f, false, nullptr);
    b.setLocalScale(Vector3(9, 9, 9));
    pose.writePose();
    expectScale(a, 3);  // a quarter of the way from 2 to 6
    expectScale(b, 9);  // no clip animates B's scale: an edit stays
    EXPECT_NEAR(a.localPosition().x, 1, 1e-5f);
    EXPECT_TRUE(pose.bones()[0].animatesScale);
    EXPECT_FALSE(pose.bones()[1].animatesScale);
}

// Rigs posed one after the other on one thread share one buffer of layer sums: each layer sums
// only its own clips, whatever the other rig's bone count, and a layer that another rig took
// over meanwhile starts again from zero rather than blending the other's sums.
TEST_F(PoseBindingTest, rigsPosedInTurnOnOneThreadKeepTheirLayerSumsApart) {
    Transform& other = object("Other").transform();
    Transform& c0 = object("C0", &other).transform();
    Transform& c1 = object("C1", &other).transform();
    Transform& c2 = object("C2", &other).transform();
    PoseBinding second;
    second.reset(&other);
    AnimationClip slide("slide"), far("far");
    holdX(slide, "A", 1);
    holdX(slide, "B", 4);
    holdX(far, "C0", 6);
    holdX(far, "C2", 10);
    for (int frame = 0; frame < 2; ++frame) {
        pose.beginPose();
        pose.beginLayer();
        pose.addClip(slide, 0.0f, 0.5f, false);
        pose.endLayer(1.0f, false, nullptr);
        pose.writePose();
        EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-6f);
        EXPECT_NEAR(b.localPosition().x, 2.0f, 1e-6f);
        second.beginPose();
        second.beginLayer();
        second.addClip(far, 0.0f, 1.0f, false);  // binds its three bones inside the layer
        second.endLayer(1.0f, false, nullptr);
        second.writePose();
        EXPECT_EQ(c0.localPosition().x, 6.0f);
        EXPECT_EQ(c1.localPosition().x, 0.0f);
        EXPECT_EQ(c2.localPosition().x, 10.0f);
    }
    // A layer begun, then the other rig's whole layer, then this layer's end.
    pose.beginPose();
    pose.beginLayer();
    pose.addClip(slide, 0.0f, 1.0f, false);
    second.beginPose();
    second.beginLayer();
    second.addClip(far, 0.0f, 1.0f, false);
    second.endLayer(1.0f, false, nullptr);
    second.writePose();
    pose.endLayer(1.0f, false, nullptr);
    pose.writePose();
    EXPECT_EQ(a.localPosition().x, 0.0f);
    EXPECT_EQ(b.localPosition().x, 0.0f);
    EXPECT_EQ(c2.localPosition().x, 10.0f);
}

}  // namespace
