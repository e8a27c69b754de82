/*
 * Sets up a level at creation, then holds state that other code reads and changes while the level
 * runs. On awake it registers the instance, notes whether a load request is pending and has the
 * character roster either load a slot or initialize from defaults; start then applies the request.
 * That order matters, because start may delete the preference keys that awake reads. Calls to the
 * roster go through a link that may be empty, and then they do nothing or return null or false.
 * The frame cap has two ways in: applyFpsLimit takes it from the preferences, the SetMobileFps
 * methods from their caller.
 */
#include "src/core/managers/gameManager.h"

#include <cstdlib>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/input/touch/touchJoystick.h"

engine::Ref<gameManager> gameManager::_gameManagerInstance;

// deletePlayerPrefsOnLoad walks this list, so a key that getPlayerPrefsInfo writes must also stand
// here or it outlives the request. The array size must match the entries: a larger size would
// leave null pointers at the end, which the loop would then use as keys.
const std::array<const char*, 23> gameManager::sessionPlayerPrefsKeys = {
    "loadingGame",
    "saveNumber",
    "chapterInfo",
    "currentSaveStationId",
    "saveStationPositionX",
    "saveStationPositionY",
    "saveStationPositionZ",
    "saveStationRotationX",
    "saveStationRotationY",
    "saveStationRotationZ",
    "usePlayerCameraOrientation",
    "playerCameraRotationX",
    "playerCameraRotationY",
    "playerCameraRotationZ",
    "playerCameraPivotRotationX",
    "useRaycastToPlacePlayer",
    "savingGameToChangeScene",
    "levelManagerIDToLoad",
    "isPlayerDriving",
    "currentVehicleName",
    "currentVehicleElementScene",
    "currentVehicleElementID",
    "Delete Player Prefs Active",
};

gameManager* gameManager::Instance() {
    return _gameManagerInstance.get();
}

void gameManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _gameManagerInstance, instanceInitialized);
}

void gameManager::getComponentInstanceOnApplicationPlaying() {
    if (engine::Application::isPlaying()) getComponentInstance();
}

const engine::MessageTable* gameManager::messageTable() const {
    // The string is the name under which the method is reached by message.
    // mainManagerAdministrator sends exactly this name to a manager it has created, so the two
    // spellings must stay equal.
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &gameManager::getComponentInstance);
    return &table;
}

void gameManager::awake() {
    getComponentInstance();

    // The frame cap is applied when a scene has loaded; the link reads null once this manager
    // is gone, so a late notification does nothing.
    engine::Ref<gameManager> self(this);
    sceneLoadedSubscription =
        engine::SceneManager::subscribeSceneLoaded([self](engine::Scene&, engine::LoadSceneMode) {
            if (gameManager* manager = self.get()) manager->applyFpsLimit();
        });

    touchPlatform = touchJoystick::checkTouchPlatform();
    // Must come before checkGameInfoToLoad, which builds the save path from useRelativePath.
    if (touchPlatform) useRelativePath = false;

    loadRequestAtCreation = engine::Preferences::getInt("loadingGame", 0) == 1;
    checkGameInfoToLoad();
}

void gameManager::start() {
    setCurrentPersistentDataPath();
    applyLoadRequest();
}

void gameManager::update() {
    // Real time: play time is unaffected by time scale and pause.
    playTime += engine::Time::unscaledDeltaTime();
}

void gameManager::onDestroy() {
    // Zero stands for no subscription, so a manager destroyed before awake has nothing to cancel.
    if (sceneLoadedSubscription != 0) {
        engine::SceneManager::unsubscribeSceneLoaded(sceneLoadedSubscription);
        sceneLoadedSubscription = 0;
    }
}

void gameManager::onApplicationFocus(bool focused) {
    if (focused) applyFpsLimit();
}

void gameManager::onApplicationPause(bool paused) {
    if (!paused) applyFpsLimit();
}

void gameManager::checkGameInfoToLoad() {
    // getLastSaveNumber also fills lastSaveNumber, which the roster call below passes on. With
    // loading off it is not called, and the roster initializes from defaults.
    if (loadEnabled && getLastSaveNumber() >= 0) {
        // With the default version and extension this gives " 3-01.txt". saveGameInfoFromEditor
        // builds the same ending, so the two must change together.
        const std::string suffix = " " + versionNumber + fileExtension;
        currentSaveDataPath = getDataPath();
        if (playerCharactersManager* roster = charactersManager.get())
            roster->checkGameInfoToLoad(lastSaveNumber, currentSaveDataPath, suffix);
        return;
    }
    if (playerCharactersManager* roster = charactersManager.get())
        roster->checkComponentsToInitialize();
}

// A stored saveNumber wins over saveNumberToLoad even when it is unusable. With saveNumberToLoad
// at 2, a stored 5 gives 5, a stored -4 gives -1 and a missing key gives 2.
int gameManager::getLastSaveNumber() {
    // A stored slot that is not an integer (a damaged or foreign value) counts as none, so the
    // level starts from defaults instead of loading slot 0.
    int slot = saveNumberToLoad >= 0 ? saveNumberToLoad : -1;
    if (engine::Preferences::hasKey("saveNumber"))
        slot = engine::Preferences::getInt("saveNumber", -1);
    if (slot < 0) slot = -1;
    lastSaveNumber = slot;
    return slot;
}

// Makes sure the folder exists as a side effect, and ends the path with a slash so that a file
// name can be appended directly. Relative mode with the default folder name gives "Save/".
std::string gameManager::getDataPath() {
    const std::string folder =
        useRelativePath
            ? saveGameFolderName
            : engine::Files::join(engine::Application::persistentDataPath(), saveGameFolderName);
    engine::Files::ensureFolder(folder);
    return folder + "/";
}

void gameManager::setMainCamera(Camera* newCamera) {
    mainCamera = newCamera;
}

void gameManager::setMainPlayerGameObject(SceneObject* newPlayer) {
    mainPlayerGameObject = newPlayer;
}

void gameManager::setMainPlayerCameraGameObject(SceneObject* newCamera) {
    mainPlayerCameraGameObject = newCamera;
}

void gameManager::setCurrentPlayerCamera(playerCamera* newCamera) {
    currentPlayerCamera = newCamera;
}

void gameManager::setCurrentPersistentDataPath() {
    currentPersistentDataPath = engine::Application::persistentDataPath();
}

void gameManager::setCharactersManagerPauseState(bool state) {
    if (playerCharactersManager* roster = charactersManager.get())
        roster->setCharactersManagerPauseState(state);
}

playerController* gameManager::getMainPlayerController() const {
    playerCharactersManager* roster = charactersManager.get();
    return roster ? roster->getMainPlayerController() : nullptr;
}

bool gameManager::anyCharacterDead() const {
    playerCharactersManager* roster = charactersManager.get();
    return roster && roster->anyCharacterDead();
}

void gameManager::saveGameWhenReturningHomeMenu() {
    if (!loadEnabled) return;
    if (playerCharactersManager* roster = charactersManager.get())
        roster->saveGameWhenReturningHomeMenu();
}

void gameManager::saveGameInfoFromEditor(const std::string& infoTypeName) {
    if (!loadEnabled || saveNumberToLoad < 0) return;
    if (playerCharactersManager* roster = charactersManager.get())
        roster->saveGameInfoFromEditor(saveNumberToLoad, infoTypeName,
                                       " " + versionNumber + fileExtension);
}

// A stored 60 sets the cap to 60. A stored 75 is not moved to a neighbouring value as
// SetMobileFpsByValue would do: cap stays -1 and limitFps becomes false.
void gameManager::applyFpsLimit() {
    int cap = -1;
    if (engine::Preferences::hasKey(mobileFpsPrefsKey)) {
        // Only the offered caps are accepted; any other stored value means the default.
        const int saved = engine::Preferences::getInt(mobileFpsPrefsKey, -1);
        for (int allowed : allowedMobileFpsValues)
            if (saved == allowed) cap = saved;
    }
    limitFps = cap > 0;
    targetFps = cap;
    currentConfiguredTargetFps = cap;
    setEngineFrameRate(cap, 0);
    engine::Debug::log("[gameManager.applyFpsLimit] savedFps=" + std::to_string(cap) +
                       ", targetFrameRate=" + std::to_string(engineTargetFrameRate()) +
                       ", vSync=" + std::to_string(engineVSyncCount()));
}

// Picks the nearest allowed value, and on a tie the one listed first, because only a strictly
// smaller distance replaces the best. 75 is 15 away from both 60 and 90 and gives 60; 210 is 90
// away from both 300 and 120 and gives 300.
int gameManager::getValidMobileFpsValue(int fpsValue) const {
    int best = allowedMobileFpsValues[0];
    long bestDistance = std::labs(static_cast<long>(fpsValue) - best);
    for (int allowed : allowedMobileFpsValues) {
        const long distance = std::labs(static_cast<long>(fpsValue) - allowed);
        if (distance < bestDistance) {
            best = allowed;
            bestDistance = distance;
        }
    }
    return best;
}

// The preference is not written here, so the value holds only until applyFpsLimit next reads the
// store, for example when focus returns.
void gameManager::SetMobileFpsByValue(int fpsValue) {
    const int value = getValidMobileFpsValue(fpsValue);
    targetFps = value;
    currentConfiguredTargetFps = value;
    limitFps = value > 0;
    setEngineFrameRate(value, 0);
}

void gameManager::SetMobileFpsByDropdownIndex(int index) {
    if (index < 0) index = 0;
    // 3 is the last index of allowedMobileFpsValues and must follow its size. Index 7 gives 120
    // and index -2 gives 300.
    if (index > 3) index = 3;
    SetMobileFpsByValue(allowedMobileFpsValues[static_cast<std::size_t>(index)]);
}

int gameManager::GetCurrentMobileFpsIndex() const {
    for (std::size_t i = 0; i < allowedMobileFpsValues.size(); ++i)
        if (allowedMobileFpsValues[i] == currentConfiguredTargetFps) return static_cast<int>(i);
    // With no cap set (-1) the answer is 0, the same as for 300.
    return 0;
}

// False means there is no manager; true with fps at -1 means there is one, but it has no cap.
bool gameManager::TryGetConfiguredTargetFps(int& fps) {
    gameManager* manager = Instance();
    fps = manager ? manager->currentConfiguredTargetFps : -1;
    return manager != nullptr;
}
