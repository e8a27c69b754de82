/*
 * Draws a level's map from the colliders its areas add, and marks the level's places on the
 * player's map window. `LevelMapSurvey` is called around each area's build: `beforeArea` notes the
 * colliders already there, `afterArea` turns the new solid ones into one rectangle. `buildMap`
 * then runs `startLevelMap`, adds parts to the returned floor with `levelMapPart`, and ends with
 * `finishLevelMap`; a level with its own map can call the same three in that order.
 */
#include "content/scenes/levelMap.h"

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/devices/electronicDevice.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapWindowPanel.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "src/progression/travel/travelStationSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The level's ground (levelBuilder's 100 x 100 box), and the margin round an area's objects.
constexpr float kGroundHalf = 50;
// Widens an area's rectangle on all four sides, so that even an area reduced to a single point
// gets a 2 by 2 part.
constexpr float kAreaMargin = 1;

// The areas' parts in turn take these colours; the ground lies under them, darker.
const Color kGroundColor(0.28f, 0.33f, 0.26f, 1);
// Used in turn and then from the start again: with six colours, the seventh area has the first
// one's colour.
const Color kAreaColors[] = {{0.45f, 0.55f, 0.45f, 1}, {0.6f, 0.55f, 0.4f, 1},
                             {0.4f, 0.5f, 0.65f, 1},   {0.62f, 0.42f, 0.38f, 1},
                             {0.5f, 0.45f, 0.6f, 1},   {0.42f, 0.6f, 0.6f, 1}};

const Color kDoorColor(0.3f, 0.95f, 0.4f, 1);
const Color kStationColor(0.3f, 0.6f, 1, 1);
const Color kMissionColor(1, 0.8f, 0.1f, 1);

// A solid object an area sets in the world: not a trigger, not a body that moves about.
bool solid(const engine::Collider& collider) {
    if (collider.isTrigger()) return false;
    // No Rigidbody means fixed scenery, and a kinematic body is not pushed about by physics. A
    // dynamic one is left out, since the part would depend on where it happened to lie.
    const auto* body = collider.sceneObject().getComponent<engine::Rigidbody>();
    return !body || body->isKinematic();
}

// Capitalises the first letter and each letter after a space: "north-east gate" becomes
// "North-east Gate". Only a to z change, and an empty name stays empty.
std::string titled(std::string name) {
    bool start = true;
    for (char& c : name) {
        if (start && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        start = c == ' ';
    }
    return name;
}

}  // namespace

// Expects x0 < x1 and z0 < z1; swapping one pair would turn the corner order round. The corners
// are placed at height 0 whatever the floor's own position.
mapTileBuilder& levelMapPart(SceneObject& floor, const std::string& name, float x0, float z0,
                             float x1, float z1, Color color, bool revealed) {
    SceneObject& partObject = SceneObject::create(name, &floor.transform());
    auto& part = partObject.addComponent<mapTileBuilder>();
    part.mapPartName = name;
    part.mapPartMaterialColor = color;
    part.mapPartEnabled = revealed;
    // The part's own XY plane, turned to lie flat, holds the tile.
    partObject.transform().setRotation(engine::Quaternion::euler(90, 0, 0));
    // Its corners counter-clockwise seen from above.
    const Vector3 corners[] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
    int n = 0;
    for (const Vector3& c : corners) {
        SceneObject& corner =
            SceneObject::create(("Corner " + std::to_string(++n)).c_str(), &partObject.transform());
        // A world position, set after the part was turned: the corner lands at the given x and z
        // despite its parent's rotation. Turning the part afterwards would swing the corners away.
        corner.transform().setPosition(c);
        // The list order is the outline's order, so corners must be added one after the other
        // round the rectangle.
        part.verticesPosition.push_back(&corner.transform());
    }
    return part;
}

// The objects nest as creator, building, "Building Content", floor, and the map parts go under the
// floor that is returned.
SceneObject& startLevelMap(const std::string& buildingName) {
    SceneObject& creatorObject = SceneObject::create(mapCreator::mainManagerName);
    auto& creator = creatorObject.addComponent<mapCreator>();
    for (const char* type : {"Objective", "Mark"}) {
        mapIconType icon;
        icon.typeName = type;
        creator.mapIconTypes->push_back(icon);
    }
    SceneObject& buildingObject = SceneObject::create(buildingName, &creatorObject.transform());
    SceneObject& content = SceneObject::create("Building Content", &buildingObject.transform());
    SceneObject& floor = SceneObject::create("Floor-000", &content.transform());
    mapCreator::buildingInfo building;
    building.Name = buildingName;
    building.buildingMapParent = &buildingObject.transform();
    building.buildingFloorsParent = &content.transform();
    building.isCurrentMap = true;
    mapCreator::floorInfo ground;
    ground.Name = "Ground Floor";
    ground.floorNumber = 0;
    ground.floor = &floor;
    // The floor is added before the building is listed below, so the creator receives a complete
    // entry.
    building.buildingFloorsList.push_back(ground);
    creator.buildingList.push_back(building);
    return floor;
}

// The two zeros are the first building and its first floor, the only ones `startLevelMap` adds.
// Call it after the last part; without a map creator it does nothing.
void finishLevelMap() {
    if (mapCreator* creator = mapCreator::Instance()) creator->updateFloorPartsList(0, 0);
}

void LevelMapSurvey::beforeArea() {
    known.clear();
    // Switched-off colliders are included, or an earlier area's hidden ones could later count as
    // new. The pointers are only compared, never followed.
    for (const engine::Collider* c : engine::findObjectsOfType<engine::Collider>(true))
        known.insert(c);
}

void LevelMapSurvey::afterArea(const std::string& areaName) {
    bool any = false;
    AreaPart part{titled(areaName), 0, 0, 0, 0};
    for (const engine::Collider* c : engine::findObjectsOfType<engine::Collider>(true)) {
        if (known.count(c) || !solid(*c)) continue;
        // A collider waiting switched off for its area's window has no shape in the world yet:
        // its object's place stands for it.
        const engine::Bounds b = c->bounds();
        const Vector3 lo = b.min(), hi = b.max();
        // The first collider sets the box outright; growing it from the initial zeros would
        // stretch every part to the world's origin.
        if (!any) {
            part.x0 = lo.x, part.z0 = lo.z, part.x1 = hi.x, part.z1 = hi.z;
            any = true;
            continue;
        }
        part.x0 = std::min(part.x0, lo.x), part.z0 = std::min(part.z0, lo.z);
        part.x1 = std::max(part.x1, hi.x), part.z1 = std::max(part.z1, hi.z);
    }
    if (!any) return;
    // Adds the margin, then cuts at the ground's edge: colliders spanning x 40 to 49.5 give a part
    // from 39 to 50, not 50.5.
    part.x0 = std::max(part.x0 - kAreaMargin, -kGroundHalf);
    part.z0 = std::max(part.z0 - kAreaMargin, -kGroundHalf);
    part.x1 = std::min(part.x1 + kAreaMargin, kGroundHalf);
    part.z1 = std::min(part.z1 + kAreaMargin, kGroundHalf);
    // An area wholly off the ground is dropped here: x 60 to 70 becomes 59 to 50 after the cut,
    // which is no rectangle.
    if (part.x0 < part.x1 && part.z0 < part.z1) parts.push_back(part);
}

void LevelMapSurvey::buildMap(const std::string& levelName,
                              std::vector<std::string>& journal) const {
    // Has to come before `startLevelMap`, which makes a creator itself. A level with its own map
    // gets no journal line either.
    if (mapCreator::Instance()) return;
    const std::string name = titled(levelName);
    SceneObject& floor = startLevelMap(name);
    levelMapPart(floor, "Ground", -kGroundHalf, -kGroundHalf, kGroundHalf, kGroundHalf,
                 kGroundColor, true);
    size_t n = 0;
    for (const AreaPart& part : parts)
        levelMapPart(floor, part.name, part.x0, part.z0, part.x1, part.z1,
                     kAreaColors[n++ % std::size(kAreaColors)], true);
    finishLevelMap();
    // The extra one is the ground, which is not in `parts`: three areas are reported as 4 map
    // parts.
    journal.push_back("Map built: " + name + ", Ground Floor, " + std::to_string(parts.size() + 1) +
                      " map parts");
}

void markLevelMapPlaces(SceneObject& player) {
    auto* panel = player.getComponent<mapWindowPanel>();
    if (!panel) return;
    const auto mark = [&](SceneObject& place, Color color) {
        panel->addMarker(place.name(), &place.transform());
        // `addMarker` is given no colour, so it is set on the list's last entry, counted on to be
        // the marker just added.
        panel->markerList.back().color = color;
    };
    // A negative ID means a door that is no arrival point, as `buildLevelDoor` sets it; managers
    // with an ID of 0 or more are not marked.
    for (levelManagerIngame* door : engine::findObjectsOfType<levelManagerIngame>(true))
        if (door->levelManagerID < 0) mark(door->sceneObject(), kDoorColor);
    for (travelStationSystem* station : engine::findObjectsOfType<travelStationSystem>(true))
        mark(station->sceneObject(), kStationColor);
    // Only stations whose own object carries an electronicDevice are marked.
    for (objectiveStationSystem* station : engine::findObjectsOfType<objectiveStationSystem>(true))
        if (station->getComponent<electronicDevice>()) mark(station->sceneObject(), kMissionColor);
}

}  // namespace content
