/*
 * Judges the vehicle's speed instead of a character, so no player needs to be assigned.
 */
#include "src/core/events/QRNVehicleConditionSystem.h"

#include "engine/physics/rigidbody.h"

void QRNVehicleConditionSystem::checkIfConditionComplete() {
    checkIfConditionCompleteAndReturnResult();
}

bool QRNVehicleConditionSystem::checkIfConditionCompleteAndReturnResult() {
    // While disabled or paused it returns false without firing either result list.
    if (!conditionCheckEnabled || checkConditionPaused) return false;
    const bool result = checkConditionResult();
    setConditionResult(result);
    return result;
}

bool QRNVehicleConditionSystem::checkConditionResult() {
    // Without a body there is no speed to limit.
    if (!mainVehicleRigidbody) return true;
    const float speed = mainVehicleRigidbody->velocity().magnitude();
    if (checkMaxSpeedToGetOn && speed > maxSpeedToGetOn) return false;
    // When both limits are on, the lower one decides; a speed equal to it passes.
    if (checkMaxSpeedToGetOff && speed > maxSpeedToGetOff) return false;
    return true;
}
