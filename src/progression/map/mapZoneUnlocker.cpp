/*
 * Keeps a local copy of the map creator's tree of buildings, floors and parts, with a flag on each
 * part telling whether to unlock it. `searchBuildingList` takes the copy, the two
 * `enableOrDisable` methods change its flags, and `unlockMapZone` applies them to the creator's
 * own tile builders. The copy and the creator's lists are matched by index, not by name, so both
 * must keep the same order between the search and the unlock.
 */
#include "src/progression/map/mapZoneUnlocker.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapTileBuilder.h"

// The table is a function-local static, built on the first call and shared by every instance.
const engine::MessageTable* mapZoneUnlocker::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("unlockMapZone", &mapZoneUnlocker::unlockMapZone);
    return &table;
}

// Tries the cached reference or singleton, then creating the manager, then a scene search. The
// result can still be null, so callers check it.
mapCreator* mapZoneUnlocker::checkGetMapCreatorManager() {
    if (!mapCreatorManager) mapCreatorManager = mapCreator::Instance();
    // While the application quits, no new manager is created.
    if (!mapCreatorManager && !mapCreator::IsQuitting()) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            mapCreator::getMainManagerName(), componentClass::of<mapCreator>(), true);
        mapCreatorManager = mapCreator::Instance();
    }
    if (!mapCreatorManager) mapCreatorManager = engine::findObjectOfType<mapCreator>();
    return mapCreatorManager.get();
}

void mapZoneUnlocker::searchBuildingList() {
    mapCreator* creator = checkGetMapCreatorManager();
    if (!creator) return;
    // Cleared only once a creator is found, so a failed lookup keeps the old copy. A successful
    // one discards flags set earlier.
    buildingList.clear();
    for (const auto& building : creator->buildingList) {
        buildingInfo b;
        b.Name = building.Name;
        for (const auto& floor : building.buildingFloorsList) {
            floorInfo f;
            f.Name = floor.Name;
            f.floorEnabled = floor.floorEnabled;
            for (const auto& builder : floor.mapTileBuilderList) {
                mapPartInfo part;
                if (mapTileBuilder* tile = builder.get()) {
                    part.mapTileBuilderManager = tile;
                    part.mapPartName = tile->mapPartName;
                } else {
                    engine::Debug::log(
                        "Warning, map tile builder component not found, make sure to use the "
                        "button Set All Buildings Info or Get All Floor parts in every building "
                        "in the Map Creator inspector, too assign the elements needed to the map "
                        "system");
                }
                // Added even when the builder is missing, so that later parts keep the same index
                // as in `mapTileBuilderList`.
                f.mapPartsList.push_back(part);
            }
            b.buildingFloorsList.push_back(f);
        }
        buildingList.push_back(b);
    }
}

void mapZoneUnlocker::enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex) {
    if (floorInfo* floor = floorAt(buildingIndex, floorIndex))
        for (mapPartInfo& part : floor->mapPartsList) part.mapPartEnabled = state;
}

// Parts from round(initialIndex) up to, not including, round(finalIndex); halves round to even.
void mapZoneUnlocker::enableOrDisableMapPartsRange(bool state, int buildingIndex, int floorIndex) {
    floorInfo* floor = floorAt(buildingIndex, floorIndex);
    if (!floor) return;
    // With 1.5 and 4.5 the bounds become 2 and 4, so parts 2 and 3 take `state`.
    const int first = static_cast<int>(std::nearbyint(initialIndex));
    const int last = static_cast<int>(std::nearbyint(finalIndex));
    for (size_t p = 0; p < floor->mapPartsList.size(); ++p) {
        const int i = static_cast<int>(p);
        // Parts outside the range are switched off whatever `state` is, so a second range replaces
        // the first instead of adding to it.
        floor->mapPartsList[p].mapPartEnabled = i >= first && i < last ? state : false;
    }
}

// The pointer leads into `buildingList` and is invalid once `searchBuildingList` rebuilds it.
mapZoneUnlocker::floorInfo* mapZoneUnlocker::floorAt(int buildingIndex, int floorIndex) {
    if (buildingIndex < 0 || buildingIndex >= static_cast<int>(buildingList.size())) return nullptr;
    auto& floors = buildingList[static_cast<size_t>(buildingIndex)].buildingFloorsList;
    if (floorIndex < 0 || floorIndex >= static_cast<int>(floors.size())) return nullptr;
    return &floors[static_cast<size_t>(floorIndex)];
}

void mapZoneUnlocker::unlockMapZone() {
    mapCreator* creator = checkGetMapCreatorManager();
    if (!creator) return;
    const auto& buildings = creator->buildingList;
    // Both sizes bound each loop, since the creator's lists may have changed length since the copy
    // was taken.
    for (size_t b = 0; b < buildingList.size() && b < buildings.size(); ++b) {
        const auto& floors = buildings[b].buildingFloorsList;
        const auto& chosenFloors = buildingList[b].buildingFloorsList;
        for (size_t f = 0; f < chosenFloors.size() && f < floors.size(); ++f) {
            if (!chosenFloors[f].floorEnabled) continue;
            const auto& builders = floors[f].mapTileBuilderList;
            const auto& parts = chosenFloors[f].mapPartsList;
            for (size_t p = 0; p < parts.size() && p < builders.size(); ++p)
                if (parts[p].mapPartEnabled)
                    if (mapTileBuilder* builder = builders[p].get()) builder->enableMapPart();
        }
    }
}
