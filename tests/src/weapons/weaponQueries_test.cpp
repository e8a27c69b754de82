// The weapons manager's queries and fire-input services, the firearm's secondary actions and
// reload speed, and the held weapon's sway reset and external recoil.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "weaponScene.h"

namespace {

using engine::Vector3;

class WeaponQueries : public WeaponScene {};

TEST_F(WeaponQueries, TheReloadStampBlocksActionsForEightTenthsOfASecondThenClears) {
    build();
    EXPECT_TRUE(weapons->reloadingActionNotActive());
    weapons->setLastTimeReload();
    const float stamp = weapons->getLastTimeReload();
    EXPECT_GT(stamp, 0);
    EXPECT_FALSE(weapons->reloadingActionNotActive());
    step(45);  // 0.75 s
    EXPECT_FALSE(weapons->reloadingActionNotActive());
    step(4);
    EXPECT_TRUE(weapons->reloadingActionNotActive());
    EXPECT_EQ(weapons->getLastTimeReload(), 0);
}

TEST_F(WeaponQueries, TheReloadSpeedStatShortensTheReloadAndANonPositiveStatIsIgnored) {
    build();
    drawAndWait();
    EXPECT_FLOAT_EQ(pistolGun->getReloadTime(false), 1.2f);
    weapons->weaponStatIncreaseExtraReloadSpeedStat(1);
    EXPECT_FLOAT_EQ(pistolGun->getReloadTime(false), 0.6f);
    // A stat of zero would stop every reload for good: the authored time stays.
    weapons->initializeExtraReloadSpeedStatAmount(0);
    EXPECT_FLOAT_EQ(pistolGun->getReloadTime(true), 1.2f);
    weapons->initializeExtraReloadSpeedStatAmount(2);

    // The reload itself lasts the shortened time.
    pistolGun->weaponSettings.clipSize = 3;
    weapons->inputReloadWeapon();
    step(1);
    ASSERT_TRUE(pistolGun->isWeaponReloading());
    float reloading = 0;
    while (pistolGun->isWeaponReloading() && reloading < 5) {
        step(1);
        reloading += frame;
    }
    EXPECT_NEAR(reloading, 0.6f, 0.05f);
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, 12);
}

TEST_F(WeaponQueries, StoppingFireFromOutsideCanKeepTheFreeFireState) {
    build();
    drawAndWait();
    weapons->shootingActive = true;
    weapons->enableFreeFireModeState();
    EXPECT_TRUE(weapons->stopShootingFireWeaponIfActiveWithoutChangingAimState());
    EXPECT_TRUE(weapons->usingFreeFireMode);
    EXPECT_FALSE(weapons->ignoreDisableAimModeIfActive);
    weapons->shootingActive = true;
    EXPECT_TRUE(weapons->stopShootingFireWeaponIfActive());
    EXPECT_FALSE(weapons->usingFreeFireMode);
    // Nothing firing: nothing to stop.
    EXPECT_FALSE(weapons->stopShootingFireWeaponIfActive());
}

TEST_F(WeaponQueries, AimingInTheAirAndWhileReloading) {
    build();
    drawAndWait();
    EXPECT_TRUE(weapons->playerCanAIm());
    weapons->canAimOnAirThirdPerson = false;
    weapons->playerOnGround = false;
    EXPECT_FALSE(weapons->playerCanAIm());
    weapons->aimingInThirdPerson = true;
    EXPECT_TRUE(weapons->playerCanAIm());
    weapons->playerOnGround = true;
    pistolGun->weaponSettings.clipSize = 1;
    weapons->inputReloadWeapon();
    step(1);
    ASSERT_TRUE(pistolGun->isWeaponReloading());
    EXPECT_FALSE(weapons->playerCanAIm());

    // Aiming against a surface is refused only in full-body awareness, when the record says so.
    EXPECT_TRUE(weapons->weaponCanAim());
    pistol->surfaceDetected = true;
    pistol->firstPersonWeaponInfo.avoidAimingIfSurfaceDetected = true;
    EXPECT_TRUE(weapons->weaponCanAim());
    pistol->fullBodyAwarenessActive = true;
    EXPECT_FALSE(weapons->weaponCanAim());
}

TEST_F(WeaponQueries, SecondaryActionsNeedTheirSwitchAndTheAimWhenKeptForAiming) {
    build();
    int plain = 0, down = 0, forward = 0;
    weaponInfo& w = pistolGun->weaponSettings;
    w.secondaryAction.addListener([&] { ++plain; });
    w.secondaryActionOnDownPress.addListener([&] { ++down; });
    w.forwardActionEvent.addListener([&] { ++forward; });
    w.useSecondaryAction = true;
    drawAndWait();
    weapons->inputActivateSecondaryAction();
    weapons->inputActivateSecondaryActionOnPressDown();  // its switch is off
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(down, 0);
    w.useSecondaryActionsOnlyAimingThirdPerson = true;
    weapons->inputActivateSecondaryAction();
    EXPECT_EQ(plain, 1);
    weapons->inputAimWeapon();
    step(30);
    weapons->inputActivateSecondaryAction();
    EXPECT_EQ(plain, 2);
    // Forward needs its switch too, and marks the weapon as just moved.
    weapons->activateForwardAcion();
    EXPECT_EQ(forward, 0);
    w.useForwardActionEvent = true;
    step(10);
    weapons->activateForwardAcion();
    EXPECT_EQ(forward, 1);
    EXPECT_FLOAT_EQ(pistol->lastTimeMoved, now());
}

TEST_F(WeaponQueries, TheSwayResetBringsTheMeshHomeAndThePauseHoldsIt) {
    build();
    drawAndWait();
    engine::Transform& mesh = *pistol->weaponSwayTransform;
    mesh.setLocalPosition(Vector3(0.5f, 0.2f, 0));
    mesh.setLocalRotation(engine::Quaternion::euler(0, 0, 8));
    pistol->resetSwayValue();
    EXPECT_TRUE(pistol->resetingWeaponSwayValue);
    for (int i = 0; i < 200 && pistol->resetingWeaponSwayValue; ++i) step(1);
    EXPECT_FALSE(pistol->resetingWeaponSwayValue);
    EXPECT_LT(mesh.localPosition().magnitude(), 0.011f);

    // Paused, the sway step leaves the mesh where it is.
    pistol->setWeaponSwayPausedState(true);
    mesh.setLocalPosition(Vector3(0.04f, 0, 0));
    pistol->setWeaponSway(5, 5, 0, 0, false, false, true, false, false, true, true, false);
    EXPECT_EQ(mesh.localPosition(), Vector3(0.04f, 0, 0));
    pistol->setWeaponSwayPausedState(false);
    pistol->setWeaponSway(5, 5, 0, 0, false, false, true, false, false, true, true, false);
    EXPECT_NE(mesh.localPosition(), Vector3(0.04f, 0, 0));

    // Only while aimed in third person does the check reset.
    pistol->checkIfResetWeaponSway();
    EXPECT_FALSE(pistol->resetingWeaponSwayValue);
    mesh.setLocalPosition(Vector3(0.5f, 0, 0));
    pistol->checkIfResetWeaponSway(true);
    EXPECT_TRUE(pistol->resetingWeaponSwayValue);
    // A stopped movement stops the reset with it.
    pistol->stopWeaponMovement();
    EXPECT_FALSE(pistol->resetingWeaponSwayValue);

    const Vector3 offset = pistol->getSwayPosition(Vector3(1, 2, 3), Vector3(0.1f, 0.2f, 0.3f), 2);
    const float t = now();
    EXPECT_NEAR(offset.y, 0.2f * std::sin(2 * t) * 2, 1e-5f);
    EXPECT_EQ(pistol->currentSwayPosition, offset);
}

TEST_F(WeaponQueries, ExternalRecoilOnlyWhileAimedAndVelocityModifiers) {
    build();
    drawAndWait();
    pistol->startRecoilFromExternalFunction();
    step(1);
    EXPECT_FALSE(pistol->weaponOnRecoil);
    weapons->inputAimWeapon();
    step(30);
    pistol->startRecoilFromExternalFunction();
    step(1);
    EXPECT_TRUE(pistol->weaponOnRecoil);
    for (int i = 0; i < 120 && pistol->weaponOnRecoil; ++i) step(1);
    EXPECT_FALSE(pistol->weaponOnRecoil);

    pistolGun->setReducedVelocity(0.5f);
    EXPECT_FLOAT_EQ(pistolGun->weaponSpeed, 0.5f);
    pistolGun->setNormalVelocity();
    EXPECT_FLOAT_EQ(pistolGun->weaponSpeed, 1);
    pistolGun->setKillOneShotState(true);
    EXPECT_TRUE(pistolGun->weaponSettings.killInOneShot);
}

// An aimed third-person shot kicks the weapon to its aim recoil pose and brings it back to the
// aim pose; the shot also ends an obstacle or run pose.
TEST_F(WeaponQueries, AnAimedKickGoesToTheAimRecoilPoseAndBackToTheAimPose) {
    build();
    drawAndWait();
    weapons->inputAimWeapon();
    step(30);
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    ASSERT_TRUE(third.aimPosition);
    engine::Transform& kick = object("Aim Recoil", third.aimPosition->parent()).transform();
    kick.setLocalPosition(third.aimPosition->localPosition() + Vector3(0, 0.05f, -0.1f));
    third.aimRecoilPosition = &kick;
    pistol->surfaceDetected = pistol->weaponInRunPosition = true;
    pistol->startRecoil(true);
    EXPECT_FALSE(pistol->surfaceDetected || pistol->weaponInRunPosition);
    engine::Transform& weapon = pistol->transform();
    float nearest = 1e9f;
    for (int i = 0; i < 120 && pistol->weaponOnRecoil; ++i) {
        step(1);
        nearest = std::min(nearest, Vector3::distance(weapon.localPosition(), kick.localPosition()));
    }
    EXPECT_LT(nearest, 1e-3f);
    EXPECT_FALSE(pistol->weaponOnRecoil);
    EXPECT_LT(Vector3::distance(weapon.localPosition(), third.aimPosition->localPosition()), 1e-3f);
}

TEST_F(WeaponQueries, AWeaponWithAnAbilityRunsItsPressHoldAndReleaseCallbacks) {
    build();
    int down = 0, hold = 0, up = 0, fired = 0;
    weaponInfo& w = pistolGun->weaponSettings;
    w.downButtonAction.addListener([&] { ++down; });
    w.holdButtonAction.addListener([&] { ++hold; });
    w.upButtonAction.addListener([&] { ++up; });
    w.eventOnFireWeapon.addListener([&] { ++fired; });
    w.useDownButton = w.useHoldButton = w.useUpButton = w.useEventOnFireWeapon = true;
    drawAndAim();
    // A projectile that runs an ability does not make the weapon one with an ability.
    pistolGun->setProjectileWithAbilityState(true);
    weapons->shootWeapon(true);
    weapons->shootWeapon(false);
    EXPECT_EQ(down + hold + up + fired, 0);
    w.weaponWithAbility = true;
    step(20);
    weapons->shootWeapon(true);
    weapons->shootWeapon(false);
    EXPECT_EQ(down, 1);
    EXPECT_EQ(hold, 1);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(fired, 1);
    // The shot counts for the fire rate: a press right after it fires nothing.
    EXPECT_FLOAT_EQ(pistolGun->lastShoot, now());
    w.fireRate = 10;
    weapons->shootWeapon(true);
    EXPECT_EQ(down, 2);
    EXPECT_EQ(fired, 1);
    // In full-body awareness the release may count only in free-fire mode.
    w.ignoreUpButtonActionOnFBA = true;
    pistolGun->fullBodyAwarenessActive = true;
    pistolGun->checkWeaponAbility(false);
    EXPECT_EQ(up, 1);
    weapons->enableFreeFireModeState();
    pistolGun->checkWeaponAbility(false);
    EXPECT_EQ(up, 2);
}

}  // namespace
