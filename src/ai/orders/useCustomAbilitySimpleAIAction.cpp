/*
 * Spreads the use of an ability over several updates. startAIAction only clears the step flags and
 * stamps the time; updateSystem then handles the movement pause, hands over the target and
 * requests the ability, with targetInfoAssigned and abilityActivated marking the steps already
 * taken. The times are all measured from the same stamp. The target is given through
 * setCustomTarget and is forgotten at the end, so each run needs its own.
 */
#include "src/ai/orders/useCustomAbilitySimpleAIAction.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIAbilitiesSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"

void useCustomAbilitySimpleAIAction::startAIAction() {
    simpleAIAction::startAIAction();
    if (!actionActive) return;
    // Cleared on each start, since the reset at the end leaves targetInfoAssigned as it was and a
    // new target would not be handed over.
    targetInfoAssigned = false;
    abilityActivated = false;
    lastTimeAbilityUsed = engine::Time::time();
    abilityInProcess = true;
}

engine::Task useCustomAbilitySimpleAIAction::clearNavMeshPauseAfter(float seconds) {
    // The manager reference is read after the wait, so a component that has gone by then is simply
    // skipped.
    co_await engine::waitForSeconds(seconds);
    if (AINavMesh* nav = mainAINavmesh.get()) nav->moveNavMeshPausedDuringAction = false;
}

void useCustomAbilitySimpleAIAction::updateSystem() {
    const float now = engine::Time::time();
    AIAbilitiesSystemBrain* brain = mainAIAbilitiesSystemBrain.get();
    if (!(brain && brain->isAbilityInProcess()) &&
        now > lastTimeAbilityUsed + minWaitTimeToFinishAbility) {
        endAIAction();
        return;
    }
    if (setMoveNavMeshPaused) {
        if (AINavMesh* nav = mainAINavmesh.get()) nav->moveNavMeshPausedDuringAction = true;
        // Restarted on every update: the pause lasts until that long after the last one.
        if (moveNamveshPausedDuration > 0) {
            stopTask(navMeshPauseTask);
            navMeshPauseTask = startTask(clearNavMeshPauseAfter(moveNamveshPausedDuration));
        }
    }
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    // The target is handed over on one update and aimed at from the next. If none is set yet,
    // later updates look again, so one given after the start is still picked up; until then there
    // is no aiming.
    if (targetInfoAssigned) {
        aimAndHoldInPlace(core);
    } else if (Transform* target = currentTarget.get()) {
        if (core) core->setCustomTargetToLook(&target->sceneObject());
        targetInfoAssigned = true;
    }
    if (!abilityActivated && now > lastTimeAbilityUsed + waitTimeToUseAbility) {
        if (brain) brain->setAndActivateAbilityByName(currentAbilityName);
        // Set even without a brain, so this step is taken at most once per run.
        abilityActivated = true;
    }
}

void useCustomAbilitySimpleAIAction::resetStatesOnActionEnd() {
    if (AIAbilitiesSystemBrain* brain = mainAIAbilitiesSystemBrain.get())
        brain->setAndActivateAbilityByName(currentAbilityName);
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    releaseTargetAndHoldInPlace(core);
    if (core) core->resetAITargets();
    // With a positive duration the flag is left to navMeshPauseTask, which is separate from the
    // base's action task and outlives the action: with a duration of 1 and the last restart at 12
    // s, movement is freed at about 13. Without a duration no such task was started, so the flag
    // is cleared here.
    if (setMoveNavMeshPaused && moveNamveshPausedDuration <= 0)
        if (AINavMesh* nav = mainAINavmesh.get()) nav->moveNavMeshPausedDuringAction = false;
    currentTarget = nullptr;
    abilityInProcess = false;
    abilityActivated = false;
}

void useCustomAbilitySimpleAIAction::setCurrentAbilityNameAndStartAIAction(
    const std::string& abilityName) {
    setCurrentAbilityName(abilityName);
    startAIAction();
}
