/*
 * Puts a gun on an assembled car: barrel and muzzle as children of the car's root, a bullet
 * template, and a weapon system tied to the car's hub, camera, body and router. Root, car and hub
 * must exist before the call, since they are dereferenced here, and the car's rigidbody must
 * already be set because it is read once.
 */
#include "content/rigs/roofGunRig.h"

#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

vehicleWeaponSystem& mountRoofGun(const CarParts& gun, const std::string& prefix) {
    SceneObject& barrel = SceneObject::create(prefix + "Roof Gun", &gun.root->transform());
    barrel.transform().setLocalPosition(Vector3(0, 1.5f, 0.6f));
    barrel.transform().setLocalRotation(engine::Quaternion::euler(5, 0, 0));
    giveBoxLook(barrel, Vector3(0.25f, 0.25f, 1.6f));
    SceneObject& muzzle = SceneObject::create(prefix + "Roof Gun Muzzle", &gun.root->transform());
    // The muzzle hangs on the car's root, not on the barrel, so its place is worked out by hand on
    // the barrel's axis: 2.2 ahead of the barrel's centre at 5 degrees down drops 2.2 * tan(5) =
    // 0.19, and 1.5 - 0.19 = 1.31. Change the barrel's position or pitch and this must follow.
    muzzle.transform().setLocalPosition(Vector3(0, 1.31f, 2.8f));
    SceneObject& bullet = SceneObject::createTemplate(prefix + "Gun Car Bullet");
    bullet.setLayer(2);
    bullet.addComponent<engine::Rigidbody>().setUseGravity(false);
    SceneObject::createTemplate(prefix + "Gun Car Bullet Mesh", &bullet.transform());
    bullet.addComponent<projectileSystem>();
    auto& weapons = gun.root->addComponent<vehicleWeaponSystem>();
    weapons.hudManager = gun.hub;
    weapons.vehicleCameraManager = gun.camera;
    weapons.mainRigidbody = gun.car->mainRigidbody.get();
    weapons.actionManager = gun.router;
    weapons.layer = ~(1 << kTriggerVolumeLayer);
    weapons.hasBaseRotation = false;
    vehicleWeaponSystem::vehicleWeapons w;
    w.Name = "Roof Gun";
    w.enabled = true;
    w.fireWeaponForward = true;
    w.useRayCastShoot = true;
    // The clip starts full, and the reserve of 40 is worth four more clips.
    w.ammoPerClip = 10;
    w.clipSize = 10;
    w.remainAmmo = 40;
    w.auxRemainAmmo = 40;
    w.fireRate = 0.3f;
    w.reloadTime = 1;
    w.projectilesPerShoot = 1;
    w.projectileDamage = 25;
    w.projectileToShoot = &bullet;
    w.weapon = &barrel;
    w.projectilePosition = {&muzzle.transform()};
    // The list takes a copy of `w`, so every setting has to be made above this line.
    weapons.weapons = {w};
    gun.hub->weaponsManager = &weapons;
    return weapons;
}

}  // namespace content
