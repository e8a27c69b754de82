// Starting to use a device with a weapon in hand, by the use key: the trigger is let go, a reload
// is broken off, the weapon cursor hides for the use and comes back after it, and a device that
// asks for it puts the weapon away and draws it again at the end. The same for the camera flown
// to a terminal and for an object brought before the camera.
#include <gtest/gtest.h>

#include "content/weapons/fireWeapons.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/moveDeviceToCamera.h"
#include "tests/src/devices/devicesScene.h"

namespace {

enum class Mover { cameraToDevice, deviceToCamera };

class DeviceUseWeapons : public DevicesScene, public testing::WithParamInterface<Mover> {
  protected:
    playerWeaponsManager* weapons = nullptr;
    IKWeaponSystem* pistol = nullptr;
    SceneObject* cursor = nullptr;

    void SetUp() override {
        DevicesScene::SetUp();
        engine::Transform& aim = object("Aim", &player->transform()).transform();
        aim.setLocalPosition(Vector3(0, 1.5f, 0));
        weapons = &content::addFireWeapons(*player, aim);
        pistol = weapons->weaponsList[0].get();
        cursor = &object("Weapon Cursor");
        weapons->weaponCursor = cursor;
    }

    // A usable object right before the player, answered by the adapter through the mover.
    void useMover(bool keepWeapons) {
        SceneObject& d = device("Console", Vector3(0, 1, 1.5f), 3);
        d.addComponent<electronicDevice>().useMoveCameraToDevice = true;
        if (GetParam() == Mover::cameraToDevice) {
            auto& mover = d.addComponent<moveCameraToDevice>();
            mover.keepWeaponsIfCarrying = mover.drawWeaponsIfPreviouslyCarrying = keepWeapons;
        } else {
            auto& mover = d.addComponent<moveDeviceToCamera>();
            mover.distanceFromCamera = 1;
            // The held object's use trigger is off while it is before the camera, as in a level.
            mover.deviceTrigger = d.getComponent<engine::BoxCollider>();
            mover.keepWeaponsIfCarrying = mover.drawWeaponsIfPreviouslyCarrying = keepWeapons;
        }
    }

    void drawAndWait() {
        weapons->inputDrawWeapon();
        for (int i = 0; i < 300 && pistol->moving; ++i) step();
    }
};

TEST_P(DeviceUseWeapons, TheTriggerIsLetGoAndTheCursorHidesForTheUse) {
    useMover(false);
    settle();
    drawAndWait();
    weapons->inputAimWeapon();
    step(30);
    weapons->inputHoldOrReleaseShootWeapon(true);
    step();
    ASSERT_TRUE(weapons->isCharacterShooting());
    ASSERT_TRUE(cursor->activeSelf());

    pressUse();
    ASSERT_TRUE(motor->usingDevice);
    EXPECT_FALSE(weapons->isCharacterShooting());
    EXPECT_FALSE(cursor->activeSelf());
    // Without the keep option the weapon stays in hand.
    EXPECT_TRUE(weapons->isUsingWeapons());

    pressUse();
    EXPECT_FALSE(motor->usingDevice);
    EXPECT_TRUE(cursor->activeSelf());
    EXPECT_FALSE(weapons->isCharacterShooting());
}

TEST_P(DeviceUseWeapons, AReloadIsBrokenOff) {
    useMover(false);
    settle();
    drawAndWait();
    weapons->inputAimWeapon();
    step(30);
    for (int i = 0; i < 3; ++i) {
        weapons->inputHoldOrReleaseShootWeapon(true);
        weapons->inputHoldOrReleaseShootWeapon(false);
        step(20);
    }
    weapons->inputReloadWeapon();
    ASSERT_TRUE(pistol->weaponSystemManager->isWeaponReloading());
    pressUse();
    ASSERT_TRUE(motor->usingDevice);
    EXPECT_FALSE(pistol->weaponSystemManager->isWeaponReloading());
}

TEST_P(DeviceUseWeapons, AKeepingDevicePutsTheWeaponAwayAndDrawsItAgainAfter) {
    useMover(true);
    settle();
    drawAndWait();
    ASSERT_TRUE(weapons->isUsingWeapons());

    pressUse();
    ASSERT_TRUE(motor->usingDevice);
    step(60);
    EXPECT_FALSE(weapons->isUsingWeapons());

    pressUse();
    ASSERT_FALSE(motor->usingDevice);
    step(60);
    EXPECT_TRUE(weapons->isUsingWeapons());
}

INSTANTIATE_TEST_SUITE_P(Movers, DeviceUseWeapons,
                         testing::Values(Mover::cameraToDevice, Mover::deviceToCamera),
                         [](const testing::TestParamInfo<Mover>& p) {
                             return p.param == Mover::cameraToDevice ? "CameraToDevice"
                                                                     : "DeviceToCamera";
                         });

}  // namespace
