/*
 * The carrier is read afresh from the held weapon's player; without a weapon component it becomes
 * null instead of keeping its last value.
 */
#include "src/items/durability/durabilityInfoOnFireWeapons.h"

#include "engine/core/sceneObject.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"

void durabilityInfoOnFireWeapons::getMainCharacterGameObject() {
    auto* weapon = sceneObject().getComponent<IKWeaponSystem>();
    mainCharacterGameObject = weapon ? weapon->player.get() : nullptr;
}
