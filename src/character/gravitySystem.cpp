/*
 * Switches the character's free-floating and zero-gravity modes and moves it with its camera rig
 * to a new parent. Each mode is kept as a flag here and copied to the controller and the camera,
 * either of which may be missing. Optional events report a change.
 */
#include "src/character/gravitySystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerController.h"

// The pushes, rotation resets and camera shakes of the modes belong to the gravity power;
// here the modes are recorded and passed on to the controller and the camera rig.
void gravitySystem::setfreeFloatingModeOnState(bool state) {
    // Both guards refuse switching off as well as on.
    if (zeroGravityModeOn || !canActivateFreeFloatingMode) return;
    freeFloatingModeOn = state;
    // These listeners run while the controller and camera still hold the old flag; the
    // zero-gravity events fire after the copies.
    if (useEventsOnFreeFloatingModeStateChange) {
        if (state)
            evenOnFreeFloatingModeStateEnabled.invoke();
        else
            eventOnFreeFloatingModeStateDisabled.invoke();
    }
    if (playerController* controller = playerControllerManager.get())
        controller->freeFloatingModeOn = state;
    if (playerCamera* camera = playerCameraManager.get()) camera->freeFloatingModeOn = state;
}

void gravitySystem::setZeroGravityModeOnState(bool state) {
    // This has to come before the flag below: with zeroGravityModeOn already true, the call would
    // return at its first guard and free floating would stay on.
    if (freeFloatingModeOn) setfreeFloatingModeOnState(false);
    zeroGravityModeOn = state;
    if (playerController* controller = playerControllerManager.get())
        controller->zeroGravityModeOn = state;
    if (playerCamera* camera = playerCameraManager.get()) camera->zeroGravityModeOn = state;
    if (useEventsOnZeroGravityModeStateChange) {
        if (state)
            evenOnZeroGravityModeStateEnabled.invoke();
        else
            eventOnZeroGravityModeStateDisabled.invoke();
    }
}

// The rig is reparented separately, so that character and camera ride the same moving object.
void gravitySystem::setNewParent(Transform* newParent) {
    transform().setParent(newParent);
    if (playerController* controller = playerControllerManager.get())
        if (SceneObject* rig = controller->playerCameraGameObject.get())
            rig->transform().setParent(newParent);
}
