// The camera operations that scene scripting uses from outside: lock-on availability, the timed
// lock-on and zoom changes, and the bookkeeping of control switches.
#include "engine/audio/audioListener.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"

void playerCamera::setLookAtTargetEnabledState(bool state) {
    if (state) {
        // The forced flag must be cleared, or setLookAtTargetEnabledStateDuration would keep
        // dropping its requests.
        lookAtTargetForcedDisabled = false;
        canActivateLookAtTargetEnabled = true;
        lookAtTargetSpeed = originalLookAtTargetSpeed;
    } else {
        lookAtTargetForcedDisabled = true;
        // A timed change left running could write its final value later, if lock-on were enabled
        // again before its wait ended.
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
    // Without an object the search picks the target, as the player's input would.
    setLookAtTargetState(state, objectToLook);
    // Both flags record the request, whether or not a target was found, and are written last so
    // they override anything the call above left in them.
    lookintAtTargetByInput = state;
    lookAtTargetSetByInput = state;
}

// A new request replaces the running one, whose final value is then never applied. While lock-on
// is forced off, requests are dropped. The parameter currentState hides the rig's member of the
// same name here and in the task.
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
    // Changes availability alone: a lock already held keeps its target, while
    // setLookAtTargetStateManual refuses requests as long as the flag is false.
    if (!lookAtTargetForcedDisabled) lookAtTargetEnabled = currentState;
    co_await engine::waitForSeconds(duration);
    // Tested again because the forced flag may have changed during the wait.
    if (!lookAtTargetForcedDisabled) lookAtTargetEnabled = nextState;
}

void playerCamera::setOriginalmaxDistanceToFindTargetValue() {
    maxDistanceToFindTarget = originalMaxDistanceToFindTarget;
}

void playerCamera::setOriginalUseLookTargetIconValue() {
    useLookTargetIcon = originalUseLookTargetIconValue;
}

// Restarting stops the earlier task before its end, so neither its zoom-out nor its final
// permission takes place; the new call decides both.
void playerCamera::setZoomStateDuration(bool currentState, float duration, bool nextState) {
    stopTask(zoomCoroutine);
    zoomCoroutine = startTask(zoomStateDuration(currentState, duration, nextState));
}

engine::Task playerCamera::zoomStateDuration(bool currentState, float duration, bool nextState) {
    settings.zoomEnabled = currentState;
    co_await engine::waitForSeconds(duration);
    // The zoom is ended when the time is up even if zooming stays allowed afterwards, and before
    // the final permission is written.
    setZoom(false);
    settings.zoomEnabled = nextState;
}

// With true, the stored target is kept as it is; no search for one happens here.
void playerCamera::checkIfPlayerIsLookingAtDeadTarget(bool state) {
    // Setting the look-at state to false releases the lock-on.
    lookingAtTarget = state;
    if (!state) targetToLook = nullptr;
    lookAtTargetSetByInput = true;
}

void playerCamera::checkEventOnLockOnEnd() {
    if (useEventsOnLockOn) eventOnLockOnEnd.invoke();
}

// Only records the previous character's view for later use; neither the camera nor the rig moves
// here.
void playerCamera::setPreviousCharacterControl(SceneObject* previousCharacter,
                                               Vector3 cameraPosition, Quaternion cameraRotation,
                                               bool firstPerson) {
    previousCharacterControl = previousCharacter;
    previousCharacterCameraPosition = cameraPosition;
    previousCharacterCameraRotation = cameraRotation;
    previousCharacterFirstPerson = firstPerson;
}

void playerCamera::enableOrDisableCameraAudioListener(bool state) {
    Camera* camera = mainCamera.get();
    if (!camera) return;
    // The listener is looked up on the camera's own object; without one the call does nothing.
    if (auto* listener = camera->sceneObject().getComponent<engine::AudioListener>())
        listener->setEnabled(state);
}

void playerCamera::enableOrDisableMainCamera(bool state) {
    if (Camera* camera = mainCamera.get()) camera->setEnabled(state);
}

void playerCamera::setFollowingMultipleTargetsState(bool state, bool creatingCharactersOnEditor) {
    followingMultipleTargets = state;
}

// The list is copied, so later changes to the caller's vector don't reach the rig. Null and an
// empty list both clear it, and the following flag is left alone.
void playerCamera::setMultipleTargetsToFollowList(const std::vector<Ref<Transform>>* newList,
                                                  bool creatingCharactersOnEditor) {
    if (newList && !newList->empty())
        multipleTargetsToFollowList = *newList;
    else
        multipleTargetsToFollowList.clear();
}
