// The brains' jump toward a target in the distance band: with the chance setting, a failed draw
// skips that jump and keeps the setting; the next chance comes after the pause between jumps.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class BrainJump : public testing_support::SceneFixture {
  protected:
    AINavMesh* nav = nullptr;
    AIMeleeCombatSystemBrain* brain = nullptr;

    void SetUp() override {
        auto& body = object("Jumper");
        nav = &body.addComponent<AINavMesh>();
        nav->setEnabled(false);
        nav->AITransform = &body.transform();
        nav->setOnGroundState(true);
        auto& core = body.addComponent<findObjectivesSystem>();
        core.setEnabled(false);
        core.AINavMeshManager = nav;
        core.AITransform = &body.transform();
        auto& target = object("Target");
        target.transform().setPosition(Vector3(0, 0, 8));
        core.targetToAttack = &target;
        core.onSpotted = true;
        brain = &body.addComponent<AIMeleeCombatSystemBrain>();
        brain->mainFindObjectivesSystem = &core;
        brain->jumpToTargetOnRangeDistance = true;
        brain->rangeDistanceToJumpToTarget = engine::Vector2(5, 10);
        brain->minTimeToJumpAgain = 4;
        step(60);
    }
};

TEST_F(BrainJump, AFailedChanceSkipsTheJumpAndKeepsTheSetting) {
    brain->useJumpProbability = true;
    brain->jumpProbability = -1;  // every draw fails
    brain->checkJumpState();
    EXPECT_FALSE(nav->lookingPathAfterJump) << "no jump";
    EXPECT_TRUE(brain->useJumpProbability) << "the setting is kept";
    brain->jumpProbability = 101;  // every draw succeeds
    brain->checkJumpState();
    EXPECT_FALSE(nav->lookingPathAfterJump) << "the next chance waits out the pause";
    step(250);  // past the 4 s pause
    brain->checkJumpState();
    EXPECT_TRUE(nav->lookingPathAfterJump);
}

}  // namespace
