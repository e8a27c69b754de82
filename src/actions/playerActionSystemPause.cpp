// Pausing the character for an action, in its fixed order (every pausing, then the first-time
// steps), and the input groups switched off and on around an action.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/actions/actionEntryAccess.h"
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

void playerActionSystem::pausePlayer() {
    actionSystem* definition = currentActionSystem.get();
    actionSystem::actionInfo* found = currentInfo(*this);
    if (!definition || !found) return;
    actionSystem::actionInfo& entry = *found;
    playerController* controller = mainPlayerController.get();
    playerCamera* camera = mainPlayerCamera.get();
    SceneObject* self = character();
    const bool firstPausing = !pausePlayerActivated;

    // 1.
    if (showDebugPrint) log("Pause player " + (controller ? controller->name() : std::string()));
    actionActive = true;
    // 2, 3.
    if (entry.keepMeleeWeaponGrabbed) QRN_Utils::keepMeleeWeaponGrabbed(self);
    if (entry.dropGrabbedObjectsOnAction) {
        if (entry.dropOnlyIfNotGrabbedPhysically)
            QRN_Utils::dropObjectIfNotGrabbedPhysically(self, entry.dropIfGrabbedPhysicallyWithIK);
        else
            QRN_Utils::dropObject(self);
        QRN_Utils::checkIfKeepGrabbedObjectDuringAction(
            self, entry.keepGrabbedObjectOnActionIfNotDropped, true);
        if (firstPausing) dropGrabbedObjectsOnActionActivatedPreviously = true;
    }
    // 4.
    eventOnStartAction.invoke();
    // 5.
    const bool fullBody = fullBodyAwarenessView();
    const bool pauseHead = entry.usCustomPauseHeadTrackOnFBA && fullBody
                               ? entry.customPauseHeadTrackOnFBA
                               : entry.pauseHeadTrack;
    if (pauseHead) {
        if (headTrack* head = mainHeadTrack.get()) head->useSmoothHeadTrackDisable = true;
        if (controller) controller->headTrackCanBeUsed = false;
    }
    if (controller) {
        // 6 - 9.
        if (entry.actionUsesMovement) controller->actionActiveWithMovement = true;
        if (entry.setNoFrictionOnCollider) {
            controller->physicMaterialAssigmentPaused = true;
            controller->setZeroFrictionMaterial();
        }
        if (entry.forceRootMotionDuringAction) controller->applyRootMotionAlwaysActive = true;
        if (definition->enableAnimatorLayerOnAction)
            controller->enableAnimatorLayerWeight(definition->animatorLayerToEnableName);
    }
    // 10. The view, on the first pausing.
    if (firstPausing) {
        isFirstPersonActive = camera && camera->isFirstPersonActive();
        actionActivatedOnFirstPerson = false;
        firstPersonViewPreviouslyActive = false;
        if (definition->actionsCanBeUsedOnFirstPerson && definition->ignoreChangeToThirdPerson) {
            if (isFirstPersonActive) actionActivatedOnFirstPerson = true;
        } else if (isFirstPersonActive && (definition->changeCameraViewToThirdPersonOnAction ||
                                           changeCameraViewToThirdPersonOnActionOnAnyAction)) {
            if (camera) camera->changeCameraToThirdOrFirstView();
            firstPersonViewPreviouslyActive = true;
        }
    }
    // 11. Leftovers of an earlier pausing of the same action.
    if (setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive && camera) {
        camera->setPivotCameraTransformOriginalParent();
        camera->resetPivotCameraTransformLocalRotation();
        if (newHeadTrackTargetUsed)
            if (headTrack* head = mainHeadTrack.get()) head->setOriginalCameraTargetToLook();
    }
    if (fullBodyAwarenessPreviusolyActive && camera && !camera->fullBodyAwarenessActive)
        camera->changeCameraToThirdOrFirstView();
    setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = false;
    newHeadTrackTargetUsed = false;
    fullBodyAwarenessPreviusolyActive = false;
    // 12.
    if (!isFirstPersonActive && camera) {
        const bool inFullBody = camera->fullBodyAwarenessActive;
        if (definition->changeCameraViewToThirdPersonOnActionOnFullBodyAwareness &&
            !definition->ignoreChangeToThirdPerson && inFullBody) {
            camera->changeCameraToThirdOrFirstView();
            fullBodyAwarenessPreviusolyActive = true;
        }
        if (definition->keepCameraRotationToHeadOnFullBodyAwareness &&
            !definition->ignoreChangeToThirdPerson && camera->fullBodyAwarenessActive) {
            camera->setPivotCameraTransformParentCurrentTransformToFollow();
            if (entry.setCustomHeadTrackTargetToLook) {
                float pitch = camera->getPivotCameraTransform()
                                  ? camera->getPivotCameraTransform()->localEulerAngles().x
                                  : 0.0f;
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
            setPivotCameraTransformParentCurrentTransformToFollowPreviouslyActive = true;
        }
        if (entry.useExtraFollowTransformPositionOffsetActiveFBA &&
            camera->fullBodyAwarenessActive) {
            camera->setExtraFollowTransformPositionOffsetFBA(
                entry.currentExtraFollowTransformPositionOffsetFBA);
            useExtraFollowTransformPositionOffsetActiveFBAPreviouslyActive = true;
        }
        if (camera->fullBodyAwarenessActive) {
            if (entry.ignorePlayerRotationToCameraOnFBA)
                camera->ignorePlayerRotationToCameraOnFBA = ignorePlayerRotationToCameraOnFBA =
                    true;
            if (entry.ignoreHorizontalCameraRotationOnFBA)
                camera->ignoreHorizontalCameraRotationOnFBA = ignoreHorizontalCameraRotationOnFBA =
                    true;
            if (entry.ignoreVerticalCameraRotationOnFBA)
                camera->ignoreVerticalCameraRotationOnFBA = ignoreVerticalCameraRotationOnFBA =
                    true;
        }
    }
    // 13.
    if (entry.pausePlayerActionsInput && controller) controller->playerActionsInputEnabled = false;
    if (camera) {
        if (entry.pausePlayerCameraActionsInput) camera->cameraActionsInputEnabled = false;
        if (entry.pausePlayerCameraViewChange) camera->pausePlayerCameraViewChange = true;
        if (entry.pausePlayerCameraMouseWheel)
            camera->moveCameraPositionWithMouseWheelActive = false;
        if (entry.pausePlayerCameraRotationInput) camera->cameraCanRotate = false;
    }
    // 14 - 17.
    if (controller) {
        if (entry.pausePlayerMovementInput) {
            if (entry.resetPlayerMovementInput) {
                controller->changeScriptState(false);
            } else {
                if (entry.resetPlayerMovementInputSmoothly) {
                    controller->smoothChangeScriptState(false);
                } else {
                    controller->setCanMoveState(false);
                    if (entry.removePlayerMovementInputValues)
                        controller->resetPlayerControllerInput();
                }
                controller->resetOtherInputFields();
            }
        }
    }
    if (entry.pauseInteractionButton)
        if (usingDevicesSystem* devices = mainUsingDevicesSystem.get())
            devices->setUseDeviceButtonEnabledState(false);
    if (controller) {
        if (entry.actionCanHappenOnAir) controller->actionCanHappenOnAir = true;
        controller->setActionActiveState(true);
        if (entry.disablePlayerGravity) {
            const float duration = actionActivatedOnFirstPerson ? entry.actionDurationOnFirstPerson
                                                                : entry.animationDuration;
            const float speed = entry.animationSpeed != 0 ? entry.animationSpeed : 1.0f;
            controller->overrideOnGroundAnimatorValue(duration / speed + 0.5f);
            controller->setGravityForcePuase(true);
            controller->checkOnGroungPaused = true;
            controller->setPlayerVelocityToZero();
            controller->playerOnGroundAnimatorStateOnOverrideOnGround =
                !entry.disablePlayerOnGroundState;
        }
    }
    // 18.
    if (headBob* bob = mainHeadbob.get()) {
        if (entry.pauseHeadBob) bob->stopAllHeadbobMovements();
        if (entry.disableHeadBob) bob->headBobCanBeUsed = false;
        if (entry.pauseHeadBob && camera) camera->stopShakeCamera();
    }
    // 19.
    if (Collider* collider = mainCollider.get()) {
        if (entry.disablePlayerCollider) collider->setIsTrigger(true);
        if (entry.disablePlayerColliderComponent) collider->setEnabled(false);
    }
    // 20.
    if (controller) {
        if (entry.ignoreCameraDirectionOnMovement)
            controller->setIgnoreCameraDirectionOnMovementState(true);
        if (entry.ignoreCameraDirectionOnStrafeMovement)
            controller->ignoreCameraDirectionOnStrafeMovement = true;
    }
    // 21.
    if (entry.disableIKOnFeet)
        if (IKFootSystem* feet = footIK()) feet->setIKFootPausedState(true);
    if (entry.disableIKOnHands)
        if (handsOnSurfaceIKSystem* hands = handsOnSurfaceIK()) {
            hands->setAdjustHandsPausedState(true);
            hands->setSmoothBusyDisableActiveState(true);
        }

    // 22. The first pausing only.
    if (firstPausing) {
        if (entry.pauseStrafeState && controller) {
            strafeModeActivePreviously = usingAINavmesh ? controller->lookAlwaysInCameraDirection
                                                        : controller->strafeModeActive;
            controller->activateOrDeactivateStrafeModeDuringActionSystem(false);
        }
        if (entry.disableHUDOnAction)
            if (menuPause* pause = pauseManager.get()) {
                pause->ignoreChangeHUDElements = true;
                pause->enableOrDisablePlayerHUD(false);
                pause->enableOrDisableDynamicElementsOnScreen(false);
                hudDisabledDuringAction = true;
            }
        if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get()) {
            carryingWeaponsPreviously = weapons->isPlayerCarringWeapon();
            aimingWeaponsPrevously = weapons->isAimingWeapons();
            shootingWeaponBeforeStartingActionActive = false;
            const float now = engine::Time::time();
            if (carryingWeaponsPreviously &&
                (lastTimeWeaponsKept == 0 || now > lastTimeWeaponsKept + 0.3f)) {
                bool stopped = false;
                if (entry.stopShootOnFireWeapons)
                    stopped = weapons->stopShootingFireWeaponIfActive();
                if (weapons->isCharacterShooting() && weapons->isUsingFreeFireMode())
                    shootingWeaponBeforeStartingActionActive = true;
                if (aimingWeaponsPrevously && entry.stopAimOnFireWeapons)
                    weapons->setAimWeaponState(false);
                if (entry.keepWeaponsDuringAction) {
                    log("check to keep weapons");
                    weapons->checkIfDisableCurrentWeapon();
                    if (auto* registry = self->getComponent<playerComponentsManager>())
                        if (IKSystem* ik = registry->getIKSystem()) ik->resetWeaponHandIKWeight();
                } else if (entry.disableIKWeaponsDuringAction) {
                    if (!stopped) weapons->stopShootingFireWeaponIfActive();
                    weapons->enableOrDisableIKOnWeaponsDuringAction(false);
                }
                lastTimeWeaponsKept = now;
            }
        }
        if (entry.hideMeleWeaponMeshOnAction)
            QRN_Utils::enableOrDisableMeleeWeaponMeshActiveState(self, false);
        if (otherPowers* powers = mainOtherPowers.get()) {
            usingPowersPreviosly = powers->isAimingPower() && !isFirstPersonActive;
            powers->enableOrDisableIKOnPowersDuringAction(false);
        }
        if (!pausePlayerInputDuringWalk) checkIfPauseInputListDuringActionActive(true);
        if (entry.useNewCameraStateOnActionStart &&
            !entry.newCameraStateNameOnActionStart.empty()) {
            previousCameraStateName.clear();
            if (camera) {
                if (entry.setPreviousCameraStateOnActionEnd)
                    previousCameraStateName = camera->currentStateName;
                if (!camera->fullBodyAwarenessActive)
                    camera->setCameraStateExternally(entry.newCameraStateNameOnActionStart);
            }
        }
        if (health* h = mainHealth.get()) {
            if (entry.setInvincibilityStateActive) {
                h->setInvincibleStateDurationWithoutDisableDamageOverTime(
                    entry.invincibilityStateDuration);
                if (entry.checkEventsOnTemporalInvincibilityActive)
                    h->setCheckEventsOnTemporalInvincibilityActiveState(true);
            }
            if (entry.disableDamageReactionDuringAction) h->setDamageReactionPausedState(true);
        }
        if (!entry.setHealthOnActionEnd) applyActionHealthChanges(mainHealth.get(), entry);
        pausePlayerActivated = true;
        if (controller) {
            controller->allowDownVelocityDuringAction = entry.allowDownVelocityDuringAction;
            if (definition->setPlayerParentDuringActionActive)
                controller->setPlayerAndCameraParent(definition->playerParentDuringAction.get());
        }
        if (entry.ignorePivotCameraCollision && camera)
            camera->ignorePivotCameraCollisionActive = true;
    }
    // 23.
    activateCustomActionsPaused = entry.pauseActivationOfOtherCustomActions;
}

void applyActionHealthChanges(health* h, const actionSystem::actionInfo& entry) {
    if (!h) return;
    if (entry.addHealthAmountOnAction) h->addHealth(entry.healthAmountToAdd);
    if (entry.removeHealthAmountOnAction) {
        const bool pausedBefore = h->isDamageReactionPaused();
        h->setDamageReactionPausedState(true);
        h->takeHealth(entry.healthAmountToRemove);
        h->setDamageReactionPausedState(pausedBefore);
    }
}

void playerActionSystem::checkIfPauseInputListDuringActionActive(bool state) {
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry || !mainPlayerInputManager) return;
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
    if (ignoreInputChangeActive || !input) return;
    for (inputToPauseOnActionIfo& group : inputList) {
        if (state) {
            group.previousActiveState =
                input->setPlayerInputMultiAxesStateAndGetPreviousState(false, group.inputName);
        } else if (group.previousActiveState) {
            input->setPlayerInputMultiAxesState(true, group.inputName);
        }
    }
}

void playerActionSystem::updateCurrentInputList() {
    const playerInputManager* input = mainPlayerInputManager.get();
    if (ignoreInputChangeActive || !input) return;
    for (inputToPauseOnActionIfo& group : inputToPauseOnActionIfoList)
        group.previousActiveState = input->getPlayerInputMultiAxesState(group.inputName);
}
