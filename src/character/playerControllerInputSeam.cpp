// The axis hooks of playerController. SEAM: the input router does not offer its movement axes
// yet, so these read the seam fields of the controller (`seamMovementAxis`,
// `seamRawMovementAxis`, `seamOverrideAxis`), which whoever drives the character writes. Once
// the router has getPlayerMovementAxis, getPlayerRawMovementAxis, their WithoutCheckingEnabled
// twins and overrideInputValues, these bodies call them and the seam fields go.
#include "src/character/playerController.h"

void playerController::setMainAxisValues() {
    axisValues = seamMovementAxis;
}

void playerController::setMainRawAxisValues() {
    rawAxisValues = seamRawMovementAxis;
}

void playerController::setAIMainAxisValues() {
    axisValues = seamOverrideActive ? seamOverrideAxis : seamMovementAxis;
}

void playerController::setMainAIRawAxisValues() {
    rawAxisValues = seamOverrideActive ? seamOverrideAxis : seamRawMovementAxis;
}

void playerController::updateOverrideInputValues(Vector2 inputValues, bool state) {
    seamOverrideAxis = inputValues;
    seamOverrideActive = state;
}
