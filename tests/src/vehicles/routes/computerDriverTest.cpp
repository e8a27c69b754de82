// The car's computer driver in route mode: it steers and drives toward its target through the
// router's override values, slows as it comes near, stops driving once the target is reached and
// then holds the brakes; with no wanted speed it never pulls away.
#include <gtest/gtest.h>

#include <cmath>

#include "src/vehicles/routes/remoteVehicleNavmeshOverride.h"
#include "src/vehicles/routes/vehicleAINavMesh.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class ComputerDriverTest : public VehicleScene {
  protected:
    vehicleAINavMesh* driver = nullptr;
    engine::Transform* target = nullptr;

    void SetUp() override {
        buildCar();
        driver = &parts.root->addComponent<vehicleAINavMesh>();
        driver->mainInputActionManager = parts.router;
        driver->mainVehicleHudManager = parts.hub;
        driver->maxSpeed = 25;
        driver->m_CautiousMaxDistance = 20;
        // No wander: the test follows the plain rule.
        driver->m_LateralWanderDistance = 0;
        driver->m_AccelWanderAmount = 0;
        target = &object("Route Target").transform();
        target->setPosition(Vector3(15, 0, 40));
        driver->SetTarget(target);
        driver->setUsingTrackActive(true);
        steps(1);
    }
    float distanceToTarget() const {
        Vector3 d = target->position() - parts.root->transform().position();
        d.y = 0;
        return d.magnitude();
    }
};

TEST_F(ComputerDriverTest, ItDrivesToItsTargetSlowsNearItAndHoldsTheBrakesOnceThere) {
    ASSERT_TRUE(parts.hub->usedByAI);
    const float start = distanceToTarget();
    steps(20);
    EXPECT_GT(driver->currentInputValues.x, 0.3f) << "the target lies to the right";
    EXPECT_GT(driver->currentInputValues.y, 0) << "throttle";
    driver->m_StopWhenTargetReached = true;
    driver->m_ReachTargetThreshold = 4;
    float slowest = 100;
    for (int i = 0; i < 1500 && driver->driving; ++i) {
        steps(1);
        if (distanceToTarget() < 10) slowest = std::min(slowest, driver->currentSpeed);
    }
    EXPECT_LT(distanceToTarget(), start / 4);
    EXPECT_FALSE(driver->driving) << "the target was reached";
    EXPECT_LT(slowest, 20) << "cautious near the target";
    steps(1);
    EXPECT_FLOAT_EQ(parts.router->getFootBrakeValue(), -1);
    EXPECT_FLOAT_EQ(parts.router->getHandBrakeValue(), 1);
    EXPECT_EQ(driver->currentInputValues, engine::Vector2());
}

TEST_F(ComputerDriverTest, WithNoWantedSpeedItNeverPullsAway) {
    driver->maxSpeed = 0;
    target->setPosition(Vector3(0, 0, 40));
    const Vector3 from = parts.root->transform().position();
    steps(100);
    EXPECT_LE(driver->currentInputValues.y, 0);
    // Only a shortfall of speed opens the throttle: the car never moves forward.
    const Vector3 moved = parts.root->transform().position() - from;
    EXPECT_LT(Vector3::dot(moved, parts.root->transform().forward()), 0.1f);
}

}  // namespace

namespace {

// The remote override calls the driver back: its auto-brake switch is copied first, so the car
// brakes to a stop.
TEST_F(ComputerDriverTest, TheRemoteOverrideCallsTheDriverBackWithItsAutoBrake) {
    SceneObject& remote = object("Recall Point");
    auto& recall = remote.addComponent<remoteVehicleNavmeshOverride>();
    recall.mainVehicleAINavMesh = driver;
    recall.setAutoBrakeOnRemoveTargetState = true;
    recall.autoBrakeOnRemoveTarget = true;
    recall.removeVehicleNavmeshTarget();
    EXPECT_TRUE(driver->autoBrakeOnRemoveTarget);
    EXPECT_TRUE(parts.car->autobrakeActive);
}

}  // namespace
