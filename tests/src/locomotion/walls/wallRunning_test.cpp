// Wall running and the wall slide and jump: detection beside and in front of an airborne
// character, the run along the wall at its start height, the impulses that end it, the
// debounce of a quick return to the same wall, zones, and the cling, slide and wall jump.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/walls/wallRunningSystem.h"
#include "src/locomotion/walls/wallRunningZoneSystem.h"
#include "src/locomotion/walls/wallSlideJumpSystem.h"
#include "src/locomotion/walls/wallSlideJumpZoneSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class WallRun : public MotorScene {
  protected:
    wallRunningSystem* runner = nullptr;
    engine::SceneObject* wall = nullptr;

    // A character 10 m up facing +z, a wall 20 m long whose face is `gap` m to its right.
    void build(float gap = 0.5f, float wallLength = 20) {
        wall = &object("Wall");
        wall->addComponent<engine::BoxCollider>(Vector3(0.2f, 20, wallLength));
        wall->transform().setPosition({gap + 0.1f, 10, wallLength * 0.5f - 2});
        addCharacter({0, 10, 0}, false);
        runner = &character->addComponent<wallRunningSystem>();
        runner->mainPlayerController = motor;
        runner->raycastLayermask = ~(1 << characterLayer);
        runner->wallRunningSpeed = 6;
        runner->wallRunningStopMovemmentImpulse = Vector3(2, 0, 0);
        runner->wallRunningEndOfSurfaceImpulse = Vector3(0, 3, 0);
        runner->wallRunningImpulseOnJump = Vector3(4, 5, 0);
        motor->wallRunningEnabled = true;
        motor->wallRunningExternalControllerBehavior = runner;
        // The motor hands the run its step from its turning, which needs a camera pivot.
        motor->playerCameraTransform = &object("Pivot").transform();
        step(2);
    }
    void hold(float vertical) {
        motor->unroutedMovementAxis = motor->unroutedRawMovementAxis = Vector2(0, vertical);
    }
};

TEST_F(WallRun, StartsBesideAWallAndRunsAlongItAtItsStartHeight) {
    build();
    hold(1);
    step(3);
    ASSERT_TRUE(runner->wallRunningActive);
    EXPECT_TRUE(runner->wallRunningOnRightSide);
    EXPECT_TRUE(motor->isWallRunningActive());
    EXPECT_EQ(runner->behaviorCurrentlyActive, true);
    const float startY = runner->playerYPositionOnWallRunningStart;
    const float startZ = character->transform().position().z;
    step(60);
    ASSERT_TRUE(runner->wallRunningActive);
    // Held at the start height (a free fall would have dropped it about 5 m).
    EXPECT_NEAR(character->transform().position().y, startY, 0.2f);
    EXPECT_NEAR(character->transform().position().z - startZ, 6.0f, 0.5f);
}

// A run started on the way up from a jump keeps to its start height instead of rising off the
// top of the wall.
TEST_F(WallRun, ARunStartedRisingHoldsItsHeight) {
    build();
    body->setVelocity(Vector3(0, 7, 0));
    hold(1);
    step(2);
    ASSERT_TRUE(runner->wallRunningActive);
    const float startY = runner->playerYPositionOnWallRunningStart;
    step(60);
    EXPECT_TRUE(runner->wallRunningActive);
    EXPECT_NEAR(character->transform().position().y, startY, 0.2f);
}

TEST_F(WallRun, NeedsForwardInputAndAWallWithinReach) {
    build(0.8f);  // beyond the 0.6 m detection rays
    hold(1);
    step(20);
    EXPECT_FALSE(runner->wallRunningActive);
    hold(0);
    runner->raycastDistance = 1;
    step(20);
    EXPECT_FALSE(runner->wallRunningActive);
    hold(1);
    step(3);
    EXPECT_TRUE(runner->wallRunningActive);
}

TEST_F(WallRun, ReleasingTheInputPushesAwayFromTheWall) {
    build();
    hold(1);
    step(10);
    ASSERT_TRUE(runner->wallRunningActive);
    hold(0);
    step(2);
    EXPECT_FALSE(runner->wallRunningActive);
    EXPECT_FALSE(motor->isWallRunningActive());
    EXPECT_NEAR(runner->velocityChange.x, -2, 1e-4f);
}

TEST_F(WallRun, EndOfTheWallPushesUp) {
    build(0.5f, 4);  // a short wall: the run meets its end
    hold(1);
    step(60);
    EXPECT_FALSE(runner->wallRunningActive);
    EXPECT_NEAR(runner->velocityChange.y, 3, 1e-4f);
}

TEST_F(WallRun, JumpGoesToTheRunAndPushesAwayFromTheWall) {
    build();
    hold(1);
    step(10);
    ASSERT_TRUE(runner->wallRunningActive);
    motor->setJumpActive(false);
    EXPECT_FALSE(runner->wallRunningActive);
    EXPECT_NEAR(runner->velocityChange.x, -4, 1e-4f);
    EXPECT_NEAR(runner->velocityChange.y, 5, 1e-4f);
    EXPECT_FLOAT_EQ(runner->lastTimeWallRunningActive, engine::Time::time());
}

// Back on the same side within half a second of the end, the run waits for 0.3 s of contact.
TEST_F(WallRun, AQuickReturnToTheSameWallWaitsForSteadyContact) {
    build();
    hold(1);
    step(10);
    ASSERT_TRUE(runner->wallRunningActive);
    runner->setWallRunningActiveState(false);  // ended from outside: no impulse
    const float ended = engine::Time::time();
    int frames = 0;
    while (!runner->wallRunningActive && frames < 60) {
        step(1);
        frames++;
    }
    ASSERT_TRUE(runner->wallRunningActive);
    EXPECT_GT(engine::Time::time() - ended, 0.3f);
}

TEST_F(WallRun, ObstacleAheadRefusesTheWall) {
    build();
    engine::SceneObject& block = object("Block");
    block.addComponent<engine::BoxCollider>(Vector3(4, 20, 0.2f));
    block.transform().setPosition({-1, 10, 0.8f});  // in front of the shifted obstacle ray
    hold(1);
    step(10);
    EXPECT_FALSE(runner->wallRunningActive);
    runner->minAngleForObstaclesInFront = 5;
    runner->checkForObstaclesInFront = false;
    step(3);
    EXPECT_TRUE(runner->wallRunningActive);
}

TEST_F(WallRun, DisablingDuringARunAppliesTheStopImpulse) {
    build();
    runner->setWallRunningEnabledState(false);  // idle: only the flag
    EXPECT_EQ(runner->velocityChange, Vector3::zero());
    runner->setWallRunningEnabledState(true);
    hold(1);
    step(10);
    ASSERT_TRUE(runner->wallRunningActive);
    runner->setWallRunningEnabledState(false);
    EXPECT_FALSE(runner->wallRunningActive);
    EXPECT_NEAR(runner->velocityChange.x, -2, 1e-4f);
}

TEST_F(WallRun, ZoneSwitchesTheRunAndLeavingRestoresTheSceneSetting) {
    build();
    character->setTag("Player");
    auto& registry = character->addComponent<playerComponentsManager>();
    registry.wallRunningExternalControllerBehavior = runner;
    engine::SceneObject& zoneObject = object("Zone");
    zoneObject.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    auto& zone = zoneObject.addComponent<wallRunningZoneSystem>();
    zone.tagToCheck = "Player";
    zone.wallRunningEnabled = false;
    zone.autoUseStopWallRunnigAfterDelay = true;
    engine::Collider& capsule = *character->getComponent<engine::Collider>();
    runner->wallRunningEnabled = false;  // changed at run time; the scene said true
    zone.checkTriggerInfo(capsule, true);
    EXPECT_FALSE(runner->wallRunningEnabled);
    EXPECT_TRUE(runner->autoUseStopWallRunningAfterDelay);
    zone.checkTriggerInfo(capsule, false);
    EXPECT_TRUE(runner->wallRunningEnabled);
    EXPECT_FALSE(runner->autoUseStopWallRunningAfterDelay);
}

TEST_F(WallRun, TimeLimitAndSinkingShapeTheRun) {
    build();
    runner->useDownMovementOnWallRunning = true;
    runner->downMovementOnWallRunningAmount = 0.01f;
    runner->useUpAndDownMovementOnWallRunning = true;  // no effect while sinking
    runner->upAndDownMovementOnWallRunningAmount = 1;
    runner->useStopWallRunnigAfterDelay = true;
    runner->stopWallRunningDelay = 1;
    motor->unroutedMovementAxis = motor->unroutedRawMovementAxis = Vector2(1, 1);
    step(3);
    ASSERT_TRUE(runner->wallRunningActive);
    step(30);
    EXPECT_LT(runner->extraYPosition, -0.2f);
    step(40);
    EXPECT_FALSE(runner->wallRunningActive);
    EXPECT_NEAR(runner->velocityChange.x, -2, 1e-4f);
}

class WallSlide : public MotorScene {
  protected:
    wallSlideJumpSystem* slider = nullptr;

    // A character `height` m up facing a wall whose face is 0.4 m ahead.
    void build(float height) {
        addFloor();
        engine::SceneObject& wall = object("Wall");
        wall.addComponent<engine::BoxCollider>(Vector3(6, 30, 0.2f));
        wall.transform().setPosition({0, 15, 0.5f});
        addCharacter({0, height, 0}, false);
        slider = &character->addComponent<wallSlideJumpSystem>();
        slider->mainPlayerController = motor;
        slider->raycastLayermask = ~(1 << characterLayer);
        slider->impulseOnJump = Vector3(9, 6, -4);
        slider->externalControllerJumpEnabled = true;
        step(2);
    }
};

TEST_F(WallSlide, WatchingMakesItCurrentAndItClingsHighAboveTheGround) {
    build(10);
    slider->setCheckIfDetectSlideActiveState(true);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), slider);
    step(40);
    ASSERT_TRUE(slider->slideActive);
    EXPECT_TRUE(motor->isExternalControlBehaviorForAirTypeActive());
    const float y = character->transform().position().y;
    step(30);
    // Held at the cling point (one metre above where it met the wall).
    EXPECT_NEAR(character->transform().position().y, y, 0.1f);
    EXPECT_NEAR(character->transform().position().z, 0.4f - 0.2f + 0.1f, 0.1f);
}

TEST_F(WallSlide, NoClingWithinThreeMetresOfTheGround) {
    build(2);
    slider->setCheckIfDetectSlideActiveState(true);
    step(30);
    EXPECT_FALSE(slider->slideActive);
}

TEST_F(WallSlide, SlidesDownAndStopsAtTheGround) {
    build(10);
    slider->slideDownOnWall = true;
    slider->slideDownOnWallSpeed = 4;
    slider->setCheckIfDetectSlideActiveState(true);
    step(20);
    ASSERT_TRUE(slider->slideActive);
    const float y = character->transform().position().y;
    step(30);
    EXPECT_LT(character->transform().position().y, y - 1.5f);
    step(200);
    EXPECT_FALSE(slider->slideActive);
    EXPECT_TRUE(motor->isPlayerOnGround());
}

// The jump goes straight back from the wall (x has no effect), ends the watching state and
// turns the character round.
TEST_F(WallSlide, WallJumpLeavesTheWatchingStateAndTurnsRound) {
    build(10);
    slider->setCheckIfDetectSlideActiveState(true);
    step(20);
    ASSERT_TRUE(slider->slideActive);
    motor->setJumpActive(false);
    EXPECT_FALSE(slider->slideActive);
    EXPECT_FALSE(slider->checkIfDetectSlideActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), nullptr);
    step(2);
    EXPECT_LT(body->velocity().z, -1);
    EXPECT_NEAR(body->velocity().x, 0, 0.01f);
    step(60);
    EXPECT_NEAR(character->transform().forward().z, -1, 0.01f);
    step(60);
    EXPECT_FALSE(slider->slideActive);  // no new cling without watching again
}

TEST_F(WallSlide, ZoneEntersAndLeavesTheWatchingState) {
    build(10);
    character->setTag("Player");
    auto& registry = character->addComponent<playerComponentsManager>();
    registry.wallSlideJumpExteralControllerBehavior = slider;
    engine::SceneObject& zoneObject = object("Zone");
    auto& zone = zoneObject.addComponent<wallSlideJumpZoneSystem>();
    zone.tagToCheck = "Player";
    zone.slideDownSpeedMultiplier = 3;
    engine::Collider& capsule = *character->getComponent<engine::Collider>();
    zone.checkTriggerInfo(capsule, true);
    EXPECT_TRUE(slider->checkIfDetectSlideActive);
    EXPECT_FLOAT_EQ(slider->slideDownSpeedMultiplier, 3);
    zone.checkTriggerInfo(capsule, false);
    EXPECT_FALSE(slider->checkIfDetectSlideActive);
    EXPECT_FLOAT_EQ(slider->slideDownSpeedMultiplier, 1);
}

}  // namespace
