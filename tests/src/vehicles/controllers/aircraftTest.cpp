// The aircraft: the throttle ramps, lift grows with forward speed (a plane at rest drops like a
// stone, a fast one holds its height) and fades again at its stop speed, the land-or-take-off
// input stops the engines in the air when nothing is below, a take-off from the ground lifts
// the plane and starts the engines after the wait, and over ground within reach it lands.
#include <gtest/gtest.h>

#include "src/vehicles/controllers/airCraftController.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class AircraftTest : public VehicleScene {
  protected:
    struct Plane {
        airCraftController* craft = nullptr;
        vehicleHUDManager* hub = nullptr;
        Rigidbody* body = nullptr;
    };
    // A plane at `at`, facing +z, driven by a computer driver's requests.
    Plane plane(Vector3 at, bool realistic = true) {
        SceneObject& root = object("Plane");
        root.transform().setPosition(at);
        root.addComponent<engine::BoxCollider>(Vector3(6, 1, 5));
        Plane p;
        p.body = &root.addComponent<Rigidbody>();
        p.body->setMass(1000);
        auto& router = root.addComponent<inputActionManager>();
        p.hub = &root.addComponent<vehicleHUDManager>();
        p.craft = &root.addComponent<airCraftController>();
        p.hub->mainVehicleController = p.craft;
        p.hub->mainRigidbody = p.body;
        p.hub->autoTurnOnWhenGetOn = true;
        p.craft->mainVehicleHUDManager = p.hub;
        p.craft->mainRigidbody = p.body;
        p.craft->mainInputActionManager = &router;
        p.craft->realisticMovements = realistic;
        p.craft->liftAmount = 0.005f;
        p.craft->settings.distanceToLand = 5;
        p.craft->settings.layer = ~0;
        steps(1);
        p.hub->setUsedByAIState(true);
        router.overrideInputValues(Vector2(), 0, 0, true);
        return p;
    }
};

TEST_F(AircraftTest, TheThrottleRampsToFullInItsTime) {
    Plane p = plane(Vector3(0, 200, 0));
    ASSERT_TRUE(p.craft->driving);
    ASSERT_TRUE(p.craft->isTurnedOn);
    p.craft->enginesOn = true;
    steps(50);
    EXPECT_NEAR(p.craft->Throttle, 0.3f, 0.01f) << "0.3 a second";
    steps(150);
    EXPECT_FLOAT_EQ(p.craft->Throttle, 1);
    EXPECT_FLOAT_EQ(p.craft->EnginePower, p.craft->maxEnginePower);
}

TEST_F(AircraftTest, LiftHoldsAFastPlaneUpAndFadesAtRestAndAtItsStopSpeed) {
    Plane still = plane(Vector3(0, 300, 0));
    Plane cruising = plane(Vector3(50, 300, 0));
    Plane tooFast = plane(Vector3(100, 300, 0));
    Plane wingless = plane(Vector3(150, 300, 0));
    wingless.craft->liftAmount = 0;
    for (Plane* p : {&still, &cruising, &tooFast, &wingless}) {
        p->craft->enginesOn = true;
        p->craft->maxEnginePower = 0;  // no thrust: lift alone
    }
    cruising.body->setVelocity(Vector3(0, 0, 60));
    tooFast.body->setVelocity(Vector3(0, 0, 400));
    wingless.body->setVelocity(Vector3(0, 0, 400));
    steps(25);
    const float gravityOnly = -9.81f * 0.5f;
    EXPECT_LT(still.body->velocity().y, gravityOnly + 0.1f) << "stalled: no lift at rest";
    EXPECT_GT(cruising.body->velocity().y, 0) << "lift beyond gravity at 60 m/s";
    // Beyond its stop speed the plane moves as one without wings.
    EXPECT_NEAR(tooFast.body->velocity().y, wingless.body->velocity().y, 1e-3f);
}

TEST_F(AircraftTest, WithNothingBelowTheLandInputStopsTheEnginesInTheAir) {
    Plane p = plane(Vector3(0, 200, 0));
    p.craft->enginesOn = true;
    steps(2);
    EXPECT_FALSE(p.craft->canLand);
    p.craft->inputLandOrTakeOff();
    EXPECT_FALSE(p.craft->enginesOn);
}

TEST_F(AircraftTest, ATakeOffLiftsThePlaneAndStartsTheEnginesAfterTheWait) {
    buildGround();
    Plane p = plane(Vector3(0, 0.6f, 0), false);
    steps(20);
    const float ground = p.craft->transform().position().y;
    p.craft->inputLandOrTakeOff();
    EXPECT_TRUE(p.craft->takeOff);
    steps(10);
    EXPECT_GT(p.craft->transform().position().y, ground + 0.5f) << "the take-off impulse";
    EXPECT_FALSE(p.craft->enginesOn);
    steps(100);
    EXPECT_TRUE(p.craft->enginesOn);
}

TEST_F(AircraftTest, OverGroundWithinReachTheLandInputLandsThePlane) {
    buildGround();
    Plane p = plane(Vector3(0, 0.6f, 0), false);
    steps(20);
    const float ground = p.craft->transform().position().y;
    p.craft->inputLandOrTakeOff();
    steps(110);
    ASSERT_TRUE(p.craft->enginesOn);
    ASSERT_TRUE(p.craft->canLand) << "the ground is within the landing reach";
    p.craft->inputLandOrTakeOff();
    EXPECT_FALSE(p.craft->takeOff);
    EXPECT_FALSE(p.craft->enginesOn);
    steps(150);
    EXPECT_NEAR(p.craft->transform().position().y, ground, 0.1f) << "back on the ground";
    EXPECT_FALSE(p.craft->enginesOn);
}

}  // namespace
