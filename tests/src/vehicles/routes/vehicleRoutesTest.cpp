// Closed waypoint routes: positions along the circuit with their wrap, straight segments and
// their directions, a zero-length segment, starting progress, point-to-point targets; and the
// car's computer driver following a circuit behind its tracker's look-ahead target.
#include <gtest/gtest.h>

#include "src/vehicles/routes/WaypointCircuit.h"
#include "src/vehicles/routes/WaypointProgressTracker.h"
#include "src/vehicles/routes/vehicleAINavMesh.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Compares by distance, strictly below the tolerance (1 mm by default), because interpolated
// positions need not match to the last bit.
bool near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return (a - b).magnitude() < tolerance;
}

// The car is not built here: tests of the route alone do without it, and those that need a driver
// call buildCar themselves.
class VehicleRoutesTest : public VehicleScene {
  protected:
    // A circuit through `at`, cached as at creation.
    WaypointCircuit& circuit(std::vector<Vector3> at, bool smooth) {
        SceneObject& c = object("Circuit");
        auto& route = c.addComponent<WaypointCircuit>();
        route.smoothRoute = smooth;
        for (const Vector3& p : at) {
            SceneObject& w = object("Waypoint", &c.transform());
            w.transform().setPosition(p);
            route.waypointList.push_back(&w.transform());
        }
        // Must follow the filling of the list, since the distances along the route are worked out
        // from the waypoints present at this call.
        route.CachePositionsAndDistances();
        return route;
    }
};

TEST_F(VehicleRoutesTest, PositionsAlongTheCircuitWrapAndFollowItsSegments) {
    // A 40 by 20 rectangle: 120 m round.
    WaypointCircuit& route = circuit(
        {Vector3(0, 0, 0), Vector3(40, 0, 0), Vector3(40, 0, 20), Vector3(0, 0, 20)}, false);
    EXPECT_TRUE(near(route.GetRoutePosition(0), Vector3(0, 0, 0)));
    EXPECT_FLOAT_EQ(route.Length, 120);
    EXPECT_TRUE(near(route.GetRoutePosition(40), Vector3(40, 0, 0))) << "a waypoint's distance";
    // 50 m is the 40 m first side plus 10 m up the second, hence (40, 0, 10).
    EXPECT_TRUE(near(route.GetRoutePosition(50), Vector3(40, 0, 10)));
    // Distances outside 0 to 120 wrap round: -1 becomes 119 and 130 becomes 10.
    EXPECT_TRUE(near(route.GetRoutePosition(-1), route.GetRoutePosition(119)));
    EXPECT_TRUE(near(route.GetRoutePosition(130), route.GetRoutePosition(10)));
    EXPECT_TRUE(near(route.GetRoutePoint(50).direction, Vector3(0, 0, 1)));
    // The closing side, from the last waypoint back to the first, covers 100 to 120 m, so at 110 m
    // the route heads toward -z.
    EXPECT_TRUE(near(route.GetRoutePoint(110).direction, Vector3(0, 0, -1)));
    // The smooth curve passes through the same waypoints.
    route.smoothRoute = true;
    EXPECT_TRUE(near(route.GetRoutePosition(40), Vector3(40, 0, 0)));
    // Between waypoints the curve leaves the straight side: halfway along it must be at least 1 cm
    // away from (20, 0, 0).
    EXPECT_FALSE(near(route.GetRoutePosition(20), Vector3(20, 0, 0), 0.01f)) << "curved";

    // Waypoint 0 lies at distance 0 and the point is 5 m from it (a 3-4-5 triangle), which gives
    // 5.
    EXPECT_FLOAT_EQ(route.getProgressValue(Vector3(3, 0, 4)), 5) << "nearest waypoint 0";
    // Waypoint 2 lies at 40 + 20 = 60 m. The point's own 2.8 m from that corner is not added here.
    EXPECT_FLOAT_EQ(route.getProgressValue(Vector3(38, 0, 18)), 60) << "nearest waypoint 2";
    EXPECT_TRUE(near(route.getClosestPosition(Vector3(38, 0, 18)), Vector3(40, 0, 20)));

    // Waypoints 1 and 2 coincide, so the segment between them has no length and a fraction along
    // it would be 0/0. The position at 10 m must still come out as the shared point.
    WaypointCircuit& doubled =
        circuit({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 0), Vector3(0, 0, 10)}, false);
    EXPECT_TRUE(near(doubled.GetRoutePosition(10), Vector3(10, 0, 0)));
    EXPECT_FLOAT_EQ(doubled.i, 1);
}

TEST_F(VehicleRoutesTest, ThePointToPointTargetTakesTheNextWaypointNearItAndWraps) {
    WaypointCircuit& route =
        circuit({Vector3(0, 0, 0), Vector3(20, 0, 0), Vector3(20, 0, 20)}, false);
    SceneObject& vehicle = object("Vehicle");
    SceneObject& aim = object("Target");
    auto& tracker = vehicle.addComponent<WaypointProgressTracker>();
    tracker.circuit = &route;
    tracker.target = &aim.transform();
    tracker.progressStyle = WaypointProgressTracker::ProgressStyle::PointToPoint;
    // The circuit has to be set before this: a tracker switched on without one turns itself off
    // again.
    tracker.setWaypointActiveState(true);
    steps(1);
    // The vehicle starts on waypoint 0, so the target may already have moved on to waypoint 1 in
    // this step; both are accepted.
    EXPECT_TRUE(near(aim.transform().position(), Vector3(0, 0, 0)) ||
                near(aim.transform().position(), Vector3(20, 0, 0)));
    // About 2.2 m from waypoint 1 at (20, 0, 0), near enough for the target to move on to waypoint
    // 2.
    vehicle.transform().setPosition(Vector3(18, 0, 1));
    steps(2);
    EXPECT_EQ(tracker.progressNum, 2);
    vehicle.transform().setPosition(Vector3(19, 0, 18));
    steps(2);
    EXPECT_EQ(tracker.progressNum, 0) << "wraps to the first";
    tracker.activateTrackState();  // already running: nothing
    EXPECT_TRUE(tracker.waypointActive);
}

TEST_F(VehicleRoutesTest, TheComputerDriverFollowsTheCircuitBehindItsTracker) {
    buildCar();
    WaypointCircuit& route =
        circuit({Vector3(0, 0, 0), Vector3(0, 0, 50), Vector3(40, 0, 50), Vector3(40, 0, 0)}, true);
    SceneObject& aim = object("Route Target");
    auto& driver = parts.root->addComponent<vehicleAINavMesh>();
    driver.mainInputActionManager = parts.router;
    driver.mainVehicleHudManager = parts.hub;
    driver.maxSpeed = 20;
    driver.m_CautiousMaxDistance = 15;
    driver.m_LateralWanderDistance = 0;
    driver.m_AccelWanderAmount = 0;
    // The driver and the tracker share this one transform: the tracker moves it along the route
    // and the driver chases it.
    driver.m_Target = &aim.transform();
    auto& tracker = parts.root->addComponent<WaypointProgressTracker>();
    tracker.circuit = &route;
    tracker.vehicleAI = &driver;
    tracker.target = &aim.transform();
    tracker.waypointActive = true;
    // The first step lets the tracker start the driver: neither of the flags checked next is set
    // by the test.
    steps(1);
    ASSERT_TRUE(driver.usingTrackActive);
    ASSERT_TRUE(driver.driving);
    // Up the first side and round the first corners.
    bool reachedFarSide = false;
    // The step limit keeps a car that gets stuck from looping for ever; the check after the loop
    // then fails.
    for (int i = 0; i < 1500 && !reachedFarSide; ++i) {
        steps(1);
        reachedFarSide = parts.root->transform().position().x > 30;
    }
    EXPECT_TRUE(reachedFarSide);
    EXPECT_GT(tracker.progressDistance, 60);
    // The last waypoint, (40, 0, 0), also has x above 30, so a car cutting straight across would
    // pass the x check. Only one that went up the first side has z above 25.
    EXPECT_GT(parts.root->transform().position().z, 25) << "along the route, not across it";

    tracker.stopTrackState();
    EXPECT_FALSE(driver.usingTrackActive);
    EXPECT_FALSE(driver.driving);
}

TEST_F(VehicleRoutesTest, ATrackerWithNoCircuitSwitchesRouteModeOff) {
    buildCar();
    auto& driver = parts.root->addComponent<vehicleAINavMesh>();
    driver.mainVehicleHudManager = parts.hub;
    // Both flags start on, so finding them off below proves that the tracker cleared them.
    driver.usingTrackActive = driver.driving = true;
    auto& tracker = parts.root->addComponent<WaypointProgressTracker>();
    tracker.vehicleAI = &driver;
    // No step follows: the refusal and the driver's switch-off must happen within this call.
    tracker.setWaypointActiveState(true);
    EXPECT_FALSE(tracker.waypointActive);
    EXPECT_FALSE(driver.usingTrackActive);
    EXPECT_FALSE(driver.driving);
}

}  // namespace
