/*
 * Toggles stealth on a press and raises one of two event lists for each accepted change. Presses,
 * the timer and the forced exits all end in setStealthModeState, which does nothing once
 * stealthModeEnabled is false. The time limit is a separate task that has to be started by its own
 * call and that ends stealth through the same method.
 */
#include "src/powers/abilities/playerStealthSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"

playerStealthSystem::playerStealthSystem() {
    addAbilityToUIWheelActive = true;
    abilityVisibleOnWheelSelection = true;
    abilityCanBeShownOnWheelSelection = true;
    coolDownMultiplier = 1;
    stealthModeEnabled = true;
}

const engine::MessageTable* playerStealthSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(abilityInfo::messageTable())
            .add("setStealthModeState", &playerStealthSystem::setStealthModeState)
            .add("setStealthModeTimeLimit", &playerStealthSystem::setStealthModeTimeLimit)
            .add("stopSetStealthModeTimeLimit", &playerStealthSystem::stopSetStealthModeTimeLimit);
    return &table;
}

void playerStealthSystem::setStealthModeState(bool state) {
    // The new state is not compared with the current one, so a repeated value raises its list
    // again. That is why disableAbility and deactivateAbility test stealthModeActive first.
    if (!stealthModeEnabled) return;
    stealthModeActive = state;
    if (state)
        eventToActivateStealthMode.invoke();
    else
        eventToDeactivateStealthMode.invoke();
}

void playerStealthSystem::useAbilityPressDown() {
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (abilities && abilities->playerIsBusy() && !stealthModeActive) return;
    setStealthModeState(!stealthModeActive);
    checkUseEventOnUseAbility();
}

void playerStealthSystem::disableAbility() {
    // Stealth is left while still allowed, so its off list runs before the lock.
    if (stealthModeActive) setStealthModeState(false);
    stealthModeEnabled = false;
}

void playerStealthSystem::deactivateAbility() {
    if (stealthModeActive) setStealthModeState(false);
}

void playerStealthSystem::setStealthModeTimeLimit() {
    // A running timer is dropped first, so a second call restarts the full limit instead of
    // leaving two timers.
    stopTask(timeLimitCoroutine);
    timeLimitCoroutine = startTask(stealthTimeLimitTask());
}

void playerStealthSystem::stopSetStealthModeTimeLimit() {
    stopTask(timeLimitCoroutine);
}

engine::Task playerStealthSystem::stealthTimeLimitTask() {
    co_await engine::waitForSeconds(timeLimit);
    setStealthModeState(false);
}
