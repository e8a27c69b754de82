// Restoring the character after an action, in its fixed order.
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/actions/actionEntryAccess.h"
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

void playerActionSystem::resumePlayer() {
    actionSystem* definition = currentActionSystem.get();
    actionSystem::actionInfo* found = currentInfo(*this);
    // Without an entry there is nothing of the action's own to undo; the character is still
    // handed back.
    actionSystem::actionInfo none;
    actionSystem::actionInfo& entry = found ? *found : none;
    playerController* controller = mainPlayerController.get();
    playerCamera* camera = mainPlayerCamera.get();
    SceneObject* self = character();

    // 1.
    log("RESUMING");
    log("resume player " + (controller ? controller->name() : std::string()));
    actionActive = false;
    currentActionCategoryActive.clear();
    // 2, 3.
    if (entry.dropGrabbedObjectsOnAction) {
        QRN_Utils::checkIfKeepGrabbedObjectDuringAction(
            self, entry.keepGrabbedObjectOnActionIfNotDropped, false);
    } else if (dropGrabbedObjectsOnActionActivatedPreviously) {
        QRN_Utils::disableKeepGrabbedObjectStateAfterAction(self);
        log("carrying weapon previously and it was set as kept, setting the state back to regular "
            "value");
    }
    eventOnEndAction.invoke();
    // 4.
    const bool dead = controller && controller->isDead;
    if (headTrack* head = mainHeadTrack.get()) head->useSmoothHeadTrackDisable = false;
    if (controller) {
        if (!controller->ragdollCurrentlyActive) controller->headTrackCanBeUsed = true;
        controller->actionActiveWithMovement = false;
        controller->physicMaterialAssigmentPaused = false;
        if (!entry.ignoreSetLastTimeFallingOnActionEnd) controller->setLastTimeFalling();
        // 5.
        if (entry.pausePlayerActionsInput) controller->playerActionsInputEnabled = true;
    }
    if (camera) {
        if (entry.pausePlayerCameraActionsInput) camera->cameraActionsInputEnabled = true;
        if (entry.pausePlayerCameraViewChange) camera->pausePlayerCameraViewChange = false;
        if (entry.pausePlayerCameraMouseWheel)
            camera->setOriginalMoveCameraPositionWithMouseWheelActiveState();
        // 6.
        if (entry.resetCameraRotationForwardOnFBA && camera->fullBodyAwarenessActive) {
            const Transform* body = playerTransform.get() ? playerTransform.get() : &transform();
            camera->setPlayerCameraTransformRotation(body->rotation());
            camera->setLookAngleValue(Vector2());
        }
    }
    // 7.
    if (!dead) {
        if (entry.pausePlayerCameraRotationInput && camera) camera->cameraCanRotate = true;
        if (controller) {
            if (entry.pausePlayerMovementInput) {
                if (entry.resetPlayerMovementInput)
                    controller->changeScriptState(true);
                else
                    controller->setCanMoveState(true);
            }
            if (entry.enablePlayerCanMoveAfterAction) controller->setCanMoveState(true);
        }
    }
    // 8.
    if (entry.pauseInteractionButton)
        if (usingDevicesSystem* devices = mainUsingDevicesSystem.get())
            devices->setUseDeviceButtonEnabledState(true);
    // 9.
    if (controller) {
        controller->applyRootMotionAlwaysActive = false;
        controller->setActionActiveState(false);
        controller->actionCanHappenOnAir = false;
        controller->setGravityForcePuase(false);
        controller->checkOnGroungPaused = false;
    }
    if (Collider* collider = mainCollider.get()) {
        collider->setIsTrigger(false);
        if (entry.disablePlayerColliderComponent && entry.enablePlayerColliderComponentOnActionEnd)
            collider->setEnabled(true);
    }
    if (entry.reloadMainColliderOnCharacterOnActionEnd && controller)
        controller->reactivateColliderIfPossible();
    // 10.
    if (Animator* animator = mainAnimator.get()) {
        animator->setInteger(actionIDAnimatorID, 0);
        if (definition && definition->animationUsedOnUpperBody) {
            animator->setBool(actionActiveUpperBodyAnimatorID, false);
            if (definition->disableRegularActionActiveStateOnEnd)
                animator->setBool(actionActiveAnimatorID, false);
        } else {
            animator->setBool(actionActiveAnimatorID, false);
        }
    }
    // 11.
    if (headBob* bob = mainHeadbob.get()) {
        if (entry.pauseHeadBob || entry.disableHeadBob) {
            bob->pauseHeadBodWithDelay(0.5f);
            bob->headBobCanBeUsed = true;
        }
    }
    // 12.
    if (controller) {
        controller->setIgnoreCameraDirectionOnMovementState(false);
        controller->ignoreCameraDirectionOnStrafeMovement = false;
    }
    currentAnimationChecked = waitingForNextPlayerInput = actionMovementInputActive = false;
    // 13.
    if (entry.disableIKOnFeet)
        if (IKFootSystem* feet = footIK()) feet->setIKFootPausedState(false);
    if (entry.disableIKOnHands)
        if (handsOnSurfaceIKSystem* hands = handsOnSurfaceIK()) {
            hands->setAdjustHandsPausedState(false);
            hands->setSmoothBusyDisableActiveState(false);
        }
    if (entry.ignorePivotCameraCollision && camera)
        camera->ignorePivotCameraCollisionActive = false;
    // 14.
    if (camera) {
        if (useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive)
            camera->setExtraFollowTransformPositionOffsetFBA(Vector3::zero());
        if (ignorePlayerRotationToCameraOnFBA) {
            camera->ignorePlayerRotationToCameraOnFBA = false;
            if (camera->fullBodyAwarenessActive && controller)
                controller->fullBodyAwarenessActive = true;
        }
        if (ignoreHorizontalCameraRotationOnFBA)
            camera->ignoreHorizontalCameraRotationOnFBA = false;
        if (ignoreVerticalCameraRotationOnFBA) camera->ignoreVerticalCameraRotationOnFBA = false;
    }
    // 15.
    playingAnimation = startAction = false;
    if (definition) definition->checkEventOnEndAction();
    checkSetActionState();
    // 16.
    if (hudDisabledDuringAction) {
        if (menuPause* pause = pauseManager.get()) {
            pause->ignoreChangeHUDElements = false;
            pause->enableOrDisablePlayerHUD(true);
            pause->enableOrDisableDynamicElementsOnScreen(true);
        }
        hudDisabledDuringAction = false;
    }
    // 17.
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    otherPowers* powers = mainOtherPowers.get();
    if (dead) {
        if (weapons) weapons->setActionActiveState(false);
        carryingWeaponsPreviously = false;
        if (powers) powers->actionActive = false;
        usingPowersPreviosly = false;
    } else {
        if (!(definition && definition->activateCustomActionAfterActionComplete)) {
            if (carryingWeaponsPreviously && weapons &&
                !(controller && controller->ragdollCurrentlyActive)) {
                if (entry.drawWeaponsAfterAction) {
                    weapons->checkIfDrawWeaponWithAnimationAfterAction();
                    weapons->checkIfDrawSingleOrDualWeapon();
                } else if (entry.disableIKWeaponsDuringAction) {
                    weapons->enableOrDisableIKOnWeaponsDuringAction(true);
                }
                if (shootingWeaponBeforeStartingActionActive && weapons->isPlayerCarringWeapon() &&
                    weapons->isAimingWeapons()) {
                    weapons->enableFreeFireModeState();
                    weapons->aimingWeaponFromShooting = true;
                    weapons->setLastTimeFired();
                    log("resume free fire mode state");
                }
            }
            carryingWeaponsPreviously = false;
            if (usingPowersPreviosly) {
                if (powers) powers->enableOrDisableIKOnPowersDuringAction(true);
                usingPowersPreviosly = false;
            }
            if (entry.hideMeleWeaponMeshOnAction)
                QRN_Utils::enableOrDisableMeleeWeaponMeshActiveState(self, true);
        }
        if (entry.pauseStrafeState && controller)
            controller->activateOrDeactivateStrafeModeDuringActionSystem(
                strafeModeActivePreviously);
    }
    // 18.
    if (camera && camera->fullBodyAwarenessActive && controller) {
        controller->activateOrDeactivateStrafeModeDuringActionSystem(true);
        controller->fullBodyAwarenessActive = true;
    }
    // 19.
    pausePlayerActivated = false;
    checkIfPauseInputListDuringActionActive(false);
    pausePlayerInputDuringWalk = false;
    strafeModeActivePreviously = false;
    updateCurrentInputList();
    // 20.
    if (dead) {
        previousCameraStateName.clear();
    } else if (camera) {
        if (entry.useNewCameraStateOnActionStart) {
            if (entry.setPreviousCameraStateOnActionEnd && !previousCameraStateName.empty()) {
                if (!camera->fullBodyAwarenessActive)
                    camera->setCameraStateExternally(previousCameraStateName);
                previousCameraStateName.clear();
                if (!camera->isFirstPersonActive() && camera->isCameraTypeFree() && weapons &&
                    weapons->isAimingWeapons())
                    camera->activateAiming();
            }
            if (entry.useNewCameraStateOnActionEnd &&
                !entry.newCameraStateNameOnActionEnd.empty() && !camera->fullBodyAwarenessActive)
                camera->setCameraStateExternally(entry.newCameraStateNameOnActionEnd);
        }
        if (((definition && definition->changeCameraViewToThirdPersonOnAction) ||
             changeCameraViewToThirdPersonOnActionOnAnyAction) &&
            firstPersonViewPreviouslyActive)
            camera->changeCameraToThirdOrFirstView();
        if (fullBodyAwarenessPreviusolyActive && !camera->fullBodyAwarenessActive)
            camera->changeCameraToThirdOrFirstView();
        if (setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive) {
            camera->setPivotCameraTransformOriginalParent();
            camera->resetPivotCameraTransformLocalRotation();
            if (newHeadTrackTargetUsed)
                if (headTrack* head = mainHeadTrack.get()) head->setOriginalCameraTargetToLook();
        }
    }
    // 21.
    customActionActive = actionActivatedOnFirstPerson = isFirstPersonActive = false;
    firstPersonViewPreviouslyActive = fullBodyAwarenessPreviusolyActive = false;
    useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive = false;
    ignorePlayerRotationToCameraOnFBA = ignoreHorizontalCameraRotationOnFBA = false;
    ignoreVerticalCameraRotationOnFBA = false;
    setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = false;
    newHeadTrackTargetUsed = false;
    // 22.
    if (!dead) {
        if (actionFoundWaitingToPlayerResume) {
            log("action waiting for resume to being activated");
            Ref<actionSystem> waiting = actionFoundWaitingResume;
            removeActionFoundWaitingToPlayerResume();
            if (actionSystem* w = waiting.get()) setPlayerActionActive(w);
        }
        if (controller) {
            controller->setOverrideTurnAmount(0, false);
            if (entry.crouchOnActionEnd)
                controller->setCrouchState(true);
            else if (entry.setPreviousCrouchStateOnActionEnd)
                controller->setCrouchState(playerCrouchingPreviously);
        }
        if (usingAINavmesh) {
            if (AINavMesh* nav = mainAINavmesh.get()) {
                if (!(controller && controller->ragdollCurrentlyActive) &&
                    entry.resumeAIOnActionEnd) {
                    nav->pauseAI(false);
                    if (entry.assignPartnerOnActionEnd && nav->partnerLocated) {
                        nav->setTarget(nav->getCurrentPartner());
                        nav->setTargetType(true, false);
                    } else if (findObjectivesSystem* objectives = mainFindObjectivesSystem.get()) {
                        objectives->checkPauseOrResumePatrolStateDuringActionActive(false);
                    }
                }
                if (entry.setMoveNavMeshPaused) nav->moveNavMeshPausedDuringAction = false;
            }
        } else if (playerNavMeshSystem* tapToMove = mainPlayerNavMeshSystem.get()) {
            if (navmeshUsedOnAction &&
                (tapToMove->usingPlayerNavmeshExternally || tapToMove->playerNavMeshEnabled)) {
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
        if (entry.activateDynamicObstacleDetection) {
            if (AINavMesh* nav = mainAINavmesh.get()) nav->setOriginalUseDynamicObstacleDetection();
            if (playerNavMeshSystem* tapToMove = mainPlayerNavMeshSystem.get())
                tapToMove->setOriginalUseDynamicObstacleDetection();
        }
        if (entry.drawMeleeWeaponGrabbedOnActionEnd)
            QRN_Utils::drawMeleeWeaponGrabbedCheckingAnimationDelay(self);
    } else {
        removeActionFoundWaitingToPlayerResume();
        if (controller) controller->setOverrideTurnAmount(0, false);
    }
    // 23.
    if (controller) controller->setExtraCharacterVelocity(Vector3::zero());
    activateCustomActionsPaused = navmeshUsedOnAction = navmeshPreviouslyActive = false;
    // 24.
    if (definition && definition->useEventAfterResumePlayer)
        checkEventAfterResumePlayerCoroutine(definition);
    // 25.
    if (controller) controller->allowDownVelocityDuringAction = false;
    dropGrabbedObjectsOnActionActivatedPreviously = false;
    stopMovePlayerOnDirectionCorotuine();
    // 26. Damage reactions run again, whatever the entry paused.
    if (health* h = mainHealth.get()) h->setDamageReactionPausedState(false);
    // 27.
    if (definition && definition->setPlayerParentDuringActionActive && controller)
        controller->setPlayerAndCameraParent(nullptr);
    // 28.
    eventAfterEndAction.invoke();
    currentActionDuration = 0;
    usePositionToAdjustPlayerActive = waitToPlayAnimationAfterAdjustPositionActive = false;
    // 29.
    if (entry.setHealthOnActionEnd) applyActionHealthChanges(mainHealth.get(), entry);
}
