/*
 * Moves the state of the weapons manager's weapons into a save slot and back. Saving turns the
 * live weapon list into records, puts them among the slots read from the save file and writes
 * those slots out again. Loading copies one player's records into `persistanceInfoList`, has the
 * manager set itself up, and lays the records over that state. Records and weapons are matched by
 * position in `weaponsList`, so the order of that list ties a save to its weapons.
 * `lastWriteSucceeded` holds the outcome of the latest save.
 */
#include "src/save/sections/savePlayerWeaponsInfo.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveSectionSlots.h"

namespace {

// The caller builds the text even when `show` is false, so the longer reports below test the flag
// themselves first.
void debugLine(bool show, const std::string& line) {
    if (show) engine::Debug::log(line);
}

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// Reads the live magazine count, the same field the load rewrites when the saved rounds cannot
// fill it. A weapon without a firearm system counts as 0.
int clipOf(IKWeaponSystem& weapon) {
    playerWeaponSystem* firearm = weapon.weaponSystemManager.get();
    return firearm ? firearm->weaponSettings.clipSize : 0;
}

// The saved rounds, cut to what the weapon can carry: no game gives a weapon more, and a count
// near the largest int would overflow at the next pickup.
int roundsTheWeaponCarries(const persistanceWeaponInfo& saved, const playerWeaponSystem& firearm,
                           const std::string& path) {
    // Only the upper end is limited here: if the weapon can carry 300, a saved 9999 becomes 300
    // and a saved 120 stays 120. A negative count passes through unchanged;
    // `loadInfoOnMainComponent` raises it to 0 when it fills the magazine.
    const int most = firearm.getMostRoundsCarried();
    if (saved.remainingAmmo <= most) return saved.remainingAmmo;
    engine::Debug::logWarning("WARNING: the save file " + path + " gives the weapon " + saved.Name +
                              " " + std::to_string(saved.remainingAmmo) +
                              " rounds, more than it can carry; it loads with " +
                              std::to_string(most));
    return most;
}

}  // namespace

void savePlayerWeaponsInfo::saveGame(int saveNumber, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo,
                                     bool) {
    saveGameContent(saveNumber, playerID, currentSaveDataPath, showDebugInfo);
}

void savePlayerWeaponsInfo::loadGame(int saveNumberToLoad, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo) {
    loadGameContent(saveNumberToLoad, playerID, currentSaveDataPath, showDebugInfo);
}

void savePlayerWeaponsInfo::initializeValues() {
    if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
        weapons->initializePlayerWeaponsValues();
}

// Builds the record from the live weapons without touching the file. With no manager the result
// still carries the player's ID, but no weapons.
persistanceWeaponListByPlayerInfo savePlayerWeaponsInfo::getPersistanceList(int playerID, bool) {
    persistanceWeaponListByPlayerInfo record;
    record.playerID = playerID;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return record;
    for (std::size_t i = 0; i < weapons->weaponsList.size(); ++i) {
        IKWeaponSystem* weapon = weapons->weaponsList[i].get();
        if (!weapon) continue;
        persistanceWeaponInfo saved;
        saved.Name = weapon->getWeaponSystemName();
        // The position is stored explicitly because empty entries are skipped: with weapons at 0
        // and 2 and nothing at 1, the two records carry 0 and 2, and the load finds the same
        // entries again.
        saved.index = static_cast<int>(i);
        saved.isWeaponEnabled = weapon->weaponEnabled;
        saved.isCurrentWeapon = weapon->currentWeapon;
        const playerWeaponSystem* firearm = weapon->weaponSystemManager.get();
        // Reserve and magazine are saved as one sum: 90 in reserve and 12 in the magazine become
        // 102. The split is not stored, so the load has to make it anew.
        saved.remainingAmmo = firearm ? firearm->weaponSettings.remainAmmo + clipOf(*weapon) : 0;
        // The attachments switch gates the whole list, as stored files expect.
        if (!weapons->saveWeaponAttachmentsInfoToSaveFile) continue;
        if (weapon->weaponUsesAttachment) {
            // The flag follows the weapon's own setting; if its attachment system is null, the
            // place list simply stays empty.
            saved.weaponUsesAttachment = true;
            if (const weaponAttachmentSystem* attachments = weapon->getWeaponAttachmentSystem())
                saved.weaponAttachmentPlaceList =
                    attachments->getPersistanceAttachmentWeaponInfoList();
        }
        record.weaponList.push_back(saved);
    }
    return record;
}

void savePlayerWeaponsInfo::saveGameContent(int currentSaveNumber, int playerID,
                                            const std::string& currentSaveDataPath,
                                            bool showDebugInfo) {
    // Set before the early return, so a save skipped for want of a manager or because of its
    // switch counts as succeeded. Only the write at the end can change it.
    lastWriteSucceeded = true;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons || !weapons->saveCurrentPlayerWeaponsToSaveFile) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving player weapons");
    persistanceWeaponListByPlayerInfo record = getPersistanceList(playerID, showDebugInfo);
    // Counted now because the record is moved into the slots below, after which its list can no
    // longer be relied on for the report.
    const std::size_t count = record.weaponList.size();
    std::vector<persistanceWeaponListBySaveSlotInfo> slots;
    // The slots already in the file are needed because the write takes the whole list, not just
    // the slot being saved.
    saveFileStore::readListToRewrite(currentSaveDataPath, slots);
    // The two member pointers tell the shared helper where a slot keeps its players and where a
    // player's record keeps its weapons.
    const auto where =
        saveSectionSlots::putPlayerRecord(slots, currentSaveNumber, std::move(record),
                                          &persistanceWeaponListBySaveSlotInfo::playerWeaponList,
                                          &persistanceWeaponListByPlayerInfo::weaponList);
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("Number of weapons: " + std::to_string(count));
        engine::Debug::log("Current Save Number " + std::to_string(currentSaveNumber));
        engine::Debug::log(std::string("Save Located ") + trueFalse(where.slotFound));
        engine::Debug::log(std::string("Player Located ") + trueFalse(where.playerFound));
    }
    lastWriteSucceeded =
        saveFileStore::writeList(currentSaveDataPath, std::move(slots), where.slotIndex);
}

void savePlayerWeaponsInfo::loadGameContent(int saveNumberToLoad, int playerID,
                                            const std::string& currentSaveDataPath,
                                            bool showDebugInfo) {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return;
    // With this switch off the file is not read at all, and the manager starts from its own state.
    if (!weapons->loadWeaponAttachmentsInfoFromSaveFile) {
        weapons->initializePlayerWeaponsValues();
        return;
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Loading player weapons");
    // Emptied before the read, so a slot or player that is not found leaves no records, rather
    // than those of an earlier load.
    persistanceInfoList.clear();
    std::vector<persistanceWeaponListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    if (const auto* player =
            saveSectionSlots::loadedPlayer(slots, saveNumberToLoad, playerID,
                                           &persistanceWeaponListBySaveSlotInfo::playerWeaponList))
        persistanceInfoList = player->weaponList;
    if (showDebugInfo) {
        engine::Debug::log("\n\n");
        engine::Debug::log("Weapons Loaded in Save Number " + std::to_string(saveNumberToLoad));
        engine::Debug::log("Weapons amount: " + std::to_string(persistanceInfoList.size()));
        for (const persistanceWeaponInfo& w : persistanceInfoList)
            engine::Debug::log("Weapon Name: " + w.Name +
                               " Is Enabled: " + trueFalse(w.isWeaponEnabled) +
                               "Is Current Weapon: " + trueFalse(w.isCurrentWeapon) +
                               " Remain Ammo: " + std::to_string(w.remainingAmmo));
    }
    // Has to be set before the apply, which names this path when it cuts a saved ammunition count.
    loadedFrom = currentSaveDataPath;
    loadInfoOnMainComponent();
}

// Applies the pending records. The manager's set-up comes first, since run afterwards it could
// overwrite what the records restored; with no records, its result is what remains.
void savePlayerWeaponsInfo::loadInfoOnMainComponent() {
    const std::string& path = loadedFrom;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return;
    weapons->initializePlayerWeaponsValues();
    if (persistanceInfoList.empty()) return;
    const int count = static_cast<int>(weapons->weaponsList.size());
    // Gives the weapon at a saved position, or null for an empty entry or a position outside the
    // list. The range is tested before the cast because -1 would turn into a huge `std::size_t`.
    auto weaponAt = [&](int index) -> IKWeaponSystem* {
        if (index < 0 || index >= count) return nullptr;
        return weapons->weaponsList[static_cast<std::size_t>(index)].get();
    };
    // Older saves carry no place list: the attachments then keep their authored state.
    auto restoreAttachments = [](IKWeaponSystem& weapon, const persistanceWeaponInfo& saved) {
        if (!saved.weaponUsesAttachment) return;
        if (weaponAttachmentSystem* attachments = weapon.getWeaponAttachmentSystem())
            attachments->initializeAttachmentValues(&saved.weaponAttachmentPlaceList);
    };
    // Weapons kept as inventory items come back through the inventory section; only their
    // attachments are restored here.
    if (weapons->storePickedWeaponsOnInventory) {
        // In this mode both load switches must be on even for the attachments. The return below
        // also leaves out the fallback selection at the end of the method.
        if (!weapons->loadWeaponAttachmentsInfoFromSaveFile ||
            !weapons->loadCurrentPlayerWeaponsFromSaveFile)
            return;
        for (const persistanceWeaponInfo& saved : persistanceInfoList)
            if (IKWeaponSystem* weapon = weaponAt(saved.index)) restoreAttachments(*weapon, saved);
        return;
    }
    if (!weapons->loadCurrentPlayerWeaponsFromSaveFile) return;
    // The manager's first frame keeps the selection made here.
    weapons->currentWeaponLoadedFromSave = true;
    for (const persistanceWeaponInfo& saved : persistanceInfoList) {
        IKWeaponSystem* weapon = weaponAt(saved.index);
        if (!weapon) continue;
        weapon->setWeaponEnabledState(saved.isWeaponEnabled);
        weapon->setCurrentWeaponState(saved.isCurrentWeapon);
        // The record holds the rounds of the reserve and the magazine together: the magazine
        // keeps what it holds and the reserve the rest; rounds too few to fill it go into the
        // magazine, so a reload never makes the reserve negative.
        if (playerWeaponSystem* firearm = weapon->weaponSystemManager.get()) {
            // Read after the manager's set-up, so this is the magazine as it stands now, not as it
            // was when the game was saved.
            const int magazine = clipOf(*weapon);
            const int rounds = roundsTheWeaponCarries(saved, *firearm, path);
            if (rounds >= magazine) {
                // With 102 saved rounds and 30 in the magazine, the reserve gets 72 and the total
                // is 102 again.
                firearm->weaponSettings.remainAmmo = rounds - magazine;
            } else {
                // With 5 saved rounds and 30 in the magazine, the magazine drops to 5 and the
                // reserve to 0. A negative saved count ends as an empty magazine.
                firearm->weaponSettings.clipSize = std::max(0, rounds);
                firearm->weaponSettings.remainAmmo = 0;
            }
        }
        if (weapons->loadWeaponAttachmentsInfoFromSaveFile) restoreAttachments(*weapon, saved);
    }
    // If no weapon is current once the records are applied, the first enabled one in list order is
    // made current. With none enabled, nothing is selected.
    for (const Ref<IKWeaponSystem>& weapon : weapons->weaponsList)
        if (weapon && weapon->currentWeapon) return;
    for (const Ref<IKWeaponSystem>& weapon : weapons->weaponsList)
        if (weapon && weapon->weaponEnabled) {
            weapon->setCurrentWeaponState(true);
            return;
        }
}
