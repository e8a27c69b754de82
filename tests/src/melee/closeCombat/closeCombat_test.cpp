// Unarmed close combat: combos by input name, their timing, the limb damage windows, the block,
// the surface feedback of hits and the attack events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;
using P = closeCombatSystem::colliderPlace;

namespace {

class CloseCombatTest : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* hero = nullptr;
    playerController* controller = nullptr;
    closeCombatSystem* combat = nullptr;
    health* heroHealth = nullptr;

    // The hero at the origin facing +Z with a right fist and a right foot (sphere triggers
    // 0.6 m in front of him at chest and knee height) and a third limb of type in_front.
    void SetUp() override {
        hero = &object("Hero");
        hero->addComponent<engine::Rigidbody>().setIsKinematic(true);
        hero->addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
        hero->addComponent<engine::Animator>();
        controller = &hero->addComponent<playerController>();
        // The controller is only read here: its ground and state flags are the test's.
        controller->setEnabled(false);
        controller->playerOnGround = true;
        heroHealth = &hero->addComponent<health>();
        combat = &hero->addComponent<closeCombatSystem>();
        combat->combatSystemEnabled = true;
        combat->playerControllerManager = controller;
        combat->mainHealth = heroHealth;
        combat->layerMaskToDamage = ~0;
        limb("Right Hand", P::right_arm, {0, 1.2f, 0.6f}, 10);
        limb("Right Foot", P::right_leg, {0, 0.5f, 0.6f}, 15);
        limb("Front", P::in_front, {0, 1.0f, 0.9f}, 5);
        combat->udpateHitCombatInfo();
    }

    void limb(const std::string& name, P type, Vector3 at, float damage) {
        engine::SceneObject& o = object(name, &hero->transform());
        o.transform().setLocalPosition(at);
        auto& sphere = o.addComponent<engine::SphereCollider>(0.15f);
        sphere.setIsTrigger(true);
        auto& trigger = o.addComponent<hitCombat>();
        trigger.mainSphereCollider = &sphere;
        combat->addCombatPlace(name, damage, &o, type);
    }

    static closeCombatSystem::combatAttackInfo attack(const std::string& name, P place,
                                                      float duration, float minNext = 0) {
        closeCombatSystem::combatAttackInfo a;
        a.Name = name;
        a.limbForAttack = place;
        a.attackDuration = duration;
        a.minTimeToPlayNextAttack = minNext;
        return a;
    }

    // A window that opens at `open` and closes at `close` (fractions of the attack's length).
    static void window(closeCombatSystem::combatAttackInfo& a, float open, float close) {
        a.useDamageTriggerActiveInfo = true;
        closeCombatSystem::damageTriggerActiveInfo on;
        on.delayToActiveTrigger = open;
        closeCombatSystem::damageTriggerActiveInfo off;
        off.delayToActiveTrigger = close;
        off.activateDamageTrigger = false;
        a.damageTriggerActiveInfoList = {on, off};
    }

    closeCombatSystem::combatTypeInfo& combo(
        const std::string& name, std::vector<closeCombatSystem::combatAttackInfo> list) {
        closeCombatSystem::combatTypeInfo c;
        c.Name = name;
        c.combatAttackInfoList = std::move(list);
        combat->combatTypeInfoList.push_back(std::move(c));
        return combat->combatTypeInfoList.back();
    }

    hitCombat& trigger(int i) {
        return *combat->combatLimbList[static_cast<std::size_t>(i)].hitCombatManager;
    }

    health& target(const std::string& name, Vector3 at) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(0.6f, 1.8f, 0.6f), Vector3(0, 0.9f, 0));
        health& h = o.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = 100;
        return h;
    }

    void enterMode() {
        step(1);
        combat->setCurrentPlayerMode(true);
    }

    static float now() { return engine::Time::time(); }
};

// A combo's attacks count into the combat timer as duration / speed; a press before the playing
// attack's minimum time is refused; a later press plays the next attack; combat ends when the
// time runs out and undoes the movement pause.
TEST_F(CloseCombatTest, ComboTimingAndEnd) {
    auto a1 = attack("Punch 1", P::right_arm, 0.6f, 0.3f);
    auto a2 = attack("Punch 2", P::right_arm, 0.8f, 0.3f);
    a2.animationSpeed = 2;
    combo("Punch", {a1, a2});
    enterMode();

    combat->inputAttack("Punch");
    EXPECT_TRUE(combat->isAttackInProcess());
    EXPECT_NEAR(combat->timerCombat, 0.6f, 1e-5f);
    EXPECT_TRUE(controller->moveIputPaused);
    EXPECT_TRUE(controller->closeCombatAttackInProcess);

    step(6);  // 0.1 s: too early for the next attack
    log.clear();
    combat->inputAttack("Punch");
    EXPECT_TRUE(log.contains("min wait time in process, cancelling"));
    EXPECT_EQ(combat->combatTypeInfoList[0].comboCounter, 0);
    // A refused press still counts a step unless the combo counts only performed attacks.
    EXPECT_EQ(combat->combatTypeInfoList[0].currentAttackIndex, 2);

    combat->combatTypeInfoList[0].currentAttackIndex = 1;
    combat->timerCombat = 0.5f;
    step(18);  // past 0.3 s
    combat->inputAttack("Punch");
    EXPECT_EQ(combat->combatTypeInfoList[0].comboCounter, 1);
    EXPECT_NEAR(combat->timerCombat, 0.5f - 18 * frame + 0.4f, 1e-3f);

    step(60);
    EXPECT_FALSE(combat->isAttackInProcess());
    EXPECT_FALSE(controller->moveIputPaused);
    EXPECT_FALSE(controller->closeCombatAttackInProcess);
    EXPECT_EQ(combat->combatTypeInfoList[0].comboCounter, 0);
    EXPECT_FALSE(combat->combatTypeInfoList[0].attackActive);
}

// With the input stack the early press is stored and replayed once no attack plays.
TEST_F(CloseCombatTest, InputStackReplaysAnEarlyPress) {
    combo("Punch", {attack("Punch 1", P::right_arm, 0.3f, 0.25f),
                    attack("Punch 2", P::right_arm, 0.3f, 0.25f)});
    combo("Kick", {attack("Kick 1", P::right_leg, 0.4f)});
    combat->combatTypeInfoList[0].increaseAttackIndexOnlyOnAttackPerformedCorrectly = true;
    combat->useAttackInputStack = true;
    combat->maxAmountOfAttackInputStack = 1;
    enterMode();
    combat->inputAttack("Punch");
    step(3);
    combat->inputAttack("Punch");
    ASSERT_EQ(combat->attackInputStackList, std::vector<std::string>{"Punch"});
    // A full stack refuses further input, whatever the combo.
    for (const char* name : {"Punch", "Kick"}) {
        log.clear();
        combat->inputAttack(name);
        EXPECT_TRUE(log.contains("stack complete, cancelling input")) << name;
    }
    EXPECT_EQ(combat->attackInputStackList.size(), 1u);

    step(30);  // the first punch's time runs out; the stored press starts the combo again
    EXPECT_TRUE(combat->attackInputStackList.empty());
    EXPECT_FALSE(combat->attackInputStackActive);
    EXPECT_TRUE(combat->isAttackInProcess());
    EXPECT_TRUE(combat->combatTypeInfoList[0].attackActive);
}

// Changing combo while one is under way: refused when the combo under way forbids it, refused
// for time before its minimum time with `useMinTimeToChangeCombo`; starting a combo resets the
// others of the same type.
TEST_F(CloseCombatTest, ComboChangeRules) {
    combo("Punch", {attack("Punch 1", P::right_arm, 1, 0.4f), attack("Punch 2", P::right_arm, 1)});
    combo("Kick", {attack("Kick 1", P::right_leg, 1)});
    combat->combatTypeInfoList[0].useMinTimeToChangeCombo = true;
    enterMode();
    combat->inputAttack("Punch");
    step(6);
    combat->inputAttack("Kick");
    EXPECT_FALSE(combat->combatTypeInfoList[1].attackActive);
    EXPECT_EQ(combat->currentComboInProcessName, "Punch");

    step(30);  // past 0.4 s: the change goes through and resets the punch combo
    combat->inputAttack("Kick");
    EXPECT_TRUE(combat->combatTypeInfoList[1].attackActive);
    EXPECT_FALSE(combat->combatTypeInfoList[0].attackActive);
    EXPECT_EQ(combat->currentComboInProcessName, "Kick");
    EXPECT_NEAR(combat->timerCombat, 1.0f, 1e-5f);

    combat->disableCurrentAttackInProcess();
    combat->combatTypeInfoList[1].canChangeOfComboWhenPreviousNotComplete = false;
    combat->inputAttack("Kick");
    step(1);
    combat->inputAttack("Punch");
    EXPECT_EQ(combat->currentComboInProcessName, "Kick");
    EXPECT_FALSE(combat->combatTypeInfoList[0].attackActive);
}

// Combos of another combat type, and ground combos in the air, are not used; with
// `playerOnGroundToActivateAttack` off, air combos play in the air.
TEST_F(CloseCombatTest, CombatTypeAndAirSelection) {
    combo("Punch", {attack("Punch 1", P::right_arm, 1)});
    auto& air = combo("Punch", {attack("Air Punch", P::right_arm, 1)});
    air.attacksUsedOnAir = true;
    combo("Kick", {attack("Kick 1", P::right_leg, 1)}).combatTypeID = 1;
    enterMode();
    combat->inputAttack("Kick");
    EXPECT_FALSE(combat->isAttackInProcess());
    controller->playerOnGround = false;
    combat->inputAttack("Punch");
    EXPECT_FALSE(combat->isAttackInProcess());
    combat->playerOnGroundToActivateAttack = false;
    combat->inputAttack("Punch");
    EXPECT_TRUE(combat->combatTypeInfoList[1].attackActive);
    EXPECT_FALSE(combat->combatTypeInfoList[0].attackActive);
    EXPECT_TRUE(combat->usingAttacksOnAir);
    // Outside the mode nothing plays.
    combat->disableCurrentAttackInProcess();
    combat->setCurrentPlayerMode(false);
    combat->inputAttack("Punch");
    EXPECT_FALSE(combat->isAttackInProcess());
}

// An attack without animation starts 0.03 s after the press; its timed window (fractions of
// duration / speed: 0.5 of 1.2 / 2 is 0.3 s) opens the selected limb, which damages the target
// in front, and the attack ends when its last entry fires.
TEST_F(CloseCombatTest, TimedWindowOnTheSelectedLimb) {
    health& dummy = target("Dummy", {0, 0, 0.9f});
    auto a = attack("Jab", P::right_arm, 1.2f);
    a.animationSpeed = 2;
    a.ignoreAttackAnimationAndDamageTrigger = false;
    window(a, 0.5f, 0.9f);
    // The dummy is already inside the fist when the window opens: the overlap query finds it.
    a.damageTriggerActiveInfoList[0].useCastAllDamageDetection = true;
    combo("Jab", {a});
    // The attack runs without animation; its start is called by the component itself.
    combat->combatTypeInfoList[0].combatAttackInfoList[0].ignoreAttackAnimationAndDamageTrigger =
        false;
    enterMode();
    combat->inputAttack("Jab");
    combat->setAttackStartState("Jab");
    const float t0 = now();
    EXPECT_EQ(combat->limbIndexListOnCurrentAttack, std::vector<int>{0});
    EXPECT_FALSE(trigger(0).currentlyEnabled);
    float hit = -1;
    for (int i = 0; i < 40 && hit < 0; ++i) {
        step(1);
        EXPECT_FALSE(trigger(1).currentlyEnabled);
        if (dummy.healthAmount < 100) hit = now() - t0;
    }
    EXPECT_NEAR(hit, 0.3f, 1.5f * frame);
    EXPECT_NEAR(dummy.healthAmount, 90, 1e-3f);
    step(30);
    EXPECT_FALSE(trigger(0).currentlyEnabled);
    EXPECT_NEAR(dummy.healthAmount, 90, 1e-3f);
}

// An attack with `ignoreAttackAnimationAndDamageTrigger` starts 0.03 s after the press by
// itself, opens no window, and ends when its last entry fires.
TEST_F(CloseCombatTest, AttackWithoutAnimationStartsAndEndsItself) {
    auto a = attack("Feint", P::right_arm, 1.0f);
    a.ignoreAttackAnimationAndDamageTrigger = true;
    window(a, 0.2f, 0.4f);
    a.useEventOnAttackStart = a.useEventOnAttackEnd = true;
    combo("Feint", {a});
    float started = -1, ended = -1;
    auto& stored = combat->combatTypeInfoList[0].combatAttackInfoList[0];
    stored.eventOnAttackStart.addListener([&] { started = now(); });
    stored.eventOnAttackEnd.addListener([&] { ended = now(); });
    enterMode();
    const float t0 = now();
    combat->inputAttack("Feint");
    EXPECT_LT(started, 0);
    for (int i = 0; i < 60; ++i) {
        step(1);
        EXPECT_FALSE(trigger(0).currentlyEnabled);
    }
    EXPECT_NEAR(started - t0, 0.03f, 1.5f * frame);
    EXPECT_NEAR(ended - started, 0.4f, 1.5f * frame);
    EXPECT_FALSE(combat->isAttackInProcess());
}

// Limb selection by place: in_front also opens the last limb of the list; a combo placed in
// front opens only in_front limbs; both_legs the legs.
TEST_F(CloseCombatTest, LimbSelectionByPlace) {
    combo("Any", {attack("Any", P::right_arm, 1)});
    struct Case {
        P place;
        bool comboInFront;
        std::vector<int> limbs;
    } cases[] = {{P::right_arm, false, {0}},
                 {P::both_legs, false, {1}},
                 {P::both, false, {0, 1, 2}},
                 {P::right_leg, true, {2}},
                 {P::in_front, false, {2}}};
    for (const Case& c : cases) {
        combat->combatTypeInfoList[0].placeTriggerInFrontOfCharacter = c.comboInFront;
        combat->changeCollidersState(true, c.place, 0, 0);
        EXPECT_EQ(combat->limbIndexListOnCurrentAttack, c.limbs) << static_cast<int>(c.place);
        for (int i = 0; i < 3; ++i) {
            const bool open = std::find(c.limbs.begin(), c.limbs.end(), i) != c.limbs.end();
            EXPECT_EQ(trigger(i).currentlyEnabled, open) << static_cast<int>(c.place) << " " << i;
        }
    }
    combat->changeCollidersState(false, P::both, -1, -1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(trigger(i).currentlyEnabled);
}

// With the delayed reset, a press within the delay continues the combo at the next step; after
// the delay the combo starts again from its first attack.
TEST_F(CloseCombatTest, DelayedResetContinuesTheCombo) {
    combo("Punch", {attack("Punch 1", P::right_arm, 0.2f), attack("Punch 2", P::right_arm, 0.2f),
                    attack("Punch 3", P::right_arm, 0.2f)});
    combat->useDelayToResetAttackIndex = true;
    combat->delayToResetAttackIndex = 0.5f;
    enterMode();
    combat->inputAttack("Punch");
    step(15);  // the first attack's time runs out
    EXPECT_FALSE(combat->isAttackInProcess());
    EXPECT_EQ(combat->combatTypeInfoList[0].currentAttackIndex, 1);
    combat->inputAttack("Punch");
    EXPECT_EQ(combat->combatTypeInfoList[0].comboCounter, 1);
    step(15);
    step(40);  // past the delay
    EXPECT_EQ(combat->combatTypeInfoList[0].currentAttackIndex, 0);
    EXPECT_FALSE(combat->combatTypeInfoList[0].attackActive);
    combat->inputAttack("Punch");
    EXPECT_EQ(combat->combatTypeInfoList[0].comboCounter, 0);
    EXPECT_EQ(combat->combatTypeInfoList[0].currentAttackIndex, 1);
}

// Attack end notifications walk the combo: a queued next attack plays when the one before ends;
// the last one ends the combat.
TEST_F(CloseCombatTest, EndNotificationsWalkTheCombo) {
    combo("Punch", {attack("Punch 1", P::right_arm, 5, 0.1f), attack("Punch 2", P::right_arm, 5)});
    enterMode();
    combat->inputAttack("Punch");
    combat->setAttackEndState("Punch 1");  // nothing queued: the combo is over
    EXPECT_FALSE(combat->isAttackInProcess());
    combat->inputAttack("Punch");
    step(10);
    combat->inputAttack("Punch");
    EXPECT_EQ(combat->combatTypeInfoList[0].comboCounter, 1);
    combat->setAttackEndState("Punch 1");  // a later attack already plays: nothing
    EXPECT_TRUE(combat->isAttackInProcess());
    combat->setAttackEndState("Punch 2");
    EXPECT_FALSE(combat->isAttackInProcess());
}

// The block: raised at once outside an attack (health block state and protection), remembered
// during an attack and raised 0.3 s after its last trigger entry; leaving the mode lowers it.
TEST_F(CloseCombatTest, BlockAroundAnAttack) {
    combat->blockEnabled = true;
    combat->blockDamageProtectionAmount = 0.6f;
    combat->reducedBlockDamageProtectionAmount = 0.2f;
    combat->generalBlockProtectionMultiplier = 0.5f;
    auto a = attack("Jab", P::right_arm, 1);
    window(a, 0.1f, 0.2f);
    combo("Jab", {a});
    enterMode();

    combat->inputSetBlockState(true);
    EXPECT_TRUE(combat->blockActive);
    EXPECT_TRUE(heroHealth->blockDamageActive);
    EXPECT_NEAR(heroHealth->blockDamageProtectionAmount, 0.3f, 1e-5f);
    combat->updateReducedBlockDamageProtectionValue();
    EXPECT_NEAR(heroHealth->blockDamageProtectionAmount, 0.1f, 1e-5f);
    combat->updateRegularBlockDamageProtectionValue();

    // The attack's window task lowers the raised block and remembers it.
    combat->inputAttack("Jab");
    combat->setAttackStartState("Jab");
    EXPECT_FALSE(combat->blockActive);
    EXPECT_FALSE(heroHealth->blockDamageActive);
    EXPECT_TRUE(combat->blockActivePreviously);
    const float t0 = now();
    float raised = -1;
    for (int i = 0; i < 60 && raised < 0; ++i) {
        step(1);
        if (combat->blockActive) raised = now() - t0;
    }
    EXPECT_NEAR(raised, 0.2f + 0.3f, 2 * frame);
    EXPECT_TRUE(heroHealth->blockDamageActive);

    // Lowering during an attack cancels the remembered block.
    combat->disableCurrentAttackInProcess();
    combat->inputSetBlockState(false);
    combat->inputAttack("Jab");
    combat->inputSetBlockState(true);
    EXPECT_TRUE(combat->blockActivePreviously);
    EXPECT_FALSE(combat->blockActive);
    combat->inputSetBlockState(false);
    EXPECT_FALSE(combat->blockActivePreviously);

    // Letting go after the windows are done, while the raise still waits, keeps the block down.
    combat->disableCurrentAttackInProcess();
    combat->inputAttack("Jab");
    combat->inputSetBlockState(true);
    combat->setAttackStartState("Jab");
    step(static_cast<int>(0.3f / frame));  // windows done, the raise is waiting
    EXPECT_FALSE(combat->blockActive);
    EXPECT_TRUE(combat->isAttackInProcess());
    combat->inputSetBlockState(false);
    step(static_cast<int>(0.4f / frame));
    EXPECT_FALSE(combat->blockActive);
    EXPECT_FALSE(heroHealth->blockDamageActive);

    combat->disableCurrentAttackInProcess();
    combat->inputSetBlockState(true);
    combat->setCurrentPlayerMode(false);
    EXPECT_FALSE(combat->blockActive);
    EXPECT_FALSE(heroHealth->blockDamageActive);
}

// A raised block reduces blockable damage dealt to the character by the protection.
TEST_F(CloseCombatTest, BlockReducesDamage) {
    combat->blockEnabled = true;
    combat->blockDamageProtectionAmount = 0.75f;
    enterMode();
    combat->inputSetBlockState(true);
    step(1);
    heroHealth->setDamageWithHealthManagement(20, Vector3(0, 0, -1), Vector3(0, 1, 0.3f), nullptr,
                                              nullptr, false, false, false, true, true, false, -1,
                                              -1);
    EXPECT_LT(heroHealth->healthAmount, 100);
    EXPECT_GT(heroHealth->healthAmount, 80);
}

// Healing on blocks only while the block is raised, its option on and the health not full.
TEST_F(CloseCombatTest, HealingOnBlocks) {
    combat->blockEnabled = true;
    combat->getHealthFromBlocks = true;
    combat->healthAmountFromBlocks = 5;
    heroHealth->healthAmount = 50;
    enterMode();
    combat->checkOnAttackBlocked();
    EXPECT_NEAR(heroHealth->healthAmount, 50, 1e-5f);
    combat->inputSetBlockState(true);
    combat->checkOnAttackBlocked();
    EXPECT_NEAR(heroHealth->healthAmount, 55, 1e-5f);
    combat->checkOnAttackBlockedPerfectly();  // option off
    EXPECT_NEAR(heroHealth->healthAmount, 55, 1e-5f);
}

// Surface feedback: the named record of the hit object's surface bounces the attack (stopping
// it with `stopAttackOnBounce`), an unblockable attack never bounces, and the same record is not
// played again within 0.5 s.
TEST_F(CloseCombatTest, SurfaceFeedbackAndBounce) {
    closeCombatSystem::surfaceInfoOnMeleeAttack metal;
    metal.surfaceName = "Metal";
    metal.surfaceActivatesBounceOnCharacter = true;
    metal.stopAttackOnBounce = true;
    metal.soundsAudioElements.resize(1);
    closeCombatSystem::surfaceInfoOnMeleeAttack air;
    air.surfaceName = "Swing On Air";
    air.soundsAudioElements.resize(1);
    combat->surfaceInfoOnMeleeAttackList = {metal, air};
    int bounces = 0;
    combat->surfaceInfoOnMeleeAttackList[0].eventOnBounceCharacter.addListener([&] { ++bounces; });

    engine::SceneObject& plate = object("Plate");
    plate.transform().setPosition({0, 1.2f, 0.9f});
    plate.addComponent<engine::BoxCollider>(Vector3(1, 1, 0.1f));
    plate.addComponent<meleeAttackSurfaceInfo>().surfaceName = "Metal";

    combo("Jab", {attack("Jab", P::right_arm, 1)});
    enterMode();
    combat->inputAttack("Jab");
    combat->checkSurfaceFoundOnAttack(true, &plate, 0);
    EXPECT_EQ(bounces, 1);
    EXPECT_FALSE(combat->isAttackInProcess());
    EXPECT_EQ(combat->lastSurfaceDetecetedIndex, 0);
    const float played = combat->lastTimeSurfaceAudioPlayed;

    step(6);
    combat->checkSurfaceFoundOnAttack(true, &plate, 0);  // within 0.5 s: a bounce, no sound
    EXPECT_EQ(bounces, 2);
    EXPECT_EQ(combat->lastTimeSurfaceAudioPlayed, played);
    combat->checkSurfaceFoundOnAttack(false, nullptr, -1);  // another record plays at once
    EXPECT_EQ(combat->lastSurfaceDetecetedIndex, 1);

    combat->currentAttackCanBeBlocked = false;
    combat->checkSurfaceFoundOnAttack(true, &plate, 0);
    EXPECT_EQ(bounces, 2);
    plate.getComponent<meleeAttackSurfaceInfo>()->surfaceEnabled = false;
    combat->currentAttackCanBeBlocked = true;
    combat->checkSurfaceFoundOnAttack(true, &plate, 0);
    EXPECT_EQ(bounces, 2);
}

// A limb's damage report runs the attack's damage event and the remote events on the target.
TEST_F(CloseCombatTest, DamageReportRaisesAttackEvents) {
    health& dummy = target("Dummy", {0, 0, 0.7f});
    auto a = attack("Jab", P::right_arm, 1);
    a.useEventOnDamage = true;
    combo("Jab", {a});
    int damaged = 0;
    combat->combatTypeInfoList[0].combatAttackInfoList[0].eventOnDamage.addListener(
        [&] { ++damaged; });
    enterMode();
    combat->inputAttack("Jab");
    combat->setAttackStartState("Jab");
    step(3);
    EXPECT_LT(dummy.healthAmount, 100);
    EXPECT_EQ(damaged, 1);
}

// Timed event lists: accumulative delays 0.2, 0.3, 0.5 fire at 0.2, 0.5 and 1.0 s; plain ones at
// 0.2, 0.3 and 0.5 s.
TEST_F(CloseCombatTest, TimedEventLists) {
    for (bool accumulative : {true, false}) {
        combat->combatTypeInfoList.clear();
        auto a = attack("Jab", P::right_arm, 2);
        a.useEventInfoList = true;
        a.useAccumulativeDelay = accumulative;
        a.eventInfoList.resize(3);
        a.eventInfoList[0].delayToActivate = 0.2f;
        a.eventInfoList[1].delayToActivate = 0.3f;
        a.eventInfoList[2].delayToActivate = 0.5f;
        combo("Jab", {a});
        std::vector<float> fired;
        for (auto& e : combat->combatTypeInfoList[0].combatAttackInfoList[0].eventInfoList)
            e.eventToUse.addListener([&] { fired.push_back(now()); });
        const float t0 = now();
        combat->checkEventInfoList(combat->combatTypeInfoList[0].combatAttackInfoList[0]);
        step(70);
        ASSERT_EQ(fired.size(), 3u);
        const std::vector<float> expected = accumulative ? std::vector<float>{0.2f, 0.5f, 1.0f}
                                                         : std::vector<float>{0.2f, 0.3f, 0.5f};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(fired[i] - t0, expected[i], 2 * frame);
    }
}

// The mode: entering records the strafe state once; leaving restores it; leaving while an
// attack runs keeps the limb colliders on until that combat ends.
TEST_F(CloseCombatTest, ModeStrafeAndLimbColliders) {
    combo("Jab", {attack("Jab", P::right_arm, 0.5f)});
    combat->useStrafeMode = true;
    combat->strafeIDUsed = 3;
    controller->currentStrafeID = 1;
    step(1);
    combat->setCurrentPlayerMode(true);
    EXPECT_TRUE(controller->usingCloseCombatActive);
    EXPECT_EQ(controller->currentStrafeID, 3);
    EXPECT_EQ(combat->previousStrafeID, 1);
    EXPECT_TRUE(trigger(0).getMainCollider()->enabled());
    combat->inputAttack("Jab");
    combat->setCurrentPlayerMode(false);
    EXPECT_EQ(controller->currentStrafeID, 1);
    EXPECT_EQ(combat->previousStrafeID, -1);
    EXPECT_TRUE(trigger(0).getMainCollider()->enabled());
    step(40);
    EXPECT_FALSE(trigger(0).getMainCollider()->enabled());
}

// The temporary mode: an attack from another mode enters the mode for one combo and leaves it
// when that combat ends; one that cannot start is undone at once.
TEST_F(CloseCombatTest, TemporaryMode) {
    combo("Jab", {attack("Jab", P::right_arm, 0.3f)});
    combat->canUseAttacksWithoutCombatActiveEnabled = true;
    step(1);
    // A controller without a weapons manager reports weapons carried: this character has none.
    combat->playerControllerManager = nullptr;
    combat->activateAttackWithoutCombatActive("Nothing");
    EXPECT_TRUE(log.contains("attack wasn't able to be activated, cancelling temporal state"));
    EXPECT_FALSE(combat->currentPlayerMode);
    combat->activateAttackWithoutCombatActive("Jab");
    EXPECT_TRUE(combat->isAttackInProcess());
    EXPECT_TRUE(combat->currentPlayerMode);
    step(30);
    EXPECT_FALSE(combat->currentPlayerMode);
    EXPECT_FALSE(combat->combatModeActivatedTemporally);
    // Refused while the mode is current for good.
    combat->setCurrentPlayerMode(true);
    combat->activateAttackWithoutCombatActive("Jab");
    EXPECT_FALSE(combat->combatModeActivatedTemporally);
}

// Moving the limb triggers to another body and back restores parent, position and radius.
TEST_F(CloseCombatTest, LimbTriggersMoveToAnotherBody) {
    engine::SceneObject& body = object("Other Body");
    combat->setNewParentForDamageTriggers(&body.transform());
    EXPECT_EQ(trigger(0).sceneObject().transform().parent(), &body.transform());
    EXPECT_NE(trigger(0).sceneObject().getComponent<engine::Rigidbody>(), nullptr);
    trigger(0).setNewSphereColliderTriggerRadius(0.4f);
    combat->setOriginalParentForDamageTriggers();
    EXPECT_EQ(trigger(0).sceneObject().transform().parent(), &hero->transform());
    EXPECT_NEAR(trigger(0).sceneObject().transform().localPosition().z, 0.6f, 1e-5f);
    EXPECT_NEAR(trigger(0).mainSphereCollider->radius(), 0.15f, 1e-5f);
    EXPECT_EQ(trigger(0).sceneObject().getComponent<engine::Rigidbody>(), nullptr);
}


// An attack that takes over root motion, pauses head tracking and switches gravity off leaves the
// character as it was when it is interrupted.
TEST_F(CloseCombatTest, AnInterruptedAttackGivesBackRootMotionHeadTrackingAndGravity) {
    auto a = attack("Slam", P::both_arms, 1.0f);
    a.useRootMotionOnAttack = true;
    a.pauseHeadTrackOnAttack = true;
    a.disableGravityOnAttacks = true;
    combo("Slam", {a});
    enterMode();

    combat->inputAttack("Slam");
    EXPECT_TRUE(controller->applyRootMotionAlwaysActive);
    EXPECT_TRUE(controller->actionActiveWithMovement);
    EXPECT_FALSE(controller->headTrackCanBeUsed);
    EXPECT_TRUE(controller->gravityForcePaused);
    EXPECT_TRUE(controller->checkOnGroungPaused);

    step(6);
    combat->disableCurrentAttackInProcess();
    EXPECT_FALSE(combat->isAttackInProcess());
    EXPECT_FALSE(controller->applyRootMotionAlwaysActive);
    EXPECT_FALSE(controller->actionActiveWithMovement);
    EXPECT_TRUE(controller->headTrackCanBeUsed);
    EXPECT_FALSE(controller->gravityForcePaused);
    EXPECT_FALSE(controller->checkOnGroungPaused);
    EXPECT_FALSE(controller->moveIputPaused);

    // With no attack under way, the call changes nothing.
    controller->gravityForcePaused = true;
    combat->disableCurrentAttackInProcess();
    EXPECT_TRUE(controller->gravityForcePaused);
}

// With the reset-on-wrong-timing option an early press plays nothing and marks the combo, so the
// playing attack's end notification ends combat instead of moving on to the next attack.
TEST_F(CloseCombatTest, AnEarlyPressResetsTheComboWhenThePlayingAttackEnds) {
    auto a1 = attack("Jab", P::right_arm, 0.5f, 0.3f);
    a1.resetComboIfIncorrectMinTime = true;
    combo("Jab", {a1, attack("Cross", P::right_arm, 0.5f)});
    enterMode();

    combat->inputAttack("Jab");
    step(3);
    log.clear();
    combat->inputAttack("Jab");
    EXPECT_FALSE(log.contains("min wait time in process, cancelling"));
    EXPECT_TRUE(combat->combatTypeInfoList[0].resetingCombo);
    EXPECT_EQ(combat->combatTypeInfoList[0].comboCounter, 0);

    combat->setAttackEndState("Jab");
    EXPECT_FALSE(combat->isAttackInProcess());
    EXPECT_FALSE(combat->combatTypeInfoList[0].attackActive);
    EXPECT_FALSE(combat->combatTypeInfoList[0].resetingCombo);
    EXPECT_EQ(combat->combatTypeInfoList[0].currentAttackIndex, 0);
}

// The combat idle comes on entering the mode, or only at the first attack when so configured;
// full-body awareness while the mode is current raises the head-tracking camera weight to 1 and
// keeps the combat idle; switched off again, the weight goes back and the idle goes to 0.
TEST_F(CloseCombatTest, CombatIdleAndFullBodyAwareness) {
    combo("Jab", {attack("Jab", P::right_arm, 0.3f)});
    auto& head = hero->addComponent<headTrack>();
    combat->mainHeadTrack = &head;
    combat->setCombatIdleID = true;
    combat->combatIdleID = 2;
    step(1);

    combat->setCurrentPlayerMode(true);
    EXPECT_EQ(controller->currentIdleID, 2);
    combat->setCurrentPlayerMode(false);
    EXPECT_EQ(controller->currentIdleID, 0);

    combat->setCombatIdleAfterFirstAttack = true;
    combat->setCurrentPlayerMode(true);
    EXPECT_EQ(controller->currentIdleID, 0);
    step(1);
    combat->inputAttack("Jab");
    EXPECT_EQ(controller->currentIdleID, 2);
    step(30);

    controller->setCurrentIdleIDValue(0);
    combat->setFullBodyAwarenessActiveState(true);
    EXPECT_EQ(head.cameraBodyWeightTarget, 1);
    EXPECT_EQ(controller->currentIdleID, 2);
    combat->setFullBodyAwarenessActiveState(false);
    EXPECT_NE(head.originalCameraBodyWeight, 1);
    EXPECT_EQ(head.cameraBodyWeightTarget, head.originalCameraBodyWeight);
    EXPECT_EQ(controller->currentIdleID, 0);
}

// A delayed end event runs its callbacks that many seconds after the attack's end notification;
// an undelayed start event runs at once.
TEST_F(CloseCombatTest, ADelayedEndEventComesAfterItsDelay) {
    auto a = attack("Jab", P::right_arm, 0.5f);
    int started = 0, ended = 0;
    a.useEventOnAttackStart = true;
    a.useEventOnAttackEnd = true;
    a.useDelayOnEventOnAttackEnd = true;
    a.delayOnEventOnAttackEnd = 0.25f;
    combo("Jab", {a});
    combat->combatTypeInfoList[0].combatAttackInfoList[0].eventOnAttackStart.addListener(
        [&] { ++started; });
    combat->combatTypeInfoList[0].combatAttackInfoList[0].eventOnAttackEnd.addListener(
        [&] { ++ended; });
    enterMode();
    combat->inputAttack("Jab");
    combat->setAttackStartState("Jab");
    EXPECT_EQ(started, 1);
    combat->setAttackEndState("Jab");
    step(static_cast<int>(0.2f / frame));
    EXPECT_EQ(ended, 0);
    step(static_cast<int>(0.1f / frame));
    EXPECT_EQ(ended, 1);
}

}  // namespace
