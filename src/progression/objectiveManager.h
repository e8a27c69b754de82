// The scene's mission registry: the mission stations of the level, each listing its missions.
// Finds a mission by its key (missionID, missionScene) and forwards progress sent by key.
// A named scene manager: one per scene, found through `Instance` or created by name through
// the manager administrator.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectiveEventSystem;
class objectiveStationSystem;

class objectiveManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Mission Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    int missionScene = 0;
    std::vector<Ref<objectiveStationSystem>> objectiveStationSystemList;
    LayerMask layerToPlaceObjects;
    Ref<SceneObject> missionStationPrefab;
    Ref<SceneObject> missionSystemPrefab;
    Ref<SceneObject> emptyMissionStationPrefab;
    Ref<SceneObject> characterMissionSystemPrefab;
    std::string explanation;

    // The registered manager of the running scene, or null.
    static objectiveManager* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    // The mission with exactly that ID and scene, or null with a warning.
    objectiveEventSystem* getObjectiveEventSystem(int missionID, int missionSceneToSearch);
    void getAllStationSystemOnLevel();
    void clearStationSystemList() { objectiveStationSystemList.clear(); }
    // Progress by key: the first mission of that ID in that scene (any scene for -1).
    void addSubObjectiveCompleteRemotely(const std::string& subObjectiveName, int missionScene,
                                         int missionID);
    void increaseObjectiveCounterRemotely(int missionScene, int missionID);
    void increaseObjectiveCounterRemotelyToCurrentMissionActive(int missionScene);
    void checkRemoteEventsOnSubObjectiveCompleteRemotely(
        const std::vector<std::string>& removeEventNameList, int missionScene, int missionID);
    void checkRemoteEventsOnSubObjectiveCompleteRemotelyToCurrentMissionActive(
        const std::vector<std::string>& removeEventNameList, int missionScene);
    void getAllStationSystemOnLevelByEditor() { getAllStationSystemOnLevel(); }
    // Placement tools: a copy of the template at the origin (there is no editor view to aim
    // with while playing), named like it.
    void instantiateMissionStation() { instantateObjectOnLevel(missionStationPrefab.get()); }
    void instantiateMissionSystem() { instantateObjectOnLevel(missionSystemPrefab.get()); }
    void instantiateEmptyMissionSystem() {
        instantateObjectOnLevel(emptyMissionStationPrefab.get());
    }
    void instantiateCharacterMissionSystem() {
        instantateObjectOnLevel(characterMissionSystemPrefab.get());
    }
    void instantateObjectOnLevel(SceneObject* objectToInstantiate);
    // Numbers every listed mission from 0 in station order, with the manager's scene.
    void getAllStationSystemOnLevelAndAssignInfoToAllMissions();

    void awake() override;
    void start() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<objectiveManager> _objectiveManagerInstance;
    bool instanceInitialized = false;
    objectiveEventSystem* findByKey(int missionScene, int missionID, bool runningOnly);
};
