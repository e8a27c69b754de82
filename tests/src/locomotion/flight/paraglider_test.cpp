// The paraglider: the held open input and its wait, the gravity it lends the motor and gives
// back, the glide along the move input and its sink rate, wind zones, and closing on landing.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "src/locomotion/flight/paragliderSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

class Paraglider : public MotorScene {
  protected:
    paragliderSystem* glider = nullptr;

    void build(float height) {
        addFloor();
        addCharacter({0, height, 0}, true);
        glider = &character->addComponent<paragliderSystem>();
        glider->mainPlayerController = motor;
        step(3);
    }
    void open() {
        glider->inputSetParagliderActiveState(true);
        step(40);
    }
};

TEST_F(Paraglider, OpensOnlyAfterTheHeldWait) {
    build(60);
    glider->inputSetParagliderActiveState(true);
    step(30);  // half a second
    glider->inputSetParagliderActiveState(false);
    step(30);
    EXPECT_FALSE(glider->paragliderModeActive);
    glider->inputSetParagliderActiveState(true);
    step(40);
    EXPECT_TRUE(glider->paragliderModeActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), glider);
    EXPECT_EQ(motor->getCurrentAirID(), 1);
}

TEST_F(Paraglider, OnTheGroundTheInputDoesNothing) {
    build(0);
    step(10);
    ASSERT_TRUE(motor->isPlayerOnGround());
    glider->inputSetParagliderActiveState(true);
    EXPECT_FALSE(glider->checkingToActivateParaglider);
    step(60);
    EXPECT_FALSE(glider->paragliderModeActive);
}

TEST_F(Paraglider, LendsItsGravityAndGivesTheMotorsBack) {
    build(60);
    EXPECT_FLOAT_EQ(motor->getGravityMultiplier(), 2);
    glider->gravityForce = -3;  // above the motor's -9.8: not applied
    open();
    EXPECT_FLOAT_EQ(motor->getGravityMultiplier(), 0);
    EXPECT_FLOAT_EQ(motor->getGravityForce(), -9.8f);
    glider->inputSetParagliderActiveState(false);
    EXPECT_FALSE(glider->paragliderModeActive);
    EXPECT_FLOAT_EQ(motor->getGravityMultiplier(), 2);
    EXPECT_FLOAT_EQ(glider->previousGravityForce, -1000);
}

// With the default gravity multiplier of 0 the glider holds the sink rate it opened with,
// where a fall (multiplier 2) gains about 19.6 m/s every second.
TEST_F(Paraglider, GlidesAlongTheInputAndHoldsItsSinkRate) {
    build(150);
    const float startFall = -body->velocity().y;
    step(60);
    const float fallGain = -body->velocity().y - startFall;
    EXPECT_GT(fallGain, 15.0f);
    open();
    ASSERT_TRUE(glider->paragliderModeActive);
    motor->unroutedMovementAxis = motor->unroutedRawMovementAxis = Vector2(0, 1);
    step(10);
    const float sink = -body->velocity().y;
    const float startZ = character->transform().position().z;
    step(60);
    EXPECT_NEAR(-body->velocity().y, sink, 1.0f);
    EXPECT_GT(character->transform().position().z - startZ, 10.0f);
}

// The slow-fall flag (it keeps the fast-fall camera shake off) is set for the whole glide and
// cleared when the glider closes, though opening resets the motor's other jump fields.
TEST_F(Paraglider, TheMotorSeesTheSlowFallWhileGliding) {
    build(60);
    EXPECT_FALSE(motor->isSlowFallExternallyActive());
    open();
    ASSERT_TRUE(glider->paragliderModeActive);
    EXPECT_TRUE(motor->isSlowFallExternallyActive());
    step(30);
    EXPECT_TRUE(motor->isSlowFallExternallyActive());
    glider->inputSetParagliderActiveState(false);
    EXPECT_FALSE(motor->isSlowFallExternallyActive());
}

TEST_F(Paraglider, OverlappingWindZonesKeepTheWindUntilBothAreLeft) {
    build(60);
    glider->setExternalForceActiveState(true);
    glider->setExternalForceActiveState(true);
    glider->setExternalForceActiveState(false);
    EXPECT_TRUE(glider->externalForceActive);
    glider->setExternalForceActiveState(false);
    glider->setExternalForceActiveState(false);
    EXPECT_EQ(glider->externalForcesCounter, 0);
    EXPECT_FALSE(glider->externalForceActive);
}

TEST_F(Paraglider, LandingClosesItWithNoForceLeftBehind) {
    build(4);
    glider->minWaitTimeToActivateParaglider = 0.05f;
    glider->inputSetParagliderActiveState(true);
    step(6);
    ASSERT_TRUE(glider->paragliderModeActive);
    step(300);
    EXPECT_FALSE(glider->paragliderModeActive);
    EXPECT_TRUE(motor->isPlayerOnGround());
    EXPECT_FALSE(motor->externalForceOnAirActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), nullptr);
}

}  // namespace
