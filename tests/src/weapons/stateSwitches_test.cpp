// The weapons manager's answers and switches for other subsystems: mesh switches that spare
// what they should, jump flags only on weapons with jump poses, the reload stamp that delays
// drops, the fired-rounds count and the weapon-in-use question for one weapon and for a pair.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class StateSwitches : public WeaponScene {};

// The two weapons start with opposite enabled flags, so a switch meant for enabled weapons has to
// hide the pistol and leave the rifle active.
TEST_F(StateSwitches, MeshSwitchesSpareWhatTheyShould) {
    build();
    pistol->weaponEnabled = true;
    rifle->weaponEnabled = false;
    weapons->enableOrDisableEnabledWeaponsMesh(false);
    EXPECT_FALSE(pistol->sceneObject().activeSelf());
    EXPECT_TRUE(rifle->sceneObject().activeSelf());
    weapons->enableOrDisableWeaponsMesh(true);
    EXPECT_TRUE(pistol->sceneObject().activeSelf());

    // Nothing drawn: the current-weapon switch does nothing.
    engine::SceneObject* mesh = pistolGun->weaponSettings.weaponMesh.get();
    // The pointer is dereferenced right below, so a missing mesh has to end the test here.
    ASSERT_NE(mesh, nullptr);
    const bool shown = mesh->activeSelf();
    // Asking for the opposite of the present state makes any effect visible, whichever way the
    // mesh started.
    weapons->enableOrDisableCurrentWeaponsMesh(!shown);
    EXPECT_EQ(mesh->activeSelf(), shown);
    // Unlike the switch before it, this one reaches the meshes of both weapons with nothing drawn,
    // even that of the rifle, which is not enabled.
    weapons->enableOrDisableAllWeaponsMeshes(false);
    EXPECT_FALSE(mesh->activeSelf());
    EXPECT_FALSE(rifleGun->weaponSettings.weaponMesh->activeSelf());
}

TEST_F(StateSwitches, JumpFlagsReachOnlyWeaponsWithJumpPoses) {
    build();
    IKWeaponSystem* held = weapons->currentIKWeapon.get();
    // The same start call is made with the flag off and then on, so the pose flag alone decides
    // whether it reaches the weapon.
    held->thirdPersonWeaponInfo.useJumpPositions = false;
    weapons->setWeaponsJumpStartPositionState(true);
    EXPECT_FALSE(held->playerOnJumpStart);
    held->thirdPersonWeaponInfo.useJumpPositions = true;
    weapons->setWeaponsJumpStartPositionState(true);
    weapons->setWeaponsJumpEndPositionState(true);
    EXPECT_TRUE(held->playerOnJumpStart);
    EXPECT_TRUE(held->playerOnJumpEnd);
    weapons->disableWeaponJumpState();
    EXPECT_FALSE(held->playerOnJumpStart || held->playerOnJumpEnd);
}

TEST_F(StateSwitches, TheEndOfAReloadByAnimationStampsTheReloadTime) {
    build();
    // Moves the clock away from zero; otherwise a stamp taken at the end would equal the unstamped
    // value of 0.
    step(30);
    weapons->setReloadingWithAnimationActiveState(true);
    EXPECT_TRUE(weapons->isReloadingWithAnimationActive());
    EXPECT_EQ(weapons->lastTimeReload, 0);
    weapons->setReloadingWithAnimationActiveState(false);
    // No step runs between the call and this check, so the stamp can be compared exactly with the
    // current time.
    EXPECT_EQ(weapons->lastTimeReload, engine::Time::time());
}

TEST_F(StateSwitches, FiredRoundsAndTheWeaponInUse) {
    build();
    // With no current weapon the count is 0, not a failed access.
    weapons->currentWeaponSystem = nullptr;
    EXPECT_EQ(weapons->getLastAmountOfFiredProjectiles(), 0);
    weapons->currentWeaponSystem = pistolGun;
    pistolGun->lastAmountOfFiredProjectiles = 3;
    EXPECT_EQ(weapons->getLastAmountOfFiredProjectiles(), 3);
    weapons->resetLastAmountOfFiredProjectiles();
    EXPECT_EQ(weapons->getLastAmountOfFiredProjectiles(), 0);

    weapons->currentWeaponName = "Pistol";
    EXPECT_TRUE(weapons->isPlayerUsingWeapon("Pistol"));
    EXPECT_FALSE(weapons->isPlayerUsingWeapon("Rifle"));
    // The single name is still Pistol, so Rifle can only match through the left-hand name of the
    // pair.
    weapons->usingDualWeapon = true;
    weapons->currentRighWeaponName = "Pistol";
    weapons->currentLeftWeaponName = "Rifle";
    EXPECT_TRUE(weapons->isPlayerUsingWeapon("Rifle"));
    // For a pair, one call raises both side flags and leaves the single-weapon flag down.
    weapons->setShootingState(true);
    EXPECT_TRUE(weapons->shootingRightWeapon && weapons->shootingLeftWeapon);
    EXPECT_FALSE(weapons->shootingSingleWeapon);
    weapons->usingDualWeapon = false;
}

}  // namespace
