// The hoverboard: it hovers where its engines carry its weight, the steering's yaw and roll
// torques, the main engine's thrust, brake and automatic brake, the half second without hover
// after a jump, the flip back when left on its side, the jump off a rail, and the rider's upper
// body aiming at the board's body target while riding.
#include <gtest/gtest.h>

#include "src/character/body/upperBodyRotationSystem.h"
#include "src/vehicles/controllers/hoverBoardAnimationSystem.h"
#include "src/vehicles/controllers/hoverBoardController.h"
#include "src/vehicles/controllers/hoverEngineModel.h"
#include "src/vehicles/routes/hoverBoardWayPoints.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kBoardLayer = 9;

class HoverboardTest : public VehicleScene {
  protected:
    SceneObject* root = nullptr;
    hoverBoardController* board = nullptr;
    vehicleHUDManager* hub = nullptr;
    inputActionManager* router = nullptr;
    engine::Rigidbody* body = nullptr;

    // A 30 kg board 1.5 m over flat ground, four hover engines at its corners and one main engine
    // at its tail; its engines' rays see only the ground's layer.
    void SetUp() override {
        buildGround();
        root = &object("Board");
        root->setLayer(kBoardLayer);
        root->transform().setPosition(Vector3(0, 1.5f, 0));
        body = &root->addComponent<engine::Rigidbody>();
        body->setMass(30);
        root->addComponent<engine::BoxCollider>(Vector3(0.6f, 0.1f, 1.6f));
        router = &root->addComponent<inputActionManager>();
        hub = &root->addComponent<vehicleHUDManager>();
        hub->autoTurnOnWhenGetOn = true;
        board = &root->addComponent<hoverBoardController>();
        hub->mainVehicleController = board;
        hub->mainRigidbody = body;
        board->mainVehicleHUDManager = hub;
        board->mainRigidbody = body;
        board->mainInputActionManager = router;
        board->settings.layer = 1;
        board->settings.accelerationCurve = engine::AnimationCurve::linear(0, 1, 1, 1);
        board->setNormal(Vector3::up());
        for (Vector3 at :
             {Vector3(-0.3f, 0, 0.7f), Vector3(0.3f, 0, 0.7f), Vector3(-0.3f, 0, -0.7f),
              Vector3(0.3f, 0, -0.7f), Vector3(0, 0, -0.8f)}) {
            SceneObject& e = object("Engine", &root->transform());
            e.transform().setLocalPosition(at);
            hoverBoardController::hoverEngineSettings engine;
            engine.engineTransform = &e.transform();
            engine.mainEngine = board->hoverEngineList.size() == 4;
            board->hoverEngineList.push_back(engine);
        }
    }
    void drive(Vector2 axes) {
        if (!hub->isBeingDriven) hub->setUsedByAIState(true);
        router->overrideInputValues(axes, 0, 0, true);
    }
    float engineHeight(int i) const {
        return board->hoverEngineList[size_t(i)].engineTransform->position().y;
    }
};

TEST_F(HoverboardTest, ItHoversWhereItsEnginesCarryItsWeight) {
    steps(600);
    // Four engines of 300 at power ((2 - h) / 2)^2 carry 30 kg at h = 2 (1 - sqrt(294 / 1200)).
    const float expected = 2 * (1 - std::sqrt(30 * 9.81f / 1200));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(engineHeight(i), expected, 0.1f) << i;
    EXPECT_TRUE(board->isVehicleOnGround());
    EXPECT_NEAR(board->hoverEngineList[0].maxEnginePower, std::pow((2 - expected) / 2, 2), 0.05f);
}

TEST_F(HoverboardTest, SteeringYawsAndLeansIntoTheTurnUpToItsLean) {
    Transform& t = root->transform();
    struct Case {
        float roll, steer, yaw, torque;
    } cases[] = {
        {0, 1, 120, -100},  // target -10, lean 0: full error
        {-5, 1, 120, -50},  // half way there
        {-12, 1, 120, 0},   // past the lean: no roll torque
        {12, 1, 120, 0},    // past it the other way too
        {5, 0, 0, 0},       // no steering: no roll torque at all
    };
    for (const Case& c : cases) {
        // A roll of c.roll degrees lifts the right side by sin(roll).
        t.setRotation(Quaternion::euler(0, 0, c.roll));
        const Vector3 torque =
            hoverEngineModel::steeringTorque(t, *body, c.steer, 120, 200, 10, 10);
        EXPECT_NEAR(torque.y, c.yaw, 1e-3f) << c.roll;
        EXPECT_NEAR(torque.z, c.torque, 0.05f) << c.roll;
    }
    body->setAngularVelocity(Vector3(0, 0.5f, 0));
    t.setRotation(Quaternion::identity());
    EXPECT_NEAR(hoverEngineModel::steeringTorque(t, *body, 0, 120, 200, 10, 10).y, -100, 1e-3f)
        << "without steering the yaw is damped";
}

// The main engine alone on a free body at 10 m/s forward (no gravity, no other force).
class ThrustTest : public VehicleScene {
  protected:
    hoverEngineModel::Engine engine;
    engine::Rigidbody* body = nullptr;
    Transform* t = nullptr;
    engine::AnimationCurve flat = engine::AnimationCurve::linear(0, 1, 1, 1);
    hoverEngineModel::Thrust thrust;

    void SetUp() override {
        buildGround();
        SceneObject& sled = object("Sled");
        sled.transform().setPosition(Vector3(0, 1, 0));
        body = &sled.addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        t = &sled.transform();
        engine.engineTransform = t;
        thrust.layer = 1;
        thrust.accelerationCurve = &flat;
        thrust.autoBrakingDeceleration = 20;
        thrust.forwardDamping = 0.2f;
    }
    float changeAfterOneStep(float speed, float throttle) {
        body->setVelocity(Vector3(0, 0, speed));
        hoverEngineModel::mainEngineThrust(engine, *body, *t, throttle, 1, Vector3::up(), thrust);
        steps(1);
        return body->velocity().z - speed;
    }
};

TEST_F(ThrustTest, ThrustBrakeAndAutomaticBrakeFollowTheThrottleAndTheMotion) {
    struct Case {
        float speed, throttle, acceleration;
    } cases[] = {
        {10, 0, -10 + 2},   // autobrake: B = -2/3, D = 15, plus the forward damping make-up
        {10, -1, -30 + 2},  // against the motion: the braking deceleration
        {0, 1, 20},         // from rest: the forward acceleration
        {30, 1, 0},         // at the top speed no push the same way
        {30, -1, -30 + 6},  // but throttle against the motion always brakes
    };
    for (const Case& c : cases)
        EXPECT_NEAR(changeAfterOneStep(c.speed, c.throttle), c.acceleration * physicsFrame, 1e-3f)
            << c.speed << " " << c.throttle;
    // Nearly at rest, either way, the automatic brake stops the board and pushes it no further:
    // past a standstill it would set it creeping the other way.
    for (const float speed : {0.0f, 0.05f, -0.05f})
        EXPECT_NEAR(speed + changeAfterOneStep(speed, 0), 0, 1e-3f) << speed;
    // No ground below the engine: no push in the air (the multiplier is 0).
    t->setPosition(Vector3(0, 5, 0));
    EXPECT_NEAR(changeAfterOneStep(0, 1), 0, 1e-5f);
}

TEST_F(HoverboardTest, AJumpTurnsTheHoverOffForHalfASecondAndASecondPressGivesNoJump) {
    board->vehicleControllerSettings.canJump = true;
    board->vehicleControllerSettings.jumpPower = 4;
    drive(Vector2());
    steps(300);
    ASSERT_TRUE(board->isVehicleOnGround());
    board->inputJump();
    EXPECT_TRUE(board->jumpInputPressed);
    const float up = body->velocity().y;
    board->inputJump();
    EXPECT_NEAR(body->velocity().y, up, 1e-4f) << "the task still runs: no second ground jump";
    steps(1);
    EXPECT_NEAR(body->velocity().y, 4, 0.5f) << "the impulse: normal x mass x jump power";
    // No hover force and no damping while the task runs: only gravity slows the rise.
    const float rising = body->velocity().y;
    steps(10);
    EXPECT_NEAR(body->velocity().y, rising - 9.81f * 0.2f, 0.1f);
    steps(13);
    EXPECT_TRUE(board->jumpInputPressed);
    steps(3);
    EXPECT_FALSE(board->jumpInputPressed);
}

TEST_F(HoverboardTest, LeftOnItsSideAndSlowItFlipsBackAfterItsTime) {
    steps(200);
    root->transform().setRotation(Quaternion::euler(0, 0, 90));
    body->setIsKinematic(true);
    step(110, 1.0f / 60);  // 1.83 s: not yet
    EXPECT_FALSE(board->rotating);
    step(20, 1.0f / 60);
    EXPECT_TRUE(board->rotating);
    step(30, 1.0f / 60);
    EXPECT_FALSE(board->rotating);
    EXPECT_LT(Vector3::angle(root->transform().up(), Vector3::up()), 1);
}

TEST_F(HoverboardTest, OnARailTheJumpLeavesItAndKeepsTheBoardsRotation) {
    SceneObject& r = object("Rail");
    auto& rail = r.addComponent<hoverBoardWayPoints>();
    rail.movementSpeed = 5;
    for (int k = 0; k < 3; ++k) {
        SceneObject& w = object("Rail Point", &r.transform());
        w.transform().setPosition(Vector3(0, 3, 6.0f * k));
        SceneObject& d = object("Direction", &w.transform());
        hoverBoardWayPoints::wayPointsInfo info;
        info.wayPoint = &w.transform();
        info.direction = &d.transform();
        rail.wayPoints.push_back(info);
    }
    board->useHoverboardWaypointsEnabled = true;
    board->resetVehicleTransformRotationAfterHoverboard = true;
    board->vehicleControllerSettings.canJump = true;
    board->hoverboardJumpForce = 2;
    drive(Vector2());
    steps(50);
    rail.onTriggerEnter(*root->getComponent<engine::BoxCollider>());
    ASSERT_TRUE(board->isUsingHoverBoardWaypoint());
    EXPECT_TRUE(body->isKinematic());
    steps(20);
    const Quaternion riding = root->transform().rotation();
    board->inputJump();
    EXPECT_FALSE(board->isUsingHoverBoardWaypoint());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(board->jumpInputPressed);
    steps(1);
    EXPECT_GT(body->velocity().z, 1) << "pushed ahead and up";
    EXPECT_FALSE(board->resetVehicleTransformRotationInProcess) << "the board keeps its rotation";
    EXPECT_LT(Quaternion::angle(riding, root->transform().rotation()), 20);
}

TEST_F(HoverboardTest, TheRidersUpperBodyAimsAtTheBodyTargetWhileRiding) {
    auto& pose = root->addComponent<hoverBoardAnimationSystem>();
    pose.addMovementToBody = true;
    pose.hoverBoardTransform = &root->transform();
    SceneObject& target = object("Body Look Center", &root->transform());
    pose.bodyLookCenter = &target.transform();
    SceneObject& rider = object("Rider", &root->transform());
    auto& upper = rider.addComponent<upperBodyRotationSystem>();
    steps(1);
    pose.changeVehicleState(true);
    EXPECT_EQ(pose.mainUpperBodyRotationSystem.get(), &upper);
    EXPECT_TRUE(upper.isIKUpperBodyActive());
    EXPECT_EQ(upper.temporalObjectToFollow.get(), &target.transform());
    pose.changeVehicleState(false);
    EXPECT_EQ(upper.temporalObjectToFollow.get(), nullptr);
}

TEST_F(HoverboardTest, CameraSteeringKeepsItsValueAndIgnoresSmallLooksInsideTheDeadZone) {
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
        board->verticalAxis = c.throttle;
        board->localLook = c.look;
        board->updateCameraSteerState();
        EXPECT_NEAR(board->steering, c.steering, 1e-5f) << c.look.x;
        EXPECT_NEAR(board->horizontalAxis, c.horizontal, 1e-5f) << c.look.x;
    }
}

TEST_F(HoverboardTest, OnlyASteeringOfExactlyZeroDampsTheYaw) {
    body->setAngularVelocity(Vector3(0, 2, 0));
    // A spinning board without steering: the yaw is damped by the braking torque.
    EXPECT_NEAR(hoverEngineModel::steeringTorque(board->transform(), *body, 0, 120, 200, 10, 10).y,
                -400, 1e-3f);
    // A tiny but real steering input steers; it is not taken for none.
    EXPECT_NEAR(
        hoverEngineModel::steeringTorque(board->transform(), *body, 1e-7f, 120, 200, 10, 10).y,
        1.2e-5f, 1e-8f);
}

}  // namespace
