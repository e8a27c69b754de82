// Getting on and off a car: the quick-access bar hides while seated; a remote driver drives
// without sitting in the car, shown on its map as the car; the character's gravity on getting off
// follows the car's gravity settings; the driver's camera takes its get-off state and the
// full-body pivot leaves the camera pivot; the seat's riding idle plays while seated; and a
// character getting off a destroyed car in first person leaves the car's passengers. A passenger
// in full-body awareness rides in its camera's passenger state.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/render/camera.h"
#include "src/actions/playerActionSystem.h"
#include "src/camera/cameraStateInfo.h"
#include "src/camera/playerCamera.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/progression/map/mapSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

class GettingOnAndOff : public VehicleScene {
  protected:
    SceneObject* hero = nullptr;
    playerController* motor = nullptr;
    playerComponentsManager* registry = nullptr;
    engine::AnimatorController animatorController;

    void SetUp() override {
        buildCar();
        hero = &character("Hero", Vector3(-2, 0.9f, 0));
        motor = hero->getComponent<playerController>();
        registry = &hero->addComponent<playerComponentsManager>();
        steps(1);
    }
    bool aboard() const { return parts.rider->isPassengerAboard(hero); }
    IKDrivingSystem::IKDrivingInformation& driverSeat() {
        return parts.rider->IKVehiclePassengersList[0];
    }
    playerCamera& cameraRig() {
        SceneObject& rig = object("Hero Camera");
        auto& camera = rig.addComponent<playerCamera>();
        SceneObject& pivot = object("Hero Camera Pivot", &rig.transform());
        SceneObject& holder = object("Hero Camera Holder", &pivot.transform());
        SceneObject& lens = object("Hero Lens", &holder.transform());
        camera.mainCamera = &lens.addComponent<engine::Camera>();
        camera.pivotCameraTransform = &pivot.transform();
        camera.mainCameraTransform = &holder.transform();
        camera.playerControllerManager = motor;
        motor->playerCameraManager = &camera;
        return camera;
    }
};

TEST_F(GettingOnAndOff, ThePlayersQuickAccessBarHidesWhileSeated) {
    auto& inventory = hero->addComponent<inventoryManager>();
    auto& slots = hero->addComponent<inventoryQuickAccessSlotsSystem>();
    SceneObject& bar = object("Quick Access Bar");
    slots.quickAccessSlotsParentOutOfInventory = &bar;
    inventory.mainInventoryQuickAccessSlotsSystem = &slots;
    registry->mainInventoryManager = &inventory;
    steps(1);
    use(*hero);
    ASSERT_TRUE(aboard());
    EXPECT_FALSE(bar.activeSelf());
    use(*hero);
    ASSERT_FALSE(aboard());
    EXPECT_TRUE(bar.activeSelf());
}

// The remote driver stays where it stands, its own body and collider on; the car's body
// collider is off while it drives; its map shows the car in its place. Getting off gives the
// car back its collider and its first-frame remote setting.
TEST_F(GettingOnAndOff, ARemoteDriverDrivesFromWhereItStandsAndItsMapShowsTheCar) {
    SceneObject& mapHolder = object("Hero Map");
    auto& map = mapHolder.addComponent<mapSystem>();
    map.mapEnabled = false;
    map.player = hero;
    registry->mainMapSystem = &map;
    steps(1);
    parts.rider->setCanBeDrivenRemotelyState(true);
    const Vector3 standing = hero->transform().position();
    use(*hero);
    ASSERT_TRUE(aboard());
    EXPECT_TRUE(parts.hub->isBeingDriven);
    EXPECT_EQ(hero->transform().parent(), nullptr);
    EXPECT_EQ(hero->transform().position(), standing);
    EXPECT_FALSE(motor->mainRigidbody->isKinematic());
    EXPECT_TRUE(motor->mainCollider->enabled());
    EXPECT_FALSE(parts.rider->mainCollider->enabled());
    EXPECT_TRUE(motor->isDrivingRemotely());
    EXPECT_EQ(map.player.get(), parts.root);
    steps(5);
    use(*hero);
    EXPECT_FALSE(aboard());
    EXPECT_TRUE(parts.rider->mainCollider->enabled());
    EXPECT_FALSE(motor->isDrivingRemotely());
    EXPECT_EQ(map.player.get(), hero);
    EXPECT_FALSE(parts.rider->getCanBeDrivenRemotelyValue()) << "its first-frame value";
    // Not put at a place beside the car: it has stood where it was all along.
    EXPECT_FLOAT_EQ(hero->transform().position().x, standing.x);
    EXPECT_FLOAT_EQ(hero->transform().position().z, standing.z);
}

// The character's gravity on getting off a car on a sloping surface (normal N), by the car's
// gravity settings: without a gravity component it stands upright in the world; a car that
// changes its driver's gravity hands it N; one that returns to the regular gravity on getting
// off takes its driver with it; a character still on a wall of its own is put back at the
// seat's preferred get-off place.
TEST_F(GettingOnAndOff, TheGravityOnGettingOffFollowsTheVehiclesSettings) {
    auto& gravity = hero->addComponent<gravitySystem>();
    auto& vehicleGravity = parts.root->addComponent<vehicleGravityControl>();
    vehicleGravity.setEnabled(false);
    steps(1);
    const Vector3 slope = Vector3(0, 0.8f, 0.6f);
    const Vector3 wall = Vector3(1, 0, 0);
    struct Case {
        const char* name;
        bool withVehicleGravity, regularOnGetOff, changeDriverGravity;
        Vector3 heroNormal;
        Vector3 heroNormalAfter;
        bool upright, atPreferredSide;
    };
    const Case cases[] = {
        {"no vehicle gravity", false, false, false, Vector3::up(), Vector3::up(), true, false},
        {"no vehicle gravity, hero on a wall", false, false, false, wall, wall, false, true},
        {"vehicle keeps the driver's gravity", true, false, false, Vector3::up(), Vector3::up(),
         true, false},
        {"vehicle keeps the gravity of a hero on a wall", true, false, false, wall, wall, false,
         true},
        {"vehicle changes the driver's gravity", true, false, true, Vector3::up(), slope, false,
         false},
        // N is replaced by the regular gravity, which the hero on a wall takes.
        {"vehicle back to the regular gravity", true, true, false, wall, Vector3::up(), false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gravity.setCurrentNormal(Vector3::up());
        hero->transform().setPositionAndRotation(Vector3(-2, 0.9f, 0),
                                                 Quaternion::euler(0, 30, 0));
        parts.hub->vehicleGravitymanager = c.withVehicleGravity ? &vehicleGravity : nullptr;
        vehicleGravity.setVehicleRegularGravityOnDriverGetOff = c.regularOnGetOff;
        vehicleGravity.changeDriverGravityWhenGetsOff = c.changeDriverGravity;
        vehicleGravity.currentNormal = slope;
        vehicleGravity.gravityControlEnabled = true;
        use(*hero);
        ASSERT_TRUE(aboard());
        gravity.setCurrentNormal(c.heroNormal);
        use(*hero);
        ASSERT_FALSE(aboard());
        EXPECT_LT((gravity.getCurrentNormal() - c.heroNormalAfter).magnitude(), 1e-4f);
        if (c.upright) {
            EXPECT_LT(Quaternion::angle(hero->transform().rotation(),
                                        parts.root->transform().rotation()),
                      1.0f);
        }
        const Vector3 preferred = parts.rider->getGetOffPosition(driverSeat());
        EXPECT_EQ(Vector3::distance(hero->transform().position(), preferred) < 1e-4f,
                  c.atPreferredSide);
    }
}

// A driver set to take a named camera state on getting off gets it at once; out of full-body
// awareness the body pivot leaves the camera pivot again.
TEST_F(GettingOnAndOff, TheDriversCameraTakesItsGetOffStateAndTheBodyPivotLeavesThePivot) {
    playerCamera& camera = cameraRig();
    cameraStateInfo close;
    close.Name = "Close";
    close.camPositionOffset = Vector3(0, 0, -1.5f);
    camera.playerCameraStates.push_back(close);
    steps(1);
    parts.rider->setPlayerCameraStateOnGetOff = true;
    parts.rider->playerCameraStateOnGetOff = "Close";
    use(*hero);
    ASSERT_TRUE(aboard());
    steps(30);
    use(*hero);
    ASSERT_FALSE(aboard());
    EXPECT_EQ(camera.lerpState.Name, "Close");
    EXPECT_EQ(camera.mainCameraTransform->localPosition(), Vector3(0, 0, -1.5f));

    parts.rider->setPlayerCameraStateOnGetOff = false;
    camera.fullBodyAwarenessActive = true;
    camera.FBAPivotCameraTransform = &object("Body Pivot").transform();
    use(*hero);
    ASSERT_TRUE(aboard());
    EXPECT_EQ(camera.FBAPivotCameraTransform->parent(), camera.pivotCameraTransform.get());
    steps(30);
    use(*hero);
    ASSERT_FALSE(aboard());
    EXPECT_EQ(camera.FBAPivotCameraTransform->parent(), nullptr);
}

// A passenger seen in full-body awareness rides in its camera's vehicle-passenger state with the
// camera's collisions checked, and gets its full-body state back on getting off.
TEST_F(GettingOnAndOff, AFullBodyPassengerRidesInItsPassengerStateAndGetsItsOwnBack) {
    playerCamera& camera = cameraRig();
    for (const std::string& name :
         {camera.defaultVehiclePassengerStateName, camera.defaultFullBodyAwarenessStateName}) {
        cameraStateInfo state;
        state.Name = name;
        camera.playerCameraStates.push_back(state);
    }
    steps(1);
    camera.fullBodyAwarenessActive = true;
    // Seated from outside through its device user.
    auto& devices = hero->addComponent<usingDevicesSystem>();
    devices.canUseDevices = true;
    devices.playerControllerManager = motor;
    parts.rider->setPassengerExternally(hero);
    ASSERT_TRUE(aboard());
    EXPECT_EQ(parts.rider->IKVehiclePassengersList[1].vehicleSeatInfo.currentPassenger.get(), hero);
    EXPECT_EQ(camera.lerpState.Name, camera.defaultVehiclePassengerStateName);
    EXPECT_TRUE(camera.checkCameraCollisionEvenOnFullBodyAwarenessActive);
    steps(5);
    use(*hero);
    ASSERT_FALSE(aboard());
    EXPECT_EQ(camera.lerpState.Name, camera.defaultFullBodyAwarenessStateName);
    EXPECT_FALSE(camera.checkCameraCollisionEvenOnFullBodyAwarenessActive);
}

// The seat's riding idle plays once the character sits; getting off ends it with the vehicle's
// end-of-ride action.
TEST_F(GettingOnAndOff, TheSeatsRidingIdlePlaysWhileSeated) {
    animatorController.addLayer("Base");
    animatorController.addInt("Action ID");
    auto& animator = hero->addComponent<engine::Animator>();
    animator.setController(&animatorController);
    auto& actions = hero->addComponent<playerActionSystem>();
    actions.mainAnimator = &animator;
    registry->mainPlayerActionSystem = &actions;
    // The controller's own animator: getting on resets it, which the riding idle survives.
    motor->animator = &animator;
    steps(1);
    driverSeat().useAnimationActionIDOnDriveIdle = true;
    use(*hero);
    ASSERT_TRUE(aboard());
    EXPECT_EQ(animator.getInteger("Action ID"), 666778);
    use(*hero);
    ASSERT_FALSE(aboard());
    EXPECT_EQ(animator.getInteger("Action ID"), 666777);
}

// Out of a destroyed car in first person the getting off ends early, but the character no
// longer counts as aboard: a repaired car takes it in again.
TEST_F(GettingOnAndOff, GettingOffADestroyedCarInFirstPersonLeavesThePassengers) {
    playerCamera& camera = cameraRig();
    steps(1);
    use(*hero);
    ASSERT_TRUE(aboard());
    camera.firstPersonActive = true;
    parts.rider->disableVehicle();
    parts.rider->startOrStopVehicle(hero, nullptr, Vector3::up(), Vector3(-2, 0.9f, 0));
    EXPECT_FALSE(aboard());
    EXPECT_TRUE(driverSeat().vehicleSeatInfo.seatIsFree);
    EXPECT_FALSE(motor->driving);
    parts.rider->fixDestroyedVehicle();
    parts.hub->isBeingDriven = false;
    use(*hero);
    EXPECT_TRUE(aboard());
}

}  // namespace
