// The runner's weapon profile while a weapon is held: selecting it and applying its movement
// settings, undoing them on drop, the weapon's place in the hand and while kept, the grab and
// drop notifications, remote events on the weapon, strafing on target lock and the weapon's
// extra actions.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "src/core/events/remoteEventSystem.h"

namespace {

// The names are called in list order. A target without a receiver is passed over silently.
void callRemoteEvents(SceneObject& target, const std::vector<std::string>& names) {
    if (auto* receiver = target.getComponent<remoteEventSystem>())
        for (const std::string& name : names) receiver->callRemoteEvent(name);
}

}  // namespace

void grabbedObjectMeleeAttackSystem::setNewGrabPhysicalObjectSystem(
    grabPhysicalObjectSystem* newObject) {
    // The throw component keeps its own reference to the grabbed object, so both are updated
    // together; passing null goes through to it as well.
    currentGrabPhysicalObjectSystem = newObject;
    if (meleeCombatThrowReturnWeaponSystem* thrower = throwSystem())
        thrower->setNewGrabPhysicalObjectSystem(newObject);
}

// ---- the profile ----

grabbedObjectMeleeAttackSystem::grabbedWeaponInfo*
grabbedObjectMeleeAttackSystem::getGrabbedWeaponInfoByName(const std::string& name) {
    // Returns the entry itself, not a copy, and the first one if a name occurs twice.
    // checkGrabbedWeaponInfoStateAtStart instead ends with the last one selected.
    for (grabbedWeaponInfo& profile : grabbedWeaponInfoList)
        if (profile.Name == name) return &profile;
    return nullptr;
}

void grabbedObjectMeleeAttackSystem::setStrafeModeOnAISystemState(bool state) {
    // The AI component is looked up on the controller's object, or on this object when none is
    // assigned. A character without that component, such as one with no AI, is left unchanged.
    SceneObject& root = playerControllerGameObject ? *playerControllerGameObject : sceneObject();
    if (auto* ai = root.getComponent<findObjectivesSystem>()) ai->setStrafeModeActive(state);
}

// Selects the profile for the weapon just taken and applies its movement settings and grab events.
// checkGrabbedWeaponInfoStateAtEnd is the counterpart that undoes them on drop.
void grabbedObjectMeleeAttackSystem::checkGrabbedWeaponInfoStateAtStart(
    const std::string& weaponInfoName, bool checkIfWeaponThrown) {
    // Cleared before the search, so an unknown name leaves no profile selected instead of the
    // previous weapon's.
    currentGrabbedWeaponInfoIndex = -1;
    playerController* controller = playerControllerManager.get();
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    // Controller and AI are switched in one place so that they do not disagree about strafing;
    // without a controller the AI is still told.
    const auto setStrafe = [&](bool state) {
        if (controller) controller->activateOrDeactivateStrafeMode(state);
        setStrafeModeOnAISystemState(state);
    };
    // Every profile of the name is applied in turn; the last one stays selected.
    for (std::size_t i = 0; i < grabbedWeaponInfoList.size(); ++i) {
        grabbedWeaponInfo& profile = grabbedWeaponInfoList[i];
        if (profile.Name != weaponInfoName) continue;
        currentGrabbedWeaponInfoIndex = static_cast<int>(i);
        if (meleeCombatThrowReturnWeaponSystem* thrower = throwSystem())
            thrower->setCurrentGrabbedWeaponInfo(currentGrabbedWeaponInfoIndex);
        // While the weapon is away after a throw, the selection above is still updated here and in
        // the throw component, but movement settings and grab events are held back.
        if (checkIfWeaponThrown && objectThrown) continue;
        // With removeWeaponsFromManager set, the strafe mode found now is remembered on both
        // weapon and profile. Otherwise both are set to false and strafing is switched off before
        // the profile's own choice is applied.
        if (removeWeaponsFromManager) {
            const bool strafing = controller && controller->isStrafeModeActive();
            if (weapon) weapon->previousStrafeMode = strafing;
            profile.previousStrafeMode = strafing;
        } else {
            if (weapon) weapon->previousStrafeMode = false;
            profile.previousStrafeMode = false;
            setStrafe(false);
        }
        // Strafing is turned on only in 3D movement, so a strafing profile used elsewhere falls to
        // the other branch. With checkIfWeaponThrown true that branch is skipped, and the mode
        // stays as the step above left it.
        if (profile.useStrafeMode && controller && controller->isPlayerMovingOn3dWorld()) {
            setStrafe(true);
        } else if (!checkIfWeaponThrown) {
            if (showDebugPrint)
                Debug::log("checking strafe mode when returning thrown weapon", this);
            if (weapon) weapon->previousStrafeMode = false;
            profile.previousStrafeMode = false;
            setStrafe(false);
        }
        if (controller) {
            if (profile.toggleStrafeModeIfRunningActive)
                controller->setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(true);
            // The strafe ID is written for every matching profile, while idle, crouch and movement
            // IDs change only if the profile asks for it. The drop code resets them under the same
            // conditions.
            controller->setCurrentStrafeIDValue(profile.strafeIDUsed);
            if (profile.setNewIdleID) controller->setCurrentIdleIDValue(profile.idleIDUsed);
            if (profile.setNewCrouchID) controller->setCurrentCrouchIDValue(profile.crouchIDUsed);
            if (profile.setNewMovementID)
                controller->setPlayerStatusIDValue(profile.movementIDUsed);
            if (profile.setSprintEnabledStateWithWeapon) {
                // A sprint already under way is stopped before sprinting is disabled, so the
                // character does not go on running with a weapon that forbids it.
                if (!profile.sprintEnabledStateWithWeapon && controller->isPlayerRunning())
                    controller->stopSprint();
                controller->sprintEnabled = profile.sprintEnabledStateWithWeapon;
            }
        }
        if (profile.useEventsOnGrabDropObject) profile.eventOnGrabObject.invoke();
        if (profile.useRemoteEventsOnGrabObject && weapon)
            callRemoteEvents(weapon->sceneObject(), profile.remoteEventOnGrabObject);
    }
}

// Undoes the selected profile on drop, each setting under the flag that applied it. Returns early
// if no profile is selected, so it must run before the selection is cleared.
void grabbedObjectMeleeAttackSystem::checkGrabbedWeaponInfoStateAtEnd() {
    grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (!profile) return;
    playerController* controller = playerControllerManager.get();
    if (profile->setPreviousStrafeModeOnDropObject) {
        if (controller) controller->activateOrDeactivateStrafeMode(previousStrafeMode);
        setStrafeModeOnAISystemState(previousStrafeMode);
    }
    if (controller) {
        // Zero is the value written back for strafe, idle and crouch; the player status and sprint
        // setting are instead restored by the controller itself.
        controller->setCurrentStrafeIDValue(0);
        if (profile->setNewIdleID) controller->setCurrentIdleIDValue(0);
        if (profile->setNewCrouchID) controller->setCurrentCrouchIDValue(0);
        if (profile->setNewMovementID) controller->resetPlayerStatusID();
        if (profile->setSprintEnabledStateWithWeapon) controller->setOriginalSprintEnabledValue();
    }
    if (profile->useEventsOnGrabDropObject) profile->eventOnDropObject.invoke();
    if (profile->toggleStrafeModeIfRunningActive && controller)
        controller->setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(false);
    // The drop events go to the object held in currentGrabbedObjectTransform, so that reference
    // must still be set when this runs; if it is empty, only these remote events are left out.
    if (profile->useRemoteEventsOnDropObject)
        if (Transform* weapon = currentGrabbedObjectTransform.get())
            callRemoteEvents(weapon->sceneObject(), profile->remoteEventOnDropObject);
    profile->previousStrafeMode = false;
    // Minus one is the same empty selection that checkGrabbedWeaponInfoStateAtStart begins from.
    currentGrabbedWeaponInfoIndex = -1;
}

// ---- grab and drop notifications, remote events ----

void grabbedObjectMeleeAttackSystem::checKEventsHideShowInventoryQuickAccessSlots(bool state) {
    // True hides the quick access slots and false shows them again; neither event is sent unless
    // the option is on.
    if (!hideInventoryQuickAccessSlotsWhenCarryingMeleeWeapon) return;
    if (state)
        eventOnHideInventoryQuickAccessSlots.invoke();
    else
        eventOnShowInventoryQuickAccessSlots.invoke();
}

// True reports a grab and false a drop. The slot events come first because they do not depend on a
// profile, so they are sent even for a weapon that has none.
void grabbedObjectMeleeAttackSystem::checkEventOnGrabDropObject(bool state) {
    checKEventsHideShowInventoryQuickAccessSlots(state);
    grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (!profile || !profile->useEventsOnGrabDropObject) return;
    if (state)
        profile->eventOnGrabObject.invoke();
    else
        profile->eventOnDropObject.invoke();
}

// Sends the grab events again for a melee weapon already in hand; a carried object that is not a
// melee weapon sends nothing.
void grabbedObjectMeleeAttackSystem::checkEventsIfObjectGrabbed() {
    if (carryingObject && currentMeleeWeapon) checkEventOnGrabDropObject(true);
}

void grabbedObjectMeleeAttackSystem::setRemoteEventOnCurrentMeleeWeapon(
    const std::string& remoteEventName) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!carryingObject || !weapon) return;
    if (auto* receiver = weapon->sceneObject().getComponent<remoteEventSystem>()) {
        receiver->callRemoteEvent(remoteEventName);
        if (showDebugPrint) Debug::log("remote event on weapon activated", this);
    }
}

void grabbedObjectMeleeAttackSystem::setRemoteEventsOnCurrentMeleeWeapon(
    const std::vector<std::string>& remoteEventNames, SceneObject* weaponObject) {
    // The object is given by the caller, so neither the carrying state nor the current weapon
    // matters here, unlike in setRemoteEventOnCurrentMeleeWeapon.
    if (!weaponObject) return;
    if (auto* receiver = weaponObject->getComponent<remoteEventSystem>()) {
        for (const std::string& name : remoteEventNames) receiver->callRemoteEvent(name);
        if (showDebugPrint) Debug::log("remote event on weapon activated", this);
    }
}

// False can mean that no weapon is carried as well as that the weapon did not accept the name.
bool grabbedObjectMeleeAttackSystem::setDamageTypeAndReactionInfo(
    const std::string& newBuffObjectName) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!carryingObject || !weapon) return false;
    return weapon->setDamageTypeAndReactionInfo(newBuffObjectName);
}

// ---- placement ----

void grabbedObjectMeleeAttackSystem::checkGrabbedMeleeWeaponLocalPositionRotationValues() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!profile || !weapon || !profile->useCustomGrabbedWeaponReferencePosition) return;
    Transform& t = weapon->transform();
    // Typed-in values win over the reference transform. If values are off and no reference is
    // assigned, the weapon keeps its present pose.
    if (profile->useGrabbedWeaponReferenceValues) {
        t.setLocalEulerAngles(profile->grabbedWeaponReferenceValuesEuler);
        t.setLocalPosition(profile->grabbedWeaponReferenceValuesPosition);
    } else if (const Transform* reference = profile->customGrabbedWeaponReferencePosition.get()) {
        t.setLocalRotation(reference->localRotation());
        t.setLocalPosition(reference->localPosition());
    }
}

void grabbedObjectMeleeAttackSystem::checkKeepMeleeWeaponLocalPositionRotationValues() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!profile || !weapon || !profile->useCustomReferencePositionToKeepObject) return;
    // The reference's local pose is copied without changing the weapon's parent, so it gives the
    // intended place only if both are measured from matching parents.
    if (const Transform* reference = profile->customReferencePositionToKeepObject.get()) {
        weapon->transform().setLocalRotation(reference->localRotation());
        weapon->transform().setLocalPosition(reference->localPosition());
    }
}

void grabbedObjectMeleeAttackSystem::checkUpdateCustomReferencePositionsToKeepMeshValues(
    grabPhysicalObjectMeleeAttackSystem* weapon) {
    if (!weapon) return;
    // Looked up by the weapon's own profile name and not by the current selection, so it also
    // works for a weapon that is not in hand. If no profile has that name, the weapon's mesh
    // settings stay untouched.
    const grabbedWeaponInfo* profile = getGrabbedWeaponInfoByName(weapon->weaponInfoName);
    if (!profile) return;
    // Two overloads are used: one takes a fixed position and angles, the other a transform, which
    // may be null when none is assigned. The enabling flag is passed on in both cases, so turning
    // it off reaches the weapon too.
    if (profile->useReferenceToKeepObjectMeshValues)
        weapon->setUseCustomReferencePositionToKeepObjectMesh(
            profile->useCustomReferencePositionToKeepObjectMesh,
            profile->referenceToKeepObjectMeshValuesPosition,
            profile->referenceToKeepObjectMeshValuesEuler);
    else
        weapon->setUseCustomReferencePositionToKeepObjectMesh(
            profile->useCustomReferencePositionToKeepObjectMesh,
            profile->customReferencePositionToKeepObjectMesh.get());
}

// Like the getters below, this reads the selected profile and gives a neutral answer when none is
// selected: false, zero or null.
bool grabbedObjectMeleeAttackSystem::isUseCustomGrabbedWeaponReferencePositionActive() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->useCustomGrabbedWeaponReferencePosition;
}

bool grabbedObjectMeleeAttackSystem::isUseGrabbedWeaponReferenceValuesActive() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->useGrabbedWeaponReferenceValues;
}

// Zero is also a valid position, so callers need isUseGrabbedWeaponReferenceValuesActive to tell a
// real zero from unused values.
Vector3 grabbedObjectMeleeAttackSystem::getGrabbedWeaponReferenceValuesPosition() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->useGrabbedWeaponReferenceValues
               ? profile->grabbedWeaponReferenceValuesPosition
               : Vector3::zero();
}

Vector3 grabbedObjectMeleeAttackSystem::getGrabbedWeaponReferenceValuesEuler() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->useGrabbedWeaponReferenceValues
               ? profile->grabbedWeaponReferenceValuesEuler
               : Vector3::zero();
}

// Tells whether the two getters below return configured values or just their zero fallback.
bool grabbedObjectMeleeAttackSystem::isUseReferenceToKeepObjectValuesActive() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->useReferenceToKeepObjectValues;
}

Vector3 grabbedObjectMeleeAttackSystem::getReferenceToKeepObjectValuesPosition() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->useReferenceToKeepObjectValues
               ? profile->referenceToKeepObjectValuesPosition
               : Vector3::zero();
}

Vector3 grabbedObjectMeleeAttackSystem::getReferenceToKeepObjectValuesEuler() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->useReferenceToKeepObjectValues
               ? profile->referenceToKeepObjectValuesEuler
               : Vector3::zero();
}

// Null is returned while the option is off, even if a transform is assigned, so a non-null result
// can be used directly.
Transform* grabbedObjectMeleeAttackSystem::getCustomGrabbedWeaponReferencePosition() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->useCustomGrabbedWeaponReferencePosition
               ? profile->customGrabbedWeaponReferencePosition.get()
               : nullptr;
}

Transform* grabbedObjectMeleeAttackSystem::getCustomReferencePositionToKeepObject() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile && profile->useCustomReferencePositionToKeepObject
               ? profile->customReferencePositionToKeepObject.get()
               : nullptr;
}

// ---- the hands ----

bool grabbedObjectMeleeAttackSystem::checkIfCurrentWeaponignoreUseIKOnHands() const {
    // Off unless a weapon is actually carried, so a leftover weapon reference cannot switch off
    // the hand IK.
    const grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    return carryingObject && weapon && weapon->ignoreUseIKOnHands;
}

bool grabbedObjectMeleeAttackSystem::isCurrentWeaponIsCarriedOnRightHand() const {
    // The hand is known only to the grab component set by setNewGrabPhysicalObjectSystem. False
    // therefore means either the left hand or nothing suitable carried, not surely the left hand.
    const grabPhysicalObjectSystem* grab = currentGrabPhysicalObjectSystem.get();
    return carryingObject && currentMeleeWeapon && grab && grab->isUseRightHandActive();
}

// ---- strafing on target lock ----

void grabbedObjectMeleeAttackSystem::checkLookAtTargetActiveState() {
    grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (!carryingObject || !currentMeleeWeapon || !profile) return;
    playerController* controller = playerControllerManager.get();
    playerCamera* camera = controller ? controller->getPlayerCameraManager() : nullptr;
    const bool looking = camera && camera->isPlayerLookingAtTarget();
    const bool locked = controller && controller->isLockedCameraStateActive();
    // Normally strafing follows looking. With the camera locked and no target located, looking
    // gives strafe false, while not looking gives change false and the current mode is kept.
    // Without a camera, looking is false.
    bool change = true;
    bool strafe = looking;
    // A locked view without a located target leaves strafing off when looking, as it is
    // otherwise.
    if (locked && camera && !camera->istargetToLookLocated()) {
        if (looking)
            strafe = false;
        else
            change = false;
    }
    if (change && profile->activateStrafeModeOnLockOnTargetActive) {
        if (controller) controller->activateOrDeactivateStrafeMode(strafe);
        setStrafeModeOnAISystemState(strafe);
    }
    // Refreshed whether or not the profile strafes on lock, since blocking is separate from that
    // option.
    updateBlockShieldState();
}

void grabbedObjectMeleeAttackSystem::checkLookAtTargetDeactivateState() {
    grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (!carryingObject || !currentMeleeWeapon || !profile) return;
    // Losing the target turns strafing off outright and does not bring back an earlier mode;
    // profiles without the option keep theirs.
    if (profile->activateStrafeModeOnLockOnTargetActive) {
        if (playerController* controller = playerControllerManager.get())
            controller->activateOrDeactivateStrafeMode(false);
        setStrafeModeOnAISystemState(false);
    }
    updateBlockShieldState();
}

// ---- extra actions ----

void grabbedObjectMeleeAttackSystem::inputSetNextExtraActionOnMeleeWeapon() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    // Switching actions is refused while the weapon is thrown, attack input is paused or cutting
    // mode is on, as these states take over the weapon or its input.
    if (!weapon || objectThrown || meleeAttackInputPaused || !canUseWeaponsInput() ||
        cuttingModeActive || !weapon->useExtraActions)
        return;
    weapon->setNextExtraActionOnMeleeWeapon(mainRemoteEventSystem.get());
    // The icon is read after the switch, so it shows the newly chosen action.
    if (showExtraActionIconTexture) setCurrentExtraActionTexture(weapon->getActionIconTexture());
}

void grabbedObjectMeleeAttackSystem::inputActivateCurrentExtraActionOnMeleeWeapon() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    // The extra action runs only while the throw action is paused, so the two do not both act on
    // the weapon.
    if (!throwWeaponActionPaused || !weapon || meleeAttackInputPaused || !canUseWeaponsInput() ||
        objectThrown || cuttingModeActive || !weapon->useExtraActions)
        return;
    // Carrying is required only when the weapon says so; other weapons may run their action while
    // they are current but not carried.
    if (weapon->checkIfCarryingMeleeWeaponToActivateAction() && !carryingObject) return;
    weapon->activateCurrentExtraActionOnMeleeWeapon(mainRemoteEventSystem.get());
}

void grabbedObjectMeleeAttackSystem::enableOrDisableExtraActionByName(const std::string& actionName,
                                                                      bool state) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!carryingObject || !weapon || !weapon->useExtraActions) return;
    weapon->enableOrDisableExtraActionByName(actionName, state);
}

void grabbedObjectMeleeAttackSystem::setCurrentExtraActionTexture(Texture* texture) {
    SceneObject* icon = extraActionIconGameObject.get();
    if (!showExtraActionIconTexture || !icon) return;
    // A null texture means the action has no icon, so the icon object is hidden rather than left
    // showing the previous action's picture.
    if (!texture) {
        icon->setActive(false);
        return;
    }
    if (!icon->activeSelf()) icon->setActive(true);
    if (engine::RawImage* image = extraActionRawImage.get()) image->texture = texture;
}

// Does not look at showExtraActionIconTexture, so the icon can still be hidden after that option
// has been turned off.
void grabbedObjectMeleeAttackSystem::disableExtraActionIconGameObject() {
    if (SceneObject* icon = extraActionIconGameObject.get(); icon && icon->activeSelf())
        icon->setActive(false);
}
