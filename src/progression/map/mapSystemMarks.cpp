// The player map's marks (points the player sets on the full map and removes again) and quick
// travel from the full map to a selected station.
#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/map/quickTravelStationSystem.h"
#include "src/progression/screenObjectivesSystem.h"

// The mark goes at the centre of the shown map, on the current floor's height.
void mapSystem::placeMark() {
    // A mark needs a floor: with a negative index or an empty floor list nothing is placed.
    if (currentFloorIndex < 0 || floors->empty()) return;
    SceneObject* prefab = markPrefab.get();
    if (!prefab) return;
    SceneObject& mark = engine::instantiate(*prefab, Vector3(), Quaternion::identity());
    const Vector3 centre = mapCentre();
    // The map centre's height is the fallback when the index is past the list's end or the floor
    // object is gone.
    float height = centre.y;
    if (currentFloorIndex < static_cast<int>(floors->size()))
        if (Transform* floor = (*floors)[static_cast<size_t>(currentFloorIndex)].floor.get())
            height = floor->position().y;
    mark.transform().setPosition(Vector3(centre.x, height, centre.z));
    // The number comes from the list's size, so it can repeat: with marks 1, 2 and 3, removing 1
    // makes the next one 3 again. Removal therefore goes by the object, not by name or number.
    const int n = static_cast<int>(markList.size()) + 1;
    mark.setName("Mark_" + std::to_string(n));
    markList.push_back({mark.name(), n, &mark});
    if (auto* info = mark.getComponent<mapObjectInformation>()) {
        // Both indices are written before createMapIconInfo so that they are in place when it
        // runs.
        if (setMarkOnCurrenBuilding) info->buildingIndex = currentBuildingIndex;
        if (setMarkOnCurrentFloor) info->floorIndex = currentFloorIndex;
        info->createMapIconInfo();
    }
}

void mapSystem::removeMark() {
    if (!currentMark) return;
    // A copy of its own keeps the entry usable through the steps below, whatever happens to
    // currentMark or to mapObjects.
    const mapObjectInfoRef mark = currentMark;
    SceneObject* obj = mark->mapObject.get();
    // If the mark's object is already gone, obj is null and this finds the first record whose
    // object is gone as well.
    auto it = std::find_if(markList.begin(), markList.end(),
                           [obj](const markInfo& m) { return m.mapObject.get() == obj; });
    if (it != markList.end()) markList.erase(it);
    if (obj) removeMapObject(obj, false);
    // The objectives manager is looked up on first need and kept.
    if (!screenObjectivesManager) screenObjectivesManager = screenObjectivesSystem::Instance();
    if (screenObjectivesSystem* manager = screenObjectivesManager.get())
        if (obj) manager->removeGameObjectFromList(obj);
    checkCurrentMapIconPressedParent();
    // What the removal above left of the mark goes too.
    if (SceneObject* still = mark->mapObject.get()) engine::Object::destroy(still);
    // The reference is read again here because the removal above may already have destroyed the
    // icon.
    if (engine::RectTransform* icon = mark->mapIcon.get())
        engine::Object::destroy(&icon->sceneObject());
    checkCompassIcon(*mark);
    // Does nothing if the entry has already left the list.
    std::erase(mapObjects, mark);
    currentMark = nullptr;
    if (mainMapUISystemAssigned)
        if (mapUISystem* panel = mainMapUISystem.get())
            panel->setRemoveMarkButtonImageColor(disabledRemoveMarkColor);
}

void mapSystem::activateQuickTravel() {
    SceneObject* station = currentQuickTravelStation.get();
    if (!station) return;
    auto* travel = station->getComponent<quickTravelStationSystem>();
    if (!travel) return;
    SceneObject* traveller = player.get();
    if (traveller)
        if (auto* controller = traveller->getComponent<playerController>())
            if (controller->driving && controller->getCurrentVehicle())
                traveller = controller->getCurrentVehicle();
    if (traveller) travel->travelToThisStation(&traveller->transform());
    // Each selection serves one trip; the station has to be selected again for another.
    currentQuickTravelStation = nullptr;
    if (mainMapUISystemAssigned)
        if (mapUISystem* panel = mainMapUISystem.get())
            panel->setQuickTravelButtonImageColor(disabledQuickTravelColor);
    openOrCloseMenuPanel(false);
    // The player's own map information takes over the station's building and floor, so it matches
    // the place of arrival.
    if (mapObjectInformation* own = playerMapObjectInformation.get())
        if (auto* info = station->getComponent<mapObjectInformation>())
            own->setNewBuildingAndFloorIndex(info->buildingIndex, info->floorIndex);
}
