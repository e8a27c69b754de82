// Waypoint rails: a driven car allowed on rails is captured by a rail's trigger and carried along
// its points to 2 m past the end, where it is let go with the end push; it is not captured again
// for a moment; a car not allowed on rails, or not driven, passes through; the driver's jump
// leaves the rail without the end push.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/capsuleCollider.h"
#include "src/vehicles/routes/hoverBoardWayPoints.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class RailsTest : public VehicleScene {
  protected:
    hoverBoardWayPoints* rail = nullptr;
    engine::Collider* carBody = nullptr;

    // Three points 5 m apart along +z, 3 m up, each pointing to the next.
    void SetUp() override {
        buildCar();
        SceneObject& r = object("Rail");
        rail = &r.addComponent<hoverBoardWayPoints>();
        rail->movementSpeed = 10;
        rail->forceAtEnd = 8;
        for (int k = 0; k < 3; ++k) {
            SceneObject& w = object("Rail Point", &r.transform());
            w.transform().setPosition(Vector3(0, 3, 5.0f * k));
            SceneObject& d = object("Direction", &w.transform());
            d.transform().setLocalPosition(Vector3());
            hoverBoardWayPoints::wayPointsInfo info;
            info.wayPoint = &w.transform();
            info.direction = &d.transform();
            rail->wayPoints.push_back(info);
        }
        carBody = parts.root->getComponent<engine::BoxCollider>();
        parts.car->useHoverboardWaypointsEnabled = true;
        driveByRequests(Vector2());
        steps(1);
    }
};

TEST_F(RailsTest, ACapturedCarRidesToPastTheEndAndIsLetGoWithThePush) {
    rail->onTriggerEnter(*carBody);
    ASSERT_TRUE(parts.car->isUsingHoverBoardWaypoint());
    EXPECT_TRUE(parts.car->mainRigidbody->isKinematic());
    for (int i = 0; i < 200 && parts.car->isUsingHoverBoardWaypoint(); ++i) steps(1);
    EXPECT_FALSE(parts.car->isUsingHoverBoardWaypoint());
    EXPECT_FALSE(parts.car->mainRigidbody->isKinematic());
    const Vector3 at = parts.root->transform().position();
    EXPECT_NEAR(at.z, 12, 0.5f) << "2 m beyond the last point";
    const float released = parts.car->getLastTimeReleasedFromWaypoint();
    steps(1);
    EXPECT_GT(parts.car->mainRigidbody->velocity().z, 5) << "the end push";
    // Released just now: the rail does not take it back.
    rail->onTriggerEnter(*carBody);
    EXPECT_EQ(parts.car->getLastTimeReleasedFromWaypoint(), released);
    steps(40);
    // 0.7 s later it may; past the last point, the ride is over at once with another push.
    rail->onTriggerEnter(*carBody);
    EXPECT_GT(parts.car->getLastTimeReleasedFromWaypoint(), released + 0.7f);
    EXPECT_FALSE(parts.car->isUsingHoverBoardWaypoint());
}

TEST_F(RailsTest, CarsNotAllowedOrNotDrivenPassThroughAndAJumpLeavesWithoutThePush) {
    parts.car->useHoverboardWaypointsEnabled = false;
    rail->onTriggerEnter(*carBody);
    EXPECT_FALSE(parts.car->isUsingHoverBoardWaypoint());
    parts.car->useHoverboardWaypointsEnabled = true;
    parts.hub->isBeingDriven = false;
    rail->onTriggerEnter(*carBody);
    EXPECT_FALSE(parts.car->isUsingHoverBoardWaypoint());
    parts.hub->isBeingDriven = true;
    rail->onTriggerEnter(*carBody);
    ASSERT_TRUE(parts.car->isUsingHoverBoardWaypoint());
    steps(10);
    parts.car->inputJump();
    EXPECT_FALSE(parts.car->isUsingHoverBoardWaypoint());
    EXPECT_GT(parts.car->getLastTimeReleasedFromWaypoint(), 0);
}

// A rail left without a movement speed would hold a captured car still for good: it captures
// nothing and says so once.
TEST_F(RailsTest, ARailWithoutASpeedCapturesNothingAndSaysSo) {
    rail->movementSpeed = 0;
    rail->onTriggerEnter(*carBody);
    rail->onTriggerEnter(*carBody);
    EXPECT_FALSE(parts.car->isUsingHoverBoardWaypoint());
    EXPECT_FALSE(parts.car->mainRigidbody->isKinematic());
    const auto lines = log.messages();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Hoverboard rail Rail has no movement speed above 0; it captures no "
                         "vehicle"),
              1);
}

// Leaving a rail the car turns upright at its turn speed; a speed of 0 turns it at once instead
// of pinning it to its rail-end orientation for good.
TEST_F(RailsTest, TheUprightTurnAfterARailEndsAndAZeroSpeedTurnsAtOnce) {
    for (const float speed : {5.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        parts.car->resetVehicleTransformRotationAfterHoverboard = true;
        parts.car->resetVehicleTransformRotationSpeed = speed;
        parts.car->setNormal(Vector3::up());
        parts.root->transform().setPosition(Vector3(0, 3, 0));
        rail->onTriggerEnter(*carBody);
        ASSERT_TRUE(parts.car->isUsingHoverBoardWaypoint());
        steps(10);
        parts.car->inputJump();
        ASSERT_FALSE(parts.car->isUsingHoverBoardWaypoint());
        EXPECT_TRUE(parts.car->resetVehicleTransformRotationInProcess);
        steps(3);
        EXPECT_EQ(parts.car->resetVehicleTransformRotationInProcess, speed > 0);
        steps(20);
        EXPECT_FALSE(parts.car->resetVehicleTransformRotationInProcess);
        steps(40);  // past the 0.7 s in which no rail takes it back
    }
}

}  // namespace
