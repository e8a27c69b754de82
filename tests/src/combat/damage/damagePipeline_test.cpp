// The damage pipeline: the order of a hit's effects, the gate, the block and its cone, one hit
// per projectile, the driving seat, the shield, the multiplier, and refused bad amounts.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "src/combat/damage/damageHitReactionSystem.h"
#include "src/combat/health/shieldSystem.h"
#include "tests/src/combat/combatScene.h"

using engine::SceneObject;
using engine::Vector3;
using Lines = std::vector<std::string>;

// Damage is sent to a health through the entry point, either with hit() or with a direct
// checkHealth call when a test needs an argument that hit() fixes, and a few tests also use the
// health's own damage and kill methods. The outcome is read from the remaining health, the dead
// flag, the log and the journal. Listeners append their lines to the journal as events fire, so
// comparing it with a full list checks the order and also that nothing else fired. Hits take
// effect within the call; frames are stepped to start components or to let time pass.
class DamagePipeline : public CombatScene {};

TEST_F(DamagePipeline, SurvivingHitRunsItsStepsInOrder) {
    health& h = target(100);
    h.useEventOnHealthValueList = true;
    h.eventOnHealthValueList.push_back({});
    h.eventOnHealthValueList[0].Name = "low";
    // The hit of 15 leaves 85 of 100, which is under this 90, and the threshold event is expected
    // ahead of all the others.
    h.eventOnHealthValueList[0].minDamageToReceive = 90;
    h.useEventOnDamageWithAttacker = h.useEventOnDamageWithAmount = true;
    h.advancedSettings.haveRagdoll = true;
    h.useExtraDamageFunctions = true;
    h.extraDamageFunctionList.resize(2);
    h.extraDamageFunctionList[0].damageRecived = 5;   // below the hit: stays quiet
    h.extraDamageFunctionList[1].damageRecived = 20;  // up to 20: fires
    h.advancedSettings.useWeakSpots = true;
    h.addWeakSpot(nullptr, "Body", 1, false, 0);
    h.advancedSettings.weakSpots[0].sendFunctionWhenDamage = true;
    auto& reactions = h.sceneObject().addComponent<damageHitReactionSystem>();
    reactions.hitReactionActive = true;
    reactions.hitReactionInfoList.push_back({});
    reactions.hitReactionInfoList[0].reactionCategory = "Melee";
    // Any direction matches, so the reaction does not depend on where the hit lands.
    reactions.hitReactionInfoList[0].damageDirection =
        damageHitReactionSystem::hitDamageDirection::anyDirection;
    h.useDamageHitReaction = true;
    h.mainDamageHitReactionSystem = &reactions;
    step();

    note(h.eventOnHealthValueList[0].eventToCall, "threshold");
    note(h.eventOnDamage, "damage");
    note(h.eventOnDamageWithAttacker, "damage attacker");
    note(h.eventOnDamageWithAmount, "damage amount");
    note(h.advancedSettings.ragdollEvent, "ragdoll");
    note(h.extraDamageFunctionList[0].damageFunctionCall, "extra 5");
    note(h.extraDamageFunctionList[1].damageFunctionCall, "extra 20");
    note(reactions.hitReactionInfoList[0].eventOnHit, "reaction");
    note(h.advancedSettings.weakSpots[0].damageFunction, "weak spot");
    // Noted only to prove its absence: a hit that is survived must not run the death event.
    note(h.deadFuncionCall, "dead");

    // Not hit(), which turns the weak-spot search off: the argument after damageConstant is true
    // here, and without it the last expected line would have no search behind it.
    applyDamage::checkHealth(nullptr, &h.sceneObject(), 15, {0, 0, -1}, {0, 1, 1}, nullptr, true,
                             true, false, false, true, false, -1, -1);
    EXPECT_FLOAT_EQ(h.healthAmount, 85);
    EXPECT_EQ(journal.lines, (Lines{"threshold", "damage", "damage attacker", "damage amount",
                                    "ragdoll", "extra 20", "reaction", "weak spot"}));
}

TEST_F(DamagePipeline, DeathRunsItsEventsInOrderAndHandsOverToTheAnimator) {
    health& h = target(50);
    h.useEventWithAttackerOnDeath = true;
    step();
    SceneObject& killer = object("Killer");
    // note() discards the event's arguments, so this listener is written out to record which
    // attacker was passed on.
    h.eventWithAttackerOnDeath.addListener(
        [&](SceneObject* a) { journal.add("death by " + (a ? a->name() : "nothing")); });
    note(h.deadFuncionCall, "dead");
    note(h.eventOnDamage, "damage");
    // Checked inside the callback because the flag must already be set when death listeners run; a
    // check after the hit could not tell the order.
    h.deadFuncionCall.addListener([&] { EXPECT_TRUE(h.dead); });

    applyDamage::checkHealth(nullptr, &h.sceneObject(), 80, {0, 0, -1}, {0, 1, 1}, &killer, true,
                             false, false, false, true, false, -1, -1);
    // 80 on a health of 50 ends at 0, not at -30, and the ordinary damage event still comes before
    // the two death events.
    EXPECT_EQ(h.healthAmount, 0);
    EXPECT_TRUE(h.dead);
    EXPECT_EQ(journal.lines, (Lines{"damage", "death by Killer", "dead"}));

    // Dead: further hits are refused and nothing fires.
    journal.clear();
    hit(h.sceneObject(), 10);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(DamagePipeline, GateRefusesZeroUntypedAndBadAmountsWithOneWarning) {
    health& h = target(100);
    step();
    // A zero amount is an ordinary refusal and stays silent, while the negative one that follows
    // must leave exactly one warning.
    hit(h.sceneObject(), 0);
    EXPECT_EQ(warnings(), 0);
    hit(h.sceneObject(), -5);
    EXPECT_EQ(h.healthAmount, 100);
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(log.contains("Target refused a negative damage amount (-5)"));

    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Clearing the log makes the count of one apply to this amount alone. The health check
        // also catches a NaN that got through, since NaN never compares equal to 100.
        log.clear();
        hit(h.sceneObject(), bad);
        EXPECT_EQ(h.healthAmount, 100);
        EXPECT_EQ(warnings(), 1);
    }
    EXPECT_FALSE(h.dead);

    // A zero hit with a damage type goes through (here a healing type).
    h.healthAmount = 50;
    h.useDamageTypeCheck = true;
    h.damageTypeInfoList.push_back({});
    // Matches the last argument of the call below. hit() passes -1 there, meaning untyped, and so
    // cannot be used for this case.
    h.damageTypeInfoList[0].damageTypeID = 3;
    h.damageTypeInfoList[0].damageTypeResistance = 0;
    note(h.eventOnDamage, "damage");
    applyDamage::checkHealth(nullptr, &h.sceneObject(), 0, {}, {}, nullptr, true, false, false,
                             false, true, false, -1, 3);
    EXPECT_EQ(journal.lines, Lines{"damage"});
}

TEST_F(DamagePipeline, OneHitPerProjectileForThreeTenthsOfASecond) {
    health& h = target(100);
    step();
    SceneObject& bullet = object("Bullet");
    // With damageConstant false the projectile is remembered, so the second identical hit is
    // dropped and only one 10 is taken.
    hit(h.sceneObject(), 10, &bullet, false);
    hit(h.sceneObject(), 10, &bullet, false);
    EXPECT_EQ(h.healthAmount, 90);
    // Continuous damage is never de-duplicated.
    hit(h.sceneObject(), 10, &bullet, true);
    hit(h.sceneObject(), 10, &bullet, true);
    EXPECT_EQ(h.healthAmount, 70);
    step(12);  // 0.2 s: still remembered
    hit(h.sceneObject(), 10, &bullet, false);
    EXPECT_EQ(h.healthAmount, 70);
    step(12);  // past 0.3 s after the last accepted hit
    // The refused hit at 0.2 s must not renew the memory. This one comes about 0.4 s after the
    // last accepted hit but only 0.2 s after the refused one, and it has to count.
    hit(h.sceneObject(), 10, &bullet, false);
    EXPECT_EQ(h.healthAmount, 60);
}

TEST_F(DamagePipeline, ScriptedHitThenKillWithinTheMemoryStillKills) {
    health& h = target(100);
    step();
    // No frame passes between the two calls, so the kill falls inside the 0.3 s memory and must
    // not be dropped as a repeat of the first hit.
    h.takeHealth(10);
    h.killCharacter();
    EXPECT_TRUE(h.dead);
}

TEST_F(DamagePipeline, BlockProtectionAndCone) {
    // Each case deals 100, so a guarded hit costs 100 * (1 - protection), for instance 40 at 0.6,
    // and an unguarded one the full 100.
    struct Case {
        float protection;
        bool canBeBlocked;
        bool cone;
        Vector3 hitPoint;
        float expectedLoss;
    };
    // The target stands at the origin facing +Z; attackers stand where the hit lands.
    const std::vector<Case> cases = {
        {0.6f, true, false, {0, 1, 5}, 40},    // reduced
        {1.0f, true, false, {0, 1, 5}, 0},     // completely blocked
        {0.6f, false, false, {0, 1, 5}, 100},  // unblockable
        {0.6f, true, true, {0, 1, 5}, 40},     // 90 degree cone: straight ahead is guarded
        {0.6f, true, true, {0, 1, -5}, 100},   // from behind: not
        {0.6f, true, true, {5, 1, 1}, 100},    // from the right side, outside 45 degrees
    };
    for (const Case& c : cases) {
        health& h = target(100);
        h.setBlockDamageActiveState(true);
        h.setBlockDamageProtectionAmount(c.protection);
        // The 90 degrees are the whole width, 45 to each side of +Z. The point {5, 1, 1} lies
        // about 79 degrees off and is therefore unguarded.
        h.setBlockDamageRangleAngleState(c.cone, 90);
        step();
        SceneObject& attacker = object("Attacker");
        // Attacker and hit point share one position, so the expected loss is the same whichever of
        // them the cone is measured against.
        attacker.transform().setPosition(c.hitPoint);
        applyDamage::checkHealth(nullptr, &h.sceneObject(), 100, {0, 0, -1}, c.hitPoint, &attacker,
                                 true, false, false, false, c.canBeBlocked, false, -1, -1);
        EXPECT_FLOAT_EQ(100 - h.healthAmount, c.expectedLoss)
            << "protection " << c.protection << " at " << c.hitPoint.x << "," << c.hitPoint.z;
    }
}

TEST_F(DamagePipeline, DriverTakesNoHitsUnlessRemoteOrAllowed) {
    health& h = target(100);
    step();
    h.setDrivingState(true);
    hit(h.sceneObject(), 10);
    EXPECT_EQ(h.healthAmount, 100);
    h.setDrivingRemotelyState(true);
    hit(h.sceneObject(), 10);
    EXPECT_EQ(h.healthAmount, 90);
    // Back in the seat, so that the last hit can only get through because of the flag set next.
    h.setDrivingRemotelyState(false);
    h.setIgnoreIfCharacterDrivingOnDamageReceiverState(true);
    hit(h.sceneObject(), 10);
    EXPECT_EQ(h.healthAmount, 80);
}

TEST_F(DamagePipeline, ShieldAbsorbsThenBreaks) {
    health& h = target(100);
    auto& shield = h.sceneObject().addComponent<shieldSystem>();
    shield.shieldAmount = 50;
    h.mainShieldSystem = &shield;
    h.useShield = true;
    // The shield event is noted separately from the damage event, so the journal shows which of
    // the two took the hit.
    h.useEventOnDamageShield = true;
    step();
    note(h.eventOnDamageShield, "shield hit");
    note(h.eventOnDamage, "damage");
    note(shield.eventOnShieldDestroyed, "shield destroyed");

    hit(h.sceneObject(), 30);
    EXPECT_EQ(h.healthAmount, 100);
    // The shield takes all 30 of its 50, so the health's damage event stays quiet.
    EXPECT_FLOAT_EQ(shield.shieldAmount, 20);
    EXPECT_EQ(journal.lines, Lines{"shield hit"});

    journal.clear();
    hit(h.sceneObject(), 50);
    EXPECT_EQ(shield.shieldAmount, 0);
    // Of the 50, the remaining 20 of shield absorb their share and 30 spill over to the health,
    // leaving 70. The hit that breaks the shield reports its destruction instead of a shield hit.
    EXPECT_FLOAT_EQ(h.healthAmount, 70);
    EXPECT_EQ(journal.lines, (Lines{"shield destroyed", "damage"}));

    // Kills bypass the shield; constant damage does not.
    shield.getShield(50);
    h.takeConstantDamage(10);
    EXPECT_FLOAT_EQ(h.healthAmount, 70);
    // The shield was refilled just before, yet the kill must still reach the health.
    h.killByButton();
    EXPECT_TRUE(h.dead);
}

TEST_F(DamagePipeline, GeneralMultiplierAndClamp) {
    health& h = target(100);
    // Needed for the two log checks below, which look for the line that explains a changed amount.
    h.showDamageReceivedDebugInfo = true;
    step();
    h.setGeneralDamageMultiplerActiveState(true);
    h.setGeneralDamageMultiplierValue(1);
    hit(h.sceneObject(), 10);
    // A multiplier of 1 changes nothing, so no line is logged, though the 10 is still taken and
    // leaves 90.
    EXPECT_FALSE(
        log.contains("Target receives 10 but damage multiplier is 1 ,so final damage is 10"));
    h.setGeneralDamageMultiplierValue(2);
    hit(h.sceneObject(), 10);
    EXPECT_TRUE(
        log.contains("Target receives 10 but damage multiplier is 2 ,so final damage is 20"));
    // 90 minus the doubled hit of 20.
    EXPECT_FLOAT_EQ(h.healthAmount, 70);
    // A negative multiplier must not heal through the damage path.
    h.setGeneralDamageMultiplierValue(-1);
    hit(h.sceneObject(), 10);
    // Unclamped, -1 * 10 would raise the health to 80.
    EXPECT_FLOAT_EQ(h.healthAmount, 70);
    // A hit above what is left removes exactly what is left.
    h.setGeneralDamageMultiplierValue(1);
    // The multiplier is back at 1 first; with -1 this hit would be clamped away as well.
    hit(h.sceneObject(), 500);
    EXPECT_EQ(h.healthAmount, 0);
    EXPECT_TRUE(h.dead);
}

TEST_F(DamagePipeline, HitsAfterDeathAreTakenSilentlyButStillRunTheWeakSpotEvent) {
    health& h = target(20);
    // Without this the hit after death would be refused outright and the weak spot would never
    // hear of it.
    h.receiveDamageEvenDead = true;
    h.advancedSettings.useWeakSpots = true;
    h.addWeakSpot(nullptr, "Body", 1, false, 0);
    h.advancedSettings.weakSpots[0].sendFunctionWhenDamage = true;
    step();
    // Killed before the listeners are attached, so the journal holds only what the later hit
    // causes.
    h.killCharacter();
    note(h.eventOnDamage, "damage");
    note(h.deadFuncionCall, "dead");
    note(h.advancedSettings.weakSpots[0].damageFunction, "weak spot");
    // Called directly because hit() leaves out the weak-spot search that this test depends on.
    applyDamage::checkHealth(nullptr, &h.sceneObject(), 15, {0, 0, -1}, {0, 1, 1}, nullptr, true,
                             true, false, false, true, false, -1, -1);
    EXPECT_EQ(h.healthAmount, 0);
    EXPECT_TRUE(h.dead);
    // Neither the damage event nor a second death event may fire, and the health stays at 0
    // instead of going to -15.
    EXPECT_EQ(journal.lines, Lines{"weak spot"});
}
