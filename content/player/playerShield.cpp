#include "content/player/playerShield.h"

#include <string>

#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

SceneObject& makeShieldGrip(const char* gripName) {
    SceneObject& grip = SceneObject::createTemplate(gripName);
    grip.addComponent<engine::Rigidbody>().setIsKinematic(true);
    grip.addComponent<engine::BoxCollider>(Vector3(0.05f, 0.05f, 0.05f));
    const std::string edgeName = std::string(gripName) + " Trigger";
    SceneObject& edge = SceneObject::createTemplate(edgeName, &grip.transform());
    // On this layer the edge stays out of the player's shots and aiming rays, whose mask
    // kPlayerShotLayers leaves it out.
    edge.setLayer(kTriggerVolumeLayer);
    auto& box = edge.addComponent<engine::BoxCollider>(Vector3(0.05f, 0.05f, 0.05f));
    box.setIsTrigger(true);
    auto& trigger = edge.addComponent<hitCombat>();
    trigger.mainBoxCollider = &box;
    auto& weapon = grip.addComponent<grabPhysicalObjectMeleeAttackSystem>();
    // Both names equal the Name that strapShieldOn gives the grip's profile and prefab entry.
    weapon.weaponName = gripName;
    weapon.weaponInfoName = gripName;
    weapon.mainHitCombat = &trigger;
    weapon.canUseBlock = true;
    auto& physical = grip.addComponent<grabPhysicalObjectSystem>();
    physical.isMeleeWeapon = true;
    physical.IKSystemEnabled = false;
    physical.rightHandPosition =
        &SceneObject::createTemplate("Right Hand Grip", &grip.transform()).transform();
    physical.mainGrabPhysicalObjectMeleeAttackSystem = &weapon;
    return grip;
}

void strapShieldOn(SceneObject& player, grabbedObjectMeleeAttackSystem& runner,
                   meleeWeaponsGrabbedManager& manager, const char* mountName,
                   const char* shieldName, SceneObject* shield, const char* gripName,
                   SceneObject* grip) {
    // Each call adds entries to the lists but replaces the runner's three mount points, so the
    // shield strapped on last decides where they are.
    const std::string mount(mountName);
    SceneObject& arm = SceneObject::create(mount + " Arm Mount", &player.transform());
    arm.transform().setLocalPosition(Vector3(-0.35f, 1.1f, 0.35f));
    SceneObject& back = SceneObject::create(mount + " Back Mount", &player.transform());
    back.transform().setLocalPosition(Vector3(0, 1.2f, -0.25f));
    // Both hands share the one mount, so the shield sits on the left forearm whichever hand's
    // point is used.
    runner.shieldLeftHandMountPoint = &arm.transform();
    runner.shieldRightHandMountPoint = &arm.transform();
    runner.shieldBackMountPoint = &back.transform();
    runner.shieldCanBeUsedWithoutMeleeWeapon = true;
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo gripProfile;
    gripProfile.Name = gripName;
    gripProfile.isEmptyWeaponToUseOnlyShield = true;
    gripProfile.weaponCanUseShield = true;
    runner.grabbedWeaponInfoList.push_back(gripProfile);
    meleeWeaponsGrabbedManager::shieldPrefabInfo prefab;
    prefab.Name = shieldName;
    prefab.shieldPrefab = shield;
    // Taken before the push, the size is the index the entry will get: with two shields listed,
    // this one is number 2.
    prefab.shieldPrefabIndex = static_cast<int>(manager.shieldPrefabInfoList.size());
    manager.shieldPrefabInfoList.push_back(prefab);
    meleeWeaponsGrabbedManager::meleeWeaponPrefabInfo gripPrefab;
    gripPrefab.Name = gripName;
    gripPrefab.weaponPrefab = grip;
    gripPrefab.weaponPrefabIndex = static_cast<int>(manager.meleeWeaponPrefabInfoList.size());
    manager.meleeWeaponPrefabInfoList.push_back(gripPrefab);
    // An owner set earlier is kept.
    if (!manager.playerGameObject) manager.playerGameObject = &player;
}

void toggleWornShield(SceneObject& player, const char* shieldName) {
    auto* manager = player.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    if (!manager || !runner) return;
    // As the melee weapons' own draw key: not while a device's screen, a menu or an attack
    // holds the player.
    if (!runner->canUseWeaponsInput()) return;
    // A carried shield is taken off entirely; otherwise the manager chooses between drawing and
    // putting away.
    if (runner->carryingShield)
        manager->unequipeShield(shieldName);
    else
        manager->toggleDrawOrSheatheShield(shieldName);
}

// Unlike toggleWornShield, this asks nothing of canUseWeaponsInput first; the call goes straight
// to the runner.
void raiseShieldGuard(SceneObject& player) {
    if (auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>())
        runner->inputActivateBlock();
}

// Also unconditional, so letting go of the key reaches the runner even while weapon input is held
// back.
void lowerShieldGuard(SceneObject& player) {
    if (auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>())
        runner->inputDeactivateBlock();
}

}  // namespace content
