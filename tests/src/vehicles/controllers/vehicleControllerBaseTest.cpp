// The behaviour every kind shares through the controller base: the touch-platform switch, the
// vehicle's own gravity following the driver, the camera's boost effects; and the car's gear
// change, wreck, brakes and the collisions a moving platform's load makes.
#include <gtest/gtest.h>

#include "engine/io/application.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/wheelCollider.h"
#include "src/core/physics/updateRigidbodyStateInsideRigidbodySystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/dummyVehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "tests/src/vehicles/vehicleScene.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class VehicleControllerBaseTest : public testing_support::SceneFixture {
  protected:
    void TearDown() override { engine::Application::setPlatform(engine::Platform::Desktop); }
};

// On a phone the controller counts as on a touch platform, so that it keeps the router's
// smoothed steering; on the desktop it does not.
TEST_F(VehicleControllerBaseTest, TheTouchPlatformComesFromThePlatform) {
    for (const auto& [platform, touch] :
         {std::pair{engine::Platform::Android, true}, std::pair{engine::Platform::IOS, true},
          std::pair{engine::Platform::Desktop, false}}) {
        engine::Application::setPlatform(platform);
        SceneObject& vehicle = object("Vehicle");
        auto& controller = vehicle.addComponent<dummyVehicleController>();
        EXPECT_EQ(controller.touchPlatform, touch) << engine::Application::platformName(platform);
    }
}

// A kind with no driving code of its own: getting on switches the vehicle's gravity control
// on, getting off switches it off again.
TEST_F(VehicleControllerBaseTest, TheVehiclesGravityControlFollowsTheDriver) {
    SceneObject& vehicle = object("Vehicle");
    auto& body = vehicle.addComponent<engine::Rigidbody>();
    auto& gravity = vehicle.addComponent<vehicleGravityControl>();
    gravity.mainRigidbody = &body;
    auto& controller = vehicle.addComponent<dummyVehicleController>();
    gravity.mainVehicleController = &controller;
    controller.mainRigidbody = &body;
    step(1);
    ASSERT_FALSE(gravity.isGravityControlEnabled());
    controller.changeVehicleState();
    EXPECT_TRUE(controller.driving);
    EXPECT_TRUE(gravity.isGravityControlEnabled());
    controller.changeVehicleState();
    EXPECT_FALSE(gravity.isGravityControlEnabled());
    EXPECT_EQ(controller.getCurrentNormal(), gravity.getCurrentNormal());
}

class CarBaseTest : public VehicleScene {
  protected:
    void SetUp() override {
        buildCar();
        parts.camera->checkCameraShakeActive = true;
        parts.hub->maxBoostAmount = parts.hub->boostAmount = 100;
        parts.hub->boostUseRate = 1;
        parts.car->vehicleControllerSettings.canUseBoost = true;
        parts.car->vehicleControllerSettings.maxBoostMultiplier = 2;
    }
};

// Boost held at a standstill ends on the next frame, and the camera comes back in with it;
// switching the engine off during boost brings it back in too.
TEST_F(CarBaseTest, BoostEndingByItselfUndoesTheCameraPullBack) {
    driveByRequests(Vector2());
    steps(1);
    ASSERT_TRUE(parts.car->isTurnedOn);
    parts.car->inputHoldOrReleaseTurbo(true);
    EXPECT_TRUE(parts.car->usingBoost);
    EXPECT_TRUE(parts.camera->releaseCamera) << "pulled back";
    steps(1);
    EXPECT_FALSE(parts.car->usingBoost) << "not moving: boost ends";
    EXPECT_EQ(parts.car->boostInput, 1);
    EXPECT_FALSE(parts.camera->releaseCamera) << "brought back in";

    driveByRequests(Vector2(0, 1));
    steps(5);
    parts.car->inputHoldOrReleaseTurbo(true);
    steps(5);
    ASSERT_TRUE(parts.car->usingBoost);
    EXPECT_EQ(parts.car->boostInput, 2);
    ASSERT_TRUE(parts.camera->releaseCamera);
    parts.car->turnOnOrOff(false, true);
    EXPECT_FALSE(parts.car->usingBoost);
    EXPECT_FALSE(parts.camera->releaseCamera);
    EXPECT_EQ(parts.car->boostInput, 1);
}

// The vehicle camera's switch to the side view reaches the controller with the plane's axis.
TEST_F(CarBaseTest, TheSideViewSwitchCarriesThePlanesAxis) {
    parts.camera->updateTo2_5dor3dWorld(true);
    EXPECT_FALSE(parts.car->isPlayerMovingOn3dWorld());
    EXPECT_TRUE(parts.car->isMoveInXAxisOn2_5d());
    parts.camera->updateTo2_5dor3dWorld(false);
    EXPECT_TRUE(parts.car->isPlayerMovingOn3dWorld());
    EXPECT_FALSE(parts.car->isMoveInXAxisOn2_5d());
}

// A gear change takes half a second and the last one asked for sets the gear.
TEST_F(CarBaseTest, AGearChangeTakesHalfASecondAndTheLastRequestWins) {
    carController& car = *parts.car;
    ASSERT_EQ(car.currentGear, 0);
    car.changeGear(2);
    car.changeGear(1);
    EXPECT_TRUE(car.changingGear);
    steps(24);
    EXPECT_TRUE(car.changingGear);
    EXPECT_EQ(car.currentGear, 0);
    steps(2);
    EXPECT_EQ(car.currentGear, 1);
    // A request past the gearbox is held to its top gear.
    car.changeGear(7);
    steps(26);
    EXPECT_EQ(car.currentGear, 2);
}

// A wreck's wheels keep the torques last set: no drive, and held still only when asked to.
class CarWreckTest : public CarBaseTest, public testing::WithParamInterface<bool> {};

TEST_P(CarWreckTest, AWrecksWheelsGiveNoDriveAndBrakeOnlyWhenAskedTo) {
    const bool holdStill = GetParam();
    parts.car->vehicleControllerSettings.autoBrakeIfVehicleDestroyed = holdStill;
    driveByRequests(Vector2(0, 1));
    steps(25);
    float brakeBefore = -1;
    for (const carController::Wheels& w : parts.car->wheelsList)
        if (w.powered) {
            ASSERT_GT(w.wheelCollider->motorTorque, 0);
            brakeBefore = w.wheelCollider->brakeTorque;
        }
    parts.hub->damageVehicle(parts.hub->healthAmount);
    ASSERT_TRUE(parts.car->vehicleDestroyed);
    steps(5);
    for (const carController::Wheels& w : parts.car->wheelsList) {
        EXPECT_EQ(w.wheelCollider->motorTorque, 0);
        if (w.powered) {
            EXPECT_EQ(w.wheelCollider->brakeTorque,
                      holdStill ? parts.car->settings.brake / 10 : brakeBefore);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HoldStill, CarWreckTest, testing::Bool());

// The brakes act on the powered and steerable wheels; a wheel that is neither takes none.
TEST_F(CarBaseTest, TheBrakeTorquesGoToPoweredAndSteerableWheelsOnly) {
    carController& car = *parts.car;
    carController::Wheels* idle = nullptr;
    for (carController::Wheels& w : car.wheelsList)
        if (w.powered && !w.steerable) idle = &w;
    ASSERT_NE(idle, nullptr);
    driveByRequests(Vector2(0, 0), 1);  // the hand brake
    steps(2);
    for (const carController::Wheels& w : car.wheelsList)
        EXPECT_EQ(w.wheelCollider->brakeTorque,
                  w.steerable ? car.settings.brake / 10 : car.settings.brake * 15);
    idle->powered = false;
    steps(1);
    EXPECT_EQ(idle->wheelCollider->brakeTorque, 0);
}

// A car standing in a moving platform's hold: what the platform carries neither damages it nor
// is damaged by it.
TEST_F(CarBaseTest, WhatTheMovingPlatformCarriesDoesNotCountAsACollision) {
    SceneObject& crate = object("Crate");
    crate.transform().setPosition(Vector3(0, 1, 12));
    crate.addComponent<engine::BoxCollider>(Vector3(10, 3, 1));
    SceneObject& hold = object("Hold");
    auto& platform = hold.addComponent<updateRigidbodyStateInsideRigidbodySystem>();
    platform.gameObjectList.push_back(&crate);
    vehicleHUDManager& hub = *parts.hub;
    hub.receiveDamageFromCollision = true;
    hub.useCurrentVelocityAsDamage = true;
    hub.minVelocityToDamageCollision = 3;
    hub.mainUpdateRigidbodyStateInsideRigidbodySystem = &platform;
    hub.useMainUpdateRigidbodyStateInsideRigidbodySystem = true;
    driveByRequests(Vector2(0, 1));
    steps(200);
    EXPECT_EQ(hub.healthAmount, 100) << "carried: ignored";

    hub.useMainUpdateRigidbodyStateInsideRigidbodySystem = false;
    driveByRequests(Vector2(0, -1));
    steps(100);
    driveByRequests(Vector2(0, 1));
    for (int i = 0; i < 300 && hub.healthAmount == 100; ++i) steps(1);
    EXPECT_LT(hub.healthAmount, 100);
}

}  // namespace
