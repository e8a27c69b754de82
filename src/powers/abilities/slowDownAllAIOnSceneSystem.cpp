/*
 * Turns a requested state into one pause or resume call for the scene's AI, with callbacks raised
 * just before it. slowDownActive holds the last accepted state, and toggling goes through the same
 * checks as setting.
 */
#include "src/powers/abilities/slowDownAllAIOnSceneSystem.h"

#include "engine/core/messageTable.h"
#include "src/core/utils/QRN_Utils.h"

const engine::MessageTable* slowDownAllAIOnSceneSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setSlowDownState", &slowDownAllAIOnSceneSystem::setSlowDownState)
            .add("toggleSlowDownState", &slowDownAllAIOnSceneSystem::toggleSlowDownState);
    return &table;
}

void slowDownAllAIOnSceneSystem::setSlowDownState(bool state) {
    if (!slowDownEnabled || state == slowDownActive) return;
    // Recorded before the callbacks run, so a callback asking for this same state returns at the
    // check above.
    slowDownActive = state;
    if (state)
        eventOnStart.invoke();
    else
        eventOnEnd.invoke();
    if (slowDownOnlyEnemies)
        QRN_Utils::pauseOrResumeEnemyAIOnScene(state, playerFactionName, pauseCharacterPriority);
    else
        QRN_Utils::pauseOrResumeAIOnScene(state, pauseCharacterPriority);
}
