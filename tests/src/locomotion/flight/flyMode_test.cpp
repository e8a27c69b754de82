// Fly mode: switching it on and off through the motor, up and down input, friction braking,
// the turbo, the pitch limits, and the dash state it lends and gives back.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "src/locomotion/flight/flySystem.h"
#include "src/powers/timeControl/dashSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

// The tests drive a flySystem on a character standing on a floor, with a camera, a motor and a
// dashSystem wired in by SetUp. Switching the mode or the turbo changes fields of the motor and
// the dash system at once, so those tests read them back without running a frame. Forces, speed
// and movement show only after step has run frames. The axes given through input reach the fly
// system by way of the motor.
class FlyMode : public MotorScene {
  protected:
    flySystem* fly = nullptr;
    dashSystem* dash = nullptr;
    engine::SceneObject* view = nullptr;

    void SetUp() override {
        addFloor();
        addCharacter({0, 0, 0}, false);
        view = &object("Camera");
        view->transform().setPosition({0, 1.5f, -3});
        fly = &character->addComponent<flySystem>();
        fly->mainPlayerController = motor;
        fly->mainCameraTransform = &view->transform();
        fly->flyForce = 20;
        fly->flyTurboSpeed = 0;
        dash = &character->addComponent<dashSystem>();
        // Two states exist so that a lent one can be told from the character's own: flying must
        // select 3, and leaving must bring back 0.
        for (int id : {0, 3}) {
            dashSystem::dashInfo state;
            state.dashID = id;
            dash->dashInfoList.push_back(std::move(state));
        }
        fly->mainDashSystem = dash;
        fly->setNewDashID = true;
        fly->newDashID = 3;
        step(3);
    }
    void input(Vector2 axis) {
        motor->unroutedMovementAxis = axis;
        motor->unroutedRawMovementAxis = axis;
    }
};

TEST_F(FlyMode, SwitchesTheMotorAndLendsTheDashState) {
    fly->enableOrDisableFlyingMode(true);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), fly);
    EXPECT_TRUE(motor->flyModeActive);
    EXPECT_EQ(motor->getCurrentAirID(), 4);
    EXPECT_EQ(dash->getCurrentDashID(), 3);
    EXPECT_TRUE(dash->checkGroundPaused);
    fly->inputChangeTurboState(true);
    EXPECT_EQ(motor->currentAirSpeed, 2);
    // The turbo is still on here, so leaving the mode has to clear it and bring the air speed back
    // from 2 to 1.
    fly->enableOrDisableFlyingMode(false);
    EXPECT_FALSE(fly->turboActive);
    EXPECT_EQ(motor->currentAirSpeed, 1);
    EXPECT_EQ(motor->getCurrentAirID(), -1);
    EXPECT_EQ(dash->getCurrentDashID(), 0);
    EXPECT_FALSE(dash->checkGroundPaused);
    EXPECT_FALSE(dash->overrideStrafeModeActiveState);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), nullptr);
}

TEST_F(FlyMode, UpLiftsTheBodyAndTheLastOfUpAndDownWins) {
    fly->enableOrDisableFlyingMode(true);
    fly->flyMoveUpSpeed = 30;
    // Each direction clears the other: down after up drops movingUp, and the second up drops
    // movingDown, which leaves the body rising for the 60 frames.
    fly->inputMoveUp(true);
    fly->inputMoveDown(true);
    EXPECT_FALSE(fly->movingUp);
    fly->inputMoveUp(true);
    EXPECT_FALSE(fly->movingDown);
    step(60);
    EXPECT_GT(character->transform().position().y, 1.0f);
}

TEST_F(FlyMode, NoInputBrakesWithTheFlyForceModeWhateverUseForceModeSays) {
    fly->enableOrDisableFlyingMode(true);
    fly->useForceMode = false;
    // VelocityChange ignores mass and step length, so a single frame is enough to lose the 4 m/s.
    fly->flyForceMode = engine::ForceMode::VelocityChange;
    body->setVelocity({0, 4, 0});
    step();  // one or two physics steps of -5 x velocity as a velocity change
    EXPECT_LT(body->velocity().magnitude(), 0.1f);
    EXPECT_FALSE(fly->playerIsMoving);
}

TEST_F(FlyMode, TurboOfZeroAppliesNoForceAndTheClampNeverRaisesOne) {
    fly->enableOrDisableFlyingMode(true);
    input({0, 1});
    step(3);
    EXPECT_TRUE(fly->playerIsMoving);
    EXPECT_FLOAT_EQ(fly->velocityMagnitude, 40);  // 20 x forward 2
    fly->maxFlyVelocity = 10;
    step(3);
    EXPECT_FLOAT_EQ(fly->velocityMagnitude, 10);
    // The turbo speed of 0 from SetUp brings the force to 0, and the limit of 10 is only an upper
    // bound, so it stays 0.
    fly->inputChangeTurboState(true);
    step(3);
    EXPECT_FLOAT_EQ(fly->velocityMagnitude, 0);
}

TEST_F(FlyMode, SwitchedOffItRefusesAndLeaves) {
    fly->enableOrDisableFlyingMode(true);
    // Disabling must end a flight in progress, and the next request to fly must then be refused.
    fly->setFlyModeEnabledState(false);
    EXPECT_FALSE(fly->flyModeActive);
    fly->enableOrDisableFlyingMode(true);
    EXPECT_FALSE(fly->flyModeActive);
}

}  // namespace
