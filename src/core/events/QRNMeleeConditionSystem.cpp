/*
 * Combines up to three melee tests into one answer and caches the character's melee system between
 * evaluations. Direct checks fire a result list each time, while polling hands the answer to the
 * base along with the two marks that remember the last report. Changing or losing the character
 * clears both cache and marks, so the next one is judged afresh.
 */
#include "src/core/events/QRNMeleeConditionSystem.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"

void QRNMeleeConditionSystem::setCurrentPlayer(SceneObject* player) {
    // Must run before the base call, since that call replaces the character being compared.
    if (player != currentPlayer.get()) forgetCharacterState();
    QRNConditionInfo::setCurrentPlayer(player);
}

void QRNMeleeConditionSystem::checkIfConditionComplete() {
    checkIfConditionCompleteAndReturnResult();
}

bool QRNMeleeConditionSystem::checkIfConditionCompleteAndReturnResult() {
    if (!checkIfPlayerAssigned()) return false;
    const bool result = checkConditionResult();
    setConditionResult(result);
    return result;
}

void QRNMeleeConditionSystem::checkFunctionOnTriggerExit() {
    if (checkConditionOnCoroutine) stopUpdateCoroutine();
    // Clearing the marks lets a returning character have its first polled answer reported, even if
    // it equals the last one.
    forgetCharacterState();
}

void QRNMeleeConditionSystem::checkConditionOnUpdateState() {
    reportPolledResult(checkConditionResult(), checkBothConditionsOnCoroutineUpdate,
                       currentConditionCompleteChecked, currentConditionNotCompleteChecked);
}

bool QRNMeleeConditionSystem::checkConditionResult() {
    // A cached system that has been destroyed since is looked up again.
    if (!mainGrabbedObjectMeleeAttackSystemLocated || !mainGrabbedObjectMeleeAttackSystem) {
        auto* registry =
            currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
        // The registry may lack a melee system; the flag then stays false and the lookup is
        // repeated at the next evaluation.
        mainGrabbedObjectMeleeAttackSystem =
            registry ? registry->mainGrabbedObjectMeleeAttackSystem.get() : nullptr;
        mainGrabbedObjectMeleeAttackSystemLocated = mainGrabbedObjectMeleeAttackSystem != nullptr;
    }
    if (!mainGrabbedObjectMeleeAttackSystemLocated) return false;
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    // Enabled tests are joined by "and", and with none enabled the answer stays true once a melee
    // system is found. After one fails, the short circuit skips the later queries.
    bool result = true;
    if (checkIfCarryinWeapon)
        result = result && melee.getCurrentMeleeWeaponName() == weaponCarriedName;
    // Asks only whether something is carried, whatever its name.
    if (checkIfWeaponOnHand) result = result && melee.carryingObject;
    if (checkIfWeaponSecondaryAbilityActive)
        result = result && melee.isSecondaryAbilityActiveOnCurrentWeapon();
    return result;
}

void QRNMeleeConditionSystem::forgetCharacterState() {
    mainGrabbedObjectMeleeAttackSystem = nullptr;
    mainGrabbedObjectMeleeAttackSystemLocated = false;
    currentConditionCompleteChecked = false;
    currentConditionNotCompleteChecked = false;
}
