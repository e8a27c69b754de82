// The travel between the demo's levels: the player's travel menu, travel stations, the door that
// leads to the next level, and the pilot's hand that uses a station.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}
class levelManagerIngame;
class travelStationSystem;

namespace content {

class DemoPilot;

// The build index of the level named `level`; -1 when there is none.
int levelSceneIndex(const std::string& level);

// Gives the player his travel menu (a panel of found destinations and a Travel button) and the
// save section that keeps the stations he has found. Call it after the player's save hub exists
// and before the level's game manager is created, which loads the sections of a travel's save.
void addPlayerTravelMenu(engine::SceneObject& player);

// One destination of a station: its name in the menu and its level (arriving at the level's
// arrival point, whose ID is `arrivalID`).
struct TravelDestination {
    std::string name;
    std::string level;
    int arrivalID;
};

// A travel station at `position` whose own address is the current level's arrival point.
travelStationSystem& buildTravelStation(const std::string& name, engine::Vector3 position,
                                        const std::string& level, int arrivalID,
                                        const std::vector<TravelDestination>& destinations,
                                        bool allStationsUnlocked);

// A door to the arrival point `arrivalID` of `level`; activating it moves the player there.
levelManagerIngame& buildLevelDoor(engine::Vector3 position, const std::string& level,
                                   int arrivalID);

// The door's way through, across the level's x axis, `kDoorWidth` wide.
inline constexpr float kDoorWidth = 1.6f;
inline constexpr float kDoorDepth = 0.8f;

// Makes the door a way the player walks through: a trigger volume on the door's own object
// (what answers its enter is the caller's) under a frame he sees, with nothing that blocks him.
void makeDoorWalkable(levelManagerIngame& door);

// The pilot's hand at a station, from `at` seconds on the level's clock: walks to the station,
// uses it, picks the destination named `destination` in the menu and clicks Travel.
void addStationTravel(engine::SceneObject& player, DemoPilot& pilot,
                      std::vector<std::string>& journal, float at, const std::string& stationName,
                      const std::string& destination);

}  // namespace content
