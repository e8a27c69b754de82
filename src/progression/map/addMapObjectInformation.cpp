/*
 * Turns the settings on an object into either a map icon or a plain screen marker. Activation
 * comes from start, from enabling or from a direct call, and takes one of two exclusive paths:
 * with addMapIcon it finds or creates the map manager and fills a mapObjectInformation, otherwise,
 * with addIconOnScreen, it adds the object straight to the screen objectives manager. Both
 * managers are looked up on first need and cached. Removal goes through the screen objectives
 * manager alone.
 */
#include "src/progression/map/addMapObjectInformation.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/screenObjectivesSystem.h"

void addMapObjectInformation::start() {
    if (activateAtStart) activateMapObject();
}

void addMapObjectInformation::onEnable() {
    if (activateOnEnable) activateMapObject();
}

mapCreator* addMapObjectInformation::checkGetMapCreatorManager() {
    if (!mapCreatorManager) mapCreatorManager = mapCreator::Instance();
    // The quitting test keeps shutdown from spawning a new manager; the scene search further down
    // still runs in that case.
    if (!mapCreatorManager && !mapCreator::IsQuitting()) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            mapCreator::getMainManagerName(), componentClass::of<mapCreator>(), true);
        mapCreatorManager = mapCreator::Instance();
    }
    // Last resort for a manager that is in the scene but has not registered itself as the instance
    // yet.
    if (!mapCreatorManager) mapCreatorManager = engine::findObjectOfType<mapCreator>();
    return mapCreatorManager.get();
}

screenObjectivesSystem* addMapObjectInformation::findScreenObjectivesManager() {
    if (!mainscreenObjectivesSystem)
        mainscreenObjectivesSystem = screenObjectivesSystem::Instance();
    if (!mainscreenObjectivesSystem && !screenObjectivesSystem::IsQuitting()) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            screenObjectivesSystem::getMainManagerName(),
            componentClass::of<screenObjectivesSystem>(), true);
        mainscreenObjectivesSystem = screenObjectivesSystem::Instance();
    }
    return mainscreenObjectivesSystem.get();
}

void addMapObjectInformation::activateMapObject() {
    if (addMapIcon) {
        mapCreator* creator = checkGetMapCreatorManager();
        if (!creator) {
            engine::Debug::logWarning("Warning: there is no map system configured, so the object " +
                                      sceneObject().name() + " won't use a new map object icon");
            return;
        }
        if (!mapObjectInformationManager) {
            auto& info = sceneObject().addComponent<mapObjectInformation>();
            // Its own first frame registers it; until a type is found it has none.
            info.typeNameSet = false;
            mapObjectInformationManager = &info;
        } else {
            // Set for a component assigned beforehand or left by an earlier activation, and not
            // reset here, so later activations count as updates.
            componentAlreadyExists = true;
        }
        mapObjectInformation& info = *mapObjectInformationManager;
        // Each activation takes a fresh ID, even for a component that already had one. The counter
        // starts at 1 and is raised before it is returned, so the first ID handed out is 2.
        info.assignID(creator->getAndIncreaselastMapObjectInformationIDAssigned());
        info.setMapObjectName(mapObjectName);
        if (addIconOnScreen)
            info.setCustomValues(visibleInAllBuildings, visibleInAllFloors, calculateFloorAtStart,
                                 useCloseDistance, triggerRadius, showOffScreenIcon,
                                 showMapWindowIcon, showDistance, showDistanceOffScreen,
                                 objectiveIconName, useCustomObjectiveColor, objectiveColor,
                                 removeCustomObjectiveColor);
        if (setFloorNumber) {
            info.floorIndex = floorNumber;
            info.buildingIndex = buildingIndex;
        }
        info.getMapObjectInformation();
        info.getIconTypeIndexByName(mapObjectTypeName);
        info.description = description;
        if (componentAlreadyExists && callCreateMapIconInfoIfComponentExists)
            info.createMapIconInfo();
        // The marker settings have already gone to the component through setCustomValues, so the
        // direct registration below must not run as well.
        return;
    }
    if (!addIconOnScreen) return;
    if (screenObjectivesSystem* manager = findScreenObjectivesManager())
        manager->addElementToScreenObjectiveList(
            &sceneObject(), useCloseDistance, triggerRadius, showOffScreenIcon, showDistance,
            showDistanceOffScreen, objectiveIconName, useCustomObjectiveColor, objectiveColor,
            removeCustomObjectiveColor, objectiveOffset);
}

void addMapObjectInformation::removeMapObject() {
    // Tested before the lookup, so that during shutdown even a cached manager is left alone.
    if (screenObjectivesSystem::IsQuitting()) return;
    if (screenObjectivesSystem* manager = findScreenObjectivesManager())
        manager->removeGameObjectFromList(&sceneObject());
}
