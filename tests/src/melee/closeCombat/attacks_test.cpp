// Melee attacks with a held weapon: damage windows timed on the game clock, one hit per target
// per window through the physics trigger, combos and their timing, and the block-reaction cancel
// that holds other attacks off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "tests/src/melee/meleeScene.h"

namespace {

class MeleeAttacks : public MeleeScene {
  protected:
    // Steps frames until `seconds` have passed, writing the game time of each change of the
    // trigger's window to `changes` (as "open t" / "close t").
    std::vector<std::pair<bool, float>> watchWindow(hitCombat& trigger, float seconds) {
        std::vector<std::pair<bool, float>> changes;
        bool was = trigger.currentlyEnabled;
        const float end = now() + seconds;
        while (now() < end) {
            step(1);
            if (trigger.currentlyEnabled != was) {
                was = trigger.currentlyEnabled;
                changes.emplace_back(was, now());
            }
        }
        return changes;
    }
};

TEST_F(MeleeAttacks, WindowOpensAndClosesInTheFirstFramesAfterItsTimes) {
    makeHero();
    auto& sword = makeSword({attack("Regular", 10, 1.0f, 0.3f, 0.6f)});
    arm(sword);
    const float start = now();
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_TRUE(runner->isAttackInProcess());
    const auto changes = watchWindow(*sword.mainHitCombat, 1.2f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].first);
    EXPECT_GT(changes[0].second - start, 0.3f);
    EXPECT_LT(changes[0].second - start, 0.3f + frame + 1e-4f);
    EXPECT_FALSE(changes[1].first);
    EXPECT_GT(changes[1].second - start, 0.6f);
    EXPECT_LT(changes[1].second - start, 0.6f + frame + 1e-4f);
    EXPECT_FALSE(runner->isAttackInProcess());
}

// 0.5 of a 1.2 s attack played at 1.5 times speed: 0.4 s, given as a fraction or a percent.
class PercentageSteps : public MeleeAttacks, public testing::WithParamInterface<bool> {};

TEST_P(PercentageSteps, ScaleWithDurationAndAnimationSpeed) {
    const bool over100 = GetParam();
    makeHero();
    attackInfo a = attack("Regular", 10, 1.2f, over100 ? 50 : 0.5f, over100 ? 90 : 0.9f);
    a.attackAnimationSpeed = 1.5f;
    auto& sword = makeSword({a});
    sword.useAnimationPercentageDuration = true;
    sword.useAnimationPercentageOver100 = over100;
    arm(sword);
    const float start = now();
    runner->activateGrabbedObjectMeleeAttack("Regular");
    const auto changes = watchWindow(*sword.mainHitCombat, 1.0f);
    ASSERT_FALSE(changes.empty());
    EXPECT_GT(changes[0].second - start, 0.4f);
    EXPECT_LT(changes[0].second - start, 0.4f + frame + 1e-4f);
    for (const engine::LogEntry& e : log.entries())
        EXPECT_EQ(e.message.find("DELAY IS HIGHER"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(FractionOrPercent, PercentageSteps, testing::Bool());

TEST_F(MeleeAttacks, ADelayAboveOneWithoutPercentOver100IsReported) {
    makeHero();
    auto& sword = makeSword({attack("Regular", 10, 1.0f, 0.2f, 1.5f)});
    sword.useAnimationPercentageDuration = true;
    arm(sword);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    bool reported = false;
    for (const engine::LogEntry& e : log.entries())
        reported |= e.message.rfind("ERRRORORORROOROROR: DELAY IS HIGHER THAN 1", 0) == 0;
    EXPECT_TRUE(reported);
}

TEST_F(MeleeAttacks, StepWithDelayZeroFiresInTheNextFrameAndFrozenAnimationHoldsTheWindow) {
    makeHero();
    auto& sword = makeSword({attack("Regular", 10, 1.0f, 0.0f, 0.5f)});
    arm(sword);
    hitCombat& trigger = *sword.mainHitCombat;
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_FALSE(trigger.currentlyEnabled);
    step(1);
    EXPECT_TRUE(trigger.currentlyEnabled);

    const float start = now() - frame;
    auto* animator = hero->getComponent<engine::Animator>();
    animator->speed = 0;
    step(12);  // 0.2 s frozen
    animator->speed = 1;
    const auto changes = watchWindow(trigger, 0.8f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FALSE(changes[0].first);
    EXPECT_GT(changes[0].second - start, 0.5f + 0.2f - 1e-4f);
    EXPECT_LT(changes[0].second - start, 0.5f + 0.2f + 2 * frame);
}

TEST_F(MeleeAttacks, OneHitPerTargetPerWindowThroughThePhysicsTrigger) {
    makeHero();
    auto& sword = makeSword({attack("Regular", 15, 0.8f, 0.1f, 0.6f)});
    sword.mainHitCombat->storeDetectedObjectOnList = true;
    health& dummy = target("Dummy", {0, 0, 1.2f});
    health& second = target("Second Dummy", {0.15f, 0, 1.3f});
    arm(sword);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(60);
    EXPECT_EQ(dummy.healthAmount, 85);
    EXPECT_EQ(second.healthAmount, 85);
    EXPECT_FALSE(runner->isAttackInProcess());
    // The next attack's window hits each again, once.
    step(30);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_TRUE(runner->isAttackInProcess());
    step(60);
    EXPECT_EQ(dummy.healthAmount, 70);
    EXPECT_EQ(second.healthAmount, 70);
}

TEST_F(MeleeAttacks, CombosChainInOrderAndRespectTheirWaits) {
    makeHero();
    attackInfo a = attack("Regular", 1, 0.4f, 0.1f, 0.3f);
    attackInfo b = attack("Heavy", 2, 0.4f, 0.1f, 0.3f);
    attackInfo c = attack("Regular", 3, 0.4f, 0.1f, 0.3f);
    a.minDelayBeforeNextAttack = 0.8f;
    auto& sword = makeSword({a, b, c});
    sword.minDelayBetweenAttacks = 0.5f;
    arm(sword);
    hitCombat& trigger = *sword.mainHitCombat;

    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_EQ(runner->currentAttackInfoIndex, 0);
    EXPECT_EQ(trigger.hitDamage, 1);
    EXPECT_EQ(trigger.triggerId, 0);
    step(30);  // 0.5 s: past the general delay, inside the first attack's own wait
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_EQ(runner->currentAttackInfoIndex, 0);
    // The refusal and the query agree.
    EXPECT_FALSE(runner->canActivateAttack());
    step(25);  // 0.92 s
    EXPECT_TRUE(runner->canActivateAttack());
    runner->activateGrabbedObjectMeleeAttack("Regular");
    // The next attack of the asked type: the third (the second is "Heavy").
    EXPECT_EQ(runner->currentAttackInfoIndex, 2);
    EXPECT_EQ(trigger.triggerId, 2);
    EXPECT_EQ(trigger.hitDamage, 3);
    // The only "Heavy" attack waits 0.4 s after the last attack's end.
    step(31);
    runner->activateGrabbedObjectMeleeAttack("Heavy");
    EXPECT_EQ(runner->currentAttackInfoIndex, 2);
    step(20);
    runner->activateGrabbedObjectMeleeAttack("Heavy");
    EXPECT_EQ(runner->currentAttackInfoIndex, 1);

    // A type the weapon lacks starts nothing.
    step(31);
    const float before = runner->lastTimeAttackActive;
    runner->activateGrabbedObjectMeleeAttack("Kick");
    EXPECT_EQ(runner->lastTimeAttackActive, before);
}

TEST_F(MeleeAttacks, ASingleAttackOfATypeIsNotRepeatedWithinPointFourSecondsOfItsEnd) {
    makeHero();
    auto& sword = makeSword({attack("Regular", 1, 0.3f, 0.1f, 0.2f)});
    sword.minDelayBetweenAttacks = 0;
    arm(sword);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    while (runner->isAttackInProcess()) step(1);
    const float ended = runner->lastTimeAttackComplete;
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_FALSE(runner->isAttackInProcess());
    while (now() <= ended + 0.4f) step(1);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_TRUE(runner->isAttackInProcess());
}

TEST_F(MeleeAttacks, CancellingClosesTheWindowAndDisarmingStopsAttacks) {
    makeHero();
    auto& sword = makeSword({attack("Regular", 10, 1.0f, 0.05f, 0.9f)});
    arm(sword);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(6);
    EXPECT_TRUE(sword.mainHitCombat->currentlyEnabled);
    runner->disableCurrentAttackInProcess();
    EXPECT_FALSE(sword.mainHitCombat->currentlyEnabled);
    EXPECT_FALSE(runner->isAttackInProcess());
    step(60);
    EXPECT_FALSE(sword.mainHitCombat->currentlyEnabled);

    runner->activateGrabbedObjectMeleeAttack("Regular");
    grab->dropObject();
    EXPECT_FALSE(runner->carryingObject);
    EXPECT_FALSE(runner->isAttackInProcess());
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_FALSE(runner->isAttackInProcess());
}

// While a step waits, a capsule swept along the blade's check point hands what it overlaps to
// the open trigger, once per object until the next step fires: a dummy far off the blade's box
// is hit through the sweep alone, and only when the waiting step and the runner allow it.
struct SweepCase {
    bool stepSweeps;
    bool runnerAllows;
    float expected;
};
class CapsuleSweep : public MeleeAttacks, public testing::WithParamInterface<SweepCase> {};
TEST_P(CapsuleSweep, AWaitingStepHitsWhatTheBladeSweptPast) {
    const SweepCase c = GetParam();
    makeHero();
    attackInfo a = attack("Regular", 15, 0.8f, 0.1f, 0.6f);
    stepInfo waiting;
    waiting.delayToActiveTrigger = 0.5f;
    waiting.checkSurfacesWithCapsuleRaycast = c.stepSweeps;
    waiting.checkSurfaceCapsuleRaycastRadius = 0.3f;
    a.damageTriggerActiveInfoList.insert(a.damageTriggerActiveInfoList.begin() + 1, waiting);
    auto& sword = makeSword({a});
    // The check point stands 10 m aside facing +Z: the swept capsule (the weapon's default
    // radius 1 and distance 2 make it a sphere 1 m ahead) covers the dummy there.
    engine::SceneObject& check = object("Check Point");
    check.transform().setPosition({10, 1, 0});
    sword.raycastCheckTransfrom = &check.transform();
    health& dummy = target("Far Dummy", {10, 0, 1});
    arm(sword);
    runner->checkSurfacesWithCapsuleRaycastEnabled = c.runnerAllows;
    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(60);
    EXPECT_EQ(dummy.healthAmount, c.expected);
    EXPECT_FALSE(runner->isAttackInProcess());
}
INSTANTIATE_TEST_SUITE_P(MeleeAttacks, CapsuleSweep,
                         testing::Values(SweepCase{true, true, 85}, SweepCase{false, true, 100},
                                         SweepCase{true, false, 100}));

// A step that moves the trigger in front of the character puts it under the front parent at its
// origin; a step with neither switch puts it back on the weapon where it was armed. The front
// switch alone, without the move switch, moves nothing.
TEST_F(MeleeAttacks, AStepMovesTheTriggerInFrontAndALaterOnePutsItBack) {
    makeHero();
    attackInfo a = attack("Regular", 10, 0.8f, 0.1f, 0.4f);
    a.damageTriggerActiveInfoList[0].changeDamageTriggerToLimb = true;
    a.damageTriggerActiveInfoList[0].placeTriggerInFrontOfCharacter = true;
    attackInfo b = attack("Heavy", 10, 0.8f, 0.1f, 0.4f);
    b.damageTriggerActiveInfoList[0].placeTriggerInFrontOfCharacter = true;
    auto& sword = makeSword({a, b});
    engine::SceneObject& front = object("Front", &hero->transform());
    front.transform().setLocalPosition({0, 1, 1});
    runner->parentToPlaceTriggerInFrontOfCharacter = &front.transform();
    arm(sword);
    engine::Transform& blade = sword.mainHitCombat->sceneObject().transform();
    engine::Transform* home = blade.parent();
    const engine::Vector3 local = blade.localPosition();

    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(static_cast<int>(0.2f / frame));
    EXPECT_EQ(blade.parent(), &front.transform());
    EXPECT_NEAR((blade.position() - front.transform().position()).magnitude(), 0, 1e-4f);
    EXPECT_TRUE(runner->hitCombatParentChanged);
    step(static_cast<int>(0.3f / frame));
    EXPECT_EQ(blade.parent(), home);
    EXPECT_NEAR((blade.localPosition() - local).magnitude(), 0, 1e-4f);
    EXPECT_FALSE(runner->hitCombatParentChanged);

    step(60);
    runner->activateGrabbedObjectMeleeAttack("Heavy");
    step(static_cast<int>(0.2f / frame));
    EXPECT_TRUE(sword.mainHitCombat->currentlyEnabled);
    EXPECT_EQ(blade.parent(), home);
}

// Range attacks by id: a step starts every range attack of its id on the held weapon's profile,
// a later step stops those of its id to stop; a profile without range attacks starts none.
TEST_F(MeleeAttacks, DamageStepsStartAndStopTheProfilesRangeAttacksById) {
    makeHero();
    attackInfo a = attack("Regular", 10, 0.8f, 0.1f, 0.4f);
    a.damageTriggerActiveInfoList[0].useRangeAttackID = true;
    a.damageTriggerActiveInfoList[0].rangeAttackID = 2;
    a.damageTriggerActiveInfoList[1].disableRangeAttackID = true;
    a.damageTriggerActiveInfoList[1].rangeAttackIDToDisable = 2;
    auto& sword = makeSword({a});
    sword.weaponInfoName = "Blade";
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = "Blade";
    profile.useRangeAttackID = true;
    profile.rangeAttackInfoList.resize(3);
    profile.rangeAttackInfoList[0].rangeAttackID = 1;
    profile.rangeAttackInfoList[1].rangeAttackID = 2;
    profile.rangeAttackInfoList[2].rangeAttackID = 2;
    runner->grabbedWeaponInfoList = {profile};
    std::vector<std::string> calls;
    auto& list = runner->grabbedWeaponInfoList[0].rangeAttackInfoList;
    for (int i = 0; i < 3; ++i) {
        list[static_cast<std::size_t>(i)].eventOnRangeAttack.addListener(
            [&calls, i] { calls.push_back("start " + std::to_string(i)); });
        list[static_cast<std::size_t>(i)].eventOnDisableRangeAttack.addListener(
            [&calls, i] { calls.push_back("stop " + std::to_string(i)); });
    }
    arm(sword);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(static_cast<int>(0.2f / frame));
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "start 2"}));
    step(static_cast<int>(0.3f / frame));
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "start 2", "stop 1", "stop 2"}));

    runner->grabbedWeaponInfoList[0].useRangeAttackID = false;
    step(60);
    calls.clear();
    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(60);
    EXPECT_TRUE(calls.empty());
}

}  // namespace

// An attack that matches its target: the hero steps up to the dummy, stopping the attack's
// offset short of it; an attack that does not ask for it leaves the hero in place unless the
// runner ignores the attack's setting.
TEST_F(MeleeAttacks, AttacksThatMatchTheirTargetStepUpToIt) {
    makeHero();
    auto& match = hero->addComponent<matchPlayerToTargetSystem>();
    match.playerTransform = &hero->transform();
    match.maxDistanceToMatchPosition = 10;
    match.maxAngleToMatchRotation = 180;
    runner->mainMatchPlayerToTargetSystem = &match;
    runner->useMatchTargetSystemOnAttack = true;
    attackInfo stays = attack("Regular", 10, 0.5f, 0.1f, 0.2f);
    stays.useMatchPositionSystem = false;
    attackInfo steps = attack("Lunge", 10, 0.5f, 0.1f, 0.2f);
    steps.matchPositionOffset = 1.0f;
    auto& sword = makeSword({stays, steps});
    health& dummy = target("Dummy", engine::Vector3(0, 0, 4));
    match.addCharacterAround(&dummy.transform());
    arm(sword);

    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(60);
    EXPECT_NEAR(hero->transform().position().z, 0, 1e-4f);
    runner->activateGrabbedObjectMeleeAttack("Lunge");
    step(60);
    EXPECT_NEAR(hero->transform().position().z, 3, 0.02f);
    // With every attack matching, the plain one steps too, by its own offset.
    runner->ignoreAttackSettingToMatchTarget = true;
    dummy.transform().setPosition(engine::Vector3(0, 0, 7));
    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(60);
    EXPECT_NEAR(hero->transform().position().z, 7 - 1.6f, 0.02f);
}

namespace {

// An attack that may cut a block reaction short first pulses the animator's cancel for 0.3 s;
// meanwhile no other attack starts, and the attack itself is under way only after the pulse.
TEST_F(MeleeAttacks, CancellingTheBlockReactionHoldsOffOtherAttacksForItsPulse) {
    makeHero();
    auto& sword = makeSword({attack("Regular", 1, 1.0f, 0.5f, 0.7f),
                             attack("Regular", 2, 1.0f, 0.5f, 0.7f)});
    arm(sword);
    runner->setCanCancelBlockToStartAttackActiveState(true);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_TRUE(runner->cancellingBlockStateToAttackInProcess);
    EXPECT_FALSE(runner->attackInProcess);
    EXPECT_EQ(runner->currentAttackInfoIndex, 0);
    step(6);  // 0.1 s
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_EQ(runner->currentAttackInfoIndex, 0);  // refused: the pulse runs
    step(15);  // 0.35 s
    EXPECT_FALSE(runner->cancellingBlockStateToAttackInProcess);
    EXPECT_FALSE(runner->canCancelBlockToStartAttackActive);
    EXPECT_TRUE(runner->attackInProcess);
    // Without the option the next attack starts at once.
    step(90);
    ASSERT_FALSE(runner->attackInProcess);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    EXPECT_EQ(runner->currentAttackInfoIndex, 1);
    EXPECT_TRUE(runner->attackInProcess);
}

}  // namespace
