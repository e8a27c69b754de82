/*
 * Settles on a character, gathers its parts and pushes the switched-on settings into them.
 * changePlayerState is the entry point: it uses the stored character or searches for one,
 * takeCharacterParts refills the part references from that character's registry, and the apply
 * steps then read those references and skip a part that is missing. Callbacks are left for the
 * final step, so they meet a character whose other settings have already been sent.
 * changeInProcess covers the whole sequence and refuses a second change started from inside it.
 */
#include "src/core/events/changePlayerStateOnTriggerSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/camera/setTransparentSurfaces.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/setGravity.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/progression/map/mapSystem.h"

void changePlayerStateOnTriggerSystem::start() {
    if (setPlayerManually) setCurrentPlayer(playerToConfigure.get());
}

void changePlayerStateOnTriggerSystem::setCurrentPlayer(SceneObject* newPlayer) {
    currentPlayer = newPlayer;
}

void changePlayerStateOnTriggerSystem::findPlayerOnScene() {
    if (searchPlayerOnSceneIfNotAssigned) setCurrentPlayer(QRN_Utils::findMainPlayerOnScene());
}

void changePlayerStateOnTriggerSystem::changePlayerState() {
    if (!currentPlayer) findPlayerOnScene();
    if (!currentPlayer) {
        Debug::log(
            "WARNING: no player controller has been assigned to the change player state on "
            "trigger. Make sure to use a trigger to activate the element or assign the player "
            "manually",
            &sceneObject());
        return;
    }
    // Tested after the character has been settled, so a disabled component still searches, and
    // still warns when it ends up with nobody.
    if (!changePlayerStatesEnabled) return;
    if (changeInProcess) {
        Debug::log(
            "WARNING: the change player state on trigger was asked to change the character while "
            "already changing it; the nested request is ignored",
            &sceneObject());
        return;
    }
    // Held apart from `currentPlayer`: callbacks of the change may hand over another character.
    const Ref<SceneObject> changed = currentPlayer;
    SceneObject& character = *changed;
    if (showDebugPrint)
        Debug::log("current character detected " + character.name(), &sceneObject());
    // Fails before changeInProcess is set, so a character without a registry or controller blocks
    // no later attempt; it also gets no events and leaves this object active.
    if (!takeCharacterParts(character)) return;

    // A return added between here and the reset has to clear the flag as well, or every later
    // request would be refused as nested.
    changeInProcess = true;
    applyModeAndCamera();
    applyWeapons(character);
    applyGravityAndInput();
    applyLookAtPoint();
    applyZoomAndSurfaces();
    applyMovement();
    applyBodyAndAbilities(character);
    applyEvents(changed);
    changeInProcess = false;

    // Reached only after a completed change; the early returns above keep the object active, so
    // the same trigger can try again.
    if (disableTriggerAfterEnter) sceneObject().setActive(false);
}

// Every reference is taken again, so that a part the new character lacks is not served by the
// previous character's.
bool changePlayerStateOnTriggerSystem::takeCharacterParts(SceneObject& character) {
    auto* registry = character.getComponent<playerComponentsManager>();
    mainPlayerComponentsManager = registry;
    // After a false result the other references may still be those of an earlier character, so the
    // apply steps may run only after true.
    if (!registry) return false;
    playerController* controller = registry->mainPlayerController.get();
    // The controller is the one part that must exist, since the collider is read from it; the
    // others may be empty and are tested where they are used.
    if (!controller) return false;
    playerControllerManager = controller;
    playerCameraManager = registry->mainPlayerCamera;
    weaponsManager = registry->mainPlayerWeaponsManager;
    mainInventoryManager = registry->mainInventoryManager;
    mainMeleeWeaponsGrabbedManager = registry->mainMeleeWeaponsGrabbedManager;
    gravityManager = registry->mainGravitySystem;
    playerInput = registry->mainPlayerInputManager;
    currentCollider = controller->mainCollider;
    grabObjectsManager = registry->mainGrabObjects;
    mainPlayerAbilitySystem = registry->mainPlayerAbilitiesSystem;
    currentRemoteEventSystem = registry->mainRemoteEventSystem;
    mainOtherPowers = registry->mainOtherPowers;
    mainPlayerStatesManager = registry->mainPlayerStatesManager;
    mainRagdollActivator = registry->mainRagdollActivator;
    mainMapSystem = registry->mainMapSystem;
    return true;
}

void changePlayerStateOnTriggerSystem::applyModeAndCamera() {
    // The mode goes first, so the explicit settings that follow have the last word over anything
    // it changes.
    if (changePlayerMode)
        if (playerStatesManager* states = mainPlayerStatesManager.get())
            states->setPlayerModeByName(playerModeName);
    if (playerController* controller = playerControllerManager.get()) {
        if (setJumpEnabledState) controller->enabledRegularJump = jumpEnabledState;
        if (setDoubleJumpState) controller->enabledDoubleJump = doubleJumpState;
    }
    playerCamera* camera = playerCameraManager.get();
    if (!camera) return;
    if (setCameraViewState) camera->changeCameraToThirdOrFirstView(setCameraToFirstPerson);
    if (setActionToChangeBetweenViewsState)
        camera->changeCameraViewEnabled = actionToChangeBetweenViewsState;
    // The test runs after the view switch above, so it goes by the view in force by then; in first
    // person the named state is skipped.
    if (setCameraStateName && !camera->isFirstPersonActive())
        camera->setCameraStateExternally(cameraStateName);
    if (setNewDefaultThirdPersonCameraState)
        camera->defaultThirdPersonStateName = newDefaultThirdPersonCameraStateName;
    if (resetCameraRotationState) camera->resetCameraRotation();
}

void changePlayerStateOnTriggerSystem::applyWeapons(SceneObject& character) {
    // This switch gates the two below. With both of those on, the current weapon is requested
    // first and the named one second.
    if (drawWeapon) {
        if (drawCurrentWeapon) QRN_Utils::drawOrHolsterWeapon(&character, true, "", false);
        if (drawCertainWeapon)
            QRN_Utils::drawOrHolsterWeapon(&character, true, weaponNameToDraw, isFireWeapon);
    }
    // Follows the drawing requests, so with drawWeapon and keepWeapon both on the last request is
    // to put the weapon away.
    if (keepWeapon) QRN_Utils::drawOrHolsterWeapon(&character, false, "", false);
    if (setCarryWeaponOnLowerPositionState) {
        if (playerWeaponsManager* weapons = weaponsManager.get())
            weapons->carryWeaponInLowerPositionActive = carryWeaponOnLowerPositionState;
        // A lowered weapon hides the grab cursor.
        if (grabObjects* grab = grabObjectsManager.get())
            grab->enableOrDisableGeneralCursorFromExternalComponent(
                !carryWeaponOnLowerPositionState);
    }
    if (setCanFireWeaponsState)
        if (playerWeaponsManager* weapons = weaponsManager.get())
            weapons->fireWeaponsInputActive = canFireWeaponsState;
}

void changePlayerStateOnTriggerSystem::applyGravityAndInput() {
    if (gravitySystem* gravity = gravityManager.get()) {
        if (setGravityPowerState) gravity->gravityPowerEnabled = gravityPowerState;
        if (setZeroGravityModeState) gravity->setZeroGravityModeOnState(zeroGravityModeState);
        if (setFreeFloatingModeState) gravity->setfreeFloatingModeOnState(freeFloatingModeState);
    }
    // As if the character had entered the zone.
    if (setGravityDirection)
        if (setGravity* zone = setGravityManager.get())
            zone->checkTriggerType(currentCollider.get(), true);
    playerInputManager* input = playerInput.get();
    if (!input) return;
    if (setPlayerInputActionState)
        input->setPlayerInputActionState(playerInputActionState, multiAxesInputName, axesInputName);
    if (setIgnoreCheckInputActiveState)
        input->setIgnoreCheckInputActiveStateOnList(ignoreCheckInputActiveState,
                                                    multiAxesInputNameList);
}

// Lock-on is allowed for the manual look at the point and forbidden again after it, so that the
// camera does not pick targets on its own meanwhile.
void changePlayerStateOnTriggerSystem::applyLookAtPoint() {
    playerCamera* camera = playerCameraManager.get();
    if (!camera) return;
    if (setUseLookTargetIconState) camera->useLookTargetIcon = useLookTargetIconState;
    if (setLookAtPointState) {
        if (lookAtPointState) camera->setLookAtTargetEnabledState(true);
        // Set before the manual look and put back at the end of this block: with
        // maxDistanceToFindTarget at 50, the camera holds 50 when setLookAtTargetStateManual is
        // called and is then told to return to its original distance.
        if (setMaxDistanceToFindTarget) camera->maxDistanceToFindTarget = maxDistanceToFindTarget;
        camera->setLookAtTargetStateManual(lookAtPointState, pointToLook.get());
        if (lookAtPointState) camera->setLookAtTargetEnabledState(false);
        if (setLookAtPointSpeed) camera->lookAtTargetSpeed = lookAtPointSpeed;
        if (useDurationToLookAtPoint)
            camera->setLookAtTargetEnabledStateDuration(false, durationToLookAtPoint,
                                                        enableLookAtPointStateAfterDuration);
        if (setMaxDistanceToFindTarget) camera->setOriginalmaxDistanceToFindTargetValue();
    }
    // Independent of setLookAtPointState. As it comes last, it wins over useLookTargetIconState
    // when both icon switches are on.
    if (setOriginalUseLookTargetIconState) camera->setOriginalUseLookTargetIconValue();
}

void changePlayerStateOnTriggerSystem::applyZoomAndSurfaces() {
    if (setCameraZoomState)
        if (playerCamera* camera = playerCameraManager.get()) {
            camera->setZoom(cameraZoomState);
            if (useCameraZoomDuration)
                camera->setZoomStateDuration(false, cameraZoomDuration,
                                             enableCameraZoonInputAfterDuration);
        }
    if (setTransparentSurfaceDetectionState)
        if (playerComponentsManager* registry = mainPlayerComponentsManager.get())
            if (setTransparentSurfaces* surfaces = registry->mainSetTransparentSurfaces.get())
                surfaces->setCheckSurfaceActiveState(transparentSurfaceDetectionState);
}

void changePlayerStateOnTriggerSystem::applyMovement() {
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    if (setSprintEnabledState) {
        // The original value outranks the given one, here and in the blocks for walk speed,
        // increased walk speed and status ID; the outer switch has to be on as well. With
        // setWalkSpeedValue and setOriginalWalkSpeedValue on and a walkSpeedValue of 3, the 3 is
        // ignored.
        if (setOriginalSprintEnabledState) {
            controller->setOriginalSprintEnabledValue();
        } else {
            // Assigning sprintEnabled runs no code in the controller, so a sprint under way is
            // stopped by an explicit call first.
            if (!sprintEnabledState) controller->stopSprint();
            controller->sprintEnabled = sprintEnabledState;
        }
    }
    if (setWalkSpeedValue) {
        if (setOriginalWalkSpeedValue)
            controller->setOriginalWalkSpeed();
        else
            controller->setWalkSpeedValue(walkSpeedValue);
    }
    if (setIncreaseWalkSpeedEnabled) {
        if (setOriginalIncreaseWalkSpeedEnabledValue)
            controller->setOriginalIncreaseWalkSpeedEnabledValue();
        else
            controller->setIncreaseWalkSpeedEnabled(increaseWalkSpeedEnabled);
    }
    if (setIncreaseWalkSpeedValue) controller->setIncreaseWalkSpeedValue(increaseWalkSpeedValue);
    if (setPlayerStatusID) {
        if (setOriginalPlayerStatusID)
            controller->resetPlayerStatusID();
        else
            controller->playerStatusID = playerStatusID;
    }
    // The call is made only for a real change: a character already crouching and asked to crouch
    // is left alone, and with crouchStateToActivate false only a crouching one is told to stop.
    if (setCrouchState && controller->crouching != crouchStateToActivate)
        controller->setCrouchState(crouchStateToActivate);
    // The minimum is passed before the maximum, the reverse of their order in the header; the
    // defaults give 0.2, 0.25 and 8.
    if (setStairsAdherenceValue)
        controller->setStairsValues(stairsMinValue, stairsMaxValue, stairsGroundAdherence);
    if (changeRootMotionActive) controller->useRootMotionActive = useRootMotionActive;
}

void changePlayerStateOnTriggerSystem::applyBodyAndAbilities(SceneObject& character) {
    if (activateRagdollState)
        if (ragdollActivator* ragdoll = mainRagdollActivator.get()) {
            // The push vector is a forward direction scaled by the amount. At the default amount
            // of 0 it is a zero vector, yet pushCharacter is still called.
            Transform* direction = ragdollPushDirection.get();
            if (!direction) direction = &transform();
            ragdoll->pushCharacter(direction->forward() * ragdollPushForceAmount);
        }
    if (playerAbilitiesSystem* abilities = mainPlayerAbilitySystem.get()) {
        if (setAbility) abilities->setCurrentAbilityByName(abilityNameToSet);
        // Enabling comes before disabling, so a name in both lists is disabled last; the skill
        // unlock requested for it here is not taken back.
        if (useAbilitiesListToEnable) {
            abilities->enableOrDisableAbilityGroupByName(abilitiesListToEnable, true);
            QRN_Utils::setUnlockStateOnSkillList(&character.transform(), abilitiesListToEnable,
                                                 true);
        }
        if (useAbilitiesListToDisable)
            abilities->enableOrDisableAbilityGroupByName(abilitiesListToDisable, false);
    }
    if (setCurrentPower)
        if (otherPowers* powers = mainOtherPowers.get())
            powers->setCurrentPowerByName(currentPowerName);
    if (setCompassEnableValue)
        if (mapSystem* map = mainMapSystem.get())
            map->setCompassEnabledStateAndUpdateState(compassEnabledValue);
}

void changePlayerStateOnTriggerSystem::applyEvents(const Ref<SceneObject>& character) {
    if (useRemoteEventOnObjectsFound)
        for (const std::string& eventName : removeEventNameList) {
            // Looked up for every call: an event may remove the table.
            remoteEventSystem* events = currentRemoteEventSystem.get();
            // A table that is missing or was removed ends the remaining names, but the two
            // callback lists below still get their turn.
            if (!events) break;
            events->callRemoteEvent(eventName);
        }
    // The remote events may have removed the character; the list then gets none.
    if (sendPlayerOnEvent) playerSendEvent.invoke(character.get());
    if (useEventOnTrigger) eventOnTrigger.invoke();
}

const engine::MessageTable* changePlayerStateOnTriggerSystem::messageTable() const {
    using C = changePlayerStateOnTriggerSystem;
    // Built once on first use and shared by every instance, which works because it holds member
    // pointers and no object state. The texts are the names callers use, so renaming a method must
    // not change them.
    static const engine::MessageTable table = engine::MessageTable()
                                                  .add("setCurrentPlayer", &C::setCurrentPlayer)
                                                  .add("findPlayerOnScene", &C::findPlayerOnScene)
                                                  .add("changePlayerState", &C::changePlayerState);
    return &table;
}
