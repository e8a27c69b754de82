// Seats, getting on and off, get-off placement with blocked sides, and ejection.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/riders/QRNRiderSocketSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Vector3;

namespace {

class RidersTest : public VehicleScene {
  protected:
    void SetUp() override { buildCar(); }
    engine::SceneObject& wall(const char* name, Vector3 at) {
        engine::SceneObject& w = object(name);
        w.transform().setPosition(at);
        w.addComponent<engine::BoxCollider>(Vector3(0.4f, 3, 6));
        return w;
    }
    // A character whose device user can use the car.
    usingDevicesSystem& deviceUser(engine::SceneObject& c) {
        auto& devices = c.addComponent<usingDevicesSystem>();
        devices.canUseDevices = true;
        devices.playerControllerManager = c.getComponent<playerController>();
        devices.mainCollider = c.getComponent<engine::CapsuleCollider>();
        return devices;
    }
    IKDrivingSystem::seatInfo& seat(int i) {
        return parts.rider->IKVehiclePassengersList[i].vehicleSeatInfo;
    }
};

TEST_F(RidersTest, ThePlayerGetsOnAsDriverAndOffBesideTheDoor) {
    engine::SceneObject& hero = character("Hero", Vector3(-2, 0.9f, 0));
    use(hero);
    EXPECT_TRUE(parts.hub->isBeingDriven);
    EXPECT_TRUE(parts.car->driving);
    EXPECT_TRUE(parts.car->isTurnedOn);  // the car starts when its driver gets on
    EXPECT_FALSE(seat(0).seatIsFree);
    EXPECT_EQ(parts.rider->getcurrentDriver(), &hero);
    // Seated: motor paused, body carried by the seat, own collider off.
    auto* motor = hero.getComponent<playerController>();
    EXPECT_FALSE(motor->enabled());
    EXPECT_TRUE(hero.getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(hero.getComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_TRUE(hero.transform().isChildOf(parts.root->transform()));
    steps(10);
    EXPECT_LT(Vector3::distance(hero.transform().position(), seat(0).seatTransform->position()),
              1e-3f);

    use(hero);
    EXPECT_FALSE(parts.hub->isBeingDriven);
    EXPECT_FALSE(parts.car->driving);
    EXPECT_FALSE(parts.car->isTurnedOn);
    EXPECT_TRUE(seat(0).seatIsFree);
    EXPECT_TRUE(parts.rider->passengerGameObjectList.empty());
    EXPECT_TRUE(motor->enabled());
    EXPECT_FALSE(hero.getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(hero.getComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_EQ(hero.transform().parent(), nullptr);
    // Left of the driver's door, put down on the ground by the get-off ray.
    const Vector3 at = hero.transform().position();
    EXPECT_NEAR(at.x, -1.6f, 0.05f);
    EXPECT_NEAR(at.y, 0.0f, 0.05f);
}

// The character's devices user offers the car once it stands in the car's reach; its use
// button gets it on (the car then is its only device) and off again.
TEST_F(RidersTest, ASeatedCharactersAnimationIDsAreClearedAndGivenBackOnGettingOff) {
    engine::SceneObject& hero = character("Hero", Vector3(-2, 0.9f, 0));
    auto* motor = hero.getComponent<playerController>();
    motor->playerStatusID = 2;
    motor->currentIdleID = 3;
    motor->currentStrafeID = 1;
    use(hero);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&hero));
    EXPECT_EQ(motor->playerStatusID, 0);
    EXPECT_EQ(motor->currentIdleID, 0);
    EXPECT_EQ(motor->currentStrafeID, 0);
    steps(5);
    use(hero);
    ASSERT_FALSE(parts.rider->isPassengerAboard(&hero));
    EXPECT_EQ(motor->playerStatusID, 2);
    EXPECT_EQ(motor->currentIdleID, 3);
    EXPECT_EQ(motor->currentStrafeID, 1);
}

TEST_F(RidersTest, TheDevicesUserOffersTheCarAndItsUseButtonGetsOnAndOff) {
    engine::SceneObject& hero = character("Hero", Vector3(-6, 0.9f, 0));
    auto& devices = hero.addComponent<usingDevicesSystem>();
    devices.canUseDevices = true;
    devices.tagsForDevices = {"vehicle"};
    devices.playerControllerManager = hero.getComponent<playerController>();
    devices.mainCollider = hero.getComponent<engine::CapsuleCollider>();
    steps(5);
    // Out of reach: nothing offered, the button does nothing.
    EXPECT_EQ(devices.getCurrentDeviceToUse(), nullptr);
    devices.inputActivateDevice();
    EXPECT_FALSE(parts.hub->isBeingDriven);

    hero.transform().setPosition(Vector3(-2.2f, 0.9f, 0));
    steps(5);
    ASSERT_EQ(devices.getCurrentDeviceToUse(), parts.root);
    devices.inputActivateDevice();
    EXPECT_EQ(parts.rider->getcurrentDriver(), &hero);
    EXPECT_TRUE(parts.hub->isBeingDriven);
    EXPECT_TRUE(devices.isDriving());
    EXPECT_EQ(devices.getCurrentVehicle(), parts.root);
    steps(10);  // seated, its collider off: the car stays listed
    ASSERT_EQ(devices.getDeviceGameObjectList().size(), 1u);
    EXPECT_EQ(devices.getDeviceGameObjectList()[0].get(), parts.root);

    devices.inputActivateDevice();
    EXPECT_FALSE(parts.hub->isBeingDriven);
    EXPECT_FALSE(devices.isDriving());
    EXPECT_EQ(hero.transform().parent(), nullptr);
    EXPECT_NEAR(hero.transform().position().x, -1.6f, 0.05f);
}

TEST_F(RidersTest, SeatChoiceAndRefusals) {
    // A character who may not drive never gets the driver seat, even standing at it.
    engine::SceneObject& walker = character("Walker", Vector3(-2, 0.9f, 0), false);
    parts.hub->setCurrentPassenger(&walker);
    EXPECT_EQ(parts.rider->getClosestSeatToPassengerIndex(&walker), 1);
    EXPECT_EQ(parts.rider->getClosestSeatToPassengerIndexWithoutStateCheck(&walker), 0);

    engine::SceneObject& hero = character("Hero", Vector3(-2, 0.9f, 0));
    use(hero);
    use(walker);  // takes the passenger seat; the car stays driven by the hero
    EXPECT_EQ(seat(1).currentPassenger.get(), &walker);
    EXPECT_TRUE(parts.hub->isBeingDriven);
    EXPECT_TRUE(parts.rider->isVehicleFull());

    // A full vehicle ignores a character who is not aboard.
    engine::SceneObject& third = character("Third", Vector3(2, 0.9f, 0));
    use(third);
    EXPECT_EQ(parts.rider->passengerGameObjectList.size(), 2u);
    EXPECT_FALSE(parts.rider->isPassengerAboard(&third));

    // A character that may not get on vehicles cannot take an undriven car.
    use(walker);
    use(hero);
    engine::SceneObject& grounded = character("Grounded", Vector3(-2, 0.9f, 0));
    grounded.getComponent<playerController>()->canGetOnVehicles = false;
    EXPECT_EQ(parts.rider->getPassengerGetOffPosition(&grounded), Vector3(-1, -1, -1));
}

TEST_F(RidersTest, GetOffTakesTheFreeSideAndStaysSeatedWhenBothAreBlocked) {
    engine::SceneObject& hero = character("Hero", Vector3(-2, 0.9f, 0));
    use(hero);
    // The driver's own side is walled off: out to the right.
    engine::SceneObject& left = wall("Left Wall", Vector3(-1.5f, 1.5f, 0));
    steps(1);
    use(hero);
    EXPECT_FALSE(parts.hub->isBeingDriven);
    EXPECT_NEAR(hero.transform().position().x, 1.6f, 0.05f);

    use(hero);
    wall("Right Wall", Vector3(1.5f, 1.5f, 0));
    steps(1);
    use(hero);  // nowhere to go: stays seated and driving
    EXPECT_TRUE(parts.hub->isBeingDriven);
    EXPECT_TRUE(parts.rider->isPassengerAboard(&hero));
    EXPECT_TRUE(hero.transform().isChildOf(parts.root->transform()));
    engine::Object::destroyImmediate(&left);
    steps(1);
    use(hero);
    EXPECT_FALSE(parts.rider->isPassengerAboard(&hero));
}

TEST_F(RidersTest, EjectionThrowsEveryoneOutAndTheCarIsNoLongerDriven) {
    engine::SceneObject& hero = character("Hero", Vector3(-2, 0.9f, 0));
    engine::SceneObject& friendOf = character("Friend", Vector3(2, 0.9f, 0));
    use(hero);
    use(friendOf);
    parts.hub->inputEject();
    EXPECT_FALSE(parts.hub->isBeingDriven);
    EXPECT_FALSE(parts.car->driving);
    EXPECT_TRUE(parts.rider->passengerGameObjectList.empty());
    EXPECT_EQ(parts.hub->previousPassengerGameObjectList.size(), 2u);
    EXPECT_TRUE(seat(0).seatIsFree);
    EXPECT_TRUE(seat(1).seatIsFree);
    // Thrown up out of the seat with the hub's eject force.
    const float seatHeight = hero.transform().position().y;
    steps(10);
    EXPECT_GT(hero.transform().position().y, seatHeight + 0.1f);
    // Nobody drives: eject does nothing more.
    parts.hub->inputEject();
    EXPECT_EQ(parts.hub->previousPassengerGameObjectList.size(), 2u);
}

TEST_F(RidersTest, ADestroyedCarCannotBeStartedAndStopsDrivingItself) {
    engine::SceneObject& hero = character("Hero", Vector3(-2, 0.9f, 0));
    use(hero);
    parts.hub->destroyVehicle();
    EXPECT_TRUE(parts.hub->destroyed);
    EXPECT_TRUE(parts.car->vehicleDestroyed);
    EXPECT_FALSE(parts.car->enabled());
    EXPECT_FALSE(parts.car->isTurnedOn);
    EXPECT_FALSE(parts.hub->isVehicleWithHealthManagement());
    parts.car->turnOnOrOff(true, false);
    EXPECT_FALSE(parts.car->isTurnedOn);
    EXPECT_FALSE(skids->skidsEnabled);
}

}  // namespace

namespace {

// A seated passenger takes the seat's scale and gets scale one back on getting off; the
// passenger-collider pass after an ejection lets the thrown characters through for a second.
TEST_F(RidersTest, APassengerTakesTheSeatScaleAndAnEjectedOnePassesThroughForASecond) {
    auto& seat = parts.rider->IKVehiclePassengersList[0];
    seat.setNewScaleOnPassenger = true;
    seat.newScaleOnPassenger = engine::Vector3(0.5f, 0.5f, 0.5f);
    engine::SceneObject& hero = character("Hero", engine::Vector3(-2.5f, 0.9f, 0));
    use(hero);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&hero));
    EXPECT_EQ(hero.transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    use(hero);
    EXPECT_EQ(hero.transform().localScale(), engine::Vector3(1, 1, 1));

    use(hero);
    parts.hub->ejectFromVehicle();
    EXPECT_FALSE(parts.rider->isPassengerAboard(&hero));
    ASSERT_EQ(parts.hub->previousPassengerGameObjectList.size(), 1u);
    engine::Collider* body = hero.getComponent<engine::Collider>();
    engine::Collider* shell = parts.hub->colliderParts.front().get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(*body, *shell));
    steps(55);
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(*body, *shell));
}

}  // namespace

namespace {

// What each rider answers through the common interface, and the socket's rider.
TEST_F(RidersTest, TheRiderInterfaceAnswersForEachRiderAndTheSocketFindsItsRider) {
    mainRiderSystem& rider = *parts.rider;
    EXPECT_EQ(rider.getVehicleGameObject(), parts.root);
    EXPECT_EQ(rider.getVehicleCameraGameObject(), &parts.camera->sceneObject());
    EXPECT_EQ(rider.getVehicleGravityControl(), parts.rider->vehicleGravity());
    EXPECT_EQ(rider.getCustomVehicleTransform(), &parts.root->transform());
    engine::SceneObject& custom = object("Custom Place");
    parts.rider->customVehicleGameObject = &custom;
    EXPECT_EQ(rider.getCustomVehicleTransform(), &parts.root->transform());  // switch off
    parts.rider->useCustomVehicleGameObject = true;
    EXPECT_EQ(rider.getCustomVehicleTransform(), &custom.transform());
    parts.rider->customVehicleGameObject = nullptr;
    EXPECT_EQ(rider.getCustomVehicleTransform(), &parts.root->transform());  // none set
    rider.setPlayerVisibleInVehicleState(false);
    rider.setResetCameraRotationWhenGetOnState(false);
    rider.setEjectPlayerWhenDestroyedState(true);
    EXPECT_FALSE(parts.rider->playerVisibleInVehicle);
    EXPECT_FALSE(parts.rider->resetCameraRotationWhenGetOn);
    EXPECT_TRUE(parts.rider->ejectPlayerWhenDestroyed);
    // The simple rider's slots only: nothing happens here.
    engine::SceneObject& someone = object("Someone");
    rider.setCurrentPassenger(&someone);
    rider.setEnteringOnVehicleFromDistanceState(true);
    EXPECT_EQ(parts.hub->currentPassenger.get(), nullptr);

    engine::SceneObject& mount = object("Mount");
    auto& simple = mount.addComponent<QRNSimpleRiderSystem>();
    simple.vehicleGameObject = &mount;
    mainRiderSystem& light = simple;
    EXPECT_EQ(light.getVehicleCameraGameObject(), nullptr);
    EXPECT_EQ(light.getVehicleGravityControl(), nullptr);
    light.setTriggerToDetect(parts.root->getComponent<engine::Collider>());
    light.setResetCameraRotationWhenGetOnState(false);
    light.setEjectPlayerWhenDestroyedState(true);
    light.setCurrentPassenger(&someone);
    EXPECT_EQ(simple.currentRiderGameObject.get(), &someone);
    EXPECT_EQ(light.getCustomVehicleTransform(), &mount.transform());

    engine::SceneObject& body = object("Creature Body");
    auto& socket = body.addComponent<QRNRiderSocketSystem>();
    EXPECT_EQ(socket.getMainRiderSystem(), nullptr);  // unset
    socket.riderSystem = &someone;
    EXPECT_EQ(socket.getMainRiderSystem(), nullptr);  // an object without a rider
    socket.riderSystem = &mount;
    EXPECT_EQ(socket.getMainRiderSystem(), &simple);
}

// Seating from outside takes the device user's road; without a device user nothing happens.
// Getting off by the hub's input finds the driver by its record, even when the vehicle hides
// its driver from computer-run characters.
TEST_F(RidersTest, SeatingFromOutsideGoesThroughTheDeviceUser) {
    engine::SceneObject& hero = character("Hero", Vector3(6, 0.9f, 0));
    parts.rider->setDriverExternally(&hero);
    EXPECT_FALSE(parts.rider->isPassengerAboard(&hero));
    EXPECT_FALSE(parts.hub->isBeingDriven);

    usingDevicesSystem& devices = deviceUser(hero);
    parts.rider->setDriverExternally(&hero);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&hero));
    EXPECT_TRUE(seat(0).currentPassenger.get() == &hero);
    EXPECT_TRUE(parts.hub->isBeingDriven);
    EXPECT_TRUE(devices.isDriving());
    EXPECT_EQ(devices.getCurrentVehicle(), parts.root);
    EXPECT_FALSE(parts.rider->getDriverPosition);

    steps(5);
    parts.rider->hidePlayerFromNPCs = true;
    ASSERT_EQ(parts.rider->getcurrentDriver(), nullptr);
    parts.hub->inputGetOffFromVehicle();
    EXPECT_FALSE(parts.rider->isPassengerAboard(&hero));
    EXPECT_FALSE(parts.hub->isBeingDriven);
    EXPECT_FALSE(devices.isDriving());

    // As a passenger: the passenger seat, and the driver rule is given back.
    steps(5);
    parts.rider->setPassengerExternally(&hero);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&hero));
    EXPECT_EQ(seat(1).currentPassenger.get(), &hero);
    EXPECT_TRUE(seat(0).seatIsFree);
    EXPECT_TRUE(parts.rider->playerIsAlwaysDriver);
    EXPECT_FALSE(parts.rider->getOnlyPassengerSeatActive);
}

}  // namespace
