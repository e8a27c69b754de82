// The close combat brain, driven through its behaviour as the decision core drives it every
// frame: full combos step by step with the combo waits, a combo list without the current combat
// type, the random block inside and outside the attack distance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "src/ai/behaviors/AICloseCombatSystemBrain.h"
#include "src/ai/behaviors/closeCombatAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using P = closeCombatSystem::colliderPlace;

class CloseCombatBrain : public testing_support::SceneFixture {
  protected:
    closeCombatSystem* combat = nullptr;
    AICloseCombatSystemBrain* brain = nullptr;
    closeCombatAIBehavior* behaviour = nullptr;
    health* life = nullptr;
    bool inside = true, canAttack = true;
    std::vector<float> attacks;  // game times of the attacks played

    void SetUp() override {
        auto& fighter = object("Fighter");
        life = &fighter.addComponent<health>();
        combat = &fighter.addComponent<closeCombatSystem>();
        combat->combatSystemEnabled = true;
        combat->blockEnabled = true;
        combat->mainHealth = life;
        closeCombatSystem::combatTypeInfo punches;
        punches.Name = "Punches";
        for (const char* name : {"Jab", "Cross", "Hook"}) {
            closeCombatSystem::combatAttackInfo a;
            a.Name = name;
            a.attackDuration = 0.5f;
            a.minTimeToPlayNextAttack = 0.2f;
            a.useEventOnAttackStart = true;
            punches.combatAttackInfoList.push_back(a);
        }
        combat->combatTypeInfoList.push_back(punches);
        auto* core = &fighter.addComponent<findObjectivesSystem>();
        core->setEnabled(false);
        brain = &fighter.addComponent<AICloseCombatSystemBrain>();
        brain->mainCloseCombatSystem = combat;
        brain->mainFindObjectivesSystem = core;
        behaviour = &fighter.addComponent<closeCombatAIBehavior>();
        behaviour->mainAICloseCombatSystemBrain = brain;
        step(1);
        combat->setCurrentPlayerMode(true);
        behaviour->setSystemActiveState(true);
    }

    // Each attack the combat component starts is noted with its time (the start notification
    // of an animation is played here by the test: each played attack starts at once).
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            const int before = combat->combatTypeInfoList[0].currentAttackIndex;
            const bool wasPlaying = combat->combatPlaying;
            behaviour->updateAI();
            behaviour->updateAIBehaviorState();
            behaviour->updateAIAttackState(canAttack);
            behaviour->updateInsideRangeDistance(inside);
            const int after = combat->combatTypeInfoList[0].currentAttackIndex;
            if (after > before || (!wasPlaying && combat->combatPlaying))
                attacks.push_back(engine::Time::time());
            step(1);
        }
    }
};

// A full combo of three attacks, each waiting at least the previous attack's minimum time plus
// 0.08 s; then a call that marks it complete and one that ends it.
TEST_F(CloseCombatBrain, FullCombosStepByStep) {
    brain->makeFullCombos = true;
    brain->maxTimeToResetAttacksState = 5;
    brain->useWaitTimeBetweenFullCombos = true;
    brain->minRandomTimeBetweenFullCombos = brain->maxRandomTimeBetweenFullCombos = 2;
    run(60);
    ASSERT_GE(attacks.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_GE(attacks[i] - attacks[i - 1], 0.28f - 1e-4f);
    EXPECT_EQ(brain->currentComboNameSelected, "Punches");
    EXPECT_FALSE(brain->waitingForFullComboComplete);
    EXPECT_TRUE(brain->waitingForFullComboPause);
    EXPECT_FLOAT_EQ(brain->currentRandomTimeToFullCombo, 2);
    // Outside the attack distance nothing more is played.
    inside = false;
    const std::size_t played = attacks.size();
    run(180);
    EXPECT_EQ(attacks.size(), played);
}

// A combo list without an entry of the current combat type never plays and never loops.
TEST_F(CloseCombatBrain, NoComboOfTheCurrentType) {
    combat->combatTypeID = 3;
    for (bool random : {true, false}) {
        brain->useRandomAttack = random;
        brain->alternateAttackTypes = !random;
        run(30);
        EXPECT_TRUE(attacks.empty());
    }
    brain->useRandomAttack = brain->alternateAttackTypes = false;
    brain->makeFullCombos = true;
    run(30);
    EXPECT_TRUE(attacks.empty());
    EXPECT_FALSE(brain->waitingForFullComboComplete) << "no combo was found, none is running";
    // Once a combo of the type exists, the next choice finds it and plays it.
    combat->combatTypeID = 0;
    run(30);
    EXPECT_FALSE(attacks.empty());
}

// The random block: prepared inside the attack distance, raised after its wait and lowered after
// its length; outside the distance a raised block is lowered 0.5 s after it went up;
// `setBlockEnabledState` (false) lowers it at once.
TEST_F(CloseCombatBrain, RandomBlock) {
    brain->blockEnabled = true;
    brain->randomBlockWaitTime = {0.3f, 0.3f};
    brain->randomBlockDuration = {0.6f, 0.6f};
    canAttack = false;
    float raised = -1, lowered = -1;
    for (int i = 0; i < 120 && lowered < 0; ++i) {
        run(1);
        if (raised < 0 && combat->blockActive) raised = engine::Time::time();
        if (raised >= 0 && !combat->blockActive) lowered = engine::Time::time();
    }
    ASSERT_GT(raised, 0);
    EXPECT_TRUE(life->blockDamageActive || lowered > 0);
    EXPECT_NEAR(lowered - raised, 0.6f, 0.05f);

    // Raised again, then out of the attack distance.
    for (int i = 0; i < 120 && !combat->blockActive; ++i) run(1);
    ASSERT_TRUE(combat->blockActive);
    const float up = brain->lastTimeBlockActive;
    inside = false;
    float down = -1;
    for (int i = 0; i < 60 && down < 0; ++i) {
        run(1);
        if (!combat->blockActive) down = engine::Time::time();
    }
    EXPECT_NEAR(down - up, 0.5f, 0.05f);

    inside = true;
    for (int i = 0; i < 120 && !combat->blockActive; ++i) run(1);
    ASSERT_TRUE(combat->blockActive);
    brain->setBlockEnabledState(false);
    EXPECT_FALSE(combat->blockActive);
    EXPECT_FALSE(life->blockDamageActive);
}

// Random attacks keep a gap of `minTimeBetweenAttacks` between attacks.
TEST_F(CloseCombatBrain, GapBetweenAttacks) {
    brain->useRandomAttack = true;
    brain->minTimeBetweenAttacks = 1;
    brain->maxTimeToResetAttacksState = 10;
    run(200);
    ASSERT_GE(attacks.size(), 2u);
    for (std::size_t i = 1; i < attacks.size(); ++i)
        EXPECT_GE(attacks[i] - attacks[i - 1], 1.0f - 1e-4f);
}

}  // namespace

namespace {

// A random walk keeps the fighter facing its target (strafing on the decision core); the walk's
// end turns it off again unless the fists themselves strafe. Rolls come back to back, without
// the short random wait of the other brains.
TEST_F(CloseCombatBrain, WalksStrafeAndRollsNeedNoWaitBetweenThem) {
    findObjectivesSystem* core = brain->mainFindObjectivesSystem.get();
    brain->randomWalkEnabled = true;
    brain->randomWalkWaitTime = Vector2(0.2f, 0.2f);
    brain->randomWalkDuration = Vector2(2, 2);
    brain->randomWalkRadius = Vector2(3, 3);
    canAttack = false;
    // Nothing in the first 0.7 s (the roll cool-down counts from the clock's start), then the
    // walk is prepared and starts 0.2 s later.
    run(70);
    ASSERT_TRUE(brain->walkActive);
    EXPECT_TRUE(core->strafeModeActive);
    brain->resetStates();
    EXPECT_FALSE(brain->walkActive);
    EXPECT_FALSE(core->strafeModeActive);
    // Without a walk prepared or running the reset leaves the strafing alone.
    core->strafeModeActive = true;
    brain->resetRandomWalkState();
    EXPECT_TRUE(core->strafeModeActive);

    brain->randomWalkEnabled = false;
    brain->rollEnabled = true;
    brain->randomRollWaitTime = Vector2(0.1f, 0.1f);
    brain->rollMovementDirectionList = {Vector2(1, 0)};
    std::vector<float> rolls;
    brain->eventToDashWithDirection.addListener(
        [&rolls](engine::Vector3) { rolls.push_back(engine::Time::time()); });
    run(180);  // 3 s
    // The next roll is prepared on the update after a roll and comes after its 0.1 s wait.
    ASSERT_GE(rolls.size(), 2u);
    EXPECT_NEAR(rolls[1] - rolls[0], 0.1f + 2 / 60.0f, 0.01f);
}

}  // namespace
