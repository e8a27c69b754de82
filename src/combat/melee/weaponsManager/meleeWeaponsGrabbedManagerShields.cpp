// The melee weapons manager's shields: templates and carried shields, the current shield handed
// to the attack runner (which mounts, raises and blocks with it), the inventory's equip, unequip
// and toggle by name, and the shields' durability pass-through.
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeShieldObjectSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/items/inventory/inventoryManager.h"

using engine::Debug;

// The result points into the template list and is null when no template has the name. A carried
// shield may have no template, so callers must check this separately from the carried entry.
const meleeWeaponsGrabbedManager::shieldPrefabInfo* meleeWeaponsGrabbedManager::shieldPrefabByName(
    const std::string& shieldName) const {
    for (const shieldPrefabInfo& prefab : shieldPrefabInfoList)
        if (prefab.Name == shieldName) return &prefab;
    return nullptr;
}

// The result points into the carried list, so it must not be kept across an addition to that list,
// which may move the elements.
meleeWeaponsGrabbedManager::shieldGrabbedInfo* meleeWeaponsGrabbedManager::carriedShieldByName(
    const std::string& shieldName) {
    for (shieldGrabbedInfo& entry : shieldGrabbedInfoList)
        if (entry.Name == shieldName) return &entry;
    return nullptr;
}

// Makes the named shield current whether state is true or false; state only decides if it is
// active. The shield is instantiated on first use, the other entries are put away, and then the
// runner is informed. False is returned when the shield is neither carried nor available from a
// template, and in that case the previous current shield is left as it was.
bool meleeWeaponsGrabbedManager::setShieldActiveState(bool state, const std::string& shieldName) {
    shieldGrabbedInfo* entry = carriedShieldByName(shieldName);
    const shieldPrefabInfo* prefab = shieldPrefabByName(shieldName);
    // Creation happens only while no entry has this name. Unequipping keeps the entry, so
    // equipping the shield again finds it here and reuses its object.
    if (!entry && prefab && prefab->shieldPrefab) {
        // The copy starts at the parking height above the origin, out of the way until the runner
        // receives it further down.
        SceneObject& copy = engine::instantiate(
            *prefab->shieldPrefab, Vector3::up() * kParkingHeight, engine::Quaternion::identity());
        shieldGrabbedInfo added;
        added.Name = shieldName;
        added.shieldStored = &copy;
        added.shieldInstantiated = true;
        added.carryingShield = true;
        added.shieldPrefabIndex = prefab->shieldPrefabIndex;
        added.equipShieldWhenPickedIfNotShieldEquippedPrevioulsy =
            prefab->equipShieldWhenPickedIfNotShieldEquippedPrevioulsy;
        // A prefab without the shield component still becomes a carried entry, but it has no
        // protection values to hand over and the durability methods pass it by.
        if (auto* shield = copy.getComponent<meleeShieldObjectSystem>()) {
            shield->setCurrentCharacter(playerGameObject.get());
            added.mainMeleeShieldObjectSystem = shield;
            added.mainMeleeShieldObjectSystemLocated = true;
            added.shieldCarriedOnRightArm = shield->shieldCarriedOnRightArm;
            // The manager's own setting replaces the shield's when the override is on. The outcome
            // is stored in the entry once, at creation, so a later change to either setting
            // doesn't reach shields already in the list.
            added.hideWeaponMeshWhenNotUsed = overrideOptionToHideWeaponMeshWhenNotUsed
                                                  ? hideWeaponMeshWhenNotUsed
                                                  : shield->hideWeaponMeshWhenNotUsed;
        }
        // The address is taken after the push, because growing the vector can relocate its
        // elements and `added` has been moved from.
        shieldGrabbedInfoList.push_back(std::move(added));
        entry = &shieldGrabbedInfoList.back();
    }
    if (!entry) return false;

    // The named shield becomes current; the one current before is put away with its events.
    for (std::size_t i = 0; i < shieldGrabbedInfoList.size(); ++i) {
        shieldGrabbedInfo& other = shieldGrabbedInfoList[i];
        if (&other == entry) {
            // The index and the isCurrentShield flags must name the same entry: the durability
            // methods for the current shield use the index, while getCurrentShieldName reads the
            // flags. With A at 0 current, a call for B at 1 clears A's flag, sets B's and leaves
            // the index at 1.
            currentShieldGrabbedInfo = static_cast<int>(i);
            // The flag is tested before it is set below, so events fire only when the shield
            // becomes current. Repeating the call for the same shield doesn't raise its events
            // again.
            if (!other.isCurrentShield && other.useEventsOnEquipShieldChangeState) {
                if (state)
                    other.eventOnEquipShield.invoke();
                else
                    other.eventOnUnequippShield.invoke();
            }
            other.isCurrentShield = true;
            other.carryingShield = true;
            if (SceneObject* o = other.shieldStored.get()) o->setActive(state);
        } else {
            // Only the entry that was current until now raises its unequip event; the others are
            // simply kept inactive.
            if (other.isCurrentShield && other.useEventsOnEquipShieldChangeState)
                other.eventOnUnequippShield.invoke();
            other.isCurrentShield = false;
            if (SceneObject* o = other.shieldStored.get()) o->setActive(false);
        }
    }

    // Without a runner the list is still updated and the method returns true.
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get()) {
        // A shield whose template was removed is mounted at the mount points' own origins.
        Transform* hand = prefab ? prefab->shieldHandMountPointTransformReference.get() : nullptr;
        Transform* back = prefab ? prefab->shieldBackMountPointTransformReference.get() : nullptr;
        // The runner gets the shield object, its mount references and the arm before being told to
        // change state, so that it acts on this shield and not on the one it held before.
        runner->setShieldInfo(shieldName, entry->shieldStored.get(), hand, back,
                              entry->shieldCarriedOnRightArm, state);
        // The runner may draw the shield-only weapon, which can grow the weapon list but never
        // this one: `entry` stays valid.
        runner->setShieldActiveState(state);
        // Protection values are handed over only when the shield is being made active, and only if
        // it has the shield component.
        if (state)
            if (meleeShieldObjectSystem* shield = entry->mainMeleeShieldObjectSystem.get())
                runner->setShieldProtectionValues(
                    shield->blockDamageProtectionAmount, shield->reducedBlockDamageProtectionAmount,
                    shield->useMaxBlockRangeAngle, shield->maxBlockRangeAngle);
    }
    return true;
}

// Puts the shield away but keeps its entry and object for later use. The shared state change runs
// first because it informs the runner and also marks the shield as current and carried; the flags
// have to be cleared after it or they would be set again.
bool meleeWeaponsGrabbedManager::unequipeShield(const std::string& shieldName) {
    const bool result = setShieldActiveState(false, shieldName);
    shieldGrabbedInfo* entry = carriedShieldByName(shieldName);
    if (!entry) return false;
    if (SceneObject* o = entry->shieldStored.get()) {
        o->setActive(false);
        entry->isCurrentShield = false;
        entry->carryingShield = false;
    }
    // Setting the index to -1 marks that there is no current shield, which the methods that use
    // the index test for before touching the list.
    if (currentShieldGrabbedInfo >= 0 &&
        &shieldGrabbedInfoList[static_cast<std::size_t>(currentShieldGrabbedInfo)] == entry)
        currentShieldGrabbedInfo = -1;
    // The invisible weapon armed only to hold the shield goes with it.
    const std::string emptyWeapon = getEmptyWeaponToUseOnlyShield();
    // Without a runner the name comes back empty and the weapon list is left alone.
    if (!emptyWeapon.empty())
        for (meleeWeaponGrabbedInfo& weapon : meleeWeaponGrabbedInfoList)
            if (weapon.Name == emptyWeapon && weapon.weaponStored) {
                weapon.weaponStored->setActive(false);
                weapon.isCurrentWeapon = false;
                weapon.carryingWeapon = false;
            }
    return result;
}

// The shield is first made current with true even when it is to be sheathed, so the runner holds
// the right shield before it is asked to draw or sheathe it.
void meleeWeaponsGrabbedManager::drawOrSheatheShield(bool state, const std::string& shieldName) {
    setShieldActiveState(true, shieldName);
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!runner) return;
    runner->drawOrSheatheShield(state);
    // After sheathing, the runner's active field is cleared directly. After drawing, the parent
    // state is set only if the runner carries the shield but hasn't made it active.
    if (!state)
        runner->setShieldActiveFieldValueDirectly(false);
    else if (!runner->shieldActive && runner->carryingShield)
        runner->setShieldParentState(false);
}

void meleeWeaponsGrabbedManager::toggleDrawOrSheatheShield(const std::string& shieldName) {
    const shieldGrabbedInfo* entry = carriedShieldByName(shieldName);
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // Sheathing needs all of these: the shield is in the list, it is the current one, and the
    // runner reports a shield as active. Toggling B while A is active therefore draws B instead of
    // sheathing A.
    if (entry && entry->isCurrentShield && runner && runner->shieldActive) {
        drawOrSheatheShield(false, shieldName);
        return;
    }
    // Cleared so that the runner may use the shield without a weapon.
    currentMeleeWeaponSheathedOrCarried = false;
    drawOrSheatheShield(true, shieldName);
}

void meleeWeaponsGrabbedManager::checkEquipShieldIfNotCarryingPreviously() {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // A shield the runner already carries is never replaced by a newly picked one.
    if (runner && runner->carryingShield) return;
    // With the weapons mode off, equipping continues only if the runner allows a shield without a
    // melee weapon.
    if (!meleeWeaponsGrabbedManagerActive && !(runner && runner->shieldCanBeUsedWithoutMeleeWeapon))
        return;
    inventoryManager* inventory = mainInventoryManager.get();
    if (!inventory) return;
    const std::string name = inventory->lastInventoryObjectPickedName;
    if (name.empty()) return;
    // The last picked object can be of any kind; the template lookup filters out those that aren't
    // known shields, and the template's flag then decides. Equipping goes through the inventory by
    // name instead of changing the shield list directly.
    const shieldPrefabInfo* prefab = shieldPrefabByName(name);
    if (prefab && prefab->equipShieldWhenPickedIfNotShieldEquippedPrevioulsy)
        inventory->equipObjectByName(name);
}

// Reads the flags and not the index, and gives an empty name when no shield is current, for
// example after unequipping.
std::string meleeWeaponsGrabbedManager::getCurrentShieldName() const {
    for (const shieldGrabbedInfo& entry : shieldGrabbedInfoList)
        if (entry.isCurrentShield) return entry.Name;
    return "";
}

std::string meleeWeaponsGrabbedManager::getEmptyWeaponToUseOnlyShield() const {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner ? runner->getEmptyWeaponToUseOnlyShield() : "";
}

bool meleeWeaponsGrabbedManager::checkIfHideShieldMeshWhenNotUsedByName(
    const std::string& shieldName) const {
    // Entries whose object is gone don't count as a match, so a shield without an object gives
    // false just like an unknown name.
    for (const shieldGrabbedInfo& entry : shieldGrabbedInfoList)
        if (entry.Name == shieldName && entry.shieldStored)
            return checkIfHideWeaponMeshWhenNotUsed(entry.hideWeaponMeshWhenNotUsed);
    return false;
}

void meleeWeaponsGrabbedManager::enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(
    bool state) {
    for (shieldGrabbedInfo& entry : shieldGrabbedInfoList) {
        SceneObject* shield = entry.shieldStored.get();
        if (!shield) continue;
        // Showing leaves the current shield out, while hiding includes it. With A current and both
        // A and B hidden, state true shows only B; a following false hides B again. Entries that
        // don't change skip the log line.
        if (state && !entry.isCurrentShield && !shield->activeSelf())
            shield->setActive(true);
        else if (!state && shield->activeSelf())
            shield->setActive(false);
        else
            continue;
        if (showDebugPrint)
            Debug::log("shield " + entry.Name + (state ? " shown" : " hidden"), this);
    }
}

// ---- durability ----

bool meleeWeaponsGrabbedManager::blockDurabilityInUse() const {
    // A missing runner counts as durability being off, which makes the methods that depend on this
    // check do nothing.
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner && runner->checkDurabilityOnBlockEnabled;
}

// The common gate for the durability methods that take a name. Null covers durability switched
// off, an unknown shield, a missing object and a missing shield component, and the callers treat
// all four alike.
meleeShieldObjectSystem* meleeWeaponsGrabbedManager::shieldWithDurabilityByName(
    const std::string& shieldName) {
    if (!blockDurabilityInUse()) return nullptr;
    for (shieldGrabbedInfo& entry : shieldGrabbedInfoList)
        if (entry.Name == shieldName && entry.shieldStored && entry.mainMeleeShieldObjectSystem)
            return entry.mainMeleeShieldObjectSystem.get();
    return nullptr;
}

bool meleeWeaponsGrabbedManager::checkDurabilityOnBlockWithShield(float extraMultiplier) {
    // The index is -1 after unequipping, so both bounds are tested before the list is accessed. No
    // current shield, or one without the component, gives false.
    if (currentShieldGrabbedInfo < 0 ||
        currentShieldGrabbedInfo >= static_cast<int>(shieldGrabbedInfoList.size()))
        return false;
    shieldGrabbedInfo& entry =
        shieldGrabbedInfoList[static_cast<std::size_t>(currentShieldGrabbedInfo)];
    meleeShieldObjectSystem* shield = entry.mainMeleeShieldObjectSystem.get();
    return shield && shield->checkDurabilityOnBlockWithShield(extraMultiplier);
}

float meleeWeaponsGrabbedManager::getDurabilityAmountStateOnObjectShieldByName(
    const std::string& shieldName) {
    meleeShieldObjectSystem* shield = shieldWithDurabilityByName(shieldName);
    // -1 stands for no value and is returned for each case in which the lookup gives null,
    // including durability being switched off for blocking.
    return shield ? shield->getDurabilityAmount() : -1.0f;
}

void meleeWeaponsGrabbedManager::initializeDurabilityValueOnShield(float newAmount,
                                                                   const std::string& shieldName,
                                                                   int currentObjectIndex) {
    if (meleeShieldObjectSystem* shield = shieldWithDurabilityByName(shieldName))
        shield->initializeDurabilityValue(newAmount, currentObjectIndex);
}

// The index goes through the same gate, so it isn't passed on to the shield while block durability
// is off.
void meleeWeaponsGrabbedManager::setInventoryObjectIndexOnShield(const std::string& shieldName,
                                                                 int currentObjectIndex) {
    if (meleeShieldObjectSystem* shield = shieldWithDurabilityByName(shieldName))
        shield->setInventoryObjectIndex(currentObjectIndex);
}

void meleeWeaponsGrabbedManager::repairObjectShieldFully(const std::string& shieldName) {
    if (meleeShieldObjectSystem* shield = shieldWithDurabilityByName(shieldName))
        shield->repairObjectFully();
}

void meleeWeaponsGrabbedManager::breakFullDurabilityOnCurrentShield() {
    // Being the current shield isn't enough: the weapons mode must be active and a weapon must be
    // in hand as well.
    if (!blockDurabilityInUse() || !meleeWeaponsGrabbedManagerActive || !isCarryingWeaponInHand())
        return;
    if (currentShieldGrabbedInfo < 0 ||
        currentShieldGrabbedInfo >= static_cast<int>(shieldGrabbedInfoList.size()))
        return;
    shieldGrabbedInfo& entry =
        shieldGrabbedInfoList[static_cast<std::size_t>(currentShieldGrabbedInfo)];
    if (meleeShieldObjectSystem* shield = entry.mainMeleeShieldObjectSystem.get())
        if (entry.shieldStored) shield->breakFullDurabilityOnCurrentWeapon();
}

void meleeWeaponsGrabbedManager::updateDurabilityAmountStateOnAllShields() {
    if (!blockDurabilityInUse()) return;
    // Goes through the whole list, so shields that were unequipped but keep their object are
    // updated along with the current one.
    for (shieldGrabbedInfo& entry : shieldGrabbedInfoList)
        if (entry.shieldStored && entry.mainMeleeShieldObjectSystem)
            entry.mainMeleeShieldObjectSystem->updateDurabilityAmountState();
}
