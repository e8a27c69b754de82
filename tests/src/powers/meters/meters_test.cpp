// The stamina and oxygen meters: drain and refill against their rates, the empty and refilled
// callbacks, the number formats, and what an empty oxygen meter does to the character.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "src/combat/health/health.h"
#include "src/powers/meters/oxygenSystem.h"
#include "src/powers/meters/staminaSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// Two states with equal rates share one meter. Each records its name when its empty callback runs,
// so the tests can check which callbacks ran and in what order.
class Stamina : public testing_support::SceneFixture {
  protected:
    staminaSystem* meter = nullptr;
    std::vector<std::string> lines;
    void SetUp() override {
        meter = &objectWith<staminaSystem>("Character");
        meter->staminaAmount = 100;
        meter->refillStaminaDelayAfterUse = 1;
        // The scene has no bars or texts for the meter to update.
        meter->UIElementsAssigned = false;
        for (const char* name : {"Run", "Climb"}) {
            staminaSystem::staminaStateInfo state;
            state.Name = name;
            state.staminaUseRate = 10;
            state.staminaAmountToUseOnce = 30;
            // The name is captured by value; it points to a string literal, so it stays valid
            // after the loop.
            state.eventOnStaminaEmpty.addListener(
                [this, name] { lines.push_back(std::string(name) + " empty"); });
            meter->staminaStateInfoList.push_back(std::move(state));
        }
        step();
    }
};

TEST_F(Stamina, DrainsAtItsRateThenRefillsAfterTheDelay) {
    meter->activeStaminaState("Run");
    step(60);  // 50 physics steps
    // One second at 10 per second takes 100 to 90. The tolerance covers about one physics step
    // more or less, 10 * 0.02 = 0.2.
    EXPECT_NEAR(meter->staminaAmount, 90.0f, 0.3f);
    meter->disableStaminaState("Run");
    EXPECT_FALSE(meter->usingStamina);
    const float left = meter->staminaAmount;
    step(54);  // within the 1 s delay
    EXPECT_FLOAT_EQ(meter->staminaAmount, left);
    // Now 1.9 s after the stop, so about 0.9 s of refilling has run.
    step(60);  // refilling at 18 per second
    EXPECT_GT(meter->staminaAmount, left + 5);
    step(60);
    EXPECT_FLOAT_EQ(meter->staminaAmount, 100.0f);
    EXPECT_TRUE(meter->staminaRefilled);
}

TEST_F(Stamina, StoppingAnIdleStateLeavesAnotherStatesDrain) {
    meter->activeStaminaState("Run");
    meter->activeStaminaState("Run");  // a second start does not double the drain
    // Stopping a state that was never started must not subtract its rate from the total or end the
    // use by "Run".
    meter->disableStaminaState("Climb");
    EXPECT_TRUE(meter->usingStamina);
    EXPECT_FLOAT_EQ(meter->totalStaminaRateAmount, 10.0f);
    step(60);
    EXPECT_NEAR(meter->staminaAmount, 90.0f, 0.3f);
}

TEST_F(Stamina, EmptyCallbacksFireOnceWhenTheMeterRunsDry) {
    meter->useStaminaStateByName("Run");
    EXPECT_FLOAT_EQ(meter->staminaAmount, 70.0f);
    EXPECT_FLOAT_EQ(meter->totalStaminaRateAmount, 0.0f);  // a once-use adds no drain
    // Far more than the 70 left: the amount stops at 0 and does not go negative. Both states'
    // callbacks run in list order, although neither state is active.
    meter->useStaminaAmountExternally(500);
    EXPECT_FLOAT_EQ(meter->staminaAmount, 0.0f);
    EXPECT_EQ(lines, (std::vector<std::string>{"Run empty", "Climb empty"}));
    // The meter is already empty, so this use does not run the callbacks again.
    meter->useStaminaAmountExternally(5);
    EXPECT_EQ(lines.size(), 2u);
    meter->activeStaminaState("Climb");  // refused while empty: only its own callbacks
    EXPECT_FALSE(meter->usingStamina);
    EXPECT_EQ(lines.back(), "Climb empty");
}

// The meter starts at 4 and drains 2 per second, so it is empty after 2 s. The kill flag given to
// build() decides whether that kills the character at once or costs 10 health every 2 s.
class Oxygen : public testing_support::SceneFixture {
  protected:
    oxygenSystem* meter = nullptr;
    health* life = nullptr;
    engine::Text* number = nullptr;
    void build(bool kill) {
        engine::SceneObject& character = object("Character");
        life = &character.addComponent<health>();
        meter = &character.addComponent<oxygenSystem>();
        meter->oxygenAmount = 4;
        meter->oxygenUseRate = 2;
        meter->mainHealth = life;
        number = &objectWith<engine::Text>("Oxygen Number");
        meter->oxygenAmountText = number;
        oxygenSystem::oxygenStateInfo state;
        state.Name = "Under Water";
        state.damagePlayerOnOxygenEmptyRate = 2;
        state.damagePlayerOnOxygenEmptyAmount = 10;
        state.killPlayerOnOxygenEmpty = kill;
        state.useOxygenSound = false;
        meter->oxygenStateInfoList.push_back(std::move(state));
        step();
    }
};

TEST_F(Oxygen, NumberFormats) {
    // Zero is a bare "0", a value under one loses its leading zero and a whole number keeps one
    // decimal.
    const std::pair<float, const char*> cases[] = {
        {0, "0"}, {12.5f, "12.5"}, {0.5f, ".5"}, {3, "3.0"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(oxygenSystem::formatOxygenInUse(amount), text);
}

TEST_F(Oxygen, EmptyMeterHurtsAtItsRateUntilTheUseEnds) {
    build(false);
    const float full = life->healthAmount;
    meter->activateOxygenState("Under Water");
    step(60);  // 1 s at 2 per second
    EXPECT_NEAR(meter->oxygenAmount, 2.0f, 0.05f);
    EXPECT_EQ(number->text, "2.0");
    // 123 frames in all, 2.05 s, just past the moment the meter runs dry.
    step(63);  // empty after 2 s: the first hit
    EXPECT_EQ(meter->oxygenAmount, 0.0f);
    EXPECT_FLOAT_EQ(life->healthAmount, full - 10);
    // About 4.05 s after the start. The hits come at 2 s and 4 s, and the next would be due at 6
    // s.
    step(120);  // two more seconds: one more hit
    EXPECT_FLOAT_EQ(life->healthAmount, full - 20);
    meter->disableOxygenState("Under Water");
    step(60);
    EXPECT_FLOAT_EQ(life->healthAmount, full - 20);
    EXPECT_GT(meter->oxygenAmount, 3.0f);  // refilled at 18 per second
    // A full meter shows the plain number and not the form with a decimal used while it drains.
    EXPECT_EQ(number->text, "4");
}

TEST_F(Oxygen, KillStateKillsAndEndsTheUseWithoutRefill) {
    build(true);
    std::vector<std::string> lines;
    meter->eventOnOxygenEmptyDeath.addListener([&] { lines.push_back("death"); });
    meter->activateOxygenState("Under Water");
    // Just over 2.1 s, so the meter empties and a few frames follow. The single "death" line shows
    // that the event is not raised again in them.
    step(130);
    EXPECT_TRUE(life->dead);
    EXPECT_FALSE(meter->usingOxygen);
    EXPECT_FALSE(meter->refillingOxygen);
    EXPECT_EQ(lines, (std::vector<std::string>{"death"}));
}

}  // namespace
