// The grab component's candidate list, its queries and state setters, the drop variants other
// parts call, and the strength that limits what can be grabbed.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/grab/grabObjectGenericModeMountPointSystem.h"
#include "src/combat/grab/grabObjectParent.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/progression/playerStatsSystem.h"

// ---- candidates ----

void grabObjects::addCurrentPhysicalObjectToGrabFound(SceneObject* objectToGrab) {
    if (!objectToGrab) return;
    // An object may be offered more than once, for instance by repeated trigger contacts. Keeping
    // a single entry means one removal is enough to take it out.
    if (!objectInphysicalObjectToGrabFoundList(objectToGrab))
        physicalObjectToGrabFoundList.emplace_back(objectToGrab);
    elementsOnPhysicalObjectsFoundList = true;
}

// Takes one candidate out, and resets the on-screen hints once no candidate is left. With A and B
// listed, removing A leaves the icon button alone, and removing B then hides it.
void grabObjects::removeCurrentPhysicalObjectToGrabFound(SceneObject* objectToGrab) {
    auto found =
        std::find_if(physicalObjectToGrabFoundList.begin(), physicalObjectToGrabFoundList.end(),
                     [objectToGrab](const Ref<SceneObject>& o) { return o == objectToGrab; });
    if (found != physicalObjectToGrabFoundList.end()) {
        physicalObjectToGrabFoundList.erase(found);
        if (physicalObjectToGrabFoundList.empty()) elementsOnPhysicalObjectsFoundList = false;
        // Cleared even when other candidates remain, so the removed object does not stay selected.
        if (currentObjectToGrabFound == objectToGrab) currentObjectToGrabFound = nullptr;
    }
    // This test sits outside the block above, so a call for an object that was not listed still
    // runs the reset when the list is empty.
    if (!physicalObjectToGrabFoundList.empty()) return;
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    currentPhysicalObjectToGrabFound = nullptr;
    checkDisableWeightPanel();
    enableOrDisableIconButton(false);
}

void grabObjects::clearPhysicalObjectToGrabFoundList() {
    physicalObjectToGrabFoundList.clear();
    elementsOnPhysicalObjectsFoundList = false;
    // Runs while both current pointers still hold their last values; they are cleared right after.
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    currentObjectToGrabFound = nullptr;
    currentPhysicalObjectToGrabFound = nullptr;
    checkDisableWeightPanel();
}

bool grabObjects::objectInphysicalObjectToGrabFoundList(SceneObject* objectToCheck) const {
    return std::any_of(physicalObjectToGrabFoundList.begin(), physicalObjectToGrabFoundList.end(),
                       [objectToCheck](const Ref<SceneObject>& o) { return o == objectToCheck; });
}

bool grabObjects::isCurrentObjectToGrabFound(SceneObject* objectToCheck) const {
    // The null test matters: with nothing selected both pointers are null, and a null argument
    // would otherwise count as a match.
    return objectToCheck && (currentObjectToGrabFound == objectToCheck ||
                             currentPhysicalObjectToGrabFound == objectToCheck);
}

// Decides whether an object may be grabbed at all. The tests run in order and the first success
// ends the search, so a listed tag is enough whatever components the object has.
bool grabObjects::checkTypeObject(SceneObject* objectToCheck) const {
    if (!objectToCheck) return false;
    const auto tagged = [this](const std::string& tag) {
        return std::find(ableToGrabTags.begin(), ableToGrabTags.end(), tag) != ableToGrabTags.end();
    };
    if (tagged(objectToCheck->tag())) return true;
    if (canGrabVehicles && applyDamage::isVehicle(objectToCheck)) return true;
    // A collider on part of a character may carry a different tag from the character itself, so
    // the owner's tag is tested too. A failed match falls through to the tests below.
    if (objectToCheck->getComponent<characterDamageReceiver>())
        if (SceneObject* character = applyDamage::getCharacter(objectToCheck))
            if (tagged(character->tag())) return true;
    if (objectToCheck->getComponent<grabObjectParent>()) return true;
    // A physical carry description offers its object through its own trigger.
    if (auto* physical = objectToCheck->getComponent<grabPhysicalObjectSystem>())
        return physical->grabObjectPhysically;
    return false;
}

// ---- queries ----

bool grabObjects::isCarryingMeleeWeapon() const {
    // Without a melee component this is false, and a carried physical object then counts as a
    // regular one.
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner && runner->carryingObject;
}

bool grabObjects::isCarryingRegularPhysicalObject() const {
    return carryingPhysicalObject && !isCarryingMeleeWeapon();
}

// An attack in progress blocks input before anything else is looked at. A generic model also needs
// an assigned mount point system with grabbing enabled. Without a controller, input is allowed.
bool grabObjects::canUseInput() const {
    const playerController* controller = playerControllerManager.get();
    if (controller && controller->closeCombatAttackInProcess) return false;
    if (controller && controller->isUsingGenericModelActive())
        return currentGrabObjectGenericModeMountPointSystemAssigned &&
               currentGrabObjectGenericModeMountPointSystem &&
               currentGrabObjectGenericModeMountPointSystem->isGrabObjectsEnabled();
    return true;
}

void grabObjects::setCurrentGrabObjectGenericModeMountPointSystem(
    grabObjectGenericModeMountPointSystem* mountPoints) {
    currentGrabObjectGenericModeMountPointSystem = mountPoints;
    // The flag is set together with the pointer, and passing null clears both. canUseInput
    // requires both, so change them through this method.
    currentGrabObjectGenericModeMountPointSystemAssigned = mountPoints != nullptr;
}

void grabObjects::activateReturnProjectilesOnContact() {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->activateReturnProjectilesOnContact();
}

// ---- drop variants ----

void grabObjects::checkIfDropObjectIfNotPhysical(bool disableAimState) {
    // Aiming ends even when the carried object is physical and therefore stays in hand.
    if (disableAimState) setAimingState(false);
    if (!carryingPhysicalObject) checkIfDropObject();
}

void grabObjects::checkIfDropObjectIfPhysical() {
    if (carryingPhysicalObject) checkIfDropObject();
}

void grabObjects::checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon() {
    if (isCarryingMeleeWeapon()) {
        // The pointer needs no test here, because isCarryingMeleeWeapon returns true only when the
        // component exists.
        mainGrabbedObjectMeleeAttackSystem->checkToKeepWeaponWithoutCheckingInputActive();
        return;
    }
    checkIfDropObject();
}

void grabObjects::checkToDropObjectIfCarryingRegularPhysicalObject() {
    // A melee weapon is left in hand, unlike in checkIfDropObjectIfPhysical, which tests
    // carryingPhysicalObject alone.
    if (isCarryingRegularPhysicalObject()) checkIfDropObject();
}

void grabObjects::checkToDropObjectOnDeath() {
    if (!dropCurrentObjectOnDeathEnabled) return;
    // Either flag is enough to have a carried melee weapon put away instead of dropped; other
    // objects are dropped in both branches.
    if (keepMeleeWeaponOnDeathEnabled || ignoreDropMeleeWeaponOnDeath)
        checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();
    else
        checkIfDropObject();
}

// ---- strength ----

void grabObjects::increaseStrengthAmountAndUpdateStat(float newValue) {
    // newValue is an amount to add, not the new total, so a negative value lowers the strength.
    strengthAmount += newValue;
    // The stats component is looked up on first need, and again on later calls while it is still
    // missing. The strength changes even if there is none.
    if (!playerStatsManager) {
        playerStatsManager = sceneObject().getComponent<playerStatsSystem>();
        hasPlayerStatsManager = playerStatsManager.get() != nullptr;
    }
    if (hasPlayerStatsManager && playerStatsManager)
        playerStatsManager->updateStatValue(strengthAmountStatName, strengthAmount);
}
