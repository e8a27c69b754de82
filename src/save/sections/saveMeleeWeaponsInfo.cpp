/*
 * Saves which melee weapons a player carries and rebuilds them on load. A save reduces each
 * carried entry to its template index and a current-weapon flag, then puts that record among the
 * slots already in the file. A load copies the player's list into persistanceInfoList, and
 * loadInfoOnMainComponent turns it into carried entries, creates their weapon objects and starts
 * the manager. The manager's isLoadingGame flag is cleared at the start of a load and raised only
 * just before the start that follows the creation of the objects.
 */
#include "src/save/sections/saveMeleeWeaponsInfo.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveSectionSlots.h"

namespace {

// The text is built by the caller even when show is false, so only the logging is skipped, not the
// cost of the string.
void debugLine(bool show, const std::string& line) {
    if (show) engine::Debug::log(line);
}

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// The first template entry with exactly that name.
const meleeWeaponsGrabbedManager::meleeWeaponPrefabInfo* prefabByName(
    const meleeWeaponsGrabbedManager& manager, const std::string& name) {
    // Bound by reference, so the returned address points into the manager's own list and holds
    // only as long as that list is not changed.
    for (const auto& prefab : manager.meleeWeaponPrefabInfoList)
        if (prefab.Name == name) return &prefab;
    return nullptr;
}

}  // namespace

void saveMeleeWeaponsInfo::saveGame(int saveNumber, int playerID,
                                    const std::string& currentSaveDataPath, bool showDebugInfo,
                                    bool) {
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo);
}

void saveMeleeWeaponsInfo::loadGame(int saveNumberToLoad, int playerID,
                                    const std::string& currentSaveDataPath, bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

void saveMeleeWeaponsInfo::initializeValues() {
    // The manager has no set-up of its own to run here.
    if (meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get())
        melee->isLoadingGame = false;
}

// Without a manager the record still carries the player ID, with an empty weapon list.
persistanceMeleeWeaponInfo saveMeleeWeaponsInfo::getPersistanceList(int playerID,
                                                                    bool showDebugInfo) {
    persistanceMeleeWeaponInfo record;
    record.playerID = playerID;
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    if (!melee) return record;
    for (const auto& entry : melee->meleeWeaponGrabbedInfoList) {
        persistanceMeleeInfo saved;
        // Only the index identifies the weapon in the file. The load uses it as a position in
        // meleeWeaponPrefabInfoList, so reordering that list makes existing saves give other
        // weapons.
        saved.weaponActiveIndex = entry.weaponPrefabIndex;
        saved.isCurrentWeapon = entry.isCurrentWeapon;
        record.meleeList.push_back(saved);
        debugLine(showDebugInfo, "Weapon " + entry.Name + " " +
                                     std::to_string(entry.weaponPrefabIndex) + " " +
                                     trueFalse(entry.isCurrentWeapon));
    }
    return record;
}

void saveMeleeWeaponsInfo::saveGameContent(int currentSaveNumber, int playerID,
                                           const std::string& currentSaveDataPath,
                                           bool showDebugInfo) {
    // Set before the checks below, so a save that is skipped does not report an earlier failure.
    lastWriteSucceeded = true;
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    // Weapons kept in the inventory are not written here. The load makes the same checks except
    // for the save flag, so turning saving off does not stop a load.
    if (!melee || !melee->meleeWeaponsGrabbedManagerEnabled ||
        !melee->saveCurrentMeleeWeaponListToSaveFile || melee->storePickedWeaponsOnInventory)
        return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving melee weapons");
    persistanceMeleeWeaponInfo record = getPersistanceList(playerID, showDebugInfo);
    std::vector<persistanceMeleeWeaponListBySaveSlotInfo> slots;
    // The existing slots are read first because the whole list is written back; starting from an
    // empty one would drop the other slots and players.
    saveFileStore::readListToRewrite(currentSaveDataPath, slots);
    const auto where = saveSectionSlots::putPlayerRecord(
        slots, currentSaveNumber, std::move(record),
        &persistanceMeleeWeaponListBySaveSlotInfo::meleeWeaponList,
        &persistanceMeleeWeaponInfo::meleeList);
    // The slot list is moved away here and must not be used afterwards; the slot index lives in a
    // separate result, so it is unaffected.
    lastWriteSucceeded =
        saveFileStore::writeList(currentSaveDataPath, std::move(slots), where.slotIndex);
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo,
              "Melee Weapons Saved in Save Number " + std::to_string(currentSaveNumber));
}

void saveMeleeWeaponsInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                           const std::string& currentSaveDataPath,
                                           bool showDebugInfo) {
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    if (!melee || !melee->meleeWeaponsGrabbedManagerEnabled || melee->storePickedWeaponsOnInventory)
        return;
    initializeValues();
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Loading melee weapons");
    // Cleared first, so a slot or player without a record ends with no weapons in this list, not
    // with those of an earlier load.
    persistanceInfoList.clear();
    std::vector<persistanceMeleeWeaponListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    // The pointer leads to a record in the local slots, so the weapon list is copied out before
    // they go away.
    if (const auto* player = saveSectionSlots::loadedPlayer(
            slots, saveNumberToLoad, playerID,
            &persistanceMeleeWeaponListBySaveSlotInfo::meleeWeaponList))
        persistanceInfoList = player->meleeList;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo,
              "Melee Weapons Loaded in Save Number " + std::to_string(saveNumberToLoad));
    debugLine(showDebugInfo,
              "Number of Melee Weapons: " + std::to_string(persistanceInfoList.size()));
    loadInfoOnMainComponent();
}

// Works from persistanceInfoList alone and can run again on the same list: weapons already carried
// are not added twice, and entries that have their object do not get another.
void saveMeleeWeaponsInfo::loadInfoOnMainComponent() {
    valuesInitializedOnLoad = true;
    initializeValues();
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    if (!melee) return;
    // With nothing saved, the manager starts with the entries it already carries.
    if (persistanceInfoList.empty()) {
        melee->initializeMeleeManagerValues();
        return;
    }
    auto& carried = melee->meleeWeaponGrabbedInfoList;
    const auto& templates = melee->meleeWeaponPrefabInfoList;
    for (const persistanceMeleeInfo& saved : persistanceInfoList) {
        // With 4 templates the indices 0 to 3 pass, while -1 and 4 are skipped. The negative test
        // also keeps the cast to an unsigned size below from turning -1 into a huge position.
        if (saved.weaponActiveIndex < 0 ||
            saved.weaponActiveIndex >= static_cast<int>(templates.size()))
            continue;
        const auto& prefab = templates[static_cast<std::size_t>(saved.weaponActiveIndex)];
        if (!prefab.weaponPrefab) continue;
        // A weapon is carried once: a load applied again (the list is kept through a level's
        // loads) only marks the current one.
        const auto same = std::find_if(carried.begin(), carried.end(),
                                       [&](const auto& e) { return e.Name == prefab.Name; });
        if (same != carried.end()) {
            same->isCurrentWeapon = saved.isCurrentWeapon;
            // The index is the position among carried entries: a match on the second entry gives
            // 1, whatever its template index is.
            if (saved.isCurrentWeapon)
                melee->currentWeaponIndex = static_cast<int>(same - carried.begin());
            continue;
        }
        meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo entry;
        entry.Name = prefab.Name;
        entry.weaponPrefabIndex = saved.weaponActiveIndex;
        entry.isCurrentWeapon = saved.isCurrentWeapon;
        carried.push_back(entry);
        // The manager's current index counts carried entries: the saved current weapon is the
        // entry just added (its template index would name another entry, or none).
        if (saved.isCurrentWeapon) melee->currentWeaponIndex = static_cast<int>(carried.size()) - 1;
    }
    // Without grabbing enabled, the entries stay in the list but no weapon objects are created for
    // them.
    if (!melee->isGrabObjectsEnabled()) {
        melee->initializeMeleeManagerValues();
        return;
    }
    for (auto& entry : carried) {
        // An entry that already has its object is left alone, which keeps a repeated load from
        // creating a second copy.
        if (entry.weaponStored) continue;
        entry.weaponInstantiated = true;
        const auto* prefab = prefabByName(*melee, entry.Name);
        if (!prefab || !prefab->weaponPrefab) continue;
        // The copy is created at the parking height above the origin and stays active until its
        // hide setting has been read and its mesh set, then it is switched off.
        SceneObject& copy = engine::instantiate(
            *prefab->weaponPrefab, Vector3::up() * meleeWeaponsGrabbedManager::kParkingHeight,
            engine::Quaternion::identity());
        entry.weaponStored = &copy;
        // This value is what the next save writes, and a load reads it as a list position, so a
        // template's weaponPrefabIndex has to match its place in the list.
        entry.weaponPrefabIndex = prefab->weaponPrefabIndex;
        if (auto* weapon = copy.getComponent<grabPhysicalObjectMeleeAttackSystem>())
            entry.hideWeaponMeshWhenNotUsed = weapon->hideWeaponMeshWhenNotUsed;
        melee->checkObjectMeshToEnableOrDisable(
            !melee->checkIfHideWeaponMeshWhenNotUsed(entry.hideWeaponMeshWhenNotUsed), entry);
        copy.setActive(false);
    }
    // Must come before the call below for the manager to start with the flag raised. Nothing in
    // this section lowers it again until the next initializeValues.
    melee->isLoadingGame = true;
    melee->initializeMeleeManagerValues();
}
