// Creation of the rig: the scene camera, the first camera state and the copies of the settings
// that callers change for a while and restore.
#include "src/camera/playerCamera.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/captures/cameraCaptureSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/outlineObjectSystem.h"

playerCamera::playerCamera(const playerCamera&) = default;

// Does nothing without a capture system. With one, the camera goes through getMainCamera(), so a
// capture can be the call that first finds and parents the scene camera.
void playerCamera::takeCapture() {
    if (cameraCaptureSystem* captures = mainCameraCaptureSystem.get())
        captures->takeCapture(getMainCamera());
}

void playerCamera::checkIfDropObjectIfNotPhysical(bool disableAimState) {
    if (grabObjects* grab = grabObjectsManager.get())
        grab->checkIfDropObjectIfNotPhysical(disableAimState);
}

// Moves the highlight in a fixed order: the old outline goes off, the reference is cleared, then
// the new one goes on. Passing null therefore just clears the highlight, and passing the same
// object again switches its outline off and back on.
void playerCamera::checkTargetToLookShader(Transform* newObjectFound) {
    // While checking is paused or the shader option is off, the current outline is left as it is,
    // lit or not.
    if (pauseOutlineShaderChecking || !useObjectToGrabFoundShader) return;
    playerController* controller = playerControllerManager.get();
    if (outlineObjectSystem* previous = currentOutlineObjectSystem.get())
        previous->setOutlineState(false, objectToGrabFoundShader.get(), shaderOutlineWidth,
                                  shaderOutlineColor, controller);
    // Cleared before the early return below; otherwise a later call would switch off an outline
    // that had already been released.
    currentOutlineObjectSystem = nullptr;
    if (!newObjectFound) return;
    // The search covers children too, so the outline component may sit below the object that was
    // found. If there is none, no outline is current.
    if (auto* outline =
            newObjectFound->sceneObject().getComponentInChildren<outlineObjectSystem>()) {
        currentOutlineObjectSystem = outline;
        outline->setOutlineState(true, objectToGrabFoundShader.get(), shaderOutlineWidth,
                                 shaderOutlineColor, controller);
    }
}

// Resolves the camera on first need and keeps it. A camera already set in `mainCamera` is returned
// untouched: it is neither reparented nor flagged as assigned. When the scene has no main camera
// the result is null and the next call looks again, so callers must check it.
Camera* playerCamera::getMainCamera() {
    if (!mainCamera) {
        mainCamera = Camera::main();
        if (Camera* camera = mainCamera.get()) {
            mainCameraAssigned = true;
            if (Transform* parent = mainCameraParent.get()) {
                // The local pose is zeroed after parenting, so the camera sits exactly on its
                // parent wherever it stood in the scene.
                camera->transform().setParent(parent, false);
                camera->transform().setLocalPositionAndRotation(Vector3::zero(),
                                                                Quaternion::identity());
            }
        }
    }
    return mainCamera.get();
}

// Falls back to the component's own transform when no rig root was assigned, and keeps that choice
// for later calls.
Transform* playerCamera::rig() {
    if (!playerCameraTransform) playerCameraTransform = &transform();
    return playerCameraTransform.get();
}

void playerCamera::awake() {
    getMainCamera();
    rig();
    // Iterates by reference because the start offset is written into the stored states themselves.
    // It must run before a state is taken below, so that the copies carry it too.
    for (cameraStateInfo& state : playerCameraStates)
        state.originalCamPositionOffset = state.camPositionOffset;
    // The body's animator runs in third person only.
    if (playerController* controller = playerControllerManager.get())
        controller->checkAnimatorIsEnabled(firstPersonActive);

    // These copies must be taken before other code changes the speeds, since they are what a later
    // restore goes back to.
    originalFirstPersonVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
    originalFirstPersonHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    originalThirdPersonVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
    originalThirdPersonHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;
    if (Transform* holder = mainCameraTransform.get())
        cameraInitialPosition = holder->localPosition();

    // The state named at creation must exist: without it the rig falls back to the first
    // authored state (or a blank one), so it still starts.
    defaultStateName = currentStateName;
    bool found = false;
    for (const cameraStateInfo& state : playerCameraStates)
        if (state.Name == currentStateName) found = true;
    // A component that scene data gave no states stays idle (nothing to follow or turn with).
    rigStarted = !playerCameraStates.empty();
    // front() needs a non-empty list, so a rig without states skips the fallback and the warning.
    // With states A and B and a requested name C, the rig starts in A.
    if (!found && rigStarted) {
        Debug::logWarning("The camera state " + currentStateName +
                              " doesn't exist; the camera starts in the state " +
                              playerCameraStates.front().Name,
                          this);
        // Both names change together, so a later return to the default state doesn't ask for the
        // missing one again.
        currentStateName = defaultStateName = playerCameraStates.front().Name;
    }
    setCameraState(currentStateName);
    // The live state is copied from the target state, so the rig starts already in place instead
    // of blending in from blank values.
    currentState = lerpState;
    offsetInitialPosition = currentState.camPositionOffset;
    configureCameraAndPivotPositionAtOnce();
    // Starts the pitch at the state's offset; an offset of zero leaves the authored angle alone.
    if (currentState.pivotRotationOffset != 0) lookAngle.y = currentState.pivotRotationOffset;

    if (playerControllerGameObject) targetToFollow = &playerControllerGameObject->transform();
    // The locked views stand in the world, not on the character.
    if (Transform* lockedElements = lockedCameraElementsParent.get()) {
        // Detached first, so that the zero pose set next is held in world space and later
        // character movement doesn't carry the views along.
        lockedElements->setParent(nullptr, false);
        lockedElements->setPositionAndRotation(Vector3::zero(), Quaternion::identity());
    }

    // From here on, the present values become the originals that the restoring setters return to,
    // so scene settings must be final by now.
    originalLookAtTargetSpeed = lookAtTargetSpeed;
    originalMaxDistanceToFindTarget = maxDistanceToFindTarget;
    originalUseMaxDistanceToCameraCenter = useMaxDistanceToCameraCenter;
    originalMaxDistanceToCameraCenter = maxDistanceToCameraCenter;
    originalUseLookTargetIconValue = useLookTargetIcon;
    originalChangeCameraViewEnabled = changeCameraViewEnabled;
    checkCurrentRotationSpeed();
    aimSide = sideToAim::Right;
    setAimModeSide(false);
    originalUseSmoothCameraFollowValue = useSmoothCameraFollow;
    originalSmoothCameraFollowSpeed = smoothCameraFollowSpeed;
    lastTimeMoved = lastTimeCameraRotated = 0;
}

// The input handlers scene data binds by name.
const engine::MessageTable* playerCamera::messageTable() const {
    using T = playerCamera;
    // Built once, on the first call, and shared by all instances. It starts from the base class's
    // table, so handlers bound there stay reachable. The strings must match the scene data letter
    // for letter, odd spellings included: renaming a method is harmless, but changing its string
    // breaks the binding.
    static const engine::MessageTable table =
        engine::MessageTable(cameraControllerManager::messageTable())
            .add("inputCheckActivateStrafeModeIfNoTargetsToLookFound",
                 &T::inputCheckActivateStrafeModeIfNoTargetsToLookFound)
            .add("inputMoveSetRotateToLeftState", &T::inputMoveSetRotateToLeftState)
            .add("inputMoveSetRotateToRightState", &T::inputMoveSetRotateToRightState)
            .add("inputRotateLockedCameraToRight", &T::inputRotateLockedCameraToRight)
            .add("inputRotateLockedCameraToLeft", &T::inputRotateLockedCameraToLeft)
            .add("inputToggleLockedCameraRotation", &T::inputToggleLockedCameraRotation)
            .add("inputMoveLockedCameraZoom", &T::inputMoveLockedCameraZoom)
            .add("inputMoveLockedCameraZoomOn", &T::inputMoveLockedCameraZoomOn)
            .add("inputMoveLockedCameraZoomOff", &T::inputMoveLockedCameraZoomOff)
            .add("inputResetCameraRotation", &T::inputResetCameraRotation)
            .add("inputChangeCameraView", &T::inputChangeCameraView)
            .add("inputMoveCamerAway", &T::inputMoveCamerAway)
            .add("inputZoom", &T::inputZoom)
            .add("inputEnableOrDisableRightLean", &T::inputEnableOrDisableRightLean)
            .add("inputEnableOrDisableLeftLean", &T::inputEnableOrDisableLeftLean)
            .add("inputToggleRightLean", &T::inputToggleRightLean)
            .add("inputToggleLeftLean", &T::inputToggleLeftLean)
            .add("inputMoveCameraCloserOrFartherFromPlayer",
                 &T::inputMoveCameraCloserOrFartherFromPlayer)
            .add("inputLookAtTarget", &T::inputLookAtTarget)
            .add("inputToogleCameraRotationInputState", &T::inputToogleCameraRotationInputState)
            .add("inputSetExtraCameraRotation", &T::inputSetExtraCameraRotation);
    return &table;
}
