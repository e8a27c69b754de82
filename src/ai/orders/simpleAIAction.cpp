#include "src/ai/orders/simpleAIAction.h"

#include "engine/core/debug.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"

void simpleAIAction::startAIAction() {
    if (!actionEnabled) return;
    activateCoroutine();
    actionActive = true;
    if (useEventOnStartAction) eventOnStartAction.invoke();
    if (showDebugPrint) engine::Debug::log("startAIAction", this);
}

void simpleAIAction::endAIAction() {
    if (!actionEnabled || !actionActive) return;
    if (useEventOnEndAction) eventOnEndAction.invoke();
    actionActive = false;
    stopActionCoroutine();
    resetStatesOnActionEnd();
    if (showDebugPrint) engine::Debug::log("endAIAction", this);
}

void simpleAIAction::stopActionCoroutine() {
    stopTask(actionTask);
}

// A second start beside a running task keeps the first one: either may end the action.
void simpleAIAction::activateCoroutine() {
    actionTask = startTask(useUpdateSystemCoroutine ? updateSystemTask() : durationTask());
}

engine::Task simpleAIAction::updateSystemTask() {
    while (true) {
        // The first run comes before the action is marked active and does nothing then.
        if (actionActive) updateSystem();
        co_await engine::waitForFixedUpdate();
    }
}

engine::Task simpleAIAction::durationTask() {
    co_await engine::waitForSeconds(actionDuration);
    endAIAction();
}

void simpleAIAction::setCustomTarget(Transform* newTarget) { currentTarget = newTarget; }
