// The save hub's tools beside saving and loading: deleting every slot, writing a named subset
// of sections, finding a station's user and the debug listing of the master list.
#include <algorithm>
#include <ctime>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/save/system/saveGameInfo.h"
#include "src/save/system/saveGameSystem.h"

namespace {

// Walks, writes and prints save data on top of the slot code, keeping almost no state of its own.
// Bulk deletion drives the selection and delete flag that the single-slot delete reads, while the
// subset save hands chosen sections straight to their writers and leaves the master list alone.
// The player lookup fills the references that loading and saving use later. The listing functions
// only read records and send them to the debug log.
constexpr long long kUnixEpochTicks = 621355968000000000LL;

// std::to_string gives six decimals, so 12.5 arrives as "12.500000" and leaves as "12.5". Zeros go
// before the point: 100 becomes "100.", where the point stops the loop and keeps the whole
// number's own zeros, then "100".
std::string plain(float value) {
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void saveGameSystem::deleteAllGames() {
    for (std::size_t i = 0; i < saveGameListElements.size(); ++i) {
        selectSaveSlot(static_cast<int>(i));
        // deleteGame returns at once unless canDelete is set, and takes its slot from the current
        // selection, so both are prepared on each pass. A slot whose deletion fails is kept and
        // the loop moves on.
        canDelete = saveGameListElements[i].infoAdded;
        if (canDelete) deleteGame();
    }
}

void saveGameSystem::saveCustomInfoList(const std::string& listName) {
    const auto subset =
        std::find_if(customSaveList.begin(), customSaveList.end(),
                     [&listName](const customSaveListInfo& info) { return info.Name == listName; });
    // An unknown or disabled list name ends here, before the system is started or a section
    // written.
    if (subset == customSaveList.end() || !subset->saveListInfoEnabled) return;
    startGameSystem();
    const bool logSave = showDebugInfo && !ignoreShowDebugInfoOnSave;
    const int slot = subset->saveNumber;
    for (const saveInfo& entry : saveInfoList) {
        if (!entry.saveInfoEnabled) continue;
        const auto& names = subset->customSaveGameInfoList;
        // Sections are matched by exact name, and written in saveInfoList order rather than the
        // subset's.
        if (std::find(names.begin(), names.end(), entry.Name) == names.end()) continue;
        if (logSave)
            engine::Debug::log("Saving custom data for " + entry.Name +
                               " to slot: " + std::to_string(slot));
        if (saveGameInfo* section = entry.mainSaveGameInfo.get())
            section->saveGame(slot, currentPlayerID(),
                              currentSaveDataPath + entry.saveFileName + sectionSuffix(),
                              entry.showDebugInfo && !ignoreShowDebugInfoOnSave, false);
    }
}

void saveGameSystem::getPlayerComponents() {
    // A user already found is kept; when none is found the field stays empty, so a later call
    // tries again.
    if (playerControllerGameObject) return;
    electronicDevice* adapter = electronicDeviceManager.get();
    if (!adapter) return;
    SceneObject* user = adapter->getCurrentPlayer();
    if (!user) {
        if (showDebugInfo) engine::Debug::log("Warning: Player controller game object not found!");
        return;
    }
    playerControllerGameObject = user;
    if (auto* registry = user->getComponent<playerComponentsManager>())
        mainPlayerController = registry->getPlayerController();
    if (showDebugInfo) engine::Debug::log("Player components initialized: " + user->name());
}

void saveGameSystem::showSaveList(const std::vector<saveStationInfo>& saveList) {
    if (!showDebugInfo) return;
    for (std::size_t i = 0; i < saveList.size(); ++i)
        showSaveSlotInfo(saveList[i], static_cast<int>(i));
}

void saveGameSystem::showSaveSlotInfo(const saveStationInfo& saveSlot, int saveIndex) {
    // Ticks are 100 ns, so ten million make a second. saveDate already holds local time, hence
    // gmtime_r below: localtime_r would add the zone offset a second time.
    const time_t seconds =
        static_cast<time_t>((saveSlot.saveDate.ticks() - kUnixEpochTicks) / 10000000LL);
    std::tm t{};
    gmtime_r(&seconds, &t);
    engine::Debug::log("SAVE " + std::to_string(saveIndex));
    engine::Debug::log("Chapter " + saveSlot.chapterNumberAndName);
    engine::Debug::log("Position " + plain(saveSlot.saveStationPositionX) + " " +
                       plain(saveSlot.saveStationPositionY) + " " +
                       plain(saveSlot.saveStationPositionZ));
    engine::Debug::log("Scene Index " + std::to_string(saveSlot.saveStationScene));
    engine::Debug::log("Id " + std::to_string(saveSlot.id));
    engine::Debug::log("Save Number " + std::to_string(saveSlot.saveNumber));
    engine::Debug::log("PlayTime " + plain(saveSlot.playTime));
    engine::Debug::log("Date " + formatSaveDate(saveSlot.saveDate));
    engine::Debug::log("Hour " + std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min));
    engine::Debug::log(std::string("Changing of scene ") +
                       (saveSlot.savingGameToChangeScene ? "True" : "False"));
    engine::Debug::log("\n");
}
