// The car with a gravity component: driven into a volume it turns onto a wall and drives along
// it, and a second volume brings it back to the floor; the power launch lands it on a ceiling;
// a wreck is left alone; a fast fall on a custom gravity searches for the surface below.
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/playerTemplate.h"
#include "engine/physics/collision.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/gravity/setGravity.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/cameras/vehicleCameraShake.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

bool near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return (a - b).magnitude() < tolerance;
}

class VehicleGravityTest : public VehicleScene {
  protected:
    vehicleGravityControl* gravity = nullptr;

    void SetUp() override {
        buildCar();
        auto& g = parts.root->addComponent<vehicleGravityControl>();
        g.mainRigidbody = parts.car->mainRigidbody.get();
        g.mainVehicleController = parts.car;
        g.vehicleCameraManager = parts.camera;
        g.HUDManager = parts.hub;
        g.actionManager = parts.router;
        g.settings.layer = ~((1 << content::kVehicleLayer) | (1 << content::kTriggerVolumeLayer));
        g.settings.rayDistance = 1.2f;
        g.settings.vehicleRadius = 3;
        g.settings.speed = 2;
        g.settings.canUseGravityControl = true;
        parts.hub->vehicleGravitymanager = &g;
        gravity = &g;
        steps(1);
    }

    Rigidbody& body() { return *parts.car->mainRigidbody; }
    Vector3 carUp() const { return parts.root->transform().up(); }
    Vector3 carAt() const { return parts.root->transform().position(); }

    SceneObject& wall(const char* name, Vector3 centre, Vector3 size) {
        SceneObject& w = object(name);
        w.transform().setPosition(centre);
        w.addComponent<engine::BoxCollider>(size);
        return w;
    }
    // A trigger volume that acts on vehicles, pulling along `pull`.
    setGravity& volume(const char* name, Vector3 centre, Vector3 size, Vector3 pull) {
        SceneObject& v = object(name);
        v.setLayer(content::kTriggerVolumeLayer);
        v.transform().setPosition(centre);
        v.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
        setGravity& g = v.addComponent<setGravity>();
        g.useWithVehicles = true;
        g.useCustomGravityDirection = true;
        g.customGravityDirection = pull;
        g.rotateVehicleToGravityDirection = true;
        return g;
    }
    // Runs until `done` or `seconds` of physics frames have passed; false on a timeout.
    template <typename F>
    bool stepUntil(float seconds, F done) {
        for (int i = 0; i < int(seconds / physicsFrame); ++i) {
            steps(1);
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(VehicleGravityTest, DrivenIntoAVolumeTheCarDrivesOnTheWallUntilAVolumeBringsItBack) {
    // A wall on the car's right from z 5 to 45; a volume at z 10 launches the car up toward it,
    // one at z 34 (against the wall) gives the regular gravity back.
    SceneObject& side = wall("Wall", Vector3(6.5f, 5, 25), Vector3(1, 10, 40));
    volume("To The Wall", Vector3(0, 1, 10), Vector3(3, 3, 2), Vector3(1, 0.6f, 0).normalized())
        .rotateVehicleToGravityDirection = false;
    setGravity& back = volume("Back", Vector3(5, 5, 34), Vector3(3, 10, 2), Vector3(1, 0, 0));
    back.setRegularGravity = true;
    driveByRequests(Vector2(0, 1));
    steps(1);
    ASSERT_TRUE(gravity->gravityControlEnabled);  // switched on with the driver

    ASSERT_TRUE(stepUntil(10, [&] { return gravity->powerActivated; }));
    EXPECT_TRUE(parts.car->usingGravityControl);  // no throttle in flight
    ASSERT_TRUE(stepUntil(3, [&] { return !gravity->searchingSurface; }));
    EXPECT_TRUE(near(gravity->currentNormal, Vector3(-1, 0, 0)));
    EXPECT_TRUE(near(parts.car->currentNormal, Vector3(-1, 0, 0)));  // the controller is told
    EXPECT_FALSE(parts.car->usingGravityControl);
    // On the wall: its wheels on it, its up the wall's normal, driving on along it.
    ASSERT_TRUE(stepUntil(
        3, [&] { return gravity->OnGround && gravity->currentObjectBelowVehicle.get() == &side; }));
    steps(50);
    const float onWallAt = carAt().z;
    steps(100);
    EXPECT_GT(carAt().z, onWallAt + 4);
    EXPECT_EQ(gravity->currentObjectBelowVehicle.get(), &side);
    EXPECT_GT(Vector3::dot(carUp(), Vector3(-1, 0, 0)), 0.95f);
    EXPECT_NEAR(carAt().x, 5.3f, 0.3f);
    EXPECT_GT(carAt().y, 1.5f);  // off the floor
    // The camera turned with it: level on the wall's plane.
    EXPECT_GT(Vector3::dot(parts.camera->transform().up(), Vector3(-1, 0, 0)), 0.9f);

    // The second volume: back to the regular gravity, down onto the floor, upright, driving on.
    ASSERT_TRUE(stepUntil(10, [&] { return gravity->isUsingRegularGravity(); }));
    EXPECT_FALSE(gravity->gravityPowerActive);
    ASSERT_TRUE(stepUntil(4, [&] {
        return gravity->OnGround && gravity->currentObjectBelowVehicle.get() != &side &&
               !gravity->rotating;
    }));
    steps(50);
    EXPECT_GT(carUp().y, 0.95f);
    EXPECT_TRUE(gravity->OnGround);
    EXPECT_GT(carAt().z, 34.0f);
    EXPECT_LT(carAt().y, 1.2f);
    EXPECT_GT(Vector3::dot(parts.camera->transform().up(), Vector3::up()), 0.95f);
}

TEST_F(VehicleGravityTest, ThePowerLaunchLandsOnTheCeilingAndTakesItsNormal) {
    SceneObject& ceiling = wall("Ceiling", Vector3(0, 12.5f, 0), Vector3(30, 1, 30));
    auto& centre = parts.root->addComponent<engine::SphereCollider>(2.0f);
    centre.setIsTrigger(true);
    centre.setEnabled(false);
    gravity->gravityCenterCollider = &centre;
    driveByRequests(Vector2(0, 0));
    parts.camera->setCheckCameraShakeActiveState(true);  // as for a seated driver
    steps(1);
    // The driver looks straight up through the camera's pivot and launches.
    Transform* pivot = parts.camera->getCurrentCameraPivot();
    ASSERT_NE(pivot, nullptr);
    ASSERT_EQ(gravity->pivot.get(), pivot);
    pivot->setRotation(Quaternion::lookRotation(Vector3::up(), Vector3::back()));
    gravity->inputEnableOrDisableGravityControl(true);
    EXPECT_TRUE(gravity->powerActivated);
    EXPECT_TRUE(parts.car->usingGravityControl);
    EXPECT_EQ(parts.camera->shakingManager->currentBobStateName, "Regular Gravity Control");
    steps(5);  // 0.1 s: the centre collider waits
    EXPECT_FALSE(centre.enabled());
    steps(10);
    EXPECT_TRUE(centre.enabled());
    EXPECT_FALSE(gravity->OnGround);  // in flight: no ground ray

    ASSERT_TRUE(stepUntil(5, [&] { return !gravity->searchingSurface; }));
    EXPECT_FALSE(gravity->powerActivated);
    EXPECT_TRUE(gravity->gravityPowerActive);
    EXPECT_FALSE(centre.enabled());
    EXPECT_FALSE(parts.car->usingGravityControl);
    EXPECT_EQ(parts.camera->shakingManager->currentBobStateName, "");
    EXPECT_TRUE(near(gravity->currentNormal, Vector3(0, -1, 0)));
    ASSERT_TRUE(stepUntil(4, [&] {
        return gravity->OnGround && gravity->currentObjectBelowVehicle.get() == &ceiling;
    }));
    steps(50);
    EXPECT_LT(carUp().y, -0.95f);  // upside down, its wheels on the ceiling
    EXPECT_GT(carAt().y, 10.5f);
    EXPECT_LT(body().velocity().magnitude(), 1.0f);

    // The end of the power: back to the floor.
    gravity->inputEnableOrDisableGravityControl(false);
    EXPECT_TRUE(gravity->isUsingRegularGravity());
    ASSERT_TRUE(stepUntil(6, [&] {
        return gravity->OnGround && gravity->currentObjectBelowVehicle.get() != &ceiling &&
               !gravity->rotating;
    }));
    steps(50);
    EXPECT_GT(carUp().y, 0.95f);
    EXPECT_LT(carAt().y, 2.0f);
}

TEST_F(VehicleGravityTest, ALaunchTurnsTowardTheFirstWallItTouchesOnly) {
    driveByRequests(Vector2(0, 0));
    steps(1);
    gravity->activateGravityPower(Vector3(0, 0, 1), Vector3(1, 0, 0));
    engine::Collision touch;
    touch.contacts.push_back({carAt() + Vector3(3, 0, 4), Vector3(-1, 0, 0), {}, {}, 0});
    gravity->setCollisionDetected(touch);
    EXPECT_TRUE(near(gravity->forwardAxisMovement, Vector3(0.6f, 0, 0.8f), 0.01f));
    EXPECT_FALSE(gravity->searchAround);
    touch.contacts[0].point = carAt() + Vector3(-3, 0, 4);
    gravity->setCollisionDetected(touch);
    EXPECT_TRUE(near(gravity->forwardAxisMovement, Vector3(0.6f, 0, 0.8f), 0.01f));
    // Flown without a surface ahead, it keeps flying until the power ends.
    steps(100);
    EXPECT_TRUE(gravity->searchingSurface);
    EXPECT_GT(body().velocity().magnitude(), 10.0f);
    gravity->deactivateGravityPower();
    EXPECT_FALSE(gravity->searchingSurface);
    EXPECT_FALSE(gravity->gravityPowerActive);
}

TEST_F(VehicleGravityTest, AWreckIsLeftAloneByVolumesAndInput) {
    driveByRequests(Vector2(0, 0));
    steps(1);
    EXPECT_FALSE(body().useGravity());  // the down force stands in for it
    parts.hub->destroyVehicle();
    steps(1);
    EXPECT_FALSE(gravity->enabled());
    EXPECT_FALSE(gravity->gravityControlEnabled);
    EXPECT_TRUE(body().useGravity());  // it falls as anything does
    gravity->inputEnableOrDisableGravityControl(true);
    EXPECT_FALSE(gravity->powerActivated);
    // A volume appears around the wreck: nothing turns.
    volume("Around", carAt(), Vector3(8, 4, 8), Vector3(1, 0, 0));
    steps(100);
    EXPECT_TRUE(gravity->isUsingRegularGravity());
    EXPECT_FALSE(gravity->rotating);
    EXPECT_GT(carUp().y, 0.95f);
    EXPECT_LT(carAt().y, 1.5f);  // resting on the floor
}

TEST_F(VehicleGravityTest, AFastFallOnACustomGravitySearchesForTheSurfaceBelow) {
    const Vector3 tilted = Vector3(std::sin(0.35f), std::cos(0.35f), 0);
    for (const bool custom : {true, false}) {
        SCOPED_TRACE(custom);
        parts.root->transform().setPositionAndRotation(Vector3(0, 25, 0), Quaternion::identity());
        body().setVelocity(Vector3());
        body().setAngularVelocity(Vector3());
        if (custom) gravity->setCustomNormal(tilted);
        EXPECT_GT(Vector3::dot(carUp(), custom ? tilted : Vector3::up()), 0.999f);
        bool searched = false;
        const bool landed = stepUntil(8, [&] {
            searched = searched || gravity->searchingNewSurfaceBelow;
            return gravity->OnGround && !gravity->rotating && !gravity->searchingSurface;
        });
        EXPECT_TRUE(landed);
        EXPECT_EQ(searched, custom);
        // Either way it ends on the floor's normal.
        EXPECT_TRUE(gravity->isUsingRegularGravity());
        steps(50);
        EXPECT_GT(carUp().y, 0.95f);
        EXPECT_FALSE(parts.car->usingGravityControl);
    }
}

TEST_F(VehicleGravityTest, ExternalLandingsAndTheReturnToRegularGravity) {
    wall("Wall", Vector3(4, 4, 0), Vector3(1, 8, 20));
    // On the regular gravity with no search, the return does nothing.
    gravity->deactivateGravityPower();
    EXPECT_FALSE(gravity->conservateSpeed);
    EXPECT_FALSE(gravity->rotating);
    // A launch straight down finds the floor at once: the normal it already has, no turn.
    gravity->activateGravityPower(Vector3(0, -1, 0), Vector3(1, 0, 0));
    steps(1);
    EXPECT_FALSE(gravity->searchingSurface);
    EXPECT_FALSE(gravity->rotating);
    EXPECT_TRUE(gravity->gravityPowerActive);
    EXPECT_TRUE(gravity->isUsingRegularGravity());
    // Directed landings: a call whose ray finds nothing still counts, so one within 0.5 s of it
    // is ignored; one after it turns the car to the wall's normal.
    steps(30);
    gravity->rotateVehicleToRaycastDirection(Vector3(0, 1, 0));
    EXPECT_FALSE(gravity->rotating);
    const float first = gravity->lastTimeRotateVehicleToRaycastDirection;
    EXPECT_GT(first, 0.0f);
    steps(10);
    gravity->rotateVehicleToRaycastDirection(Vector3(1, 0, 0));
    EXPECT_FALSE(gravity->rotating);
    EXPECT_EQ(gravity->lastTimeRotateVehicleToRaycastDirection, first);
    steps(20);
    gravity->rotateVehicleToRaycastDirection(Vector3(1, 0, 0));
    EXPECT_TRUE(gravity->rotating);
    EXPECT_TRUE(near(gravity->currentNormal, Vector3(-1, 0, 0)));
    // While turning, a further directed landing is refused.
    steps(10);
    gravity->rotateVehicleToRaycastDirection(Vector3(0, -1, 0));
    EXPECT_TRUE(near(gravity->currentNormal, Vector3(-1, 0, 0)));
    // While the down force is paused the car stands on nothing.
    gravity->setGravityForcePausedState(true);
    steps(2);
    EXPECT_FALSE(gravity->OnGround);
    gravity->setGravityForcePausedState(false);
    steps(100);
    EXPECT_TRUE(gravity->OnGround);  // pulled onto the wall
}

TEST_F(VehicleGravityTest, ACarPlacedOnItsSideKeepsItsOwnUpAsItsNormal) {
    content::CarParts side =
        content::buildCar(Vector3(12, 3, 0), Quaternion::euler(0, 0, 90), nullptr, false);
    auto& g = side.root->addComponent<vehicleGravityControl>();
    g.startWithNewGravity = true;
    g.useVehicleRotation = true;
    g.mainRigidbody = side.car->mainRigidbody.get();
    g.mainVehicleController = side.car;
    const Vector3 up = side.root->transform().up();
    ASSERT_NEAR(up.y, 0.0f, 0.01f);  // on its side
    steps(1);
    EXPECT_TRUE(near(g.currentNormal, up));
    EXPECT_TRUE(near(side.root->transform().up(), up));
    EXPECT_TRUE(near(side.car->currentNormal, up));
}

}  // namespace

namespace {

TEST_F(VehicleGravityTest, OnTheRegularGravityItRidesAMovingObjectUntilHalfASecondInTheAir) {
    gravity->checkSurfaceBelowOnRegularState = true;
    SceneObject& platform = wall("Platform", Vector3(20, 0.25f, 0), Vector3(8, 0.5f, 8));
    platform.setTag("moving");
    const Vector3 onIt(20, 1.3f, 0);
    for (const float airborne : {0.3f, 0.7f}) {
        SCOPED_TRACE(airborne);
        parts.root->transform().setPositionAndRotation(onIt, Quaternion::identity());
        body().setVelocity(Vector3());
        steps(100);  // two seconds on it
        ASSERT_EQ(gravity->fatherDetected.get(), &platform);
        EXPECT_EQ(parts.root->transform().parent(), &platform.transform());
        // Held in the air above it without the down force, then put back.
        gravity->pauseDownForce(true);
        parts.root->transform().setPosition(onIt + Vector3(0, 10, 0));
        body().setVelocity(Vector3());
        steps(int(airborne / physicsFrame));
        const bool kept = gravity->fatherDetected.get() == &platform;
        EXPECT_EQ(kept, airborne < 0.5f);
        EXPECT_EQ(parts.root->transform().parent() == &platform.transform(), kept);
        gravity->pauseDownForce(false);
        parts.root->transform().setPosition(onIt);
        body().setVelocity(Vector3());
        steps(10);
        EXPECT_EQ(gravity->fatherDetected.get(), &platform);  // landing on it rides it again
    }
    // Driving off onto the floor leaves it.
    parts.root->transform().setPositionAndRotation(Vector3(30, 0.8f, 0), Quaternion::identity());
    steps(50);
    EXPECT_EQ(gravity->fatherDetected.get(), nullptr);
    EXPECT_EQ(parts.root->transform().parent(), nullptr);
}

TEST_F(VehicleGravityTest, OnARoundObjectTheNormalFollowsTheSurfaceAsTheCarDrivesAroundIt) {
    const Vector3 centre(0, 12, 30);
    const float radius = 8;
    SceneObject& ball = object("Ball");
    ball.transform().setPosition(centre);
    ball.addComponent<engine::SphereCollider>(radius);
    ball.setTag("sphere");
    driveByRequests(Vector2(0, 0));
    steps(1);
    const Vector3 toBall = (centre - carAt()).normalized();
    gravity->activateGravityPower(toBall, Vector3(1, 0, 0));
    ASSERT_TRUE(stepUntil(5, [&] { return !gravity->searchingSurface; }));
    ASSERT_TRUE(stepUntil(3, [&] { return gravity->OnGround && !gravity->rotating; }));
    steps(20);
    EXPECT_TRUE(gravity->circumnavigableSurfaceFound);
    EXPECT_TRUE(gravity->recalculatingSurface);
    const Vector3 landedAt = (carAt() - centre).normalized();
    // Driving on: up and over the ball, the normal kept to the ball's outward direction.
    parts.router->overrideInputValues(Vector2(0, 1), 0, 0, true);
    steps(150);
    const Vector3 out = (carAt() - centre).normalized();
    EXPECT_GT(Vector3::angle(landedAt, out), 20.0f);
    EXPECT_NEAR((carAt() - centre).magnitude(), radius + 0.7f, 0.5f);
    EXPECT_LT(Vector3::angle(gravity->currentNormal, out), 10.0f);
    EXPECT_LT(Vector3::angle(carUp(), out), 15.0f);
    EXPECT_TRUE(gravity->OnGround);
    EXPECT_EQ(gravity->currentObjectBelowVehicle.get(), &ball);
}

}  // namespace

namespace {

// An entering volume acts on a vehicle once while it is inside, however often its colliders
// touch the volume, and again each time it comes back in.
TEST_F(VehicleGravityTest, AnEnteringVolumeActsOnceEachTimeTheCarComesIn) {
    setGravity& v = volume("Gate", Vector3(0, 1, 10), Vector3(4, 3, 4), Vector3(0, -1, 0));
    driveByRequests(Vector2(0, 0));
    steps(1);
    const Vector3 outside = carAt();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        parts.root->transform().setPosition(Vector3(0, outside.y, 10));
        steps(2);
        // The turn to the floor's own normal: a landing task that holds the car still.
        EXPECT_TRUE(gravity->rotating);
        ASSERT_EQ(v.vehicleGameObjectList.size(), 1u);
        steps(40);
        EXPECT_FALSE(gravity->rotating);
        v.checkObjectOnGravitySystem(parts.root, true);  // touched again while inside: nothing
        EXPECT_FALSE(gravity->rotating);
        parts.root->transform().setPosition(outside);
        steps(2);
        EXPECT_TRUE(v.vehicleGameObjectList.empty());
    }
}

}  // namespace

namespace {

// A round volume gives the car its centre and turns it toward the surface between them.
TEST_F(VehicleGravityTest, ARoundVolumeGivesTheCarItsCentreAndLandsItOnTheBall) {
    const Vector3 centre(8, 0.8f, 0);
    SceneObject& ball = object("Ball");
    ball.transform().setPosition(centre);
    ball.addComponent<engine::SphereCollider>(4.0f);
    ball.setTag("sphere");
    setGravity& v = volume("Ball Gravity", Vector3(2, 1, 0), Vector3(4, 3, 4), Vector3());
    v.useCustomGravityDirection = false;
    v.useCenterPoint = true;
    v.useCenterPointOnVehicle = true;
    v.centerPoint = &ball.transform();
    driveByRequests(Vector2(0, 0));
    steps(2);
    EXPECT_TRUE(gravity->useCenterPointActive);
    EXPECT_EQ(gravity->currentCenterPoint.get(), &ball.transform());
    // Directed toward the centre: the ball's surface faces the car along -x.
    EXPECT_TRUE(gravity->rotating);
    EXPECT_TRUE(near(gravity->currentNormal, (carAt() - centre).normalized(), 0.02f));
    EXPECT_LT(gravity->currentNormal.x, -0.99f);
    EXPECT_GT(gravity->lastTimeRotateVehicleToRaycastDirection, 0.0f);
}

}  // namespace
