// Views (third person, first person, full-body awareness), aiming over either shoulder, crouch
// and the move-away camera, each with its camera state; running shakes and head-bob requests are
// relayed to the head bob.
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"

#include "src/character/appearance/wornPiecesView.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravityObjectManager.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/characterStateIconSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/scanner/scannerSystem.h"

namespace {

// The character's own parts the view change tells: the rig's reference when scene data set one,
// else the part the character's registry names.
grabObjects* grabSystemOf(const Ref<grabObjects>& own, const playerController* controller) {
    // The scene's own link wins; the registry is asked only when that link is empty. The result
    // may still be null, and callers test it.
    if (grabObjects* grab = own.get()) return grab;
    const auto* registry =
        controller ? controller->sceneObject().getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getGrabObjects() : nullptr;
}

playerWeaponsManager* weaponsOf(const playerController* controller) {
    const auto* registry =
        controller ? controller->sceneObject().getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getPlayerWeaponsManager() : nullptr;
}

}  // namespace

// One key serves several cases: it changes the free view, swaps the aiming shoulder when view
// changes are disabled, or moves between a locked view and a temporary free one. A character that
// is using a device, is in a menu or cannot move ignores it.
void playerCamera::inputChangeCameraView() {
    playerController* controller = playerControllerManager.get();
    if (controller && (controller->isUsingDevice() || controller->isUsingSubMenu() ||
                       controller->isPlayerMenuActive() || !controller->canMove))
        return;
    const bool free = cameraType == typeOfCamera::free;
    // A free view borrowed from a locked one does not count as the camera's own, because its
    // presses must be able to lead back to the locked view.
    const bool ownFreeView = free && !temporalCameraViewToLockedCameraActive;
    if (changeCameraViewEnabled) {
        if (const playerWeaponsManager* weapons = weaponsOf(controller);
            weapons && weapons->isEditinWeaponAttachments())
            return;
        if (toogleCameraViewToThirdFirstAndLockedEnabled) {
            // With the toggle on and a locked view that allows it, presses go round in a circle.
            // From locked, the first press gives the temporary free view and raises
            // changeToNextFreeViewActive; the second changes the view and clears it; the third
            // finds it cleared and goes back to locked.
            if (free && (!temporalCameraViewToLockedCameraActive || changeToNextFreeViewActive)) {
                changeTypeView();
                changeToNextFreeViewActive = false;
                return;
            }
            // Back to the locked view passes through third person in the same press; the next
            // press from the locked view takes the free views again.
            if (fullBodyAwarenessActive || firstPersonActive) changeTypeView();
            changeToNextFreeViewActive = true;
        } else if (ownFreeView) {
            changeTypeView();
            return;
        }
    } else if (ownFreeView) {
        // With view changes disabled, the key still swaps the shoulder while aiming.
        changeAimSide();
        return;
    }
    // A locked view that allows it takes a temporary free view, and the press after the free
    // views goes back to the locked one (a following view then starts at the character).
    lockedCameraSystem::cameraAxis* record = currentLockedCameraAxisInfo;
    // Without a locked camera record, or with one that forbids it, the press ends here.
    if (!record || !record->canChangeCameraToFreeViewByInput) return;
    if (temporalCameraViewToLockedCameraActive) {
        // Cleared before the switch, so the camera no longer counts as being in a temporary view
        // while the locked one is set up.
        temporalCameraViewToLockedCameraActive = false;
        // Up only while this switch runs, which marks it as caused by the player's key.
        activatingLockedCameraByInputActive = true;
        setCameraToFreeOrLocked(typeOfCamera::locked, record);
        activatingLockedCameraByInputActive = false;
    } else {
        setCameraToFreeOrLocked(typeOfCamera::free, record);
        temporalCameraViewToLockedCameraActive = true;
    }
}

void playerCamera::changeCameraToThirdOrFirstView() {
    playerController* controller = playerControllerManager.get();
    // Unlike changeCameraView, this entry refuses the change during third-person aiming or while
    // the scanner mode is active.
    if (controller && controller->aimingInThirdPerson) return;
    if (scannerSystem* scanner = scannerManager.get(); scanner && scanner->scannerModeIsActivated)
        return;
    changeCameraView();
}

void playerCamera::changeCameraToThirdOrFirstView(bool state) {
    // A request for the view already in use is dropped, since the call below toggles and would
    // leave it.
    if (state == firstPersonActive) return;
    changeCameraToThirdOrFirstView();
}

void playerCamera::changeTypeView() {
    // The shoulder comes first because changeAimSide does nothing once first person is active. It
    // also does nothing unless the character is aiming.
    changeAimSide();
    changeCameraView();
}

// Toggles the view and then tells the other systems. The view flags and camera state are settled
// first, because the calls further down pass those flags on.
void playerCamera::changeCameraView() {
    const bool fba = fullBodyAwarenessEnabled && !usingGenericModelActive;
    if (fba) {
        // With full-body awareness enabled the toggle runs between that view and third person, so
        // firstPersonActive stays false. The flag flips before deactivateFirstPersonCamera, which
        // picks the state from it: turning it on while crouched selects the full-body crouch
        // state.
        firstPersonActive = false;
        fullBodyAwarenessActive = !fullBodyAwarenessActive;
        deactivateFirstPersonCamera();
    } else if (firstPersonActive) {
        deactivateFirstPersonCamera();
    } else {
        activateFirstPersonCamera();
    }
    setFirstOrThirdHeadBobView(firstPersonActive);
    if (playerController* controller = playerControllerManager.get()) {
        controller->setLastTimeMoved();
        SceneObject& character = controller->sceneObject();
        auto* registry = character.getComponent<playerComponentsManager>();
        // The powers move their shooting point to the view and drop a running aim; the gravity
        // shows its arrow only in third person.
        otherPowers* powers = registry ? registry->getOtherPowers() : nullptr;
        // A character without a registry, or whose registry names no powers, is searched for the
        // component directly; gravity below follows the same rule.
        if (!powers) powers = character.getComponent<otherPowers>();
        if (powers) powers->changeCameraToThirdOrFirstView(firstPersonActive);
        gravitySystem* gravity = registry ? registry->getGravitySystem() : nullptr;
        if (!gravity) gravity = character.getComponent<gravitySystem>();
        if (gravity) gravity->changeCameraView(firstPersonActive);
    }
    // Out of first person (and on every full-body-awareness switch) an object held floating
    // before the eyes is let go; into it, the grab aims with the view.
    if (grabObjects* grab = grabSystemOf(grabObjectsManager, playerControllerManager.get())) {
        if (firstPersonActive)
            grab->setAimingState(true);
        else
            grab->checkIfDropObjectIfNotPhysical(true);
    }
    // The weapons follow the view to their new parents.
    if (playerWeaponsManager* weapons = weaponsOf(playerControllerManager.get())) {
        // Full-body awareness hands the weapons the camera pivot; the ordinary views only tell
        // them whether first person is on.
        if (fba)
            weapons->setFullBodyAwarenessActiveState(fullBodyAwarenessActive, false,
                                                     pivotCameraTransform.get());
        else
            weapons->setCurrentWeaponsParent(firstPersonActive);
    }
    if (fba) {
        // This view snaps into place. The target is copied into currentState first, because the
        // placing step reads currentState and would otherwise use the old offsets.
        resetCurrentCameraStateAtOnce();
        configureCameraAndPivotPositionAtOnce();
    } else {
        // The ordinary views end a running lean and put the pivot at the target state's offset.
        checkResetLeanState(true);
    }
}

void playerCamera::activateFirstPersonCamera() {
    // Set before updatePlayerStatesToView, which passes this flag to the character, its meshes and
    // its weapons.
    firstPersonActive = true;
    setCameraState(crouching ? defaultFirstPersonCrouchStateName : defaultFirstPersonStateName);
    updatePlayerStatesToView();
}

void playerCamera::deactivateFirstPersonCamera() {
    firstPersonActive = false;
    // Leaving first person can lead to two views, so fullBodyAwarenessActive must already hold its
    // new value here.
    if (fullBodyAwarenessActive)
        setCameraState(crouching ? defaultFullBodyAwarenessCrouchStateName
                                 : defaultFullBodyAwarenessStateName);
    else
        setCameraState(crouching ? defaultThirdPersonCrouchStateName : defaultThirdPersonStateName);
    updatePlayerStatesToView();
}

// Shared last step of both view changes: brings the character's animator, feet, carried object,
// ground state, meshes, head bob and weapons into line with the view flags. Call it only after
// those flags are final.
void playerCamera::updatePlayerStatesToView() {
    playerController* controller = playerControllerManager.get();
    // First person moves the body without its animator, and without the feet's steps.
    if (controller) controller->checkAnimatorIsEnabled(firstPersonActive);
    checkCharacterStateIconForViewChange();
    if (controller) controller->setFootStepManagerState(firstPersonActive);
    // An object carried in the hands moves to the carry point of the new view.
    if (grabObjects* grab = grabSystemOf(grabObjectsManager, controller))
        grab->checkPhysicalObjectGrabbedPosition(firstPersonActive);
    // The animator's ground value is measured again: the new view may have switched it on.
    bool onGround = false;
    // Without a controller onGround stays false and is not used.
    if (controller) {
        onGround = controller->checkIfPlayerOnGroundWithRaycast();
        controller->setPlayerOnGroundState(onGround);
        controller->setOnGroundAnimatorIDValue(onGround);
        controller->setFirstPersonViewActiveState(firstPersonActive);
        controller->setFullBodyAwarenessActiveState(fullBodyAwarenessActive);
    }
    // The event fires on every pass here while the feature is enabled, so entering the view and
    // leaving it each have their own event.
    if (fullBodyAwarenessEnabled && useEventOnFBAViewChange)
        (fullBodyAwarenessActive ? eventOnEnableFBA : eventOnDisableFBA).invoke();
    // The camera looks out from inside the head in first person: the body is not drawn then.
    if (controller) {
        // A generic model is drawn by the external mesh list, so that list is hidden instead of
        // the character's own mesh.
        if (usingGenericModelActive)
            controller->setExternalCharacterMeshListGameObjectState(!firstPersonActive);
        else
            controller->setCharacterMeshGameObjectState(!firstPersonActive);
        // What the character wears goes with the body, a piece put on in first person too.
        wornPiecesView::setHiddenState(controller->sceneObject(), firstPersonActive);
    }
    if (useEventOnThirdFirstPersonViewChange)
        (firstPersonActive ? setFirstPersonEvent : setThirdPersonEvent).invoke();
    // A view change drops the custom shoulder states for standing and crouching, so the next aim
    // uses the default names. The pause flag lets them survive.
    if (!useCustomThirdPersonAimActivePaused)
        useCustomThirdPersonAimActive = useCustomThirdPersonAimCrouchActive = false;
    // Writes the result measured above once more, without a second raycast, after the events and
    // mesh changes have run.
    if (controller) {
        controller->setPlayerOnGroundState(onGround);
        controller->setOnGroundAnimatorIDValue(onGround);
    }
    if (headBob* bob = headBobManager.get()) bob->setFirstPersonViewActiveState(firstPersonActive);
    if (playerWeaponsManager* weapons = weaponsOf(controller))
        weapons->setFirstPersonViewActiveState(firstPersonActive);
}

void playerCamera::checkCharacterStateIconForViewChange() {
    if (playerController* controller = playerControllerManager.get())
        if (characterStateIconSystem* icons = controller->characterStateIconManager.get())
            icons->checkCharacterStateIconForViewChange();
}

bool playerCamera::isUsingRegularGravity() {
    playerController* controller = playerControllerManager.get();
    gravityObjectManager* gravity = controller ? controller->gravityManager.get() : nullptr;
    // Without a controller or a gravity manager, gravity counts as regular.
    return !gravity || gravity->isUsingRegularGravity();
}

bool playerCamera::isCameraPlacedInFirstPerson() {
    Transform* holder = mainCameraTransform.get();
    Transform* pivot = pivotCameraTransform.get();
    // Judges by the actual placement and not by firstPersonActive, so it can still be false while
    // the camera is on its way. A gap of 0.005 counts as first person and one of 0.01 does not; a
    // missing transform gives false.
    return holder && pivot && Vector3::distance(holder->position(), pivot->position()) < 0.01f;
}

void playerCamera::setFirstOrThirdHeadBobView(bool state) {
    if (headBob* bob = headBobManager.get()) bob->setFirstOrThirdHeadBobView(state);
}

// ---- Aiming ----

void playerCamera::selectAimState() {
    // The cases are tried in order: a locked camera ignores shoulder and crouch, full-body
    // awareness ignores the shoulder, and only then do side, crouch and custom names decide.
    if (cameraType == typeOfCamera::locked) {
        setCameraState(defaultLockedCameraStateName);
        return;
    }
    if (fullBodyAwarenessActive) {
        setCameraState(crouching ? defaultFullBodyAwarenessCrouchAimStateName
                                 : defaultFullBodyAwarenessAimStateName);
        return;
    }
    const bool right = aimSide == sideToAim::Right;
    // Standing and crouching have separate custom flags. Crouched on the left shoulder without the
    // crouch flag, the default left crouch state is chosen even if the standing flag is on.
    if (crouching)
        setCameraState(useCustomThirdPersonAimCrouchActive
                           ? (right ? customDefaultThirdPersonAimRightCrouchStateName
                                    : customDefaultThirdPersonAimLeftCrouchStateName)
                           : (right ? defaultThirdPersonAimRightCrouchStateName
                                    : defaultThirdPersonAimLeftCrouchStateName));
    else
        setCameraState(useCustomThirdPersonAimActive
                           ? (right ? customDefaultThirdPersonAimRightStateName
                                    : customDefaultThirdPersonAimLeftStateName)
                           : (right ? defaultThirdPersonAimRightStateName
                                    : defaultThirdPersonAimLeftStateName));
}

void playerCamera::activateAiming() {
    aimingInThirdPerson = true;
    // A locked view has no shoulder states, so the custom ones are dropped before the state is
    // selected, unless they are paused.
    if (cameraType == typeOfCamera::locked && !useCustomThirdPersonAimActivePaused)
        useCustomThirdPersonAimActive = useCustomThirdPersonAimCrouchActive = false;
    selectAimState();
    calibrateAccelerometer();
}

void playerCamera::deactivateAiming() {
    aimingInThirdPerson = false;
    // Custom aim states last for one aim unless the pause flag keeps them.
    if (!useCustomThirdPersonAimActivePaused)
        useCustomThirdPersonAimActive = useCustomThirdPersonAimCrouchActive = false;
    // Follows the same order as selectAimState, but ends in the plain state of each view and not
    // the aiming one.
    if (cameraType == typeOfCamera::locked)
        setCameraState(defaultLockedCameraStateName);
    else if (fullBodyAwarenessActive)
        setCameraState(crouching ? defaultFullBodyAwarenessCrouchStateName
                                 : defaultFullBodyAwarenessStateName);
    else
        setCameraState(crouching ? defaultThirdPersonCrouchStateName : defaultThirdPersonStateName);
}

void playerCamera::changeAimSide(int value) {
    if (fullBodyAwarenessActive) return;
    // Only 1 means right; every other value, 0 included, means left. Full-body awareness has no
    // shoulder and returns earlier.
    aimSide = value == 1 ? sideToAim::Right : sideToAim::Left;
    selectAimState();
}

void playerCamera::changeAimSide() {
    playerController* controller = playerControllerManager.get();
    // Reads the controller's aiming flag, not the camera's own, and without a controller there is
    // no swap.
    if (!changeCameraSideActive || !controller || !controller->aimingInThirdPerson) return;
    // An aim that comes from shooting keeps its shoulder.
    if (checkToKeepAfterAimingFromShooting || aimingFromShooting) return;
    if (firstPersonActive || fullBodyAwarenessActive) return;
    setAimModeSide(true);
}

void playerCamera::setAimModeSide(bool state) {
    if (state) {
        // The side flips before the state is selected, because selectAimState reads aimSide.
        aimSide = aimSide == sideToAim::Right ? sideToAim::Left : sideToAim::Right;
        selectAimState();
    } else if (aimSide != sideToAim::Right) {
        aimSide = sideToAim::Left;
    }
}

// Sets the names for the next state selection and does not move the camera itself. An empty name
// falls back to the default of that side, so one shoulder can be customised alone. Switching off
// leaves the stored names, which are not read while the flag is down.
void playerCamera::setUseCustomThirdPersonAimActiveState(bool state, const std::string& right,
                                                         const std::string& left) {
    useCustomThirdPersonAimActive = state;
    if (!state) return;
    customDefaultThirdPersonAimRightStateName =
        right.empty() ? defaultThirdPersonAimRightStateName : right;
    customDefaultThirdPersonAimLeftStateName =
        left.empty() ? defaultThirdPersonAimLeftStateName : left;
}

// The crouching pair works like the standing one but under its own flag, so each can be active
// without the other.
void playerCamera::setUseCustomThirdPersonAimCrouchActiveState(bool state, const std::string& right,
                                                               const std::string& left) {
    useCustomThirdPersonAimCrouchActive = state;
    if (!state) return;
    customDefaultThirdPersonAimRightCrouchStateName =
        right.empty() ? defaultThirdPersonAimRightCrouchStateName : right;
    customDefaultThirdPersonAimLeftCrouchStateName =
        left.empty() ? defaultThirdPersonAimLeftCrouchStateName : left;
}

// ---- Crouch and move away ----

void playerCamera::crouch(bool isCrouching) {
    // In a locked view the camera state stays, and only the crouch flag is recorded for later.
    if (cameraType == typeOfCamera::free) {
        if (isCrouching)
            setCameraState(fullBodyAwarenessActive ? defaultFullBodyAwarenessCrouchStateName
                           : firstPersonActive     ? defaultFirstPersonCrouchStateName
                                                   : defaultThirdPersonCrouchStateName);
        else
            setCameraState(fullBodyAwarenessActive ? defaultFullBodyAwarenessStateName
                           : firstPersonActive     ? defaultFirstPersonStateName
                                                   : defaultThirdPersonStateName);
    }
    // Must be stored before activateAiming, which reads it. Crouching while aiming over the left
    // shoulder first selects the plain crouch state, then replaces it at once with the left crouch
    // aim.
    crouching = isCrouching;
    if (!firstPersonActive && aimingInThirdPerson) activateAiming();
}

void playerCamera::moveAwayCamera() {
    playerController* controller = playerControllerManager.get();
    // Moving away makes sense only for the plain third-person view, so locked, aiming,
    // first-person, full-body and zero-gravity cases are left alone.
    if (cameraType == typeOfCamera::locked || aimingInThirdPerson || firstPersonActive ||
        fullBodyAwarenessActive || (controller && controller->zeroGravityModeOn))
        return;
    // A crouched character is asked to stand first. The second check catches one that is still
    // crouched afterwards, and then the camera stays put.
    if (controller && controller->isCrouching()) controller->crouch();
    if (controller && controller->isCrouching()) return;
    // Acts as a toggle: a second call from the move-away state goes back to third person.
    setCameraState(currentStateName == defaultMoveCameraAwayStateName
                       ? defaultThirdPersonStateName
                       : defaultMoveCameraAwayStateName);
}

void playerCamera::inputMoveCamerAway() {
    if (cameraActionsInputEnabled && cameraType == typeOfCamera::free && cameraCanBeUsed &&
        settings.moveAwayCameraEnabled)
        moveAwayCamera();
}

// ---- Shakes and head bob ----

void playerCamera::setShakingCameraActiveState(bool state) {
    // The current state can refuse the start of a shake, but a stop always goes through.
    if (state && currentState.ignoreCameraShakeOnRunState) return;
    settings.shakingCameraActive = state;
}

void playerCamera::setShakeCameraState(bool state, const std::string& stateName) {
    setShakingCameraActiveState(state);
    currentCameraShakeStateName = stateName;
}

void playerCamera::startShakeCamera() {
    setShakeCameraState(true, "Shaking");
}

// Writes the flags directly and also returns the head bob to its default state, which
// setShakeCameraState with false does not do.
void playerCamera::stopShakeCamera() {
    settings.shakingCameraActive = false;
    settings.accelerateShaking = false;
    if (headBob* bob = headBobManager.get()) bob->setDefaultState();
}

// This relay and the ones below do nothing when the rig has no head bob.
void playerCamera::playOrPauseHeadBob(bool state) {
    if (headBob* bob = headBobManager.get()) bob->playOrPauseHeadBob(state);
}

void playerCamera::stopAllHeadbobMovements() {
    if (headBob* bob = headBobManager.get()) bob->stopAllHeadbobMovements();
}

void playerCamera::pauseHeadBodWithDelay(float delayAmount) {
    if (headBob* bob = headBobManager.get()) bob->pauseHeadBodWithDelay(delayAmount);
}

void playerCamera::setHeadbobState(const std::string& headBobStateName) {
    if (headBob* bob = headBobManager.get()) bob->setState(headBobStateName);
}

void playerCamera::setDefaultHeadbobState() {
    if (headBob* bob = headBobManager.get()) bob->setDefaultState();
}

// ---- Driving and parenting ----

void playerCamera::setDrivingState(bool state) {
    driving = state;
    // The head collider's state is the opposite of driving: off on entering, on again on leaving.
    setHeadColliderStateOnFBA(!state);
    // Passing false ends a lean but skips the extra reset of the pivot's position.
    checkResetLeanState(false);
}

// Under a new parent (a moving platform, a vehicle) the character and the rig ride along; on
// release both keep only their heading, so no tilt of the carrier stays behind.
void playerCamera::setPlayerAndCameraParent(Transform* newParent) {
    Transform* root = rig();
    playerController* controller = playerControllerManager.get();
    Transform* character = controller ? &controller->transform() : nullptr;
    if (character) character->setParent(newParent);
    root->setParent(newParent);
    // Without a controller gravity counts as regular. On a surface with another normal the tilt
    // belongs to the character, so it is kept on release.
    const bool regularGravity = !controller || controller->currentNormal == Vector3::up();
    if (!newParent && regularGravity) {
        // Only the heading survives: a release at (10, 90, 5) leaves (0, 90, 0).
        if (character) character->setRotation(Quaternion::euler(0, character->eulerAngles().y, 0));
        root->setRotation(Quaternion::euler(0, root->eulerAngles().y, 0));
    }
}

// A lean, or its way back, ends at once: the lean pivot is level and the pivot back on the rig.
void playerCamera::checkResetLeanState(bool resetPivotCameraTransform) {
    // The second flag covers a lean that has ended but whose camera pivot is still waiting to
    // leave the lean pivot. With both flags down there is no lean to clear.
    if (leanActive || checkToRemoveMainCameraPivotFromLeanPivot) {
        leanActive = checkToRemoveMainCameraPivotFromLeanPivot = false;
        // The running amounts are zeroed too, so the next lean starts from level and not from
        // where this one broke off.
        currentLeanAmountToLerp = 0;
        currentPivotRotationZ = 0;
        obstacleOnLeanDetected = false;
        if (Transform* lean = pivotLeanTransform.get())
            lean->setLocalRotation(Quaternion::identity());
        removeMainCameraPivotFromLeanPivot();
    }
    // Runs even when there was no lean, so a view change gets the target state's pivot offset
    // either way.
    if (resetPivotCameraTransform) resetPivotCameraTransformLocalPosition();
}
