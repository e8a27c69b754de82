/*
 * Assembles a turret from nested objects, root, base, head and eye, so that turning the base
 * carries the head, and turning the head carries the eye that aims and fires. The targeting
 * component and the turret component sit on the root and share the eye as their ray origin. The
 * gun sits on the eye itself and reaches the turret through its weapon list.
 */
#include "content/characters/banditTurret.h"

#include <utility>

#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/turrets/AITurret.h"
#include "src/ai/turrets/manageAITarget.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/projectiles/projectileSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Puts the gun on the eye and makes the template of its round, so the eye must exist first. The
// eye serves as both muzzle and camera, which makes shots leave along the line the turret looks;
// `owner` is the object named as the shooter.
simpleWeaponSystem& turretGun(SceneObject& eye, SceneObject& owner, const std::string& roundName) {
    SceneObject& round = SceneObject::createTemplate(roundName);
    round.addComponent<projectileSystem>();
    auto& gun = eye.addComponent<simpleWeaponSystem>();
    weaponInfo& w = gun.weaponSettings;
    w.Name = "Turret Gun";
    w.projectilePosition = {&eye.transform()};
    w.useRayCastShoot = true;
    w.projectileDamage = 0.5f;
    // Shorter than the 0.5 s the turret waits between shots, so the turret sets the pace.
    w.fireRate = 0.1f;
    w.clipSize = 30;
    w.infiniteAmmo = true;
    gun.weaponProjectile = &round;
    gun.projectilesPoolEnabled = false;
    gun.mainCameraTransform = &eye.transform();
    gun.playerControllerGameObject = &owner;
    return gun;
}

}  // namespace

BanditTurret banditTurret(const std::string& name, const std::string& roundName, Vector3 at,
                          float yaw) {
    SceneObject& root = SceneObject::create(name);
    root.transform().setPosition(at);
    root.transform().setRotation(engine::Quaternion::euler(0, yaw, 0));
    auto& trigger = root.addComponent<engine::SphereCollider>(9.0f);
    trigger.setIsTrigger(true);
    root.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& faction = root.addComponent<characterFactionManager>();
    faction.factionName = "Bandits";
    faction.factionIndex = 1;
    // The stand is 1 high and its centre is 0.5 above `at`, so its foot is level with `at`. It is
    // placed in level coordinates and only then made a child of the root.
    SceneObject& stand =
        box((name + " Stand").c_str(), at + Vector3(0, 0.5f, 0), Vector3(0.6f, 1, 0.6f));
    stand.transform().setParent(&root.transform());
    SceneObject& base = SceneObject::create("Turret Base", &root.transform());
    base.transform().setLocalPosition(Vector3(0, 1.1f, 0));
    giveBoxLook(base, Vector3(0.5f, 0.2f, 0.5f));
    SceneObject& head = SceneObject::create("Turret Head", &base.transform());
    head.transform().setLocalPosition(Vector3(0, 0.3f, 0));
    giveBoxLook(head, Vector3(0.3f, 0.3f, 0.7f));
    giveColourLook(head, engine::Color(0.55f, 0.15f, 0.12f, 1), "Turret Head");
    SceneObject& eye = SceneObject::create("Turret Eye", &head.transform());
    // Heights add up along the chain: 1.1 for the base and 0.3 for the head put the eye 1.4 above
    // the root, and 0.5 forward puts it in front of the head's box, which is 0.35 deep from its
    // centre.
    eye.transform().setLocalPosition(Vector3(0, 0, 0.5f));

    auto& eyes = root.addComponent<manageAITarget>();
    eyes.fovTrigger = &trigger;
    eyes.factionManager = &faction;
    eyes.rayCastPosition = &eye.transform();
    auto& gun = root.addComponent<AITurret>();
    gun.targetManager = &eyes;
    gun.rotatingBase = &base;
    gun.head = &head;
    gun.rayCastPosition = &eye;
    gun.rotationSpeed = 8;
    // It looks all round: the sweep would otherwise keep the player out of its cone for long.
    eyes.visionRange = 360;
    gun.defaultWeaponActiveName = "Turret Gun";
    AITurret::turretWeaponInfo w;
    // The same name as the default weapon above and as the gun's own settings; keep the three
    // alike when renaming.
    w.Name = "Turret Gun";
    w.fireRate = 0.5f;
    w.useSimpleWeaponSystem = true;
    w.mainSimpleWeaponSystem = &turretGun(eye, root, roundName);
    gun.turretWeaponInfoList.push_back(std::move(w));
    // The turret hands its damage layers to the gun as it picks it: everything but the trigger
    // volumes.
    gun.useGeneralLayerToDamage = true;
    // Sets every bit and clears one: were the trigger layer number 3, 1 << 3 is 8 and the mask
    // would hold every layer but 3.
    gun.layerToDamage = ~(1 << kTriggerVolumeLayer);
    return {&root, &head, &eyes, &gun};
}

}  // namespace content
