/*
 * Saves the stations listed in the travel menu by slot and player, and merges the saved ones back
 * into that list on load. Unlike a plain overwrite, the merge adds only stations that are not yet
 * listed. `loadGame` fills `persistanceInfoList` and hands over to `initializeValuesOnComponent`,
 * which sets the menu up, adds the stations and empties the pending list.
 */
#include "src/save/sections/saveTravelStationInfo.h"

#include <cstdint>
#include <unordered_set>

#include "engine/core/debug.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveSectionSlots.h"

namespace {

void debugLine(bool show, const std::string& line) {
    if (show) engine::Debug::log(line);
}

}  // namespace

void saveTravelStationInfo::saveGame(int saveNumber, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo,
                                     bool) {
    // A save skipped by the check below leaves this true; otherwise the write decides.
    lastWriteSucceeded = true;
    travelStationUISystem* menu = mainTravelStationUISystem.get();
    if (!menu || !menu->travelStationUIActive || !menu->saveCurrentTravelStationToSaveFile) return;
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Saving travel stations");
    persistancePlayerTravelStationInfo record;
    record.playerID = playerID;
    for (const auto& found : menu->foundTravelStationInfoList)
        record.travelStationList.push_back({found.sceneNumberToLoad, found.levelManagerIDToLoad});
    std::vector<persistanceTravelStationListBySaveSlotInfo> slots;
    saveFileStore::readListToRewrite(currentSaveDataPath, slots);
    // Points into `slots`, so it stays valid only while nothing more is added to that vector.
    persistanceTravelStationListBySaveSlotInfo* slot = nullptr;
    for (auto& candidate : slots)
        if (candidate.saveNumber == saveNumber) {
            slot = &candidate;
            break;
        }
    if (!slot) {
        slots.push_back({});
        // Taken after the append, because `push_back` may move the elements to new storage.
        slot = &slots.back();
        slot->saveNumber = saveNumber;
    }
    bool replaced = false;
    // Replaces only this player's stations; the other players in the slot keep theirs.
    for (auto& player : slot->playerTravelStationList)
        if (player.playerID == playerID) {
            player.travelStationList = record.travelStationList;
            replaced = true;
            break;
        }
    if (!replaced) slot->playerTravelStationList.push_back(std::move(record));
    // Only the slot found or appended above differs from the list read.
    const auto changed = static_cast<std::size_t>(slot - slots.data());
    lastWriteSucceeded = saveFileStore::writeList(currentSaveDataPath, std::move(slots), changed);
}

void saveTravelStationInfo::loadGame(int saveNumberToLoad, int playerID,
                                     const std::string& currentSaveDataPath, bool showDebugInfo) {
    travelStationUISystem* menu = mainTravelStationUISystem.get();
    if (!menu || !menu->travelStationUIActive) return;
    if (!menu->saveCurrentTravelStationToSaveFile) {
        menu->initializeTravelStationValues();
        return;
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo, "Loading travel stations");
    // Without this, a slot or player that is not found would leave stations pending from an
    // earlier load.
    persistanceInfoList.clear();
    std::vector<persistanceTravelStationListBySaveSlotInfo> slots;
    saveFileStore::readList(currentSaveDataPath, slots);
    for (const auto& slot : slots) {
        if (slot.saveNumber != saveNumberToLoad) continue;
        const int index =
            saveSectionSlots::findLoadedPlayer(slot.playerTravelStationList, playerID);
        if (index >= 0)
            persistanceInfoList =
                slot.playerTravelStationList[static_cast<size_t>(index)].travelStationList;
        // Only the first slot with this number is looked at, the same one `saveGame` writes to,
        // even if the player is not in it.
        break;
    }
    debugLine(showDebugInfo, "\n\n");
    debugLine(showDebugInfo,
              "Travel Stations Loaded in Save Number " + std::to_string(saveNumberToLoad));
    debugLine(showDebugInfo,
              "Number of travel station: " + std::to_string(persistanceInfoList.size()));
    initializeValuesOnComponent();
}

void saveTravelStationInfo::initializeValuesOnComponent() {
    travelStationUISystem* menu = mainTravelStationUISystem.get();
    if (!menu) return;
    menu->initializeTravelStationValues();
    // A station already in the list is not added again: the level's load may read the slot
    // more than once, and a found station stays found. The stations known are kept in a set, so
    // a file of many stations loads in a time that grows with their number, not its square.
    auto& list = menu->foundTravelStationInfoList;
    // Packs both numbers into one key, the scene in the upper 32 bits: scene 3 with station 7
    // gives 3 * 2^32 + 7. Going through `std::uint32_t` keeps a negative ID from spreading its
    // sign bits over the scene's half.
    const auto address = [](int scene, int id) {
        return std::uint64_t(std::uint32_t(scene)) << 32 | std::uint32_t(id);
    };
    std::unordered_set<std::uint64_t> known;
    for (const auto& found : list)
        known.insert(address(found.sceneNumberToLoad, found.levelManagerIDToLoad));
    // `insert` reports true only for a new key, so a station repeated within the saved list is
    // also added just once.
    for (const auto& saved : persistanceInfoList)
        if (known.insert(address(saved.sceneNumberToLoad, saved.levelManagerIDToLoad)).second)
            list.push_back({saved.sceneNumberToLoad, saved.levelManagerIDToLoad});
    // The pending stations are used up here, so a later call without a new load only runs the
    // menu's set-up.
    persistanceInfoList.clear();
}
