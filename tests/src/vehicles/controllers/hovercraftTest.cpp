// The hovercraft: its handlebars follow the steering and the throttle, its main engine levels it
// (half the roll compensation in the air), there is no thrust without throttle and without an
// automatic brake, the turbo boosts whatever the boost switch says, and the horn works under
// gravity control.
#include <gtest/gtest.h>

#include "src/vehicles/controllers/hoverCraftController.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class HovercraftTest : public VehicleScene {
  protected:
    SceneObject* root = nullptr;
    hoverCraftController* craft = nullptr;
    vehicleHUDManager* hub = nullptr;
    inputActionManager* router = nullptr;
    engine::Rigidbody* body = nullptr;
    Transform *left = nullptr, *right = nullptr;

    void SetUp() override {
        buildGround();
        root = &object("Craft");
        root->setLayer(9);
        root->transform().setPosition(Vector3(0, 1.2f, 0));
        body = &root->addComponent<engine::Rigidbody>();
        body->setMass(300);
        root->addComponent<engine::BoxCollider>(Vector3(1.2f, 0.4f, 2.4f));
        router = &root->addComponent<inputActionManager>();
        hub = &root->addComponent<vehicleHUDManager>();
        hub->autoTurnOnWhenGetOn = true;
        craft = &root->addComponent<hoverCraftController>();
        hub->mainVehicleController = craft;
        hub->mainRigidbody = body;
        craft->mainVehicleHUDManager = hub;
        craft->mainRigidbody = body;
        craft->mainInputActionManager = router;
        craft->settings.layer = 1;
        craft->settings.steerAngleLimit = 15;
        craft->accelerationCurve = engine::AnimationCurve::linear(0, 1, 1, 1);
        craft->setNormal(Vector3::up());
        left = &object("Left Bar", &root->transform()).transform();
        right = &object("Right Bar", &root->transform()).transform();
        craft->otherCarParts.leftHandLebar = left;
        craft->otherCarParts.rightHandLebar = right;
        for (Vector3 at : {Vector3(-0.5f, 0, 1), Vector3(0.5f, 0, 1), Vector3(-0.5f, 0, -1),
                           Vector3(0.5f, 0, -1), Vector3(0, 0, -1.2f)}) {
            SceneObject& e = object("Engine", &root->transform());
            e.transform().setLocalPosition(at);
            hoverCraftController::hoverEngineSettings engine;
            engine.engineTransform = &e.transform();
            engine.mainEngine = craft->hoverEngineList.size() == 4;
            craft->hoverEngineList.push_back(engine);
        }
    }
    void drive(Vector2 axes) {
        if (!hub->isBeingDriven) hub->setUsedByAIState(true);
        router->overrideInputValues(axes, 0, 0, true);
    }
    static float pitchOf(const Transform& bar) {
        const float x = bar.localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
};

TEST_F(HovercraftTest, TheHandlebarsFollowTheSteeringAndTheThrottle) {
    EXPECT_EQ(hoverCraftController::hoverEngineSettings().engineForce, 4000) << "heavier engines";
    struct Case {
        Vector2 axes;
        float left, right;
    } cases[] = {
        {Vector2(1, 0), 0, 30},   // standing, steering right: only the right bar turns
        {Vector2(0, 1), 30, 30},  // full throttle, no steering: both at 2 x 15 x F
        {Vector2(-1, 0), 30, 0},  // standing, steering left: the left bar
    };
    for (const Case& c : cases) {
        drive(c.axes);
        step(120, 1.0f / 60);
        EXPECT_NEAR(pitchOf(*left), c.left, 0.5f) << c.axes.x << "," << c.axes.y;
        EXPECT_NEAR(pitchOf(*right), c.right, 0.5f) << c.axes.x << "," << c.axes.y;
    }
}

TEST_F(HovercraftTest, WithoutAnAutomaticBrakeNoThrottleMeansNoThrust) {
    steps(200);
    drive(Vector2());
    steps(5);
    body->setVelocity(Vector3(0, 0, 5));
    steps(1);
    // Only the craft's damping (zero by default) and the hover engines act: the speed stays.
    EXPECT_NEAR(body->velocity().z, 5, 0.05f);
}

TEST_F(HovercraftTest, InTheAirTheRollCompensationIsHalved) {
    // The craft's own steps are run by hand, high above the ground with no gravity: only the main
    // engine's levelling turns it (no steering, no hover engine reaching the ground).
    craft->setEnabled(false);
    body->setUseGravity(false);
    const auto rollSpin = [&](bool grounded) {
        root->transform().setPositionAndRotation(Vector3(0, 20, 0), Quaternion::euler(0, 0, 20));
        body->setVelocity(Vector3());
        body->setAngularVelocity(Vector3());
        craft->anyOnGround = grounded;
        craft->fixedUpdate();
        steps(1);
        return body->angularVelocity().z;
    };
    const float air = rollSpin(false);
    EXPECT_FALSE(craft->anyOnGround) << "no engine reaches the ground up here";
    const float ground = rollSpin(true);
    ASSERT_NE(air, 0);
    EXPECT_NEAR(ground / air, 2, 0.05f);
    EXPECT_LT(air * 20, 0) << "it turns back against the roll";
}

TEST_F(HovercraftTest, TurboBoostsWithoutTheBoostSwitchAndTheHornWorksUnderGravityControl) {
    drive(Vector2(0, 1));
    steps(1);
    ASSERT_TRUE(craft->isTurnedOn);
    craft->vehicleControllerSettings.canUseBoost = false;
    craft->inputHoldOrReleaseTurbo(true);
    EXPECT_TRUE(craft->usingBoost);
    craft->inputHoldOrReleaseTurbo(false);
    EXPECT_FALSE(craft->usingBoost);
    EXPECT_EQ(craft->boostInput, 1);
    // The horn has no clip here; it must still be accepted under gravity control.
    craft->usingGravityControl = true;
    craft->inputHorn();
    craft->inputHoldOrReleaseBrake(true);
    EXPECT_FALSE(craft->braking) << "the brake is not, under gravity control";
}

TEST_F(HovercraftTest, CameraSteeringKeepsItsValueAndIgnoresSmallLooksInsideTheDeadZone) {
    struct Case {
        Vector3 look;
        float throttle, steering, horizontal;
    };
    // The dead zone is 0.4 either way; a look behind the vehicle is full lock by its side.
    const Case cases[] = {
        {Vector3(0.3f, 0, 1), 0, 0.3f, 0},
        {Vector3(0.6f, 0, 1), 0, 0.6f, 0.6f},
        {Vector3(-0.2f, 0, -1), 1, -1, -1},
        {Vector3(0.5f, 0, 1), 1, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        craft->verticalAxis = c.throttle;
        craft->localLook = c.look;
        craft->updateCameraSteerState();
        EXPECT_NEAR(craft->steering, c.steering, 1e-5f) << c.look.x;
        EXPECT_NEAR(craft->horizontalAxis, c.horizontal, 1e-5f) << c.look.x;
    }
}

}  // namespace
