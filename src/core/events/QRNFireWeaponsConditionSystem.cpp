/*
 * Evaluates in two ways that share one question. A direct check first makes sure a character is
 * assigned and fires a result list every time; a polling step skips that and lets the base decide
 * what to report. The weapons manager and the two report marks belong to one character and are
 * dropped together.
 */
#include "src/core/events/QRNFireWeaponsConditionSystem.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

void QRNFireWeaponsConditionSystem::setCurrentPlayer(SceneObject* player) {
    // Compared before the base call, which overwrites currentPlayer. Setting the same character
    // again keeps the cache and marks.
    if (player != currentPlayer.get()) forgetCharacterState();
    QRNConditionInfo::setCurrentPlayer(player);
}

void QRNFireWeaponsConditionSystem::checkIfConditionComplete() {
    checkIfConditionCompleteAndReturnResult();
}

bool QRNFireWeaponsConditionSystem::checkIfConditionCompleteAndReturnResult() {
    if (!checkIfPlayerAssigned()) return false;
    const bool result = checkConditionResult();
    setConditionResult(result);
    return result;
}

void QRNFireWeaponsConditionSystem::checkFunctionOnTriggerExit() {
    if (checkConditionOnCoroutine) stopUpdateCoroutine();
    forgetCharacterState();
}

void QRNFireWeaponsConditionSystem::checkConditionOnUpdateState() {
    // With change reporting on, the answers true, true, false fire the complete list once and then
    // the not-complete list once.
    reportPolledResult(checkConditionResult(), checkBothConditionsOnCoroutineUpdate,
                       currentConditionCompleteChecked, currentConditionNotCompleteChecked);
}

bool QRNFireWeaponsConditionSystem::checkConditionResult() {
    // A cached manager that has been destroyed since is looked up again.
    if (!mainPlayerWeaponsManagerLocated || !mainPlayerWeaponsManager) {
        auto* registry =
            currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
        mainPlayerWeaponsManager = registry ? registry->mainPlayerWeaponsManager.get() : nullptr;
        mainPlayerWeaponsManagerLocated = mainPlayerWeaponsManager != nullptr;
    }
    if (!mainPlayerWeaponsManagerLocated) return false;
    // With this option off, having a weapons manager is enough, and the name option is not looked
    // at.
    if (!checkIfCarryinWeapon) return true;
    const bool carrying = mainPlayerWeaponsManager->isPlayerCarringWeapon();
    if (!carrying || !checkIfCarryingWeaponByName) return carrying;
    const std::string& name = mainPlayerWeaponsManager->currentWeaponName;
    // An empty current name never matches, even when weaponCarriedName is empty too.
    return !name.empty() && name == weaponCarriedName;
}

void QRNFireWeaponsConditionSystem::forgetCharacterState() {
    mainPlayerWeaponsManager = nullptr;
    mainPlayerWeaponsManagerLocated = false;
    currentConditionCompleteChecked = false;
    currentConditionNotCompleteChecked = false;
}
