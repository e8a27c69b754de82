/*
 * Runs the life of an action around one task. startAIAction starts either a repeating update or a
 * single timer, and both paths finish in endAIAction, which stops the task and lets the subclass
 * undo its work. actionActive is the shared switch: it gates the updates, tells subclasses whether
 * the start went through, and makes an end without a running action do nothing. The static and
 * camera helpers hold no state of their own and accept a null pointer.
 */
#include "src/ai/orders/simpleAIAction.h"

#include "engine/core/debug.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"

// Subclasses call this first and go on only if actionActive is set. The start event fires after
// that flag is set but before the subclass has done its own setup.
void simpleAIAction::startAIAction() {
    if (!actionEnabled) return;
    activateCoroutine();
    actionActive = true;
    if (useEventOnStartAction) eventOnStartAction.invoke();
    if (showDebugPrint) engine::Debug::log("startAIAction", this);
}

void simpleAIAction::endAIAction() {
    if (!actionEnabled || !actionActive) return;
    // Listeners run while the action still counts as active and before the subclass has reset
    // anything.
    if (useEventOnEndAction) eventOnEndAction.invoke();
    actionActive = false;
    // The call may come from inside this very task, either from durationTask or from an
    // updateSystem that found its work done.
    stopActionCoroutine();
    resetStatesOnActionEnd();
    if (showDebugPrint) engine::Debug::log("endAIAction", this);
}

void simpleAIAction::stopActionCoroutine() {
    stopTask(actionTask);
}

// A second start replaces the running task: an earlier duration task left running could end
// the restarted action early, and its handle would be lost.
void simpleAIAction::activateCoroutine() {
    stopActionCoroutine();
    // The choice is made once per start: with updates on, actionDuration plays no part and
    // updateSystem itself has to call endAIAction; with them off, updateSystem is not run by the
    // task.
    actionTask = startTask(useUpdateSystemCoroutine ? updateSystemTask() : durationTask());
}

engine::Task simpleAIAction::updateSystemTask() {
    // The loop has no exit of its own and goes on until stopActionCoroutine stops the task.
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

void simpleAIAction::setCustomTarget(Transform* newTarget) {
    currentTarget = newTarget;
}

void simpleAIAction::lookAtTurnBasedTarget(findObjectivesSystem* core) {
    if (core) core->setPossibleTargetForTurnBasedCombatSystemAsCustomTargetToLook();
}

void simpleAIAction::aimAndHoldInPlace(findObjectivesSystem* core) {
    if (!core) return;
    core->lookAtCurrentPlaceToShoot();
    if (AINavMesh* nav = core->getAINavMesh()) {
        nav->lookAtTaget(true);
        nav->moveNavMesh(Vector3::zero(), false, false);
    }
}

void simpleAIAction::releaseTargetAndHoldInPlace(findObjectivesSystem* core) {
    if (!core) return;
    if (AINavMesh* nav = core->getAINavMesh()) {
        nav->lookAtTaget(false);
        nav->moveNavMesh(Vector3::zero(), false, false);
    }
}

void simpleAIAction::startCameraSteps(playerCamera* camera) const {
    if (!camera) return;
    camera->pauseOrPlayCamera(true);
    camera->cameraCanRotate = true;
    // Only the player's camera is locked on, so endCameraSteps tests the same flag before it
    // releases the lock.
    if (actionUsedByPlayer) camera->lookAtTemporalObjectToLookAtTarget();
}

void simpleAIAction::endCameraSteps(playerCamera* camera) const {
    if (!camera) return;
    camera->pauseOrPlayCamera(false);
    camera->cameraCanRotate = false;
    if (actionUsedByPlayer) camera->setLookAtTargetStateInput(false);
}
