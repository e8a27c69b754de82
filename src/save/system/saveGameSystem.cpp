/*
 * Starts the save hub and passes save, load and initialise requests on to the section components
 * in `saveInfoList`. Start-up settles the folder and file names, recovers the folder and only then
 * builds the slot list. Each section gets its own file, named from the folder, the entry's file
 * name and a version suffix. While sections are held, a load or initialise request is stored
 * instead of run, and releasing them carries it out; saving is not held back.
 */
#include "src/save/system/saveGameSystem.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/ui/image.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/gameManager.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameInfo.h"

// Without a player controller the sections are handled under player ID 0.
int saveGameSystem::currentPlayerID() const {
    return mainPlayerController ? mainPlayerController->playerID : 0;
}

// Tries the cached reference, then the singleton, then a scene search, and caches the result.
// `sectionSuffix` reads only that cache, so it relies on this having run.
gameManager* saveGameSystem::findGameManager() {
    if (gameManager* cached = gameManagerComponent.get()) return cached;
    gameManager* found = gameManager::Instance();
    if (!found) found = engine::findObjectOfType<gameManager>();
    gameManagerComponent = found;
    return found;
}

void saveGameSystem::start() {
    startGameSystem();
}

void saveGameSystem::startGameSystem() {
    // Both the hub's own start and the home menu helper call this; whichever comes first does the
    // work.
    if (initialized) return;
    if (gameManager* manager = findGameManager()) {
        currentSaveDataPath = manager->getDataPath();
        currentSaveDataName = manager->getDataName();
    } else {
        // Without a game manager the default folder and names of one are used.
        currentSaveDataPath =
            engine::Files::join(engine::Application::persistentDataPath(), "Save") + "/";
        currentSaveDataName = "Save State 3-01";
    }
    // A save that a kill interrupted is finished or dropped before anything reads the folder.
    saveFileStore::recoverFolder(currentSaveDataPath);
    // Needs the path and name set above, and the folder already recovered, or the list could show
    // a half-finished save.
    buildSaveSlotList();
    setSaveGameTransformInfo(saveStationPosition.get(), true);
    mainSaveStationInfo.saveStationScene = setCustomCurrentSceneIndex
                                               ? customCurrentSceneIndex
                                               : engine::SceneManager::activeScene().buildIndex();
    // The load button's own colour is the colour of an allowed action.
    if (const engine::Image* load = loadButton.get()) originalColor = load->color;
    // Comes after the load button's colour was read, so `originalColor` holds the colour from
    // before this call.
    changeButtonsColor(false, false, false, false);
    initialized = true;
}

std::string saveGameSystem::masterListPath() const {
    return currentSaveDataPath + currentSaveDataName + ".txt";
}

// With the default name, slot 2 gives "Save State 3-01_2.png" in the save folder.
std::string saveGameSystem::screenshotPath(int slot) const {
    return currentSaveDataPath + currentSaveDataName + "_" + std::to_string(slot) + ".png";
}

// The leading space belongs to the suffix: an entry file name "Stock" becomes "Stock 3-01.txt"
// with the default.
std::string saveGameSystem::sectionSuffix() const {
    if (const gameManager* manager = gameManagerComponent.get())
        // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
        return std::string(" ").append(manager->getVersionNumber()) + manager->getFileExtension();
    return " 3-01.txt";
}

void saveGameSystem::checkGameInfoToLoad(int lastSaveNumber, const std::string& currentSaveDataPath,
                                         const std::string& extraFileString) {
    // Only one request is kept, so a later load or initialise replaces an earlier one. Its strings
    // are stored in the request, as it is run after this call has returned.
    if (sectionsHeld_) {
        heldRequest_ =
            heldSectionsRequest{true, lastSaveNumber, currentSaveDataPath, extraFileString};
        return;
    }
    // The hub adopts the folder it loads from, so later saves go there as well.
    this->currentSaveDataPath = currentSaveDataPath;
    const bool logLoad = showDebugInfo && !ignoreShowDebugInfoOnLoad;
    for (const saveInfo& entry : saveInfoList) {
        if (!entry.loadInfoEnabled) continue;
        if (logLoad)
            engine::Debug::log("Loading data for " + entry.Name +
                               " from slot: " + std::to_string(lastSaveNumber));
        if (saveGameInfo* section = entry.mainSaveGameInfo.get())
            section->loadGame(lastSaveNumber, currentPlayerID(),
                              currentSaveDataPath + entry.saveFileName + extraFileString,
                              entry.showDebugInfo && !ignoreShowDebugInfoOnLoad);
    }
}

// Unlike loading and saving, this reaches entries whatever their enabled flags say.
void saveGameSystem::checkComponentsToInitialize() {
    if (sectionsHeld_) {
        // A default request is the initialise kind, which `releaseSections` tells apart by its
        // `load` flag.
        heldRequest_ = heldSectionsRequest{};
        return;
    }
    for (const saveInfo& entry : saveInfoList) {
        if (entry.showDebugInfo && !ignoreShowDebugInfoOnLoad)
            engine::Debug::log("Initializing values on " + entry.Name);
        if (saveGameInfo* section = entry.mainSaveGameInfo.get())
            section->initializeValuesOnComponent();
    }
}

void saveGameSystem::holdSections() {
    sectionsHeld_ = true;
}

void saveGameSystem::releaseSections() {
    // Cleared before the request is run, or the call below would only store it again.
    sectionsHeld_ = false;
    // Taking the request out leaves none behind, so a second release without a new request does
    // nothing.
    const std::optional<heldSectionsRequest> request = std::exchange(heldRequest_, std::nullopt);
    if (!request) return;
    if (request->load)
        checkGameInfoToLoad(request->slot, request->path, request->suffix);
    else
        checkComponentsToInitialize();
}

// Saves one kind of state by its name. Disabled entries are passed over, and the search ends at
// the first enabled match, even if that entry has no section component.
void saveGameSystem::saveGameInfoFromEditor(int saveNumberToSave, const std::string& infoTypeName,
                                            const std::string& extraFileString) {
    for (const saveInfo& entry : saveInfoList) {
        if (entry.Name != infoTypeName || !entry.saveInfoEnabled) continue;
        if (saveGameInfo* section = entry.mainSaveGameInfo.get())
            section->saveGameFromEditor(saveNumberToSave, currentPlayerID(),
                                        currentSaveDataPath + entry.saveFileName + extraFileString,
                                        entry.showDebugInfo && !ignoreShowDebugInfoOnSave);
        return;
    }
}

// Every section is written in the call, from the state of this moment: a slot never mixes
// sections of different moments, and quitting right after a save loses nothing.
bool saveGameSystem::saveAllSections(int slot, bool savingGameToChangeScene) {
    // Stays true when no section is enabled; a missing component does not count as a failure
    // either.
    bool written = true;
    const std::string suffix = sectionSuffix();
    const bool logSave = showDebugInfo && !ignoreShowDebugInfoOnSave;
    for (const saveInfo& entry : saveInfoList) {
        if (!entry.saveInfoEnabled) continue;
        if (logSave)
            engine::Debug::log("Saving data for " + entry.Name +
                               " to slot: " + std::to_string(slot));
        if (saveGameInfo* section = entry.mainSaveGameInfo.get()) {
            section->saveGame(
                slot, currentPlayerID(), currentSaveDataPath + entry.saveFileName + suffix,
                entry.showDebugInfo && !ignoreShowDebugInfoOnSave, savingGameToChangeScene);
            // Read right after the section's own save, which sets the flag. One failure makes the
            // result false for good, yet the remaining sections are still written.
            written = written && section->lastWriteSucceeded;
        }
    }
    return written;
}
