// Small switches and relays of the rig that other subsystems and scene events call: state
// blending helpers, the scene camera's parent, the HUD canvas, view-change and field-of-view
// switches, the near clip plane, zero-gravity roll keys, lock-on events and the screen centre.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"

// Gives other subsystems direct control over parts of the rig, mostly by changing one flag or
// transform and leaving the rest of the camera to read it. The main camera is fetched on each call
// and skipped when there is none. The timed follow of the character is the one process that spans
// frames: a task and its stop method share a flag that tells whether the pivot must still be
// returned to its original parent.
void playerCamera::slerpCameraState(cameraStateInfo& to, const cameraStateInfo& from,
                                    float lerpSpeed) {
    to.assignCameraStateValues(from, lerpSpeed);
}

void playerCamera::slerpCameraStateAtOnce(cameraStateInfo& to, const cameraStateInfo& from) {
    to.assignCameraStateValues(from, 0);
}

void playerCamera::setMainCameraParent(Transform* newParent) {
    if (Camera* camera = getMainCamera()) camera->transform().setParent(newParent, true);
}

void playerCamera::resetMainCameraLocalPositionRotation() {
    if (Camera* camera = getMainCamera())
        camera->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
}

void playerCamera::setNewMainCameraOnMainParent() {
    if (Camera* camera = getMainCamera()) {
        // The parent changes first, so that the zero position and identity rotation are relative
        // to the new parent.
        camera->transform().setParent(mainCameraParent.get(), true);
        camera->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    }
}

void playerCamera::setCanvasInfo(Vector2 newMainCanvasSizeDelta, bool newUsingScreenSpaceCamera,
                                 bool) {
    mainCanvasSizeDelta = newMainCanvasSizeDelta;
    // Half the size is stored along with the full one: 1920 by 1080 gives 960 by 540.
    halfMainCanvasSizeDelta = newMainCanvasSizeDelta * 0.5f;
    usingScreenSpaceCamera = newUsingScreenSpaceCamera;
}

void playerCamera::enableOrDisableAllChangeCameraEnabledView(bool state) {
    changeCameraViewEnabled = state;
    moveCameraPositionWithMouseWheelActive = state;
}

// Undoes enableOrDisableAllChangeCameraEnabledView, which leaves the two original flags untouched.
void playerCamera::setOriginalAllChangeCameraViewEnabledState() {
    changeCameraViewEnabled = originalChangeCameraViewEnabled;
    moveCameraPositionWithMouseWheelActive = originalMoveCameraPositionWithMouseWheelActive;
}

// Uses the field of view of currentState, not of the target lerpState, and moves at the zoom
// speed.
void playerCamera::setOriginalCameraFov() {
    setMainCameraFov(currentState.initialFovValue, zoomSpeed);
}

void playerCamera::setNewNearClipPlaneValue(float value) {
    if (Camera* camera = getMainCamera()) camera->nearClipPlane = value;
}

// Left asks for 1 and right for -1, and a key release for 0. Input counts only in a usable free
// camera with zero gravity on and this roll allowed.
void playerCamera::inputMoveSetRotateToLeftState(bool keyDown) {
    if (cameraType != typeOfCamera::free || !cameraCanBeUsed || !zeroGravityModeOn ||
        !canRotateForwardOnZeroGravityModeOn)
        return;
    targetForwardRotationAngle = keyDown ? 1.0f : 0.0f;
}

void playerCamera::inputMoveSetRotateToRightState(bool keyDown) {
    if (cameraType != typeOfCamera::free || !cameraCanBeUsed || !zeroGravityModeOn ||
        !canRotateForwardOnZeroGravityModeOn)
        return;
    targetForwardRotationAngle = keyDown ? -1.0f : 0.0f;
}

void playerCamera::checkEventOnLockedOnStart() {
    if (useEventsOnLockOn) eventOnLockOnStart.invoke();
}

Vector2 playerCamera::getScreenCenter() {
    const int w = cachedScreenWidth, h = cachedScreenHeight;
    if (usingScreenSpaceCamera)
        if (Camera* camera = getMainCamera()) {
            // A camera that fills part of the screen has its own centre. On a 1920 by 1080 screen,
            // a rect with x 0.5, y 0, width 0.5 and height 1 gives 480 + 960 = 1440 across and 540
            // up.
            const engine::Rect r = camera->rect;
            return Vector2(r.width * float(w / 2) + r.x * float(w),
                           r.height * float(h / 2) + r.y * float(h));
        }
    // Also used when the canvas is in screen space but there is no main camera. The halves are
    // whole numbers, so a width of 1921 gives 960.
    return Vector2(float(w / 2), float(h / 2));
}

void playerCamera::setPivotCameraTransformParentCurrentTransformToFollowWithDuration(
    float duration) {
    if (!fullBodyAwarenessEnabled || usingGenericModelActive) return;
    // An earlier follow is ended first, so a second call restarts the full duration and two tasks
    // never compete for the pivot.
    stopPivotCameraTransformParentCurrentTransformToFollowWithDurationCoroutine();
    if (fullBodyAwarenessActive)
        pivotFollowWithDurationCoroutine = startTask(pivotFollowWithDuration(duration));
}

void playerCamera::stopPivotCameraTransformParentCurrentTransformToFollowWithDurationCoroutine() {
    // The task is stopped before its flag is read; it can then no longer reach its own cleanup, so
    // the lines below do that work. With the flag down there is nothing to undo.
    stopTask(pivotFollowWithDurationCoroutine);
    if (!pivotFollowWithDurationActive) return;
    pivotFollowWithDurationActive = false;
    setPivotCameraTransformOriginalParent();
    if (Transform* pivot = pivotCameraTransform.get())
        pivot->setLocalRotation(Quaternion::identity());
}

engine::Task playerCamera::pivotFollowWithDuration(float duration) {
    // Raised before the first wait, so a stop during the wait knows the pivot has been moved.
    pivotFollowWithDurationActive = true;
    setPivotCameraTransformParentCurrentTransformToFollow();
    co_await engine::waitForSeconds(duration);
    setPivotCameraTransformOriginalParent();
    if (Transform* pivot = pivotCameraTransform.get())
        pivot->setLocalRotation(Quaternion::identity());
    pivotFollowWithDurationActive = false;
}

bool playerCamera::playerIsBusy() {
    playerController* controller = playerControllerManager.get();
    return controller && (controller->isUsingDevice() || controller->isUsingSubMenu() ||
                          controller->isPlayerMenuActive());
}

void playerCamera::updateCameraList() {
    // Cameras that are enabled get switched off and on again; disabled ones stay disabled.
    for (const Ref<Camera>& camera : cameraList)
        if (Camera* c = camera.get(); c && c->enabled()) {
            c->setEnabled(false);
            c->setEnabled(true);
        }
}

void playerCamera::removeLeanRotationFromPivotCameraTransform() {
    // Keeps the pitch and drops the other two angles: (20, 5, 10) becomes (20, 0, 0).
    if (Transform* pivot = pivotCameraTransform.get())
        pivot->setLocalEulerAngles(Vector3(pivot->localEulerAngles().x, 0, 0));
}

void playerCamera::updateFBAPivotCameraTransformValuesToMainPivotCameraTransform() {
    Transform* fba = FBAPivotCameraTransform.get();
    Transform* pivot = pivotCameraTransform.get();
    if (fba && pivot) fba->setPositionAndRotation(pivot->position(), pivot->rotation());
}

void playerCamera::setHeadColliderRadiusOnFBA(float newValue) {
    if (!useHeadColliderOnFBA && !useHeadColliderOnThirdPerson) return;
    // The sphere is looked up once and then kept, and a head collider without one ends the call.
    if (!headSphereColliderOnFBA)
        if (Collider* head = headColliderOnFBA.get())
            headSphereColliderOnFBA = head->sceneObject().getComponent<engine::SphereCollider>();
    engine::SphereCollider* sphere = headSphereColliderOnFBA.get();
    if (!sphere) return;
    // The original radius must be read before the new one is written. Zero means it has not been
    // recorded yet, so later calls do not overwrite it.
    if (originalHeadColliderRadiusOnFBA == 0) originalHeadColliderRadiusOnFBA = sphere->radius();
    sphere->setRadius(newValue);
}

void playerCamera::setOriginalHeadColliderRadiusOnFBA() {
    setHeadColliderRadiusOnFBA(originalHeadColliderRadiusOnFBA);
}
