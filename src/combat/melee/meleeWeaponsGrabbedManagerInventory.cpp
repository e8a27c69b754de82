// The melee weapons manager's inventory hooks: equipping a melee item records or selects its
// weapon, unequipping takes it out of the hand and leaves it in the world or hides it.
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/grabObjects.h"
#include "src/combat/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/meleeWeaponsGrabbedManager.h"

using engine::Debug;

// Returns true when the weapon is already current, gets selected or is in the list with an object,
// and false when it can be neither found nor made. An entry is selected only if the hands are
// empty; with another weapon in hand it just stays stored.
bool meleeWeaponsGrabbedManager::equipMeleeWeapon(const std::string& weaponNameToSearch,
                                                  bool checkIfWeaponNotFound) {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // Only a runner that exists and is switched off blocks equipping; a missing runner does not.
    if (runner && !runner->grabbedObjectMeleeAttackEnabled) return false;
    equipMeleeWeaponPaused = true;
    meleeWeaponGrabbedInfo* entry = nullptr;
    for (meleeWeaponGrabbedInfo& e : meleeWeaponGrabbedInfoList)
        if (e.Name == weaponNameToSearch) {
            entry = &e;
            break;
        }
    if (entry) {
        // The flag stays set on both returns: the weapon recorded next is not added again.
        if (entry->isCurrentWeapon) return true;
        if (!isCarryingWeaponInHand()) {
            checkWeaponToSelectOnQuickAccessSlots(weaponNameToSearch);
            return true;
        }
    }
    if (showDebugPrint) Debug::log(weaponNameToSearch, this);
    // Only a missing entry counts as not found here. An entry whose object is gone goes on and
    // gets a new object.
    if (!entry && checkIfWeaponNotFound) {
        equipMeleeWeaponPaused = false;
        return false;
    }
    if (!entry || !entry->weaponStored) {
        if (showDebugPrint) Debug::log("instantiate new weapon", this);
        const meleeWeaponPrefabInfo* prefab = nullptr;
        // The loop has no break, so among several usable prefabs of the same name the last one
        // wins.
        for (const meleeWeaponPrefabInfo& p : meleeWeaponPrefabInfoList)
            if (p.Name == weaponNameToSearch && p.weaponPrefab) prefab = &p;
        if (!prefab) {
            equipMeleeWeaponPaused = false;
            return false;
        }
        // A new entry behind any old one of the name that lost its object; parked, not drawn.
        meleeWeaponGrabbedInfo added;
        added.Name = weaponNameToSearch;
        added.weaponPrefabIndex = prefab->weaponPrefabIndex;
        // The list takes a copy, so the later steps work on back() and not on the local. Growing
        // the vector may move its elements, so `entry` must not be used after this.
        meleeWeaponGrabbedInfoList.push_back(added);
        instantiateWeapon(meleeWeaponGrabbedInfoList.back());
        meleeWeaponGrabbedInfo& stored = meleeWeaponGrabbedInfoList.back();
        stored.hideWeaponMeshWhenNotUsed =
            checkIfHideWeaponMeshWhenNotUsed(stored.hideWeaponMeshWhenNotUsed);
        refreshStoredWeaponList();
    } else if (showDebugPrint) {
        Debug::log("check weapon by number", this);
    }
    equipMeleeWeaponPaused = false;
    return true;
}

// Returns true for any known name, even when the weapon's object is gone and only the flags need
// clearing. dropWeaponObject decides whether the object stays active in the world or is hidden.
bool meleeWeaponsGrabbedManager::unEquipMeleeWeapon(const std::string& weaponNameToSearch,
                                                    bool dropWeaponObject) {
    meleeWeaponGrabbedInfo* entry = nullptr;
    for (meleeWeaponGrabbedInfo& e : meleeWeaponGrabbedInfoList)
        if (e.Name == weaponNameToSearch) {
            entry = &e;
            break;
        }
    if (!entry) return false;
    if (SceneObject* weapon = entry->weaponStored.get()) {
        grabObjects* grab = mainGrabObjects.get();
        if (entry->isCurrentWeapon) {
            // A weapon in use has to be released through the grab system; one that is merely
            // stored can simply be placed.
            if (grab) grab->checkIfDropObject(weapon);
        } else {
            // In front of the character, a metre up and a metre ahead.
            const Transform& body = playerGameObject ? playerGameObject->transform() : transform();
            weapon->transform().setPosition(body.position() + body.up() + body.forward());
        }
        enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false, entry->Name);
        // The weapon is taken off the grab system's found objects whether it is dropped or hidden,
        // so a hidden one is not left there as something to pick up.
        if (grab) grab->removePhysicalObjectToGrabFound(weapon);
        weapon->setActive(dropWeaponObject);
    }
    // Cleared before the search below, so this weapon cannot be chosen as a carried one; it can
    // still be the fallback if it is the last entry.
    entry->isCurrentWeapon = false;
    entry->carryingWeapon = false;
    currentMeleeWeaponSheathedOrCarried = false;
    // The highest carried entry becomes current; with none carried, the last one.
    int index = static_cast<int>(meleeWeaponGrabbedInfoList.size()) - 1;
    // With four entries of which 0 and 2 are carried, the index becomes 2; with none carried it
    // stays at 3.
    for (int i = index; i >= 0; --i)
        if (meleeWeaponGrabbedInfoList[static_cast<std::size_t>(i)].carryingWeapon) {
            index = i;
            break;
        }
    // An empty list would give -1, which is turned into 0.
    currentWeaponIndex = index < 0 ? 0 : index;
    return true;
}

// True only when the thrown weapon has been called back. It is false both when nothing was thrown
// and when the thrown weapon was let go, so a caller cannot tell those two apart by the result.
bool meleeWeaponsGrabbedManager::checkIfReturnThrowWeaponOrDropItExternally() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!runner || !runner->isCurrentWeaponThrown()) return false;
    if (dropThrownWeaponIfChangingToAnotherWeaponEnabled) {
        runner->dropMeleeWeaponsExternallyWithoutResult();
        return false;
    }
    // The same input throws or returns; with the weapon known to be thrown, it asks for the
    // return.
    runner->inputThrowOrReturnObject();
    return true;
}

void meleeWeaponsGrabbedManager::checkIfDropThrownWeaponWhenUsingDevice() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (dropThrownWeaponWhenUsingDeviceEnabled && runner && runner->isCurrentWeaponThrown())
        runner->dropMeleeWeaponsExternallyWithoutResult();
}
