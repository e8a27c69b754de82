// The map creator's run-time services around the players' maps: the fan-out of every map object
// operation to each registered map, the triggers that change the shown floor and building, and
// the parents of the floors' 3-D part meshes.
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/map/mapTileBuilder.h"

namespace {

// The negative test lets callers cast the index to size_t afterwards without it wrapping to a huge
// value. With a count of 3, the indices 0 to 2 pass; with an empty list none does.
bool validIndex(int index, size_t count) {
    return index >= 0 && index < static_cast<int>(count);
}

}  // namespace

// Names the player whose map changeCurrentFloor and the trigger form of changeCurrentBuilding will
// update. A trigger has to send this first, or the change goes to the map of the player detected
// before.
void mapCreator::getPlayerGameObject(SceneObject* newPlayerDetected) {
    currentPlayerDetected = newPlayerDetected;
}

// Kept apart from currentPlayerDetected: this character selects the maps that
// setCurrentMapPartIndex writes to, while the floor and building triggers go by the other.
void mapCreator::setCurrentObjectToChangeBuildingInfo(SceneObject* newCharacter) {
    currentCharacterToUse = newCharacter;
}

void mapCreator::addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors,
                              bool calculateFloorAtStart, SceneObject* obj, const std::string& type,
                              Vector3 offset, int ID, int mapPartIndex, int buildingIndex,
                              float extraIconSizeOnMap, bool followCameraRotation,
                              bool followObjectRotation, bool setCustomCompassSettings,
                              bool useCompassIcon, SceneObject* compassIconPrefab,
                              float verticalOffset) {
    // Like the forwarding methods below, this walks mapSystemList and not the registry, so a map
    // that is registered but not yet listed gets no call. Entries whose map is gone are skipped
    // here and erased by updateMainMapSystemList.
    for (const Ref<mapSystem>& map : mapSystemList)
        if (mapSystem* m = map.get())
            m->addMapObject(visibleInAllBuildings, visibleInAllFloors, calculateFloorAtStart, obj,
                            type, offset, ID, mapPartIndex, buildingIndex, extraIconSizeOnMap,
                            followCameraRotation, followObjectRotation, setCustomCompassSettings,
                            useCompassIcon, compassIconPrefab, verticalOffset);
}

void mapCreator::removeMapObject(SceneObject* obj, bool isPathElement) {
    for (const Ref<mapSystem>& map : mapSystemList)
        if (mapSystem* m = map.get()) m->removeMapObject(obj, isPathElement);
}

void mapCreator::enableOrDisableSingleMapIconByID(int ID, bool value) {
    for (const Ref<mapSystem>& map : mapSystemList)
        if (mapSystem* m = map.get()) m->enableOrDisableSingleMapIconByID(ID, value);
}

void mapCreator::enableOrDisableSingleMapIconByMapPartIndex(int mapPartBuildingIndex,
                                                            int mapPartIndex, int mapPartFloorIndex,
                                                            bool value) {
    for (const Ref<mapSystem>& map : mapSystemList)
        if (mapSystem* m = map.get())
            m->enableOrDisableSingleMapIconByMapPartIndex(mapPartBuildingIndex, mapPartIndex,
                                                          mapPartFloorIndex, value);
}

void mapCreator::changeMapObjectIconFloor(SceneObject* objectToSearch, int newFloorIndex) {
    for (const Ref<mapSystem>& map : mapSystemList)
        if (mapSystem* m = map.get()) m->changeMapObjectIconFloor(objectToSearch, newFloorIndex);
}

void mapCreator::changeMapObjectIconFloorByPosition(SceneObject* objectToSearch) {
    for (const Ref<mapSystem>& map : mapSystemList)
        if (mapSystem* m = map.get()) m->changeMapObjectIconFloorByPosition(objectToSearch);
}

void mapCreator::setnewBuilingAndFloorIndexToMapObject(
    const std::shared_ptr<mapSystem::mapObjectInfo>& mapObjectInfoToModify, int newBuildingIndex,
    int newFloorIndex) {
    // All maps are handed the same shared record, not a copy each, so a change one of them makes
    // to it is seen by the others.
    for (const Ref<mapSystem>& map : mapSystemList)
        if (mapSystem* m = map.get())
            m->setnewBuilingAndFloorIndexToMapObject(mapObjectInfoToModify, newBuildingIndex,
                                                     newFloorIndex);
}

void mapCreator::setCurrentFloorByFloorNumber(int buildingIndex, int floorNumber) {
    if (!validIndex(buildingIndex, buildingList.size())) return;
    // Compares the floor's number, which is independent of its position: in a building with floors
    // numbered -1, 0 and 1, asking for 0 shows the one at position 1. Floors that share the number
    // are shown together, and a number no floor has hides them all.
    for (const floorInfo& f : buildingList[static_cast<size_t>(buildingIndex)].buildingFloorsList)
        if (SceneObject* floor = f.floor.get()) floor->setActive(f.floorNumber == floorNumber);
}

void mapCreator::setFloorActiveState(int buildingIndex, int floorIndex, bool state) {
    if (!validIndex(buildingIndex, buildingList.size())) return;
    auto& floors = buildingList[static_cast<size_t>(buildingIndex)].buildingFloorsList;
    if (!validIndex(floorIndex, floors.size())) return;
    // Switches this floor alone and leaves its siblings as they are, so several floors can be
    // active at once, unlike with the setCurrentFloor methods.
    if (SceneObject* floor = floors[static_cast<size_t>(floorIndex)].floor.get())
        floor->setActive(state);
}

void mapCreator::enableOrDisabled2dMap(bool state, int buildingIndex) {
    if (!validIndex(buildingIndex, buildingList.size())) return;
    // Acts on the common parent of the floors, so the active flag of each floor is left as it was.
    // Other buildings are not touched either, which makes this no substitute for
    // setCurrentBuildingByBuildingIndex.
    if (Transform* parent =
            buildingList[static_cast<size_t>(buildingIndex)].buildingFloorsParent.get())
        parent->sceneObject().setActive(state);
}

void mapCreator::enableOrDisabled3dMap(bool state, int buildingIndex) {
    if (!validIndex(buildingIndex, buildingList.size())) return;
    for (const floorInfo& f : buildingList[static_cast<size_t>(buildingIndex)].buildingFloorsList)
        if (Transform* parent = f.mapPart3dMeshesParent.get())
            parent->sceneObject().setActive(state);
}

void mapCreator::set3dMapPartMeshColor(engine::Color newColor, bool setOriginalColor,
                                       int currentBuildingIndex, int currentFloorIndex,
                                       int currentMapPartIndexValue) {
    // Each index is checked against the list that the one before it selected. A part index of -1,
    // the value currentMapPartIndex starts with, therefore ends here without a color change.
    if (!validIndex(currentBuildingIndex, buildingList.size())) return;
    auto& floors = buildingList[static_cast<size_t>(currentBuildingIndex)].buildingFloorsList;
    if (!validIndex(currentFloorIndex, floors.size())) return;
    auto& parts = floors[static_cast<size_t>(currentFloorIndex)].mapTileBuilderList;
    if (!validIndex(currentMapPartIndexValue, parts.size())) return;
    mapTileBuilder* part = parts[static_cast<size_t>(currentMapPartIndexValue)].get();
    if (!part) return;
    // Restoring the original color takes precedence, and newColor is then ignored.
    if (setOriginalColor)
        part->setOriginal3dMapPartMaterialColor();
    else
        part->set3dMapPartMaterialColor(newColor);
}

void mapCreator::setCurrentMapPartIndex(int newValue) {
    currentMapPartIndex = newValue;
    // The index is stored on the manager in any case, but reaches only the maps of the chosen
    // character. Testing the player first keeps an entry whose player is gone from matching a
    // character that was never set.
    for (const mapSystemInfo& info : mapSystemInfoList)
        if (info.playerGameObject && info.playerGameObject == currentCharacterToUse)
            if (mapSystem* m = info.mainMapSystem.get()) m->currentMapPartIndex = newValue;
}

void mapCreator::changeCurrentFloor(SceneObject* currentTriggerFloor) {
    if (buildingList.empty() || !currentTriggerFloor) return;
    // Stays -1 when the trigger object is not a floor of any building, and then no map is updated.
    int floorFound = -1;
    for (size_t b = 0; b < buildingList.size(); ++b) {
        auto& floors = buildingList[b].buildingFloorsList;
        for (size_t f = 0; f < floors.size(); ++f) {
            // The search does not stop at a match: if the same floor object is listed more than
            // once, each listing is shown in turn and the last one decides the index given to the
            // map.
            if (floors[f].floor.get() != currentTriggerFloor) continue;
            // Showing goes by floor number while the map gets the position. With floors numbered
            // -1, 0 and 1, the trigger of floor 1 shows number 1 and stores index 2.
            setCurrentFloorByFloorNumber(static_cast<int>(b), floors[f].floorNumber);
            floorFound = static_cast<int>(f);
        }
    }
    if (floorFound < 0) return;
    for (const mapSystemInfo& info : mapSystemInfoList) {
        if (!info.playerGameObject || info.playerGameObject != currentPlayerDetected) continue;
        if (mapSystem* m = info.mainMapSystem.get()) {
            // Written before the number is refreshed, so that updateCurrentFloorNumber already
            // finds the new index.
            m->currentFloorIndex = floorFound;
            m->updateCurrentFloorNumber();
        }
    }
}

void mapCreator::changeCurrentBuilding(SceneObject* currentTriggerBuilding) {
    if (buildingList.empty() || !currentTriggerBuilding) return;
    for (size_t b = 0; b < buildingList.size(); ++b) {
        Transform* root = buildingList[b].buildingMapParent.get();
        // The trigger is compared with the object of the building's map parent, whereas the object
        // then shown or hidden is its floors parent. A building without a map parent cannot be
        // chosen this way.
        if (!root || &root->sceneObject() != currentTriggerBuilding) continue;
        setCurrentBuildingByBuildingIndex(static_cast<int>(b));
        for (const mapSystemInfo& info : mapSystemInfoList) {
            if (!info.playerGameObject || info.playerGameObject != currentPlayerDetected) continue;
            if (mapSystem* m = info.mainMapSystem.get()) {
                // The building goes in before the floor number is refreshed, because a floor index
                // only has meaning within a building.
                m->updateCurrentBuilding(static_cast<int>(b));
                m->updateCurrentFloorNumber();
            }
        }
    }
}

// Makes the same change without a trigger: the caller names the character, so
// currentPlayerDetected is neither read nor altered. The index should be a valid position in
// buildingList, since it is passed on to the map as given.
void mapCreator::changeCurrentBuilding(int newCurrentBuildingIndex, SceneObject* newCharacter) {
    setCurrentBuildingByBuildingIndex(newCurrentBuildingIndex);
    for (const mapSystemInfo& info : mapSystemInfoList) {
        if (!info.playerGameObject || info.playerGameObject.get() != newCharacter) continue;
        if (mapSystem* m = info.mainMapSystem.get()) {
            m->updateCurrentBuilding(newCurrentBuildingIndex);
            m->updateCurrentFloorNumber();
        }
    }
}

void mapCreator::setBuildingAndFloorInfoToObject(SceneObject* objectToCheck,
                                                 Transform* buildingParent,
                                                 Transform* floorParent) {
    if (!objectToCheck) return;
    // Objects without a map entry may enter the trigger as well; they are ignored.
    auto* info = objectToCheck->getComponent<mapObjectInformation>();
    if (!info) return;
    for (size_t b = 0; b < buildingList.size(); ++b) {
        // Translates the two transforms into list positions, which is the form the map entry
        // takes.
        if (buildingList[b].buildingMapParent.get() != buildingParent) continue;
        auto& floors = buildingList[b].buildingFloorsList;
        for (size_t f = 0; f < floors.size(); ++f) {
            SceneObject* floor = floors[f].floor.get();
            if (!floor || &floor->transform() != floorParent) continue;
            info->setNewBuildingAndFloorIndex(static_cast<int>(b), static_cast<int>(f));
            return;
        }
        // The floor is looked for only in the first building that matches, so a floor that belongs
        // to another building moves nothing.
        return;
    }
}

void mapCreator::addMapPart3dMeshToFloorParent(SceneObject* mapPart3dMesh,
                                               SceneObject* mapPartGameObject) {
    // These point into the manager's own lists, so no building or floor may be added or removed
    // before their last use below.
    buildingInfo* building = nullptr;
    floorInfo* floor = nullptr;
    size_t partPosition = 0;
    for (buildingInfo& b : buildingList) {
        for (floorInfo& f : b.buildingFloorsList) {
            for (size_t p = 0; p < f.mapPartsList.size(); ++p) {
                // A null part object is never matched, not even by an empty slot in the list, and
                // ends in the log message below.
                if (mapPartGameObject && f.mapPartsList[p].get() == mapPartGameObject) {
                    building = &b;
                    floor = &f;
                    partPosition = p;
                    break;
                }
            }
            // A break leaves one loop only, so the floor pointer doubles as the found flag that
            // ends the two outer ones and keeps the first match.
            if (floor) break;
        }
        if (floor) break;
    }
    if (!floor || buildingList.empty()) {
        engine::Debug::log("Map floor or map part " +
                           (mapPartGameObject ? mapPartGameObject->name() : std::string()) +
                           " not found");
        return;
    }
    // Made for the first mesh of the floor and reused for the later ones, which gives
    // enableOrDisabled3dMap a single object per floor to switch.
    if (!floor->mapPart3dMeshesParent) {
        SceneObject& parent = SceneObject::create("Map Part3d Meshes Parent " + floor->Name,
                                                  building->buildingMapParent.get());
        floor->mapPart3dMeshesParent = &parent.transform();
    }
    Transform* parent = floor->mapPart3dMeshesParent.get();
    // A missing mesh skips only the attachment; the check below still runs. In a floor of four
    // parts that check succeeds for position 3, so it relies on the parts coming in list order,
    // the order in which start walks them.
    if (mapPart3dMesh) mapPart3dMesh->transform().setParent(parent, true);
    // The floor's 3-D meshes start hidden once the last part's mesh is in, until the player's
    // map shows its 3-D view.
    if (partPosition + 1 == floor->mapPartsList.size() && parent->sceneObject().activeSelf())
        parent->sceneObject().setActive(false);
}
