// Health outside the pipeline: healing limits, regeneration, threshold events, the maximum,
// resurrection, the delayed resurrection event, and amounts out of range at load.
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "tests/src/combat/combatScene.h"

using Lines = std::vector<std::string>;

// The scene, target(), hit(), the journal, the log and the warning count all come from
// CombatScene. Most tests set their fields, call step() once so that the health starts with them,
// and then change it through its own methods. Timed behaviour is checked by counting steps, 60 to
// the second.
class HealthState : public CombatScene {};

TEST_F(HealthState, HealingStopsAtTheMaximumAndDoesNothingWhenDead) {
    health& h = target(100);
    step();
    h.takeHealth(30);
    h.getHealth(500);
    EXPECT_EQ(h.healthAmount, 100);
    EXPECT_EQ(h.auxHealthAmount, 100);
    // Comparisons with NaN are false, so a cap written as a plain comparison would let it through.
    // It has to leave the amount alone and log one warning.
    h.addHealth(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(h.healthAmount, 100);
    EXPECT_EQ(warnings(), 1);
    h.killCharacter();
    // Neither the reservation nor the healing may leave a trace on a dead character; otherwise a 5
    // or a 40 would show below.
    h.addAuxHealthAmount(5);
    h.getHealth(40);
    EXPECT_EQ(h.healthAmount, 0);
    EXPECT_EQ(h.auxHealthAmount, 0);
    EXPECT_TRUE(applyDamage::checkIfDead(&h.sceneObject()));
}

TEST_F(HealthState, SteppedRegenerationRestartsWithEachHit) {
    health& h = target(100);
    h.regenerateHealth = true;
    h.regenerateTime = 5;
    h.regenerateAmount = 10;
    step();
    h.takeHealth(50);
    // 295 steps fall just short of the 5 s wait, and the 12 after them carry it past, to 307 steps
    // or 5.1 s.
    step(295);  // 4.9 s
    EXPECT_EQ(h.healthAmount, 50);
    step(12);
    EXPECT_EQ(h.healthAmount, 60);
    step(306);
    EXPECT_EQ(h.healthAmount, 70);
    // This hit comes shortly after the second heal. Without a restart the third heal would be due
    // before the next 295 steps are over, and the health would already read 75 instead of 65.
    h.takeHealth(5);
    step(295);
    EXPECT_EQ(h.healthAmount, 65);
    step(12);
    EXPECT_EQ(h.healthAmount, 75);
}

TEST_F(HealthState, ThresholdFiresOnceUntilResurrectionResetsIt) {
    health& h = target(100);
    h.useEventOnHealthValueList = true;
    h.eventOnHealthValueList.resize(2);
    h.eventOnHealthValueList[0].Name = "critical";
    h.eventOnHealthValueList[0].minDamageToReceive = 30;
    h.eventOnHealthValueList[0].useDamagePercentage = true;
    h.eventOnHealthValueList[0].callEventOnce = true;
    h.eventOnHealthValueList[1].Name = "healed";
    // With this off the entry answers to healing instead of damage: it fires when health rises to
    // 90 or more.
    h.eventOnHealthValueList[1].useEventOnDamageReceived = false;
    h.eventOnHealthValueList[1].minDamageToReceive = 90;
    note(h.eventOnHealthValueList[0].eventToCall, "critical");
    note(h.eventOnHealthValueList[1].eventToCall, "healed");
    step();
    h.takeHealth(60);  // 40 %
    h.takeHealth(20);  // 20 %: fires
    h.takeHealth(5);   // once only
    h.getHealth(80);   // at 95: healed
    // Health drops to 0, far under 30 %, yet the journal gets no second "critical" here. The entry
    // can fire again only after the resurrection.
    h.killCharacter();
    h.resurrect();  // healed again, and the once-only entry is reset
    h.takeHealth(80);
    EXPECT_EQ(journal.lines, (Lines{"critical", "healed", "healed", "critical"}));
}

TEST_F(HealthState, IncreasingTheMaximumFillsTheHealth) {
    health& h = target(100);
    step();
    h.increaseMaxHealthAmount(20);
    EXPECT_EQ(h.maxHealthAmount, 120);
    EXPECT_EQ(h.healthAmount, 120);
    // The reservation has to rise with the health. Left at 100 it would report room for 20 more.
    EXPECT_EQ(h.getHealthAmountToLimit(), 0);
}

TEST_F(HealthState, ResurrectionRestoresEverythingAndFiresOnce) {
    health& h = target(100);
    step();
    int resurrected = 0;
    h.resurrectFunctionCall.addListener([&] { ++resurrected; });
    h.killCharacter();
    EXPECT_TRUE(h.dead);
    h.resurrect();
    EXPECT_FALSE(h.dead);
    EXPECT_EQ(h.healthAmount, 100);
    // Room for pickups is measured against the reservation: a full character has none.
    EXPECT_EQ(h.getHealthAmountToLimit(), 0);
    EXPECT_EQ(resurrected, 1);
    // A hit through the damage pipeline must count again after the resurrection, not just the
    // amounts look restored.
    hit(h.sceneObject(), 10);
    EXPECT_EQ(h.healthAmount, 90);
}

TEST_F(HealthState, DelayedResurrectionEventFiresOncePerDeath) {
    health& h = target(100);
    h.resurrectAfterDelayEnabled = true;
    h.resurrectDelay = 1;
    step();
    int calls = 0;
    h.eventToResurrectAfterDelay.addListener([&] { ++calls; });
    h.killCharacter();
    step(54);
    EXPECT_EQ(calls, 0);
    // 84 steps are 1.4 s, well past the delay, and the event has still fired only once.
    step(30);
    EXPECT_EQ(calls, 1);
    // The listener only counts, so the test revives the character itself to make a second death
    // possible.
    h.resurrect();
    h.killCharacter();
    step(70);
    EXPECT_EQ(calls, 2);
}

TEST_F(HealthState, OutOfRangeAmountsAtLoadAreClampedWithAWarning) {
    // One row of amounts as loaded and what the first frame must turn them into. A negative or NaN
    // health becomes 0 with a warning; health above the maximum is cut to it silently; a maximum
    // of 0 takes over the health, so 80 of 0 becomes 80 of 80.
    struct Case {
        float health;
        float max;
        float expectedHealth;
        float expectedMax;
        int expectedWarnings;
    };
    const std::vector<Case> cases = {
        {-20, 100, 0, 100, 1},
        {std::numeric_limits<float>::quiet_NaN(), 100, 0, 100, 1},
        {150, 100, 100, 100, 0},
        {80, 0, 80, 80, 0},
    };
    for (const Case& c : cases) {
        // The log is shared by the rows, so an earlier row's warning would otherwise be counted
        // again.
        log.clear();
        health& h = target(100);
        h.healthAmount = c.health;
        h.maxHealthAmount = c.max;
        step();
        EXPECT_EQ(h.healthAmount, c.expectedHealth);
        EXPECT_EQ(h.maxHealthAmount, c.expectedMax);
        // The reservation must start from the corrected amount, not from the loaded one.
        EXPECT_EQ(h.auxHealthAmount, c.expectedHealth);
        EXPECT_EQ(warnings(), c.expectedWarnings);
    }
}

// A stat bound to health changes it through the forms that leave the stat alone: the bar still
// follows every change.
TEST_F(HealthState, ChangesFromAStatMoveTheBar) {
    health& h = target(100);
    SceneObject& bar = object("Bar");
    auto& slider = bar.addComponent<engine::Slider>();
    h.healthSlider = &slider;
    step();
    h.takeHealth(60);
    EXPECT_FLOAT_EQ(slider.value(), 40);
    // This form adds, 40 + 15 = 55, while the update form below replaces the amount with 70. The
    // first argument is the index of the stat.
    h.addHealthWithoutUpdatingStatManager(0, 15);
    EXPECT_FLOAT_EQ(h.healthAmount, 55);
    EXPECT_FLOAT_EQ(slider.value(), 55);
    h.updateHealthAmountWithoutUpdatingStatManager(0, 70);
    EXPECT_FLOAT_EQ(slider.value(), 70);
}

// The kill without ragdoll force takes the push off only for that kill.
TEST_F(HealthState, AKillWithoutRagdollForceTakesThePushOffForThatKillOnly) {
    health& h = target(100);
    auto& ragdoll = h.sceneObject().addComponent<ragdollActivator>();
    step();
    bool pushDuringDeath = true;
    // The flag is read while the death event runs, since after the kill it is already back to its
    // old value.
    h.deadFuncionCall.addListener([&] { pushDuringDeath = ragdoll.applyForceOnRagdollActive; });
    h.killByButtonWithoutRagdollForce();
    EXPECT_TRUE(h.dead);
    EXPECT_FALSE(pushDuringDeath);
    EXPECT_TRUE(ragdoll.applyForceOnRagdollActive);
}
