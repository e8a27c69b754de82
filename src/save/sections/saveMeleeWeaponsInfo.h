// The save section of the melee weapons a character carries: per slot and player, the
// template of every carried weapon and which one is current. On load the carried weapons are
// made again from their templates and parked, inactive, until the character draws them.
#pragma once

#include <string>
#include <vector>

#include "src/save/records/persistanceMeleeInfo.h"
#include "src/save/system/saveGameInfo.h"

class meleeWeaponsGrabbedManager;

class saveMeleeWeaponsInfo : public saveGameInfo {
  public:
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    std::vector<persistanceMeleeInfo> persistanceInfoList;
    bool valuesInitializedOnLoad = false;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void initializeValuesOnComponent() override { initializeValues(); }

    void saveGameContent(int currentSaveNumber, int playerID,
                         const std::string& currentSaveDataPath, bool showDebugInfo);
    void loadGameContent(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                         bool showDebugInfo);
    persistanceMeleeWeaponInfo getPersistanceList(int playerID, bool showDebugInfo);
    void loadInfoOnMainComponent();
    // Clears the manager's loading flag.
    void initializeValues();
};
