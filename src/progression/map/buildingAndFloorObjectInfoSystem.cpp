/*
 * Holds a building, a floor and the last object handed to it, and passes all three to the map
 * manager on request. Setup stores the targets; after that one message stores the object and
 * another forwards it, so the forwarding acts on whatever was stored last. Without a manager the
 * request does nothing.
 */
#include "src/progression/map/buildingAndFloorObjectInfoSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/progression/map/mapCreator.h"

void buildingAndFloorObjectInfoSystem::setBuildingFloorInfo(Transform* newBuildingParent,
                                                            Transform* newFloorParent,
                                                            mapCreator* newMapCreator) {
    buildingParent = newBuildingParent;
    floorParent = newFloorParent;
    mapCreatorManager = newMapCreator;
}

void buildingAndFloorObjectInfoSystem::setCurrentObjectToChangeBuildingInfo(
    SceneObject* newObject) {
    currentObjectToChangeBuildingInfo = newObject;
}

void buildingAndFloorObjectInfoSystem::setBuildingAndFloorInfoToObject() {
    if (mapCreator* creator = mapCreatorManager.get())
        creator->setBuildingAndFloorInfoToObject(currentObjectToChangeBuildingInfo.get(),
                                                 buildingParent.get(), floorParent.get());
}

const engine::MessageTable* buildingAndFloorObjectInfoSystem::messageTable() const {
    // Built on top of the base class table, so its messages stay available; being a function
    // static, it is built once, on the first call.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentObjectToChangeBuildingInfo",
                 &buildingAndFloorObjectInfoSystem::setCurrentObjectToChangeBuildingInfo)
            .add("setBuildingAndFloorInfoToObject",
                 &buildingAndFloorObjectInfoSystem::setBuildingAndFloorInfoToObject);
    return &table;
}
