// The state hub's amounts, damage road and flags, and the controller base's input step.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class StateHubTest : public VehicleScene {
  protected:
    void SetUp() override { buildCar(); }
};

TEST_F(StateHubTest, AmountsStartFromTheirMaximaAndFuelRunsOut) {
    vehicleHUDManager& hub = *parts.hub;
    EXPECT_EQ(hub.auxHealthAmount, 100);
    // A maximum of 0 takes the starting amount (checked on a hub of its own).
    engine::SceneObject& other = object("Other");
    auto& fresh = other.addComponent<vehicleHUDManager>();
    fresh.maxHealthAmount = 0;
    fresh.healthAmount = 80;
    steps(1);
    EXPECT_EQ(fresh.maxHealthAmount, 80);
    EXPECT_EQ(fresh.auxHealthAmount, 80);

    hub.vehicleUseFuel = true;
    hub.fuelAmount = 0.01f;
    hub.fuelUseRate = 100;
    EXPECT_TRUE(hub.useFuel());  // the frame that empties the tank still answers true
    EXPECT_EQ(hub.fuelAmount, 0);
    EXPECT_FALSE(hub.useFuel());
    EXPECT_FALSE(hub.hasFuel());
    // Without fuel the engine cannot be started.
    driveByRequests(Vector2(0, 0));
    parts.car->turnOnOrOff(false, true);
    parts.car->setEngineOnOrOffState();
    EXPECT_FALSE(parts.car->isTurnedOn);

    EXPECT_FALSE(hub.useBoost(false));
    hub.infiniteBoost = true;
    hub.maxBoostAmount = 50;
    EXPECT_TRUE(hub.useBoost(true));
    EXPECT_EQ(hub.boostAmount, 50);
}

TEST_F(StateHubTest, DamageFiltersRepeatsAndWeakSpotsKill) {
    vehicleHUDManager& hub = *parts.hub;
    engine::SceneObject& bullet = object("Bullet");
    const Vector3 at = parts.root->transform().position();
    hub.setDamage(10, Vector3::forward(), at, nullptr, &bullet, false, false, false);
    hub.setDamage(10, Vector3::forward(), at, nullptr, &bullet, false, false, false);
    EXPECT_EQ(hub.healthAmount, 90);  // the same bullet within 0.4 s counts once
    hub.setDamage(10, Vector3::forward(), at, nullptr, &bullet, true, false, false);
    EXPECT_EQ(hub.healthAmount, 80);  // constant damage is never filtered
    steps(25);                        // half a second without damage
    hub.setDamage(10, Vector3::forward(), at, nullptr, &bullet, false, false, false);
    EXPECT_EQ(hub.healthAmount, 70);
    const float before = hub.lastDamageTime;
    hub.setDamage(-5, Vector3::forward(), at, nullptr, nullptr, true, false, false);
    EXPECT_EQ(hub.healthAmount, 70);
    EXPECT_EQ(hub.lastDamageTime, before);

    // A one-shot weak spot needs more than its minimum.
    vehicleHUDManager::damageReceiverInfo spot;
    spot.name = "Tank";
    spot.spotTransform = &parts.root->transform();
    spot.killedWithOneShoot = true;
    spot.needMinValueToBeKilled = true;
    spot.minValueToBeKilled = 20;
    hub.advancedSettings.damageReceiverList.push_back(spot);
    hub.useWeakSpots = true;
    hub.setDamage(20, Vector3::forward(), at, nullptr, nullptr, true, true, false);
    EXPECT_EQ(hub.healthAmount, 50);
    hub.setDamage(21, Vector3::forward(), at, nullptr, nullptr, true, true, false);
    EXPECT_EQ(hub.healthAmount, 0);
    EXPECT_TRUE(hub.destroyed);
    EXPECT_TRUE(hub.isDead());
}

TEST_F(StateHubTest, TheControllerReadsItsDriverOnlyWhileDriven) {
    carController& car = *parts.car;
    parts.router->overrideInputValues(Vector2(0.5f, 1), 0, 0, true);
    steps(2);
    EXPECT_EQ(car.verticalAxis, 0);  // nobody drives: the axes read 0
    EXPECT_FALSE(car.isPlayerUsingInput());
    driveByRequests(Vector2(0.5f, 1));
    EXPECT_TRUE(parts.hub->isBeingDriven);
    EXPECT_TRUE(car.isTurnedOn);
    steps(1);
    EXPECT_EQ(car.horizontalAxis, 0.5f);
    EXPECT_EQ(car.motorInput, 1);
    EXPECT_TRUE(car.moving);
    // A gear change cuts forward throttle and lets reverse through.
    car.changeGear(1);
    steps(1);
    EXPECT_EQ(car.motorInput, 0);
    parts.router->overrideInputValues(Vector2(0, -1), 0, 0, true);
    steps(1);
    EXPECT_EQ(car.motorInput, -1);
    // Turbo without a boost reserve ends in the next frame.
    car.vehicleControllerSettings.canUseBoost = true;
    car.vehicleControllerSettings.maxBoostMultiplier = 2;
    parts.hub->inputHoldOrReleaseTurbo(true);
    EXPECT_TRUE(car.usingBoost);
    steps(1);
    EXPECT_FALSE(car.usingBoost);
    EXPECT_EQ(car.boostInput, 1);
    // The hand brake of the requests counts as braking.
    parts.router->overrideInputValues(Vector2(0, 0), 0, 1, true);
    EXPECT_TRUE(car.isBrakeActive());
}

TEST_F(StateHubTest, TheVehicleKnowsItsOwnSurfaces) {
    EXPECT_TRUE(parts.hub->checkIfDetectSurfaceBelongToVehicle(
        parts.root->getComponent<engine::BoxCollider>()));
    engine::SceneObject& ground = *engine::SceneObject::find("Ground");
    EXPECT_FALSE(
        parts.hub->checkIfDetectSurfaceBelongToVehicle(ground.getComponent<engine::BoxCollider>()));
}

}  // namespace

namespace {

// The facade's world services: jump platforms reach the car through the hub's lists only while
// they are on; the horn without a driver calls nobody; the eject with free floating asks the
// rider system for it once; the camera steer follows the look within full lock.
TEST_F(StateHubTest, JumpPlatformsTheHornAndTheFreeFloatingEjectGoThroughTheHub) {
    vehicleHUDManager& hub = *parts.hub;
    std::vector<Vector3> jumps;
    float power = 0;
    hub.jumpPlatformEvent.addListener([&](Vector3 d) { jumps.push_back(d); });
    hub.setNewJumpPowerEvent.addListener([&](float p) { power = p; });
    hub.useJumpPlatform(Vector3(0, 5, 0));
    hub.useJumpPlatformWithKeyButton(true, 7);
    hub.useJumpPlatformEvents = false;
    hub.useJumpPlatform(Vector3(0, 9, 0));
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0], Vector3(0, 5, 0));
    EXPECT_EQ(power, 7);

    hub.useHornToCallFriends = true;
    hub.activateHorn();  // no driver: nothing to call, nothing breaks

    hub.canEjectFromVehicle = true;
    hub.inputEjectWithFreeFloatingMode();  // not driven: nothing
    EXPECT_FALSE(parts.rider->activateFreeFloatingModeOnEjectEnabled);
    hub.ejectFromVehicleWithFreeFloatingMode();
    EXPECT_TRUE(parts.rider->activateFreeFloatingModeOnEjectEnabled) << "nobody aboard to use it";

    // The camera steer: looking ahead-right steers right, looking behind is full lock, and
    // reversing steers the other way.
    vehicleController& car = *parts.car;
    const struct {
        Vector3 look;
        float forward;
        float steer;
    } cases[] = {{Vector3(0.5f, 0, 0.8f), 1, 0.5f},
                 {Vector3(0.1f, 0, -0.9f), 1, 1},
                 {Vector3(-0.2f, 0, -0.9f), 1, -1},
                 {Vector3(0.5f, 0, 0.8f), -1, -0.5f}};
    for (const auto& c : cases) {
        car.localLook = c.look;
        car.axisValues = Vector2(0, c.forward);
        car.updateCameraSteerState();
        EXPECT_FLOAT_EQ(car.horizontalAxis, c.steer);
    }
}

}  // namespace

namespace {

// A computer-driven empty car: a character getting in takes over (the enter list is called),
// and when he gets out the exit list is called and the computer driver drives it again.
TEST_F(StateHubTest, APassengerChangeOfAComputerDrivenCarCallsItsListsAndGivesItBack) {
    vehicleHUDManager& hub = *parts.hub;
    hub.useEventsToCheckIfVehicleUsedByAIOnPassengerEnterExit = true;
    int entered = 0, left = 0;
    hub.eventToCheckIfVehicleUsedByAIOnPassengerEnter.addListener([&] { ++entered; });
    hub.eventToCheckIfVehicleUsedByAIOnPassengerExit.addListener([&] { ++left; });
    std::vector<engine::SceneObject*> sent;
    hub.useEventToSendPassenger = true;
    hub.eventToSendPassengerOnGetOn.addListener([&](engine::SceneObject* p) { sent.push_back(p); });
    driveByRequests(Vector2(0, 0));
    ASSERT_TRUE(hub.isBeingDriven);
    engine::SceneObject& hero = character("Hero", Vector3(-2.5f, 0.9f, 0));
    use(hero);
    EXPECT_TRUE(parts.rider->isPassengerAboard(&hero));
    EXPECT_EQ(hub.getCurrentDriver(), &hero);
    EXPECT_EQ(entered, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], &hero);
    steps(10);
    use(hero);
    EXPECT_FALSE(parts.rider->isPassengerAboard(&hero));
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(hub.isBeingDriven) << "the computer driver has it again";
}

}  // namespace
