// The first-person weapon animator: timed shot, reload and melee states that block locomotion
// and report their end to the held weapon, the last shot and the no-ammo idle, one-by-one
// reloads that load the firearm a unit at a time, the choice among several melee attacks and
// the mesh parts put back when the animator is switched off.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "src/character/controller/playerController.h"
#include "src/combat/firearm/weaponAnimatorSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class WeaponAnimator : public WeaponScene {
  protected:
    weaponAnimatorSystem* animator = nullptr;
    void buildAnimator() {
        build();
        animator = &pistol->sceneObject().addComponent<weaponAnimatorSystem>();
        animator->mainIKWeaponSystem = pistol;
        pistol->useWeaponAnimatorFirstPerson = true;
        pistol->mainWeaponAnimatorSystem = animator;
        // The first-person sway step, which tells the animator when the body stands still.
        pistol->firstPersonSwayInfo.useSway = true;
        pistol->useWeaponIdle = true;
        step(1);
    }
    // Frames of 1/60 s until the timed state ends.
    int framesUntilIdle() {
        int frames = 0;
        while (animator->isAnimatorTaskRunning() && frames < 2000) {
            step(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(WeaponAnimator, AShotEndsAfterItsDurationBackToIdleOrToTheAim) {
    buildAnimator();
    pistol->weaponOnRecoil = true;
    animator->setShootState(true);
    EXPECT_EQ(animator->getLastStatePlayed(), "Shoot");
    // Locomotion waits for the shot.
    animator->setWalkState(true);
    EXPECT_FALSE(animator->walkCurrentlyActive);
    const int frames = framesUntilIdle();
    EXPECT_NEAR(frames / 60.0f, 0.1f, 1.5f / 60);
    EXPECT_EQ(animator->getLastStatePlayed(), "Idle");
    EXPECT_FALSE(pistol->weaponOnRecoil);

    // Aiming before the shot: the shot plays the aim variant and ends with no new cross-fade.
    animator->setAimState(true);
    EXPECT_EQ(animator->getLastStatePlayed(), "Aim In");
    animator->setShootState(true);
    EXPECT_EQ(animator->getLastStatePlayed(), "Aim Shoot");
    framesUntilIdle();
    EXPECT_EQ(animator->getLastStatePlayed(), "Aim Shoot");
    EXPECT_TRUE(animator->aimActive);
}

TEST_F(WeaponAnimator, TheLastShotLastsHalfAndEndsInNoAmmo) {
    buildAnimator();
    animator->checkIfNoAmmoRemain = true;
    animator->shootDuration = 0.2f;
    pistolGun->weaponSettings.remainAmmo = 0;
    pistolGun->weaponSettings.clipSize = 1;
    animator->setShootState(true);
    EXPECT_EQ(animator->getLastStatePlayed(), "Shoot Last Projectile");
    const int frames = framesUntilIdle();
    EXPECT_NEAR(frames / 60.0f, 0.1f, 1.5f / 60);
    EXPECT_EQ(animator->getLastStatePlayed(), "No Ammo");
}

TEST_F(WeaponAnimator, AOneByOneReloadLoadsEachMissingUnit) {
    buildAnimator();
    animator->reloadProjectilesOneByOne = true;
    animator->reloadWithAmmoDuration = 0.25f;
    pistolGun->weaponSettings.ammoPerClip = 6;
    pistolGun->weaponSettings.clipSize = 2;
    pistolGun->weaponSettings.remainAmmo = 30;
    int loads = 0;
    animator->eventOnReloadProjectileOneByone.addListener([&] { ++loads; });
    animator->setReloadState(true);
    EXPECT_EQ(animator->getLastStatePlayed(), "Reload With Ammo");
    EXPECT_FLOAT_EQ(pistolGun->weaponSettings.reloadTimeFirstPerson, 0.5f + 4 * 0.25f + 0.5f);
    // Idle asked for during the reload does nothing; the reload ends in idle by itself.
    animator->setIdleState(true);
    EXPECT_FALSE(animator->idleCurrentlyActive);
    framesUntilIdle();
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, 6);
    EXPECT_EQ(animator->getLastStatePlayed(), "Idle");
}

TEST_F(WeaponAnimator, AnEmptyMagazineReloadsWithTheLongerStateAndNoticesTheHeldWeapon) {
    buildAnimator();
    animator->reloadWithoutAmmoDuration = 0.5f;
    pistolGun->weaponSettings.clipSize = 0;
    pistol->reloadingWeapon = pistol->reloadAnimatorActive = true;
    animator->setReloadState(true);
    EXPECT_EQ(animator->getLastStatePlayed(), "Reload Without Ammo");
    EXPECT_NEAR(framesUntilIdle() / 60.0f, 0.5f, 2.0f / 60);
    EXPECT_FALSE(pistol->reloadingWeapon || pistol->reloadAnimatorActive);
}

TEST_F(WeaponAnimator, MeleeIsRefusedDuringAReloadAndEveryListedAttackGetsChosen) {
    buildAnimator();
    animator->setReloadState(true);
    EXPECT_FALSE(animator->setMeleeAttackState(true));
    framesUntilIdle();
    EXPECT_TRUE(animator->setMeleeAttackState(true));
    EXPECT_EQ(animator->getLastStatePlayed(), "Melee Attack");
    EXPECT_FALSE(animator->setMeleeAttackState(true));
    framesUntilIdle();
    EXPECT_EQ(animator->getLastStatePlayed(), "Idle");

    animator->useMultipleMeleeAttacks = true;
    for (float start : {0.1f, 0.2f, 0.3f}) {
        weaponAnimatorSystem::weaponMeleeAttackInfo info;
        info.meleeAttackStartDuration = start;
        animator->meleeAttackAnimatorNameList.push_back(info);
    }
    std::set<float> chosen;
    for (int i = 0; i < 200; ++i) {
        animator->setMeleeAttackInfo();
        chosen.insert(animator->getMeleeAttackStartDuration());
    }
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(WeaponAnimator, SwitchingTheAnimatorOffPutsTheMeshPartsBack) {
    build();
    engine::Transform& part = object("Slide", &pistol->transform()).transform();
    part.setLocalPosition({0, 0.01f, 0.05f});
    engine::Transform& root = object("Mesh Root", &pistol->transform()).transform();
    animator = &pistol->sceneObject().addComponent<weaponAnimatorSystem>();
    animator->weaponMeshPartInfoList.push_back({&part, {}, {}});
    animator->mainWeaponMeshParent = &root;
    animator->weaponMeshOffsetAnimatorFirstPerson = {0, -0.1f, 0.2f};
    step(1);
    animator->setDrawState(true);
    EXPECT_TRUE(animator->weaponInFirstPersonStateActive);
    EXPECT_EQ(animator->getLastStatePlayed(), "Draw");
    EXPECT_EQ(root.localPosition(), engine::Vector3(0, -0.1f, 0.2f));
    part.setLocalPosition({0, 0, -0.04f});
    animator->setWeaponInFirstPersonStateActiveState(false);
    EXPECT_EQ(part.localPosition(), engine::Vector3(0, 0.01f, 0.05f));
    EXPECT_EQ(root.localPosition(), engine::Vector3::zero());
    EXPECT_FALSE(animator->weaponInFirstPersonStateActive);
}

TEST_F(WeaponAnimator, TheHeldWeaponPlaysDrawFireReloadAndHolsterThroughTheAnimator) {
    buildAnimator();
    animator->useAnimationForRecoilWithoutAim = true;
    animator->drawDuration = animator->holsterDuration = 0.2f;
    animator->reloadWithAmmoDuration = 0.3f;
    pistol->firstPersonWeaponInfo.useReloadMovement = true;
    weapons->isThirdPersonView = false;
    weapons->firstPersonActive = true;
    std::vector<std::string> played;
    auto record = [&] {
        if (played.empty() || played.back() != animator->getLastStatePlayed())
            played.push_back(animator->getLastStatePlayed());
    };
    weapons->inputDrawWeapon();
    for (int i = 0; i < 60; ++i) {
        step(1);
        record();
    }
    ASSERT_TRUE(weapons->carryingWeaponInFirstPerson);
    weapons->canFireWeaponsWithoutAiming = true;
    press();
    step(1);
    release();
    record();
    EXPECT_TRUE(pistol->shootAnimatorActive);
    for (int i = 0; i < 30; ++i) {
        step(1);
        record();
    }
    EXPECT_FALSE(pistol->shootAnimatorActive);
    pistolGun->weaponSettings.clipSize = 3;
    weapons->inputReloadWeapon();
    for (int i = 0; i < 240; ++i) {
        step(1);
        record();
    }
    weapons->inputDrawWeapon();
    for (int i = 0; i < 60; ++i) {
        step(1);
        record();
    }
    EXPECT_FALSE(weapons->carryingWeaponInFirstPerson);
    // The sway step puts the still character's drawn weapon in its idle before the shot.
    EXPECT_EQ(played, (std::vector<std::string>{"Draw", "Idle", "Shoot", "Idle", "Reload With Ammo",
                                                "Idle", "Holster"}));
}

// Each sway step of a first-person weapon tells the animator what the body does: idle while
// still or in the air, walking, running (walking again while shooting).
TEST_F(WeaponAnimator, TheSwayStepPlaysIdleWalkAndRunWithTheBody) {
    buildAnimator();
    playerController& body = object("Body").addComponent<playerController>();
    body.setEnabled(false);
    body.playerOnGround = true;
    weapons->playerControllerManager = &body;
    weapons->isThirdPersonView = false;
    weapons->firstPersonActive = true;
    weapons->inputDrawWeapon();
    step(60);
    ASSERT_TRUE(weapons->carryingWeaponInFirstPerson);
    auto state = [&] {
        return std::string(animator->idleCurrentlyActive   ? "idle"
                           : animator->walkCurrentlyActive ? "walk"
                           : animator->runCurrentlyActive  ? "run"
                                                           : "none");
    };
    // One first-person sway step with the given movement, running, firing and ground flags.
    auto sway = [&](float vertical, bool running, bool shooting, bool onGround) {
        pistol->setWeaponSway(0, 0, vertical, 0, running, shooting, onGround, false, false, false,
                              true, false);
    };
    ASSERT_TRUE(pistol->currentlyUsingSway);
    pistol->useWeaponIdle = true;
    sway(1, false, false, true);
    EXPECT_EQ(state(), "walk");
    sway(1, true, false, true);
    EXPECT_EQ(state(), "run");
    sway(1, true, true, true);
    EXPECT_EQ(state(), "walk");
    sway(1, true, false, false);
    EXPECT_EQ(state(), "idle");
    sway(0, true, false, true);
    EXPECT_EQ(state(), "idle");
    // During a sway reset the step is skipped, the animator's states too.
    pistol->resetingWeaponSwayValue = true;
    sway(1, true, false, true);
    EXPECT_EQ(state(), "idle");
}

}  // namespace
