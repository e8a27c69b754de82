#include "src/ai/findObjectivesSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"

void findObjectivesSystem::removePartner() {
    if (removePartnerPaused) {
        engine::Debug::log(
            "trying to remove partner on dead AI during turn combat system active, cancelling");
        return;
    }
    currentPartner = nullptr;
    partnerFound = false;
}

void findObjectivesSystem::addPlayerAsPartner(SceneObject* objectToCheck) {
    followPartnerOnTrigger = true;
    if (!objectToCheck) return;
    currentPartner = objectToCheck;
    partnerFound = true;
}

void findObjectivesSystem::removeCurrentPartner() {
    followPartnerOnTrigger = false;
    removePartner();
}
