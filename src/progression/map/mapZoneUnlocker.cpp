#include "src/progression/map/mapZoneUnlocker.h"

#include "engine/core/messageTable.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/mapCreator.h"

const engine::MessageTable* mapZoneUnlocker::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("unlockMapZone", &mapZoneUnlocker::unlockMapZone);
    return &table;
}

mapCreator* mapZoneUnlocker::checkGetMapCreatorManager() {
    if (!mapCreatorManager) mapCreatorManager = mapCreator::Instance();
    return mapCreatorManager.get();
}

void mapZoneUnlocker::unlockMapZone() {
    mapCreator* creator = checkGetMapCreatorManager();
    if (!creator) return;
    const auto& buildings = creator->buildingList;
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
