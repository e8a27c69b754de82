/*
 * Requests one ability at the start and then waits for the brain to be done with it. updateSystem
 * keeps a computer-run character aimed and polls the brain, and the reset gives back the camera
 * and the look direction. lastTimeAbilityUsed links the two, giving the ability a short time to
 * get going.
 */
#include "src/ai/orders/useAbilitySimpleAIAction.h"

#include "engine/core/time.h"
#include "src/ai/behaviors/AIAbilitiesSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"

void useAbilitySimpleAIAction::startAIAction() {
    simpleAIAction::startAIAction();
    if (!actionActive) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!actionUsedByPlayer) {
        lookAtTurnBasedTarget(core);
        if (core) core->setIgnoreLookAtDirectionActiveState(true);
    }
    startCameraSteps(mainPlayerCamera.get());
    lastTimeAbilityUsed = engine::Time::time();
    if (AIAbilitiesSystemBrain* brain = mainAIAbilitiesSystemBrain.get())
        brain->setAndActivateAbilityByName(currentAbilityName);
}

void useAbilitySimpleAIAction::updateSystem() {
    if (!actionUsedByPlayer) aimAndHoldInPlace(mainFindObjectivesSystem.get());
    const AIAbilitiesSystemBrain* brain = mainAIAbilitiesSystemBrain.get();
    const bool inProcess = brain && brain->isAbilityInProcess();
    // Both conditions must hold. With the default 0.4 and a request at 10 s, the action cannot end
    // before 10.4, even if the brain does not yet report the ability; one that runs until 12 ends
    // the action on the next update. Without a brain only the wait counts.
    if (!inProcess && engine::Time::time() > lastTimeAbilityUsed + minWaitTimeToFinishAbility)
        endAIAction();
}

void useAbilitySimpleAIAction::resetStatesOnActionEnd() {
    endCameraSteps(mainPlayerCamera.get());
    if (actionUsedByPlayer) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    releaseTargetAndHoldInPlace(core);
    // Undoes the setting made at the start, which was also for computer-run characters only.
    if (core) core->setIgnoreLookAtDirectionActiveState(false);
}

void useAbilitySimpleAIAction::setCurrentAbilityNameAndStartAIAction(
    const std::string& abilityName) {
    // The name must be in place first, because startAIAction passes it to the brain.
    setCurrentAbilityName(abilityName);
    startAIAction();
}
