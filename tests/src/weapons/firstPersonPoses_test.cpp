// The first-person view model's poses: a draw while crouched ends at the crouch pose, the aim
// goes to the sight pose only while the sight is in use and the weapon says so, one of a pair
// draws to its hand's own pose, and the holster leaves the keep pose recorded.
#include <gtest/gtest.h>

#include "src/character/controller/playerController.h"
#include "weaponScene.h"

namespace {

using engine::Vector3;

class FirstPersonPoses : public WeaponScene {
  protected:
    playerController* body = nullptr;

    void buildFirstPerson() {
        build();
        body = &object("Body").addComponent<playerController>();
        body->setEnabled(false);
        body->playerOnGround = true;
        weapons->playerControllerManager = body;
        weapons->isThirdPersonView = false;
        weapons->firstPersonActive = true;
    }
    engine::Transform& pose(const char* name, Vector3 at) {
        engine::Transform& t =
            object(name, pistol->firstPersonWeaponInfo.walkPosition->parent()).transform();
        t.setLocalPosition(at);
        return t;
    }
    void settle() {
        for (int i = 0; i < 600 && pistol->moving; ++i) step(1);
        step(30);
    }
    Vector3 local() const { return pistol->weaponTransformRef().localPosition(); }
};

TEST_F(FirstPersonPoses, ACrouchedDrawEndsAtTheCrouchPoseAndTheSightPoseNeedsBothSwitches) {
    buildFirstPerson();
    IKWeaponSystem::IKWeaponInfo& first = pistol->firstPersonWeaponInfo;
    first.crouchPosition = &pose("Crouch", {0.1f, -0.3f, 0.3f});
    engine::Transform& sight = pose("Sight", {0, -0.05f, 0.2f});
    pistol->sightPosition = &sight;
    body->crouching = true;
    weapons->inputDrawWeapon();
    EXPECT_TRUE(pistol->crouchingActive);
    settle();
    EXPECT_LT(Vector3::distance(local(), first.crouchPosition->localPosition()), 0.011f);
    EXPECT_EQ(pistol->currentDrawPositionTransform.get(), first.crouchPosition.get());

    // The sight in use but the weapon not set for it: the plain aim pose.
    pistolGun->usingSight = true;
    pistol->aimOrDrawWeaponFirstPerson(true);
    settle();
    EXPECT_EQ(pistol->currentAimPositionTransform.get(), first.aimPosition.get());
    EXPECT_LT(Vector3::distance(local(), first.aimPosition->localPosition()), 1e-3f);
    pistol->aimOrDrawWeaponFirstPerson(false);
    settle();
    EXPECT_LT(Vector3::distance(local(), first.crouchPosition->localPosition()), 1e-3f);
    // Both set: the sight pose; the sight out of use: the aim pose again.
    pistol->useSightPosition = true;
    pistol->aimOrDrawWeaponFirstPerson(true);
    settle();
    EXPECT_LT(Vector3::distance(local(), sight.localPosition()), 1e-3f);
    pistolGun->usingSight = false;
    pistol->aimOrDrawWeaponFirstPerson(true);
    settle();
    EXPECT_LT(Vector3::distance(local(), first.aimPosition->localPosition()), 1e-3f);
}

TEST_F(FirstPersonPoses, OneOfAPairDrawsToItsHandsPoseAndTheHolsterRecordsTheKeepPose) {
    buildFirstPerson();
    IKWeaponSystem::IKWeaponInfo& first = pistol->firstPersonWeaponInfo;
    IKWeaponSystem::dualWeaponInfo& left = first.leftHandDualWeaponInfo;
    left.walkPosition = &pose("Left Walk", {-0.25f, -0.2f, 0.35f});
    left.keepPosition = &pose("Left Keep", {-0.3f, -0.6f, 0});
    pistol->setUsingDualWeaponState(true);
    pistol->setUsingRightHandDualWeaponState(false);
    pistol->drawOrKeepWeaponFirstPerson(true);
    settle();
    EXPECT_LT(Vector3::distance(local(), left.walkPosition->localPosition()), 0.011f);
    pistol->drawOrKeepWeaponFirstPerson(false);
    settle();
    EXPECT_FALSE(pistol->carryingWeapon);
    // At the end the keep pose of the hand's own record is where the weapon rests.
    EXPECT_EQ(pistol->currentDrawPositionTransform.get(), left.keepPosition.get());
    EXPECT_LT(Vector3::distance(local(), left.keepPosition->localPosition()), 1e-4f);
}

}  // namespace
