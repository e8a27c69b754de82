/*
 * Holds which partner a character follows, as a reference and a flag that change together, and a
 * separate permission, followPartnerOnTrigger, to take a partner on detection. Adding a partner
 * grants the permission and removing it through removeCurrentPartner withdraws it, while
 * removePartner leaves it alone. The remaining methods have empty bodies and change nothing.
 */
#include "src/ai/findObjectivesSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"

void findObjectivesSystem::removePartner() {
    // The pause keeps both the reference and the flag, so callers cannot assume that the partner
    // is gone afterwards.
    if (removePartnerPaused) {
        engine::Debug::log(
            "trying to remove partner on dead AI during turn combat system active, cancelling");
        return;
    }
    currentPartner = nullptr;
    partnerFound = false;
}

void findObjectivesSystem::addPlayerAsPartner(SceneObject* objectToCheck) {
    // Granted before the null test, so a call without an object still allows a partner to be taken
    // later.
    followPartnerOnTrigger = true;
    if (!objectToCheck) return;
    currentPartner = objectToCheck;
    partnerFound = true;
}

void findObjectivesSystem::removeCurrentPartner() {
    // Withdrawn first, so it takes effect even when removePartner is paused and the partner stays.
    followPartnerOnTrigger = false;
    removePartner();
}

// The perception and behaviour logic belongs to the AI subsystem; until it is built these
// services are neutral.
void findObjectivesSystem::forceFovTriggerToDetectAnythingAround() {}
void findObjectivesSystem::clearFullEnemiesList() {}
void findObjectivesSystem::removeCharacterAsTargetOnSameFaction() {}
void findObjectivesSystem::resetAITargets() {}
void findObjectivesSystem::setObjectOutOfRange(SceneObject* objectToCheck) {}
void findObjectivesSystem::setAICharacterOnVehicle(SceneObject* newVehicle) {}
void findObjectivesSystem::getOffFromVehicle() {}
void findObjectivesSystem::setWaitToActivateAttackActiveState(bool state) {}
void findObjectivesSystem::setUseRandomWalkEnabledState(bool state) {}
void findObjectivesSystem::setOriginalUseRandomWalkEnabledState() {}
void findObjectivesSystem::enableOrDisable2_5ModeOnAIWithPivotPositionValues(
    bool state, Vector3 newLockedCameraPivotPosition, bool moveInXAxisOn2_5dModeState) {}
