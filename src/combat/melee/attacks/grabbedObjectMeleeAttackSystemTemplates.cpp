// The melee attack runner's attack sets: the held weapon's profile lists shared attack sets;
// switching to one gives the weapon its attacks and the character its movement values.
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeWeaponAttackInfo.h"

// Switches the held weapon between the attack sets its profile lists. Choosing by name or stepping
// to the next set ends in setAttackInfoTemplateByIndex, which hands the set to the weapon, has it
// copied into the weapon's attacks and then, if the set asks for it, writes idle, crouch,
// movement, strafe and sprint values to the controller. The by-name and next calls refuse while an
// attack is in process; the by-index call does not test for that and leaves it to its caller.
void grabbedObjectMeleeAttackSystem::setAttackInfoTemplateByIndex(int index) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (!weapon || !profile || index < 0 ||
        index >= static_cast<int>(profile->meleeWeaponAttackInfoList.size()))
        return;
    meleeWeaponAttackInfo* set =
        profile->meleeWeaponAttackInfoList[static_cast<std::size_t>(index)].get();
    // Back to the first attack, since the old index may lie beyond the end of the new set.
    currentAttackIndex = 0;
    currentAttackInfoTemplateIndex = index;
    weapon->setNewMeleeWeaponAttackInfoTemplate(set, false);
    weapon->copyTemplateToWeaponAttackInfo(false);
    // Read after the copy, so that it counts the new attacks and not the old ones.
    attackListCount = weapon->getAttackListCount();
    // A set without movement values changes the attacks alone and leaves the character's movement
    // values as they were.
    if (!set || !set->mainMeleeWeaponInfo.setNewMovementValues) return;
    const meleeWeaponInfo& values = set->mainMeleeWeaponInfo;
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    // An id the set does not supply goes back to 0, so the previous set's id does not stay behind.
    controller->setCurrentIdleIDValue(values.setNewIdleID ? values.idleIDUsed : 0);
    controller->setCurrentCrouchIDValue(values.setNewCrouchID ? values.crouchIDUsed : 0);
    if (values.setNewMovementID)
        controller->setPlayerStatusIDValue(values.movementIDUsed);
    else
        controller->resetPlayerStatusID();
    controller->setCurrentStrafeIDValue(values.strafeIDUsed);
    // Strafe mode also needs 3D movement; without it the mode is switched off even if the set asks
    // for it.
    if (values.useStrafeMode && controller->isPlayerMovingOn3dWorld()) {
        controller->activateOrDeactivateStrafeMode(true);
        setStrafeModeOnAISystemState(true);
    } else {
        weapon->previousStrafeMode = false;
        controller->activateOrDeactivateStrafeMode(false);
    }
    // Stored on the profile itself, so it outlasts this call until something writes it again.
    profile->activateStrafeModeOnLockOnTargetActive = values.activateStrafeModeOnLockOnTargetActive;
    controller->setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(
        values.toggleStrafeModeIfRunningActive);
    if (!values.setSprintEnabledStateWithWeapon) {
        controller->setOriginalSprintEnabledValue();
    } else {
        // A running character is stopped before sprinting is disabled, so the run does not outlast
        // the permission.
        if (!values.sprintEnabledStateWithWeapon && controller->isPlayerRunning())
            controller->stopSprint();
        controller->setSprintEnabledState(values.sprintEnabledStateWithWeapon);
    }
}

void grabbedObjectMeleeAttackSystem::setNewMeleeWeaponAttackInfoTemplate(
    const std::string& templateName) {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (!currentMeleeWeapon || !carryingObject || !profile ||
        !profile->useMeleeWeaponAttackInfoList || attackInProcess)
        return;
    for (std::size_t i = 0; i < profile->meleeWeaponAttackInfoList.size(); ++i) {
        const meleeWeaponAttackInfo* set = profile->meleeWeaponAttackInfoList[i].get();
        // The first set with the name wins, and a name not found leaves the current set in place.
        if (set && set->Name == templateName) {
            setAttackInfoTemplateByIndex(static_cast<int>(i));
            return;
        }
    }
}

void grabbedObjectMeleeAttackSystem::setNextMeleeWeaponAttackInfoTemplate() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (!currentMeleeWeapon || !carryingObject || !profile ||
        !profile->useMeleeWeaponAttackInfoList || attackInProcess ||
        profile->meleeWeaponAttackInfoList.empty())
        return;
    int next = currentAttackInfoTemplateIndex + 1;
    // With three sets, index 2 is followed by 0; a single set is applied again.
    if (next >= static_cast<int>(profile->meleeWeaponAttackInfoList.size())) next = 0;
    setAttackInfoTemplateByIndex(next);
}

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponTypeName() {
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    return profile ? profile->Name : "";
}

void grabbedObjectMeleeAttackSystem::updateGrabbedWeaponReferenceValuesOnAllWeaponInfoList() {
    // Copies the local pose of the profiles' reference transforms into their stored values. Both
    // switches of a pair must be on, and a missing transform leaves the old values.
    for (grabbedWeaponInfo& profile : grabbedWeaponInfoList) {
        if (profile.useCustomGrabbedWeaponReferencePosition &&
            profile.useGrabbedWeaponReferenceValues)
            if (const Transform* t = profile.customGrabbedWeaponReferencePosition.get()) {
                profile.grabbedWeaponReferenceValuesPosition = t->localPosition();
                profile.grabbedWeaponReferenceValuesEuler = t->localEulerAngles();
            }
        if (profile.useCustomReferencePositionToKeepObjectMesh &&
            profile.useReferenceToKeepObjectMeshValues)
            if (const Transform* t = profile.customReferencePositionToKeepObjectMesh.get()) {
                profile.referenceToKeepObjectMeshValuesPosition = t->localPosition();
                profile.referenceToKeepObjectMeshValuesEuler = t->localEulerAngles();
            }
    }
}
