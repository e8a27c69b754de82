/*
 * Evaluates the selected weapon and camera questions and raises one of two callback lists with the
 * answer. checkIfConditionComplete ties the steps together, while checkConditionResult only
 * computes and setConditionResult only reports. A missing weapon counts as a failed condition, so
 * the not-complete list is raised.
 */
#include "src/core/events/simpleFireWeaponsConditionSystem.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"

void simpleFireWeaponsConditionSystem::checkIfConditionComplete() {
    if (conditionCheckEnabled) setConditionResult(checkConditionResult());
}

bool simpleFireWeaponsConditionSystem::checkConditionResult() {
    // Without its weapon the component has nothing to ask about.
    if (!mainIKWeaponSystem) return false;
    IKWeaponSystem& weapon = *mainIKWeaponSystem;
    const bool firstPerson = weapon.isPlayerCameraFirstPersonActive();
    bool result;
    if (conditionResultCompleteIfAnyConditionTrue) {
        // This mode starts from false and each match can only turn it true, so with no question
        // selected the result is false.
        result = checkIfAimingWeapon && weapon.aiming;
        if (checkIfThirdPersonActive && !firstPerson) result = true;
        if (checkIfFirstPersonActive && firstPerson) result = true;
        if (checkIfFullBodyAwarenessActive && weapon.fullBodyAwarenessActive) result = true;
    } else {
        // This mode starts from true and each miss can only turn it false, so with no question
        // selected the result is true. Selecting both first and third person can never succeed
        // here, whereas in the other mode it always matches.
        result = checkIfAimingWeapon ? weapon.aiming : true;
        if (checkIfThirdPersonActive && firstPerson) result = false;
        if (checkIfFirstPersonActive && !firstPerson) result = false;
        if (checkIfFullBodyAwarenessActive && !weapon.fullBodyAwarenessActive) result = false;
    }
    // Being the current weapon is required in both modes: in any-condition mode, a weapon that is
    // aiming but not current still gives false.
    if (checkIfCurrentWeapon && !weapon.currentWeapon) result = false;
    return result;
}

void simpleFireWeaponsConditionSystem::setConditionResult(bool state) {
    if (showDebugPrint)
        Debug::log(std::string("Condition result: ") + (state ? "True" : "False"), &sceneObject());
    if (state)
        eventOnConditionComplete.invoke();
    else
        eventOnConditionNotComplete.invoke();
}
