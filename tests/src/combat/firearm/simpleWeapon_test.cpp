// The standalone shooter: muzzles and pellets, rounds per volley, the fire rate between a press
// and a release, the empty click, the automatic reload and the external projectile.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// The tests fire a turret built by shooter() and count what a volley creates and what it takes
// from the magazine and the reserve. Each test sets up the weapon, lets enough game time pass for
// the first shot, fires directly or by holding the input, and steps on where reloading, held fire
// or shells need time. Sixty steps make one second, and the frame counts are chosen around the
// weapon's delays.
class SimpleWeapon : public CombatScene {
  protected:
    SceneObject* bullet = nullptr;
    simpleWeaponSystem& shooter(int muzzles, int pellets, int clip, int reserve) {
        bullet = &SceneObject::createTemplate("Bullet");
        bullet->addComponent<projectileSystem>();
        SceneObject& o = object("Turret");
        auto& w = o.addComponent<simpleWeaponSystem>();
        for (int i = 0; i < muzzles; ++i) {
            SceneObject& m = object("Muzzle", &o.transform());
            // The muzzles stand one unit apart, so each has its own place to fire from.
            m.transform().setLocalPosition({static_cast<float>(i), 1, 0.5f});
            w.weaponSettings.projectilePosition.emplace_back(&m.transform());
        }
        w.weaponSettings.projectilesPerShoot = pellets;
        w.weaponSettings.clipSize = clip;
        w.weaponSettings.remainAmmo = reserve;
        w.weaponSettings.fireRate = 0.2f;
        w.weaponSettings.reloadDelayThirdPerson = 0.5f;
        w.weaponSettings.projectileDamage = 10;
        w.weaponProjectile = bullet;
        w.projectilesPoolEnabled = false;
        w.mainCameraTransform = &o.transform();
        return w;
    }
    // The first shot needs the game clock past the fire rate (the last shot counts from 0).
    void ready() { step(15); }
};

TEST_F(SimpleWeapon, EachMuzzleFiresItsPelletsAndUsesOneRound) {
    simpleWeaponSystem& w = shooter(2, 3, 10, 0);
    // The 15 frames make 0.25 s, just past the fire rate of 0.2 s.
    ready();
    w.shootWeapon(true);
    // Two muzzles with three pellets each make six projectiles, but rounds are counted per muzzle,
    // so the magazine goes from 10 to 8.
    EXPECT_EQ(w.getLastProjectilesSystemListFired().size(), 6u);
    EXPECT_EQ(w.weaponSettings.clipSize, 8);
    // A release in the same frame fails the fire-rate test.
    w.shootWeapon(false);
    EXPECT_EQ(w.weaponSettings.clipSize, 8);
    EXPECT_EQ(w.getCurrentAmmoText(), "8/0");
    // Damage without a weapons manager is the plain projectile damage.
    EXPECT_EQ(w.newProjectileInfo.projectileDamage, 10);
}

TEST_F(SimpleWeapon, OneRoundLeftFeedsOnlyTheFirstMuzzle) {
    simpleWeaponSystem& w = shooter(2, 1, 1, 0);
    ready();
    w.shootWeapon(true);
    // The first muzzle takes the only round and the second stays silent, so the count never falls
    // below zero.
    EXPECT_EQ(w.getLastProjectilesSystemListFired().size(), 1u);
    EXPECT_EQ(w.weaponSettings.clipSize, 0);
}

TEST_F(SimpleWeapon, AnEmptyMagazineWithReserveReloadsByItselfAndClicksNothing) {
    simpleWeaponSystem& w = shooter(1, 1, 1, 5);
    ready();
    w.shootWeapon(true);
    // The shot only empties the magazine; the reload begins in the update that follows.
    step();
    EXPECT_TRUE(w.reloading);
    // 40 frames are about 0.67 s, longer than the reload delay of 0.5 s. One round then moves over
    // from the reserve, 5 to 4.
    step(40);
    EXPECT_FALSE(w.reloading);
    EXPECT_EQ(w.weaponSettings.clipSize, 1);
    EXPECT_EQ(w.weaponSettings.remainAmmo, 4);
    EXPECT_EQ(w.weaponSettings.auxRemainAmmo, 4);
}

TEST_F(SimpleWeapon, TheExternalProjectileTakesOnlyTheFirstSlot) {
    simpleWeaponSystem& w = shooter(2, 1, 10, 0);
    SceneObject& grenade = object("Grenade");
    grenade.addComponent<projectileSystem>();
    ready();
    w.addExternalProjectileToFire(&grenade);
    w.shootWeapon(true);
    const auto& fired = w.getLastProjectilesSystemListFired();
    // The size is asserted first because the next checks index both slots.
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(&fired[0]->sceneObject(), &grenade);
    EXPECT_NE(&fired[1]->sceneObject(), &grenade);
    // The grenade is used up by this volley, so a later one would fire ordinary bullets again.
    EXPECT_FALSE(w.externalProjectileToFireAssigned);
}

TEST_F(SimpleWeapon, HoldingFiresAfterPhysicsStepsAtTheFireRateUntilReleased) {
    simpleWeaponSystem& w = shooter(1, 1, 20, 0);
    ready();
    w.inputHoldOrReleaseShootWeapon(true);
    EXPECT_TRUE(w.holdShootActive);
    step(60);
    const int afterOneSecond = w.weaponSettings.clipSize;
    // One second at 0.2 s between shots, each on a physics step: four or five shots.
    EXPECT_GE(afterOneSecond, 15);
    EXPECT_LE(afterOneSecond, 16);
    w.inputHoldOrReleaseShootWeapon(false);
    EXPECT_FALSE(w.holdShootActive);
    step(60);
    // At most one more shot may leave after the release.
    EXPECT_GE(w.weaponSettings.clipSize, afterOneSecond - 1);
}

TEST_F(SimpleWeapon, ARayShotBlockedOnlyByTheOwnerFliesOn) {
    simpleWeaponSystem& w = shooter(1, 1, 5, 0);
    w.weaponSettings.useRayCastShoot = true;
    SceneObject& owner = object("Owner");
    owner.transform().setPosition({0, 0, 3});
    auto& body = owner.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    // This collider tells the weapon which body is its owner's, so a ray that meets only this box
    // does not count as a hit.
    w.playerCollider = &body;
    ready();
    w.shootWeapon(true);
    ASSERT_EQ(w.getLastProjectilesSystemListFired().size(), 1u);
    projectileSystem* shot = w.getLastProjectilesSystemListFired()[0].get();
    // The list holds references that can turn null when a projectile is destroyed, so this comes
    // before any use of it.
    ASSERT_NE(shot, nullptr);
    // Initialised as a flying projectile, not destroyed on a miss.
    EXPECT_TRUE(shot->projectileInitialized);
    EXPECT_TRUE(shot->sceneObject().alive());
}

TEST_F(SimpleWeapon, AmmunitionQueries) {
    simpleWeaponSystem& w = shooter(1, 1, 0, 0);
    w.weaponSettings.useAmmoLimit = true;
    w.weaponSettings.ammoLimit = 30;
    step();
    EXPECT_FALSE(w.hasAnyAmmo());
    EXPECT_EQ(w.ammoAmountToMaximumLimit(), 30);
    w.getAmmo(12);
    EXPECT_EQ(w.weaponSettings.remainAmmo, 12);
    EXPECT_TRUE(w.canIncreaseRemainAmmo());
    w.weaponSettings.infiniteAmmo = true;
    // Only the part from the slash on is compared, since infinite ammunition changes how the
    // reserve is shown.
    EXPECT_EQ(w.getCurrentAmmoText().substr(w.getCurrentAmmoText().find('/')), "/Inf");
}

TEST_F(SimpleWeapon, ShellsPastTheCapPushOutTheOldestAndAllGoThreeSecondsAfterTheLastShot) {
    simpleWeaponSystem& w = shooter(1, 1, 10, 0);
    w.weaponSettings.shell = &SceneObject::createTemplate("Shell");
    // Two ports drop two shells per shot, so the second shot exceeds the cap of three.
    for (int i = 0; i < 2; ++i)
        w.weaponSettings.shellPosition.emplace_back(&object("Port", &w.transform()).transform());
    w.weaponSettings.removeDroppedShellsAfterTime = true;
    w.weaponSettings.maxAmountOfShellsBeforeRemoveThem = 3;
    ready();
    w.shootWeapon(true);
    step();
    ASSERT_EQ(w.shells.size(), 2u);
    // A Ref turns false once its object is destroyed, which lets the test see that the oldest
    // shell itself is gone and not just its entry in the list.
    const Ref<SceneObject> oldest = w.shells.front();
    step(15);
    w.shootWeapon(true);
    step();
    // Four shells for a cap of three: the first one goes.
    ASSERT_EQ(w.shells.size(), 3u);
    EXPECT_FALSE(oldest);
    EXPECT_TRUE(w.shellsActive);
    // Now about 2.85 s have passed since the second shot but more than 3 s since the first, so the
    // shells survive only because each shot restarts the wait. The next 15 frames bring it to 3.1
    // s.
    step(170);  // under 3 s since the second shot
    EXPECT_EQ(w.shells.size(), 3u);
    step(15);
    EXPECT_TRUE(w.shells.empty());
    EXPECT_FALSE(w.shellsActive);
}

}  // namespace
