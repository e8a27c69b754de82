// The full map's opening and closing through its panel, the zoom (held buttons, wheel notches,
// the scroll bar), the switch between the flat and the 3-D view, and the map's orientation.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// The wanted size moves to its new value over about one second.
engine::Task cameraSizeTask(mapSystem& map, float value) {
    // While this flag is set, updateZoom makes no zoom steps, so the two do not pull at
    // currentCameraSize together.
    map.changingCameraSize = true;
    const float from = map.currentCameraSize;
    float t = 0;
    while (t < 1) {
        t += map.getDeltaTime();
        // Measured from the fixed start, the change is even: from 10 to 20 the size is 12.5 at t =
        // 0.25.
        map.currentCameraSize = from + Mathf::clamp01(t) * (value - from);
        co_await engine::NextFrame{};
    }
    // Ends on the exact value, free of rounding from the last step.
    map.currentCameraSize = value;
    map.changingCameraSize = false;
}

// The camera's projection moves toward the target; the blend fraction is the time itself.
engine::Task blendProjection(mapSystem& map, engine::Matrix4x4 target, float duration) {
    Camera* camera = map.mainMapCamera.get();
    // Leaves before the flag is set, so a missing camera does not block zooming.
    if (!camera) co_return;
    const engine::Matrix4x4 start = camera->projectionMatrix();
    map.changingCameraSize = true;
    float t = 0;
    while (t < duration) {
        // Time is scaled by transtionTo3dSpeed, and duration is compared with this scaled time.
        // With a duration of 2 the blend is complete at t = 1 and then holds; with 0.5 it gets
        // halfway and the line after the loop sets the rest at once.
        t += map.getDeltaTime() * map.transtionTo3dSpeed;
        // The camera is fetched again after each wait, since it may be gone by the next frame.
        if (Camera* c = map.mainMapCamera.get())
            c->setProjectionMatrix(mapSystem::MatrixLerp(start, target, t));
        co_await engine::NextFrame{};
    }
    if (Camera* c = map.mainMapCamera.get()) c->setProjectionMatrix(target);
    // The view state is read now, not at the start. If the map is in the 3-D view, the camera is
    // handed over to the pivot rig only once the perspective is fully in place.
    if (!map.mapViewIn2dActive) {
        SceneObject* mapCameraObject = map.mapCamera.get();
        // The pivot is set cameraOffset.y below the camera before the camera gets its new parent:
        // with the camera at height 30 and an offset of 30, the pivot stands at height 0 and
        // becomes the point the orbit turns about.
        if (Transform* pivot = map.mapSystemPivotTransform.get(); pivot && mapCameraObject)
            pivot->setPosition(mapCameraObject->transform().position() -
                               Vector3::up() * map.cameraOffset.y);
        if (mapCameraObject && map.mapSystemCameraTransform)
            mapCameraObject->transform().setParent(map.mapSystemCameraTransform.get(), true);
        // The starting angles are split as the orbit splits them: the turn about the vertical goes
        // to the pivot, the tilt to the holder. The false keeps the camera on the holder when the
        // turn ends.
        map.resetCameraPivotRotation(Vector3(0, map.inital3dCameraRotation.y, 0),
                                     Vector3(map.inital3dCameraRotation.x, 0, 0), false);
    }
    map.changingCameraSize = false;
}

// The pivot and the camera holder turn back to their targets.
engine::Task turnPivotBack(mapSystem& map, Vector3 pivotAngles, Vector3 cameraAngles, bool reset) {
    map.resetingCameraPosition = true;
    const Quaternion pivotTarget = Quaternion::euler(pivotAngles.x, pivotAngles.y, pivotAngles.z);
    const Quaternion cameraTarget =
        Quaternion::euler(cameraAngles.x, cameraAngles.y, cameraAngles.z);
    const auto settled = [&] {
        const Transform* pivot = map.mapSystemPivotTransform.get();
        const Transform* holder = map.mapSystemCameraTransform.get();
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // 0.999999 means within about 0.16 degrees. A missing transform counts as settled,
        // otherwise the loop would have no end.
        return (!pivot || Quaternion::dot(pivot->localRotation(), pivotTarget) > 0.999999f) &&
               (!holder || Quaternion::dot(holder->localRotation(), cameraTarget) > 0.999999f);
    };
    float t = 0;
    do {
        t += map.getDeltaTime();
        // The fraction grows with time while the turn starts from the current rotation each frame,
        // so the movement speeds up. With reset3dCameraSpeed at 2 the fraction is 1 after half a
        // second.
        const float fraction = t * map.reset3dCameraSpeed;
        if (Transform* pivot = map.mapSystemPivotTransform.get())
            pivot->setLocalRotation(
                Quaternion::slerp(pivot->localRotation(), pivotTarget, fraction));
        if (Transform* holder = map.mapSystemCameraTransform.get())
            holder->setLocalRotation(
                Quaternion::slerp(holder->localRotation(), cameraTarget, fraction));
        co_await engine::NextFrame{};
    } while (t < 0.5f || !settled());
    // The orbit adds pointer movement to this angle, so it must match where the rig now stands; a
    // stale value would make the next drag swing towards the old direction.
    map.currentLookAngle = Vector2(pivotAngles.y, cameraAngles.x);
    if (reset) map.resetMapCamera3dValues();
    // The way back to the flat view is turn first, blend second; the way into 3-D is the reverse,
    // with blendProjection starting the turn.
    if (map.mapViewIn2dActive) map.BlendToMatrix(map.ortho, map.maxTimeBetweenTransition);
    map.resetingCameraPosition = false;
}

}  // namespace

// Until the first switch of view the camera's own size is set; after it the view is driven by
// explicit matrices. The value is half the visible height: 10 with an aspect of 1.5 shows 15 to
// each side and 10 up and down.
void mapSystem::assignMapCameraOrthographicValue(float value) {
    if (Camera* camera = mainMapCamera.get()) {
        if (!viewTo3dHasBeenActive)
            camera->orthographicSize = value;
        else if (mapViewIn2dActive && value != currentOrthographicSize)
            camera->setProjectionMatrix(engine::Matrix4x4::ortho(-value * aspect, value * aspect,
                                                                 -value, value, near, far));
    }
    currentOrthographicSize = value;
    // With the map closed the wanted size follows the assigned one, so a later change starts from
    // what is on screen.
    if (!mapOpened) currentCameraSize = value;
}

// The counterpart for the perspective view: after the first switch a new matrix is written only
// while the 3-D view is active.
void mapSystem::assignMapCameraFovValue(float value) {
    if (Camera* camera = mainMapCamera.get()) {
        if (!viewTo3dHasBeenActive)
            camera->fieldOfView = value;
        else if (!mapViewIn2dActive && value != currentFieldOfView)
            camera->setProjectionMatrix(engine::Matrix4x4::perspective(value, aspect, near, far));
    }
    currentFieldOfView = value;
}

void mapSystem::BlendToMatrix(const engine::Matrix4x4& target, float duration) {
    // One blend at a time, since two would write the projection in turn. On an inactive object the
    // old blend is stopped and no new one starts.
    stopTask(blendTask);
    if (!sceneObject().activeInHierarchy()) return;
    blendTask = startTask(blendProjection(*this, target, duration));
}

void mapSystem::resetCameraPivotRotation(Vector3 pivotAngles, Vector3 cameraAngles, bool reset) {
    // A turn already under way is dropped, and the new one starts from wherever the rig stands. On
    // an inactive object no turn starts.
    stopTask(pivotTask);
    if (!sceneObject().activeInHierarchy()) return;
    pivotTask = startTask(turnPivotBack(*this, pivotAngles, cameraAngles, reset));
}

void mapSystem::resetMapCamera3dValues() {
    if (SceneObject* cameraObject = mapCamera.get()) {
        cameraObject->transform().setRotation(Quaternion::identity());
        // The camera leaves the holder before the pivot and holder are straightened below, so
        // their turning does not carry it along.
        if (mapCreator* creator = mapCreatorManager.get())
            cameraObject->transform().setParent(&creator->transform(), true);
    }
    currentLookAngle = Vector2();
    if (Transform* pivot = mapSystemPivotTransform.get())
        pivot->setLocalRotation(Quaternion::identity());
    if (Transform* holder = mapSystemCameraTransform.get())
        holder->setLocalRotation(Quaternion::identity());
}

void mapSystem::inputOpenOrCloseMapMenu() {
    if (!openMenuEnabled || !mapEnabled || !getCanOpenOrCloseMenuResult()) return;
    if (const menuPause* hub = pauseManager.get())
        if (hub->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCloseMenuPanel(!mapOpened);
}

// Without a playerController nothing but mapEnabled stands in the way. A player using a device is
// refused unless driving or on the general rider system, and this applies to closing as well. A
// paused game blocks opening only, so an open map can still be closed.
bool mapSystem::getCanOpenOrCloseMenuResult() const {
    if (!mapEnabled) return false;
    const playerController* controller =
        player ? player->getComponent<playerController>() : nullptr;
    if (!controller) return true;
    const bool deviceAllows =
        !controller->usingDevice || controller->usingGeneralDriveRiderSystem || controller->driving;
    return deviceAllows && (mapOpened || !controller->gamePaused);
}

// The panel opens or closes as a menu, and the panel then opens or closes the map itself.
void mapSystem::openOrCloseMenuPanel(bool state) {
    if (mainMapUISystemAssigned)
        if (mapUISystem* panel = mainMapUISystem.get()) panel->openOrCloseMenuPanel(state);
}

void mapSystem::inputZoomIn() {
    // Only a request is noted; updateZoom acts on it and clears it. A request made while the map
    // is closed is ignored, not saved up.
    if (mapEnabled && mapOpened) currentMouseWheelPositiveValue = true;
}

void mapSystem::inputZoomOut() {
    if (mapEnabled && mapOpened) currentMouseWheelNegativeValue = true;
}

void mapSystem::setZoomByScrollBar(float value) {
    // The bar gives a share of maxZoom, which is then held within the view's limits. In the flat
    // view with limits 10 and 50, 0.5 gives 25, while 0.1 gives 5 and is raised to 10.
    currentCameraSize = value * maxZoom;
    if (mapViewIn2dActive)
        currentCameraSize = std::clamp(currentCameraSize, minZoom, maxZoom);
    else
        currentCameraSize = std::clamp(currentCameraSize, minZoom3d, maxZoom3d);
}

void mapSystem::setCameraSize(float value) {
    stopTask(sizeTask);
    // With the mini map off or the object inactive the size is set at once instead of by a task.
    if (!miniMapWindowEnabledInGame || !sceneObject().activeInHierarchy()) {
        currentCameraSize = value;
        // The task stopped above can no longer clear this flag itself; left set, it would keep
        // updateZoom blocked.
        changingCameraSize = false;
        return;
    }
    sizeTask = startTask(cameraSizeTask(*this, value));
}

// A wheel notch zooms for one frame; a held button until it is released.
void mapSystem::updateZoom() {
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
        // The first frame without a notch ends the zoom that the last notch began, before any step
        // is made. A held button does not set usingMouseWheelZoomPreviouosly, so its zoom goes on.
        if (usingMouseWheelZoomPreviouosly && !currentMouseWheelPositiveValue) {
            usingMouseWheelZoomPreviouosly = false;
            zoomingIn = zoomingOut = false;
        }
    }
    // Requests are cleared before the early return, so notches turned during a size change are
    // dropped and not replayed when it ends.
    currentMouseWheelPositiveValue = currentMouseWheelNegativeValue = false;
    if (changingCameraSize) return;
    const bool flat = mapViewIn2dActive;
    const float step = getDeltaTime() * (flat ? zoomSpeed : zoomSpeed3d);
    // A smaller size is a closer view. At a speed of 20 per second and a frame of 0.05 seconds the
    // step is 1, and the limits stop it at either end.
    if (zoomingIn)
        currentCameraSize = std::max(currentCameraSize - step, flat ? minZoom : minZoom3d);
    if (zoomingOut)
        currentCameraSize = std::min(currentCameraSize + step, flat ? maxZoom : maxZoom3d);
    // The bar is not written while the player is moving it, and equal limits are skipped to avoid
    // dividing by zero.
    if (mainMapUISystemAssigned && !usingScrollbarZoom)
        if (mapUISystem* panel = mainMapUISystem.get()) {
            const float range = flat ? maxZoom - minZoom : maxZoom3d - minZoom3d;
            if (range > 0) panel->setZoomScrollbarValue(currentCameraSize / range);
        }
}

void mapSystem::set2dOr3ddMapView(bool state) {
    if (!map3dEnabled || state == mapViewIn2dActive) return;
    // Set before anything below is called, because the tasks started from here read it to decide
    // where they end.
    mapViewIn2dActive = state;
    viewTo3dHasBeenActive = true;
    mapCreator* creator = mapCreatorManager.get();
    if (creator) {
        creator->enableOrDisabled2dMap(state, currentBuildingIndex);
        creator->enableOrDisabled3dMap(!state, currentBuildingIndex);
    }
    if (state) {
        ortho = engine::Matrix4x4::ortho(-zoomWhenOpen * aspect, zoomWhenOpen * aspect,
                                         -zoomWhenOpen, zoomWhenOpen, near, far);
        // Only the turn is started here; it blends to ortho when it finishes, so ortho has to be
        // ready by now. The true also gives the camera back to the map creator and clears the look
        // angle.
        resetCameraPivotRotation(Vector3(), Vector3(), true);
        updateCurrentFloorNumber();
    } else {
        perspective = engine::Matrix4x4::perspective(zoomWhenOpen3d, aspect, near, far);
        BlendToMatrix(perspective, maxTimeBetweenTransition);
        // In the 3-D view currentCameraSize stands for the field of view, so it moves to the same
        // value the perspective matrix was built with.
        setCameraSize(zoomWhenOpen3d);
        if (creator) creator->setFloorActiveState(currentBuildingIndex, currentFloorIndex, false);
    }
    if (setColorOnCurrent3dMapPart && creator)
        creator->set3dMapPartMeshColor(colorOnCurrent3dMapPart, mapViewIn2dActive,
                                       currentBuildingIndex, currentFloorIndex,
                                       currentMapPartIndex);
    enableOrDisableAllFloorsFoundMapIcon(!mapViewIn2dActive);
    if (use3dMeshForPlayer)
        if (SceneObject* model = player3dMesh.get()) model->setActive(!mapViewIn2dActive);
}

// Goes back to the flat view at once, without the turn and the blend, and sizes the projection
// with zoomWhenClose where the gradual switch uses zoomWhenOpen.
void mapSystem::setQuick2dMap() {
    if (mapViewIn2dActive) return;
    mapViewIn2dActive = true;
    if (mapCreator* creator = mapCreatorManager.get())
        creator->enableOrDisabled3dMap(false, currentBuildingIndex);
    ortho = engine::Matrix4x4::ortho(-zoomWhenClose * aspect, zoomWhenClose * aspect,
                                     -zoomWhenClose, zoomWhenClose, near, far);
    if (Transform* pivot = mapSystemPivotTransform.get())
        pivot->setLocalRotation(Quaternion::identity());
    if (Transform* holder = mapSystemCameraTransform.get())
        holder->setLocalRotation(Quaternion::identity());
    if (Camera* camera = mainMapCamera.get()) camera->setProjectionMatrix(ortho);
    resetMapCamera3dValues();
    enableOrDisableAllFloorsFoundMapIcon(false);
    if (use3dMeshForPlayer)
        if (SceneObject* model = player3dMesh.get()) model->setActive(false);
}

// The map is always centred on the player: a recentre has nothing to move back.
engine::Matrix4x4 mapSystem::MatrixLerp(const engine::Matrix4x4& from, const engine::Matrix4x4& to,
                                        float t) {
    // blendProjection passes a time that can run past 1; without the clamp the matrix would
    // overshoot its target. Each of the 16 elements moves on a straight line: from 2 to 6 at 0.25
    // gives 3.
    t = Mathf::clamp01(t);
    engine::Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result.m[i] = from.m[i] + (to.m[i] - from.m[i]) * t;
    return result;
}

void mapSystem::enableOrDisableMapRotation(float sliderValue) {
    rotateMap = sliderValue != 0;
    // Switching rotation off also straightens the camera, which would otherwise stay at the angle
    // it last had.
    if (!rotateMap)
        if (SceneObject* camera = mapCamera.get())
            camera->transform().setLocalRotation(Quaternion::identity());
}

void mapSystem::setMapOrientation(int movementType, Transform* orientation) {
    // A repeated type returns here, so the offset and the camera are not refreshed from the
    // transform.
    if (movementType == static_cast<int>(cameraMovement)) return;
    cameraMovement = static_cast<mapCameraMovement>(movementType);
    if (!orientation) return;
    cameraOffset = orientation->position();
    if (SceneObject* camera = mapCamera.get()) {
        // getCameraPosition reads both cameraMovement and cameraOffset, so both are set before
        // this call. With no orientation given, the type changes but the old offset stays.
        camera->transform().setPosition(getCameraPosition());
        const Vector3 e = orientation->eulerAngles();
        camera->transform().setRotation(Quaternion::euler(e.x, e.y, e.z));
    }
}

// The camera follows the player in two axes and the offset rules the third. In XZ it is added to
// the player's height: a player at (3, 2, 5) with an offset of 40 gives (3, 42, 5). In XY and YZ
// the offset is itself the coordinate, wherever the player is. Without a player the origin stands
// in.
Vector3 mapSystem::getCameraPosition() const {
    const Vector3 p = player ? player->transform().position() : Vector3();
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
    if (mainMapUISystemAssigned)
        if (mapUISystem* panel = mainMapUISystem.get()) panel->setMapIndexWindowActiveState(state);
    // The flag is kept even when there is no panel to show the window.
    mapIndexEnabled = state;
}

void mapSystem::addPlayerMapSystemToMapCreator() {
    // The creator is looked up before the pointer is read. Without a player, the map's own scene
    // object is registered in its place.
    checkGetMapCreatorManager();
    if (mapCreator* creator = mapCreatorManager.get())
        creator->addNewPlayer(this, player ? player.get() : &sceneObject(), true);
}

void mapSystem::updateMapCurrentEnabledState() {
    enableOrDisableMapWindow(mapEnabled);
}

void mapSystem::setMiniMapWindowEnabledInGameStateAndUpdateState(bool state) {
    miniMapWindowEnabledInGame = state;
    enableOrDisableMapWindow(state);
}

void mapSystem::enableOrDisableMapWindow(bool state) {
    if (!mainMapUISystemAssigned) return;
    // The window is touched only when its state really changes.
    if (engine::RectTransform* window = mapWindow.get())
        if (window->sceneObject().activeSelf() != state) window->sceneObject().setActive(state);
}

void mapSystem::setMapContentActiveState(bool state) {
    if (mainMapUISystemAssigned)
        if (mapUISystem* panel = mainMapUISystem.get()) panel->setMapContentActiveState(state);
}

void mapSystem::setMapMenuActiveState(bool state) {
    if (mainMapUISystemAssigned)
        if (mapUISystem* panel = mainMapUISystem.get()) panel->setMapMenuActiveState(state);
}

void mapSystem::enableOrDisableMiniMap(bool state) {
    // Showing is refused when the mini map is turned off for play; hiding goes through regardless.
    if (state && !miniMapWindowEnabledInGame) return;
    enableOrDisableMapWindow(state);
    if (compassEnabled) enableOrDisableCompass(state);
}

void mapSystem::enableOrDisableHUD(bool state) {
    if (mapEnabled) enableOrDisableMiniMap(state);
    // Repeated here because enableOrDisableMiniMap may be skipped, or return before it reaches the
    // compass; the compass must follow the HUD even with the map or mini map off.
    if (compassEnabled) enableOrDisableCompass(state);
}

void mapSystem::updateCurrentBuildingEnabledState() {
    if (mapCreator* creator = mapCreatorManager.get())
        creator->setCurrentBuildingByBuildingIndex(currentBuildingIndex);
}
