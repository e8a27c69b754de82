/*
 * Applies one table entry when a behaviour starts or ends, in a fixed order: input groups, then
 * events, then fire weapons, then grabbed melee weapons. The start records what the end has to put
 * back, in the input records and in `carryingWeaponsPreviously`. That flag is shared by the whole
 * table, so a start needs its matching end before another entry starts.
 */
#include "src/locomotion/modes/externalControllerBehaviorManager.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"

void externalControllerBehaviorManager::setExternalControllerState(const std::string& nameToCheck,
                                                                   bool state) {
    if (nameToCheck.empty()) return;
    if (showDebugPrint)
        Debug::log("External Controller state  " + nameToCheck + " " + (state ? "True" : "False"));
    externalControllerInfo* info = nullptr;
    // The first entry with the name wins; a duplicate further down has no effect. `info` points
    // into the list, so event listeners must not add or remove entries while this call runs.
    for (auto& entry : externalControllerInfoList)
        if (entry.Name == nameToCheck) {
            info = &entry;
            break;
        }
    if (!info) return;
    if (showDebugPrint) Debug::log(nameToCheck + " state found");

    checkInputListToPauseDuringAction(info->customInputToPauseOnActionInfoList, state);
    if (info->useEventsOnStateChange) {
        if (state)
            info->eventOnStateActive.invoke();
        else
            info->eventOnStatDeactive.invoke();
    }

    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    SceneObject* character = playerTransform ? &playerTransform->sceneObject() : nullptr;
    if (state) {
        // A missing weapons manager gives false here, which is why the block below uses `weapons`
        // without another null check.
        carryingWeaponsPreviously = weapons && weapons->isUsingWeapons();
        aimingWeaponsPrevously = weapons && weapons->isAimingWeapons();
        if (carryingWeaponsPreviously) {
            weapons->stopShootingFireWeaponIfActive();
            if (aimingWeaponsPrevously) weapons->setAimWeaponState(false);
            // Out of the hands at once, a drawn pair as a pair, remembered for the redraw.
            if (info->keepWeaponsDuringAction)
                weapons->checkIfDisableCurrentWeapon();
            else if (info->disableIKWeaponsDuringAction)
                weapons->enableOrDisableIKOnWeaponsDuringAction(false);
        }
        if (info->keepMeleeWeaponGrabbed && character) QRN_Utils::keepMeleeWeaponGrabbed(character);
        return;
    }
    // Nothing is redrawn unless the start found weapons in use. Drawing takes precedence over
    // switching the IK back on, and clearing the flag keeps a repeated end from doing either
    // again.
    if (carryingWeaponsPreviously && weapons) {
        if (info->drawWeaponsAfterAction)
            weapons->checkIfDrawSingleOrDualWeapon();
        else if (info->disableIKWeaponsDuringAction)
            weapons->enableOrDisableIKOnWeaponsDuringAction(true);
        carryingWeaponsPreviously = false;
    }
    if (info->drawMeleeWeaponGrabbedOnActionEnd && character)
        QRN_Utils::drawMeleeWeaponGrabbed(character);
}

void externalControllerBehaviorManager::checkInputListToPauseDuringAction(
    std::vector<inputToPauseOnActionInfo>& inputList, bool state) {
    playerInputManager* input = mainPlayerInputManager.get();
    for (auto& record : inputList) {
        if (state) {
            // A group that was already off is recorded as false, so the end leaves it off. With no
            // input manager the record is false too.
            record.previousActiveState =
                input &&
                input->setPlayerInputMultiAxesStateAndGetPreviousState(false, record.inputName);
        } else if (record.previousActiveState && input) {
            input->setPlayerInputMultiAxesState(true, record.inputName);
        }
    }
}
