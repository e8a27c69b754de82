#include "src/locomotion/modes/externalControllerBehavior.h"

#include <algorithm>

#include "src/character/controller/playerController.h"

bool externalControllerBehavior::checkIfCanEnableBehavior(const std::string& otherBehaviorName) {
    if (otherBehaviorName.empty()) return true;
    if (disableAllOthersBehaviorsOnActive) return true;
    return std::find(listOfBehaviorToDisableOnActive.begin(), listOfBehaviorToDisableOnActive.end(),
                     otherBehaviorName) != listOfBehaviorToDisableOnActive.end();
}

bool externalControllerBehavior::displaceCurrentBehavior(playerController& motor) {
    externalControllerBehavior* current = motor.getCurrentExternalControllerBehavior();
    if (!current || current == this) return true;
    if (!canBeActivatedIfOthersBehaviorsActive || !checkIfCanEnableBehavior(current->behaviorName))
        return false;
    current->disableExternalControllerState();
    return true;
}

void externalControllerBehavior::applyActionCategory(playerController& motor) {
    const int id = behaviorCurrentlyActive ? customActionCategoryID : regularActionCategoryID;
    if (id >= 0) motor.setCurrentCustomActionCategoryID(id);
}

void externalControllerBehavior::handOverMotor(playerController& motor, bool state) {
    if (state) {
        motor.setExternalControllerBehavior(this);
        return;
    }
    externalControllerBehavior* current = motor.getCurrentExternalControllerBehavior();
    if (!current || current == this) motor.setExternalControllerBehavior(nullptr);
}
