// The melee weapons manager's hooks from outside the draw and keep cycle: the runner's reports
// of weapons that come into the hand and leave it, and the inventory's equip and unequip of
// melee items (record or select the weapon; take it out of the hand and leave it in the world or
// hide it).
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/items/inventory/inventoryManager.h"

using engine::Debug;

// Refuses before changing anything while melee or the grabbing of melee objects is disabled. True
// means the weapon is in the list; it is drawn here just when it was listed already and the hand
// was empty.
bool meleeWeaponsGrabbedManager::equipMeleeWeapon(const std::string& weaponNameToSearch,
                                                  bool checkIfWeaponNotFound) {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (runner && (!runner->grabbedObjectMeleeAttackEnabled || !runner->canGrabMeleeObjectsEnabled))
        return false;
    // Tells checkWeaponToStore that this weapon comes from the inventory, so that it is not added
    // there a second time.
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
        // With another weapon in hand the listed one is not drawn. If it has its object, it goes
        // on to the slot update alone.
        if (!isCarryingWeaponInHand()) {
            checkWeaponByNumber(indexOfWeapon(weaponNameToSearch));
            updateQuickAccesSlotOnInventory(weaponNameToSearch);
            return true;
        }
    }
    if (showDebugPrint) Debug::log(weaponNameToSearch, this);
    if (!entry && checkIfWeaponNotFound) {
        // Cleared on failure, or the next weapon picked up would be taken for an equipped one and
        // left out of the inventory.
        equipMeleeWeaponPaused = false;
        return false;
    }
    if (!entry || !entry->weaponStored) {
        if (showDebugPrint) Debug::log("instantiate new weapon", this);
        const meleeWeaponPrefabInfo* prefab = getWeaponPrefabByName(weaponNameToSearch);
        if (!prefab) {
            equipMeleeWeaponPaused = false;
            return false;
        }
        // A new entry behind any old one of the name that lost its object; parked, not drawn.
        meleeWeaponGrabbedInfo added;
        added.Name = weaponNameToSearch;
        added.weaponPrefabIndex = prefab->weaponPrefabIndex;
        // Adding may move the whole list in memory, so entry must not be used from here on; the
        // new entry is reached through back().
        meleeWeaponGrabbedInfoList.push_back(added);
        instantiateWeapon(meleeWeaponGrabbedInfoList.back());
        meleeWeaponGrabbedInfo& stored = meleeWeaponGrabbedInfoList.back();
        stored.hideWeaponMeshWhenNotUsed =
            checkIfHideWeaponMeshWhenNotUsed(stored.hideWeaponMeshWhenNotUsed);
        refreshStoredWeaponList();
        getCurrentNumberOfWeaponsAvailable();
    } else if (showDebugPrint) {
        Debug::log("check weapon by number", this);
    }
    equipMeleeWeaponPaused = false;
    updateQuickAccesSlotOnInventory(weaponNameToSearch);
    return true;
}

// False means no entry has the name. The entry and its object otherwise stay in the list, no
// longer carried, so the weapon can be equipped again without making a new one.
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
        pauseRunnerReports();
        // A weapon in use is dropped from the hand. Any other may be parked far up, so it is first
        // moved in front of the character, where it will lie if it is left in the world.
        if (entry->isCurrentWeapon) {
            if (grab) {
                grab->grabbed = true;
                grab->checkIfDropObject(weapon);
            }
        } else {
            weapon->transform().setPosition(frontOfCharacter());
        }
        enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false, entry->Name);
        if (grab) grab->removePhysicalObjectToGrabFound(weapon);
        // Decides the weapon's fate after the drop: true leaves it active in the world, false
        // hides it.
        weapon->setActive(dropWeaponObject);
        resumeRunnerReports();
    }
    entry->isCurrentWeapon = false;
    entry->carryingWeapon = false;
    currentMeleeWeaponSheathedOrCarried = false;
    getCurrentNumberOfWeaponsAvailable();
    // The highest carried entry becomes current; with none carried, the last one.
    int index = static_cast<int>(meleeWeaponGrabbedInfoList.size()) - 1;
    // With four entries of which 0 and 2 are carried, the search starts at 3 and settles on 2. If
    // none is carried, index stays 3.
    for (int i = index; i >= 0; --i)
        if (meleeWeaponGrabbedInfoList[static_cast<std::size_t>(i)].carryingWeapon) {
            index = i;
            break;
        }
    currentWeaponIndex = index < 0 ? 0 : index;
    return true;
}

// Takes in a weapon that has come into the hand. A known name reuses its entry and returns before
// the inventory step; a new name gets an entry at the end of the list and may be added to the
// inventory.
void meleeWeaponsGrabbedManager::checkWeaponToStore(const std::string& weaponName,
                                                    SceneObject* weaponGameObject) {
    if (!storeEachGrabbedWeapon) return;
    const int index = indexOfWeapon(weaponName);
    if (index >= 0) {
        for (meleeWeaponGrabbedInfo& other : meleeWeaponGrabbedInfoList)
            other.isCurrentWeapon = false;
        meleeWeaponGrabbedInfo& entry = meleeWeaponGrabbedInfoList[static_cast<std::size_t>(index)];
        entry.isCurrentWeapon = true;
        entry.carryingWeapon = true;
        currentMeleeWeaponSheathedOrCarried = true;
        currentWeaponIndex = index;
        // A second object of a weapon already carried: the older one is set down in front.
        if (entry.weaponStored.get() != weaponGameObject) {
            // Has to come before the assignment, which overwrites the entry's link to the older
            // object.
            releaseWeaponObject(entry);
            entry.weaponStored = weaponGameObject;
            entry.weaponInstantiated = true;
            refreshStoredWeaponList();
        }
        getCurrentNumberOfWeaponsAvailable();
        return;
    }
    const meleeWeaponPrefabInfo* prefab = getWeaponPrefabByName(weaponName);
    // Returns before any flag is cleared, so a weapon without a prefab leaves the list as it was.
    if (!prefab) {
        Debug::logWarning("WARNING: melee weapon prefab with the name " + weaponName +
                              " not found, make sure to configure a weapon with that info.",
                          this);
        return;
    }
    for (meleeWeaponGrabbedInfo& other : meleeWeaponGrabbedInfoList) other.isCurrentWeapon = false;
    meleeWeaponGrabbedInfo added;
    added.Name = weaponName;
    added.weaponStored = weaponGameObject;
    added.isCurrentWeapon = true;
    added.carryingWeapon = true;
    added.weaponInstantiated = true;
    added.weaponPrefabIndex = prefab->weaponPrefabIndex;
    // The object may be null; the hide setting handed on is then false.
    const auto* weapon = weaponGameObject
                             ? weaponGameObject->getComponent<grabPhysicalObjectMeleeAttackSystem>()
                             : nullptr;
    added.hideWeaponMeshWhenNotUsed =
        checkIfHideWeaponMeshWhenNotUsed(weapon && weapon->hideWeaponMeshWhenNotUsed);
    meleeWeaponGrabbedInfoList.push_back(added);
    currentMeleeWeaponSheathedOrCarried = true;
    getCurrentNumberOfWeaponsAvailable();
    currentWeaponIndex = static_cast<int>(meleeWeaponGrabbedInfoList.size()) - 1;
    if (storeOnlyOneWeapon) {
        // Runs backwards from the entry before the new one. With three entries, 1 and then 0 are
        // released and erased, and the new weapon ends up at index 0. Erasing shifts just the
        // entries behind, so the indexes still to visit stay right.
        for (int i = static_cast<int>(meleeWeaponGrabbedInfoList.size()) - 2; i >= 0; --i) {
            releaseWeaponObject(meleeWeaponGrabbedInfoList[static_cast<std::size_t>(i)]);
            meleeWeaponGrabbedInfoList.erase(meleeWeaponGrabbedInfoList.begin() + i);
        }
        getCurrentNumberOfWeaponsAvailable();
        currentWeaponIndex = static_cast<int>(meleeWeaponGrabbedInfoList.size()) - 1;
    }
    // Comes after both the adding and the erasing, so that the stored list is rebuilt from the
    // final entries.
    refreshStoredWeaponList();
    if (storePickedWeaponsOnInventory && !equipMeleeWeaponPaused) {
        if (showDebugPrint) Debug::log("ADD MELEE WEAPON TO INVENTORY " + weaponName, this);
        if (inventoryManager* inventory = mainInventoryManager.get()) {
            inventory->addObjectAmountToInventoryByName(weaponName, 1);
            if (!meleeWeaponsGrabbedManagerActive)
                inventory->checkQuickAccessSlotToSelectByName(weaponName);
        }
        const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
        // False leaves out the extra 0.3 seconds; the task still waits for a running action before
        // it confirms the draw.
        if (runner && !runner->ignoreUseDrawKeepWeaponAnimation)
            activateDrawkeepMeleeWeaponAnimation(currentWeaponIndex, false);
    }
    // The flag serves one new weapon: cleared here, it lets the next pickup reach the inventory.
    equipMeleeWeaponPaused = false;
}

// Handles a weapon that has left the hand, in one of three ways. Without an inventory or an object
// its entry is erased. If thrown, the entry is erased and the inventory drops the item without a
// pickup. Otherwise the entry stays, its object hidden, and the inventory puts a pickup in the
// world.
void meleeWeaponsGrabbedManager::checkToDropWeaponFromList(const std::string& weaponName) {
    const int index = indexOfWeapon(weaponName);
    if (index < 0) return;
    meleeWeaponGrabbedInfo& entry = meleeWeaponGrabbedInfoList[static_cast<std::size_t>(index)];
    // Null also when picked weapons are not stored in the inventory, so one pointer answers both
    // questions further down.
    inventoryManager* inventory =
        storePickedWeaponsOnInventory ? mainInventoryManager.get() : nullptr;
    SceneObject* weapon = entry.weaponStored.get();
    auto* meleeWeapon =
        weapon ? weapon->getComponent<grabPhysicalObjectMeleeAttackSystem>() : nullptr;
    bool thrownDrop = false;
    bool staysInList = false;
    if (inventory && weapon) {
        if (meleeWeapon && meleeWeapon->isObjectThrown()) {
            thrownDrop = true;
        } else {
            weapon->setActive(false);
            staysInList = true;
        }
    }
    // entry refers into the list, so it has to be read before the erase below.
    if (entry.isCurrentWeapon) currentMeleeWeaponSheathedOrCarried = false;
    if (staysInList) {
        entry.isCurrentWeapon = false;
        entry.carryingWeapon = false;
    } else {
        meleeWeaponGrabbedInfoList.erase(meleeWeaponGrabbedInfoList.begin() + index);
        refreshStoredWeaponList();
        // Index 2 in a list cut from three entries to two becomes 1. When the last entry goes, the
        // size less one is -1 and the maximum keeps the index at 0.
        if (currentWeaponIndex >= static_cast<int>(meleeWeaponGrabbedInfoList.size()))
            currentWeaponIndex =
                std::max(0, static_cast<int>(meleeWeaponGrabbedInfoList.size()) - 1);
    }
    if (meleeWeaponGrabbedInfoList.empty() || getCurrentNumberOfWeaponsAvailable() == 0)
        currentMeleeWeaponSheathedOrCarried = false;
    if (!inventory) return;
    // Saved before the inventory calls below, so that getDurabilityAmountStateOnObjectByName can
    // already answer with it while the item is being dropped.
    if (durabilityInUse() && meleeWeapon) {
        lastDroppedWeaponName = weaponName;
        lastDroppedWeaponDurability = meleeWeapon->getDurabilityAmount();
    }
    if (thrownDrop) {
        if (showDebugPrint)
            Debug::log(
                "object is thrown, remove the weapon from inventory without instantiate a "
                "pickup",
                this);
        inventory->dropEquipByName(weaponName, 1, false, false);
        return;
    }
    // Counted before the drop, so the dropped item is included. At 3 the name is also unequipped,
    // at 1 neither test below applies, and at 0 the hidden weapon is shown again.
    const int amount = inventory->getInventoryObjectAmountByName(weaponName);
    if (showDebugPrint)
        Debug::log(
            "object is not thrown, remove the weapon from inventory and instantiate a "
            "pickup " +
                std::to_string(amount),
            this);
    inventory->dropEquipByName(weaponName, 1, true, false);
    // Nothing of it left in the inventory: the weapon itself stays in the world.
    if (amount < 1 && weapon) weapon->setActive(true);
    if (amount > 1) inventory->unEquipObjectByName(weaponName);
    // The pickup is pushed in the throw direction, harder the larger holdTimer is; at zero it gets
    // no push. A body on the object itself is preferred to one on a child.
    if (SceneObject* dropped = inventory->getLastObjectDropped())
        if (grabObjects* grab = mainGrabObjects.get()) {
            engine::Rigidbody* body = dropped->getComponent<engine::Rigidbody>();
            if (!body) body = dropped->getComponentInChildren<engine::Rigidbody>();
            if (body)
                body->addForce(grab->getThrowDirection() * grab->holdTimer, grab->powerForceMode);
        }
}

// True comes back just when the thrown weapon was sent through throw-or-return. False covers two
// cases, nothing thrown and a thrown weapon dropped on the spot, and in neither is a thrown weapon
// being called back.
bool meleeWeaponsGrabbedManager::checkIfReturnThrowWeaponOrDropItExternally() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!runner || !runner->isCurrentWeaponThrown()) return false;
    if (dropThrownWeaponIfChangingToAnotherWeaponEnabled) {
        runner->dropMeleeWeaponsExternallyWithoutResult();
        return false;
    }
    runner->inputThrowOrReturnObject();
    return true;
}

void meleeWeaponsGrabbedManager::checkIfDropThrownWeaponWhenUsingDevice() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (dropThrownWeaponWhenUsingDeviceEnabled && runner && runner->isCurrentWeaponThrown())
        runner->dropMeleeWeaponsExternallyWithoutResult();
}

// Parks the weapon as keepWeapon does but clears carryingWeapon too, so the toggle will not draw
// it again. No keep action starts, the shield is not sheathed and the runner gets no keep event. A
// name that is not the current weapon changes nothing.
void meleeWeaponsGrabbedManager::disableCurrentMeleeWeapon(const std::string& weaponName) {
    if (!isCarryingWeaponInHand()) return;
    const int index = indexOfWeapon(weaponName);
    if (index < 0) return;
    meleeWeaponGrabbedInfo& entry = meleeWeaponGrabbedInfoList[static_cast<std::size_t>(index)];
    if (!entry.isCurrentWeapon) return;
    if (SceneObject* weapon = entry.weaponStored.get()) {
        pauseRunnerReports();
        if (grabObjects* grab = mainGrabObjects.get()) {
            grab->grabbed = true;
            grab->checkIfDropObject(weapon);
            grab->removePhysicalObjectToGrabFound(weapon);
        }
        weapon->transform().setPosition(Vector3::up() * kParkingHeight);
        weapon->setActive(false);
        resumeRunnerReports();
        // The sheathed copy shows (made and placed when missing) unless the weapon hides it.
        if (!checkIfHideWeaponMeshWhenNotUsed(entry.hideWeaponMeshWhenNotUsed))
            checkObjectMeshToEnableOrDisable(true, entry);
    }
    // Reached without an object as well: the flags are cleared even when there was nothing to
    // drop.
    entry.isCurrentWeapon = false;
    entry.carryingWeapon = false;
    if (index == currentWeaponIndex) currentMeleeWeaponSheathedOrCarried = false;
    getCurrentNumberOfWeaponsAvailable();
}
