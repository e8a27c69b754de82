// A travel station: a place in a level from which the player travels to other stations, across
// scenes. It lists the destinations it offers; using it opens the player's travel menu, which
// shows the destinations already found. Its own address (a scene's build index and the ID of a
// level manager there) is recorded as found when the player uses it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerComponentsManager;
class travelStationUISystem;

class travelStationSystem : public engine::Behaviour {
  public:
    // One destination: its name in the menu, its address, and whether it was found.
    struct travelStationInfo {
        std::string Name;
        int sceneNumberToLoad = 0;
        int levelManagerIDToLoad = 0;
        bool zoneFound = false;
    };

    // This station's own address.
    int sceneNumberToLoad = 0;
    int levelManagerIDToLoad = 0;
    // Every destination counts as found.
    bool allStationsUnlocked = false;
    // The station's menu is open.
    bool usingTravelStation = false;
    // The destinations offered, in display order.
    std::vector<travelStationInfo> travelStationInfoList;
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<travelStationUISystem> currentTravelStationUISystem;

    // The character that uses the station; it registers the station with its travel menu.
    void setCurrentPlayer(SceneObject* player);
    // Opens the menu, or closes it when it is open.
    void activateTravelStation();
    void setUsingTravelStationSystemState(bool state) { usingTravelStation = state; }
    std::vector<travelStationInfo>& getTravelStationInfoList() { return travelStationInfoList; }

    const engine::MessageTable* messageTable() const override;
};
