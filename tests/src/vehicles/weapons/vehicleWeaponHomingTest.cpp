// A vehicle's homing weapon: held, it marks what the aim rests on (one target per muzzle, only
// the listed tags); released, it fires a projectile from each muzzle that has a target, uses one
// round per muzzle and drops its marks; released with nothing marked it fires nothing.
#include <gtest/gtest.h>

#include "engine/physics/sphereCollider.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using W = vehicleWeaponSystem::vehicleWeapons;

namespace {

// Mounts a two-muzzle homing weapon on the car at the origin and parks a second car 14 units ahead
// in its line of aim. Each test holds the shoot input, lets a few physics frames pass so that
// marking can run, then releases and checks the marks and the clip. The target starts without the
// tag the weapon looks for, so a test that wants a mark has to set it before holding.
class VehicleWeaponHomingTest : public VehicleScene {
  protected:
    vehicleWeaponSystem* weapons = nullptr;
    content::CarParts target;
    SceneObject* targetPoint = nullptr;

    void SetUp() override {
        buildCar();
        weapons = &parts.root->addComponent<vehicleWeaponSystem>();
        weapons->hudManager = parts.hub;
        weapons->vehicleCameraManager = parts.camera;
        // The mask has every bit set but 2, the layer the bullet template is put on below, so
        // anything filtered by this mask passes over the bullets.
        weapons->layer = ~(1 << 2);
        weapons->hasBaseRotation = false;
        weapons->projectilesPoolEnabled = false;
        SceneObject& bullet = SceneObject::createTemplate("Homing Bullet");
        bullet.setLayer(2);
        bullet.addComponent<engine::Rigidbody>().setUseGravity(false);
        bullet.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
        bullet.addComponent<projectileSystem>();
        W w;
        w.Name = "Homing";
        w.enabled = true;
        w.ammoPerClip = w.clipSize = 10;
        w.projectilesPerShoot = 1;
        w.isHommingProjectile = true;
        w.projectileSpeed = 20;
        w.tagToLocate = {"Enemy"};
        w.projectileToShoot = &bullet;
        for (float x : {-0.5f, 0.5f}) {
            SceneObject& muzzle = object("Muzzle", &parts.root->transform());
            muzzle.transform().setLocalPosition(Vector3(x, 1, 2.5f));
            w.projectilePosition.push_back(&muzzle.transform());
        }
        // The braces copy w, so its muzzles and tags have to be filled in before this line; later
        // changes to w would not reach the weapon.
        weapons->weapons = {w};
        target = content::buildCar(Vector3(0, 0.8f, 14), Quaternion::identity(), nullptr, false);
        targetPoint = &object("Target Point", &target.root->transform());
        target.hub->placeToShoot = &targetPoint->transform();
        steps(20);
        weapons->changeWeaponState(true);
        // The aim: level, ahead of the bonnet, along the car.
        SceneObject& aim = object("Aim", &parts.root->transform());
        aim.transform().setLocalPosition(Vector3(0, 0.2f, 3));
        weapons->getCameraInfo(&aim.transform(), true);
        steps(1);
    }
    int clip() { return weapons->getCurrentWeaponClipSize(); }
};

TEST_F(VehicleWeaponHomingTest, AReleaseWithNothingMarkedFiresNothing) {
    weapons->inputHoldOrReleaseShootWeapon(true);
    EXPECT_TRUE(weapons->aimingHomingProjectile);
    steps(5);
    EXPECT_TRUE(weapons->locatedEnemies.empty()) << "the target's tag is not listed";
    weapons->inputHoldOrReleaseShootWeapon(false);
    EXPECT_FALSE(weapons->aimingHomingProjectile);
    EXPECT_EQ(clip(), 10);
}

TEST_F(VehicleWeaponHomingTest, OneMarkFiresTheFirstMuzzleAndUsesARoundPerMuzzle) {
    // The tag goes on the car's root, yet the mark is expected to be the child transform set as
    // placeToShoot.
    target.root->setTag("Enemy");
    weapons->inputHoldOrReleaseShootWeapon(true);
    steps(5);
    ASSERT_EQ(weapons->locatedEnemies.size(), 1u);
    EXPECT_EQ(weapons->locatedEnemies[0].get(), targetPoint) << "its place to shoot, once";
    weapons->inputHoldOrReleaseShootWeapon(false);
    // The clip goes from 10 to 8 although just one target is marked: the cost follows the two
    // muzzles, not the marks.
    EXPECT_EQ(clip(), 8);
    EXPECT_TRUE(weapons->locatedEnemies.empty());
    EXPECT_FALSE(weapons->aimingHomingProjectile);
}

}  // namespace
