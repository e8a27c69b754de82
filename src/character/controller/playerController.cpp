#include "src/character/controller/playerController.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

playerController::playerController(const playerController&) = default;

bool playerController::playerIsBusy() const {
    if (usingDevice) return true;
    return (usingSubMenu || playerMenuActive) && !turnBasedCombatActionActive;
}

void playerController::setNewPlayerCharacterPositionAndRotation(Vector3 position,
                                                                Vector3 rotation) {
    const Quaternion r = Quaternion::euler(rotation);
    transform().setPositionAndRotation(position, r);
    if (SceneObject* camera = playerCameraGameObject.get())
        camera->transform().setPositionAndRotation(position, r);
}
