// A car destroyed with people aboard: its driver and passenger are thrown out (or killed, when the
// car does not eject), stand clear of it and are no longer counted aboard; its weapons, camera,
// gravity and interaction trigger go off; its explosion reaches what stands near; its pieces let
// the thrown-out bodies through for a second and then go back to the "Default" layer. Without
// the explosion the occupants stay seated in the dead car.
#include <gtest/gtest.h>

#include "content/scenes/levelLook.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/meshRenderer.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class DestroyedVehicleTest : public VehicleScene {
  protected:
    vehicleWeaponSystem* weapons = nullptr;
    SceneObject* hero = nullptr;
    SceneObject* friendAboard = nullptr;

    void SetUp() override {
        buildCar();
        weapons = &parts.root->addComponent<vehicleWeaponSystem>();
        weapons->hudManager = parts.hub;
        weapons->vehicleCameraManager = parts.camera;
        weapons->actionManager = parts.router;
        weapons->hasBaseRotation = false;
        parts.hub->weaponsManager = weapons;
        parts.rider->currentVehicleWeaponSystem = weapons;
        steps(1);
    }
    // A character with a health of 100 that the damage entry can reach.
    SceneObject& mortal(const char* name, Vector3 at) {
        SceneObject& c = character(name, at);
        auto& life = c.addComponent<health>();
        life.healthAmount = life.maxHealthAmount = 100;
        c.addComponent<playerComponentsManager>().mainHealth = &life;
        return c;
    }
    // The hero drives (from the driver's door) and a friend sits beside him (from the other).
    void board() {
        hero = &mortal("Hero", Vector3(-2.5f, 0.9f, 0));
        use(*hero);
        friendAboard = &mortal("Friend", Vector3(2.5f, 0.9f, 0));
        use(*friendAboard);
        ASSERT_TRUE(parts.rider->isPassengerAboard(hero));
        ASSERT_TRUE(parts.rider->isPassengerAboard(friendAboard));
        ASSERT_TRUE(parts.hub->isBeingDriven);
        ASSERT_TRUE(weapons->weaponsActivate) << "the driver's weapons are on";
    }
    static float life(SceneObject& c) { return c.getComponent<health>()->healthAmount; }
};

// Thrown out: both stand beside the wreck, alive, unparented, with their own bodies back, and
// nobody is aboard; the car's weapons, camera and trigger are off.
TEST_F(DestroyedVehicleTest, AnEjectingWreckThrowsOutItsDriverAndPassenger) {
    parts.rider->ejectPlayerWhenDestroyed = true;
    parts.rider->ejectingPlayerForce = 4;
    board();
    parts.hub->damageVehicle(100);
    ASSERT_TRUE(parts.hub->vehicleIsDestroyed());
    EXPECT_TRUE(parts.rider->vehicleDestroyed);
    EXPECT_TRUE(parts.rider->passengerGameObjectList.empty());
    EXPECT_FALSE(parts.rider->passengersOnVehicle);
    EXPECT_FALSE(parts.hub->isBeingDriven);
    EXPECT_FALSE(parts.hub->passengersOnVehicle);
    for (SceneObject* c : {hero, friendAboard}) {
        EXPECT_FALSE(parts.rider->isPassengerAboard(c)) << c->name();
        EXPECT_EQ(c->transform().parent(), nullptr) << c->name();
        EXPECT_FALSE(c->getComponent<engine::Rigidbody>()->isKinematic()) << c->name();
        EXPECT_TRUE(c->getComponent<engine::CapsuleCollider>()->enabled()) << c->name();
        EXPECT_FALSE(c->getComponent<playerController>()->driving) << c->name();
        EXPECT_EQ(life(*c), 100) << c->name();
    }
    for (const auto& seat : parts.rider->IKVehiclePassengersList) {
        EXPECT_TRUE(seat.vehicleSeatInfo.seatIsFree);
        EXPECT_EQ(seat.vehicleSeatInfo.currentPassenger.get(), nullptr);
    }
    EXPECT_FALSE(weapons->weaponsActivate);
    EXPECT_FALSE(parts.camera->enabled());
    EXPECT_FALSE(parts.rider->mainCollider->enabled()) << "nobody can use the wreck";
    EXPECT_FALSE(parts.car->enabled());
    // They land on the ground beside it, not on the seats.
    steps(100);
    for (SceneObject* c : {hero, friendAboard}) {
        EXPECT_LT(c->transform().position().y, 1.3f) << c->name();
        EXPECT_GT(std::abs(c->transform().position().x), 0.5f) << c->name();
        EXPECT_FALSE(parts.rider->isPassengerAboard(c)) << c->name();
    }
}

// Without ejection everybody who sat in the wreck dies, the vehicle named as the cause.
TEST_F(DestroyedVehicleTest, AWreckThatDoesNotEjectKillsEverybodyAboard) {
    board();
    parts.hub->damageVehicle(100);
    for (SceneObject* c : {hero, friendAboard}) {
        EXPECT_FALSE(parts.rider->isPassengerAboard(c)) << c->name();
        EXPECT_EQ(c->transform().parent(), nullptr) << c->name();
        EXPECT_LE(life(*c), 0) << c->name();
        EXPECT_TRUE(c->getComponent<health>()->dead) << c->name();
    }
    EXPECT_FALSE(weapons->weaponsActivate);
}

// A remote driver never sat in the car: it gets its control back and lives.
TEST_F(DestroyedVehicleTest, ARemoteDriverIsNotKilledByTheWreck) {
    parts.rider->setCanBeDrivenRemotelyState(true);
    SceneObject& pilot = mortal("Pilot", Vector3(-2.5f, 0.9f, 0));
    use(pilot);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&pilot));
    ASSERT_TRUE(parts.hub->isBeingDriven);
    parts.hub->damageVehicle(100);
    EXPECT_FALSE(parts.rider->isPassengerAboard(&pilot));
    EXPECT_EQ(life(pilot), 100);
    EXPECT_FALSE(pilot.getComponent<playerController>()->driving);
}

// A computer-run character at the wheel of a parked car is thrown out like a player.
TEST_F(DestroyedVehicleTest, AComputerRunDriverIsThrownOutToo) {
    parts.rider->ejectPlayerWhenDestroyed = true;
    SceneObject& bot = mortal("Bot", Vector3(-2.5f, 0.9f, 0));
    bot.getComponent<playerController>()->usedByAI = true;
    use(bot);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&bot));
    ASSERT_TRUE(parts.rider->currentDriverIsAI());
    parts.hub->damageVehicle(100);
    EXPECT_FALSE(parts.rider->isPassengerAboard(&bot));
    EXPECT_EQ(bot.transform().parent(), nullptr);
    EXPECT_FALSE(parts.hub->isBeingDriven);
    EXPECT_EQ(life(bot), 100);
    steps(100);
    EXPECT_LT(bot.transform().position().y, 1.3f) << "on the ground";
}

// A car that only breaks down (no explosion): the occupants stay seated, the weapons still go
// off, the controller stops, and the camera and trigger stay on.
TEST_F(DestroyedVehicleTest, AWreckWithoutExplosionKeepsItsOccupantsSeated) {
    parts.hub->setExplodeVehicleWhenDestroyedEnabledState(false);
    board();
    parts.hub->damageVehicle(100);
    ASSERT_TRUE(parts.rider->vehicleDestroyed);
    EXPECT_TRUE(parts.rider->isPassengerAboard(hero));
    EXPECT_TRUE(parts.rider->isPassengerAboard(friendAboard));
    EXPECT_EQ(life(*hero), 100);
    EXPECT_FALSE(weapons->weaponsActivate);
    EXPECT_FALSE(parts.car->enabled());
    EXPECT_TRUE(parts.camera->enabled());
    EXPECT_TRUE(parts.rider->mainCollider->enabled());
}

// The explosion hurts a bystander and throws a crate in its radius; what stands outside it is
// left alone.
TEST_F(DestroyedVehicleTest, TheExplosionReachesWhatStandsInItsRadius) {
    IKDrivingSystem& rider = *parts.rider;
    rider.useExplosionForceWhenDestroyed = true;
    rider.explosionRadius = 6;
    rider.explosionDamage = 30;
    rider.explosionForce = 8;
    rider.forceMode = engine::ForceMode::VelocityChange;
    SceneObject& near = mortal("Bystander", Vector3(4, 0.9f, 2));
    SceneObject& far = mortal("Far Bystander", Vector3(12, 0.9f, 0));
    SceneObject& crate = object("Crate");
    crate.transform().setPosition(Vector3(-3.5f, 0.5f, 2));
    auto& crateBody = crate.addComponent<engine::Rigidbody>();
    crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    steps(20);
    ASSERT_LT(crateBody.velocity().magnitude(), 0.05f);
    parts.hub->damageVehicle(100);
    EXPECT_EQ(life(near), 70);
    EXPECT_EQ(life(far), 100);
    steps(1);
    EXPECT_GT(crateBody.velocity().magnitude(), 1) << "thrown by the blast";
    EXPECT_LT(crateBody.velocity().x, 0) << "away from the car";
}

// The collider task: the wreck's pieces ignore the thrown-out driver's body and ragdoll at
// first, collide with them again after a second, and half a second later leave the layer
// "Ignore Raycast" for "Default".
TEST_F(DestroyedVehicleTest, TheWrecksPiecesLetTheDriverThroughForASecond) {
    vehicleHUDManager& hub = *parts.hub;
    hub.removePiecesWhenDestroyed = true;
    hub.fadeVehiclePiecesOnDestroyed = false;
    hub.timeToFadePieces = 60;
    SceneObject& door = object("Door");
    door.transform().setParent(&parts.root->transform(), false);
    door.transform().setLocalPosition(Vector3(-1, 0.3f, 0));
    content::giveBoxLook(door, Vector3(0.1f, 0.8f, 1));
    hub.vehiclePartInfoList = {
        {&door, door.getComponent<engine::MeshRenderer>(), nullptr, nullptr, false}};
    parts.rider->ejectPlayerWhenDestroyed = true;
    board();
    // The driver's ragdoll: one limb collider is enough to see it let through.
    SceneObject& arm = object("Hero Arm", &hero->transform());
    auto& limb = arm.addComponent<engine::SphereCollider>(0.2f);
    auto& ragdoll = hero->addComponent<ragdollActivator>();
    ragdoll.colliderBodyParts = {&limb};
    hero->getComponent<playerComponentsManager>()->mainRagdollActivator = &ragdoll;
    parts.rider->passengerComponentsList[0].mainRagdollActivator = &ragdoll;
    hub.damageVehicle(100);
    ASSERT_EQ(hub.colliderWithMeshesParts.size(), 1u);
    engine::Collider& piece = *hub.colliderWithMeshesParts[0];
    engine::Collider& body = *hero->getComponent<engine::CapsuleCollider>();
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(piece, body));
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(piece, limb));
    EXPECT_EQ(door.layer(), 2) << "Ignore Raycast";
    steps(45);  // 0.9 s
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(piece, body));
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(piece, limb));
    steps(10);  // 1.1 s
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(piece, body));
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(piece, limb));
    EXPECT_EQ(door.layer(), 2);
    steps(25);  // 1.6 s
    EXPECT_EQ(door.layer(), 0) << "Default";
}

// Without anybody aboard the pieces go to "Default" after half a second.
TEST_F(DestroyedVehicleTest, AnEmptyWrecksPiecesGoBackToDefaultAfterHalfASecond) {
    vehicleHUDManager& hub = *parts.hub;
    hub.removePiecesWhenDestroyed = true;
    hub.fadeVehiclePiecesOnDestroyed = false;
    hub.timeToFadePieces = 60;
    SceneObject& door = object("Door");
    door.transform().setParent(&parts.root->transform(), false);
    content::giveBoxLook(door, Vector3(0.1f, 0.8f, 1));
    hub.vehiclePartInfoList = {
        {&door, door.getComponent<engine::MeshRenderer>(), nullptr, nullptr, false}};
    hub.damageVehicle(100);
    EXPECT_EQ(door.layer(), 2);
    steps(20);  // 0.4 s
    EXPECT_EQ(door.layer(), 2);
    steps(10);  // 0.6 s
    EXPECT_EQ(door.layer(), 0);
}

// A bystander in reach of the car when it blows up can no longer use it: the car leaves its
// device list and its current vehicle, and its use icon may not show.
TEST_F(DestroyedVehicleTest, ABystanderInReachCanNoLongerUseTheWreck) {
    parts.hub->layerForPassengers = 1 << 0;  // the walker's layer reaches the rider
    SceneObject& walker = character("Walker", Vector3(-6, 0.9f, 0));
    auto& devices = walker.addComponent<usingDevicesSystem>();
    devices.canUseDevices = true;
    devices.tagsForDevices = {"vehicle"};
    devices.playerControllerManager = walker.getComponent<playerController>();
    devices.mainCollider = walker.getComponent<engine::CapsuleCollider>();
    walker.transform().setPosition(Vector3(-2.2f, 0.9f, 0));
    steps(5);
    ASSERT_TRUE(devices.existInDeviceList(parts.root));
    ASSERT_EQ(parts.rider->usingDevicesManagerDetectedList.size(), 1u);
    EXPECT_EQ(devices.getCurrentVehicle(), parts.root);
    parts.hub->damageVehicle(100);
    EXPECT_FALSE(devices.existInDeviceList(parts.root));
    EXPECT_EQ(devices.getCurrentVehicle(), nullptr);
    EXPECT_FALSE(devices.isIconButtonCanBeShown());
    steps(10);
    EXPECT_FALSE(devices.existInDeviceList(parts.root)) << "its trigger is off";
}

}  // namespace
