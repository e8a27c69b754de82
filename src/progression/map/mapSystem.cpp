/*
 * Drives one player's map: it finds the map menu panel and the map creator, copies the creator's
 * buildings and floors, and tracks which building and floor are current. awake() and start() do
 * the setup, and a map without a creator or with incomplete floors is disabled. After that
 * update() follows the player's floor while the map is closed, and the input methods browse floors
 * while it is open. The member floors points at the current building's own list, so changing
 * building means repointing it before any floor index is used. Floor changes are passed on to the
 * creator and to the map objects' floor events.
 */
#include "src/progression/map/mapSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/touch/touchJoystick.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/screenObjectivesSystem.h"
#include "src/ui/pause/menuPause.h"

void mapSystem::setNewObjectToFollow(SceneObject* newObject) {
    player = newObject;
}

void mapSystem::awake() {
    if (checkElementsOnAwakeEnabled) checkElementsOnAwake();
}

void mapSystem::checkElementsOnAwake() {
    if (elementsOnAwakeInitialized) return;
    // Set before the work, so a second call does nothing even if the panel or the creator was not
    // there yet. initializeMapElements() tries both again.
    elementsOnAwakeInitialized = true;
    checkAssignMapUISystem();
    if (updateMapIconTypesOnStart)
        if (mapCreator* creator = mapCreatorManager.get()) mapIconTypes = creator->mapIconTypes;
}

// Registrations need the map menu panel and its window. The pause manager holds the panel by
// name; one set in scene data serves when the pause manager has none.
void mapSystem::checkAssignMapUISystem() {
    // Until a panel is found the flag stays false, so each later call searches again. Once it is
    // set, the references copied below are not refreshed.
    if (mainMapUISystemAssigned) return;
    if (!pauseManager && player) pauseManager = player->getComponent<menuPause>();
    mapUISystem* panel = nullptr;
    if (menuPause* hub = pauseManager.get()) {
        ingameMenuPanel* found = hub->getIngameMenuPanelByName(ingameMenuName);
        // A panel missing from the pause manager gets one creation attempt, after which the lookup
        // by name is repeated.
        if (!found) {
            hub->checkcreateIngameMenuPanel(ingameMenuName);
            found = hub->getIngameMenuPanelByName(ingameMenuName);
        }
        // The cast gives null both for a missing panel and for one of another type, and either way
        // the panel from scene data is tried next.
        panel = dynamic_cast<mapUISystem*>(found);
    }
    if (!panel) panel = mainMapUISystem.get();
    if (!panel) return;
    mainMapUISystem = panel;
    mainMapUISystemAssigned = true;
    mapRender = panel->mapRender;
    mapWindow = panel->mapWindow;
    playerMapIcon = panel->playerMapIcon;
    playerIconChild = panel->playerIconChild;
    removeMarkButtonImage = panel->removeMarkButtonImage;
    quickTravelButtonImage = panel->quickTravelButtonImage;
    // The first map system to arrive claims the panel; a later one uses the panel's parts but does
    // not replace the owner.
    if (!panel->mainMapSystem) {
        panel->mainMapSystem = this;
        panel->mainMapSystemAssigned = true;
    }
    QRN_Utils::updateCanvasValuesByPlayer(
        nullptr, pauseManager ? &pauseManager->sceneObject() : nullptr, &panel->sceneObject());
}

void mapSystem::checkGetMapCreatorManager() {
    // Uses the instance or a scene search and creates nothing. If both come up empty the field
    // stays null, and initializeMapElements() then disables the map.
    if (mapCreatorManager) return;
    mapCreator* creator = mapCreator::Instance();
    if (!creator) creator = engine::findObjectOfType<mapCreator>();
    mapCreatorManager = creator;
}

void mapSystem::checkMapSystemAddedOnMapCreator() {
    checkGetMapCreatorManager();
    if (mapCreator* creator = mapCreatorManager.get()) {
        // Without a followed player, this component's own scene object is registered in its place.
        creator->addNewPlayer(this, player ? player.get() : &sceneObject(), false);
        creator->updateMainMapSystemList();
    }
}

void mapSystem::start() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    // A map that starts disabled skips its setup entirely; setMapEnabledStateAndUpdateState() can
    // run it later. The compass gets its initial state in both cases.
    if (mapEnabled) {
        initializeMapElements();
    } else if (useEventIfMapDisabled) {
        eventIfMapDisabled.invoke();
    }
    setCompassInitialState();
}

void mapSystem::initializeMapElements() {
    // The flag is set at the very end, so an attempt that stopped early does not count as done.
    if (mapInitialized) return;
    checkAssignMapUISystem();
    checkGetMapCreatorManager();
    if (!mapCreatorManager) {
        disableMapSystemWhenNotMapFound();
        return;
    }
    // A creator found only now still gives its icon types.
    if (updateMapIconTypesOnStart && !mapIconTypes) mapIconTypes = mapCreatorManager->mapIconTypes;
    // Reads floors through this at the time of the call, so the second use below sees the list
    // that searchBuildingList() has put in place.
    const auto anyFloorMissing = [this] {
        for (const floorInfo& f : *floors)
            if (!f.floor) return true;
        return false;
    };
    // An empty floor list is fatal unless searching is allowed. A list with gaps is rebuilt from
    // the creator only if searching is allowed, and the check after this block decides whether the
    // result is usable.
    if (floors->empty()) {
        if (!searchBuildingListIfNotAssigned) {
            disableMapSystemWhenNotMapFound();
            return;
        }
        searchBuildingList();
    } else if (searchBuildingListIfNotAssigned && anyFloorMissing()) {
        searchBuildingList();
    }
    // Every floor needs its transform, because heights are read from them to find the closest
    // floor. One missing entry is enough to disable the map.
    if (floors->empty() || anyFloorMissing()) {
        disableMapSystemWhenNotMapFound();
        return;
    }
    if (useEventIfMapEnabled) eventIfMapEnabled.invoke();
    mapUISystem* panel = mainMapUISystemAssigned ? mainMapUISystem.get() : nullptr;
    if (panel)
        if (engine::RectTransform* window = mapWindow.get()) {
            // The small window's place and size are stored here, before the map can be opened,
            // because openOrCloseMap() returns the window to them on closing.
            originalMapPosition = window->position();
            originalMapScale = window->sizeDelta;
        }
    if (SceneObject* camera = mapCamera.get()) cameraOffset = camera->transform().localPosition();
    enableOrDisableMapWindow(miniMapWindowEnabledInGame);
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (panel) {
        if (engine::RectTransform* child = playerIconChild.get())
            originalPlayerMapIconSize = child->sizeDelta;
        if (engine::Image* image = removeMarkButtonImage.get()) {
            // The button's colour has to be saved before the disabled colour overwrites it; the
            // same goes for the quick travel button below.
            originalRemoveMarkColor = image->color;
            image->color = disabledRemoveMarkColor;
        }
        if (engine::Image* image = quickTravelButtonImage.get()) {
            originalQuickTravelColor = image->color;
            image->color = disabledQuickTravelColor;
        }
    }
    removeMapObjectInfo();
    setMapMenuActiveState(false);
    if (useMapIndexWindow && mainMapUISystemAssigned) {
        buildMapIndexWindow();
        if (!screenObjectivesManager) screenObjectivesManager = screenObjectivesSystem::Instance();
        // The markers manager is looked up only when the index window is in use, and none is
        // created while the application is shutting down.
        if (!screenObjectivesManager && !screenObjectivesSystem::IsQuitting()) {
            QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
                screenObjectivesSystem::getMainManagerName(),
                componentClass::of<screenObjectivesSystem>(), true);
            screenObjectivesManager = screenObjectivesSystem::Instance();
        }
    }
    if (Camera* camera = mainMapCamera.get()) {
        // Set before the sizes are read further down, so currentOrthographicSize starts out equal
        // to zoomWhenClose.
        camera->orthographicSize = zoomWhenClose;
        aspect = camera->aspect();
    }
    assignMapWindowBorder();
    // The scrollbar takes the zoom as a share of maxZoom: 30 out of 60 gives 0.5. The test for
    // zero avoids a division by zero.
    if (panel && maxZoom != 0) panel->setZoomScrollbarValue(zoomWhenOpen / maxZoom);
    if (Camera* camera = mainMapCamera.get()) {
        currentFieldOfView = camera->fieldOfView;
        currentOrthographicSize = camera->orthographicSize;
    }
    if (panel) panel->setMapCursorActiveState(false);
    if (playerUseMapObjectInformation)
        if (engine::RectTransform* icon = playerMapIcon.get()) icon->sceneObject().setActive(false);
    // From here on update() may follow the player's floor.
    mapInitialized = true;
}

void mapSystem::disableMapSystemWhenNotMapFound() {
    if (showWarningMessages)
        engine::Debug::logWarning(
            "WARNING: Map Creator hasn't been found, The map manager is disabled, along with the "
            "map window. Drag and drop the Map System (in the Map Prefabs folder) to create the "
            "level map");
    mapEnabled = false;
    // This result is not cleared here, and while it holds setMapEnabledStateAndUpdateState()
    // ignores every request, so the map cannot be switched back on that way.
    mapNotConfiguredProperlyResult = true;
    if (useEventIfMapDisabled) eventIfMapDisabled.invoke();
    // Returns at once if the map was not open, as it is when this is reached from start().
    openOrCloseMap(false);
}

void mapSystem::searchBuildingList() {
    checkGetMapCreatorManager();
    mapCreator* creator = mapCreatorManager.get();
    if (!creator) {
        engine::Debug::logWarning(
            "WARNING: no map creator was found in the scene. To use the map, please place a map "
            "creator prefab and configure buildings and floors on it");
        return;
    }
    // The current floor list is emptied in place: it is also the current building's list.
    floors->clear();
    // The floor list was emptied first, so if the creator turns out to have no buildings, floors
    // is left pointing at an empty list and the caller's check disables the map.
    buildingList.clear();
    bool flagged = false;
    for (size_t b = 0; b < creator->buildingList.size(); ++b) {
        const mapCreator::buildingInfo& source = creator->buildingList[b];
        buildingInfo building;
        building.Name = source.Name;
        building.isCurrentMap = source.isCurrentMap;
        building.isInterior = source.isInterior;
        building.buildingFloorsParent = source.buildingFloorsParent;
        building.useCameraOffset = source.useCameraOffset;
        building.useCameraPositionOnMapMenu = source.useCameraPositionOnMapMenu;
        // The camera position is copied only if the building uses it; otherwise the new entry
        // keeps its default.
        if (source.useCameraPositionOnMapMenu)
            building.cameraPositionOnMapMenu = source.cameraPositionOnMapMenu;
        // A floor without an object still gets an entry, with a null transform. Indexes therefore
        // match the creator's list, and the gap is caught later by the check for missing floors.
        for (const mapCreator::floorInfo& f : source.buildingFloorsList)
            building.floors->push_back(
                {f.Name, f.floorNumber, f.floor ? &f.floor->transform() : nullptr});
        buildingList.push_back(building);
        // A later flagged building wins.
        if (building.isCurrentMap) {
            flagged = true;
            currentBuildingIndex = static_cast<int>(b);
            currentBuildingName = building.Name;
            // floors now points at the list owned by this building, not at a copy of it.
            floors = building.floors;
        }
    }
    // With no building flagged as current, the index already stored is kept if it fits the new
    // list and becomes 0 if it does not. For three buildings, a stored 2 stays and a stored 3
    // turns into 0.
    if (!flagged && !buildingList.empty()) {
        if (currentBuildingIndex < 0 ||
            currentBuildingIndex >= static_cast<int>(buildingList.size()))
            currentBuildingIndex = 0;
        floors = buildingList[static_cast<size_t>(currentBuildingIndex)].floors;
        currentBuildingName = buildingList[static_cast<size_t>(currentBuildingIndex)].Name;
    }
    creator->addNewPlayer(this, player ? player.get() : &sceneObject(), true);
}

void mapSystem::setMapEnabledStateAndUpdateState(bool state) {
    // A map that failed its setup stays off, whatever state is asked for.
    if (mapNotConfiguredProperlyResult) return;
    mapEnabled = state;
    if (state) initializeMapElements();
    // Tests the field and not the parameter, because the setup just above may have failed and set
    // mapEnabled to false.
    if (!mapEnabled) openOrCloseMap(false);
}

void mapSystem::setCompassEnabledStateAndUpdateState(bool state) {
    compassEnabled = state;
    updateCompassCurrentEnabledState();
}

int mapSystem::getClosestFloorToPlayer() {
    // Without a player, this component's own transform is measured instead.
    Transform* followed = player ? &player->transform() : &transform();
    return getClosestFloorToMapObject(followed);
}

// Ties go to the earlier floor of the list.
int mapSystem::getClosestFloorToMapObject(Transform* objectToCheck) {
    // A result of -1 means that no floor could be chosen, either because there was no object or
    // because no floor had a transform. Callers must test for it before using it as an index.
    if (!objectToCheck) {
        engine::Debug::logWarning(
            "WARNING: floor to check sent to the map is empty, make sure the map system is "
            "properly configured");
        return -1;
    }
    // Only height counts, so the floors of a building are told apart by Y and not by their
    // position on the ground.
    const float height = objectToCheck->position().y;
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < floors->size(); ++i) {
        Transform* floor = (*floors)[i].floor.get();
        if (!floor) {
            if (showWarningMessages)
                engine::Debug::logWarning(
                    "WARNING: Field floor is empty in the map creator, make sure every floor of "
                    "every building is properly configured");
            continue;
        }
        const float distance = std::fabs(floor->position().y - height);
        // With floors at heights 0, 4 and 8 and the object at 6, the distances are 6, 2 and 2. The
        // strict comparison keeps index 1. The best < 0 test lets the first usable floor in
        // without a distance to beat.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void mapSystem::updateCurrentFloorNumber() {
    // The creator is told first, even if the index turns out to be out of range. The number, the
    // name text and the previous index change only for a valid floor, while the floor events at
    // the end are checked in both cases.
    updateCurrentFloorEnabledState();
    if (currentFloorIndex >= 0 && currentFloorIndex < static_cast<int>(floors->size())) {
        currentFloorNumber = (*floors)[static_cast<size_t>(currentFloorIndex)].floorNumber;
        updateCurrentBuildingNameText();
        previousCurrentFloorIndex = currentFloorIndex;
    } else if (showWarningMessages) {
        engine::Debug::logWarning(
            "WARNING: The system is trying to access to a floor index too high to the current "
            "building, make sure the triggers to change floor and building are placed properly.");
    }
    checkEventOnChangeFloorForMapObjectInformation();
}

void mapSystem::updateCurrentFloorEnabledState() {
    if (mapCreator* creator = mapCreatorManager.get())
        creator->setCurrentFloorByFloorIndex(currentBuildingIndex, currentFloorIndex);
}

void mapSystem::updateCurrentBuilding(int buildingIndex) {
    // A bad index is refused before anything changes, so the building, its floors and its name
    // stay consistent.
    if (buildingIndex < 0 || buildingIndex >= static_cast<int>(buildingList.size())) {
        if (showWarningMessages)
            engine::Debug::logWarning(
                "WARNING: building index doesn't exist in the list, make sure the map system is "
                "configured correctly");
        return;
    }
    previousBuildingIndex = currentBuildingIndex;
    // Has to come before the search for the closest floor, which looks through whatever list
    // floors points at.
    floors = buildingList[static_cast<size_t>(buildingIndex)].floors;
    const int closest = getClosestFloorToPlayer();
    if (closest >= 0) currentFloorIndex = closest;
    // Set before updateCurrentFloorNumber(), which sends this index to the creator together with
    // the floor index. If no closest floor was found, the old floor index is kept and that method
    // checks its range.
    currentBuildingIndex = buildingIndex;
    currentBuildingName = buildingList[static_cast<size_t>(buildingIndex)].Name;
    updateCurrentFloorNumber();
}

void mapSystem::checkNextFloor() {
    if (!mapViewIn2dActive) return;
    // At the top floor the index stays put, but the refresh still runs. With three floors, index 1
    // moves to 2, and 2 stays because 3 < 3 is false.
    if (currentFloorIndex + 1 < static_cast<int>(floors->size())) ++currentFloorIndex;
    updateCurrentFloorNumber();
}

void mapSystem::checkPrevoiusFloor() {
    if (!mapViewIn2dActive) return;
    // The lowest index is 0; there is no wrap to the last floor.
    if (currentFloorIndex - 1 >= 0) --currentFloorIndex;
    updateCurrentFloorNumber();
}

void mapSystem::checkNextBuilding() {
    // Stops at the last building. Unlike the floor steps, changing building does not ask for the
    // 2-D view.
    if (currentBuildingIndex + 1 < static_cast<int>(buildingList.size())) ++currentBuildingIndex;
    updateCurrentBuildingNumber();
}

void mapSystem::checkPrevoiusBuilding() {
    if (currentBuildingIndex > 0) --currentBuildingIndex;
    updateCurrentBuildingNumber();
}

void mapSystem::updateCurrentBuildingNumber() {
    // The creator switches building before the floor is worked out, since updateCurrentBuilding()
    // then sends it a floor for that building.
    if (mapCreator* creator = mapCreatorManager.get())
        creator->setCurrentBuildingByBuildingIndex(currentBuildingIndex);
    updateCurrentBuilding(currentBuildingIndex);
}

void mapSystem::inputNextFloor() {
    // The key counts only while the map is open. checkNextFloor() itself does not test that, so
    // other callers can use it directly.
    if (mapEnabled && mapOpened) checkNextFloor();
}

void mapSystem::inputPreviousFloor() {
    if (mapEnabled && mapOpened) checkPrevoiusFloor();
}

// The map key: the same checks as the map menu's own input.
void mapSystem::inputOpenOrCloseMap() {
    inputOpenOrCloseMapMenu();
}

void mapSystem::openOrCloseMap(bool state) {
    // Asking for the state the map is already in does nothing: no event is sent and no target is
    // recalculated.
    if (mapOpened == state) return;
    if (!getCanOpenOrCloseMenuResult()) return;
    // Set before assignMapWindowBorder(), which reads it to choose between the mask and the plain
    // window.
    mapOpened = state;
    // A panel that did not exist during setup gets another chance here, before its target position
    // is read.
    if (state) checkAssignMapUISystem();
    assignMapWindowBorder();
    mapUISystem* panel = mainMapUISystemAssigned ? mainMapUISystem.get() : nullptr;
    if (state) {
        currentIconSizeMultiplier = openMapIconSizeMultiplier;
        if (panel)
            if (engine::RectTransform* place = panel->mapWindowTargetPosition.get()) {
                targetMapPosition = place->position();
                targetScale = place->sizeDelta;
            }
        removeMapObjectInfo();
    } else {
        currentIconSizeMultiplier = 1;
        // Closing aims for the small window's position and size that initializeMapElements()
        // stored.
        targetMapPosition = originalMapPosition;
        targetScale = originalMapScale;
    }
    // Both opening and closing go back to the 2-D view, which the floor steps require.
    if (!mapViewIn2dActive) setQuick2dMap();
    if (panel) moveMapWindow();
    if (state) {
        setCameraSize(zoomWhenOpen);
        previousBuildingIndex = currentBuildingIndex;
    } else {
        setCameraSize(zoomWhenClose);
        if (mapIndexEnabled) showOrHideMapIndexWindow(false);
        // Back to the building shown when the map opened, and the floor nearest the player.
        if (!buildingList.empty()) {
            updateCurrentBuilding(previousBuildingIndex);
            const int closest = getClosestFloorToPlayer();
            if (closest >= 0) currentFloorIndex = closest;
            updateCurrentFloorEnabledState();
            updateCurrentBuildingEnabledState();
        }
        checkCurrentIconPressed(false, nullptr);
    }
    if (useMapCursor && panel) {
        panel->setMapCursorActiveState(state);
        // Moved to the end of its siblings so that the cursor is drawn above them.
        if (state) panel->setMapCursorAsLastSibling();
    }
    // Sent last, so listeners find the window targets, camera size and floor already updated.
    eventOnMapOpenedOrClosed.invoke(state);
}

void mapSystem::assignMapWindowBorder() {
    if (!mainMapUISystemAssigned) return;
    mapUISystem* panel = mainMapUISystem.get();
    // The mask becomes the border only when the map is open, masking is on and the panel has a
    // mask. In all other cases the plain window is used.
    mapWindowBorder = mapOpened && miniMapWindowWithMask && panel && panel->mapWindowMask
                          ? panel->mapWindowMask
                          : mapWindow;
}

Vector2 mapSystem::getMapWindowPosition(Vector3 worldPosition) const {
    if (const Camera* camera = mainMapCamera.get()) {
        const engine::RectTransform* window = mapWindow.get();
        // Without a window the size is rebuilt from the configured half size, hence the doubling.
        const Vector2 size = window ? window->sizeDelta : mapWindowHalfSize * 2;
        const Vector3 v = camera->worldToViewportPoint(worldPosition);
        // Viewport coordinates run from 0 to 1 with the origin in a corner, while the result is
        // measured from the window's centre. In a 200 by 100 window, the viewport point (0.75,
        // 0.5) gives (50, 0).
        return Vector2(v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f);
    }
    return worldToMapPosition(worldPosition);
}

// The centre of the view: the map camera object, else the player with the view's pan.
Vector3 mapSystem::mapCentre() const {
    if (SceneObject* camera = mapCamera.get()) return camera->transform().position();
    return (player ? player->transform().position() : Vector3()) + mapViewOffset;
}

Vector2 mapSystem::worldToMapPosition(Vector3 worldPosition) const {
    return worldToMapPosition(worldPosition, mapCentre());
}

// Seen from above with north (+Z) up; the other planes for side views.
Vector2 mapSystem::worldToMapPosition(Vector3 worldPosition, Vector3 centre) const {
    // For an offset of (10, 3, -4) and a mapScale of 2, the view from above gives (20, -8), XY
    // gives (20, 6) and YZ gives (-8, 6).
    const Vector3 d = worldPosition - centre;
    switch (cameraMovement) {
        case mapCameraMovement::XY:
            return Vector2(d.x, d.y) * mapScale;
        case mapCameraMovement::YZ:
            return Vector2(d.z, d.y) * mapScale;
        case mapCameraMovement::XZ:
            break;
    }
    return Vector2(d.x, d.z) * mapScale;
}

float mapSystem::getDeltaTime() const {
    // At any time scale other than 1 the unscaled time is used, so with the game paused at 0 the
    // step does not shrink to nothing.
    return engine::Time::timeScale() == 1.0f ? engine::Time::deltaTime()
                                             : engine::Time::unscaledDeltaTime();
}

void mapSystem::checkFloorsConfiguredByTriggers() {
    // Runs once, on the first update with the map enabled. The flag is set at the end even if
    // there was no creator or no matching building, so there is no second attempt.
    if (floorsConfiguredByTriggers) return;
    mapCreator* creator = mapCreatorManager.get();
    if (changeFloorWithTriggers && creator) {
        // A name no building carries leaves the building as it was, never an index of -1.
        const int found = creator->getBuldingIndexByName(currentBuildingName);
        if (found != -1) {
            currentBuildingIndex = found;
            creator->setCurrentFloorByFloorNumber(currentBuildingIndex, currentFloorNumber);
            // Repoints floors to the building that was found and picks the floor nearest the
            // player, which can differ from the floor number sent to the creator just before.
            updateCurrentBuilding(currentBuildingIndex);
            creator->setCurrentBuildingByBuildingIndex(currentBuildingIndex);
        } else if (showWarningMessages) {
            engine::Debug::logWarning("WARNING: Building with name " + currentBuildingName +
                                      " not found, make sure it is correctly configured on map "
                                      "creator");
        }
    }
    floorsConfiguredByTriggers = true;
}

void mapSystem::update() {
    if (!mapEnabled) return;
    // Comes first so that the starting building is settled before the view and the floor are
    // worked on.
    checkFloorsConfiguredByTriggers();
    updateMapViewControl();
    updateMapRotation();
    if (mapOpened) {
        // The stand-in for the player in the 3-D view goes with him.
        if (!mapViewIn2dActive && use3dMeshForPlayer && player)
            if (SceneObject* model = player3dMesh.get())
                model->transform().setPosition(player->transform().position());
        updateZoom();
        if (mainMapUISystemAssigned)
            if (mapUISystem* panel = mainMapUISystem.get())
                panel->setCurrentFloorNumberText(std::to_string(currentFloorNumber));
    }
    // The player's floor is followed only while the map is closed; otherwise it would undo each
    // floor chosen by hand.
    if (!mapInitialized || mapOpened || !getClosestFloorToPlayerByDistance) return;
    const int closest = getClosestFloorToPlayer();
    // Acts only on a change, so the creator and the floor events are not called again every frame.
    if (closest >= 0 && closest != currentFloorIndex) {
        currentFloorIndex = closest;
        updateCurrentFloorNumber();
    }
}

const engine::MessageTable* mapSystem::messageTable() const {
    // Built on the first call and shared by all map systems, as it holds member functions and no
    // instance data. An input method has to be listed here to be found by name through this table.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("inputOpenOrCloseMap", &mapSystem::inputOpenOrCloseMap)
            .add("inputNextFloor", &mapSystem::inputNextFloor)
            .add("inputPreviousFloor", &mapSystem::inputPreviousFloor)
            .add("inputOpenOrCloseMapMenu", &mapSystem::inputOpenOrCloseMapMenu)
            .add("inputZoomIn", &mapSystem::inputZoomIn)
            .add("inputZoomOut", &mapSystem::inputZoomOut);
    return &table;
}
