// One ability of a character (a shield, stealth, teleport, an ability made of callback lists): its
// settings, its energy use, its time limit and cool-down with their timed tasks, a per-physics-step
// update task, and the eight hooks the abilities manager calls; each kind overrides the hooks.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Sprite;
}  // namespace engine
class playerAbilitiesSystem;

class abilityInfo : public engine::Behaviour {
  public:
    std::string Name;
    Ref<Texture> abilityTexture;
    Ref<engine::Sprite> abilitySprite;
    bool abilityEnabled = false;
    bool addAbilityToUIWheelActive = true;
    bool updateAbilityActive = false;
    bool deactivateAbilityWhenChangeToAnother = false;
    bool disableAbilityInputInUseStateOnPressDown = false;
    bool canBeUsedOnlyOnGround = false;
    std::string abilityDescription;
    bool abilityVisibleOnWheelSelection = true;
    // Whether the ability is on the wheel; enabling or disabling it by name sets it too.
    bool abilityCanBeShownOnWheelSelection = true;

    bool useTimeLimit = false;
    float timeLimit = 0;
    bool useLimitWhenAbilityCurrentActiveFromPress = false;
    bool callInputToDeactivateAbilityOnTimeLimit = false;
    Event<> eventOnTimeLimitBefore;
    Event<> eventOnTimeLimitAfter;
    bool useTimeLimitOnPressDown = false;
    bool useTimeLimitOnPressUp = false;
    bool avoidAbilityInputWhileLimitActive = false;
    bool resetAbilityCurrentlyActiveFromPressStateOnTimeLimit = false;
    bool avoidToUseOtherAbilitiesWhileLimitActive = false;

    bool useCoolDown = false;
    float coolDownDuration = 0;
    bool useCoolDownWhenAbilityCurrentlyActiveFromPress = false;
    Event<> eventOnCoolDownActivate;
    bool useCoolDownOnPressDown = false;
    bool useCoolDownOnPressUp = false;
    bool activateCoolDownAfterTimeLimit = false;
    float coolDownMultiplier = 1;

    bool useInputOnPressDown = false;
    bool useInputOnPressHold = false;
    bool useInputOnPressUp = false;
    bool checkIfInputPressDownBeforeActivateUp = false;
    bool canUsePressDownInputIfPlayerBusy = false;
    bool canStopAbilityIfActionActive = false;

    bool useEnergyOnAbility = false;
    bool useEnergyWithRate = false;
    float energyAmountUsed = 0;
    bool useEnergyOnPressDown = false;
    bool useEnergyOnPressHold = false;
    bool useEnergyOnPressUp = false;
    bool useEnergyOnceOnPressDown = false;
    bool useEnergyOnceOnPressUp = false;

    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    bool useEventsOnSetCurrentAbility = false;
    Event<> eventOnSetCurrentAbility;
    bool useEventOnUseAbility = false;
    Event<> eventOnUseAbility;
    Event<> eventToDeactivateAbility;
    bool useConditionCheckToActivateAbilityOnPressDown = false;
    Event<> eventToCallToCheckConditionOnPressDown;
    bool useConditionCheckToActivateAbilityOnPressUp = false;
    Event<> eventToCallToCheckConditionOnPressUp;

    // Run-time state.
    bool abilityCurrentlyActiveFromPressDown = false;
    bool abilityCurrentlyActiveFromPressUp = false;
    bool isCurrentAbility = false;
    bool coolDownInProcess = false;
    bool timeLimitInProcess = false;
    float currentCoolDownDuration = 0;
    bool updateAbilityInProcess = false;
    engine::TaskHandle updateAbilityCoroutine;
    engine::TaskHandle coolDownCoroutine;
    engine::TaskHandle timeLimitCoroutine;

    // Hooks, all empty here.
    virtual void updateAbilityState() {}
    virtual void enableAbility() {}
    virtual void disableAbility() {}
    virtual void deactivateAbility() {}
    virtual void activateSecondaryActionOnAbility() {}
    virtual void useAbilityPressDown() {}
    virtual void useAbilityPressHold() {}
    virtual void useAbilityPressUp() {}

    void enableAbilityExternally();
    // The character no longer has the ability: off, not current, its update task stopped.
    void disableAbilityExternally();
    void enableOrDisableAbilityExternally(bool state);
    void disableAbilityCurrentActiveFromPressState();
    void stopActivateUpdateAbility();
    void setAbilityVisibleOnWheelSelectionState(bool state) {
        abilityVisibleOnWheelSelection = state;
    }
    void setAbilityCanBeShownOnWheelSelectionState(bool state) {
        abilityCanBeShownOnWheelSelection = state;
    }
    void checkEventOnSetCurrentAbility();
    void checkUseEventOnUseAbility();
    void checkEventToDeactivateAbility() { eventToDeactivateAbility.invoke(); }

    // Starts the cool-down (ending a running time limit silently); nothing without `useCoolDown`.
    void activateCoolDown();
    void stopActivateCoolDown();
    // Starts the time limit; at its end the ability may be switched off and its cool-down start.
    void activateTimeLimit();
    void stopActivateTimeLimit();
    // Starts the task that calls `updateAbilityState` after each physics step.
    void activateUpdateAbility();

    void setCoolDownDurationValue(float value) { coolDownDuration = value; }
    float getCoolDownDurationValue() const { return coolDownDuration; }
    void setTimeLimitValue(float value) { timeLimit = value; }
    float getTimeLimitValue() const { return timeLimit; }
    void setUseCoolDownValue(bool state) { useCoolDown = state; }
    void setUseTimeLimitValue(bool state) { useTimeLimit = state; }
    void setUseEnergyOnAbilityValue(bool state) { useEnergyOnAbility = state; }
    void setEnergyAmountUsedValue(float value) { energyAmountUsed = value; }
    void setUseInputOnPressDownState(bool state) { useInputOnPressDown = state; }
    void setUseInputOnPressHoldState(bool state) { useInputOnPressHold = state; }
    void setUseInputOnPressUpState(bool state) { useInputOnPressUp = state; }
    bool isCoolDownInProcess() const { return coolDownInProcess; }
    bool isTimeLimitInProcess() const { return timeLimitInProcess; }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task coolDownTask();
    engine::Task timeLimitTask();
    engine::Task updateAbilityTask();
};
