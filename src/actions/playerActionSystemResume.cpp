// Restoring the character after an action, in its fixed order.
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/actions/actionEntryAccess.h"
#include "src/actions/playerActionSystemActionScope.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKFootSystem.h"
#include "src/character/body/handsOnSurfaceIKSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/ui/pause/menuPause.h"

// Hands control back by building one scope for the action that ended and passing it through a row
// of small steps, each undoing one group of changes. Many steps test the flags of the ended entry,
// so they undo only what it asked for; others rely on members holding saved state, which are
// cleared once used. The saved strafe, camera and view values must therefore be read before the
// steps that clear them. A dead character takes shorter branches that drop saved state instead of
// applying it. A waiting action may start partway through, so later steps work from the scope and
// not from the current action.
void playerActionSystem::resumePlayer() {
    actionSystem* definition = currentActionSystem.get();
    actionSystem::actionInfo* found = currentInfo(*this);
    // Without an entry there is nothing of the action's own to undo; the character is still
    // handed back.
    actionSystem::actionInfo none;
    // The definition, controller and camera are gathered once, before any event can change the
    // current action. The empty entry is declared before the scope because it must live at least
    // as long.
    const actionScope scope{definition, found ? *found : none, mainPlayerController.get(),
                            mainPlayerCamera.get(), character()};
    const actionSystem::actionInfo& entry = scope.entry;
    playerController* controller = scope.controller;

    log("RESUMING");
    log("resume player " + (controller ? controller->name() : std::string()));
    // Lowered before any event is raised, so listeners already see the action as over and
    // updateOnRootMotion returns at once.
    actionActive = false;
    currentActionCategoryActive.clear();
    releaseGrabbedObjectsAfterAction(scope);
    eventOnEndAction.invoke();
    // A character that died during the action keeps still: nothing gives it back movement,
    // camera rotation or its camera state.
    const bool dead = controller && controller->isDead;
    // Up to the end event, these steps undo the settings of the entry. Only the rotation and
    // movement step is withheld from a dead character; the collider, animator and input flags are
    // reset for it too.
    restoreHeadTrackAndMotionAfterAction(scope);
    restoreInputsAfterAction(scope);
    resetCameraRotationOnFullBodyAwareness(scope);
    if (!dead) restoreRotationAndMovementAfterAction(scope);
    enableDeviceButtonAfterAction(scope);
    restoreActionStateGravityAndCollider(scope);
    resetActionAnimatorParameters(scope);
    resumeHeadBobAfterAction(scope);
    restoreCameraDirectionOnMovement(scope);
    currentAnimationChecked = waitingForNextPlayerInput = actionMovementInputActive = false;
    resumeLimbIKAfterAction(scope);
    restoreFullBodyAwarenessSwitches(scope);
    // Cleared before the end event below, so code that runs from it finds no animation marked as
    // playing or started.
    playingAnimation = startAction = false;
    if (definition) definition->checkEventOnEndAction();
    checkSetActionState();
    if (hudDisabledDuringAction) showHUDAfterAction();
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (dead) {
        forgetWeaponsAndPowersOfDeadCharacter(weapons);
    } else {
        // When another custom action follows directly, the weapons stay put away and the saved
        // weapon and power flags are kept.
        if (!(definition && definition->activateCustomActionAfterActionComplete))
            restoreWeaponsAndPowersAfterAction(scope, weapons);
        // Has to run before releaseInputGroupsAfterAction, which resets strafeModeActivePreviously
        // to false. If the entry did not pause strafing, the present mode is left as it is.
        if (entry.pauseStrafeState && controller)
            controller->activateOrDeactivateStrafeModeDuringActionSystem(
                strafeModeActivePreviously);
    }
    // Placed after the strafe restore above so that full-body awareness has the last word on the
    // strafe mode.
    restoreFullBodyAwarenessStrafe(scope);
    releaseInputGroupsAfterAction();
    if (dead) {
        // The name is dropped without being applied, so it cannot leak into a later action.
        previousCameraStateName.clear();
    } else if (playerCamera* camera = scope.camera) {
        // The camera state comes back before the view, since the view step may switch between
        // first and third person on top of it.
        if (entry.useNewCameraStateOnActionStart) restoreCameraStateAfterAction(scope, weapons);
        restoreCameraViewAfterAction(scope, *camera);
    }
    clearSavedViewState();
    if (!dead) {
        startActionWaitingForResume();
        restoreTurnAndCrouchAfterAction(scope);
        restoreNavigationAfterAction(scope);
        if (entry.activateDynamicObstacleDetection) restoreObstacleDetection();
        if (entry.drawMeleeWeaponGrabbedOnActionEnd)
            QRN_Utils::drawMeleeWeaponGrabbedCheckingAnimationDelay(scope.self);
    } else {
        // A waiting action must not start on a dead character, so the request is discarded.
        removeActionFoundWaitingToPlayerResume();
        if (controller) controller->setOverrideTurnAmount(0, false);
    }
    finishRestoring(scope);
}

void playerActionSystem::releaseGrabbedObjectsAfterAction(const actionScope& scope) {
    // The two branches exclude each other. The second covers an entry that does not drop objects
    // itself while an earlier step of the action had already marked the held object as kept.
    if (scope.entry.dropGrabbedObjectsOnAction) {
        QRN_Utils::checkIfKeepGrabbedObjectDuringAction(
            scope.self, scope.entry.keepGrabbedObjectOnActionIfNotDropped, false);
    } else if (dropGrabbedObjectsOnActionActivatedPreviously) {
        QRN_Utils::disableKeepGrabbedObjectStateAfterAction(scope.self);
        log("carrying weapon previously and it was set as kept, setting the state back to regular "
            "value");
    }
}

void playerActionSystem::restoreHeadTrackAndMotionAfterAction(const actionScope& scope) {
    if (headTrack* head = mainHeadTrack.get()) head->useSmoothHeadTrackDisable = false;
    playerController* controller = scope.controller;
    if (!controller) return;
    // A ragdoll keeps head tracking off. The other controller flags here are reset whether or not
    // one is active.
    if (!controller->ragdollCurrentlyActive) controller->headTrackCanBeUsed = true;
    controller->actionActiveWithMovement = false;
    controller->physicMaterialAssigmentPaused = false;
    if (!scope.entry.ignoreSetLastTimeFallingOnActionEnd) controller->setLastTimeFalling();
}

void playerActionSystem::restoreInputsAfterAction(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    // Each input is given back only if this entry paused it, so an input switched off for some
    // other reason stays off.
    if (entry.pausePlayerActionsInput && scope.controller)
        scope.controller->playerActionsInputEnabled = true;
    if (playerCamera* camera = scope.camera) {
        if (entry.pausePlayerCameraActionsInput) camera->cameraActionsInputEnabled = true;
        if (entry.pausePlayerCameraViewChange) camera->pausePlayerCameraViewChange = false;
        if (entry.pausePlayerCameraMouseWheel)
            camera->setOriginalMoveCameraPositionWithMouseWheelActiveState();
    }
}

void playerActionSystem::resetCameraRotationOnFullBodyAwareness(const actionScope& scope) {
    playerCamera* camera = scope.camera;
    if (!camera || !scope.entry.resetCameraRotationForwardOnFBA || !camera->fullBodyAwarenessActive)
        return;
    const Transform* body = playerTransform.get() ? playerTransform.get() : &transform();
    // The camera takes the rotation of the body and its look angle goes to zero in the same step,
    // so the view and the stored angle agree.
    camera->setPlayerCameraTransformRotation(body->rotation());
    camera->setLookAngleValue(Vector2());
}

void playerActionSystem::restoreRotationAndMovementAfterAction(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    if (entry.pausePlayerCameraRotationInput && scope.camera) scope.camera->cameraCanRotate = true;
    playerController* controller = scope.controller;
    if (!controller) return;
    // resetPlayerMovementInput decides how movement returns: through the state of the whole
    // controller script, or through the move permission alone.
    if (entry.pausePlayerMovementInput) {
        if (entry.resetPlayerMovementInput)
            controller->changeScriptState(true);
        else
            controller->setCanMoveState(true);
    }
    // Independent of the branch above: an entry that never paused the movement input can still ask
    // for movement to be allowed at its end.
    if (entry.enablePlayerCanMoveAfterAction) controller->setCanMoveState(true);
}

void playerActionSystem::enableDeviceButtonAfterAction(const actionScope& scope) {
    if (scope.entry.pauseInteractionButton)
        if (usingDevicesSystem* devices = mainUsingDevicesSystem.get())
            devices->setUseDeviceButtonEnabledState(true);
}

void playerActionSystem::restoreActionStateGravityAndCollider(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    playerController* controller = scope.controller;
    // These controller flags are cleared whatever the entry asked for, so none of them can outlast
    // the action.
    if (controller) {
        controller->applyRootMotionAlwaysActive = false;
        controller->setActionActiveState(false);
        controller->actionCanHappenOnAir = false;
        controller->setGravityForcePuase(false);
        controller->checkOnGroungPaused = false;
    }
    if (Collider* collider = mainCollider.get()) {
        // The collider turns solid again in every case, but the component is enabled only if the
        // entry disabled it and also wants it back. An entry that sets only the first flag leaves
        // the character without an enabled collider.
        collider->setIsTrigger(false);
        if (entry.disablePlayerColliderComponent && entry.enablePlayerColliderComponentOnActionEnd)
            collider->setEnabled(true);
    }
    // Follows the enabling above, so the reload works on the collider in its restored state.
    if (entry.reloadMainColliderOnCharacterOnActionEnd && controller)
        controller->reactivateColliderIfPossible();
}

void playerActionSystem::resetActionAnimatorParameters(const actionScope& scope) {
    Animator* animator = mainAnimator.get();
    if (!animator) return;
    animator->setInteger(actionIDAnimatorID, 0);
    const actionSystem* definition = scope.definition;
    if (definition && definition->animationUsedOnUpperBody) {
        animator->setBool(actionActiveUpperBodyAnimatorID, false);
        // For an upper-body action the regular flag is left as it is unless this is set.
        // Otherwise, a regular flag raised before the action would be lost with it.
        if (definition->disableRegularActionActiveStateOnEnd)
            animator->setBool(actionActiveAnimatorID, false);
    } else {
        animator->setBool(actionActiveAnimatorID, false);
    }
}

void playerActionSystem::resumeHeadBobAfterAction(const actionScope& scope) {
    headBob* bob = mainHeadbob.get();
    if (bob && (scope.entry.pauseHeadBob || scope.entry.disableHeadBob)) {
        // Either flag is enough, as both switch the head bob off. The delayed pause is requested
        // before the bob is allowed again, so it does not start on the very frame the action ends.
        bob->pauseHeadBodWithDelay(0.5f);
        bob->headBobCanBeUsed = true;
    }
}

void playerActionSystem::restoreCameraDirectionOnMovement(const actionScope& scope) {
    if (playerController* controller = scope.controller) {
        controller->setIgnoreCameraDirectionOnMovementState(false);
        controller->ignoreCameraDirectionOnStrafeMovement = false;
    }
}

void playerActionSystem::resumeLimbIKAfterAction(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    if (entry.disableIKOnFeet)
        if (IKFootSystem* feet = footIK()) feet->setIKFootPausedState(false);
    if (entry.disableIKOnHands)
        if (handsOnSurfaceIKSystem* hands = handsOnSurfaceIK()) {
            hands->setAdjustHandsPausedState(false);
            hands->setSmoothBusyDisableActiveState(false);
        }
    if (entry.ignorePivotCameraCollision && scope.camera)
        scope.camera->ignorePivotCameraCollisionActive = false;
}

void playerActionSystem::restoreFullBodyAwarenessSwitches(const actionScope& scope) {
    playerCamera* camera = scope.camera;
    if (!camera) return;
    // These tests read the saved members and not the entry, so the step has to run before
    // clearSavedViewState resets them.
    if (useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive)
        camera->setExtraFollowTransformPositionOffsetFBA(Vector3::zero());
    if (ignorePlayerRotationToCameraOnFBA) {
        camera->ignorePlayerRotationToCameraOnFBA = false;
        // The controller regains full-body awareness only if the camera is still in that mode,
        // since the player may have left it during the action.
        if (camera->fullBodyAwarenessActive && scope.controller)
            scope.controller->fullBodyAwarenessActive = true;
    }
    if (ignoreHorizontalCameraRotationOnFBA) camera->ignoreHorizontalCameraRotationOnFBA = false;
    if (ignoreVerticalCameraRotationOnFBA) camera->ignoreVerticalCameraRotationOnFBA = false;
}

void playerActionSystem::showHUDAfterAction() {
    if (menuPause* pause = pauseManager.get()) {
        // Lifted before the two calls below, so that they are not made while HUD changes are being
        // ignored.
        pause->ignoreChangeHUDElements = false;
        pause->enableOrDisablePlayerHUD(true);
        pause->enableOrDisableDynamicElementsOnScreen(true);
    }
    hudDisabledDuringAction = false;
}

// Clears the action state on weapons and powers and forgets what was carried, without drawing a
// weapon or switching powers back on. With the flags false, the next action does not begin with
// leftovers.
void playerActionSystem::forgetWeaponsAndPowersOfDeadCharacter(playerWeaponsManager* weapons) {
    if (weapons) weapons->setActionActiveState(false);
    carryingWeaponsPreviously = false;
    if (otherPowers* powers = mainOtherPowers.get()) powers->actionActive = false;
    usingPowersPreviosly = false;
}

void playerActionSystem::restoreWeaponsAndPowersAfterAction(const actionScope& scope,
                                                            playerWeaponsManager* weapons) {
    const actionSystem::actionInfo& entry = scope.entry;
    // A ragdoll cannot take its weapons out, so the draw is skipped. The flag is dropped all the
    // same, and the weapons are not drawn later on account of this action.
    if (carryingWeaponsPreviously && weapons &&
        !(scope.controller && scope.controller->ragdollCurrentlyActive))
        drawWeaponsAfterAction(scope, *weapons);
    carryingWeaponsPreviously = false;
    if (usingPowersPreviosly) {
        if (otherPowers* powers = mainOtherPowers.get())
            powers->enableOrDisableIKOnPowersDuringAction(true);
        usingPowersPreviosly = false;
    }
    if (entry.hideMeleWeaponMeshOnAction)
        QRN_Utils::enableOrDisableMeleeWeaponMeshActiveState(scope.self, true);
}

void playerActionSystem::drawWeaponsAfterAction(const actionScope& scope,
                                                playerWeaponsManager& weapons) {
    const actionSystem::actionInfo& entry = scope.entry;
    // Drawing and restoring weapon IK are alternatives: when the weapons are drawn, the IK flag is
    // not looked at.
    if (entry.drawWeaponsAfterAction) {
        weapons.checkIfDrawWeaponWithAnimationAfterAction();
        weapons.checkIfDrawSingleOrDualWeapon();
    } else if (entry.disableIKWeaponsDuringAction) {
        weapons.enableOrDisableIKOnWeaponsDuringAction(true);
    }
    // A weapon fired freely before the action fires freely again while it is still aimed.
    if (shootingWeaponBeforeStartingActionActive && weapons.isPlayerCarringWeapon() &&
        weapons.isAimingWeapons()) {
        // The aiming mark and the shot time are set along with the fire mode, so the weapon code
        // sees a shot just made and not a weapon at rest.
        weapons.enableFreeFireModeState();
        weapons.aimingWeaponFromShooting = true;
        weapons.setLastTimeFired();
        log("resume free fire mode state");
    }
}

void playerActionSystem::restoreFullBodyAwarenessStrafe(const actionScope& scope) {
    // Full-body awareness strafes whatever the action paused.
    if (scope.camera && scope.camera->fullBodyAwarenessActive && scope.controller) {
        scope.controller->activateOrDeactivateStrafeModeDuringActionSystem(true);
        scope.controller->fullBodyAwarenessActive = true;
    }
}

void playerActionSystem::releaseInputGroupsAfterAction() {
    pausePlayerActivated = false;
    // The paused input lists are released while the flags are being lowered, and the current list
    // is refreshed last, when they are all down.
    checkIfPauseInputListDuringActionActive(false);
    pausePlayerInputDuringWalk = false;
    strafeModeActivePreviously = false;
    updateCurrentInputList();
}

void playerActionSystem::restoreCameraStateAfterAction(const actionScope& scope,
                                                       playerWeaponsManager* weapons) {
    const actionSystem::actionInfo& entry = scope.entry;
    playerCamera* camera = scope.camera;
    // Both blocks can apply. If the entry also names a state for the end, that one is set second
    // and replaces the previous state. In full-body awareness neither is applied, yet the saved
    // name is still cleared.
    if (entry.setPreviousCameraStateOnActionEnd && !previousCameraStateName.empty()) {
        if (!camera->fullBodyAwarenessActive)
            camera->setCameraStateExternally(previousCameraStateName);
        previousCameraStateName.clear();
        // Setting a camera state may drop the aiming view, so a character who still aims in third
        // person with a free camera is put back into it.
        if (!camera->isFirstPersonActive() && camera->isCameraTypeFree() && weapons &&
            weapons->isAimingWeapons())
            camera->activateAiming();
    }
    if (entry.useNewCameraStateOnActionEnd && !entry.newCameraStateNameOnActionEnd.empty() &&
        !camera->fullBodyAwarenessActive)
        camera->setCameraStateExternally(entry.newCameraStateNameOnActionEnd);
}

void playerActionSystem::restoreCameraViewAfterAction(const actionScope& scope,
                                                      playerCamera& camera) {
    // changeCameraToThirdOrFirstView is told no view to go to, so the guards decide whether a
    // change is due. It is called only when the action forced third person and the player was in
    // first person before.
    if (((scope.definition && scope.definition->changeCameraViewToThirdPersonOnAction) ||
         changeCameraViewToThirdPersonOnActionOnAnyAction) &&
        firstPersonViewPreviouslyActive)
        camera.changeCameraToThirdOrFirstView();
    if (fullBodyAwarenessPreviusolyActive && !camera.fullBodyAwarenessActive)
        camera.changeCameraToThirdOrFirstView();
    if (setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive)
        restorePivotParentAndHeadTrackTarget(camera);
}

// Runs after the camera steps have read these values and before startActionWaitingForResume, whose
// action may store its own here.
void playerActionSystem::clearSavedViewState() {
    customActionActive = actionActivatedOnFirstPerson = isFirstPersonActive = false;
    firstPersonViewPreviouslyActive = fullBodyAwarenessPreviusolyActive = false;
    useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive = false;
    ignorePlayerRotationToCameraOnFBA = ignoreHorizontalCameraRotationOnFBA = false;
    ignoreVerticalCameraRotationOnFBA = false;
    setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = false;
    newHeadTrackTargetUsed = false;
}

void playerActionSystem::startActionWaitingForResume() {
    if (!actionFoundWaitingToPlayerResume) return;
    log("action waiting for resume to being activated");
    // The reference is taken before the removal, which may clear the member. Removing the request
    // before starting it means that the end of the new action cannot start it a second time.
    Ref<actionSystem> waiting = actionFoundWaitingResume;
    removeActionFoundWaitingToPlayerResume();
    // It may start at once, inside this restoring; the restoring's later steps still run.
    if (actionSystem* w = waiting.get()) setPlayerActionActive(w);
}

void playerActionSystem::restoreTurnAndCrouchAfterAction(const actionScope& scope) {
    playerController* controller = scope.controller;
    if (!controller) return;
    controller->setOverrideTurnAmount(0, false);
    // crouchOnActionEnd wins over the saved state. A character who stood before the action still
    // ends crouched if both flags are set; with only the second, it stands again.
    if (scope.entry.crouchOnActionEnd)
        controller->setCrouchState(true);
    else if (scope.entry.setPreviousCrouchStateOnActionEnd)
        controller->setCrouchState(playerCrouchingPreviously);
}

void playerActionSystem::restoreNavigationAfterAction(const actionScope& scope) {
    const actionSystem::actionInfo& entry = scope.entry;
    if (usingAINavmesh) {
        AINavMesh* nav = mainAINavmesh.get();
        if (!nav) return;
        // A character still in ragdoll keeps its AI paused, and so does an entry without
        // resumeAIOnActionEnd. The move flag further down is released in either case.
        if (!(scope.controller && scope.controller->ragdollCurrentlyActive) &&
            entry.resumeAIOnActionEnd) {
            nav->pauseAI(false);
            // With a partner found, the AI goes back to following it and the patrol check is
            // skipped. Otherwise the patrol that playAnimation may have paused is resumed.
            if (entry.assignPartnerOnActionEnd && nav->partnerLocated) {
                nav->setTarget(nav->getCurrentPartner());
                nav->setTargetType(true, false);
            } else if (findObjectivesSystem* objectives = mainFindObjectivesSystem.get()) {
                objectives->checkPauseOrResumePatrolStateDuringActionActive(false);
            }
        }
        if (entry.setMoveNavMeshPaused) nav->moveNavMeshPausedDuringAction = false;
    } else if (playerNavMeshSystem* tapToMove = mainPlayerNavMeshSystem.get()) {
        // Undone only if this action used the navmesh, so tap-to-move that was running for another
        // reason is not disturbed.
        if (navmeshUsedOnAction &&
            (tapToMove->usingPlayerNavmeshExternally || tapToMove->playerNavMeshEnabled)) {
            // Navigation is switched off first even if it was on before the action. That way the
            // external use, custom speed and custom distance are cleared before it is enabled
            // again in its ordinary form.
            tapToMove->setPlayerNavMeshEnabledState(false);
            tapToMove->usingPlayerNavmeshExternally = false;
            tapToMove->disableCustomNavMeshSpeed();
            tapToMove->disableCustomMinDistance();
            tapToMove->showCursorPaused = false;
            if (navmeshPreviouslyActive) {
                Debug::log("navmesh previously active", this);
                tapToMove->setPlayerNavMeshEnabledState(true);
            }
        }
    }
}

void playerActionSystem::restoreObstacleDetection() {
    if (AINavMesh* nav = mainAINavmesh.get()) nav->setOriginalUseDynamicObstacleDetection();
    if (playerNavMeshSystem* tapToMove = mainPlayerNavMeshSystem.get())
        tapToMove->setOriginalUseDynamicObstacleDetection();
}

void playerActionSystem::finishRestoring(const actionScope& scope) {
    const actionSystem* definition = scope.definition;
    playerController* controller = scope.controller;
    if (controller) controller->setExtraCharacterVelocity(Vector3::zero());
    // Cleared this late because restoreNavigationAfterAction still needs both navmesh flags.
    activateCustomActionsPaused = navmeshUsedOnAction = navmeshPreviouslyActive = false;
    if (definition && definition->useEventAfterResumePlayer)
        checkEventAfterResumePlayerCoroutine(scope.definition);
    if (controller) controller->allowDownVelocityDuringAction = false;
    dropGrabbedObjectsOnActionActivatedPreviously = false;
    stopMovePlayerOnDirectionCorotuine();
    // Damage reactions run again, whatever the entry paused.
    if (health* h = mainHealth.get()) h->setDamageReactionPausedState(false);
    if (definition && definition->setPlayerParentDuringActionActive && controller)
        controller->setPlayerAndCameraParent(nullptr);
    // Raised near the end, once input, camera, weapons and navigation have been through their
    // steps, so listeners meet a restored character.
    eventAfterEndAction.invoke();
    currentActionDuration = 0;
    usePositionToAdjustPlayerActive = waitToPlayAnimationAfterAdjustPositionActive = false;
    // Applied last, so a health change that has consequences of its own does not meet a
    // half-restored character.
    if (scope.entry.setHealthOnActionEnd) applyActionHealthChanges(mainHealth.get(), scope.entry);
}
