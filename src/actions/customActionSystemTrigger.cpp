/*
 * Turns enter and exit messages into a start or stop request for one named action. Both messages
 * lead to activateCustomAction, which is also a message itself. It checks angle and distance
 * first, then reaches the character's runner through its playerComponentsManager. A missing
 * player, component or runner ends the call before anything is started or stopped.
 */
#include "src/actions/customActionSystemTrigger.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/playerComponentsManager.h"

const engine::MessageTable* customActionSystemTrigger::messageTable() const {
    using C = customActionSystemTrigger;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setPlayerOnEnter", &C::setPlayerOnEnter)
            .add("setPlayerOnExit", &C::setPlayerOnExit)
            .add("activateCustomAction", &C::activateCustomAction);
    return &table;
}

void customActionSystemTrigger::setPlayerOnEnter(SceneObject* newPlayer) {
    if (activateActionOnEnter) activateCustomAction(newPlayer);
}

void customActionSystemTrigger::setPlayerOnExit(SceneObject* newPlayer) {
    if (activateActionOnExit) activateCustomAction(newPlayer);
}

bool customActionSystemTrigger::checkActionCondition(Transform* playerTransform) {
    if (!playerTransform) return false;
    // The fallback is stored in the field, so later calls keep using it.
    if (!actionSystemDirectionTransform) actionSystemDirectionTransform = &transform();
    const Transform& reference = *actionSystemDirectionTransform;
    if (useMinAngleToActivateAction) {
        // Dropping the sign gives 0 to 180 degrees, so turns to the left and to the right count
        // alike.
        const float angle = std::fabs(Vector3::signedAngle(
            playerTransform->forward(), reference.forward(), playerTransform->up()));
        // With a limit of 30 and checkOppositeAngle set, an angle of 170 passes: it exceeds 30,
        // but |170 - 180| = 10 is within the limit.
        if (angle > minAngleToActivateAction &&
            !(checkOppositeAngle && std::fabs(angle - 180) <= minAngleToActivateAction)) {
            if (showDebugPrint) Debug::log("can't play animation for angle", this);
            return false;
        }
    }
    if (useMinDistanceToActivateAction &&
        Vector3::distance(reference.position(), playerTransform->position()) >
            minDistanceToActivateAction) {
        if (showDebugPrint) Debug::log("can't play animation for distance", this);
        return false;
    }
    return true;
}

void customActionSystemTrigger::activateCustomAction(SceneObject* newPlayer) {
    if (!newPlayer || !checkActionCondition(&newPlayer->transform())) return;
    auto* registry = newPlayer->getComponent<playerComponentsManager>();
    playerActionSystem* runner = registry ? registry->getPlayerActionSystem() : nullptr;
    if (!runner) return;
    if (stopActionActive) {
        runner->stopCustomAction(actionToActivateName);
        return;
    }
    // The transform is handed over before the start, so that the action begins with its new place
    // already set.
    if (setCustomActionSystemTransform)
        runner->setCustomActionTransform(actionToActivateName, customActionSystemTransform.get());
    runner->activateCustomAction(actionToActivateName);
}
