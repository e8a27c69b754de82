// Free fall and the landing roll: the pose after the time in the air, falls that never become
// free falls, the dive turbo, and the roll input's wait, its ground reach and its single firing.
#include <gtest/gtest.h>

#include "src/locomotion/flight/freeFallCharacterActivator.h"
#include "src/locomotion/flight/rollOnLandingSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector3;

// The character is dropped from a chosen height with a free fall activator and a landing roll that
// share one motor. The tests count frames at 60 a second to stand just before or just after a time
// limit, then read the flags of both components and the motor's air ID, gravity and fall check.
// The roll's event is counted, so a second firing would show.
class FreeFall : public MotorScene {
  protected:
    freeFallCharacterActivator* activator = nullptr;
    rollOnLandingSystem* roll = nullptr;
    int rolls = 0;

    void build(float height) {
        addFloor();
        addCharacter({0, height, 0}, false);
        activator = &character->addComponent<freeFallCharacterActivator>();
        activator->mainPlayerController = motor;
        // Read before any frame runs: the free fall starts from this air ID and must put it back
        // on landing.
        activator->regularAirID = motor->getCurrentAirID();  // the motor's ordinary fall
        roll = &character->addComponent<rollOnLandingSystem>();
        roll->mainPlayerController = motor;
        // Every layer but the character's own, so the search for ground cannot hit the character
        // itself.
        roll->raycastLayermask = ~(1 << characterLayer);
        roll->rollOnLandingCheckDuration = 3;
        roll->distanceFromGroundToActivateRollOnLanding = 1.5f;
        roll->eventsOnRollOnLandingThirdPerson.addListener([this] { rolls++; });
        step(2);
    }
};

TEST_F(FreeFall, AfterTwoSecondsInTheAirTheFallBecomesAFreeFallUntilLanding) {
    build(200);
    // With the 2 frames of build this is 1.7 s, short of the 2 s; the next 40 make it about 2.4 s.
    step(100);
    EXPECT_FALSE(activator->freeFallActive);
    step(40);
    ASSERT_TRUE(activator->freeFallActive);
    EXPECT_EQ(motor->getCurrentAirID(), 3);
    // The cap ends the loop if the character never lands.
    int frames = 0;
    while (!motor->isPlayerOnGround() && frames < 2000) step(1), frames++;
    step(2);
    EXPECT_FALSE(activator->freeFallActive);
    EXPECT_EQ(motor->getCurrentAirID(), activator->regularAirID);
}

TEST_F(FreeFall, AFallWithAnotherAirSelectorNeverBecomesAFreeFall) {
    build(200);
    motor->setCurrentAirIDValue(4);
    step(200);
    EXPECT_FALSE(activator->freeFallActive);
}

TEST_F(FreeFall, TurboRaisesGravityAndTheEndRestoresIt) {
    build(200);
    const float original = motor->getGravityMultiplier();
    activator->inputEnableOrDisableFallTurbo(true);  // not yet falling freely: ignored
    EXPECT_FALSE(activator->fallTurboActive);
    step(140);
    ASSERT_TRUE(activator->freeFallActive);
    activator->inputEnableOrDisableFallTurbo(true);
    EXPECT_FLOAT_EQ(motor->getGravityMultiplier(), 2);
    // No frame follows, so the call itself must clear the turbo and restore the gravity.
    activator->stopFreeFallStateIfActive();
    EXPECT_FALSE(activator->fallTurboActive);
    EXPECT_FLOAT_EQ(motor->getGravityMultiplier(), original);
}

TEST_F(FreeFall, DoubleJumpEndsTheFreeFall) {
    build(200);
    step(140);
    ASSERT_TRUE(activator->freeFallActive);
    // Moving the motor's time stamp stands in for a real double jump.
    motor->lastDoubleJumpTime += 1;
    step(1);
    EXPECT_FALSE(activator->freeFallActive);
}

// The roll fires once, when the ground comes within reach, and the fall check rests meanwhile.
TEST_F(FreeFall, RollFiresOnceNearTheGround) {
    build(20);
    step(10);
    roll->inputActivateRollOnLanding();
    EXPECT_TRUE(roll->rollOnLandingCheckActive);
    EXPECT_TRUE(motor->checkFallStatePaused);
    // About 0.7 s into a 20 m fall the ground is still far beyond the 1.5 m reach.
    step(30);
    EXPECT_EQ(rolls, 0);
    int frames = 0;
    while (!motor->isPlayerOnGround() && frames < 200) step(1), frames++;
    step(20);
    EXPECT_EQ(rolls, 1);
    // Over 3.3 s, longer than the 3 s the check may last, so both flags must be down by now.
    step(200);
    EXPECT_FALSE(roll->rollOnLandingCheckActive);
    EXPECT_FALSE(motor->checkFallStatePaused);
}

TEST_F(FreeFall, RollInputsAreRefusedOnTheGroundTooSoonOrAfterACancel) {
    build(30);
    step(5);
    roll->inputActivateRollOnLanding();
    // This time moves only when an input is accepted, so an unchanged value proves a refusal.
    const float first = roll->lastTimeRollOnLandingInputActive;
    step(10);
    roll->inputActivateRollOnLanding();  // within 0.5 s
    EXPECT_FLOAT_EQ(roll->lastTimeRollOnLandingInputActive, first);
    roll->setCancelCheckRollOnLandingOnceActive(true);
    // 30 frames put the next input 0.67 s after the first, past the 0.5 s wait, but only 0.5 s
    // after the cancel, so the cancel alone refuses it. 20 more make 0.83 s, and it is accepted.
    step(30);
    roll->inputActivateRollOnLanding();  // within 0.7 s of the cancel
    EXPECT_FLOAT_EQ(roll->lastTimeRollOnLandingInputActive, first);
    step(20);
    roll->inputActivateRollOnLanding();
    EXPECT_GT(roll->lastTimeRollOnLandingInputActive, first);
}

}  // namespace
