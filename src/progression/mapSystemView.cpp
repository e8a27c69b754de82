// The full map's opening and closing through its panel, the zoom (held buttons, wheel notches,
// the scroll bar), the switch between the flat and the 3-D view, and the map's orientation.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/character/playerController.h"
#include "src/progression/map/mapWindowPanel.h"
#include "src/progression/mapCreator.h"
#include "src/progression/mapSystem.h"

namespace {

// The wanted size moves to its new value over about one second.
engine::Task cameraSizeTask(mapSystem& map, float value) {
    // While this is set updateZoom leaves the size alone, so the task and the zoom do not both
    // write it.
    map.changingCameraSize = true;
    const float from = map.currentCameraSize;
    float t = 0;
    while (t < 1) {
        t += map.getDeltaTime();
        // The clamp stops a long last frame from overshooting. Going from 10 to 20, t = 0.5 gives
        // 15 and t = 1.2 gives 20.
        map.currentCameraSize = from + Mathf::clamp01(t) * (value - from);
        co_await engine::NextFrame{};
    }
    map.currentCameraSize = value;
    map.changingCameraSize = false;
}

}  // namespace

void mapSystem::inputOpenOrCloseMapMenu() {
    if (!openMenuEnabled || !mapEnabled || !getCanOpenOrCloseMenuResult()) return;
    openOrCloseMenuPanel(!mapOpened);
}

// A used device blocks the menu unless it is a general drive rider system or the player is
// driving. A paused game blocks opening only: an open map can still be closed. A player without a
// controller, or no player at all, is not restricted.
bool mapSystem::getCanOpenOrCloseMenuResult() const {
    if (!mapEnabled) return false;
    const playerController* controller =
        player ? player->getComponent<playerController>() : nullptr;
    if (!controller) return true;
    const bool deviceAllows =
        !controller->usingDevice || controller->usingGeneralDriveRiderSystem || controller->driving;
    return deviceAllows && (mapOpened || !controller->gamePaused);
}

// The panel opens or closes as a menu, then the map itself.
void mapSystem::openOrCloseMenuPanel(bool state) {
    if (mainMapUISystemAssigned && mainMapWindowPanel) mainMapWindowPanel->menuOpened = state;
    openOrCloseMap(state);
}

void mapSystem::inputZoomIn() {
    if (mapEnabled && mapOpened) currentMouseWheelPositiveValue = true;
}

void mapSystem::inputZoomOut() {
    if (mapEnabled && mapOpened) currentMouseWheelNegativeValue = true;
}

void mapSystem::setZoomByScrollBar(float value) {
    currentCameraSize = value * maxZoom;
    if (mapViewIn2dActive)
        currentCameraSize = std::clamp(currentCameraSize, minZoom, maxZoom);
    else
        currentCameraSize = std::clamp(currentCameraSize, minZoom3d, maxZoom3d);
}

// Any running change is stopped first so that two tasks never pull at the size. A stopped task
// does not reach its own last lines, so the immediate path has to clear changingCameraSize itself.
void mapSystem::setCameraSize(float value) {
    stopTask(sizeTask);
    if (!miniMapWindowEnabledInGame || !sceneObject().activeInHierarchy()) {
        currentCameraSize = value;
        changingCameraSize = false;
        return;
    }
    sizeTask = startTask(cameraSizeTask(*this, value));
}

// A wheel notch zooms for one frame; a held button until it is released.
void mapSystem::updateZoom() {
    // One notch in: this frame sets zoomingIn and the "previously" mark, and the step below runs.
    // Next frame finds no notch, so the mark and both zoom directions are cleared before the step.
    // A zoom set without a notch has no mark and carries on.
    if (currentMouseWheelPositiveValue) {
        zoomingIn = true;
        usingMouseWheelZoomIn = true;
        usingMouseWheelZoomPreviouosly = true;
    } else {
        usingMouseWheelZoomIn = false;
    }
    if (currentMouseWheelNegativeValue) {
        zoomingOut = true;
        usingMouseWheelZoomOut = true;
        usingMouseWheelZoomPreviouosly = true;
    } else {
        usingMouseWheelZoomOut = false;
        if (usingMouseWheelZoomPreviouosly && !currentMouseWheelPositiveValue) {
            usingMouseWheelZoomPreviouosly = false;
            zoomingIn = zoomingOut = false;
        }
    }
    // Notches are used up before the early return, so those made during a timed size change are
    // dropped, not saved up.
    currentMouseWheelPositiveValue = currentMouseWheelNegativeValue = false;
    if (changingCameraSize) return;
    const bool flat = mapViewIn2dActive;
    // Scaling by the frame time keeps the speed independent of the frame rate: a speed of 20 over
    // 0.05 seconds gives a step of 1. Zooming in lowers the size and zooming out raises it, each
    // up to the active view's limit.
    const float step = getDeltaTime() * (flat ? zoomSpeed : zoomSpeed3d);
    if (zoomingIn)
        currentCameraSize = std::max(currentCameraSize - step, flat ? minZoom : minZoom3d);
    if (zoomingOut)
        currentCameraSize = std::min(currentCameraSize + step, flat ? maxZoom : maxZoom3d);
    if (mainMapUISystemAssigned && mainMapWindowPanel && !usingScrollbarZoom) {
        const float range = flat ? maxZoom - minZoom : maxZoom3d - minZoom3d;
        if (range > 0) mainMapWindowPanel->zoomScrollbarValue = currentCameraSize / range;
    }
}

// Does nothing when the 3-D map is disabled or the view is already the wanted one. Without a map
// creator the mode, the size and the icons still change.
void mapSystem::set2dOr3ddMapView(bool state) {
    if (!map3dEnabled || state == mapViewIn2dActive) return;
    mapViewIn2dActive = state;
    mapCreator* creator = mapCreatorManager.get();
    if (creator) {
        creator->enableOrDisabled2dMap(state, currentBuildingIndex);
        creator->enableOrDisabled3dMap(!state, currentBuildingIndex);
    }
    if (state) {
        updateCurrentFloorNumber();
    } else {
        setCameraSize(zoomWhenOpen3d);
        if (creator) creator->setFloorActiveState(currentBuildingIndex, currentFloorIndex, false);
    }
    enableOrDisableAllFloorsFoundMapIcon(!mapViewIn2dActive);
}

// A shorter way back to the flat view: unlike set2dOr3ddMapView it does not test map3dEnabled,
// refresh the floor number or ask the creator to show the flat map.
void mapSystem::setQuick2dMap() {
    if (mapViewIn2dActive) return;
    mapViewIn2dActive = true;
    if (mapCreator* creator = mapCreatorManager.get())
        creator->enableOrDisabled3dMap(false, currentBuildingIndex);
    enableOrDisableAllFloorsFoundMapIcon(false);
}

// The map is always centred on the player: a recentre has nothing to move back.
void mapSystem::recenterCameraPosition() {}

// Blends the 16 entries one by one, with t held within 0 to 1: an entry going from 2 to 6 is 3 at
// t = 0.25.
engine::Matrix4x4 mapSystem::MatrixLerp(const engine::Matrix4x4& from, const engine::Matrix4x4& to,
                                        float t) {
    t = Mathf::clamp01(t);
    engine::Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result.m[i] = from.m[i] + (to.m[i] - from.m[i]) * t;
    return result;
}

void mapSystem::enableOrDisableMapRotation(float sliderValue) {
    rotateMap = sliderValue != 0;
}

void mapSystem::setMapOrientation(int movementType, Transform* orientation) {
    // Naming the plane already in use returns here, before the offset is read. On a change, a null
    // orientation keeps the old offset.
    if (movementType == static_cast<int>(cameraMovement)) return;
    cameraMovement = static_cast<mapCameraMovement>(movementType);
    if (orientation) cameraOffset = orientation->position();
}

Vector3 mapSystem::getCameraPosition() const {
    const Vector3 p = mapCentre();
    // Two axes follow the map centre and the third takes the offset, added to the centre's height
    // for XZ but used as an absolute coordinate otherwise. Centre (3, 2, 8) with offset (0, 40, 0)
    // gives (3, 42, 8) in XZ.
    switch (cameraMovement) {
        case mapCameraMovement::XY:
            return Vector3(p.x, p.y, cameraOffset.z);
        case mapCameraMovement::XZ:
            return Vector3(p.x, p.y + cameraOffset.y, p.z);
        case mapCameraMovement::YZ:
            return Vector3(cameraOffset.x, p.y, p.z);
    }
    return p;
}

void mapSystem::showOrHideMapIndexWindow(bool state) {
    mapIndexEnabled = state;
}
