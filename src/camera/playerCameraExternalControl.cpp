// The camera operations that scene scripting uses to change the view from outside: view and
// state switches, lock-on availability and the timed lock-on and zoom changes.
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"

void playerCamera::changeCameraToThirdOrFirstView(bool state) {
    if (state == firstPersonActive) return;
    firstPersonActive = state;
}

void playerCamera::setCameraStateExternally(const std::string& stateName) {
    // Full-body awareness keeps its own camera placement.
    if (fullBodyAwarenessActive) return;
    currentStateName = stateName;
}

void playerCamera::resetCameraRotation() {
    if (firstPersonActive || fullBodyAwarenessActive) return;
    resettingCameraRotation = true;
}

void playerCamera::setLookAtTargetEnabledState(bool state) {
    if (state) {
        lookAtTargetForcedDisabled = false;
        canActivateLookAtTargetEnabled = true;
        lookAtTargetSpeed = originalLookAtTargetSpeed;
    } else {
        lookAtTargetForcedDisabled = true;
        stopTask(lookAtTargetEnabledCoroutine);
        lookAtTargetSetByInput = false;
        lookingAtTarget = false;
        targetToLook = nullptr;
    }
    lookAtTargetEnabled = state;
}

void playerCamera::setLookAtTargetStateManual(bool state, Transform* objectToLook) {
    // Lock-on only starts or ends while it is available at all.
    if (!lookAtTargetEnabled) return;
    lookingAtTarget = state;
    targetToLook = state ? objectToLook : nullptr;
    lookAtTargetSetByInput = state;
}

void playerCamera::setLookAtTargetEnabledStateDuration(bool currentState, float duration,
                                                       bool nextState) {
    if (lookAtTargetForcedDisabled) return;
    stopTask(lookAtTargetEnabledCoroutine);
    lookAtTargetEnabledCoroutine =
        startTask(lookAtTargetEnabledDuration(currentState, duration, nextState));
}

// Sets the availability flag directly: going through setLookAtTargetEnabledState (false) would
// stop this very task and forbid the later switch.
engine::Task playerCamera::lookAtTargetEnabledDuration(bool currentState, float duration,
                                                       bool nextState) {
    if (!lookAtTargetForcedDisabled) lookAtTargetEnabled = currentState;
    co_await engine::waitForSeconds(duration);
    if (!lookAtTargetForcedDisabled) lookAtTargetEnabled = nextState;
}

void playerCamera::setOriginalmaxDistanceToFindTargetValue() {
    maxDistanceToFindTarget = originalMaxDistanceToFindTarget;
}

void playerCamera::setOriginalUseLookTargetIconValue() {
    useLookTargetIcon = originalUseLookTargetIconValue;
}

void playerCamera::setZoom(bool state) {
    usingZoomOn = state;
}

void playerCamera::setZoomStateDuration(bool currentState, float duration, bool nextState) {
    stopTask(zoomCoroutine);
    zoomCoroutine = startTask(zoomStateDuration(currentState, duration, nextState));
}

engine::Task playerCamera::zoomStateDuration(bool currentState, float duration, bool nextState) {
    zoomEnabled = currentState;
    co_await engine::waitForSeconds(duration);
    setZoom(false);
    zoomEnabled = nextState;
}
