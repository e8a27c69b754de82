/*
 * Holds the controller's copy constructor, its busy test, its placement in the world and the table
 * that maps handler names to methods. Placement and the busy test work on the live state, while
 * the table is the same for all controllers.
 */
#include "src/character/controller/playerController.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

playerController::playerController(const playerController&) = default;

bool playerController::playerIsBusy() const {
    if (usingDevice) return true;
    // A turn-based combat action cancels the two menu flags, but not usingDevice, which has
    // already returned above.
    return (usingSubMenu || playerMenuActive) && !turnBasedCombatActionActive;
}

void playerController::setNewPlayerCharacterPositionAndRotation(Vector3 position,
                                                                Vector3 rotation) {
    const Quaternion r = Quaternion::euler(rotation);
    transform().setPositionAndRotation(position, r);
    // The camera object gets the same position and rotation as the body, so the view does not stay
    // behind; without a camera just the body moves.
    if (SceneObject* camera = playerCameraGameObject.get())
        camera->transform().setPositionAndRotation(position, r);
}

// The input handlers scene data binds by name.
const engine::MessageTable* playerController::messageTable() const {
    using T = playerController;
    // Built on the first call and shared afterwards, so the returned pointer stays valid. Each
    // string must match the name in the scene data exactly, odd spellings included.
    static const engine::MessageTable table =
        engine::MessageTable(engine::Behaviour::messageTable())
            .add("inputSetMoveVerticallyState", &T::inputSetMoveVerticallyState)
            .add("inputCrouch", &T::inputCrouch)
            .add("inputStartToRun", &T::inputStartToRun)
            .add("inputStopToRun", &T::inputStopToRun)
            .add("inputSetIncreaseMovementSpeedState", &T::inputSetIncreaseMovementSpeedState)
            .add("inputToggleWalkAndRun", &T::inputToggleWalkAndRun)
            .add("inputJump", &T::inputJump)
            .add("inputReleaseJumpButton", &T::inputReleaseJumpButton)
            .add("inputStartSlowDownFall", &T::inputStartSlowDownFall)
            .add("inputStopSlowDownFall", &T::inputStopSlowDownFall)
            .add("inputAirDash", &T::inputAirDash)
            .add("inputSetChangeZeroGravityMovementSpeeState",
                 &T::inputSetChangeZeroGravityMovementSpeeState)
            .add("inputSetChangeFreeFloatingMovementSpeeState",
                 &T::inputSetChangeFreeFloatingMovementSpeeState);
    return &table;
}
