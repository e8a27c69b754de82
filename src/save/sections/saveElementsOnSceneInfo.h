// The save section of the persistent scene elements. Its file keeps, per slot and player, the
// element records of every scene the player saved in: a save replaces the current scene's
// records and keeps the others, a load applies only the current scene's. On load each record
// finds its element by identity (or recreates a created one from its template) and the element
// restores its presence, pose and stat values itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "src/save/records/persistanceElementOnSceneInfo.h"
#include "src/save/records/persistancePlayerElementOnSceneInfo.h"
#include "src/save/system/saveGameInfo.h"

class elementOnScene;
class elementOnSceneManager;

class saveElementsOnSceneInfo : public saveGameInfo {
  public:
    saveElementsOnSceneInfo() { saveNumberToIgnoreSaveLoadInfo = -1; }

    Ref<elementOnSceneManager> mainElementOnSceneManager;
    // The records waiting to be applied; none until the first load or snapshot.
    std::optional<std::vector<persistanceElementOnSceneInfo>> persistanceInfoList;
    // The player record the last load found, with every scene's records, for the late lookup.
    std::optional<persistancePlayerElementOnSceneInfo> temporalPersistancePlayerElementOnSceneInfo;
    bool showCurrentDebugInfo = false;

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo, bool savingGameToChangeScene) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    void initializeValuesOnComponent() override;

    void saveGameContent(int currentSaveNumber, int playerID,
                         const std::string& currentSaveDataPath, bool showDebugInfo,
                         bool savingGameToChangeScene);
    void loadGameContent(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                         bool showDebugInfo);
    void loadInfoOnMainComponent();
    // An element that joins the level after the load was applied (an object a level sets out
    // while it plays) takes its pending record now, as the load would have given it; false
    // when none is pending for its identity.
    bool applyPendingRecordTo(elementOnScene& element);
    // The element that the last load gave the identity (scene, `savedID`) a record was saved
    // under: the copy recreated from that record, or a level-placed element, whose ID a load
    // keeps; null when the load gave that identity to nothing. Elements that refer to one
    // another by ID (linked stations) find each other again through it, as recreated copies
    // take new IDs.
    elementOnScene* findLoadedElement(int elementScene, int savedID);
    // The player's record built from the live scene.
    persistancePlayerElementOnSceneInfo getPersistanceList(int playerID, bool showDebugInfo);
    static int getElementOnSceneIndex(const std::vector<persistanceElementOnSceneInfo>& list,
                                      int elementID, int elementScene);
    elementOnSceneManager* getMainManager();
    void initializeValues();
    // The current scene's elements kept in memory for the next scene-change hand-over.
    void saveCurrentElementsOnSceneToMemory();
    // Copies the saved stats of (scene, ID) from the last load into `currentElementOnScene`.
    void setStatsSearchingByInfo(int currentElementScene, int currentElementID,
                                 elementOnScene& currentElementOnScene);
    static void showDetailedDebugInfo(const persistanceElementOnSceneInfo& record);

    // The most records of one scene a load takes: far above what a level saves, and few
    // enough that recreating them all stays quick and small.
    static constexpr std::size_t maxRecordsPerScene = 1024;
    // The largest stat amount, either side of 0, a record's stats may hold: elements hand their
    // amounts (a pickup's units, a part's health) to whole numbers and the player's stats hold
    // to the same bound.
    static constexpr float maxStatAmount = 1e9f;

  private:
    // The elements recreated from their templates, by the identity their records were saved
    // under (identityOf).
    std::unordered_map<std::uint64_t, Ref<elementOnScene>> recreatedElements;

    static std::uint64_t identityOf(const persistanceElementOnSceneInfo& record);
    // Whether the record's position and rotation are numbers that a transform can take.
    static bool isFinitePose(const persistanceElementOnSceneInfo& record);
    // Whether every stat amount of the record is a number within maxStatAmount.
    static bool holdsStatsTheGameSaves(const persistanceElementOnSceneInfo& record);
    // Appends to the pending list the records of `saved` that belong to the scene, refusing
    // (with a warning naming `path`) those placed at no number and those past the bound, and
    // the stats of those whose amounts the game never saves.
    void takeSceneRecords(const std::vector<persistanceElementOnSceneInfo>& saved, int sceneIndex,
                          const std::string& path);

    // The record's presence, pose and stats, restored on its element (steps 5 to 9 of a load).
    static void applyRecord(const persistanceElementOnSceneInfo& record, elementOnScene& element,
                            elementOnSceneManager& manager);
    // The k-th amount stat takes the k-th float and the k-th yes/no stat the k-th bool, each
    // only when the record holds that many; then the element restores them.
    static void applyStats(const persistanceElementOnSceneInfo& record, elementOnScene& element);
};
