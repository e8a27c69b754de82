// Bodies for operations of neighbouring subsystems that the physics helpers call and whose
// owners have declared them without a body yet. Each is weak, so the owner's own definition
// replaces it as soon as it exists; until then each does what the caller relies on with the
// state the declaration offers.
#include "engine/core/sceneObject.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerController.h"
#include "src/combat/applyDamage.h"
#include "src/combat/healthManagement.h"

// The vehicle of the object's damage receiver, or none.
[[gnu::weak]] SceneObject* applyDamage::getVehicle(SceneObject* objectToCheck) {
    if (!objectToCheck) return nullptr;
    healthManagement* receiver = objectToCheck->getComponent<healthManagement>();
    return receiver ? receiver->getVehicle() : nullptr;
}

// The camera manager that would follow the physics step belongs to the controller; nothing to
// forward to yet.
[[gnu::weak]] void playerController::setUpdatePlayerCameraPositionOnFixedUpdateActiveState(
    bool state) {}

// The extra velocity is the motor's; carrying only clears it.
[[gnu::weak]] void playerController::setExtraCharacterVelocity(Vector3 newValue) {}

[[gnu::weak]] void playerCamera::setMovingInsideVehicleState(bool state) {}

// The value from scene data is the camera's; without a record of it, the default (off).
[[gnu::weak]] void playerCamera::setOriginalUseSmoothCameraFollowState() {
    useSmoothCameraFollow = false;
}
