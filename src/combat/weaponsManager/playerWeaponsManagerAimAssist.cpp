// Aim assist: after each aim change the camera's lock-on follows the aim, so an aimed weapon
// turns the view onto the nearest target.
#include "src/camera/playerCamera.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

void playerWeaponsManager::setAimAssistInThirdPersonState() {
    if (!useAimAssistInThirdPerson || turnBasedCombatActionActive) return;
    playerCamera* camera = getPlayerCamera();
    if (!camera) return;
    const bool locked = !camera->isCameraTypeFree();
    // Free fire keeps an existing lock unless asked not to; an aim on purpose, or an aim ended
    // with nothing locked, always acts. Locked views always act.
    checkAimAssistState = !keepLookAtTargetActiveWhenFiringWithoutAiming ||
                          (aimModeInputPressed && !aimingWeaponFromShooting) ||
                          (!aimingInThirdPerson && !camera->isPlayerLookingAtTarget()) || locked;
    if (!locked) {
        if (!checkAimAssistState) return;
        camera->lookAtTargetSpeed = aimAssistLookAtTargetSpeed;
        camera->setLookAtTargetEnabledStateDuration(true, camera->timeToStopAimAssist, true);
    }
    camera->setCurrentLockedCameraCursor(aimingInThirdPerson ? weaponCursorRectTransform.get()
                                                             : nullptr);
    camera->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                         maxDistanceToCameraCenterAimAssist);
    if (locked && useAimAssistInLockedCamera) camera->setLookAtTargetOnLockedCameraState();
    camera->setLookAtTargetState(aimingInThirdPerson, nullptr);
    camera->disableStrafeModeActivateFromNoTargetsFoundActive();
}

void playerWeaponsManager::setAimAssistInFirstPersonState() {
    if (!useAimAssistInFirstPerson) return;
    playerCamera* camera = getPlayerCamera();
    if (!camera) return;
    checkAimAssistState = aimingInFirstPerson || !camera->isPlayerLookingAtTarget();
    if (!checkAimAssistState) return;
    if (camera->isCameraTypeFree()) {
        camera->lookAtTargetSpeed = aimAssistLookAtTargetSpeed;
        camera->setLookAtTargetEnabledStateDuration(true, camera->timeToStopAimAssist, true);
    }
    camera->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                         maxDistanceToCameraCenterAimAssist);
    camera->setLookAtTargetState(aimingInFirstPerson, nullptr);
}
