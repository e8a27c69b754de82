/*
 * Passes the navigation's move to the input manager and the motor, then copies the motor's ground
 * state back.
 */
#include "src/ai/animalAINavmesh.h"

#include "src/character/controller/playerController.h"
#include "src/input/inputActionManager.h"

void animalAINavmesh::updateAIControllerInputValues() {
    AINavMeshMoveInfo& move = moveInfo();
    // Height is dropped: (0.5, 2, 1) becomes (0.5, 1).
    moveInput = Vector2(move.moveInput.x, move.moveInput.z);
    if (inputActionManager* input = mainInputActionManager.get())
        input->overrideInputValues(moveInput, -1, 1, true);
    if (playerController* motor = playerControllerManager.get()) {
        motor->Move(move);
        setOnGroundState(motor->playerOnGround);
    }
}

// Only the input manager is reset, with a zero axis; the motor gets no call.
void animalAINavmesh::disableOverrideInputValues() {
    if (inputActionManager* input = mainInputActionManager.get())
        input->overrideInputValues(Vector2(0, 0), -1, 1, false);
}
