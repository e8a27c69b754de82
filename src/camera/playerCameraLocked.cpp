// Locked camera mode: switching the rig into a locked view from a zone's view record and back to
// the free camera, what it copies from the record and tells the rest of the character on the way
// in and out, the smooth transition and the record's enter and exit events.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/camera/setTransparentSurfaces.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

using Record = lockedCameraSystem::cameraAxis;

namespace {

// Accepts null, so callers can pass the result of a reference that may be empty.
playerComponentsManager* registryOf(SceneObject* character) {
    return character ? character->getComponent<playerComponentsManager>() : nullptr;
}

// The main camera's own transform (the object carrying the scene camera), or null when the
// camera sits on the free rig's holder itself: moving it would carry the free rig along.
Transform* cameraObjectOf(Camera* camera, const Transform* holder) {
    if (!camera || &camera->transform() == holder) return nullptr;
    return &camera->transform();
}

}  // namespace

// The player's value is the one enterLockedCamera copied from the last 2.5D record. A camera used
// by AI has no such record value and takes its custom transform if one is set and still exists,
// else the stored position.
Vector3 playerCamera::getOriginalLockedCameraPivotPosition() {
    if (!usedByAI) return originalLockedCameraPivotPosition;
    if (useCustomOriginalLockedCameraPivotPositionTransform)
        if (Transform* custom = customOriginalLockedCameraPivotPositionTransform.get())
            return custom->position();
    return customOriginalLockedCameraPivotPosition;
}

// The camera and the controller each hold this flag, so changes go through here to keep the two in
// step.
void playerCamera::setMoveInXAxisOn2_5dState(bool state) {
    moveInXAxisOn2_5d = state;
    if (playerController* controller = playerControllerManager.get())
        controller->setMoveInXAxisOn2_5dState(state);
}

// Only the yaw is copied, which keeps the frame level: a view pitched by 40 and turned by 90 gives
// (0, 90, 0), so its forward does not point into the ground.
void playerCamera::setCurrentAxisTransformValues(Transform* newValues) {
    Transform* frame = lockedMainCameraTransform.get();
    if (!frame || !newValues) return;
    frame->setPosition(newValues->position());
    frame->setEulerAngles(Vector3(0, newValues->eulerAngles().y, 0));
}

// The flag follows the request even when the character has no nav mesh system.
void playerCamera::setPlayerNavMeshState(bool state) {
    if (playerComponentsManager* registry = registryOf(playerControllerGameObject.get()))
        if (playerNavMeshSystem* navMesh = registry->getPlayerNavMeshSystem())
            navMesh->setPlayerNavMeshEnabledState(state);
    playerNavMeshEnabled = state;
}

// Accepts a null record, which returnToFreeCamera can pass. The general switch, the switch for
// this event and a bound callback are all needed.
void playerCamera::callLockedCameraEventOnEnter(Record* record) {
    if (record && record->useCameraEvents && record->useCameraEventOnEnter &&
        record->cameraEventOnEnter.hasBoundCallbacks())
        record->cameraEventOnEnter.invoke();
}

void playerCamera::callLockedCameraEventOnExit(Record* record) {
    if (record && record->useCameraEvents && record->useCameraEventOnExit &&
        record->cameraEventOnExit.hasBoundCallbacks())
        record->cameraEventOnExit.invoke();
}

// A locked view cannot be entered without a record, so that request is ignored. Going back to the
// free camera works without one, and the null is passed on.
void playerCamera::setCameraToFreeOrLocked(typeOfCamera state, Record* lockedCameraInfo) {
    if (state == typeOfCamera::locked) {
        if (lockedCameraInfo) enterLockedCamera(lockedCameraInfo);
    } else if (state == typeOfCamera::free) {
        returnToFreeCamera(lockedCameraInfo);
    }
}

// Clears what the player added to a locked view by turning, moving or zooming, so that it does not
// carry over into the next view. It also drops usingLockedZoomOn, so a step that depends on that
// flag has to run first.
void playerCamera::resetLockedViewInputOffsets() {
    currentLockedCameraRotation = Quaternion::identity();
    currentLockedPivotRotation = Quaternion::identity();
    lastTimeLockedSpringRotation = 0;
    lastTimeLockedSpringMovement = 0;
    currentLockedCameraMovementPosition = Vector3::zero();
    currentLockedMoveCameraPosition = Vector3::zero();
    currentLockedLoonAngle = Vector2(0, 0);
    usingLockedZoomOn = false;
}

// Copies the record's layout onto the rig, stores what the free camera needs for its return, tells
// the character's other components, and then moves the camera smoothly or at once. Until near the
// end, previousLockedCameraAxisInfo still means the view being left, and several steps rely on
// that.
void playerCamera::enterLockedCamera(Record* record) {
    currentLockedCameraAxisInfo = record;
    // A temporary free view keeps the record for when the player leaves it.
    if (temporalCameraViewToLockedCameraActive) return;
    currentLockedCameraAxisTransform = record->axis;
    followFixedCameraPosition = record->followFixedCameraPosition;
    // Entering the record already in force only refreshes the axis and the follow flag set above.
    // returnToFreeCamera clears the previous record, so coming back later to the same view runs
    // the whole entry.
    if (record == previousLockedCameraAxisInfo) return;

    stopRotateLockedCameraFixedRotationAmount();
    Camera* camera = getMainCamera();
    Transform* cameraObject = cameraObjectOf(camera, mainCameraTransform.get());
    // Detached first, so that moving the locked rig below does not carry the camera along. It is
    // attached again once the rig stands in the new view.
    if (cameraObject) cameraObject->setParent(nullptr, true);

    Transform* position = lockedCameraPosition.get();
    Transform* axis = lockedCameraAxis.get();
    // Local poses fit a record with its own pivot, as the pivot is placed separately below.
    // Without one, the world poses copied further down replace them.
    if (position && record->cameraPosition)
        position->setLocalPositionAndRotation(record->cameraPosition->localPosition(),
                                              record->cameraPosition->localRotation());
    if (axis && record->axis)
        axis->setLocalPositionAndRotation(record->axis->localPosition(),
                                          record->axis->localRotation());

    // The pivot: at the character when a following view is taken back by input, else at the
    // record's pivot (or, with a zero transition, at the character within the view's limits).
    const Vector3 followed = targetToFollow ? targetToFollow->position() : rig()->position();
    // The record's own pivot would pull a following view away from the character, so when input
    // takes such a view back the pivot starts at the followed position.
    const bool takenBackByInput =
        activatingLockedCameraByInputActive && record->followPlayerPosition;
    if (Transform* recordPivot = record->lockedCameraPivot.get()) {
        if (Transform* pivot = lockedCameraPivot.get()) {
            if (takenBackByInput) {
                pivot->setPosition(followed);
            } else {
                pivot->setRotation(recordPivot->rotation());
                // The limits read this record's settings.
                pivot->setPosition(record->useZeroCameraTransition ? getPositionToLimit(false)
                                                                   : recordPivot->position());
            }
        }
    } else if (takenBackByInput) {
        if (Transform* pivot = lockedCameraPivot.get()) pivot->setPosition(followed);
    } else {
        if (axis && record->axis)
            axis->setPositionAndRotation(record->axis->position(), record->axis->rotation());
        if (position && record->cameraPosition)
            position->setPositionAndRotation(record->cameraPosition->position(),
                                             record->cameraPosition->rotation());
    }
    if (Transform* parent = lookCameraParent.get())
        parent->setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());

    // Runs only when coming from the free camera; moving from one locked view to another keeps
    // what was stored the first time.
    if (!cameraCurrentlyLocked) {
        previousLockedCameraAxisTransform = mainCameraTransform;
        // Read before the change to third person on the next line, as returnToFreeCamera uses it
        // to restore first person.
        previouslyInFirstPerson = firstPersonActive;
        if (firstPersonActive) changeCameraToThirdOrFirstView(false);
        stopAllHeadbobMovements();
        stopShakeCamera();
        cameraCurrentlyLocked = true;
    }
    // On entry from the free camera this is the main camera's transform, so the frame starts with
    // the heading the player had before the switch.
    if (Transform* previousAxis = previousLockedCameraAxisTransform.get())
        setCurrentAxisTransformValues(previousAxis);
    lockedCameraCanFollow = false;

    playerController* controller = playerControllerManager.get();
    if (record->use2_5dView) {
        if (Transform* pivot = lookCameraPivot.get(); pivot && record->pivot2_5d)
            pivot->setLocalPositionAndRotation(record->pivot2_5d->localPosition(),
                                               record->pivot2_5d->localRotation());
        if (Transform* look = lookCameraDirection.get(); look && record->lookDirection2_5d)
            look->setLocalPositionAndRotation(record->lookDirection2_5d->localPosition(),
                                              record->lookDirection2_5d->localRotation());
        if (controller) controller->set3dOr2_5dWorldType(false);
        using2_5ViewActive = true;
        // Kept for getOriginalLockedCameraPivotPosition, which hands it out for cameras not used
        // by AI.
        originalLockedCameraPivotPosition = record->originalLockedCameraPivotPosition;
        setMoveInXAxisOn2_5dState(record->moveInXAxisOn2_5d);
        if (record->useDefaultZValue2_5d) movePlayerToDefaultHorizontalValue2_5d();
        clampAimDirections = record->clampAimDirections;
        numberOfAimDirections = record->numberOfAimDirections;
        horizontalCameraLimitActiveOnGround = false;
    } else {
        setMoveInXAxisOn2_5dState(false);
        if (controller) controller->set3dOr2_5dWorldType(true);
        using2_5ViewActive = false;
        horizontalCameraLimitActiveOnGround = true;
    }

    // The nav mesh is switched only when the setting differs from that of the view before. Two
    // point-and-click views in a row enable it once, and the next ordinary view disables it.
    if (record->usePointAndClickSystem) {
        if (!usingPlayerNavMeshPreviously) setPlayerNavMeshState(true);
    } else if (usingPlayerNavMeshPreviously) {
        setPlayerNavMeshState(false);
    }
    usingPlayerNavMeshPreviously = record->usePointAndClickSystem;

    if (record->useTopDownView) {
        if (Transform* pivot = lookCameraPivot.get(); pivot && record->topDownPivot)
            pivot->setLocalPositionAndRotation(record->topDownPivot->localPosition(),
                                               record->topDownPivot->localRotation());
        if (Transform* look = lookCameraDirection.get(); look && record->topDownLookDirection)
            look->setLocalPositionAndRotation(record->topDownLookDirection->localPosition(),
                                              record->topDownLookDirection->localRotation());
        useTopDownView = true;
        if (record->showCameraCursorWhenNotAiming) setLookDirection = true;
    } else {
        useTopDownView = false;
        // Only a top-down view keeps a lock across the switch; entering another kind of view ends
        // it, including one begun in the free camera.
        setLookAtTargetState(false, nullptr);
    }

    useMouseInputToRotateCameraHorizontally = false;
    // Has to be read before the type changes on the next line. It decides later whether an aim
    // started in the free camera is ended.
    previouslyOnFreeCamera = cameraType == typeOfCamera::free;
    cameraType = typeOfCamera::locked;
    // From here the view's place is local zero under this parent. The smooth path eases the
    // camera's local pose to it, and the other path sets it outright.
    if (cameraObject && position) cameraObject->setParent(position, true);

    const bool hadPrevious = previousLockedCameraAxisInfo != nullptr;
    if (record->smoothCameraTransition) {
        lockedCameraMovement(true);
        if (record->useDifferentCameraFov) setMainCameraFov(record->fovValue, zoomSpeed);
        if (hadPrevious && usingLockedZoomOn)
            setMainCameraFov(currentState.initialFovValue, zoomSpeed);
    } else {
        // A transition still running from an earlier switch would go on moving the camera after
        // the cut, so it is stopped first. The coroutine would set lockedCameraChanged at its end;
        // here it is set directly.
        stopLockedCameraMovementCoroutine();
        lockedCameraMoving = false;
        if (cameraObject)
            cameraObject->setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        lockedCameraChanged = true;
        if (record->useDifferentCameraFov) quickChangeFovValue(record->fovValue);
        if (hadPrevious && usingLockedZoomOn) quickChangeFovValue(currentState.initialFovValue);
    }

    if (controller)
        controller->setLockedCameraState(true, record->useTankControls,
                                         record->useRelativeMovementToLockedCamera,
                                         record->playerCanMoveOnAimInTankMode);

    // Comes after the field of view has been handled, because that step reads usingLockedZoomOn
    // and the reset clears it. The root motion of the old view is put back here, before the new
    // record applies its own further down.
    if (Record* previous = previousLockedCameraAxisInfo) {
        if (usingLockedZoomOn || previous->cameraCanRotate || previous->canMoveCamera)
            resetLockedViewInputOffsets();
        if (previous->changeRootMotionActive && controller)
            controller->setOriginalUseRootMotionActiveState();
    }

    if (record != previousLockedCameraAxisInfo) {
        // The old view's exit event goes out before the new view's enter event, and the previous
        // record is replaced between the two.
        if (previousLockedCameraAxisInfo) callLockedCameraEventOnExit(previousLockedCameraAxisInfo);
        previousLockedCameraAxisInfo = record;
    }
    callLockedCameraEventOnEnter(record);

    // Starting values taken from where the pivot now stands. For a pivot at (4, 2, 9) the vertical
    // one is 2 and the horizontal one is 4 when movement runs along x, or 9 when it runs along z.
    if (record->lockedCameraPivot)
        if (Transform* pivot = lockedCameraPivot.get()) {
            newVerticalPosition = pivot->position().y;
            newHorizontalPosition =
                record->moveInXAxisOn2_5d ? pivot->position().x : pivot->position().z;
        }

    // The look angle is split over two transforms: pitch goes to the camera position and yaw to
    // the axis. An angle of (20, 45) tilts the first by 20 and turns the second by 45.
    if (record->lookAtPlayerPosition) {
        calculateLockedCameraLookAtPlayerPosition();
        if (position)
            position->setLocalRotation(Quaternion::euler(currentLockedLimitLookAngle.x, 0, 0));
        if (axis) axis->setLocalRotation(Quaternion::euler(0, currentLockedLimitLookAngle.y, 0));
    }

    horizontalOffsetOnSide = Vector3::zero();
    horizontalOffsetOnSideOnMoving = Vector3::zero();
    verticalOffsetOnMove = Vector3::zero();

    playerComponentsManager* registry = registryOf(playerControllerGameObject.get());
    if (setTransparentSurfaces* surfaces =
            registry ? registry->getSetTransparentSurfaces() : nullptr) {
        surfaces->setCheckSurfaceActiveState(record->useTransparetSurfaceSystem);
        surfaces->setLockedCameraActiveState(true);
    }
    // Remembered so that returnToFreeCamera turns the surface check off only if the last view had
    // it on.
    usingSetTransparentSurfacesPreviously = record->useTransparetSurfaceSystem;

    // An empty name means no free state is stored yet. Later locked views find it filled and leave
    // it alone, so the return leads to the state from before the first one. First person was
    // already left above, hence the choice by the stored flag and not by firstPersonActive.
    if (previousFreeCameraStateName.empty()) {
        previousFreeCameraStateName =
            previouslyInFirstPerson ? defaultFirstPersonStateName : defaultThirdPersonStateName;
        setCameraState(defaultLockedCameraStateName);
        resetCurrentCameraStateAtOnce();
        resetPivotCameraTransformLocalPosition();
    }

    if (record->changeRootMotionActive && controller)
        controller->useRootMotionActive = record->useRootMotionActive;

    playerWeaponsManager* weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
    // Applies only to an aim begun in the free third-person camera. A switch between locked views
    // leaves the aim as it is.
    if (previouslyOnFreeCamera && !previouslyInFirstPerson && weapons && weapons->isAimingWeapons())
        weapons->inputAimWeapon();

    enableOrDisableMainCameraReticle(false);
    lockedCameraZoomMovingCameraValue = 0;
    if (record->disablePreviousCameraLimitSystem) useCameraLimit = false;
    if (controller) {
        // The record overrides these controller settings only where it says so; otherwise those of
        // the view before remain. returnToFreeCamera resets both.
        if (record->setDeactivateRootMotionOnStrafeActiveOnLockedViewValue)
            controller->setDeactivateRootMotionOnStrafeActiveOnLockedViewState(
                record->deactivateRootMotionOnStrafeActiveOnLockedView);
        if (record->setCanMoveWhileAimLockedCameraState)
            controller->canMoveWhileAimLockedCamera = record->canMoveWhileAimLockedCamera;
    }

    if (record->putCameraOutsideOfPivot && cameraObject) {
        // The holder is created on first use and kept for later views. It takes the camera's
        // present pose before becoming its parent, so the camera does not jump and no longer moves
        // with the locked pivot.
        if (!putCameraOutsideOfPivotTransform)
            putCameraOutsideOfPivotTransform =
                &SceneObject::create("Put Camera Outside Of Pivot Transform").transform();
        Transform* holder = putCameraOutsideOfPivotTransform.get();
        holder->setPositionAndRotation(cameraObject->position(), cameraObject->rotation());
        cameraObject->setParent(holder, true);
    }

    if (headBob* bob = headBobManager.get()) bob->setCameraTypeFreeState(false);
    lockedCameraRotationInputToggleActive = false;
}

// The record passed in may be null and supplies the direction and the transition for the way back,
// while previousLockedCameraAxisInfo is the view being left. Only the 2.5D reset at the end runs
// if the camera is already free.
void playerCamera::returnToFreeCamera(Record* record) {
    playerController* controller = playerControllerManager.get();
    playerComponentsManager* registry = registryOf(playerControllerGameObject.get());
    playerWeaponsManager* weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
    Transform* cameraObject = cameraObjectOf(getMainCamera(), mainCameraTransform.get());

    if (cameraType != typeOfCamera::free) {
        stopRotateLockedCameraFixedRotationAmount();
        // Aboard a vehicle the main camera goes to the vehicle's camera, so the free rig is
        // neither turned nor eased into place. The type changes at once, as no coroutine will do
        // it later.
        if (controller && controller->isPlayerDriving()) {
            cameraType = typeOfCamera::free;
            cameraCurrentlyLocked = false;
            previousLockedCameraAxisTransform = nullptr;
            controller->setLockedCameraState(false, false, false, true);
            if (usingPlayerNavMeshPreviously) setPlayerNavMeshState(false);
            usingPlayerNavMeshPreviously = false;
            // The vehicle's own camera takes the main camera back; the state is the free one
            // for the driver and the passenger's state for anyone else aboard.
            SceneObject* vehicle = controller->getCurrentVehicle();
            vehicleHUDManager* hub = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
            if (Camera* lens = getMainCamera(); hub && lens)
                hub->setPlayerCameraParentAndPosition(&lens->transform(), this);
            const bool driver = hub && hub->getCurrentDriver() == &controller->sceneObject();
            setCameraState(driver && !previousFreeCameraStateName.empty()
                               ? previousFreeCameraStateName
                               : defaultVehiclePassengerStateName);
        } else {
            // The transition coroutine reads its speed from this record, or uses 1 if it is null.
            currentLockedCameraAxisInfo = record;
            if (showDebugPrint)
                Debug::log("previous free camera state " + previousFreeCameraStateName);
            // Keeps the name beyond the clearing of the member below, since ending an aim further
            // down needs it once more.
            std::string storedState;
            if (!previousFreeCameraStateName.empty()) {
                storedState = previousFreeCameraStateName;
                setCameraState(previousFreeCameraStateName);
                resetCurrentCameraStateAtOnce();
                configureCameraAndPivotPositionAtOnce();
                previousFreeCameraStateName.clear();
            }
            // The free rig looks the way the view did.
            if (record && record->axis) {
                // The heading goes to the rig and the pitch to its pivot, with their other angles
                // kept. An axis with a world yaw of 130 and a local pitch of 25 gives the rig a y
                // of 130 and the pivot an x of 25.
                const Vector3 root = rig()->eulerAngles();
                rig()->setEulerAngles(Vector3(root.x, record->axis->eulerAngles().y, root.z));
                if (Transform* pivot = pivotCameraTransform.get()) {
                    const Vector3 p = pivot->localEulerAngles();
                    pivot->setLocalEulerAngles(
                        Vector3(record->axis->localEulerAngles().x, p.y, p.z));
                }
            }
            // Back under the free rig's holder in its present pose, so that either path below only
            // has to bring the local pose to zero.
            if (cameraObject && mainCameraTransform)
                cameraObject->setParent(mainCameraTransform.get(), true);

            // Worked out while previousLockedCameraAxisInfo still holds the view being left. The
            // lens is reset if that view had its own field of view or a zoom was on.
            const bool resetFov = (previousLockedCameraAxisInfo &&
                                   previousLockedCameraAxisInfo->useDifferentCameraFov) ||
                                  usingLockedZoomOn;
            if (record && record->smoothCameraTransition) {
                // On this path cameraType stays locked until the coroutine finishes, so the calls
                // further down still see a locked view. The other path frees the camera
                // immediately.
                lockedCameraMovement(false);
                if (resetFov) setMainCameraFov(currentState.initialFovValue, zoomSpeed);
            } else {
                stopLockedCameraMovementCoroutine();
                lockedCameraMoving = false;
                cameraType = typeOfCamera::free;
                cameraCurrentlyLocked = false;
                if (cameraObject)
                    cameraObject->setLocalPositionAndRotation(Vector3::zero(),
                                                              Quaternion::identity());
                if (resetFov) quickChangeFovValue(currentState.initialFovValue);
            }

            // The rotation just given to the rig and its pivot already holds the direction, so the
            // accumulated look angles start again from zero.
            lookAngle = Vector2(0, 0);
            previousLockedCameraAxisTransform = nullptr;
            if (controller) controller->setLockedCameraState(false, false, false, true);
            if (usingPlayerNavMeshPreviously) setPlayerNavMeshState(false);
            usingPlayerNavMeshPreviously = false;
            // Ending the aim may leave another camera state behind, so the stored free state is
            // applied again afterwards.
            if (weapons && weapons->isAimingWeapons()) {
                weapons->inputAimWeapon();
                if (!storedState.empty()) setCameraState(storedState);
            }
            // Done last in this branch, after the third-person state and the rig's direction are
            // back in place.
            if (previouslyInFirstPerson) changeCameraToThirdOrFirstView(true);
        }

        setLookAtTargetState(false, nullptr);
        // The zone's own record enters first, then the view being left exits.
        callLockedCameraEventOnEnter(record);
        callLockedCameraEventOnExit(previousLockedCameraAxisInfo);
        // Needs the record of the view being left, so it has to stay ahead of the line that clears
        // it.
        if (previousLockedCameraAxisInfo && previousLockedCameraAxisInfo->changeRootMotionActive &&
            controller)
            controller->setOriginalUseRootMotionActiveState();
        previousLockedCameraAxisInfo = nullptr;
        useCameraLimit = false;
        if (setTransparentSurfaces* surfaces =
                registry ? registry->getSetTransparentSurfaces() : nullptr) {
            if (usingSetTransparentSurfacesPreviously) surfaces->setCheckSurfaceActiveState(false);
            surfaces->setLockedCameraActiveState(false);
        }
        usingSetTransparentSurfacesPreviously = false;
        enableOrDisableMainCameraReticle(true);
        lockedCameraZoomMovingCameraValue = 0;
        if (controller) {
            controller->setDeactivateRootMotionOnStrafeActiveOnLockedViewState(false);
            controller->setOriginalCanMoveWhileAimLockedCameraValue();
        }
        if (headBob* bob = headBobManager.get()) bob->setCameraTypeFreeState(true);
        if (engine::RectTransform* cursor = currentLockedCameraCursor.get())
            cursor->anchoredPosition = Vector2(0, 0);
    }

    // Runs whatever the camera type was, so each call ends with the character back in 3D movement.
    setMoveInXAxisOn2_5dState(false);
    if (controller) controller->set3dOr2_5dWorldType(true);
    using2_5ViewActive = false;
}

// The running transition is stopped before the new one starts; otherwise two coroutines would
// write the camera's local pose in the same frame.
void playerCamera::lockedCameraMovement(bool isBeingSetToLocked) {
    stopRotateLockedCameraFixedRotationAmount();
    stopLockedCameraMovementCoroutine();
    lockedCameraCoroutine = startTask(lockedCameraMovementCoroutine(isBeingSetToLocked));
}

// A stopped coroutine never reaches its own last line, so the moving flag has to be cleared here.
void playerCamera::stopLockedCameraMovementCoroutine() {
    lockedCameraMoving = false;
    stopTask(lockedCameraCoroutine);
}

// Eases the camera from its current local pose to zero under the parent its caller has just given
// it. With a transition speed of 2 and frames of 0.02 seconds, i grows by 0.04 a frame and the
// move takes about 25 frames, or half a second.
engine::Task playerCamera::lockedCameraMovementCoroutine(bool isBeingSetToLocked) {
    lockedCameraMoving = true;
    Transform* cameraObject = cameraObjectOf(getMainCamera(), mainCameraTransform.get());
    if (!cameraObject) co_return;
    const Quaternion startRotation = cameraObject->localRotation();
    const Vector3 startPosition = cameraObject->localPosition();
    float i = 0;
    while (i < 1) {
        // Read anew each frame, since the current record can change or become null while the
        // camera is moving.
        const float speed =
            currentLockedCameraAxisInfo ? currentLockedCameraAxisInfo->cameraTransitionSpeed : 1.0f;
        i += currentDeltaTime * speed;
        // The last step usually overshoots, to 1.03 say. Clamping it to 1 makes the camera land
        // exactly on the parent's pose.
        cameraObject->setLocalRotation(
            Quaternion::lerp(startRotation, Quaternion::identity(), Mathf::clamp01(i)));
        cameraObject->setLocalPosition(
            Vector3::lerp(startPosition, Vector3::zero(), Mathf::clamp01(i)));
        co_await engine::NextFrame{};
    }
    // Reached only by a transition that ran to its end. One that was stopped leaves these flags to
    // whatever replaced it.
    if (isBeingSetToLocked) {
        lockedCameraChanged = true;
    } else {
        cameraType = typeOfCamera::free;
        cameraCurrentlyLocked = false;
    }
    lockedCameraMoving = false;
}
