/*
 * Registers one scene object with the map creator and the screen markers manager, and takes it off
 * again. start() settles which object is meant, registers it if activateAtStart is set, and a
 * moment later checks its map part. Managers are looked up on demand and cached in the component;
 * several methods read just the cache, so they depend on an earlier lookup. mapObjectRemoved,
 * mapCreatorManagerAssigned and screenObjectivesManagerChecked decide what a removal still has to
 * do. The list builders near the end copy names out of the map so that a building, floor, part or
 * icon type can be picked by index.
 */
#include "src/progression/map/mapObjectInformation.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/screenObjectivesSystem.h"

namespace {

std::string flagText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void mapObjectInformation::checkAssignMapObject() {
    // The first call replaces whatever mapObject held with this component's own scene object; if
    // the flag is already set, the stored object stays. Methods that hand mapObject to a manager
    // come through here first.
    if (mapObjectAssigned) return;
    mapObject = &sceneObject();
    mapObjectAssigned = true;
}

mapCreator* mapObjectInformation::checkGetMapCreatorManager() {
    // Sources are tried in turn until one answers. Instance() is asked again after the creation
    // step because the new creator is picked up through it, not through a return value.
    if (!mapCreatorManager) mapCreatorManager = mapCreator::Instance();
    // Nothing is created while the application is shutting down, though the scene search below
    // still runs then.
    if (!mapCreatorManager && !mapCreator::IsQuitting()) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            mapCreator::getMainManagerName(), componentClass::of<mapCreator>(), true);
        mapCreatorManager = mapCreator::Instance();
    }
    if (!mapCreatorManager) mapCreatorManager = engine::findObjectOfType<mapCreator>();
    // Recomputed on each call, so the flag falls back to false when no creator was found.
    // removeMapObject() relies on it.
    mapCreatorManagerAssigned = static_cast<bool>(mapCreatorManager);
    return mapCreatorManager.get();
}

screenObjectivesSystem* mapObjectInformation::getScreenObjectivesManager() {
    // The result also stays in the field, which addScreenMarker() reads without a lookup of its
    // own.
    if (!screenObjectivesManager) screenObjectivesManager = screenObjectivesSystem::Instance();
    if (!screenObjectivesManager && !screenObjectivesSystem::IsQuitting()) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            screenObjectivesSystem::getMainManagerName(),
            componentClass::of<screenObjectivesSystem>(), true);
        screenObjectivesManager = screenObjectivesSystem::Instance();
    }
    // Last, any loaded manager, inactive ones included.
    if (!screenObjectivesManager)
        for (screenObjectivesSystem* m : engine::findObjectsOfType<screenObjectivesSystem>(true)) {
            screenObjectivesManager = m;
            break;
        }
    return screenObjectivesManager.get();
}

mapSystem* mapObjectInformation::checkGetMapManager() {
    // Unlike the two lookups above, this one never creates a manager. Without a mapSystem in the
    // scene the result is null, and the list builders then return early.
    if (!mapManager) mapManager = engine::findObjectOfType<mapSystem>();
    return mapManager.get();
}

void mapObjectInformation::start() {
    checkAssignMapObject();
    // With activateAtStart off nothing is registered here and createMapIconInfo() has to be called
    // later. The delayed check is started in both cases.
    if (activateAtStart) createMapIconInfo();
    // The map part check waits until every part has applied its initial state.
    startTask(delayedMapPartCheck());
}

engine::Task mapObjectInformation::delayedMapPartCheck() {
    co_await engine::WaitForSeconds{0.01f};
    checkIfBelongToMapPart();
}

void mapObjectInformation::addScreenMarker(const std::string& iconName, float iconOffset) {
    // Reads the cached manager, so the caller must have run getScreenObjectivesManager() before;
    // with an empty cache no marker is added. The name and offset are parameters because the two
    // branches of createMapIconInfo() take them from different fields.
    if (screenObjectivesSystem* manager = screenObjectivesManager.get())
        manager->addElementToScreenObjectiveList(
            mapObject.get(), useCloseDistance, triggerRadius, showOffScreenIcon, showDistance,
            showDistanceOffScreen, iconName, useCustomObjectiveColor, objectiveColor,
            removeCustomObjectiveColor, iconOffset);
}

void mapObjectInformation::createMapIconInfo() {
    checkAssignMapObject();
    // -1 means "no map part". The field itself is overwritten, so a later addMapObject() sends -1
    // as well.
    if (!belongToMapPart) mapPartIndex = -1;
    // Only a name that was set and is empty stops the registration. A component whose name was
    // never set goes on, with the empty string as its type.
    if (typeNameSet && typeName.empty()) {
        engine::Debug::logWarning(
            "WARNING: map object information not properly configured in object " +
            (mapObject ? mapObject->name() : sceneObject().name()));
        return;
    }
    SceneObject* compassPrefab = compassIconPrefab.get();
    // The ordinary case: the icon is registered with its own ID and map part, and a screen marker
    // is added only if setCustomValues() or scene data turned useCustomValues on.
    if (!disableWhenPlayerHasReached) {
        if (mapCreator* creator = checkGetMapCreatorManager()) {
            creator->addMapObject(visibleInAllBuildings, visibleInAllFloors, calculateFloorAtStart,
                                  mapObject.get(), typeName, offset, ID, mapPartIndex,
                                  buildingIndex, extraIconSizeOnMap, followCameraRotation,
                                  followObjectRotation, setCustomCompassSettings, useCompassIcon,
                                  compassPrefab, verticalOffset);
            // Arms the removal in onDestroy() again, which matters when an object is registered a
            // second time after removeMapObject().
            mapObjectRemoved = false;
        }
        // The order of the test matters: without custom values the markers manager is neither
        // looked up nor created. With them, the call also fills the cache that addScreenMarker()
        // reads.
        if (useCustomValues && getScreenObjectivesManager()) addScreenMarker(objectiveIconName, 0);
        // Set even if no marker was added, so removeMapObject() will ask the markers manager about
        // this object in any case.
        screenObjectivesManagerChecked = true;
        return;
    }
    // Reached-marker case: the map icon is optional, the screen marker is the point.
    if (showMapWindowIcon) {
        if (mapCreator* creator = checkGetMapCreatorManager()) {
            // This registration passes -1 for both the ID and the map part and turns the floor
            // calculation off, whatever the fields say.
            creator->addMapObject(visibleInAllBuildings, visibleInAllFloors, false, mapObject.get(),
                                  typeName, offset, -1, -1, buildingIndex, extraIconSizeOnMap,
                                  followCameraRotation, followObjectRotation,
                                  setCustomCompassSettings, useCompassIcon, compassPrefab,
                                  verticalOffset);
            mapObjectRemoved = false;
        }
    }
    // Called for its side effect: it fills screenObjectivesManager, which the log line and the
    // marker test below read directly.
    getScreenObjectivesManager();
    screenObjectivesManagerChecked = true;
    engine::Debug::log("[MarkerDiag] mapObjectInformation.createMapIconInfo obj=" +
                       (mapObject ? mapObject->name() : std::string("NULL")) + " typeName='" +
                       typeName + "' mapCreator=" + flagText(static_cast<bool>(mapCreatorManager)) +
                       " screenMgr=" + flagText(static_cast<bool>(screenObjectivesManager)) +
                       " IsQuitting=" + flagText(screenObjectivesSystem::IsQuitting()));
    if (screenObjectivesManager) addScreenMarker(typeName, objectiveOffset);
}

void mapObjectInformation::checkIfBelongToMapPart() {
    // Looked up before the belongToMapPart test on purpose or not, this has an effect for every
    // object: it leaves the creator cached, and addMapObject() works only from that cache.
    mapCreator* creator = checkGetMapCreatorManager();
    if (!belongToMapPart || !creator) return;
    const auto& buildings = creator->buildingList;
    mapTileBuilder* part = nullptr;
    bool found = false;
    // Each index is checked against its own list before it is used, from building to floor to
    // part. With one building and buildingIndex 1, the test 1 < 1 fails, found stays false and the
    // warning below is logged.
    if (buildingIndex >= 0 && buildingIndex < static_cast<int>(buildings.size())) {
        const auto& floors = buildings[static_cast<size_t>(buildingIndex)].buildingFloorsList;
        if (floorIndex >= 0 && floorIndex < static_cast<int>(floors.size())) {
            const auto& parts = floors[static_cast<size_t>(floorIndex)].mapTileBuilderList;
            if (mapPartIndex >= 0 && mapPartIndex < static_cast<int>(parts.size())) {
                part = parts[static_cast<size_t>(mapPartIndex)].get();
                found = part != nullptr;
            }
        }
    }
    if (!found) {
        engine::Debug::logWarning(
            "WARNING: map object information not properly configured in object " +
            (mapObject ? mapObject->name() : sceneObject().name()));
        return;
    }
    // This only ever switches the icon off. If the part is enabled the icon is left as it is;
    // enableSingleMapIconByID() is the way to switch it on.
    if (!part->mapPartEnabled) creator->enableOrDisableSingleMapIconByID(ID, false);
}

void mapObjectInformation::addMapObject(const std::string& mapIconType) {
    checkAssignMapObject();
    // Takes the creator from the cache, so the call does nothing until some earlier lookup has
    // succeeded.
    if (mapCreator* creator = mapCreatorManager.get()) {
        creator->addMapObject(visibleInAllBuildings, visibleInAllFloors, calculateFloorAtStart,
                              mapObject.get(), mapIconType, offset, ID, mapPartIndex, buildingIndex,
                              extraIconSizeOnMap, followCameraRotation, followObjectRotation,
                              setCustomCompassSettings, useCompassIcon, compassIconPrefab.get(),
                              verticalOffset);
        mapObjectRemoved = false;
    }
}

void mapObjectInformation::removeMapObject() {
    checkAssignMapObject();
    // Either flag is enough. The second one covers an object that never went through
    // createMapIconInfo() but may still be in the markers list.
    if (screenObjectivesManagerChecked || checkIfIncludedOnScreenObjectiveOnRemoveMapObject)
        if (screenObjectivesSystem* manager = getScreenObjectivesManager())
            manager->removeGameObjectFromList(mapObject.get());
    // No lookup here, so a removal cannot bring a new map creator into the scene.
    if (mapCreatorManagerAssigned)
        if (mapCreator* creator = mapCreatorManager.get())
            creator->removeMapObject(mapObject.get(), false);
    // Set even if neither manager was reached, which keeps onDestroy() from running the removal
    // again.
    mapObjectRemoved = true;
}

// A paused game (time scale 0) keeps what is destroyed on the maps.
void mapObjectInformation::onDestroy() {
    // The flag starts out false, so an object that was never registered also goes through
    // removeMapObject() when it is destroyed.
    if (engine::Time::deltaTime() > 0 && !mapObjectRemoved) removeMapObject();
}

void mapObjectInformation::setPathElementInfo(bool showOffScreenIconInfo,
                                              bool showMapWindowIconInfo, bool showDistanceInfo) {
    // These are plain field writes. They have to come before createMapIconInfo(), which reads them
    // when it registers the object. The name and typeNameSet are set together so that the name
    // counts as configured.
    typeName = "Path Element";
    typeNameSet = true;
    showGizmo = true;
    showOffScreenIcon = showOffScreenIconInfo;
    showMapWindowIcon = showMapWindowIconInfo;
    showDistance = showDistanceInfo;
}

void mapObjectInformation::changeMapObjectIconFloor(int newFloorIndex) {
    // The new floor goes to the creator only; floorIndex in this component keeps its value.
    checkAssignMapObject();
    if (mapCreator* creator = checkGetMapCreatorManager())
        creator->changeMapObjectIconFloor(mapObject.get(), newFloorIndex);
}

void mapObjectInformation::changeMapObjectIconFloorByPosition() {
    checkAssignMapObject();
    if (mapCreator* creator = checkGetMapCreatorManager())
        creator->changeMapObjectIconFloorByPosition(mapObject.get());
}

void mapObjectInformation::enableSingleMapIconByID() {
    if (mapCreator* creator = checkGetMapCreatorManager())
        creator->enableOrDisableSingleMapIconByID(ID, true);
}

void mapObjectInformation::checkPointReachedEvent() {
    // The event needs both the flag and at least one persistent listener, otherwise the call does
    // nothing.
    if (callEventWhenPointReached && pointReachedEvent.persistentListenerCount() > 0)
        pointReachedEvent.invoke();
}

void mapObjectInformation::checkEventOnChangeFloor(int currentBuildingIndex,
                                                   int currentFloorIndex) {
    // No earlier floor is remembered, so calling twice with the same floor fires the same event
    // twice.
    if (!useEventsOnChangeFloor) return;
    // For an object in building 0 on floor 2, the call (0, 2) takes this branch, while (0, 1) and
    // (1, 2) take the other. The branch is taken even if its own flag is off, so the "disabled"
    // event cannot fire for the object's own floor.
    if (currentBuildingIndex == buildingIndex && currentFloorIndex == floorIndex) {
        if (useEventOnEnabledFloor) evenOnEnabledFloor.invoke();
    } else if (useEventOnDisabledFloor) {
        evenOnDisabledFloor.invoke();
    }
}

void mapObjectInformation::setNewBuildingAndFloorIndex(int newBuildingIndex, int newFloorIndex) {
    // Objects not allowed to move keep their indexes. The setters in the header write the same
    // fields without this test and without telling the creator.
    if (!canChangeBuildingAndFloor) return;
    buildingIndex = newBuildingIndex;
    floorIndex = newFloorIndex;
    if (mapCreator* creator = checkGetMapCreatorManager())
        creator->setnewBuilingAndFloorIndexToMapObject(currentMapObjectInfo, buildingIndex,
                                                       floorIndex);
}

void mapObjectInformation::setNewBuildingAndFloorIndexByInspector() {
    // Sends the indexes already stored in the fields to the creator, for when they were edited in
    // place.
    setNewBuildingAndFloorIndex(buildingIndex, floorIndex);
}

void mapObjectInformation::setCurrentMapObjectInfo(
    std::shared_ptr<mapSystem::mapObjectInfo> newMapObjectInfo) {
    // The record is kept only by objects that may change floor, since
    // setNewBuildingAndFloorIndex() is what passes it on.
    if (canChangeBuildingAndFloor) currentMapObjectInfo = std::move(newMapObjectInfo);
}

void mapObjectInformation::setCustomValues(
    bool visibleInAllBuildingsValue, bool visibleInAllFloorsValue, bool calculateFloorAtStartValue,
    bool useCloseDistanceValue, float triggerRadiusValue, bool showOffScreenIconValue,
    bool showMapWindowIconValue, bool showDistanceValue, bool showDistanceOffScreenValue,
    const std::string& objectiveIconNameValue, bool useCustomObjectiveColorValue,
    engine::Color objectiveColorValue, bool removeCustomObjectiveColorValue) {
    visibleInAllBuildings = visibleInAllBuildingsValue;
    visibleInAllFloors = visibleInAllFloorsValue;
    calculateFloorAtStart = calculateFloorAtStartValue;
    useCloseDistance = useCloseDistanceValue;
    triggerRadius = triggerRadiusValue;
    showOffScreenIcon = showOffScreenIconValue;
    showMapWindowIcon = showMapWindowIconValue;
    showDistance = showDistanceValue;
    showDistanceOffScreen = showDistanceOffScreenValue;
    objectiveIconName = objectiveIconNameValue;
    useCustomObjectiveColor = useCustomObjectiveColorValue;
    objectiveColor = objectiveColorValue;
    removeCustomObjectiveColor = removeCustomObjectiveColorValue;
    // Makes createMapIconInfo() add a screen marker in its ordinary case too. Nothing is
    // registered here, so the values count from the next registration.
    useCustomValues = true;
}

void mapObjectInformation::getIconTypeIndexByName(const std::string& iconTypeName) {
    mapSystem* map = mapManager.get();
    if (!map) return;
    const int index = map->getIconTypeIndexByName(iconTypeName);
    // An unknown type leaves the name, the flag and the index untouched, so the three keep
    // agreeing with each other.
    if (index < 0) return;
    typeName = iconTypeName;
    typeNameSet = true;
    typeIndex = index;
}

std::string mapObjectInformation::getMapObjectName() const {
    return mapObjectName.empty() ? sceneObject().name() : mapObjectName;
}

void mapObjectInformation::getMapObjectInformation() {
    // Must come first: it looks up both managers, and the two calls after it read only the cached
    // ones.
    getBuildingList();
    getFloorList();
    getMapIconTypeList();
}

void mapObjectInformation::getCurrentMapManager() {
    checkGetMapManager();
    checkGetMapCreatorManager();
}

void mapObjectInformation::getBuildingList() {
    getCurrentMapManager();
    mapSystem* map = mapManager.get();
    if (!map) return;
    if (map->buildingList.empty()) {
        engine::Debug::log(
            "Not buildings were found. To use the map object information component, first add "
            "and configure different floors in the map creator component. Check the "
            "documentation of the asset related to the Map System for a better explanation");
        return;
    }
    // Cleared only once the map is known to have buildings, so a failed call keeps the names
    // gathered before.
    buildingList.clear();
    for (const auto& building : map->buildingList) buildingList.push_back(building.Name);
}

void mapObjectInformation::getFloorList() {
    mapSystem* map = mapManager.get();
    mapCreator* creator = mapCreatorManager.get();
    if (!map || !creator) return;
    if (map->buildingList.empty()) {
        engine::Debug::log(
            "Not floors were found. To use the map object information component, first add and "
            "configure different floors in the map creator component. Checkthe documentation "
            "of the asset related to the Map System for a better explanation");
        return;
    }
    // The index is checked against the creator's list as well as the map's, although the names
    // below come from the map alone.
    if (buildingIndex < 0 || buildingIndex >= static_cast<int>(creator->buildingList.size()) ||
        buildingIndex >= static_cast<int>(map->buildingList.size()))
        return;
    const auto& floors = *map->buildingList[static_cast<size_t>(buildingIndex)].floors;
    if (floors.empty()) return;
    floorList.clear();
    // A missing floor adds an empty name instead of being skipped, so positions in floorList match
    // floor indexes.
    for (const auto& f : floors) floorList.push_back(f.floor ? f.floor->sceneObject().name() : "");
    if (belongToMapPart) getMapPartList();
}

void mapObjectInformation::getMapPartList() {
    mapCreator* creator = mapCreatorManager.get();
    if (!creator || floorIndex < 0 || buildingIndex < 0) return;
    mapPartList.clear();
    if (buildingIndex < static_cast<int>(creator->buildingList.size())) {
        const auto& floors =
            creator->buildingList[static_cast<size_t>(buildingIndex)].buildingFloorsList;
        if (floorIndex < static_cast<int>(floors.size())) {
            for (const auto& part : floors[static_cast<size_t>(floorIndex)].mapPartsList)
                mapPartList.push_back(part ? part->name() : "");
            return;
        }
    }
    // Reached when the building or floor index is past its list. With two floors and floorIndex 2,
    // the part list stays empty and the floor goes back to 0.
    floorIndex = 0;
}

void mapObjectInformation::getMapIconTypeList() {
    mapSystem* map = mapManager.get();
    if (!map || !map->mapIconTypes) return;
    typeNameList.clear();
    for (const auto& type : *map->mapIconTypes) typeNameList.push_back(type.typeName);
}

void mapObjectInformation::checkIfMapObjectInformationFound() {
    mapSystem* map = mapManager.get();
    if (!map) return;
    if (map->buildingList.empty()) {
        buildingList.clear();
        return;
    }
    // With two buildings and buildingIndex 5, the building becomes 0, the floor names are dropped
    // and the floor becomes -1, since the old floor belonged to another building.
    if (buildingIndex < 0 || buildingIndex >= static_cast<int>(map->buildingList.size())) {
        buildingIndex = 0;
        floorList.clear();
        floorIndex = -1;
    }
    // The cast keeps the comparison signed: -1 against an empty list gives -1 >= 0, which is
    // false, so the -1 set above survives. Floor 4 of a three-floor list becomes 0.
    if (floorIndex >= static_cast<int>(floorList.size())) floorIndex = 0;
}
