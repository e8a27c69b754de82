// The map every level shows on the map key. A level may build its own (the course's yard map,
// with parts revealed as the player walks in); one that builds none gets a simple one drawn from
// what it holds: its ground, and a part over each area's solid objects, named after the area.
// The player's map window marks the level's doors and travel stations and its mission places.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/color.h"

class mapCreator;
class mapTileBuilder;
namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace content {

// A rectangular map part on `floor`, over the world box x0..x1, z0..z1, shown from the start
// when `revealed`.
mapTileBuilder& levelMapPart(engine::SceneObject& floor, const std::string& name, float x0,
                             float z0, float x1, float z1, engine::Color color, bool revealed);

// The scene's map creator with one building `buildingName` of one floor, "Ground Floor", the
// current map; returns the floor's object, to which the parts are added, and numbers the parts
// with `finishLevelMap`.
engine::SceneObject& startLevelMap(const std::string& buildingName);
void finishLevelMap();

// Notes where each area of a level puts its solid objects as the level is built, and, once the
// areas are built, gives a level that built no map of its own the simple one.
class LevelMapSurvey {
  public:
    // Around each area's build.
    void beforeArea();
    void afterArea(const std::string& areaName);
    // The level's map of its ground and the areas' parts; nothing when the level has a map.
    void buildMap(const std::string& levelName, std::vector<std::string>& journal) const;

  private:
    struct AreaPart {
        std::string name;
        float x0, z0, x1, z1;
    };
    std::unordered_set<const engine::Collider*> known;
    std::vector<AreaPart> parts;
};

// Marks the level's places on the player's map window: the doors to other levels (green), the
// travel stations (blue) and the mission stations that give missions (yellow).
void markLevelMapPlaces(engine::SceneObject& player);

}  // namespace content
