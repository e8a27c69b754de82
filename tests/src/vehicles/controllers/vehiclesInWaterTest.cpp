// A land vehicle in a water volume: the in-water state by its level marker against the surface,
// sinking after the delay, water damage, the engine locked while in water, the state's events,
// the wreck that no longer explodes, and the occupants' underwater state.
#include <gtest/gtest.h>

#include "src/character/playerComponentsManager.h"
#include "src/core/physics/simpleWaterSurfaceSystem.h"
#include "src/core/physics/vehiclePassengerUnderwater.h"
#include "src/vehicles/controllers/regularVehicleOnWater.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// A vehicle kind whose ground contact the test sets.
class groundedVehicle : public vehicleController {
  public:
    bool onGround = true;
    bool isVehicleOnGround() override { return onGround; }
};

class VehiclesInWaterTest : public VehicleScene {
  protected:
    simpleWaterSurfaceSystem* water = nullptr;
    SceneObject* jeep = nullptr;
    groundedVehicle* controller = nullptr;
    vehicleHUDManager* hub = nullptr;
    regularVehicleOnWater* floating = nullptr;
    Transform* marker = nullptr;
    int above = 0, below = 0;

    void SetUp() override {
        SceneObject& pond = object("Pond");
        water = &pond.addComponent<simpleWaterSurfaceSystem>();
        auto& volume = pond.addComponent<engine::BoxCollider>(Vector3(20, 4, 20));
        volume.setIsTrigger(true);
        jeep = &object("Jeep");
        // Out of the pond until a test puts it in.
        jeep->transform().setPosition(Vector3(0, 10, 0));
        auto& body = jeep->addComponent<engine::Rigidbody>();
        // Held in place: the marker's height is what the test moves.
        body.setIsKinematic(true);
        body.setUseGravity(false);
        auto& box = jeep->addComponent<engine::BoxCollider>(Vector3(2, 1, 4));
        hub = &jeep->addComponent<vehicleHUDManager>();
        hub->healthAmount = 100;
        controller = &jeep->addComponent<groundedVehicle>();
        hub->mainVehicleController = controller;
        controller->mainVehicleHUDManager = hub;
        controller->mainRigidbody = &body;
        floating = &jeep->addComponent<regularVehicleOnWater>();
        floating->mainRigidbody = &body;
        floating->mainCollider = &box;
        floating->mainVehicleController = controller;
        floating->mainVehicleHUDManager = hub;
        floating->vehicleGameObject = jeep;
        SceneObject& level = object("Water Level Marker", &jeep->transform());
        level.transform().setLocalPosition(Vector3(0, 1, 0));
        marker = &level.transform();
        floating->vehicleMaxWaterLevelTransform = marker;
        floating->useEventsOnVehicleBelowOrAboveSurface = true;
        floating->eventsOnVehicleAboveSurface.addListener([this] { ++above; });
        floating->eventsOnVehicleBelowSurface.addListener([this] { ++below; });
    }
    // The vehicle's centre `height` above the water surface (the marker 1 m higher).
    void placeAt(float height) { jeep->transform().setPosition(Vector3(0, height, 0)); }
    void enterWater() { floating->setWaterVolumeState(water, true); }
    void seconds(float s) { steps(static_cast<int>(s / physicsFrame + 0.5f)); }
};

TEST_F(VehiclesInWaterTest, AGroundedVehicleClearOfTheSurfaceStaysOutUntilItLeavesTheGround) {
    placeAt(1);  // the marker 2 m above the surface
    enterWater();
    steps(5);
    EXPECT_FALSE(floating->isVehicleBelowWaterLevel);
    EXPECT_FALSE(floating->applyBuoyancyActive) << "only the in-water state floats it";
    controller->onGround = false;
    steps(1);
    EXPECT_TRUE(floating->isVehicleBelowWaterLevel);
    EXPECT_TRUE(floating->applyBuoyancyActive);
    EXPECT_EQ(above, 1) << "entering the in-water state fires the above-surface list";
    EXPECT_EQ(below, 0);
    // Back on the ground with the marker more than 1.2 m clear: the state ends.
    controller->onGround = true;
    placeAt(0.1f);
    steps(1);
    EXPECT_TRUE(floating->isVehicleBelowWaterLevel) << "1.1 m clear is not enough";
    placeAt(0.3f);
    steps(1);
    EXPECT_FALSE(floating->isVehicleBelowWaterLevel);
    EXPECT_EQ(below, 1);
}

TEST_F(VehiclesInWaterTest, ItSinksThreeSecondsAfterEnteringByHalfADensityEveryTenthOfASecond) {
    placeAt(-2.5f);
    const float density = floating->density;
    enterWater();
    steps(1);
    ASSERT_TRUE(floating->isVehicleBelowWaterLevel);
    seconds(2.9f);
    EXPECT_FALSE(floating->vehicleIsSinking);
    EXPECT_FLOAT_EQ(floating->density, density);
    seconds(0.2f);
    EXPECT_TRUE(floating->vehicleIsSinking);
    const float first = floating->density;
    EXPECT_GT(first, density);
    seconds(1);
    // One step of 0.5 each time more than 0.1 s has passed: every sixth 0.02 s step.
    EXPECT_NEAR(floating->density - first, 0.5f * 8, 0.5f * 2);
    // Leaving the volume ends the state and gives the density back.
    floating->setWaterVolumeState(water, false);
    EXPECT_FALSE(floating->isVehicleBelowWaterLevel);
    EXPECT_FALSE(floating->vehicleIsSinking);
    EXPECT_FLOAT_EQ(floating->density, density);
}

TEST_F(VehiclesInWaterTest, TheWaterHurtsAtItsRateAndTheWreckNoLongerExplodes) {
    floating->applyDamageIfVehicleBelowWaterEnabled = true;
    floating->applyDamageIfVehicleBelowWaterRate = 1;
    floating->applyDamageIfVehicleBelowWaterAmount = 5;
    floating->sinkVehicleAfterDelayEnabled = false;
    hub->maxHealthAmount = 100;
    seconds(2);
    placeAt(-2.5f);
    enterWater();
    steps(1);
    EXPECT_NEAR(hub->healthAmount, 95, 0.01f) << "the first hit at once";
    seconds(2.5f);
    // Then one more every second; shields and repeat filtering play no part.
    EXPECT_NEAR(hub->healthAmount, 85, 0.01f);
    EXPECT_FALSE(hub->explodeVehicleWhenDestroyedEnabled);
    EXPECT_FALSE(hub->fadeVehiclePiecesOnDestroyed);
    floating->setWaterVolumeState(water, false);
    EXPECT_FALSE(hub->explodeVehicleWhenDestroyedEnabled) << "not restored on land";
}

TEST_F(VehiclesInWaterTest, TheEngineStopsInTheWaterAndItsInputWorksAgainAfterLeaving) {
    floating->turnOffVehicleOnWaterEnabled = true;
    hub->vehicleUseFuel = false;
    hub->canSetTurnOnState = true;
    steps(1);
    hub->setUsedByAIState(true);
    controller->turnOnOrOff(true, false);
    ASSERT_TRUE(controller->isTurnedOn);
    placeAt(-2.5f);
    enterWater();
    steps(1);
    EXPECT_FALSE(controller->isTurnedOn);
    controller->inputSetTurnOnState();
    EXPECT_FALSE(controller->isTurnedOn) << "locked while in the water";
    floating->setWaterVolumeState(water, false);
    controller->inputSetTurnOnState();
    EXPECT_TRUE(controller->isTurnedOn);
}

TEST_F(VehiclesInWaterTest, AVehicleWithoutAGravityControlFallsAgainAfterTheWater) {
    // Without a gravity control of its own the body uses the world's gravity: leaving the water
    // gives it back rather than leaving the vehicle weightless.
    jeep->getComponent<engine::Rigidbody>()->setUseGravity(true);
    placeAt(-2.5f);
    enterWater();
    steps(1);
    ASSERT_TRUE(floating->isVehicleBelowWaterLevel);
    floating->setWaterVolumeState(water, false);
    EXPECT_TRUE(jeep->getComponent<engine::Rigidbody>()->useGravity());
}

// The occupants: underwater once the car sinks; the one who gets off leaves that state without
// its end events.
class SinkingCarTest : public VehicleScene {};

TEST_F(SinkingCarTest, OccupantsGoUnderwaterWhenItSinksAndGettingOffEndsItSilently) {
    buildCar();
    SceneObject& pond = object("Pond");
    auto& water = pond.addComponent<simpleWaterSurfaceSystem>();
    pond.transform().setPosition(Vector3(0, 10, 0));
    auto& floating = parts.root->addComponent<regularVehicleOnWater>();
    floating.mainRigidbody = parts.car->mainRigidbody.get();
    floating.mainCollider = parts.root->getComponent<engine::BoxCollider>();
    floating.mainVehicleController = parts.car;
    floating.mainVehicleHUDManager = parts.hub;
    floating.vehicleGameObject = parts.root;
    floating.waitTimeBeforeSinking = 0.5f;
    SceneObject& hero = character("Hero", Vector3(-2, 0.9f, 0));
    auto& registry = hero.addComponent<playerComponentsManager>();
    auto& underwater = hero.addComponent<vehiclePassengerUnderwater>();
    registry.mainVehiclePassengerUnderwater = &underwater;
    underwater.useEventsOnUnderwaterStateChange = true;
    int starts = 0, ends = 0;
    underwater.eventOnStartUnderWater.addListener([&] { ++starts; });
    underwater.eventOnEndUnderwater.addListener([&] { ++ends; });
    use(hero);
    ASSERT_TRUE(parts.hub->isBeingDriven);
    parts.car->mainRigidbody->setIsKinematic(true);
    floating.setWaterVolumeState(&water, true);
    steps(1);
    ASSERT_TRUE(floating.isVehicleBelowWaterLevel);
    EXPECT_FALSE(underwater.vehiclePassengerUnderwaterActive) << "not until it sinks";
    steps(30);
    ASSERT_TRUE(floating.vehicleIsSinking);
    EXPECT_TRUE(underwater.vehiclePassengerUnderwaterActive);
    EXPECT_EQ(starts, 1);
    use(hero);
    EXPECT_FALSE(parts.hub->isBeingDriven);
    EXPECT_FALSE(underwater.vehiclePassengerUnderwaterActive);
    EXPECT_EQ(ends, 0);
    // Getting back on the sinking car takes him under again.
    steps(20);
    use(hero);
    ASSERT_TRUE(parts.hub->isBeingDriven);
    EXPECT_TRUE(underwater.vehiclePassengerUnderwaterActive);
    EXPECT_EQ(starts, 2);
}

}  // namespace
