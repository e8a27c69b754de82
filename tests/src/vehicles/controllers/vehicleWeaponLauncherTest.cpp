// A vehicle launcher: the held projectile is made kinematic, falls toward the vehicle's custom
// gravity when it has one, and, being an explosive barrel, is owned by the vehicle and armed with
// the weapon's explosion; with no firing animation it leaves at once along its launch direction.
#include <gtest/gtest.h>

#include "engine/physics/sphereCollider.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/items/containers/explosiveBarrel.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector3;
using W = vehicleWeaponSystem::vehicleWeapons;

namespace {

class VehicleWeaponLauncherTest : public VehicleScene {};

TEST_F(VehicleWeaponLauncherTest, AHeldBarrelIsArmedFallsWithTheVehiclesGravityAndLeaves) {
    buildCar();
    auto& weapons = parts.root->addComponent<vehicleWeaponSystem>();
    weapons.hudManager = parts.hub;
    weapons.vehicleCameraManager = parts.camera;
    weapons.layer = ~(1 << 2);
    weapons.hasBaseRotation = false;
    weapons.projectilesPoolEnabled = false;
    // The vehicle drives on a wall: its gravity's up is world x. The control itself stays idle.
    auto& gravity = object("Wall Gravity").addComponent<vehicleGravityControl>();
    gravity.setEnabled(false);
    gravity.updateCurrentNormalExternally(Vector3(1, 0, 0));
    weapons.gravityControlManager = &gravity;

    SceneObject& barrel = SceneObject::createTemplate("Barrel");
    barrel.setLayer(2);
    barrel.addComponent<engine::Rigidbody>();
    barrel.addComponent<engine::SphereCollider>(0.3f);
    barrel.addComponent<projectileSystem>();
    barrel.addComponent<explosiveBarrel>().canExplodeState(false);
    SceneObject& muzzle = object("Muzzle", &parts.root->transform());
    muzzle.transform().setLocalPosition(Vector3(0, 2, 2));
    W w;
    w.Name = "Barrel Launcher";
    w.enabled = true;
    w.ammoPerClip = w.clipSize = 3;
    w.projectilesPerShoot = 1;
    w.launchProjectile = true;
    w.projectileSpeed = 10;
    w.explosionForce = 500;
    w.explosionRadius = 7;
    w.projectileToShoot = &barrel;
    w.projectilePosition = {&muzzle.transform()};
    w.parableDirectionTransform = &muzzle.transform();
    weapons.weapons = {w};
    steps(1);
    weapons.changeWeaponState(true);

    weapons.inputHoldOrReleaseShootWeapon(true);
    SceneObject* held = weapons.currentProjectile.get();
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(weapons.launchingProjectile);
    EXPECT_TRUE(held->getComponent<engine::Rigidbody>()->isKinematic());
    auto* fall = held->getComponent<artificialObjectGravity>();
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->normal, Vector3(-1, 0, 0));
    auto* armed = held->getComponent<explosiveBarrel>();
    EXPECT_TRUE(armed->canExplode);
    EXPECT_EQ(armed->barrelOwner.get(), parts.root);
    EXPECT_FLOAT_EQ(armed->explosionForce, 500);
    EXPECT_FLOAT_EQ(armed->damageRadius, 7);
    EXPECT_EQ(weapons.getCurrentWeaponClipSize(), 2);

    steps(1);
    EXPECT_FALSE(weapons.launchingProjectile) << "no firing animation: launched at once";
    EXPECT_FALSE(held->getComponent<engine::Rigidbody>()->isKinematic());
}

}  // namespace
