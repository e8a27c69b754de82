// The demo level's melee area, played by the pilot through the action table: the crate is
// grabbed, carried and dropped (it ends where it was set down, off the ground no more), the
// sword is drawn, a combo knocks the training dummy out, it gets up again, and the player ends
// the window back near the strip.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoMelee.h"
#include "content/scenes/levelKit.h"
#include "engine/animation/animator.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoMeleeArea : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;

    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene(content::kCompoundLevel);
        step(2);
    }
    static long count(const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        });
    }
    // The index of the first line holding `part`, or -1.
    static long first(const std::string& part) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return static_cast<long>(i);
        return -1;
    }
};

TEST_F(DemoMeleeArea, CrateCarriedAndDroppedAndDummyKnockedOutByACombo) {
    engine::SceneObject* crate = engine::SceneObject::find("Melee Crate");
    ASSERT_NE(crate, nullptr);
    const engine::Vector3 crateStart = crate->transform().position();
    while (content::levelTime() < content::kMeleeAreaStart) step(1);
    EXPECT_EQ(count("melee: grabbed"), 0);

    // Earlier areas may run late: wait for the area's own last step rather than a fixed time.
    const float giveUp = content::kMeleeAreaEnd + 10;
    const auto backOnTheStrip = [&] {
        const long runBack = first("pilot: run back from the melee area to the strip");
        if (runBack < 0) return false;
        for (size_t k = static_cast<size_t>(runBack); k < lines.size(); ++k)
            if (lines[k].find("pilot: arrived") != std::string::npos) return true;
        return false;
    };
    // While the crate is carried, both of the player's hands are on its hand targets.
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* animator = player->getComponent<engine::Animator>();
    engine::SceneObject* rightHand = engine::SceneObject::find("Crate Right Hand");
    ASSERT_NE(rightHand, nullptr);
    int framesCarried = 0, framesHandOnTarget = 0;
    float farthestFromCarryPoint = 0;
    while (content::levelTime() < giveUp && !backOnTheStrip()) {
        step(1);
        if (crate->transform().parent() == nullptr) continue;
        ++framesCarried;
        if (engine::SceneObject* point =
                engine::SceneObject::find("Place To Carry Physical Objects"))
            farthestFromCarryPoint = std::max(
                farthestFromCarryPoint, engine::Vector3::distance(crate->transform().position(),
                                                                  point->transform().position()));
        if (animator && animator->getIKPositionWeight(engine::AvatarIKGoal::RightHand) == 1 &&
            animator->getIKPosition(engine::AvatarIKGoal::RightHand) ==
                rightHand->transform().position())
            ++framesHandOnTarget;
    }
    EXPECT_TRUE(backOnTheStrip());
    EXPECT_GE(count("melee: carrying Melee Crate in both hands"), 1);
    EXPECT_GT(framesCarried, 30);
    EXPECT_LT(farthestFromCarryPoint, 0.05f);
    EXPECT_GT(framesHandOnTarget, framesCarried / 2);

    EXPECT_GE(count("melee: grabbed Melee Crate"), 1);
    EXPECT_GE(count("melee: dropped Melee Crate"), 1);
    EXPECT_LT(first("melee: grabbed Melee Crate"), first("melee: dropped Melee Crate"));
    // Carried north-east and set down on the ground.
    const engine::Vector3 crateEnd = crate->transform().position();
    EXPECT_GT(crateEnd.z, crateStart.z + 1);
    EXPECT_LT(crateEnd.y, 0.4f);

    EXPECT_GE(count("melee: grabbed Training Sword"), 1);
    EXPECT_GE(count("melee: attack Right Slash"), 1);
    EXPECT_GE(count("melee: attack Overhead Chop"), 1);
    EXPECT_GE(count("melee: Training Dummy took 25"), 1);
    EXPECT_EQ(count("melee: Training Dummy was knocked out"), 1);
    EXPECT_LT(first("melee: grabbed Training Sword"), first("melee: Training Dummy took"));
    EXPECT_GE(count("melee: dropped Training Sword"), 1);

    // Back near the strip.
    const engine::Vector3 p = player->transform().position();
    EXPECT_LT(p.z, 0.5f);
    EXPECT_LT(p.x, 18);
}

}  // namespace
