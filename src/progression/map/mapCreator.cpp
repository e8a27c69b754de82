/*
 * Keeps the scene's map manager registered and its model of buildings, floors and parts ready for
 * use. Waking registers the instance, gathers the players' maps into mapSystemList and marks the
 * parts of disabled floors; starting then has the parts build their tiles, so the marks must be in
 * place by that time. The calls that go out to the maps walk mapSystemList, which addNewPlayer
 * does not touch: a new entry gets there through updateMainMapSystemList. The remaining methods
 * switch building and floor objects on or off and refill a floor's part lists.
 */
#include "src/progression/map/mapCreator.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapTileBuilder.h"

engine::Ref<mapCreator> mapCreator::_mapCreatorInstance;

bool mapCreator::isQuitting = false;

void mapCreator::onDestroy() {
    isQuitting = true;
    // Only the registered manager clears the reference; destroying a duplicate leaves the
    // registered one in place.
    if (_mapCreatorInstance.rawPointer() == this) _mapCreatorInstance = nullptr;
}

void mapCreator::onApplicationQuit() {
    isQuitting = true;
}

mapCreator* mapCreator::Instance() {
    return _mapCreatorInstance.get();
}

void mapCreator::getComponentInstance() {
    if (isQuitting) return;
    registerSceneManagerInstance(*this, _mapCreatorInstance, instanceInitialized);
}

void mapCreator::awake() {
    // Must come before the registration, which returns at once while the flag is set. The flag is
    // static and survives a scene change, so the destruction of the previous manager would
    // otherwise keep this one from registering.
    isQuitting = false;
    getComponentInstance();
    updateMainMapSystemList();
    // Parts of a disabled floor start unrevealed.
    for (buildingInfo& building : buildingList)
        for (floorInfo& floor : building.buildingFloorsList)
            if (!floor.floorEnabled)
                for (const auto& part : floor.mapTileBuilderList)
                    if (part) part->mapPartEnabled = false;
}

// Every part builds its tile and applies its reveal state, whether or not a player exists.
void mapCreator::start() {
    for (buildingInfo& building : buildingList) {
        for (floorInfo& floor : building.buildingFloorsList) {
            for (size_t i = 0; i < floor.mapTileBuilderList.size(); ++i) {
                mapTileBuilder* part = floor.mapTileBuilderList[i].get();
                if (!part) {
                    engine::Debug::logWarning(
                        "Warning: there is a map tile builder element in the list which is not "
                        "assigned correctly with index " +
                        std::to_string(i) + ", use the button to get all floor parts");
                    continue;
                }
                // Set before the tile is built, so the part can already reach its manager while it
                // does so.
                part->mapManager = this;
                part->createMapTileElement();
            }
        }
    }
}

const engine::MessageTable* mapCreator::messageTable() const {
    // The change-floor and change-building triggers' event entries name these operations.
    using objectOperation = void (mapCreator::*)(SceneObject*);
    // The cast picks the overload that takes the trigger object; the bare name would be ambiguous,
    // as a second form takes an index and a character.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("getComponentInstance", &mapCreator::getComponentInstance)
            .add("getPlayerGameObject", &mapCreator::getPlayerGameObject)
            .add("changeCurrentFloor", &mapCreator::changeCurrentFloor)
            .add("changeCurrentBuilding",
                 static_cast<objectOperation>(&mapCreator::changeCurrentBuilding));
    return &table;
}

void mapCreator::addNewPlayer(mapSystem* newMapSystem, SceneObject* newPlayer,
                              bool creatingCharactersOnEditor) {
    // With the dead entries gone first, a null player matches nothing below and is appended, to be
    // dropped again by the next call.
    std::erase_if(mapSystemInfoList,
                  [](const mapSystemInfo& info) { return !info.playerGameObject; });
    for (auto it = mapSystemInfoList.rbegin(); it != mapSystemInfoList.rend(); ++it) {
        if (it->playerGameObject.get() != newPlayer) continue;
        it->mainMapSystem = newMapSystem;
        return;
    }
    mapSystemInfo info;
    // Counts only the entries left after the purge: if "Player 1" of two is gone, the newcomer
    // becomes a second "Player 2". Entries are matched by playerGameObject, not by this label.
    info.Name = "Player " + std::to_string(mapSystemInfoList.size() + 1);
    info.playerGameObject = newPlayer;
    info.mainMapSystem = newMapSystem;
    mapSystemInfoList.push_back(std::move(info));
}

void mapCreator::updateMainMapSystemList() {
    // Adds to the list instead of clearing it, so maps listed in the scene data stay. The
    // duplicate test matters because a map listed twice would get every forwarded call twice.
    for (const mapSystemInfo& info : mapSystemInfoList) {
        mapSystem* map = info.mainMapSystem.get();
        if (!map) continue;
        bool listed = false;
        for (const auto& r : mapSystemList) listed = listed || r.get() == map;
        if (!listed) mapSystemList.push_back(map);
    }
    const size_t before = mapSystemList.size();
    std::erase_if(mapSystemList, [](const Ref<mapSystem>& r) { return !r; });
    if (mapSystemList.size() != before)
        engine::Debug::logWarning(
            "WARNING: the map system list configured in Map Creator inspector contains some "
            "missing element related to a player map system, make sure it is properly configured");
}

void mapCreator::setCurrentBuildingByBuildingIndex(int buildingIndex) {
    for (size_t i = 0; i < buildingList.size(); ++i) {
        Transform* parent = buildingList[i].buildingFloorsParent.get();
        if (!parent) continue;
        // An index that matches no building, such as -1, hides every flat map.
        const bool shown = static_cast<int>(i) == buildingIndex;
        if (parent->sceneObject().activeSelf() != shown) parent->sceneObject().setActive(shown);
    }
}

void mapCreator::setCurrentFloorByFloorIndex(int buildingIndex, int floorIndex) {
    // Bad building indices and negative floor indices change nothing, but a floor index past the
    // end gets through and switches all the building's floors off.
    if (buildingIndex < 0 || floorIndex < 0 ||
        buildingIndex >= static_cast<int>(buildingList.size()))
        return;
    auto& floors = buildingList[static_cast<size_t>(buildingIndex)].buildingFloorsList;
    for (size_t i = 0; i < floors.size(); ++i)
        if (SceneObject* floor = floors[i].floor.get())
            floor->setActive(static_cast<int>(i) == floorIndex);
}

int mapCreator::getBuldingIndexByName(const std::string& buildingName) const {
    for (size_t i = 0; i < buildingList.size(); ++i)
        if (buildingList[i].Name == buildingName) return static_cast<int>(i);
    return -1;
}

void mapCreator::updateFloorPartsList(int buildingIndex, int floorIndex) {
    if (buildingIndex < 0 || buildingIndex >= static_cast<int>(buildingList.size())) return;
    auto& floors = buildingList[static_cast<size_t>(buildingIndex)].buildingFloorsList;
    if (floorIndex < 0 || floorIndex >= static_cast<int>(floors.size())) return;
    floorInfo& floor = floors[static_cast<size_t>(floorIndex)];
    // Cleared before the root is checked, so a floor without an object ends up with empty lists
    // rather than stale ones.
    floor.mapPartsList.clear();
    floor.mapTileBuilderList.clear();
    SceneObject* root = floor.floor.get();
    if (!root) return;
    for (Transform* child : root->transform().children()) {
        auto* part = child->sceneObject().getComponent<mapTileBuilder>();
        if (!part) continue;
        part->mapPartBuildingIndex = buildingIndex;
        part->mapPartFloorIndex = floorIndex;
        // Read before the push, so it equals the part's position in both lists. Children without
        // the component take no index: for part, plain object, part the indices are 0 and 1.
        part->mapPartIndex = static_cast<int>(floor.mapPartsList.size());
        part->mapManager = this;
        floor.mapPartsList.push_back(&child->sceneObject());
        floor.mapTileBuilderList.push_back(part);
    }
}
