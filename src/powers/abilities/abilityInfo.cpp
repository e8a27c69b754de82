/*
 * Runs the timed side of an ability and switches it on and off. The cool-down, the time limit and
 * the update loop are each a task with a handle and an "in process" flag, and the manager reads
 * those flags to refuse or allow input. A stopped task does not reach its own closing lines, so
 * whoever stops one also clears its flag. Starting a cool-down cancels the time limit, while a
 * limit that runs out can start the cool-down.
 */
#include "src/powers/abilities/abilityInfo.h"

#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

// The table is built on the first call and shared by all abilities. It starts as a copy of the
// base table, so messages known to Behaviour keep working. The strings are the lookup keys and
// must match the names that senders use.
const engine::MessageTable* abilityInfo::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableAbilityExternally", &abilityInfo::enableAbilityExternally)
            .add("disableAbilityExternally", &abilityInfo::disableAbilityExternally)
            .add("enableOrDisableAbilityExternally", &abilityInfo::enableOrDisableAbilityExternally)
            .add("activateSecondaryActionOnAbility", &abilityInfo::activateSecondaryActionOnAbility)
            .add("disableAbilityCurrentActiveFromPressState",
                 &abilityInfo::disableAbilityCurrentActiveFromPressState)
            .add("stopActivateUpdateAbility", &abilityInfo::stopActivateUpdateAbility)
            .add("activateCoolDown", &abilityInfo::activateCoolDown)
            .add("stopActivateCoolDown", &abilityInfo::stopActivateCoolDown)
            .add("activateTimeLimit", &abilityInfo::activateTimeLimit)
            .add("stopActivateTimeLimit", &abilityInfo::stopActivateTimeLimit)
            .add("checkEventToDeactivateAbility", &abilityInfo::checkEventToDeactivateAbility)
            .add("checkUseEventOnUseAbility", &abilityInfo::checkUseEventOnUseAbility)
            .add("setCoolDownDurationValue", &abilityInfo::setCoolDownDurationValue)
            .add("setTimeLimitValue", &abilityInfo::setTimeLimitValue)
            .add("setUseCoolDownValue", &abilityInfo::setUseCoolDownValue)
            .add("setUseTimeLimitValue", &abilityInfo::setUseTimeLimitValue)
            .add("setUseEnergyOnAbilityValue", &abilityInfo::setUseEnergyOnAbilityValue)
            .add("setEnergyAmountUsedValue", &abilityInfo::setEnergyAmountUsedValue)
            .add("setUseInputOnPressDownState", &abilityInfo::setUseInputOnPressDownState)
            .add("setUseInputOnPressHoldState", &abilityInfo::setUseInputOnPressHoldState)
            .add("setUseInputOnPressUpState", &abilityInfo::setUseInputOnPressUpState)
            .add("setAbilityVisibleOnWheelSelectionState",
                 &abilityInfo::setAbilityVisibleOnWheelSelectionState)
            .add("setAbilityCanBeShownOnWheelSelectionState",
                 &abilityInfo::setAbilityCanBeShownOnWheelSelectionState);
    return &table;
}

// The flag is set before the hook runs, so an override of enableAbility already sees the ability
// as enabled.
void abilityInfo::enableAbilityExternally() {
    abilityEnabled = true;
    enableAbility();
}

void abilityInfo::disableAbilityExternally() {
    abilityEnabled = false;
    disableAbility();
    isCurrentAbility = false;
    stopActivateUpdateAbility();
    disableAbilityCurrentActiveFromPressState();
}

void abilityInfo::enableOrDisableAbilityExternally(bool state) {
    if (state)
        enableAbilityExternally();
    else
        disableAbilityExternally();
}

// Only the two flags change; no hook runs, so an override is not told that its press state was
// reset.
void abilityInfo::disableAbilityCurrentActiveFromPressState() {
    abilityCurrentlyActiveFromPressDown = false;
    abilityCurrentlyActiveFromPressUp = false;
}

void abilityInfo::stopActivateUpdateAbility() {
    stopTask(updateAbilityCoroutine);
    updateAbilityInProcess = false;
}

void abilityInfo::checkEventOnSetCurrentAbility() {
    if (useEventsOnSetCurrentAbility) eventOnSetCurrentAbility.invoke();
}

void abilityInfo::checkUseEventOnUseAbility() {
    if (useEventOnUseAbility) eventOnUseAbility.invoke();
}

// A second call while a cool-down runs starts it again from the full duration. The old task is
// stopped first, as two tasks would both count down currentCoolDownDuration.
void abilityInfo::activateCoolDown() {
    if (!useCoolDown) return;
    stopTask(coolDownCoroutine);
    stopTask(timeLimitCoroutine);
    timeLimitInProcess = false;
    coolDownCoroutine = startTask(coolDownTask());
}

engine::Task abilityInfo::coolDownTask() {
    eventOnCoolDownActivate.invoke();
    coolDownInProcess = true;
    currentCoolDownDuration = coolDownDuration;
    // Counted down at least once; the flag falls on the frame after the remainder reaches 0.
    bool finished = false;
    // The multiplier is read on each pass, so a change takes effect in the middle of a count. With
    // a duration of 1, a multiplier of 2 and frames of 0.25 s, the remainder goes 0.5, then 0, and
    // the loop ends after two passes.
    while (!finished) {
        currentCoolDownDuration -= engine::Time::deltaTime() * coolDownMultiplier;
        if (currentCoolDownDuration <= 0) finished = true;
        co_await engine::nextFrame();
    }
    coolDownInProcess = false;
}

void abilityInfo::stopActivateCoolDown() {
    stopTask(coolDownCoroutine);
    coolDownInProcess = false;
}

void abilityInfo::activateTimeLimit() {
    if (!useTimeLimit) return;
    stopTask(timeLimitCoroutine);
    timeLimitInProcess = false;
    timeLimitCoroutine = startTask(timeLimitTask());
}

engine::Task abilityInfo::timeLimitTask() {
    eventOnTimeLimitBefore.invoke();
    timeLimitInProcess = true;
    co_await engine::waitForSeconds(timeLimit);
    // Cleared before the event, so listeners that ask isTimeLimitInProcess already get false.
    timeLimitInProcess = false;
    eventOnTimeLimitAfter.invoke();
    // The end switches the ability off straight through its hooks: no manager checks, energy,
    // limit or cool-down stand in the way.
    if (callInputToDeactivateAbilityOnTimeLimit) {
        // The flag drops before the hook is called, the same order as in a confirmed press, so the
        // override sees the state it is changing to.
        if (abilityCurrentlyActiveFromPressDown) {
            abilityCurrentlyActiveFromPressDown = false;
            useAbilityPressDown();
        }
        if (abilityCurrentlyActiveFromPressUp) {
            abilityCurrentlyActiveFromPressUp = false;
            useAbilityPressUp();
        }
    }
    if (resetAbilityCurrentlyActiveFromPressStateOnTimeLimit)
        disableAbilityCurrentActiveFromPressState();
    if (activateCoolDownAfterTimeLimit) activateCoolDown();
}

void abilityInfo::stopActivateTimeLimit() {
    stopTask(timeLimitCoroutine);
    timeLimitInProcess = false;
}

// The old task is stopped first, or updateAbilityState would run twice per physics step. The
// manager's busy check reads updateAbilityInProcess.
void abilityInfo::activateUpdateAbility() {
    if (!updateAbilityActive) return;
    stopTask(updateAbilityCoroutine);
    updateAbilityCoroutine = startTask(updateAbilityTask());
    updateAbilityInProcess = true;
}

// The loop has no exit of its own and runs until stopActivateUpdateAbility or a restart stops it.
// It waits first, so nothing is updated at the moment of the press itself.
engine::Task abilityInfo::updateAbilityTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        updateAbilityState();
    }
}
