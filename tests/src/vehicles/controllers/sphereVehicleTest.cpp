// The rolling ball: it rolls along the camera's axes up to its top speed, a diagonal stick is no
// faster, its jump reaches its jump height and leaves no air jump, it rests on a walkable slope,
// its brake works on the ground only, and in deep water it swims and cannot jump.
#include <gtest/gtest.h>

#include "engine/physics/sphereCollider.h"
#include "src/vehicles/controllers/sphereController.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kWaterLayer = 4;

class SphereVehicleTest : public VehicleScene {
  protected:
    SceneObject* root = nullptr;
    sphereController* ball = nullptr;
    vehicleHUDManager* hub = nullptr;
    inputActionManager* router = nullptr;
    engine::Rigidbody* body = nullptr;
    SceneObject* camera = nullptr;

    void SetUp() override {
        buildGround();
        build(Vector3(0, 0.5f, 0));
    }
    void build(Vector3 at) {
        root = &object("Ball");
        root->transform().setPosition(at);
        body = &root->addComponent<engine::Rigidbody>();
        body->setMass(1);
        body->setUseGravity(false);
        root->addComponent<engine::SphereCollider>(0.5f);
        router = &root->addComponent<inputActionManager>();
        hub = &root->addComponent<vehicleHUDManager>();
        hub->autoTurnOnWhenGetOn = true;
        ball = &root->addComponent<sphereController>();
        hub->mainVehicleController = ball;
        hub->mainRigidbody = body;
        ball->mainVehicleHUDManager = hub;
        ball->mainRigidbody = body;
        ball->mainInputActionManager = router;
        ball->vehicleControllerSettings.canJump = true;
        ball->vehicleControllerSettings.jumpPower = 2;
        ball->waterMask = 1 << kWaterLayer;
        ball->probeMask = 1;
        camera = &object("Ball Camera");
        ball->settings.vehicleCamera = camera;
        SceneObject& visual = object("Visual Ball", &root->transform());
        ball->sphereTransform = &visual.transform();
    }
    void drive(Vector2 axes) {
        if (!hub->isBeingDriven) hub->setUsedByAIState(true);
        router->overrideInputValues(axes, 0, 0, true);
    }
    Vector3 flatVelocity() const {
        Vector3 v = body->velocity();
        v.y = 0;
        return v;
    }
};

TEST_F(SphereVehicleTest, ItRollsAlongTheCamerasAxesAndADiagonalIsNoFaster) {
    camera->transform().setRotation(Quaternion::euler(0, 90, 0));  // the camera looks along +x
    drive(Vector2(0, 1));
    steps(100);
    // The top speed along the camera's forward, less what rolling friction takes each step.
    EXPECT_NEAR(body->velocity().x, 10, 0.5f);
    EXPECT_NEAR(body->velocity().z, 0, 0.1f);
    EXPECT_TRUE(ball->isOnGround() || ball->anyOnGround);
    drive(Vector2(1, 1));
    steps(100);
    EXPECT_NEAR(ball->moveInput.magnitude(), 1, 1e-4f);
    EXPECT_NEAR(flatVelocity().magnitude(), 10, 0.5f) << "no faster than straight on";
    EXPECT_LT(flatVelocity().magnitude(), 10.05f);
    // The visual ball turned as it rolled.
    EXPECT_GT(Quaternion::angle(Quaternion::identity(), ball->sphereTransform->localRotation()), 1);
}

TEST_F(SphereVehicleTest, AJumpReachesItsHeightAndThereIsNoJumpInTheAir) {
    drive(Vector2());
    steps(20);
    ASSERT_TRUE(ball->anyOnGround);
    const float from = root->transform().position().y;
    ball->inputJump();
    float top = from;
    bool jumpedAgain = false;
    for (int i = 0; i < 60; ++i) {
        steps(1);
        top = std::max(top, root->transform().position().y);
        if (i == 10) {
            const float vy = body->velocity().y;
            ball->inputJump();
            steps(1);
            jumpedAgain = body->velocity().y > vy;
        }
    }
    EXPECT_NEAR(top - from, 2, 0.15f) << "sqrt(2 g h) upward";
    EXPECT_FALSE(jumpedAgain) << "no air jumps by default";
}

TEST_F(SphereVehicleTest, AtRestOnAWalkableSlopeItStaysPut) {
    SceneObject& ramp = object("Ramp");
    ramp.transform().setPositionAndRotation(Vector3(20, 0, 0), Quaternion::euler(20, 0, 0));
    ramp.addComponent<engine::BoxCollider>(Vector3(10, 1, 10));
    root->transform().setPosition(Vector3(20, 1.05f, 0));
    drive(Vector2());
    steps(50);
    const Vector3 at = root->transform().position();
    steps(100);
    EXPECT_LT(Vector3::distance(at, root->transform().position()), 0.02f);
}

TEST_F(SphereVehicleTest, TheBrakeStopsItOnTheGroundButNotInTheAir) {
    drive(Vector2());
    steps(10);
    body->setVelocity(Vector3(0, 0, 8));
    ball->inputHoldOrReleaseBrake(true);
    ASSERT_TRUE(ball->braking);
    steps(50);
    EXPECT_LT(flatVelocity().magnitude(), 1);
    ball->inputHoldOrReleaseBrake(false);
    // In the air: held high, the button does not even take.
    root->transform().setPosition(Vector3(0, 30, 0));
    body->setVelocity(Vector3(0, 0, 8));
    steps(2);
    ball->inputHoldOrReleaseBrake(true);
    EXPECT_FALSE(ball->braking);
    ball->braking = true;
    steps(10);
    EXPECT_GT(body->velocity().z, 7.5f) << "the brake does nothing in the air";
}

TEST_F(SphereVehicleTest, ItsSubmergenceFollowsTheWaterAndInDeepWaterItSwimsAndCannotJump) {
    SceneObject& pool = object("Pool");
    pool.setLayer(kWaterLayer);
    pool.transform().setPosition(Vector3(0, 0.125f, 40));
    pool.addComponent<engine::BoxCollider>(Vector3(10, 0.25f, 10)).setIsTrigger(true);
    drive(Vector2());
    root->transform().setPosition(Vector3(0, 0.5f, 40));
    steps(20);
    // The ray from 0.5 m above the centre meets the water's top 0.75 m down: a quarter under.
    ball->onTriggerStay(*pool.getComponent<engine::BoxCollider>());
    EXPECT_NEAR(ball->submergence, 0.25f, 0.02f);
    EXPECT_FALSE(ball->isSwimmingActive());
    // Deep water: fully under, it swims; the jump input does nothing.
    pool.transform().setPosition(Vector3(0, 1.5f, 40));
    pool.getComponent<engine::BoxCollider>()->setSize(Vector3(10, 3, 10));
    steps(2);
    ball->onTriggerStay(*pool.getComponent<engine::BoxCollider>());
    EXPECT_TRUE(ball->isSwimmingActive());
    ball->inputJump();
    EXPECT_FALSE(ball->desiredJump);
}

}  // namespace
