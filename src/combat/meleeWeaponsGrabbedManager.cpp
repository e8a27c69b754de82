/*
 * Keeps a character's stored melee weapons as list entries, each paired with an object that is
 * parked inactive until it is drawn. Start fills the list from configured names, and a request by
 * name goes through checkMeleeWeaponToUse to checkWeaponToSelectOnQuickAccessSlots, which updates
 * the selection and draws. The grab component does the actual holding, and whether a weapon is in
 * hand is read from the melee attack system rather than from the entries. currentWeaponIndex and
 * the isCurrentWeapon flags together describe the selection, while storedWeaponList is derived
 * from the entries and must be rebuilt when their objects change.
 */
#include "src/combat/meleeWeaponsGrabbedManager.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/grabObjects.h"
#include "src/combat/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/weaponObjectInfo.h"

using engine::Debug;

// The table is built once, on the first call, and shared by all instances. It starts from the
// Behaviour table so that inherited messages still resolve, then adds the two handlers that can be
// reached by name.
const engine::MessageTable* meleeWeaponsGrabbedManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputDrawOrKeepMeleeWeapon",
                 &meleeWeaponsGrabbedManager::inputDrawOrKeepMeleeWeapon)
            .add("checkToKeepWeapon", &meleeWeaponsGrabbedManager::checkToKeepWeapon);
    return &table;
}

// References that are already set are kept; the component lookups only fill gaps.
void meleeWeaponsGrabbedManager::start() {
    if (!mainGrabObjects) mainGrabObjects = sceneObject().getComponent<grabObjects>();
    if (!mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem =
            sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
    // Depends on the lookup of mainGrabObjects above: the player is the object that carries the
    // grab component, or this object when there is none.
    if (!playerGameObject)
        playerGameObject = mainGrabObjects ? &mainGrabObjects->sceneObject() : &sceneObject();
    if (startGameWithListOfWeapons)
        for (const std::string& name : listOfWeaponsToStart) addWeaponToListByName(name);
    startInitialized = true;
}

// The first template with this exact name and a prefab assigned wins. Nothing is added to the list
// when no template matches; a warning is logged and false is returned.
bool meleeWeaponsGrabbedManager::addWeaponToListByName(const std::string& weaponName) {
    for (const meleeWeaponPrefabInfo& prefab : meleeWeaponPrefabInfoList) {
        if (prefab.Name != weaponName || !prefab.weaponPrefab) continue;
        meleeWeaponGrabbedInfo entry;
        entry.Name = weaponName;
        entry.weaponPrefabIndex = prefab.weaponPrefabIndex;
        // Only an entry added to an empty list starts as the current one: starting with names A
        // and B flags A and leaves B unflagged.
        if (meleeWeaponGrabbedInfoList.empty()) entry.isCurrentWeapon = true;
        meleeWeaponGrabbedInfoList.push_back(entry);
        // The element inside the vector is passed, not the local entry: push_back made a copy, and
        // instantiateWeapon writes the new object into its argument.
        instantiateWeapon(meleeWeaponGrabbedInfoList.back());
        // Has to follow the instantiation, because entries without a live object are left out of
        // the rebuilt list.
        refreshStoredWeaponList();
        return true;
    }
    Debug::logWarning("WARNING: melee weapon prefab with the name " + weaponName +
                          " not found, make sure to configure a weapon with that info.",
                      this);
    return false;
}

// Creates the object for an entry from the template of the same name and links the two. It serves
// both a first creation and the replacement of a lost object. With no usable template it returns
// null and leaves the entry untouched.
SceneObject* meleeWeaponsGrabbedManager::instantiateWeapon(meleeWeaponGrabbedInfo& entry) {
    for (const meleeWeaponPrefabInfo& prefab : meleeWeaponPrefabInfoList) {
        if (prefab.Name != entry.Name || !prefab.weaponPrefab) continue;
        SceneObject& copy = engine::instantiate(
            *prefab.weaponPrefab, Vector3::up() * kParkingHeight, engine::Quaternion::identity());
        copy.setActive(false);
        entry.weaponStored = &copy;
        entry.weaponInstantiated = true;
        // Templates without this component keep whatever value the entry already has.
        if (auto* weapon = copy.getComponent<grabPhysicalObjectMeleeAttackSystem>())
            entry.hideWeaponMeshWhenNotUsed = weapon->hideWeaponMeshWhenNotUsed;
        return &copy;
    }
    return nullptr;
}

// Rebuilds the list from nothing. Entries whose object is gone or has no weaponObjectInfo are
// skipped, so positions here need not match positions in meleeWeaponGrabbedInfoList.
void meleeWeaponsGrabbedManager::refreshStoredWeaponList() {
    storedWeaponList.clear();
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.weaponStored)
            if (auto* weapon = entry.weaponStored->getComponent<weaponObjectInfo>())
                storedWeaponList.emplace_back(weapon);
}

// Null when the index is negative or past the end, which covers an empty list. The pointer goes
// straight into the vector, so don't hold it across a call that adds an entry.
meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo* meleeWeaponsGrabbedManager::currentEntry() {
    if (currentWeaponIndex < 0 ||
        currentWeaponIndex >= static_cast<int>(meleeWeaponGrabbedInfoList.size()))
        return nullptr;
    return &meleeWeaponGrabbedInfoList[static_cast<std::size_t>(currentWeaponIndex)];
}

bool meleeWeaponsGrabbedManager::isGrabObjectsEnabled() const {
    const grabObjects* grab = mainGrabObjects.get();
    return grab && grab->grabObjectsEnabled;
}

// Tells that something is held, not which entry it belongs to; without an attack system the answer
// is false.
bool meleeWeaponsGrabbedManager::isCarryingWeaponInHand() const {
    return mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->carryingObject;
}

// The input is dropped, not queued, while an attack is in process, so a weapon can't be put away
// in mid-swing by this route.
void meleeWeaponsGrabbedManager::inputDrawOrKeepMeleeWeapon() {
    if (!meleeWeaponsGrabbedManagerEnabled || !meleeWeaponsGrabbedManagerActive) return;
    if (mainGrabbedObjectMeleeAttackSystem && mainGrabbedObjectMeleeAttackSystem->attackInProcess)
        return;
    drawOrKeepCurrentWeapon();
}

void meleeWeaponsGrabbedManager::drawOrKeepCurrentWeapon() {
    if (isCarryingWeaponInHand())
        checkToKeepWeapon();
    else
        drawCurrentWeapon();
}

// Draws the entry at currentWeaponIndex. It needs a grab component, a valid index and an entry
// marked as carried, and gives up with false before changing the selection if one is missing. The
// final result is read back from the attack system, so it reports whether something really is in
// hand after the grab.
bool meleeWeaponsGrabbedManager::drawCurrentWeapon() {
    grabObjects* grab = mainGrabObjects.get();
    meleeWeaponGrabbedInfo* entry = currentEntry();
    if (!grab || !entry || !entry->carryingWeapon) return false;
    // An entry whose object was lost (destroyed) gets a fresh one from its template.
    SceneObject* weapon = entry->weaponStored.get();
    if (!weapon) weapon = instantiateWeapon(*entry);
    if (!weapon) return false;
    // Clearing every flag before setting one leaves a single current entry, which
    // getCurrentWeaponName relies on as it returns the first flagged one.
    for (meleeWeaponGrabbedInfo& other : meleeWeaponGrabbedInfoList) other.isCurrentWeapon = false;
    entry->isCurrentWeapon = true;
    currentMeleeWeaponSheathedOrCarried = true;
    // A stored object is inactive, so it is switched on before the grab component receives it.
    weapon->setActive(true);
    grab->grabPhysicalObjectExternally(weapon);
    // The object may have just been replaced by a fresh one, whose weaponObjectInfo is not in the
    // list yet.
    refreshStoredWeaponList();
    if (showDebugPrint) Debug::log("draw " + entry->Name, this);
    if (useEventOnGrabDropWeapon) eventOnGrabWeapon.invoke();
    return isCarryingWeaponInHand();
}

// Stores the weapon at currentWeaponIndex. Both isCurrentWeapon and carryingWeapon stay as they
// were, so the next draw input can bring the same weapon back. If the entry has lost its object,
// nothing is dropped and no event is sent.
void meleeWeaponsGrabbedManager::checkToKeepWeapon() {
    grabObjects* grab = mainGrabObjects.get();
    meleeWeaponGrabbedInfo* entry = currentEntry();
    if (!grab || !entry) return;
    SceneObject* weapon = entry->weaponStored.get();
    if (!weapon) return;
    // The grab component is asked to let go first, before the object is moved and switched off.
    grab->checkIfDropObject(weapon);
    // Parked out of the way until drawn again.
    weapon->transform().setPosition(Vector3::up() * kParkingHeight);
    weapon->setActive(false);
    if (showDebugPrint) Debug::log("keep " + entry->Name, this);
    if (useEventOnGrabDropWeapon) eventOnDropWeapon.invoke();
}

// Selects the named weapon and draws it if the hand is empty. False means the name is not in the
// list; otherwise the result tells whether the entry is the selected one, not whether it reached
// the hand.
bool meleeWeaponsGrabbedManager::checkWeaponToSelectOnQuickAccessSlots(
    const std::string& weaponName) {
    int index = -1;
    for (std::size_t i = 0; i < meleeWeaponGrabbedInfoList.size(); ++i)
        if (meleeWeaponGrabbedInfoList[i].Name == weaponName) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0) return false;
    meleeWeaponGrabbedInfo& entry = meleeWeaponGrabbedInfoList[static_cast<std::size_t>(index)];
    // Both the flag and the index must agree before the switch is skipped. The first entry of a
    // list is flagged when it is added, while the index may still point elsewhere, and in that
    // case the full switch still has to run.
    if (!entry.isCurrentWeapon || index != currentWeaponIndex) {
        // The weapon in hand goes away before the other one is taken.
        if (isCarryingWeaponInHand()) checkToKeepWeapon();
        for (meleeWeaponGrabbedInfo& other : meleeWeaponGrabbedInfoList)
            other.isCurrentWeapon = false;
        entry.isCurrentWeapon = true;
        // drawCurrentWeapon refuses an entry without this flag.
        entry.carryingWeapon = true;
        // Set after the old weapon is stored, since checkToKeepWeapon finds the weapon to put away
        // through this index.
        currentWeaponIndex = index;
    }
    if (showDebugPrint) Debug::log("check weapon by number", this);
    // Asking for the weapon that is already selected and in hand changes nothing.
    if (!isCarryingWeaponInHand()) drawCurrentWeapon();
    return entry.isCurrentWeapon;
}

// Returns -1 when there is no attack system to ask.
float meleeWeaponsGrabbedManager::getLastTimeDrawMeleeWeapon() const {
    return mainGrabbedObjectMeleeAttackSystem
               ? mainGrabbedObjectMeleeAttackSystem->lastTimeDrawMeleeWeapon
               : -1.0f;
}

// The selected weapon is not necessarily in hand: a stored one keeps its flag.
std::string meleeWeaponsGrabbedManager::getCurrentWeaponName() const {
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.isCurrentWeapon) return entry.Name;
    return "";
}

// Counts entries marked as carried, whether in hand or stored. Putting a weapon away doesn't lower
// the number, but disableCurrentMeleeWeapon does.
int meleeWeaponsGrabbedManager::getCurrentNumberOfWeaponsAvailable() const {
    int n = 0;
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.carryingWeapon) ++n;
    return n;
}

// Matches the name reported by the weapon component itself, not the entry's Name. References can
// go empty when their object is destroyed, hence the test before the call.
weaponObjectInfo* meleeWeaponsGrabbedManager::getWeaponGrabbedByName(
    const std::string& weaponName) {
    for (const Ref<weaponObjectInfo>& weapon : storedWeaponList)
        if (weapon && weapon->getWeaponName() == weaponName) return weapon.get();
    return nullptr;
}

// Uses a weapon by name. For a name that is not in the list, checkIfWeaponNotFound decides: true
// returns false at once, while false lets the weapon be created from its template.
bool meleeWeaponsGrabbedManager::checkMeleeWeaponToUse(const std::string& weaponNameToSearch,
                                                       bool checkIfWeaponNotFound) {
    if (showDebugPrint) Debug::log(weaponNameToSearch, this);
    bool found = false;
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.Name == weaponNameToSearch) {
            found = true;
            if (entry.weaponInstantiated)
                return checkWeaponToSelectOnQuickAccessSlots(weaponNameToSearch);
        }
    if (!found && checkIfWeaponNotFound) return false;
    if (showDebugPrint) Debug::log("instantiate new weapon", this);
    // The new weapon is recorded as carried when it comes into the hand.
    if (!addWeaponToListByName(weaponNameToSearch)) return false;
    currentWeaponIndex = static_cast<int>(meleeWeaponGrabbedInfoList.size()) - 1;
    return checkWeaponToSelectOnQuickAccessSlots(weaponNameToSearch);
}

// Takes the named weapon away from the character, provided something is in hand and that entry is
// the current one. Unlike checkToKeepWeapon it clears the flags and sends no drop event.
void meleeWeaponsGrabbedManager::disableCurrentMeleeWeapon(const std::string& weaponName) {
    if (!isCarryingWeaponInHand()) return;
    for (meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList) {
        if (entry.Name != weaponName || !entry.isCurrentWeapon) continue;
        if (SceneObject* weapon = entry.weaponStored.get()) {
            if (grabObjects* grab = mainGrabObjects.get()) grab->checkIfDropObject(weapon);
            weapon->transform().setPosition(Vector3::up() * kParkingHeight);
            weapon->setActive(false);
            enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(true, entry.Name);
        }
        entry.isCurrentWeapon = false;
        // The entry and its object stay in the list and currentWeaponIndex still points at them,
        // but with this flag cleared drawCurrentWeapon refuses the entry until it is selected
        // again.
        entry.carryingWeapon = false;
        if (currentWeaponIndex >= 0 &&
            &meleeWeaponGrabbedInfoList[static_cast<std::size_t>(currentWeaponIndex)] == &entry)
            currentMeleeWeaponSheathedOrCarried = false;
        return;
    }
}
