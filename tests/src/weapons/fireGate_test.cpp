// The fire gate: fire rate, semi-automatic and automatic fire, bursts, empty magazines and the
// reload gate, driven through the manager's fire handlers as the action table calls them.
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animationClip.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class FireGate : public WeaponScene {};

TEST_F(FireGate, SemiAutomaticFiresOncePerPressAndNeverFasterThanItsRate) {
    build();
    health& t = target();
    drawAndAim();
    press();
    step(20);  // holding a semi-automatic trigger fires nothing more
    release();
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 1);
    EXPECT_EQ(t.healthAmount, 1000 - 20);
    EXPECT_EQ(pistolGun->getCurrentAmmoText(), "11/30");

    // A second press inside the 0.25 s rate is refused; one after it fires.
    press();
    release();
    step(3);
    press();
    release();
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 2);
    step(16);
    press();
    release();
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 3);
    // A release alone never fires.
    step(30);
    release();
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 3);
}

TEST_F(FireGate, AutomaticFiresFromTheHoldStepAtItsRate) {
    build();
    target();
    weapons->chooseNextWeapon(false, true);  // the rifle, rate 0.1 s
    ASSERT_EQ(weapons->currentWeaponSystem.get(), rifleGun);
    drawAndAim();
    const float start = now();
    press();
    EXPECT_EQ(rifleGun->getLastAmountOfFiredProjectiles(), 0);  // the hold step fires
    step(60);                                                   // one second held
    release();
    const int shots = rifleGun->getLastAmountOfFiredProjectiles();
    const float held = now() - start;
    EXPECT_GE(shots, 9);
    EXPECT_LE(shots, static_cast<int>(held / 0.1f) + 1);
    EXPECT_EQ(rifleGun->weaponSettings.clipSize, 30 - shots);
    step(60);
    EXPECT_EQ(rifleGun->getLastAmountOfFiredProjectiles(), shots);
}

TEST_F(FireGate, ABurstFiresExactlyItsCountAndIgnoresPressesMeanwhile) {
    build([](playerWeaponSystem&, playerWeaponSystem& r) {
        r.weaponSettings.useBurst = true;
        r.weaponSettings.burstAmount = 3;
    });
    target();
    weapons->chooseNextWeapon(false, true);
    drawAndAim();
    press();
    release();
    EXPECT_TRUE(rifleGun->isShootingBurst());
    step(2);
    press();  // inside the burst: no extra shot
    release();
    step(60);
    EXPECT_FALSE(rifleGun->isShootingBurst());
    EXPECT_EQ(rifleGun->getLastAmountOfFiredProjectiles(), 3);
    EXPECT_EQ(rifleGun->weaponSettings.clipSize, 27);
}

TEST_F(FireGate, AnEmptyWeaponClicksAndHandsOverWithoutFiring) {
    build([](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.clipSize = 1;
        p.weaponSettings.remainAmmo = 0;
    });
    target();
    drawAndAim();
    press();
    release();
    EXPECT_EQ(pistolGun->getCurrentAmmoText(), "0/0");
    step(20);
    const float last = pistolGun->lastShoot;
    press();
    release();
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 1);
    EXPECT_EQ(pistolGun->dryFireCount, 1);
    EXPECT_EQ(weapons->emptyAmmoChecks, 1);
    // The click counts as a shot for the fire interval: the next one waits after it.
    EXPECT_GT(pistolGun->lastShoot, last);
    press();
    release();
    EXPECT_EQ(pistolGun->dryFireCount, 1);
    // Nothing to load: a reload only clicks.
    step(20);
    weapons->inputReloadWeapon();
    step(120);
    EXPECT_FALSE(pistolGun->isWeaponReloading());
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, 0);
}

TEST_F(FireGate, NothingFiresUndrawnUnaimedOrWhileMoving) {
    build();
    health& t = target();
    press();
    release();
    weapons->inputDrawWeapon();
    press();  // still moving to the hands
    release();
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    press();  // drawn, not aimed, free fire off
    release();
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 0);
    EXPECT_EQ(t.healthAmount, 1000);
}

TEST_F(FireGate, FreeFireAimsOnThePressAndEndsAfterItsTimeout) {
    build();
    weapons->canFireWeaponsWithoutAiming = true;
    target();
    drawAndWait();
    press();
    release();
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    step(2);
    EXPECT_TRUE(weapons->checkToKeepWeaponAfterAimingWeaponFromShooting);
    step(60);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(weapons->isUsingFreeFireMode());
}

TEST_F(FireGate, RightAfterAQuickDrawAFireTapFreeFiresWithoutAimingAndItsReleaseEndsIt) {
    build();
    weapons->canFireWeaponsWithoutAiming = true;
    weapons->useQuickDrawWeapon = true;
    weapons->inputDrawWeapon();
    ASSERT_TRUE(weapons->carryingWeaponInThirdPerson);
    press();
    EXPECT_TRUE(weapons->usingFreeFireMode);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    release();
    EXPECT_FALSE(weapons->isUsingFreeFireMode());
    EXPECT_FALSE(weapons->aimingWeaponFromShooting);
    // Past the first 0.2 s a tap aims, and its release starts the free-fire timeout.
    step(15);
    press();
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    release();
    EXPECT_TRUE(weapons->checkToKeepWeaponAfterAimingWeaponFromShooting);
}

TEST_F(FireGate, FreeFireScattersTappedShotsUntilTheTimeoutAfterTheLastShot) {
    build([](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.thirdPersonSpreadAmountAiming = 0;
        p.weaponSettings.thirdPersonSpreadAmountNoAiming = 4;
    });
    weapons->canFireWeaponsWithoutAiming = true;
    drawAndWait();
    press();
    release();
    // After the release the weapon is still aimed by firing: later taps scatter as not aimed.
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        step(20);
        EXPECT_TRUE(weapons->isUsingFreeFireMode());
        EXPECT_NE(pistolGun->setProjectileSpread(), engine::Vector3::zero());
        press();
        release();
    }
    step(48);  // 0.8 s after the last shot: still free fire
    EXPECT_TRUE(weapons->isUsingFreeFireMode());
    step(5);
    EXPECT_FALSE(weapons->isUsingFreeFireMode());
    EXPECT_FALSE(weapons->aimingInThirdPerson);
}

TEST_F(FireGate, AnAimInputDuringFreeFireKeepsTheWeaponAimedAsARealAim) {
    struct Case {
        bool holdToAim, whileFiring;
    };
    for (const Case c :
         {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.holdToAim ? "hold to aim" : "aim toggle") +
                     (c.whileFiring ? ", fire held" : ", after the release"));
        build();
        weapons->canFireWeaponsWithoutAiming = true;
        drawAndWait();
        press();
        if (!c.whileFiring) release();
        ASSERT_TRUE(weapons->isUsingFreeFireMode());
        if (c.holdToAim)
            weapons->inputStartOrStopAimWeapon(true);
        else
            weapons->inputAimWeapon();
        if (c.whileFiring) release();
        EXPECT_TRUE(weapons->aimingInThirdPerson);
        EXPECT_FALSE(weapons->isUsingFreeFireMode());
        step(90);  // no free-fire timeout ends it
        EXPECT_TRUE(weapons->aimingInThirdPerson);
        // The aim input's own release or toggle ends it.
        if (c.holdToAim)
            weapons->inputStartOrStopAimWeapon(false);
        else
            weapons->inputAimWeapon();
        EXPECT_FALSE(weapons->aimingInThirdPerson);
    }
}

// A request from another component for the aim the weapon already has changes nothing, unless
// the aim input is held while the weapon is aimed by firing: then the free-fire aim becomes real.
TEST_F(FireGate, ARepeatedAimRequestOnlyTurnsFreeFireIntoAimWithTheAimInputHeld) {
    build();
    weapons->canFireWeaponsWithoutAiming = true;
    drawAndWait();
    press();
    release();
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    ASSERT_TRUE(weapons->isUsingFreeFireMode());
    weapons->aimModeInputPressed = false;
    weapons->aimCurrentWeapon(true);
    EXPECT_TRUE(weapons->isUsingFreeFireMode());
    weapons->aimModeInputPressed = true;
    weapons->aimCurrentWeapon(true);
    EXPECT_FALSE(weapons->isUsingFreeFireMode());
    step(90);  // no free-fire timeout ends it
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    weapons->aimModeInputPressed = false;
    weapons->aimCurrentWeapon(false);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    // Stopping again is no new change: the weapon stays as it is.
    weapons->aimCurrentWeapon(false);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(weapons->isUsingFreeFireMode());
}

// A weapon with a fire clip: each shot plays it forward, then it plays back; no shot fires
// while it plays either way, and the shot's shell drops once the forward play has ended.
// The reload clip plays during a reload.
class WeaponClips : public WeaponScene {
  protected:
    engine::Animation* clips = nullptr;
    void buildWithClips() {
        build([this](playerWeaponSystem& p, playerWeaponSystem&) {
            auto& fire = engine.createAsset<engine::AnimationClip>("fire");
            fire.length = 1;
            auto& reload = engine.createAsset<engine::AnimationClip>("reload");
            reload.length = 1;
            clips = &p.sceneObject().addComponent<engine::Animation>();
            clips->playAutomatically = false;
            clips->addClip(&fire, "Fire");
            clips->addClip(&reload, "Reload");
            p.weaponSettings.animation = "Fire";
            p.weaponSettings.animationSpeed = 1;
            p.weaponSettings.playAnimationBackward = true;
            p.weaponSettings.useReloadAnimation = true;
            p.weaponSettings.reloadAnimationName = "Reload";
            p.weaponSettings.reloadAnimationSpeed = 2;
        });
    }
    void shoot() {
        press();
        release();
    }
};

TEST_F(WeaponClips, TheFireClipHoldsTheNextShotWhilePlayingForwardAndBack) {
    buildWithClips();
    ASSERT_TRUE(pistolGun->weaponHasAnimation);
    drawAndAim();
    const int full = pistolGun->weaponSettings.clipSize;
    shoot();
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, full - 1);
    EXPECT_TRUE(clips->isPlaying("Fire"));
    step(30);  // 0.5 s: the fire rate has passed, the clip still plays forward
    EXPECT_FALSE(pistolGun->shellCreated);
    shoot();
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, full - 1);
    step(60);  // forward play over: the shell drops and the clip plays back
    EXPECT_TRUE(pistolGun->shellCreated);
    EXPECT_TRUE(pistolGun->animationBackPlayed);
    EXPECT_TRUE(clips->isPlaying("Fire"));
    EXPECT_LT(clips->state("Fire")->speed, 0);
    shoot();
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, full - 1);
    step(70);
    EXPECT_FALSE(clips->isPlaying("Fire"));
    shoot();
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, full - 2);
}

TEST_F(WeaponClips, AReloadPlaysTheReloadClipAtItsSpeed) {
    buildWithClips();
    drawAndAim();
    shoot();
    step(150);
    weapons->inputReloadWeapon();
    step(1);
    EXPECT_TRUE(clips->isPlaying("Reload"));
    EXPECT_FLOAT_EQ(clips->state("Reload")->speed, 2);
}

}  // namespace

// The pool hands the same bullet object back for every shot; the target still counts each
// shot as a projectile of its own, held or in a burst.
class PooledRounds : public WeaponScene, public testing::WithParamInterface<bool> {};

TEST_P(PooledRounds, EveryPooledRoundOfAnAutomaticWeaponDoesItsDamage) {
    const bool burst = GetParam();
    build([burst](playerWeaponSystem&, playerWeaponSystem& r) {
        r.weaponSettings.useBurst = burst;
        r.weaponSettings.burstAmount = 3;
    });
    health& t = target();
    weapons->chooseNextWeapon(false, true);
    drawAndAim();
    press();
    if (burst) release();
    step(72);  // 1.2 s
    release();
    step(30);
    const int shots = rifleGun->getLastAmountOfFiredProjectiles();
    EXPECT_GE(shots, burst ? 3 : 10);
    EXPECT_EQ(t.healthAmount, 1000 - shots * rifleGun->weaponSettings.projectileDamage);
}

INSTANTIATE_TEST_SUITE_P(HeldAndBurst, PooledRounds, testing::Bool());

namespace {

class FireGateSurface : public WeaponScene {};

// A surface close ahead blocks the shot only where the weapon's records say so: the first-person
// record in full-body awareness, the third-person one while the firearm aims in third person.
TEST_F(FireGateSurface, ASurfaceAheadBlocksFireOnlyWhereTheRecordSaysSo) {
    build();
    struct Case {
        bool surface, fullBody, aimingThird, firstPersonAvoids, thirdPersonAvoids, canFire;
    };
    const Case cases[] = {
        {false, true, true, true, true, true},   {true, true, false, true, false, false},
        {true, true, true, false, true, true},   {true, false, true, false, true, false},
        {true, false, false, false, true, true}, {true, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        pistol->surfaceDetected = c.surface;
        pistol->fullBodyAwarenessActive = c.fullBody;
        pistolGun->aimingInThirdPerson = c.aimingThird;
        pistol->firstPersonWeaponInfo.avoidShootOnSurfaceDetected = c.firstPersonAvoids;
        pistol->thirdPersonWeaponInfo.avoidShootOnSurfaceDetected = c.thirdPersonAvoids;
        EXPECT_EQ(pistol->weaponCanFire(), c.canFire) << c.surface << c.fullBody << c.aimingThird
                                                      << c.firstPersonAvoids << c.thirdPersonAvoids;
        EXPECT_EQ(weapons->weaponCanFire(), c.canFire);
    }
}

TEST_F(FireGateSurface, ABlockedWeaponDoesNotFire) {
    build();
    health& t = target();
    drawAndAim();
    pistol->thirdPersonWeaponInfo.avoidShootOnSurfaceDetected = true;
    pistol->surfaceDetected = true;
    press();
    release();
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 0);
    EXPECT_EQ(t.healthAmount, 1000);
}

}  // namespace
