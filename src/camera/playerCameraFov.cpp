// The field of view: gradual changes (a newer request replaces the running one), the wider view
// while running, the two-stage change, and the camera zoom of the current view.
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"

#include "src/character/controller/playerController.h"
#include "src/powers/scanner/scannerSystem.h"

float playerCamera::getMainCameraCurrentFov() {
    Camera* camera = mainCamera.get();
    return camera ? camera->fieldOfView : 0;
}

void playerCamera::quickChangeFovValue(float targetValue) {
    if (Camera* camera = mainCamera.get()) camera->fieldOfView = targetValue;
}

void playerCamera::stopFovChangeCoroutine() {
    stopTask(changeFovCoroutine);
    fieldOfViewChanging = false;
}

void playerCamera::stopCameraFovStartAndEndCoroutine() {
    stopTask(cameraFovStartAndEndCoroutine);
}

void playerCamera::setMainCameraFov(float targetValue, float speed) {
    stopFovChangeCoroutine();
    stopCameraFovStartAndEndCoroutine();
    if (!mainCamera) return;
    changeFovCoroutine = startTask(fovChange(targetValue, speed));
}

engine::Task playerCamera::fovChange(float targetValue, float speed) {
    fieldOfViewChanging = true;
    while (Camera* camera = mainCamera.get()) {
        if (camera->fieldOfView == targetValue) break;
        camera->fieldOfView =
            Mathf::moveTowards(camera->fieldOfView, targetValue, getCurrentDeltaTime() * speed);
        co_await engine::nextFrame();
    }
    fieldOfViewChanging = false;
}

void playerCamera::setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue,
                                               float speed) {
    stopCameraFovStartAndEndCoroutine();
    if (!mainCamera) return;
    cameraFovStartAndEndCoroutine =
        startTask(fovStartAndEnd(startTargetValue, endTargetValue, speed));
}

engine::Task playerCamera::fovStartAndEnd(float startTargetValue, float endTargetValue,
                                          float speed) {
    for (float target : {startTargetValue, endTargetValue}) {
        while (Camera* camera = mainCamera.get()) {
            if (camera->fieldOfView == target) break;
            camera->fieldOfView =
                Mathf::moveTowards(camera->fieldOfView, target, getCurrentDeltaTime() * speed);
            co_await engine::nextFrame();
        }
    }
}

void playerCamera::changeCameraFov(bool state) {
    playerController* controller = playerControllerManager.get();
    if (pauseChangeCameraFovActive || !settings.enableMoveAwayInAir) return;
    if (controller && controller->aimingInFirstPerson) return;
    usingZoomOff = state;
    const float target = state ? currentState.maxFovValue : currentState.initialFovValue;
    setMainCameraFov(target, usingZoomOn ? zoomSpeed : fovChangeSpeed);
    disableZoom();
}

void playerCamera::disableZoom() {
    if (!usingZoomOn) return;
    usingZoomOn = false;
    // The field of view is the caller's: only the view goes back behind the player.
    leaveZoomShoulderView(true);
    setOriginalRotationSpeed();
    setScannerManagerState(false);
}

// Back behind the player from the zoom's shoulder view, unless the view has moved on meanwhile
// (an aim, another view).
void playerCamera::leaveZoomShoulderView(bool keepFov) {
    if (zoomShoulderStateName.empty()) return;
    const bool stillOnTheShoulder = currentStateName == zoomShoulderStateName;
    zoomShoulderStateName.clear();
    if (!stillOnTheShoulder || cameraType != typeOfCamera::free || firstPersonActive ||
        fullBodyAwarenessActive || aimingInThirdPerson)
        return;
    const bool ignoredFov = ignoreMainCameraFovOnSetCameraState;
    if (keepFov) ignoreMainCameraFovOnSetCameraState = true;
    setCameraState(crouching ? defaultThirdPersonCrouchStateName : defaultThirdPersonStateName);
    ignoreMainCameraFovOnSetCameraState = ignoredFov;
}

void playerCamera::setScannerManagerState(bool state) {
    scannerSystem* scanner = scannerManager.get();
    scannerLocated = scanner != nullptr;
    if (scanner) scanner->enableOrDisableScannerZoom(state);
}

void playerCamera::setZoom(bool state) {
    playerController* controller = playerControllerManager.get();
    if (controller && controller->aimingInFirstPerson) return;
    // Zoomed in behind the player, the narrow view would be filled by his head and back: the
    // zoom looks over his shoulder, as the aim does.
    const bool freeThirdPerson =
        cameraType == typeOfCamera::free && !firstPersonActive && !fullBodyAwarenessActive;
    if (state && freeThirdPerson && !aimingInThirdPerson && zoomShoulderStateName.empty()) {
        selectAimState();
        zoomShoulderStateName = currentStateName;
    }
    usingZoomOn = state;
    // Zooming out, the view goes back behind the player first, keeping the field of view, and
    // widens to that view's own at the zoom's speed: the state's slower change would replace it.
    const std::string zoomedView = currentStateName;
    if (!state) leaveZoomShoulderView(true);
    if (!state && currentStateName != zoomedView)
        setMainCameraFov(lerpState.initialFovValue, zoomSpeed);
    else
        setMainCameraFov(state ? currentState.minFovValue : currentState.initialFovValue,
                         zoomSpeed);
    if (state) {
        if (firstPersonActive) {
            firstPersonVerticalRotationSpeed = firstPersonVerticalRotationSpeedZoomIn;
            firstPersonHorizontalRotationSpeed = firstPersonHorizontalRotationSpeedZoomIn;
        } else {
            thirdPersonVerticalRotationSpeed = thirdPersonVerticalRotationSpeedZoomIn;
            thirdPersonHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeedZoomIn;
        }
    } else {
        setOriginalRotationSpeed();
    }
    setScannerManagerState(state);
}

void playerCamera::inputZoom() {
    if (cameraType == typeOfCamera::free && cameraCanBeUsed && settings.zoomEnabled)
        setZoom(!usingZoomOn);
}
