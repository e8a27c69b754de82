#include "content/weapons/fireWeapons.h"

#include "content/ui/weaponCursor.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/trailRenderer.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/fakeProjectileTrailSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

Transform& pose(const std::string& name, Transform& parent, Vector3 position,
                Quaternion rotation = Quaternion::identity()) {
    SceneObject& o = SceneObject::create(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalRotation(rotation);
    return o.transform();
}

// The bullet of a weapon: a pooled ray-shot carrier, created once per weapon kind, with the
// tracer that flies from the muzzle to the hit.
SceneObject& bulletTemplate(const std::string& weaponName) {
    SceneObject& bullet = SceneObject::createTemplate(weaponName + " Bullet");
    auto& shot = bullet.addComponent<projectileSystem>();
    SceneObject& tracer = SceneObject::createTemplate(weaponName + " Tracer", &bullet.transform());
    auto& trail = tracer.addComponent<engine::TrailRenderer>();
    trail.time = 0.12f;
    trail.minVertexDistance = 0.05f;
    trail.startWidth = 0.05f;
    trail.endWidth = 0.01f;
    trail.startColor = engine::Color(1, 0.85f, 0.4f, 1);
    trail.endColor = engine::Color(1, 0.6f, 0.2f, 0);
    auto& flight = tracer.addComponent<fakeProjectileTrailSystem>();
    flight.mainTrail = &trail;
    flight.speedMultiplier = 0.05f;
    shot.fakeProjectileTrail = &flight;
    return bullet;
}

}  // namespace

IKWeaponSystem& addFireWeapon(playerWeaponsManager& manager, Transform& weaponsParent,
                              Transform& holster, const fireWeaponTable& table) {
    const bool rifle = table.automatic;
    const float length = rifle ? 0.8f : 0.25f;

    // Poses, authored beside the weapon under the weapons parent.
    Transform& walk = pose(table.name + " Walk Position", weaponsParent,
                           Vector3(0.25f, -0.1f, 0.3f), Quaternion::euler(10, 0, 0));
    Transform& aim = pose(table.name + " Aim Position", weaponsParent, Vector3(0.15f, 0.1f, 0.45f));
    Transform& aimRecoil = pose(table.name + " Aim Recoil Position", weaponsParent,
                                Vector3(0.15f, 0.12f, 0.38f), Quaternion::euler(-6, 0, 0));
    Transform& walkRecoil = pose(table.name + " Walk Recoil Position", weaponsParent,
                                 Vector3(0.25f, -0.08f, 0.24f), Quaternion::euler(4, 0, 0));
    Transform& waypoint =
        pose(table.name + " Draw Waypoint", weaponsParent, Vector3(0.3f, 0.2f, 0.1f));
    // In the holster behind the back: the rifle slung across it, muzzle up over the right
    // shoulder, the pistol upright at the waist, muzzle down, so neither sticks out past the
    // body.
    Transform& keep =
        pose(table.name + " Keep Position", holster, Vector3(rifle ? -0.1f : 0.1f, 0, 0),
             rifle ? Quaternion::euler(-65, 90, 0) : Quaternion::euler(90, 0, 0));

    SceneObject& weaponObject = SceneObject::create(table.name, &holster);
    weaponObject.transform().setLocalPosition(keep.localPosition());
    weaponObject.transform().setLocalRotation(keep.localRotation());
    SceneObject& mesh =
        engine::PrimitiveMesh::createObject(engine::PrimitiveType::Cube, table.name + " Mesh");
    mesh.transform().setParent(&weaponObject.transform(), false);
    mesh.transform().setLocalScale(Vector3(0.06f, rifle ? 0.1f : 0.14f, length));

    SceneObject& firearmObject =
        SceneObject::create(table.name + " Firearm", &weaponObject.transform());
    Transform& muzzle = pose(table.name + " Muzzle", firearmObject.transform(),
                             Vector3(0, 0.03f, length * 0.5f + 0.02f));
    auto& firearm = firearmObject.addComponent<playerWeaponSystem>();
    weaponInfo& w = firearm.weaponSettings;
    w.Name = table.name;
    w.numberKey = table.numberKey;
    w.useRayCastShoot = true;
    w.useFakeProjectileTrails = rifle;
    w.ammoPerClip = table.magazine;
    w.clipSize = table.magazine;
    w.remainAmmo = table.reserve;
    if (table.name == "Pistol") w.ammoName = "Pistol Ammo";  // its boxes in the item catalog
    w.infiniteAmmo = table.infiniteReserve;
    w.projectileDamage = table.damage;
    w.damageTypeID = kBulletDamageType;
    w.fireRate = table.fireRate;
    w.automatic = table.automatic;
    w.projectilesPerShoot = 1;
    w.reloadTimeThirdPerson = w.reloadTimeFirstPerson = table.reloadTime;
    // The automatic weapon's reticle blooms as the player moves and fires.
    if (rifle) {
        w.useCustomReticle = true;
        w.useDynamicReticle = true;
        w.dynamicReticleName = kBloomReticle;
    }
    w.useProjectileSpread = table.spread > 0;
    w.thirdPersonSpreadAmountNoAiming = w.firstPersonSpreadAmountNoAiming = table.spread;
    w.thirdPersonSpreadAmountAiming = w.firstPersonSpreadAmountAiming = table.spread * 0.5f;
    w.projectilePosition = {&muzzle};
    w.weaponMesh = &mesh;
    w.searchClosestWeakSpot = false;
    // A bullet goes back to its pool a moment after its impact, or after 5 s without one.
    w.useDisableTimer = true;
    w.noImpactDisableTimer = 5;
    w.impactDisableTimer = 0.1f;
    firearm.weaponProjectile = &bulletTemplate(table.name);
    firearm.IKWeaponManager = nullptr;

    auto& held = weaponObject.addComponent<IKWeaponSystem>();
    held.weaponSystemManager = &firearm;
    firearm.IKWeaponManager = &held;
    held.weaponsManager = &manager;
    held.weaponEnabled = true;
    held.weaponSwayTransform = &mesh.transform();
    held.drawnParent = &weaponsParent;
    held.holsterParent = &holster;
    IKWeaponSystem::IKWeaponInfo& third = held.thirdPersonWeaponInfo;
    third.walkPosition = &walk;
    third.aimPosition = &aim;
    third.keepPosition = &keep;
    third.aimRecoilPosition = &aimRecoil;
    third.walkRecoilPosition = &walkRecoil;
    // Out of the holster over the shoulder and on to the walk pose (the other way round when
    // holstering, then into the holster).
    third.keepPath = {&waypoint, &walk};
    third.drawWeaponMovementSpeed = 3;
    third.aimMovementSpeed = 8;
    // The hands' grips on the weapon (the hand bones point along the grip's forward) and the
    // elbow hints below and outside the shoulders.
    const float back = rifle ? -0.15f : -0.08f, fore = rifle ? 0.05f : -0.06f;
    Transform* grips[2] = {
        &pose(table.name + " Right Hand Grip", weaponObject.transform(), Vector3(0, -0.05f, back),
              Quaternion::euler(0, -90, 0)),
        &pose(table.name + " Left Hand Grip", weaponObject.transform(),
              Vector3(rifle ? 0 : -0.04f, -0.05f, fore), Quaternion::euler(0, 90, 0))};
    Transform* elbows[2] = {
        &pose(table.name + " Right Elbow Hint", weaponsParent, Vector3(0.45f, -0.4f, -0.1f)),
        &pose(table.name + " Left Elbow Hint", weaponsParent, Vector3(-0.35f, -0.4f, 0.1f))};
    for (int side = 0; side < 2; ++side) {
        IKWeaponSystem::IKWeaponsPosition hand;
        hand.limb = hand.elbowInfo.elbow = side == 0 ? 3 : 2;
        hand.position = grips[side];
        hand.elbowInfo.position = elbows[side];
        hand.usedToDrawWeapon = side == 0;
        hand.IKSpeed = 4;
        third.handsInfo.push_back(hand);
    }
    held.firstPersonWeaponInfo = third;
    held.firstPersonWeaponInfo.aimMovementSpeed = 8;
    // Aiming in first person narrows the view a little.
    held.aimFovValue = 50;
    held.aimFovSpeed = 60;
    held.thirdPersonSwayInfo.useSway = true;
    held.thirdPersonSwayInfo.usePositionSway = true;
    held.setCurrentSwayInfo(true);
    // A short kick of the camera on each shot, a little stronger for the heavier weapon.
    held.setUseShotShakeState(true);
    IKWeaponSystem::weaponShotShakeInfo& shake = held.thirdPersonshotShakeInfo;
    shake.shotForce = 20;
    shake.shakeSmooth = 30;
    shake.shakeDuration = 0.12f;
    shake.shakeRotation = Vector3(1.2f, 0.4f, 0) * (table.automatic ? 0.6f : 1.0f);
    held.firstPersonshotShakeInfo = shake;
    held.firstPersonshotShakeInfo.shakePosition = Vector3(0, 0.01f, -0.02f);
    firearm.weaponsManager = &manager;
    manager.weaponsList.push_back(&held);
    return held;
}

void addPairHandGrip(IKWeaponSystem& weapon, bool rightHand) {
    IKWeaponSystem::dualWeaponInfo& side =
        rightHand ? weapon.thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                  : weapon.thirdPersonWeaponInfo.leftHandDualWeaponInfo;
    if (!side.handsInfo.empty()) return;
    const std::string name = weapon.getWeaponName() + (rightHand ? " Right" : " Left");
    // The hand closes round the handle, its fingers across it toward the other side, like the
    // right hand of the two-hand grip (mirrored for the left hand).
    const float back =
        weapon.weaponSystemManager && weapon.weaponSystemManager->weaponSettings.automatic ? -0.15f
                                                                                           : -0.08f;
    IKWeaponSystem::IKWeaponsPosition hand;
    hand.limb = hand.elbowInfo.elbow = rightHand ? 3 : 2;
    hand.position = &pose(name + " Pair Grip", weapon.transform(), Vector3(0, -0.05f, back),
                          Quaternion::euler(0, rightHand ? -90.0f : 90.0f, 0));
    // Below and outside the shoulder of that side.
    if (Transform* parent = weapon.drawnParent.get())
        hand.elbowInfo.position = &pose(name + " Pair Elbow Hint", *parent,
                                        Vector3(rightHand ? 0.45f : -0.45f, -0.4f, -0.1f));
    hand.usedToDrawWeapon = true;
    hand.IKSpeed = 4;
    side.handsInfo.push_back(hand);
}

playerWeaponsManager& addFireWeapons(SceneObject& character, Transform& aim) {
    SceneObject& parent = SceneObject::create("Weapons Parent", &character.transform());
    parent.transform().setLocalPosition(Vector3(0, 1.3f, 0));
    SceneObject& holster = SceneObject::create("Weapons Holster", &character.transform());
    holster.transform().setLocalPosition(Vector3(0, 1.2f, -0.2f));

    auto& manager = character.addComponent<playerWeaponsManager>();
    manager.weaponsParent = &parent.transform();
    manager.mainCameraTransform = &aim;
    manager.playerGameObject = &character;
    manager.weaponsModeActive = true;
    // Number keys 1 and 2 (raised to 3 slots on the first frame).
    manager.weaponsSlotsAmount = 2;
    if (auto* motor = character.getComponent<playerController>()) {
        manager.playerControllerManager = motor;
        motor->weaponsManager = &manager;
    }
    if (auto* router = character.getComponent<playerInputManager>()) manager.playerInput = router;
    if (auto* registry = character.getComponent<playerComponentsManager>())
        registry->mainPlayerWeaponsManager = &manager;
    addFireWeapon(manager, parent.transform(), holster.transform(), kPistolWeapon);
    addFireWeapon(manager, parent.transform(), holster.transform(), kRifleWeapon);
    // The weapons' own links, set now that the list is complete.
    manager.awake();
    return manager;
}

}  // namespace content
