/*
 * Maps each ability hook to a callback list that has its own on/off switch. A press down stores
 * the time and re-arms the hold event; hold and release then measure their delays from that stored
 * time, so they depend on the press down having come first.
 */
#include "src/powers/abilities/customAbilitySystem.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"

// These repeat the defaults of abilityInfo, so a default changed there does not reach this kind.
customAbilitySystem::customAbilitySystem() {
    addAbilityToUIWheelActive = true;
    abilityVisibleOnWheelSelection = true;
    abilityCanBeShownOnWheelSelection = true;
    coolDownMultiplier = 1;
}

void customAbilitySystem::updateAbilityState() {
    if (useEventOnUpdateAbilityState) eventOnUpdateAbilityState.invoke();
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    // False means the energy has run out. Deactivating by name also stops the update task, which
    // ends the drain.
    if (abilities && !abilities->checkAbilityUseEnergyInUpdate(useEnergyOnAbility,
                                                               useEnergyWithRate, energyAmountUsed))
        abilities->deactivateAbilityByName(Name);
}

void customAbilitySystem::enableAbility() {
    if (useEventOnEnableAbility) eventOnEnableAbility.invoke();
}

void customAbilitySystem::disableAbility() {
    if (useEventOnDisableAbility) eventOnDisableAbility.invoke();
}

void customAbilitySystem::deactivateAbility() {
    if (useEventOnDeactivateAbility) eventOnDeactivateAbility.invoke();
}

void customAbilitySystem::useAbilityPressDown() {
    if (useEventOnPressDown) eventOnPressDown.invoke();
    lastTimePressDownUsed = engine::Time::time();
    eventTriggeredOnPressHold = false;
    checkUseEventOnUseAbility();
    if (showDebugPrint) engine::Debug::log("down");
}

void customAbilitySystem::useAbilityPressHold() {
    if (!useEventOnPressHold) return;
    // Without the delay, each hold call raises the event; the once-per-press option is read only
    // on the delayed path.
    if (!useDelayTimeToUseEventOnPressHold) {
        eventOnPressHold.invoke();
        return;
    }
    if (useEventOnPressHoldJustOnce && eventTriggeredOnPressHold) return;
    if (engine::Time::time() > lastTimePressDownUsed + delayTimeToUseEventOnPressHold) {
        eventOnPressHold.invoke();
        if (useEventOnPressHoldJustOnce) eventTriggeredOnPressHold = true;
    }
}

void customAbilitySystem::useAbilityPressUp() {
    if (!useEventOnPressUp) return;
    // A hold event that already fired uses up the press, so its release raises nothing.
    if (useEventOnPressHoldJustOnce && eventTriggeredOnPressHold) return;
    const float now = engine::Time::time();
    // With 0.3 as the short limit and 1 as the long one, a release after 0.2 s is short, one after
    // 1.2 s is long, and one after 0.5 s raises neither.
    if (useEventOnPressUpBeforeAndAfter) {
        if (now < lastTimePressDownUsed + delayTimeToUseEventOnPressUpBefore)
            eventOnPressUpBefore.invoke();
        else if (now > lastTimePressDownUsed + delayTimeToUseEventOnPressUpAfter)
            eventOnPressUpAfter.invoke();
    } else if (useDelayTimeToUseEventOnPressUp) {
        if (now > lastTimePressDownUsed + delayTimeToUseEventOnPressUp) eventOnPressUp.invoke();
    } else {
        eventOnPressUp.invoke();
    }
    if (showDebugPrint) engine::Debug::log("up");
}
