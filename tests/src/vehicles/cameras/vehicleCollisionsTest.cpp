// A car driven into a wall: its damage by the impact speed, none below the threshold or from an
// object on the ignore list, and the driver's camera shaken by the damage.
#include "content/scenes/levelLook.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/useInventoryObject.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/cameras/vehicleCameraShake.h"
#include "tests/src/vehicles/vehicleScene.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class VehicleCollisionsTest : public VehicleScene {
  protected:
    SceneObject* wall = nullptr;
    void SetUp() override {
        buildCar();
        wall = &object("Wall");
        wall->transform().setPosition(Vector3(0, 1, 12));
        wall->addComponent<engine::BoxCollider>(Vector3(10, 3, 1));
        vehicleHUDManager& hub = *parts.hub;
        hub.receiveDamageFromCollision = true;
        hub.useCurrentVelocityAsDamage = true;
        hub.minVelocityToDamageCollision = 3;
    }
    // Drives at the wall until the body hits it or `seconds` pass.
    void driveIntoWall(float seconds) {
        driveByRequests(Vector2(0, 1));
        for (int i = 0; i < seconds / physicsFrame && parts.hub->healthAmount == 100; ++i) steps(1);
    }
};

TEST_F(VehicleCollisionsTest, TheImpactSpeedIsTheDamageAboveItsThreshold) {
    float speedBefore = 0;
    driveByRequests(Vector2(0, 1));
    for (int i = 0; i < 300 && parts.hub->healthAmount == 100; ++i) {
        speedBefore = parts.car->mainRigidbody->velocity().magnitude();
        steps(1);
    }
    const float damage = 100 - parts.hub->healthAmount;
    EXPECT_GT(damage, 3);
    EXPECT_NEAR(damage, speedBefore, speedBefore * 0.5f);
}

TEST_F(VehicleCollisionsTest, ASlowBumpOrAnIgnoredObjectDoesNoDamage) {
    parts.hub->minVelocityToDamageCollision = 50;
    driveIntoWall(6);
    EXPECT_EQ(parts.hub->healthAmount, 100);
    parts.hub->minVelocityToDamageCollision = 3;
    parts.hub->addObjectToIgnoreCollision(wall);
    parts.hub->addObjectToIgnoreCollision(wall);  // once
    EXPECT_EQ(parts.hub->objectsToIgnoreCollisions.size(), 1u);
    driveByRequests(Vector2(0, -1));
    steps(100);
    driveIntoWall(6);
    EXPECT_EQ(parts.hub->healthAmount, 100);
    parts.hub->removeObjectToIgnoreCollision(wall);
    EXPECT_FALSE(parts.hub->objectsToIgnoreOnCollisionsActive);
}

// A hard impact throws the driver out; below the launch speed he stays seated.
TEST_F(VehicleCollisionsTest, AHardImpactThrowsTheOccupantsOutAboveItsSpeed) {
    vehicleHUDManager& hub = *parts.hub;
    hub.launchDriverOnCollision = true;
    hub.minCollisionVelocityToLaunch = 100;
    SceneObject& hero = character("Hero", Vector3(-2.5f, 0.9f, 0));
    use(hero);
    ASSERT_TRUE(hub.isBeingDriven);
    driveIntoWall(6);
    ASSERT_LT(hub.healthAmount, 100) << "it hit the wall";
    EXPECT_TRUE(parts.rider->isPassengerAboard(&hero)) << "too slow to be thrown";

    driveByRequests(Vector2(0, -1));
    steps(100);
    hub.healthAmount = 100;
    hub.minCollisionVelocityToLaunch = 3;
    driveIntoWall(6);
    steps(1);
    EXPECT_FALSE(parts.rider->isPassengerAboard(&hero));
    EXPECT_FALSE(hub.isBeingDriven);
    EXPECT_EQ(hero.transform().parent(), nullptr);
}

TEST_F(VehicleCollisionsTest, ADrivenCarsDamageShakesItsCamera) {
    SceneObject& hero = character("Hero", Vector3(-2.5f, 0.9f, 0));
    use(hero);
    ASSERT_TRUE(parts.hub->isBeingDriven);
    parts.hub->damageVehicle(10);
    EXPECT_EQ(parts.camera->shakingManager->currentBobStateName, "External Force");
}

TEST_F(VehicleCollisionsTest, ARepairMakesAWreckWholeAgainAndLeavesAnIntactCarAlone) {
    int repaired = 0;
    parts.hub->eventOnFixDestroyedVehicle.addListener([&] { ++repaired; });
    parts.hub->fixDestroyedVehicle();
    EXPECT_EQ(repaired, 0) << "intact: nothing to repair";
    parts.hub->vehicleUseFuel = true;
    parts.hub->fuelAmount = 20;
    parts.hub->damageVehicle(100);
    ASSERT_TRUE(parts.hub->vehicleIsDestroyed());
    EXPECT_TRUE(parts.car->mainRigidbody->isKinematic()) << "the wreck stays where it is";
    EXPECT_TRUE(parts.car->vehicleDestroyed);
    parts.hub->fixDestroyedVehicle();
    EXPECT_EQ(repaired, 1);
    EXPECT_FALSE(parts.hub->vehicleIsDestroyed());
    EXPECT_EQ(parts.hub->healthAmount, 100);
    EXPECT_EQ(parts.hub->fuelAmount, parts.hub->maxFuelAmount);
    EXPECT_FALSE(parts.car->vehicleDestroyed);
    EXPECT_FALSE(parts.rider->vehicleDestroyed);
}

// A wreck set to be removed: its pieces get bodies and colliders and leave the raycasts, fade
// out from `timeToFadePieces` on over 5 s, and then the vehicle is removed.
TEST_F(VehicleCollisionsTest, AWreckFadesItsPiecesAfterItsTimeAndIsRemoved) {
    vehicleHUDManager& hub = *parts.hub;
    hub.removePiecesWhenDestroyed = true;
    SceneObject& door = object("Door");
    door.transform().setParent(&parts.root->transform(), false);
    content::giveBoxLook(door, Vector3(0.1f, 0.8f, 1));
    auto* look = door.getComponent<engine::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    hub.vehiclePartInfoList = {{&door, look, nullptr, nullptr, false}};
    const engine::Ref<SceneObject> car = parts.root;
    hub.damageVehicle(100);
    ASSERT_TRUE(hub.vehicleIsDestroyed());
    EXPECT_NE(door.getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(door.getComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(door.layer(), 2) << "Ignore Raycast";
    ASSERT_EQ(hub.rendererParts.size(), 1u);
    const engine::Ref<engine::Material> paint = hub.rendererParts[0];
    steps(140);  // 2.8 s: not yet fading
    EXPECT_FLOAT_EQ(paint->color().a, 1);
    steps(160);  // 6 s after: 3 s into the 5 s fade
    EXPECT_NEAR(paint->color().a, 0.4f, 0.03f);
    EXPECT_TRUE(car) << "still there while it fades";
    steps(150);
    EXPECT_FALSE(car) << "removed once faded";
}

// The gas tank's trigger closes when the tank is filled up and opens once fuel is used or taken.
TEST_F(VehicleCollisionsTest, AFullTankClosesTheGasTankAndDrivingOpensItAgain) {
    SceneObject& tank = object("Gas Tank");
    auto& trigger = tank.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    trigger.setIsTrigger(true);
    auto& use = tank.addComponent<useInventoryObject>();
    use.mainCollider = &trigger;
    vehicleHUDManager& hub = *parts.hub;
    hub.gasTankManager = &use;
    hub.vehicleUseFuel = true;
    hub.maxFuelAmount = 100;
    hub.fuelAmount = 50;
    hub.fuelUseRate = 10;
    hub.getFuel(60);
    EXPECT_EQ(hub.fuelAmount, 100);
    EXPECT_FALSE(trigger.enabled());
    EXPECT_TRUE(hub.checkIfMaxFuel());
    EXPECT_EQ(hub.getFuelAmountToLimit(), 0);
    EXPECT_TRUE(hub.useFuel());
    EXPECT_LT(hub.fuelAmount, 100);
    EXPECT_TRUE(trigger.enabled());
    // Fuel taken from outside opens it too.
    hub.getFuel(60);
    ASSERT_FALSE(trigger.enabled());
    hub.removeFuel(5);
    EXPECT_EQ(hub.fuelAmount, 95);
    EXPECT_TRUE(trigger.enabled());
}

// Removed at once, the car takes its camera with it and leaves its driver standing.
TEST_F(VehicleCollisionsTest, ACarRemovedAtOnceTakesItsCameraAndPutsItsDriverOff) {
    SceneObject& hero = character("Hero", Vector3(-2.5f, 0.9f, 0));
    use(hero);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&hero));
    parts.hub->destroyVehicleAtOnce();
    steps(1);
    EXPECT_EQ(SceneObject::find("Car"), nullptr);
    EXPECT_EQ(SceneObject::find("Car Camera"), nullptr);
    ASSERT_NE(SceneObject::find("Hero"), nullptr);
    EXPECT_EQ(hero.transform().parent(), nullptr);
}

// Seated as a passenger from outside, a player takes the passenger seat of an undriven car.
TEST_F(VehicleCollisionsTest, APassengerSeatedFromOutsideTakesAPassengerSeat) {
    SceneObject& hero = character("Hero", Vector3(-2.5f, 0.9f, 0));  // at the driver's door
    // Seated from outside through its device user.
    auto& devices = hero.addComponent<usingDevicesSystem>();
    devices.canUseDevices = true;
    devices.playerControllerManager = hero.getComponent<playerController>();
    parts.rider->setPassengerExternally(&hero);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&hero));
    EXPECT_EQ(parts.rider->IKVehiclePassengersList[1].vehicleSeatInfo.currentPassenger.get(),
              &hero);
    EXPECT_TRUE(parts.rider->IKVehiclePassengersList[0].vehicleSeatInfo.seatIsFree);
    EXPECT_FALSE(parts.rider->getOnlyPassengerSeatActive);
    EXPECT_TRUE(parts.rider->playerIsAlwaysDriver);
}

}  // namespace

namespace {

class SelfDestructionTest : public VehicleScene {};

// The driver's self-destruct input counts down and destroys the car; started again during the
// countdown it cancels it; started from outside the driver can no longer stop it.
TEST_F(SelfDestructionTest, TheCountdownDestroysTheCarAndASecondPressCancelsIt) {
    buildCar();
    parts.hub->canUseSelfDestruct = true;
    parts.hub->selfDestructDelay = 1;
    parts.hub->inputSelfDestruct();
    EXPECT_FALSE(parts.hub->selfDestructionActivated) << "nobody drives";
    driveByRequests(engine::Vector2());
    steps(1);
    parts.hub->inputSelfDestruct();
    EXPECT_TRUE(parts.hub->selfDestructionActivated);
    steps(25);
    parts.hub->inputSelfDestruct();
    EXPECT_FALSE(parts.hub->selfDestructionActivated) << "cancelled";
    steps(50);
    EXPECT_FALSE(parts.hub->vehicleIsDestroyed());

    parts.hub->activateSelfDestructionOnVehicleExternally(0.5f);
    EXPECT_FALSE(parts.hub->canUseSelfDestruct);
    parts.hub->inputSelfDestruct();  // the driver cannot stop it
    EXPECT_TRUE(parts.hub->selfDestructionActivated);
    steps(30);
    EXPECT_TRUE(parts.hub->vehicleIsDestroyed());
    EXPECT_TRUE(parts.hub->selfDestructionActivated) << "stays set after the countdown";
}

}  // namespace
