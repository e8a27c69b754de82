#include "src/camera/playerCamera.h"

#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"

Camera* playerCamera::getMainCamera() {
    if (!mainCamera) mainCamera = Camera::main();
    return mainCamera.get();
}

void playerCamera::checkIfPlayerIsLookingAtDeadTarget(bool state) {
    // Setting the look-at state to false releases the lock-on.
    lookingAtTarget = state;
    if (!state) targetToLook = nullptr;
    lookAtTargetSetByInput = true;
}

void playerCamera::checkEventOnLockOnEnd() {
    if (useEventsOnLockOn) eventOnLockOnEnd.invoke();
}

void playerCamera::setPreviousCharacterControl(SceneObject* previousCharacter,
                                               Vector3 cameraPosition, Quaternion cameraRotation,
                                               bool firstPerson) {
    previousCharacterControl = previousCharacter;
    previousCharacterCameraPosition = cameraPosition;
    previousCharacterCameraRotation = cameraRotation;
    previousCharacterFirstPerson = firstPerson;
}
