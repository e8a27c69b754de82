#include "src/camera/playerCamera.h"

#include "engine/audio/audioListener.h"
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

void playerCamera::awake() {
    originalUseSmoothCameraFollow = useSmoothCameraFollow;
    originalLookAtTargetSpeed = lookAtTargetSpeed;
    originalMaxDistanceToFindTarget = maxDistanceToFindTarget;
    originalUseLookTargetIconValue = useLookTargetIcon;
}

// The rotation reset on leaving a moving body belongs to the camera states, which are not built
// yet; the state itself is kept.
void playerCamera::setMovingInsideVehicleState(bool state) {
    movingInsideVehicle = state;
}

void playerCamera::setOriginalUseSmoothCameraFollowState() {
    useSmoothCameraFollow = originalUseSmoothCameraFollow;
}

void playerCamera::enableOrDisableCameraAudioListener(bool state) {
    Camera* camera = mainCamera.get();
    if (!camera) return;
    if (auto* listener = camera->sceneObject().getComponent<engine::AudioListener>())
        listener->setEnabled(state);
}

void playerCamera::enableOrDisableMainCamera(bool state) {
    if (Camera* camera = mainCamera.get()) camera->setEnabled(state);
}

void playerCamera::setFollowingMultipleTargetsState(bool state, bool creatingCharactersOnEditor) {
    followingMultipleTargets = state;
}

void playerCamera::setMultipleTargetsToFollowList(const std::vector<Ref<Transform>>* newList,
                                                  bool creatingCharactersOnEditor) {
    if (newList && !newList->empty())
        multipleTargetsToFollowList = *newList;
    else
        multipleTargetsToFollowList.clear();
}
