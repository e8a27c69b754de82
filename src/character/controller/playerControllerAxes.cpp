// The axis hooks of playerController: the movement axes come from the character's input router;
// a controller without a router reads the axes that code wrote into its `unrouted...` fields.
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"

void playerController::setMainAxisValues() {
    axisValues = playerInput ? playerInput->getPlayerMovementAxis() : unroutedMovementAxis;
}

void playerController::setMainRawAxisValues() {
    rawAxisValues = playerInput ? playerInput->getPlayerRawMovementAxis() : unroutedRawMovementAxis;
}

void playerController::setAIMainAxisValues() {
    if (playerInput) {
        axisValues = playerInput->getPlayerMovementAxisWithoutCheckingEnabled();
        return;
    }
    axisValues = unroutedOverrideActive ? unroutedOverrideAxis : unroutedMovementAxis;
}

void playerController::setMainAIRawAxisValues() {
    if (playerInput) {
        rawAxisValues = playerInput->getPlayerRawMovementAxisWithoutCheckingEnabled();
        return;
    }
    rawAxisValues = unroutedOverrideActive ? unroutedOverrideAxis : unroutedRawMovementAxis;
}

void playerController::updateOverrideInputValues(Vector2 inputValues, bool state) {
    if (playerInput) playerInput->overrideInputValues(inputValues, state);
    unroutedOverrideAxis = inputValues;
    unroutedOverrideActive = state;
}
