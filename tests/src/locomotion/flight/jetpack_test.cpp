// The jetpack: equipping makes it the current behaviour, thrust lifts the body and burns fuel at
// its rate, an empty tank stops it, fuel regenerates after a stop and pickups fill to the tank.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

class Jetpack : public MotorScene {
  protected:
    jetpackSystem* pack = nullptr;
    engine::Text* text = nullptr;
    engine::Slider* slider = nullptr;

    void build(float fuel) {
        addFloor();
        addCharacter({0, 0, 0}, false);
        pack = &character->addComponent<jetpackSystem>();
        pack->jetpackEnabled = true;
        pack->jetpack = &object("Jetpack Mesh", &character->transform());
        pack->jetpackForce = 1.5f;
        pack->jetpackAirSpeed = 4;
        pack->jetpackAirControl = 4;
        pack->jetpackFuelAmount = fuel;
        pack->jetpackFuelRate = 2;
        pack->regenerativeSpeed = 4;
        pack->timeToRegenerate = 1;
        pack->mainPlayerController = motor;
        text = &objectWith<engine::Text>("Fuel Text");
        slider = &objectWith<engine::Slider>("Fuel Bar");
        slider->setMaxValue(10);
        pack->fuelAmountText = text;
        pack->jetpackSlider = slider;
        step(3);
    }
};

TEST_F(Jetpack, LiftsBurnsFuelAtItsRateAndStopsWhenEmpty) {
    build(10);
    pack->enableOrDisableJetpack(true);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), pack);
    EXPECT_TRUE(motor->jetPackEquiped);
    EXPECT_TRUE(pack->jetpack->activeSelf());
    pack->inputStartOrStopJetpack(true);
    step(60);  // one second: 50 physics steps
    EXPECT_NEAR(pack->jetpackFuelAmount, 8.0f, 0.05f);
    EXPECT_GT(character->transform().position().y, 0.5f);
    EXPECT_EQ(text->text, "8");
    EXPECT_NEAR(slider->value(), pack->jetpackFuelAmount, 1e-4f);
    EXPECT_EQ(motor->getCurrentAirID(), 2);
    step(60 * 5);
    EXPECT_EQ(pack->jetpackFuelAmount, 0.0f);
    EXPECT_FALSE(pack->usingJetpack);
    EXPECT_FALSE(motor->usingJetpack);
    pack->inputStartOrStopJetpack(true);  // refused on an empty tank
    EXPECT_FALSE(pack->usingJetpack);
}

// The lift is the weight times the jetpack's force, and the motor's gravity is off while it
// thrusts: a force of 1 climbs at one g, a force of 2 at two.
class JetpackLift : public Jetpack, public testing::WithParamInterface<float> {};

TEST_P(JetpackLift, TheLiftIsItsForceTimesTheWeight) {
    const float force = GetParam();
    build(10);
    pack->jetpackForce = force;
    pack->enableOrDisableJetpack(true);
    pack->inputStartOrStopJetpack(true);
    step(5);
    const float v0 = body->velocity().y, t0 = engine::Time::time();
    step(30);
    const float rate = (body->velocity().y - v0) / (engine::Time::time() - t0);
    EXPECT_NEAR(rate, -motor->getGravityForce() * force, 0.5f);
    EXPECT_GT(character->transform().position().y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Forces, JetpackLift, testing::Values(1.0f, 2.0f));

TEST_F(Jetpack, RegeneratesAfterAStopUpToTheTank) {
    build(10);
    pack->enableOrDisableJetpack(true);
    pack->inputStartOrStopJetpack(true);
    step(60);
    pack->inputStartOrStopJetpack(false);
    const float left = pack->jetpackFuelAmount;
    step(54);  // 0.9 s: still waiting
    EXPECT_FLOAT_EQ(pack->jetpackFuelAmount, left);
    step(36);  // 0.6 s more: regenerating at 4 per second for about 0.5 s
    EXPECT_NEAR(pack->jetpackFuelAmount, left + 2.0f, 0.25f);
    step(120);
    EXPECT_FLOAT_EQ(pack->jetpackFuelAmount, 10.0f);
    EXPECT_EQ(pack->lastTimeUsed, 0.0f);
}

TEST_F(Jetpack, PickupsFillTheRoomLeftAndTheirFuelIsBurnt) {
    build(0);  // an empty tank at the start: no HUD, but fuel added later still burns
    EXPECT_FALSE(pack->hudEnabled);
    EXPECT_FLOAT_EQ(pack->getJetpackFuelAmountToPick(), 10.0f);
    pack->getJetpackFuel(25);
    EXPECT_FLOAT_EQ(pack->jetpackFuelAmount, 10.0f);
    pack->enableOrDisableJetpack(true);
    pack->inputStartOrStopJetpack(true);
    step(60);
    EXPECT_LT(pack->jetpackFuelAmount, 8.1f);
}

TEST_F(Jetpack, UnequipHandsTheMotorBack) {
    build(10);
    pack->enableOrDisableJetpack(true);
    pack->inputStartOrStopJetpack(true);
    step(10);
    pack->disableExternalControllerState();
    EXPECT_FALSE(pack->jetPackEquiped);
    EXPECT_FALSE(pack->usingJetpack);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), nullptr);
    EXPECT_FALSE(pack->jetpack->activeSelf());
    step(120);
    EXPECT_LT(character->transform().position().y, 0.1f);  // fell back to the floor
}

}  // namespace
