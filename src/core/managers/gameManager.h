// The game manager: boots a level. At its creation it decides whether every character loads a
// save slot or starts from defaults; on its first frame it applies the one-shot load request the
// previous scene left in the preferences store. It holds the names of the save, capture,
// key-binding and touch-layout files, the touch-controls and pause flags, the play time and the
// frame-rate cap of the mobile build.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"
#include "src/save/system/saveGameSystem.h"

class playerCharactersManager;
class playerController;
class playerCamera;
namespace engine {
class Task;
}

class gameManager : public engine::Behaviour {
  public:
    bool loadEnabled = false;
    bool useRelativePath = false;
    bool loadPlayerPositionEnabled = true;
    bool loadPlayerPositionOnSceneChangeEnabled = true;
    bool deleteAllPlayerPrefsOnLoadEnabled = true;
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;
    std::string loadingScreenSceneName = "Loading Screen Scene";
    std::string versionNumber = "3-01";
    std::string saveGameFolderName = "Save";
    std::string saveFileName = "Save State";
    std::string saveCaptureFolder = "Captures";
    std::string saveCaptureFileName = "Photo";
    std::string touchControlsPositionFolderName = "Touch Buttons Position";
    std::string touchControlsPositionFileName = "Touch Positions";
    std::string saveInputFileFolderName = "Input";
    std::string saveInputFileName = "Input File";
    std::string defaultInputSaveFileName = "Default Input File";
    std::string fileExtension = ".txt";
    int slotBySaveStation = 0;
    bool saveCameraCapture = true;
    LayerMask layer;
    int saveNumberToLoad = -1;
    std::string chapterInfo;
    Ref<playerCharactersManager> charactersManager;
    Ref<Camera> mainCamera;
    Ref<SceneObject> mainPlayerGameObject;
    Ref<SceneObject> mainPlayerCameraGameObject;
    Ref<playerCamera> currentPlayerCamera;

    bool gamePaused = false;
    bool useTouchControls = false;
    bool touchPlatform = false;
    float playTime = 0;
    std::vector<saveGameSystem::saveStationInfo> saveList;
    std::string currentPersistentDataPath;
    std::string currentSaveDataPath;
    int lastSaveNumber = -1;
    bool limitFps = false;
    int targetFps = -1;
    int currentConfiguredTargetFps = -1;

    static constexpr std::array<int, 4> allowedMobileFpsValues = {300, 60, 90, 120};
    static constexpr const char* mobileFpsPrefsKey = "MobileFpsLimitValue";
    // The keys of the one-shot load request, in order.
    static const std::array<const char*, 23> sessionPlayerPrefsKeys;

    static gameManager* Instance();
    void getComponentInstance();
    void getComponentInstanceOnApplicationPlaying();

    // Level start and paths.
    void checkGameInfoToLoad();
    int getLastSaveNumber();
    std::string getDataPath();
    std::string getDataName() const { return saveFileName + " " + versionNumber; }
    std::string getTouchControlsPositionFileName() const {
        return touchControlsPositionFileName + " " + versionNumber;
    }
    std::string getVersionNumber() const { return versionNumber; }
    std::string getFileExtension() const { return fileExtension; }
    std::vector<saveGameSystem::saveStationInfo>& getCurrentSaveList() { return saveList; }
    void setSaveList(const std::vector<saveGameSystem::saveStationInfo>& newList) {
        saveList = newList;
    }
    std::string getSaveCaptureFolder() const { return saveCaptureFolder; }
    std::string getSaveCaptureFileName() const { return saveCaptureFileName; }
    std::string getTouchControlsPositionFolderName() const {
        return touchControlsPositionFolderName;
    }
    bool isLoadGameEnabled() const { return loadEnabled; }
    void setNewChapterName(const std::string& newName) { chapterInfo = newName; }
    std::string getChapterName() const { return chapterInfo; }
    float getPlayTime() const { return playTime; }
    void setPlayTimeValue(float newValue) { playTime = newValue; }
    void setGamePauseState(bool state) { gamePaused = state; }
    bool isGamePaused() const { return gamePaused; }
    bool isUsingTouchControls() const { return useTouchControls; }
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    void setMainCamera(Camera* newCamera);
    void setMainPlayerGameObject(SceneObject* newPlayer);
    void setMainPlayerCameraGameObject(SceneObject* newCamera);
    void setCurrentPlayerCamera(playerCamera* newCamera);
    void setCurrentPersistentDataPath();

    // Forwarding to the roster.
    void setCharactersManagerPauseState(bool state);
    playerController* getMainPlayerController() const;
    bool anyCharacterDead() const;
    void saveGameWhenReturningHomeMenu();
    void saveGameInfoFromEditor(const std::string& infoTypeName);

    // The load request: writing it (then changing scene), deleting it, and the timed check.
    void getPlayerPrefsInfo(const saveGameSystem::saveStationInfo& save);
    void deletePlayerPrefsOnLoad();

    // Frame cap.
    void applyFpsLimit();
    int getValidMobileFpsValue(int fpsValue) const;
    void SetMobileFpsByValue(int fpsValue);
    void SetMobileFpsByDropdownIndex(int index);
    int GetCurrentMobileFpsValue() const { return currentConfiguredTargetFps; }
    int GetCurrentMobileFpsIndex() const;
    static bool TryGetConfiguredTargetFps(int& fps);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    const engine::MessageTable* messageTable() const override;

  private:
    // First frame: applies the pending load request (position, camera, vehicle).
    void applyLoadRequest();
    void restoreDrivenVehicle(const Vector3& position, const Quaternion& rotation);
    engine::Task checkDeletePlayerPrefsActive();
    // A ray straight down from `origin` against `layer`; false when nothing is hit.
    bool castGroundRay(const Vector3& origin, Vector3& hitPoint) const;

    // The engine's frame pacing: target frame rate and vertical sync.
    static void setEngineFrameRate(int fps, int vSyncCount);
    static int engineTargetFrameRate();
    static int engineVSyncCount();

    static engine::Ref<gameManager> _gameManagerInstance;
    bool instanceInitialized = false;
    // The request this scene was loaded with, read at creation; only that one is applied at the
    // first frame.
    bool loadRequestAtCreation = false;
    // Set once this manager has written a request for the next scene: the first frame of this
    // scene then leaves it alone, or a hand-off in the scene's first frames would be applied
    // to the scene being left and deleted before the next scene reads it.
    bool loadRequestHandedOff = false;
    int sceneLoadedSubscription = 0;
    engine::TaskHandle deletePlayerPrefsTask;
};
