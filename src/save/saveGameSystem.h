// The save hub of a character: its save sections and the slot records. This declaration holds
// what the framework core calls; the slot list, its file and the menus come with the save
// system.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class saveGameInfo;
class playerController;

class saveGameSystem : public engine::Behaviour {
  public:
    // One record of the master slot list, in file member order.
    struct saveStationInfo {
        std::string chapterNumberAndName;
        float saveStationPositionX = 0;
        float saveStationPositionY = 0;
        float saveStationPositionZ = 0;
        float saveStationRotationX = 0;
        float saveStationRotationY = 0;
        float saveStationRotationZ = 0;
        bool usePlayerCameraOrientation = false;
        float playerCameraRotationX = 0;
        float playerCameraRotationY = 0;
        float playerCameraRotationZ = 0;
        float playerCameraPivotRotationX = 0;
        int saveStationScene = 0;
        bool isPlayerDriving = false;
        std::string currentVehicleName;
        int currentVehicleElementScene = 0;
        int currentVehicleElementID = 0;
        int id = 0;
        int saveNumber = 0;
        float playTime = 0;
        std::string saveDate;
        bool showSaveSlot = false;
        bool useRaycastToPlacePlayer = false;
        bool isCheckpointSave = false;
        int checkpointID = 0;
        int checkpointSceneID = 0;
        bool savingGameToChangeScene = false;
        bool usedForAutoLoadSave = false;
    };

    // One save section of the hub, in the order sections are written, read and initialised.
    struct saveInfo {
        std::string Name;
        bool saveInfoEnabled = true;
        bool loadInfoEnabled = true;
        std::string saveFileName;
        bool showDebugInfo = false;
        Ref<saveGameInfo> mainSaveGameInfo;
    };

    std::vector<saveInfo> saveInfoList;
    bool showDebugInfo = false;
    bool ignoreShowDebugInfoOnSave = false;
    bool ignoreShowDebugInfoOnLoad = false;
    Ref<::playerController> mainPlayerController;

    // Every section with loading on reads its file (folder + its file name + suffix) for the
    // slot and the character's player number.
    void checkGameInfoToLoad(int lastSaveNumber, const std::string& currentSaveDataPath,
                             const std::string& extraFileString);
    // Every section sets its component up from defaults.
    void checkComponentsToInitialize();
    // Saves the first section of that name with saving on, to the slot.
    void saveGameInfoFromEditor(int saveNumberToSave, const std::string& infoTypeName,
                                const std::string& extraFileString);
    // Saves a checkpoint of the current game.
    void saveGameWhenReturningHomeMenu();
    void saveCurrentGame();
    void continueGame();
    void loadGame();

  private:
    int currentPlayerID() const;
    std::string currentSaveDataPath;
};
