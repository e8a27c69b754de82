// Selecting named camera states: the target record, its events, and the field of view and near
// plane that a new state brings.
#include <algorithm>
#include <cctype>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"

namespace {
// Selecting a state copies its named record into lerpState, fires the events of the old and new
// state, and passes on the new field of view and near plane. The rig's offsets do not move here:
// separate methods copy lerpState into currentState or write the offsets to the transforms. To
// snap the rig, select the state, then reset the current state, then place the transforms.
std::string lowered(std::string text) {
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void playerCamera::setCameraState(const std::string& stateName) {
    // This has to run before the copy below, while lerpState still names the state being left.
    // Before a first state is chosen the name is empty and no end event fires.
    if (useEventsOnCameraStateChange && !lerpState.Name.empty()) {
        const std::string leaving = lowered(lerpState.Name);
        for (cameraStateEventInfo& info : cameraStateEventInfoList)
            if (lowered(info.Name) == leaving) {
                info.eventOnCameraEnd.invoke();
                break;
            }
    }
    // Every match is taken, so with duplicate names the last one wins.
    for (const cameraStateInfo& state : playerCameraStates) {
        if (state.Name != stateName) continue;
        lerpState = cameraStateInfo(state);
        currentStateName = stateName;
    }
    if (useEventsOnCameraStateChange)
        for (cameraStateEventInfo& info : cameraStateEventInfoList)
            if (info.Name == stateName) {
                info.eventOnCameraStart.invoke();
                break;
            }

    Camera* camera = mainCamera.get();
    if (!ignoreMainCameraFovOnSetCameraState && camera &&
        camera->fieldOfView != lerpState.initialFovValue && cameraType == typeOfCamera::free) {
        // While zoomed, the change goes through setZoom, so the zoom ends instead of a plain move
        // to the new value.
        if (usingZoomOn)
            setZoom(false);
        else
            setMainCameraFov(lerpState.initialFovValue, lerpState.fovTransitionSpeed);
    }
    // A state that does not set a near plane keeps the one left by an earlier state.
    if (camera && lerpState.setNearClipPlaneValue)
        camera->nearClipPlane = lerpState.nearClipPlaneValue;
}

void playerCamera::setCameraStateOnlyOnThirdPerson(const std::string& stateName) {
    if (fullBodyAwarenessActive || firstPersonActive || cameraType != typeOfCamera::free) return;
    setCameraState(stateName);
}

void playerCamera::setDefaultCameraStateOnlyOnThirdPerson() {
    setCameraStateOnlyOnThirdPerson(defaultThirdPersonStateName);
}

void playerCamera::setCameraStateExternally(const std::string& stateName) {
    // Full-body awareness keeps its own camera placement.
    if (fullBodyAwarenessActive) return;
    setCameraState(stateName);
}

// Passes speed 0, the same value slerpCameraStateAtOnce uses for an immediate copy.
void playerCamera::resetCurrentCameraStateAtOnce() {
    currentState.assignCameraStateValues(lerpState, 0);
}

// These offsets last until the next matching setCameraState, which replaces the whole record.
void playerCamera::configureCurrentLerpState(Vector3 pivotOffset, Vector3 cameraOffset) {
    lerpState.pivotPositionOffset = pivotOffset;
    lerpState.camPositionOffset = cameraOffset;
}

// Reads currentState, so call resetCurrentCameraStateAtOnce first to land on a newly selected
// state. The two reset methods below read the target instead.
void playerCamera::configureCameraAndPivotPositionAtOnce() {
    if (Transform* pivot = pivotCameraTransform.get())
        pivot->setLocalPosition(currentState.pivotPositionOffset);
    if (Transform* holder = mainCameraTransform.get())
        holder->setLocalPosition(currentState.camPositionOffset);
}

void playerCamera::resetPivotCameraTransformLocalPosition() {
    if (Transform* pivot = pivotCameraTransform.get())
        pivot->setLocalPosition(lerpState.pivotPositionOffset);
}

void playerCamera::resetMainCameraTransformLocalPosition() {
    if (Transform* holder = mainCameraTransform.get())
        holder->setLocalPosition(lerpState.camPositionOffset);
}
