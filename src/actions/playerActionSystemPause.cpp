// Pausing the character for an action, in its fixed order (every pausing, then the first-time
// steps), and the input groups switched off and on around an action.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/actions/actionEntryAccess.h"
#include "src/actions/playerActionSystemActionScope.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKFootSystem.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/handsOnSurfaceIKSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/ui/pause/menuPause.h"

// Takes control from the player for an action and adjusts controller, camera, weapons, IK, health
// and HUD as the current entry asks. pausePlayer builds one actionScope and hands it down a fixed
// chain of steps; without a definition or an entry it does nothing. Some steps run at every
// pausing, while the first-time ones run only until pausePlayerActivated is set. Member flags link
// the steps and record what was changed or was active before. The methods for input lists switch
// whole input groups and keep each group's earlier state, and walkTask uses them as well.
void playerActionSystem::pausePlayer() {
    actionSystem* definition = currentActionSystem.get();
    actionSystem::actionInfo* found = currentInfo(*this);
    if (!definition || !found) return;
    const actionScope scope{definition, *found, mainPlayerController.get(), mainPlayerCamera.get(),
                            character()};
    // Read once at the start, because pauseOnFirstPausing raises pausePlayerActivated and the
    // steps of one pausing must agree on the answer.
    const bool firstPausing = !pausePlayerActivated;

    if (showDebugPrint)
        log("Pause player " + (scope.controller ? scope.controller->name() : std::string()));
    actionActive = true;
    keepOrDropGrabbedObjectsForAction(scope, firstPausing);
    eventOnStartAction.invoke();
    pauseHeadTrackForAction(scope);
    setControllerForAction(scope);
    // The order of the view steps matters. isFirstPersonActive must be noted before the test below
    // reads it, and an earlier view must be undone before the new one is set up, or the undoing
    // would clear the flags that this action has just raised.
    if (firstPausing) noteViewOnFirstPausing(scope);
    undoViewOfEarlierPausing(scope);
    if (!isFirstPersonActive && scope.camera) adjustFullBodyAwarenessViewForAction(scope);
    pauseInputsForAction(scope);
    pauseMovementInputForAction(scope);
    disableDeviceButtonForAction(scope);
    setActionStateAndGravityForAction(scope);
    pauseHeadBobForAction(scope);
    setColliderForAction(scope);
    ignoreCameraDirectionForAction(scope);
    pauseLimbIKForAction(scope);
    if (firstPausing) pauseOnFirstPausing(scope);
    activateCustomActionsPaused = scope.entry.pauseActivationOfOtherCustomActions;
}

void playerActionSystem::keepOrDropGrabbedObjectsForAction(const actionScope& scope,
                                                           bool firstPausing) {
    const actionSystem::actionInfo& entry = scope.entry;
    if (entry.keepMeleeWeaponGrabbed) QRN_Utils::keepMeleeWeaponGrabbed(scope.self);
    // The rest concerns dropping only: an entry that drops nothing also skips the keep check and
    // leaves the flag at the end unchanged.
    if (!entry.dropGrabbedObjectsOnAction) return;
    if (entry.dropOnlyIfNotGrabbedPhysically)
        QRN_Utils::dropObjectIfNotGrabbedPhysically(scope.self,
                                                    entry.dropIfGrabbedPhysicallyWithIK);
    else
        QRN_Utils::dropObject(scope.self);
    QRN_Utils::checkIfKeepGrabbedObjectDuringAction(
        scope.self, entry.keepGrabbedObjectOnActionIfNotDropped, true);
    // Raised at the first pausing only. A later pausing with another entry can still drop objects,
    // but doesn't raise it.
    if (firstPausing) dropGrabbedObjectsOnActionActivatedPreviously = true;
}

// In full body awareness with the custom option on, customPauseHeadTrackOnFBA alone decides. If it
// is false, the head track keeps running even though pauseHeadTrack is true.
void playerActionSystem::pauseHeadTrackForAction(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    const bool pauseHead = entry.usCustomPauseHeadTrackOnFBA && fullBodyAwarenessView()
                               ? entry.customPauseHeadTrackOnFBA
                               : entry.pauseHeadTrack;
    if (!pauseHead) return;
    if (headTrack* head = mainHeadTrack.get()) head->useSmoothHeadTrackDisable = true;
    if (scope.controller) scope.controller->headTrackCanBeUsed = false;
}

// The controller settings are only switched on here. An entry without an option leaves the value
// of an earlier pausing in place, so these calls can't serve to undo one.
void playerActionSystem::setControllerForAction(const actionScope& scope) {
    playerController* controller = scope.controller;
    if (!controller) return;
    const actionSystem::actionInfo& entry = scope.entry;
    if (entry.actionUsesMovement) controller->actionActiveWithMovement = true;
    if (entry.setNoFrictionOnCollider) {
        controller->physicMaterialAssigmentPaused = true;
        controller->setZeroFrictionMaterial();
    }
    if (entry.forceRootMotionDuringAction) controller->applyRootMotionAlwaysActive = true;
    if (scope.definition->enableAnimatorLayerOnAction)
        controller->enableAnimatorLayerWeight(scope.definition->animatorLayerToEnableName);
}

void playerActionSystem::noteViewOnFirstPausing(const actionScope& scope) {
    const actionSystem& definition = *scope.definition;
    playerCamera* camera = scope.camera;
    // Noted before any switch to third person and not updated after it. A character that began in
    // first person still counts as such for the rest of the pausing, so the full body awareness
    // step is skipped and usingPowersPreviosly becomes false.
    isFirstPersonActive = camera && camera->isFirstPersonActive();
    actionActivatedOnFirstPerson = false;
    firstPersonViewPreviouslyActive = false;
    // An action stays in first person only if it both allows that view and ignores the change to
    // third person. In the other cases the definition or the setting for any action can ask for
    // the switch.
    if (definition.actionsCanBeUsedOnFirstPerson && definition.ignoreChangeToThirdPerson) {
        if (isFirstPersonActive) actionActivatedOnFirstPerson = true;
    } else if (isFirstPersonActive && (definition.changeCameraViewToThirdPersonOnAction ||
                                       changeCameraViewToThirdPersonOnActionOnAnyAction)) {
        // The same call switches in both directions, so it must run only when first person is
        // known to be on. The flag after it records that the view was changed.
        if (camera) camera->changeCameraToThirdOrFirstView();
        firstPersonViewPreviouslyActive = true;
    }
}

// Clears up after an earlier entry's pausing, or after walkTask, which raises the pivot flag too.
// The flags are dropped last because the steps above them, including
// restorePivotParentAndHeadTrackTarget, still read them.
void playerActionSystem::undoViewOfEarlierPausing(const actionScope& scope) {
    playerCamera* camera = scope.camera;
    if (setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive && camera)
        restorePivotParentAndHeadTrackTarget(*camera);
    // The view is switched back only while full body awareness is still off. If it has come back
    // by another way, the same call would turn it off again.
    if (fullBodyAwarenessPreviusolyActive && camera && !camera->fullBodyAwarenessActive)
        camera->changeCameraToThirdOrFirstView();
    setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = false;
    newHeadTrackTargetUsed = false;
    fullBodyAwarenessPreviusolyActive = false;
}

void playerActionSystem::restorePivotParentAndHeadTrackTarget(playerCamera& camera) {
    camera.setPivotCameraTransformOriginalParent();
    camera.resetPivotCameraTransformLocalRotation();
    if (newHeadTrackTargetUsed)
        if (headTrack* head = mainHeadTrack.get()) head->setOriginalCameraTargetToLook();
}

// Needs a camera and doesn't test for one; pausePlayer makes sure of it before the call. Each
// block reads fullBodyAwarenessActive anew, because the first one can leave that view and the
// later ones must then be skipped.
void playerActionSystem::adjustFullBodyAwarenessViewForAction(const actionScope& scope) {
    const actionSystem& definition = *scope.definition;
    const actionSystem::actionInfo& entry = scope.entry;
    playerCamera* camera = scope.camera;
    if (definition.changeCameraViewToThirdPersonOnActionOnFullBodyAwareness &&
        !definition.ignoreChangeToThirdPerson && camera->fullBodyAwarenessActive) {
        camera->changeCameraToThirdOrFirstView();
        fullBodyAwarenessPreviusolyActive = true;
    }
    if (definition.keepCameraRotationToHeadOnFullBodyAwareness &&
        !definition.ignoreChangeToThirdPerson && camera->fullBodyAwarenessActive) {
        camera->setPivotCameraTransformParentCurrentTransformToFollow();
        if (entry.setCustomHeadTrackTargetToLook) lookAtCustomHeadTrackTarget(scope);
        setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = true;
    }
    if (entry.useExtraFollowTransformPositionOffsetActiveFBA && camera->fullBodyAwarenessActive) {
        camera->setExtraFollowTransformPositionOffsetFBA(
            entry.currentExtraFollowTransformPositionOffsetFBA);
        useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive = true;
    }
    // Each camera flag is set together with a member of the same name, which records that the
    // action asked for it. An option the entry leaves out changes neither of the two.
    if (camera->fullBodyAwarenessActive) {
        if (entry.ignorePlayerRotationToCameraOnFBA)
            camera->ignorePlayerRotationToCameraOnFBA = ignorePlayerRotationToCameraOnFBA = true;
        if (entry.ignoreHorizontalCameraRotationOnFBA)
            camera->ignoreHorizontalCameraRotationOnFBA = ignoreHorizontalCameraRotationOnFBA =
                true;
        if (entry.ignoreVerticalCameraRotationOnFBA)
            camera->ignoreVerticalCameraRotationOnFBA = ignoreVerticalCameraRotationOnFBA = true;
    }
}

// The caller changes the pivot's parent first, so the local pitch read here is relative to
// whatever parent that call leaves.
void playerActionSystem::lookAtCustomHeadTrackTarget(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    playerCamera* camera = scope.camera;
    // The look angle keeps the pivot's pitch, brought into -180 ... 180.
    float pitch = camera->getPivotCameraTransform()
                      ? camera->getPivotCameraTransform()->localEulerAngles().x
                      : 0.0f;
    // A pitch of -10 can read as 350, which becomes -10 again here, while 20 stays 20. Without
    // this step the look angle would be set to 350.
    if (pitch > 180) pitch -= 360;
    camera->setLookAngleValue(Vector2(0, pitch));
    if (headTrack* head = mainHeadTrack.get()) {
        if (entry.useCustomHeadTrackTolook)
            head->setCustomHeadTrackToLookInfoByName(entry.customHeadTrackToLookName);
        else
            head->setNewCameraTargetToLookAndAdjustDirectionToPrevious(
                entry.customHeadTrackTargetToLook.get());
    }
    newHeadTrackTargetUsed = true;
}

void playerActionSystem::pauseInputsForAction(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    if (entry.pausePlayerActionsInput && scope.controller)
        scope.controller->playerActionsInputEnabled = false;
    if (playerCamera* camera = scope.camera) {
        if (entry.pausePlayerCameraActionsInput) camera->cameraActionsInputEnabled = false;
        if (entry.pausePlayerCameraViewChange) camera->pausePlayerCameraViewChange = true;
        if (entry.pausePlayerCameraMouseWheel)
            camera->moveCameraPositionWithMouseWheelActive = false;
        if (entry.pausePlayerCameraRotationInput) camera->cameraCanRotate = false;
    }
}

// Stops movement in one of three ways, and the first option that is set wins. The full reset
// returns at once, while the smooth and the plain way both go on to resetOtherInputFields. The
// input values are cleared only in the plain way, and only if the entry asks for it.
void playerActionSystem::pauseMovementInputForAction(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    playerController* controller = scope.controller;
    if (!controller || !entry.pausePlayerMovementInput) return;
    if (entry.resetPlayerMovementInput) {
        controller->changeScriptState(false);
        return;
    }
    if (entry.resetPlayerMovementInputSmoothly) {
        controller->smoothChangeScriptState(false);
    } else {
        controller->setCanMoveState(false);
        if (entry.removePlayerMovementInputValues) controller->resetPlayerControllerInput();
    }
    controller->resetOtherInputFields();
}

void playerActionSystem::disableDeviceButtonForAction(const actionScope& scope) {
    if (scope.entry.pauseInteractionButton)
        if (usingDevicesSystem* devices = mainUsingDevicesSystem.get())
            devices->setUseDeviceButtonEnabledState(false);
}

void playerActionSystem::setActionStateAndGravityForAction(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    playerController* controller = scope.controller;
    if (!controller) return;
    if (entry.actionCanHappenOnAir) controller->actionCanHappenOnAir = true;
    controller->setActionActiveState(true);
    if (!entry.disablePlayerGravity) return;
    // The on-ground animator value is held for the animation's length, and half a second more.
    const float duration =
        actionActivatedOnFirstPerson ? entry.actionDurationOnFirstPerson : entry.animationDuration;
    // A speed of 0 is taken as 1, which avoids a division by zero. An animation of 3 seconds at
    // speed 2 gives 3 / 2 + 0.5 = 2 seconds.
    const float speed = entry.animationSpeed != 0 ? entry.animationSpeed : 1.0f;
    controller->overrideOnGroundAnimatorValue(duration / speed + 0.5f);
    controller->setGravityForcePuase(true);
    controller->checkOnGroungPaused = true;
    // With gravity paused, leftover speed could carry the character on during the animation, so it
    // is set to zero.
    controller->setPlayerVelocityToZero();
    controller->playerOnGroundAnimatorStateOnOverrideOnGround = !entry.disablePlayerOnGroundState;
}

// An entry can stop the present head bob, bar its further use, or both. Only the stop also ends
// the camera shake.
void playerActionSystem::pauseHeadBobForAction(const actionScope& scope) {
    headBob* bob = mainHeadbob.get();
    if (!bob) return;
    const actionSystem::actionInfo& entry = scope.entry;
    if (entry.pauseHeadBob) bob->stopAllHeadbobMovements();
    if (entry.disableHeadBob) bob->headBobCanBeUsed = false;
    if (entry.pauseHeadBob && scope.camera) scope.camera->stopShakeCamera();
}

void playerActionSystem::setColliderForAction(const actionScope& scope) {
    if (Collider* collider = mainCollider.get()) {
        if (scope.entry.disablePlayerCollider) collider->setIsTrigger(true);
        if (scope.entry.disablePlayerColliderComponent) collider->setEnabled(false);
    }
}

void playerActionSystem::ignoreCameraDirectionForAction(const actionScope& scope) {
    playerController* controller = scope.controller;
    if (!controller) return;
    if (scope.entry.ignoreCameraDirectionOnMovement)
        controller->setIgnoreCameraDirectionOnMovementState(true);
    if (scope.entry.ignoreCameraDirectionOnStrafeMovement)
        controller->ignoreCameraDirectionOnStrafeMovement = true;
}

void playerActionSystem::pauseLimbIKForAction(const actionScope& scope) {
    if (scope.entry.disableIKOnFeet)
        if (IKFootSystem* feet = footIK()) feet->setIKFootPausedState(true);
    if (scope.entry.disableIKOnHands)
        if (handsOnSurfaceIKSystem* hands = handsOnSurfaceIK()) {
            hands->setAdjustHandsPausedState(true);
            hands->setSmoothBusyDisableActiveState(true);
        }
}

// These steps store earlier states, such as strafe, weapons and camera, or apply one-time changes,
// such as health. If they ran again for a later entry of the same action, the stored states would
// be overwritten with paused ones and the health amounts would be applied again.
void playerActionSystem::pauseOnFirstPausing(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    if (entry.pauseStrafeState && scope.controller) pauseStrafeModeForAction(*scope.controller);
    if (entry.disableHUDOnAction) hideHUDForAction();
    putWeaponsAsideForAction(scope);
    if (entry.hideMeleWeaponMeshOnAction)
        QRN_Utils::enableOrDisableMeleeWeaponMeshActiveState(scope.self, false);
    pausePowersForAction();
    // If walkTask has already paused the groups, their earlier states are stored. Another pass
    // would replace them with the paused ones, and the groups would later stay off.
    if (!pausePlayerInputDuringWalk) checkIfPauseInputListDuringActionActive(true);
    if (entry.useNewCameraStateOnActionStart && !entry.newCameraStateNameOnActionStart.empty())
        setCameraStateOnActionStart(scope);
    setHealthOnActionStart(scope);
    // Raised after the steps that store earlier states. From here on, further pausings skip this
    // method and noteViewOnFirstPausing until the flag is cleared.
    pausePlayerActivated = true;
    if (playerController* controller = scope.controller) {
        controller->allowDownVelocityDuringAction = entry.allowDownVelocityDuringAction;
        if (scope.definition->setPlayerParentDuringActionActive)
            controller->setPlayerAndCameraParent(scope.definition->playerParentDuringAction.get());
    }
    if (entry.ignorePivotCameraCollision && scope.camera)
        scope.camera->ignorePivotCameraCollisionActive = true;
}

// The state must be stored before the mode is switched off; a second call would store the
// switched-off state as the earlier one.
void playerActionSystem::pauseStrafeModeForAction(playerController& controller) {
    // A computer-run character strafes by always looking in its camera direction.
    strafeModeActivePreviously =
        usingAINavmesh ? controller.lookAlwaysInCameraDirection : controller.strafeModeActive;
    controller.activateOrDeactivateStrafeModeDuringActionSystem(false);
}

void playerActionSystem::hideHUDForAction() {
    menuPause* pause = pauseManager.get();
    if (!pause) return;
    pause->ignoreChangeHUDElements = true;
    pause->enableOrDisablePlayerHUD(false);
    pause->enableOrDisableDynamicElementsOnScreen(false);
    // Raised only when there was a pause menu to act on, so it stands for a HUD that this action
    // has really hidden.
    hudDisabledDuringAction = true;
}

void playerActionSystem::putWeaponsAsideForAction(const actionScope& scope) {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return;
    const actionSystem::actionInfo& entry = scope.entry;
    // Both flags are written before the early return below, so a character without weapons gets a
    // fresh answer and not one left from an earlier action.
    carryingWeaponsPreviously = weapons->isPlayerCarringWeapon();
    aimingWeaponsPrevously = weapons->isAimingWeapons();
    shootingWeaponBeforeStartingActionActive = false;
    // Two actions started within 0.3 s put the weapons aside once.
    const float now = engine::Time::time();
    // A stored time of 0 means that no weapons have been put aside yet. After a stored time of
    // 10.0, an action at 10.2 returns here and one at 10.4 goes on.
    if (!carryingWeaponsPreviously ||
        !(lastTimeWeaponsKept == 0 || now > lastTimeWeaponsKept + 0.3f))
        return;
    bool stopped = false;
    if (entry.stopShootOnFireWeapons) stopped = weapons->stopShootingFireWeaponIfActive();
    // Asked after the stop above, so the flag records only free fire that still goes on after that
    // call.
    if (weapons->isCharacterShooting() && weapons->isUsingFreeFireMode())
        shootingWeaponBeforeStartingActionActive = true;
    if (aimingWeaponsPrevously && entry.stopAimOnFireWeapons) weapons->setAimWeaponState(false);
    // Keeping the weapons wins over disabling their IK: an entry with both options takes only this
    // branch.
    if (entry.keepWeaponsDuringAction) {
        log("check to keep weapons");
        weapons->checkIfDisableCurrentWeapon();
        if (auto* registry = scope.self->getComponent<playerComponentsManager>())
            if (IKSystem* ik = registry->getIKSystem()) ik->resetWeaponHandIKWeight();
    } else if (entry.disableIKWeaponsDuringAction) {
        // Skipped if the earlier call has already reported that it stopped the shooting.
        if (!stopped) weapons->stopShootingFireWeaponIfActive();
        weapons->enableOrDisableIKOnWeaponsDuringAction(false);
    }
    // Written only when the steps above have run, so an action that returned early doesn't
    // lengthen the 0.3 second window.
    lastTimeWeaponsKept = now;
}

void playerActionSystem::pausePowersForAction() {
    if (otherPowers* powers = mainOtherPowers.get()) {
        // Aiming is read before the IK call, which might change it, and is remembered only if the
        // character wasn't in first person when the pausing began.
        usingPowersPreviosly = powers->isAimingPower() && !isFirstPersonActive;
        powers->enableOrDisableIKOnPowersDuringAction(false);
    }
}

// The stored name is cleared first, so that one from an earlier action isn't taken for this one's.
// The current name has to be read before setCameraStateExternally puts the new state in its place.
void playerActionSystem::setCameraStateOnActionStart(const actionScope& scope) {
    previousCameraStateName.clear();
    playerCamera* camera = scope.camera;
    if (!camera) return;
    if (scope.entry.setPreviousCameraStateOnActionEnd)
        previousCameraStateName = camera->currentStateName;
    // In full body awareness the camera keeps its present state, even though the entry names a new
    // one.
    if (!camera->fullBodyAwarenessActive)
        camera->setCameraStateExternally(scope.entry.newCameraStateNameOnActionStart);
}

void playerActionSystem::setHealthOnActionStart(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    if (health* h = mainHealth.get()) {
        if (entry.setInvincibilityStateActive) {
            h->setInvincibleStateDurationWithoutDisableDamageOverTime(
                entry.invincibilityStateDuration);
            if (entry.checkEventsOnTemporalInvincibilityActive)
                h->setCheckEventsOnTemporalInvincibilityActiveState(true);
        }
        if (entry.disableDamageReactionDuringAction) h->setDamageReactionPausedState(true);
    }
    // An entry with setHealthOnActionEnd gets no health change at this point; any other gets its
    // amounts now.
    if (!entry.setHealthOnActionEnd) applyActionHealthChanges(mainHealth.get(), entry);
}

// Adds before it removes. With both options on, a character at 10 that gains 20 and loses 25 ends
// at 5, provided the maximum leaves room for the gain; the other order would take it to zero
// first.
void applyActionHealthChanges(health* h, const actionSystem::actionInfo& entry) {
    if (!h) return;
    if (entry.addHealthAmountOnAction) h->addHealth(entry.healthAmountToAdd);
    if (entry.removeHealthAmountOnAction) {
        // Reactions are paused only around takeHealth, so the action's own cost doesn't trigger
        // one. The earlier value is put back, not simply false, because setHealthOnActionStart may
        // have paused reactions for the whole action.
        const bool pausedBefore = h->isDamageReactionPaused();
        h->setDamageReactionPausedState(true);
        h->takeHealth(entry.healthAmountToRemove);
        h->setDamageReactionPausedState(pausedBefore);
    }
}

// Chooses the list and decides whether it may be switched at all. The list depends on the entry
// that is current at the call, so pausing and restoring reach the same groups only if the entries
// at both calls select the same list.
void playerActionSystem::checkIfPauseInputListDuringActionActive(bool state) {
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry || !mainPlayerInputManager) return;
    // Either the general setting or the entry can allow the switch, but
    // ignorePauseInputListDuringAction overrules both.
    if (!(pauseInputListDuringActionActiveAlways || entry->pauseInputListDuringActionActive))
        return;
    if (entry->ignorePauseInputListDuringAction) return;
    checkInputListToPauseDuringAction(entry->pauseCustomInputListDuringActionActive
                                          ? entry->customInputToPauseOnActionInfoList
                                          : inputToPauseOnActionIfoList,
                                      state);
}

void playerActionSystem::checkInputListToPauseDuringAction(
    std::vector<inputToPauseOnActionIfo>& inputList, bool state) {
    playerInputManager* input = mainPlayerInputManager.get();
    // While ignoreInputChangeActive is set, neither pausing nor restoring touches a group, and the
    // remembered states stay as they are.
    if (ignoreInputChangeActive || !input) return;
    for (inputToPauseOnActionIfo& group : inputList) {
        // Pausing turns every group in the list off and stores its earlier state; restoring turns
        // on only those that were on. A group that was off before the action therefore stays off
        // after it.
        if (state) {
            group.previousActiveState =
                input->setPlayerInputMultiAxesStateAndGetPreviousState(false, group.inputName);
        } else if (group.previousActiveState) {
            input->setPlayerInputMultiAxesState(true, group.inputName);
        }
    }
}

// Refreshes the remembered states without switching anything, and only for the shared list, not
// for an entry's custom one. If it is called while the groups are paused, it records them as off,
// and a later restore leaves them off.
void playerActionSystem::updateCurrentInputList() {
    const playerInputManager* input = mainPlayerInputManager.get();
    if (ignoreInputChangeActive || !input) return;
    for (inputToPauseOnActionIfo& group : inputToPauseOnActionIfoList)
        group.previousActiveState = input->getPlayerInputMultiAxesState(group.inputName);
}
