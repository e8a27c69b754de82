// The boat on its floating component: it floats by its density, the motor pushes it along its nose
// on water, a boat leaning past its limit gets no push, and the density inputs stop at their
// clamps.
#include <gtest/gtest.h>

#include "src/core/physics/FloatingObject.h"
#include "src/core/physics/simpleWaterSurfaceSystem.h"
#include "src/vehicles/controllers/boatController.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class BoatTest : public VehicleScene {
  protected:
    boatController* boat = nullptr;
    FloatingObject* floating = nullptr;
    vehicleHUDManager* hub = nullptr;
    inputActionManager* router = nullptr;

    void SetUp() override {
        SceneObject& waterObject = object("Lake");
        auto& water = waterObject.addComponent<simpleWaterSurfaceSystem>();
        SceneObject& root = object("Boat");
        auto& collider = root.addComponent<engine::BoxCollider>(Vector3(1.6f, 0.6f, 3.6f));
        auto& body = root.addComponent<Rigidbody>();
        body.setMass(400);
        floating = &root.addComponent<FloatingObject>();
        floating->mainCollider = &collider;
        floating->mainRigidbody = &body;
        floating->density = 0.5f;
        floating->dragInWater = 1;
        router = &root.addComponent<inputActionManager>();
        hub = &root.addComponent<vehicleHUDManager>();
        boat = &root.addComponent<boatController>();
        hub->mainVehicleController = boat;
        hub->mainRigidbody = &body;
        hub->autoTurnOnWhenGetOn = true;
        boat->mainVehicleHUDManager = hub;
        boat->mainRigidbody = &body;
        boat->mainInputActionManager = router;
        boat->mainObjectOnWater = floating;
        boat->moveForwardSpeedMultiplier = 3000;
        boat->densityClampValues = Vector2(0.3f, 0.7f);
        boat->densityChangeAmount = 0.15f;
        floating->setWaterVolumeState(&water, true);
        steps(300);
        hub->setUsedByAIState(true);
    }
    float z() const { return boat->transform().position().z; }
};

TEST_F(BoatTest, ItFloatsAtItsWaterlineAndTheMotorPushesItAlongItsNose) {
    // Density 0.5: half of the 0.6 m hull under water, the centre at the surface.
    EXPECT_NEAR(boat->transform().position().y, 0, 0.05f);
    EXPECT_TRUE(boat->isVehicleOnGround());
    ASSERT_TRUE(boat->driving);
    const float from = z();
    steps(100);
    EXPECT_NEAR(z(), from, 0.05f) << "no forward input, no push";
    router->overrideInputValues(Vector2(0, 1), 0, 0, true);
    steps(200);
    EXPECT_GT(z(), from + 3);
    EXPECT_GT(boat->getCurrentSpeed(), 0) << "the smoothed push";
}

TEST_F(BoatTest, ABoatLeaningPastItsLimitGetsNoPush) {
    boat->transform().setRotation(Quaternion::euler(0, 0, 60));
    router->overrideInputValues(Vector2(0, 1), 0, 0, true);
    steps(1);
    EXPECT_FALSE(boat->properlyOrientedUp);
    EXPECT_EQ(boat->forceToApply, Vector3());
}

TEST_F(BoatTest, TheDensityInputsStopAtTheirClamps) {
    boat->inputIncreaseDensity();
    EXPECT_NEAR(floating->getDensity(), 0.65f, 1e-5f);
    boat->inputIncreaseDensity();
    EXPECT_NEAR(floating->getDensity(), 0.8f, 1e-5f) << "below the clamp: one more step";
    boat->inputIncreaseDensity();
    EXPECT_NEAR(floating->getDensity(), 0.7f, 1e-5f) << "at or above it: the clamp exactly";
    for (int i = 0; i < 5; ++i) boat->inputDecreaseDensity();
    EXPECT_NEAR(floating->getDensity(), 0.3f, 1e-5f);
}

TEST_F(BoatTest, AJumpOnARailLeavesTheRailWithAnImpulseInsteadOfWaitingForWater) {
    ASSERT_TRUE(boat->isTurnedOn);
    boat->vehicleControllerSettings.canJump = true;
    boat->hoverboardJumpForce = 2;
    boat->currentNormal = Vector3::up();
    boat->usingHoverBoardWaypoint = true;
    const Vector3 before = boat->mainRigidbody->velocity();
    boat->inputJump();
    EXPECT_FALSE(boat->usingHoverBoardWaypoint);
    EXPECT_FALSE(boat->desiredJump);
    steps(1);
    const Vector3 change = boat->mainRigidbody->velocity() - before;
    // Mass x force x (normal + forward) as an impulse: about 2 m/s up and 2 m/s along the nose,
    // less one step of gravity and water drag.
    EXPECT_GT(change.y, 1.5f);
    EXPECT_NEAR(change.z, 2, 0.3f);
}

}  // namespace
