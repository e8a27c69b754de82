// The master slot list: writing a save, choosing its slot, deleting, loading, continuing and
// starting a new game.
#include <ctime>
#include <unordered_set>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/gameManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/save/sceneElements/elementOnSceneHelper.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameSystem.h"

using engine::Preferences;

namespace {

// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr int kLocalKind = 2;

}  // namespace

engine::nrbf::DateTime saveGameSystem::currentLocalDate() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    const time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    const std::int64_t localSeconds = static_cast<std::int64_t>(now.tv_sec) + local.tm_gmtoff;
    return engine::nrbf::DateTime::make(
        kUnixEpochTicks + localSeconds * 10000000LL + now.tv_nsec / 100, kLocalKind);
}

std::vector<saveGameSystem::saveStationInfo> saveGameSystem::loadFile() const {
    std::vector<saveStationInfo> list;
    saveFileStore::readList(masterListPath(), list);
    return list;
}

bool saveGameSystem::writeFile(const std::vector<saveStationInfo>& list) const {
    return saveFileStore::writeList(masterListPath(), list);
}

namespace {

// The kinds of record that the readers of the list tell apart: checkpoint records (the death
// reload), shown ones (the menu and continue) and hidden ones (the rewards' saves).
int recordKind(const saveGameSystem::saveStationInfo& record) {
    if (record.isCheckpointSave) return 0;
    return record.showSaveSlot ? 1 : 2;
}

}  // namespace

void saveGameSystem::keepLastRecordOfEachKind(std::vector<saveStationInfo>& list) {
    std::unordered_set<long long> seen;
    std::vector<saveStationInfo> kept;
    kept.reserve(list.size());
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const long long key = static_cast<long long>(it->saveNumber) * 4 + recordKind(*it);
        if (seen.insert(key).second) kept.push_back(std::move(*it));
    }
    list.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

std::vector<saveGameSystem::saveStationInfo>& saveGameSystem::currentSaveList() {
    std::vector<saveStationInfo>& list =
        gameManagerComponent ? gameManagerComponent->getCurrentSaveList() : ownSaveList;
    if (list.empty()) list = loadFile();
    return list;
}

void saveGameSystem::setSaveGameTransformInfo(Transform* savePosition,
                                              bool canUsePlayerCameraOrientation) {
    if (!savePosition) return;
    const Vector3 position = savePosition->position();
    const Vector3 euler = savePosition->eulerAngles();
    mainSaveStationInfo.saveStationPositionX = position.x;
    mainSaveStationInfo.saveStationPositionY = position.y;
    mainSaveStationInfo.saveStationPositionZ = position.z;
    mainSaveStationInfo.saveStationRotationX = euler.x;
    mainSaveStationInfo.saveStationRotationY = euler.y;
    mainSaveStationInfo.saveStationRotationZ = euler.z;
    mainSaveStationInfo.usePlayerCameraOrientation =
        usePlayerCameraOrientation && canUsePlayerCameraOrientation;
}

void saveGameSystem::saveCurrentGame(int saveSlotIndex, bool useCustomSaveTransform,
                                     bool isCheckpointSave, int checkpointID, int checkpointSceneID,
                                     bool savingGameToChangeScene, bool showSaveSlot,
                                     bool saveGameInfoActive) {
    startGameSystem();
    if (saveSlotIndex < 0) {
        engine::Debug::logWarning("WARNING: slot " + std::to_string(saveSlotIndex) +
                                  " is not a save slot; nothing is saved");
        return;
    }
    gameManager* manager = gameManagerComponent.get();
    // The write goes to a copy: a save the disk refuses leaves the list as the file holds it.
    std::vector<saveStationInfo> list = currentSaveList();

    saveStationInfo save = mainSaveStationInfo;
    if (manager) {
        save.playTime = manager->getPlayTime();
        manager->setPlayTimeValue(0);
        save.chapterNumberAndName = manager->getChapterName();
    }
    if (useCustomSaveTransform || isPhysicalSaveStation) save.useRaycastToPlacePlayer = true;
    save.isCheckpointSave = isCheckpointSave;
    save.checkpointID = checkpointID;
    save.checkpointSceneID = checkpointSceneID;
    save.showSaveSlot = showSaveSlot;
    save.savingGameToChangeScene = savingGameToChangeScene;
    save.saveNumber = saveSlotIndex;
    save.saveDate = currentLocalDate();
    save.saveStationScene =
        savingGameToChangeScene ? checkpointSceneID : mainSaveStationInfo.saveStationScene;
    if (const playerController* player = mainPlayerController.get()) {
        save.isPlayerDriving = player->isPlayerDriving();
        if (save.isPlayerDriving) {
            save.currentVehicleName = player->getCurrentVehicleName();
            // The driven vehicle is re-created on load: its scene element is saved as absent
            // and its identity travels in the record.
            SceneObject* vehicle = player->getCurrentVehicle();
            if (auto* helper =
                    vehicle ? vehicle->getComponentInChildren<elementOnSceneHelper>() : nullptr) {
                helper->setElementActiveState(false);
                const bool hasElement =
                    helper->getElementID() >= 0 && helper->checkElementOnSceneEnabled;
                save.currentVehicleElementScene = hasElement ? helper->getElementScene() : -1;
                save.currentVehicleElementID = hasElement ? helper->getElementID() : -1;
            }
        }
    } else if (showDebugInfo) {
        engine::Debug::log("Warning: Player controller game object not found!");
    }

    // A save replaces the earlier record of its slot and kind only: a reward's hidden save into
    // the slot being played leaves the player's shown record and the last checkpoint for the
    // menu, continue and the death reload. The list stays at most three records a slot in use,
    // and a slot's last record is still the one a load of it takes.
    list.push_back(save);
    keepLastRecordOfEachKind(list);
    if (showDebugInfo && !ignoreShowDebugInfoOnSave)
        engine::Debug::log("Added new save to slot: " + std::to_string(saveSlotIndex));

    if (!manager || manager->saveCameraCapture) saveCameraView(saveSlotIndex);

    // Every file of the save (the sections and the master list) becomes current together: a
    // save stopped at any point, by a kill or a full disk, leaves exactly the old save or the
    // new one.
    bool written = true;
    {
        saveFileStore::slotCommit files(currentSaveDataPath);
        if (saveGameInfoActive) written = saveAllSections(saveSlotIndex, savingGameToChangeScene);
        written = written && writeFile(list) && files.commit();
    }
    lastSaveWritten = written;
    if (!written) {
        engine::Debug::logWarning("WARNING: the game could not be saved to slot " +
                                  std::to_string(saveSlotIndex + 1) +
                                  "; the previous save is kept");
        return;
    }
    currentSaveList() = list;
    if (showSaveSlot) {
        ensureSaveSlotExists(saveSlotIndex);
        saveGameListElements[static_cast<size_t>(saveSlotIndex)].infoAdded = true;
        updateSaveSlotContent(saveSlotIndex, save);
    }
    changeButtonsColor(false, false, false, false);
    if (useEventOnSaveGame) eventOnSaveGame.invoke(saveSlotIndex);
}

void saveGameSystem::saveGame() {
    if (!currentButtonSelected || !canSave) return;
    saveCurrentGame(currentButtonIndex, false, false, -1, -1, false, true, true);
}

void saveGameSystem::saveGameCheckpoint(Transform* customTransform, int checkpointID,
                                        int checkpointSceneID, bool, bool savingGameToChangeScene,
                                        bool) {
    startGameSystem();
    const std::vector<saveStationInfo>& list = currentSaveList();
    // The lowest entry index with no record; past every entry when all are taken.
    int slot = 0;
    const int entries = static_cast<int>(saveGameListElements.size());
    for (; slot < entries; ++slot) {
        bool taken = false;
        for (const saveStationInfo& save : list) taken = taken || save.saveNumber == slot;
        if (!taken) break;
    }
    if (showDebugInfo)
        engine::Debug::log(slot < entries
                               ? "Found free slot for save: " + std::to_string(slot)
                               : "No free slots found, created new slot: " + std::to_string(slot));
    if (customTransform)
        setSaveGameTransformInfo(customTransform, false);
    else
        setSaveGameTransformInfo(saveStationPosition.get(), true);
    saveCurrentGame(slot, customTransform != nullptr, true, checkpointID, checkpointSceneID,
                    savingGameToChangeScene, true, true);
    if (useSavingIcon) playSavingGameAnimation();
}

void saveGameSystem::saveGameWhenReturningHomeMenu() {
    saveGameCheckpoint(nullptr, 0, 0, false, false, false);
}

void saveGameSystem::saveGameOnHiddenSlotIndex(int saveSlotIndex) {
    saveCurrentGame(saveSlotIndex, false, false, -1, -1, false, false, true);
}

void saveGameSystem::deleteGame() {
    if (!currentButtonSelected || !canDelete) return;
    startGameSystem();
    std::vector<saveStationInfo> list = currentSaveList();
    const int slot = currentButtonIndex;
    std::erase_if(list, [slot](const saveStationInfo& save) { return save.saveNumber == slot; });
    if (!writeFile(list)) {
        engine::Debug::logWarning("WARNING: slot " + std::to_string(slot + 1) +
                                  " could not be deleted; it is kept");
        return;
    }
    currentSaveList() = list;
    if (engine::Files::exists(screenshotPath(slot))) engine::Files::remove(screenshotPath(slot));
    if (slot >= 0 && slot < static_cast<int>(saveGameListElements.size()))
        saveGameListElements[static_cast<size_t>(slot)].infoAdded = false;
    loadStates();
    changeButtonsColor(false, false, false, false);
}

void saveGameSystem::loadGame() {
    if (!currentButtonSelected || !canLoad) return;
    startGameSystem();
    getPlayerComponents();
    checkComponentsToInitialize();
    saveStationInfo chosen = mainSaveStationInfo;
    const std::vector<saveStationInfo>& list = currentSaveList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].saveNumber == currentButtonIndex) {
            chosen = list[i];
            if (showDebugInfo) showSaveSlotInfo(chosen, static_cast<int>(i));
        }
    if (showDebugInfo)
        engine::Debug::log("Loading slot " + std::to_string(chosen.saveNumber) + " in scene " +
                           std::to_string(chosen.saveStationScene));
    // A slot whose files do not read is refused before anything is handed over: the level
    // goes on as it is, and no file is touched, so the other slots in them stay as they were.
    for (const saveInfo& entry : saveInfoList) {
        if (!entry.loadInfoEnabled) continue;
        const std::string path = currentSaveDataPath + entry.saveFileName + sectionSuffix();
        std::string reason;
        if (!saveFileStore::isDamaged(path, &reason)) continue;
        engine::Debug::logWarning("WARNING: slot " + std::to_string(chosen.saveNumber + 1) +
                                  " cannot be loaded: its save file " + path + " is damaged (" +
                                  reason + "); the game goes on as it is");
        return;
    }
    if (gameManager* manager = gameManagerComponent.get()) manager->getPlayerPrefsInfo(chosen);
    checkGameInfoToLoad(chosen.saveNumber, currentSaveDataPath, sectionSuffix());
    if (useEventOnLoadGame) eventOnLoadGame.invoke(chosen.saveNumber);
}

void saveGameSystem::loadGameBySlotIndex(int slotIndexToLoad) {
    if (slotIndexToLoad < 0 || slotIndexToLoad >= static_cast<int>(saveGameListElements.size()))
        return;
    selectSaveSlot(slotIndexToLoad);
    canLoad = true;
    loadGame();
}

void saveGameSystem::continueGame() {
    startGameSystem();
    const std::vector<saveStationInfo> list = loadFile();
    const saveStationInfo* newest = nullptr;
    for (const saveStationInfo& save : list)
        if (save.showSaveSlot && (!newest || save.saveDate.ticks() > newest->saveDate.ticks()))
            newest = &save;
    // Records that are all hidden are no game to continue either: handing over an empty record
    // would start slot 0 at the origin of scene 0.
    if (!newest) {
        engine::Debug::logWarning(
            "WARNING: the game hasn't been saved previously, so there is no game to continue yet");
        return;
    }
    if (gameManager* manager = gameManagerComponent.get()) manager->getPlayerPrefsInfo(*newest);
}

void saveGameSystem::newGame() {
    Preferences::setInt("loadingGame", 0);
    // A slot number left in the store would load that slot's sections into the new game.
    Preferences::deleteKey("saveNumber");
    Preferences::deleteKey("Delete Player Prefs Active");
    Preferences::save();
    QRN_Utils::loadScene(sceneToLoadNewGame, useLoadScreen, loadScreenScene,
                         sceneToLoadAsyncPrefsName, useLastSceneIndexAsLoadScreen,
                         checkLoadingScreenSceneConfigured, loadingScreenSceneName);
}

int saveGameSystem::getCurrentActiveSaveSlot() {
    if (Preferences::hasKey("saveNumber")) return Preferences::getInt("saveNumber", -1);
    const std::vector<saveStationInfo> list =
        gameManagerComponent && !gameManagerComponent->getCurrentSaveList().empty()
            ? gameManagerComponent->getCurrentSaveList()
            : loadFile();
    const saveStationInfo* newest = nullptr;
    for (const saveStationInfo& save : list)
        if (save.showSaveSlot && (!newest || save.saveDate.ticks() > newest->saveDate.ticks()))
            newest = &save;
    return newest ? newest->saveNumber : -1;
}

bool saveGameSystem::isThereSaveSlotsLoaded() {
    for (const saveStationInfo& save : loadFile())
        if (save.showSaveSlot) return true;
    return false;
}
