// The character's stamina meter. Named stamina states spend it: continuously at their rate while
// in use (running, climbing, flying), or a fixed amount once. The meter refills by itself after
// a delay, raises each state's empty and refilled callbacks, and shows itself on the HUD as a
// circle or a bar, hiding again once full.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Slider;
class Text;
class Task;
}  // namespace engine

class staminaSystem : public engine::Behaviour {
  public:
    // One named way to spend stamina. Names are the lookup key, and most lookups take the first
    // match, so they should be unique.
    struct staminaStateInfo {
        std::string Name;
        bool stateEnabled = true;
        // Stamina per second while in use, added to the shared total once per state.
        float staminaUseRate = 0;
        float staminaAmountToUseOnce = 0;
        bool useCustomRefillStaminaDelayAfterUse = false;
        // Seconds after the last use, read only when the flag above is set.
        float customRefillStaminaDelayAfterUse = 0;
        bool stopStaminaStateIfPaused = false;
        // Run-time mark that this state's rate is part of totalStaminaRateAmount; the two have to
        // change together.
        bool staminaStateInUse = false;
        bool stateInPause = false;
        Event<> eventOnStaminaEmpty;
        Event<> eventOnStaminaRefilled;
    };

    bool useStaminaEnabled = true;
    bool showStaminaUIEnabled = true;
    Color regularStaminaColor{0, 0, 0, 0};
    Color closeToEmptyStaminaColor{0, 0, 0, 0};
    // At or below this amount the circle takes its warning colour; it returns to the regular one
    // only above it.
    float closeToEmptyStaminaAmount = 0;
    // The current amount; its value at the first frame is the maximum.
    float staminaAmount = 0;
    bool autoRefillStaminaEnabled = true;
    bool hideStaminaUIAfterDelayIfNoAutoRefillEnabled = false;
    float refillStaminaRate = 18;
    float refillStaminaDelayAfterUse = 0;
    // Used instead of the delay after use when a spend empties the meter and no state is in use.
    float refillStaminaDelayAfterEmpty = 0;
    // When set, an emptied meter refuses use until the refill ends or stamina is picked up, and
    // the refilled callbacks wait until the amount has been added.
    bool waitToStaminaFilledToUseAgain = false;
    bool staminaObjectAlwaysActive = false;
    float timeToDisableStaminaObject = 0;
    bool useFade = false;
    float fadeSpeed = 0;
    float enabledAlphaValue = 0;
    bool useSliderCircle = true;
    std::vector<staminaStateInfo> staminaStateInfoList;
    // Turn off for a character without a HUD; the meter then skips its UI work but still spends
    // and refills.
    bool UIElementsAssigned = true;
    Ref<engine::Image> circleStaminaSlider;
    Ref<engine::Text> staminaAmountText;
    Ref<SceneObject> staminaPanel;
    Ref<engine::Slider> regularStaminaSlider;
    Ref<engine::CanvasGroup> staminaCanvasGroup;

    // Run-time state.
    float originalStaminaAmount = 0;
    // Follows staminaAmount on spends and fills. In between, addAuxStaminaAmount can raise it to
    // reserve room: at 60 of 100, adding 30 leaves a reported limit of 10 although the meter still
    // holds 60.
    float auxStaminaAmount = 0;
    bool staminaEmpty = false;
    // Set by the refill task and cleared when it completes; code that stops the task early must
    // clear it too.
    bool refillingStamina = false;
    bool usingStamina = false;
    // False from the first use until a refill completes, which is how fixedUpdate knows that one
    // is due.
    bool staminaRefilled = true;
    // Halts the continuous drain of all states without ending them; single uses still take their
    // amount.
    bool staminaUsePaused = false;
    float totalStaminaRateAmount = 0;
    // Works beside refillStaminaDelayAfterUse, not in place of it: the refill waits for both.
    float customRefillStaminaDelayAfterUse = 0;
    float lastTimeStaminaRefilled = 0;
    float lastTimeStaminaUsed = 0;
    bool staminaSliderHidden = false;
    bool useStaminaStateOnce = false;

    void start() override;
    void fixedUpdate() override;

    // ---- spending ----
    void activeStaminaState(const std::string& staminaName);
    void useStaminaStateByName(const std::string& staminaName);
    void activeStaminaStateWithCustomAmount(const std::string& staminaName, float customAmountToUse,
                                            float newDelayAfterUse);
    // Spends without a named state; zero and negative amounts are ignored.
    void useStaminaAmountExternally(float amount);
    void useAllRemainStamina();
    void useStaminaAmount(float amount);
    void disableStaminaState(const std::string& staminaName);
    void disableCurrentStaminaState();
    void setStaminaStateAsPaused(const std::string& staminaName) {
        setStaminaPausedState(true, staminaName);
    }
    void setStaminaStateAsNotPaused(const std::string& staminaName) {
        setStaminaPausedState(false, staminaName);
    }
    void setStaminaPausedState(bool state, const std::string& staminaName);
    void setStaminaUsePausedState(bool state) { staminaUsePaused = state; }
    void setCustomRefillStaminaDelayAfterUseValue(float newValue) {
        if (useStaminaEnabled) customRefillStaminaDelayAfterUse = newValue;
    }
    bool anyStaminaStateInUse() const;

    // ---- filling ----
    void getStamina(float amount);
    // Adds a whole maximum and relies on the cap to cut the excess, so the result is full from any
    // starting amount.
    void refillFullStamina() {
        if (useStaminaEnabled) getStamina(originalStaminaAmount);
    }
    void refillStamina(float refillDelay);
    void stopRefillCoroutine();
    float getStaminaAmountToLimit() const { return originalStaminaAmount - auxStaminaAmount; }
    void addAuxStaminaAmount(float amount) { auxStaminaAmount += amount; }
    void setStaminaRefilledOrEmptyOnStateList(bool state);

    // ---- values for the stats system ----
    float getCurrentStaminaAmount() const { return staminaAmount; }
    float getOriginalStaminaAmount() const { return originalStaminaAmount; }
    // Changes only the current amount. Called before start it also decides the maximum; later it
    // does not.
    void initializeStaminaAmount(float newValue) { staminaAmount = newValue; }
    // Leaves the maximum and the HUD as they are; statId is not used.
    void updateStaminaAmountWithoutUpdatingStatManager(int statId, float amount) {
        staminaAmount = amount;
    }
    void increaseTotalStaminaAmount(float extraValue);
    void initializeRefillStaminaRate(float newValue) { refillStaminaRate = newValue; }
    void updateRefillStaminaRateAmountWithoutUpdatingStatManager(int statId, float amount) {
        refillStaminaRate = amount;
    }
    void increaseTotalRefillStaminaRate(float extraValue) { refillStaminaRate += extraValue; }

    // ---- switches and HUD ----
    void setUseStaminaEnabledState(bool state) { useStaminaEnabled = state; }
    void setShowStaminaUIEnabledState(bool state);
    void setStaminaSliderAlphaValue(float value);
    void updateStaminaState();

    const engine::MessageTable* messageTable() const override;

  private:
    // Handle of the latest refill, kept so that a new use or a new refill can stop it.
    engine::TaskHandle refillCoroutine;
    engine::Task refillStaminaCoroutine(float refillDelay);
    staminaStateInfo* firstState(const std::string& staminaName);
    void setCustomDelayFor(const staminaStateInfo& state);
    void writeNumber();
    bool hud() const { return UIElementsAssigned; }
};
