// Damage over time, invincibility (set, held by several callers, timed) and impact damage.
#include <vector>

#include <gtest/gtest.h>

#include "tests/src/combat/combatScene.h"

using Lines = std::vector<std::string>;
using engine::SceneObject;

class TimedStates : public CombatScene {};

TEST_F(TimedStates, ToDeathDamageOverTimeTicksPastItsDurationUntilTheTargetDies) {
    health& h = target(100);
    step();
    h.setDamageTargetOverTimeState(0.5f, 1, 5, 0.4f, true, -1);
    EXPECT_TRUE(h.isReceivingDamageOverTimeActive());
    step(50);  // 0.83 s: the first tick comes one rate after the delay
    EXPECT_EQ(h.healthAmount, 100);
    step(10);
    EXPECT_EQ(h.healthAmount, 95);
    step(120);  // 3 s: well past the duration, still ticking
    EXPECT_LT(h.healthAmount, 95);
    EXPECT_FALSE(h.dead);
    step(420);  // 20 ticks of 5 in all
    EXPECT_TRUE(h.dead);
    EXPECT_EQ(h.healthAmount, 0);
    EXPECT_FALSE(h.isReceivingDamageOverTimeActive());
}

TEST_F(TimedStates, ANewStartReplacesTheRunningTaskAndAPlainOneEndsWithItsDuration) {
    health& h = target(100);
    step();
    h.setDamageTargetOverTimeState(0, 5, 10, 0.1f, false, -1);
    h.setDamageTargetOverTimeState(0, 1, 1, 0.1f, false, -1);
    step(120);
    // Only the second task ran: about nine ticks of 1 within its second.
    EXPECT_GT(h.healthAmount, 88);
    EXPECT_LT(h.healthAmount, 95);
    EXPECT_FALSE(h.isReceivingDamageOverTimeActive());
    const float after = h.healthAmount;
    step(60);
    EXPECT_EQ(h.healthAmount, after);

    h.setDamageTargetOverTimeState(0, 5, 1, 0.1f, false, -1);
    step(30);
    h.stopDamageOverTime();
    const float stopped = h.healthAmount;
    step(30);
    EXPECT_EQ(h.healthAmount, stopped);
}

TEST_F(TimedStates, TimedInvincibilityEndsDamageOverTimeUnlessAskedNotTo) {
    struct Case {
        bool keepDamageOverTime;
        bool hurtDuringInvincibility;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.keepDamageOverTime);
        health& h = target(100);
        step();
        h.setDamageTargetOverTimeState(0, 5, 1, 0.1f, false, -1);
        step(12);
        if (c.keepDamageOverTime)
            h.setInvincibleStateDurationWithoutDisableDamageOverTime(1);
        else
            h.setInvincibleStateDuration(1);
        EXPECT_TRUE(h.invincible);
        EXPECT_TRUE(h.temporalInvincibilityActive);
        // A plain hit gets through only while damage over time runs.
        const float before = h.healthAmount;
        hit(h.sceneObject(), 30);
        EXPECT_EQ(h.healthAmount < before, c.keepDamageOverTime);
        const float afterHit = h.healthAmount;
        step(30);
        EXPECT_EQ(h.healthAmount < afterHit, c.hurtDuringInvincibility);
        step(40);  // the duration is over: back to the original value
        EXPECT_FALSE(h.invincible);
        EXPECT_FALSE(h.temporalInvincibilityActive);
        h.stopDamageOverTime();
    }
}

TEST_F(TimedStates, HeldInvincibilityNeedsEveryHolderToLetGo) {
    health& h = target(100);
    h.useEventsOnInvincibleStateChange = true;
    note(h.eventOnInvicibleOn, "on");
    note(h.eventOnInvicibleOff, "off");
    step();
    h.enableOverrideAndActivateInvincibleState();
    h.enableOverrideAndActivateInvincibleState();
    h.setInvincibleState(false);  // refused while held, and the on-event fires again
    EXPECT_TRUE(h.invincible);
    h.disableOverrideAndActivateInvincibleState();
    EXPECT_TRUE(h.invincible);
    hit(h.sceneObject(), 10);
    EXPECT_EQ(h.healthAmount, 100);
    h.disableOverrideAndActivateInvincibleState();
    EXPECT_FALSE(h.invincible);
    EXPECT_EQ(journal.lines, (Lines{"on", "on", "on", "off"}));
    h.disableOverrideAndActivateInvincibleState();  // the count never goes below zero
    EXPECT_EQ(h.overrideInvincibleCounter, 0);
}

TEST_F(TimedStates, HardImpactsHurtAboveTheMinimumSpeedAtMostOncePerWait) {
    health& h = target(100);
    h.receiveDamageFromCollisionsEnabled = true;
    h.minVelocityToReceiveDamageOnImpact = 10;
    h.receiveDamageOnImpactMultiplier = 2;
    h.minTimeToReceiveDamageOnImpact = 1;
    step(70);
    h.setImpactReceivedInfo({0, -9, 0});
    EXPECT_EQ(h.healthAmount, 100);
    h.setImpactReceivedInfo({0, -12, 0});
    EXPECT_EQ(h.healthAmount, 76);
    h.setImpactReceivedInfo({0, -20, 0});
    EXPECT_EQ(h.healthAmount, 76);
    step(61);
    h.setImpactReceivedInfo({0, -20, 0});
    EXPECT_EQ(h.healthAmount, 36);
    h.receiveDamageFromCollisionsEnabled = false;
    step(61);
    h.setImpactReceivedInfo({0, -20, 0});
    EXPECT_EQ(h.healthAmount, 36);
}

// A dodge that worked: hits refused during a timed invincibility fire the dodge events only
// within the window after the events were switched on, and with the attacker when asked.
TEST_F(TimedStates, RefusedHitsFireTheDodgeEventsOnlyWithinTheirWindow) {
    health& h = target(100);
    h.useEventOnDamageReceivedWithTemporalInvincibility = true;
    h.maxDelayBetweenDamageReceivedAndInvincibilityStateActive = 0.5f;
    h.sendAttackerOnEventDamageReceivedWithTemporalInvincibility = true;
    note(h.eventOnDamageReceivedWithTemporalInvincibility, "dodged");
    SceneObject& attacker = object("Attacker");
    h.eventToSendAttackerOnDamageReceivedWithTemporalInvincibility.addListener(
        [&](SceneObject* who) { journal.add(who ? who->name() : "nobody"); });
    step();
    h.setInvincibleStateDuration(2);
    step();
    h.setCheckEventsOnTemporalInvincibilityActiveState(true);
    applyDamage::checkHealth(nullptr, &h.sceneObject(), 10, {0, 0, -1}, {0, 1, 1}, &attacker, true,
                             false, false, false, true, false, -1, -1);
    step(36);  // 0.6 s: past the window, still invincible
    ASSERT_TRUE(h.invincible);
    hit(h.sceneObject(), 10);
    EXPECT_EQ(h.healthAmount, 100);
    EXPECT_EQ(journal.lines, (Lines{"dodged", "Attacker"}));
    step(120);  // the invincibility is over and the events with it
    EXPECT_FALSE(h.checkEventsOnTemporalInvincibilityActive);
    hit(h.sceneObject(), 10);
    EXPECT_EQ(h.healthAmount, 90);
}
