// The pacing the combat brains share, run through the melee brain and its behaviour: a random
// walk's end, rolls along the forward axis in locked 2.5D mode, and attack-mode changes handed
// to the scene only while the brain is active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"
#include "src/ai/behaviors/meleeAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class BrainRoutines : public testing_support::SceneFixture {
  protected:
    AINavMesh* nav = nullptr;
    findObjectivesSystem* core = nullptr;
    AIMeleeCombatSystemBrain* brain = nullptr;
    meleeAIBehavior* behaviour = nullptr;

    void SetUp() override {
        auto& body = object("Fighter");
        nav = &body.addComponent<AINavMesh>();
        nav->setEnabled(false);
        nav->AITransform = &body.transform();
        core = &body.addComponent<findObjectivesSystem>();
        core->setEnabled(false);
        core->AINavMeshManager = nav;
        core->AITransform = &body.transform();
        auto& target = object("Target");
        target.transform().setPosition(Vector3(0, 0, 8));
        core->targetToAttack = &target;
        core->onSpotted = true;
        brain = &body.addComponent<AIMeleeCombatSystemBrain>();
        brain->mainFindObjectivesSystem = core;
        behaviour = &body.addComponent<meleeAIBehavior>();
        behaviour->mainAIMeleeCombatSystemBrain = brain;
        step(30);
        brain->setCombatSystemActiveState(true);
    }
};

// A walk never ends within its first second; after that it ends once its drawn duration has
// passed, or at once when the character is within half a metre of its target (the target stands
// 8 m away by path).
TEST_F(BrainRoutines, AWalkEndsNoSoonerThanASecondAndAtTheLatestAfterItsDuration) {
    struct Case {
        const char* name;
        float duration, distanceToTarget, endsAfter;
    } cases[] = {{"short walk, far target", 0.3f, 8, 1},
                 {"long walk, far target", 2.5f, 8, 2.5f},
                 {"long walk, target at hand", 2.5f, 0.3f, 1}};
    brain->activateRandomWalkIfWaitToActivateAttackActive = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brain->randomWalkDuration = Vector2(c.duration, c.duration);
        nav->currentDistanceToTarget = c.distanceToTarget;
        // Told to wait for its attack turn, the brain starts a walk at once.
        behaviour->setWaitToActivateAttackActiveState(true);
        ASSERT_TRUE(brain->walkActive);
        const float start = engine::Time::time();
        float ended = -1;
        for (int frame = 0; frame < 240 && ended < 0; ++frame) {
            behaviour->updateAI();
            if (!brain->walkActive) ended = engine::Time::time() - start;
            step();
        }
        EXPECT_NEAR(ended, c.endsAfter, 2 / 60.0f);
        behaviour->setWaitToActivateAttackActiveState(false);
    }
}

// In locked 2.5D mode a roll goes along the forward axis, one way or the other, whatever the
// direction list holds; out of it the roll takes the list's entry as movement input.
TEST_F(BrainRoutines, LockedTwoAndAHalfDRollsGoAlongTheForwardAxis) {
    brain->rollEnabled = true;
    brain->insideMinDistanceToAttack = true;
    brain->rollMovementDirectionList = {Vector2(1, 0)};
    std::vector<Vector3> rolls;
    brain->eventToDashWithDirection.addListener([&rolls](Vector3 d) { rolls.push_back(d); });
    core->locked2_5dModeActive = true;
    for (int frame = 0; frame < 600; ++frame) {
        brain->checkRollState();
        step();
    }
    ASSERT_GE(rolls.size(), 10u);
    int forward = 0;
    for (const Vector3& d : rolls) {
        EXPECT_TRUE(d == Vector3(0, 0, 1) || d == Vector3(0, 0, -1));
        forward += d.z > 0;
    }
    EXPECT_GT(forward, 0);
    EXPECT_LT(forward, static_cast<int>(rolls.size()));
    core->locked2_5dModeActive = false;
    rolls.clear();
    for (int frame = 0; frame < 120; ++frame) {
        brain->checkRollState();
        step();
    }
    ASSERT_FALSE(rolls.empty());
    EXPECT_TRUE(rolls[0] == Vector3(1, 0, 0));
}

// Both mode-change calls of the melee behaviour stop the attack state and hand the mode's name
// to the scene; an inactive brain hands on nothing.
TEST_F(BrainRoutines, AttackModeChangesReachTheSceneOnlyWhileActive) {
    std::vector<std::string> modes;
    brain->eventToChangeAttackMode.addListener(
        [&modes](std::string name) { modes.push_back(name); });
    behaviour->changeCurrentAttackMode("Fire Weapons");
    behaviour->checkIfDisableCurrentWeaponToChangeAttackMode("Powers");
    brain->setCombatSystemActiveState(false);
    behaviour->changeCurrentAttackMode("Close Combat");
    EXPECT_EQ(modes, (std::vector<std::string>{"Fire Weapons", "Powers"}));
}

}  // namespace
