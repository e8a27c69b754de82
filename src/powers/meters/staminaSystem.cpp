/*
 * Spends a meter shared by several named states and refills it in a task. States in use add their
 * rates to one total, which fixedUpdate turns into a spend on each step; single uses spend at
 * once, and both go through useStaminaAmount. That method stamps the time of use, from which
 * fixedUpdate measures the delays before it starts a refill. Filling goes through
 * updateStaminaState, which caps the amount and redraws the HUD. start must run first to record
 * the maximum.
 */
#include "src/powers/meters/staminaSystem.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

using engine::Time;

void staminaSystem::start() {
    // Recorded before the HUD check, since the meter also works without any UI elements.
    originalStaminaAmount = staminaAmount;
    auxStaminaAmount = staminaAmount;
    if (!hud()) return;
    if (SceneObject* panel = staminaPanel.get())
        if (panel->activeSelf() &&
            (!staminaObjectAlwaysActive || !showStaminaUIEnabled || !useStaminaEnabled))
            panel->setActive(false);
    // The alpha set on the two colours is replaced, so the circle's opacity comes from
    // enabledAlphaValue alone.
    regularStaminaColor.a = enabledAlphaValue;
    closeToEmptyStaminaColor.a = enabledAlphaValue;
    if (!useSliderCircle) {
        if (engine::Slider* bar = regularStaminaSlider.get()) {
            bar->setMaxValue(staminaAmount);
            bar->setValueWithoutNotify(staminaAmount);
        }
    } else {
        writeNumber();
        if (engine::Image* circle = circleStaminaSlider.get()) circle->color = regularStaminaColor;
    }
}

const engine::MessageTable* staminaSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activeStaminaState", &staminaSystem::activeStaminaState)
            .add("disableStaminaState", &staminaSystem::disableStaminaState)
            .add("useStaminaStateByName", &staminaSystem::useStaminaStateByName)
            .add("getStamina", &staminaSystem::getStamina)
            .add("refillFullStamina", &staminaSystem::refillFullStamina);
    return &table;
}

void staminaSystem::writeNumber() {
    if (engine::Text* text = staminaAmountText.get())
        text->text = std::to_string(Mathf::roundToInt(staminaAmount));
}

// Returns the first state with the name, enabled or not, or null. The pointer is good only until
// the list is resized.
staminaSystem::staminaStateInfo* staminaSystem::firstState(const std::string& staminaName) {
    for (auto& state : staminaStateInfoList)
        if (state.Name == staminaName) return &state;
    return nullptr;
}

bool staminaSystem::anyStaminaStateInUse() const {
    return std::any_of(staminaStateInfoList.begin(), staminaStateInfoList.end(),
                       [](const staminaStateInfo& s) { return s.staminaStateInUse; });
}

// A state with its own delay can only lengthen the current one: 4 stays 4 against a state's 3, and
// 2 becomes 3. A state without one resets it to 0, leaving the general delay in force.
void staminaSystem::setCustomDelayFor(const staminaStateInfo& state) {
    customRefillStaminaDelayAfterUse =
        state.useCustomRefillStaminaDelayAfterUse
            ? std::max(customRefillStaminaDelayAfterUse, state.customRefillStaminaDelayAfterUse)
            : 0.0f;
}

// The one place where stamina is taken off. It neither checks useStaminaEnabled nor stops a
// running refill; its callers see to both.
void staminaSystem::useStaminaAmount(float amount) {
    lastTimeStaminaUsed = Time::time();
    if (hud() && showStaminaUIEnabled)
        if (SceneObject* panel = staminaPanel.get())
            if (!panel->activeSelf()) panel->setActive(true);
    // A fade may have left the group transparent, so each spend makes it visible again and
    // restarts the hiding logic.
    if (useFade)
        if (engine::CanvasGroup* group = staminaCanvasGroup.get()) group->alpha = enabledAlphaValue;
    staminaSliderHidden = false;

    // Taken before the subtraction, because afterwards a meter that has just run dry looks the
    // same as one that was dry already.
    const bool wasAboveZero = staminaAmount > 0;
    // A spend larger than the rest is cut at zero: 3 left minus 5 gives 0.
    staminaAmount = std::max(0.0f, staminaAmount - amount);
    if (hud()) {
        if (useSliderCircle) {
            if (engine::Image* circle = circleStaminaSlider.get()) {
                if (staminaAmount <= closeToEmptyStaminaAmount)
                    circle->color = closeToEmptyStaminaColor;
                if (originalStaminaAmount > 0)
                    circle->setFillAmount(staminaAmount / originalStaminaAmount);
            }
        } else if (engine::Slider* bar = regularStaminaSlider.get()) {
            bar->setValueWithoutNotify(staminaAmount);
        }
        writeNumber();
    }
    auxStaminaAmount = staminaAmount;

    if (staminaAmount <= 0) {
        // The empty callbacks mark the meter running dry, not every step a drain finds it dry.
        if (wasAboveZero) setStaminaRefilledOrEmptyOnStateList(false);
        staminaEmpty = true;
        // Without automatic refill this time serves as the start of the delay after which
        // fixedUpdate may hide the panel.
        if (!autoRefillStaminaEnabled)
            lastTimeStaminaRefilled = Time::time();
        else if (!anyStaminaStateInUse())
            refillStamina(refillStaminaDelayAfterEmpty);
    }
}

void staminaSystem::activeStaminaState(const std::string& staminaName) {
    if (!useStaminaEnabled) return;
    // staminaEmpty stays set until a refill completes or stamina is picked up. A partly refilled
    // meter therefore refuses use only when the wait flag is on.
    if (staminaEmpty && (waitToStaminaFilledToUseAgain || staminaAmount == 0)) {
        // A refused attempt still runs the empty callbacks of the first usable state with this
        // name, so each try on an empty meter gives a response.
        for (auto& state : staminaStateInfoList)
            if (state.Name == staminaName && state.stateEnabled && !state.stateInPause) {
                state.eventOnStaminaEmpty.invoke();
                break;
            }
        return;
    }
    staminaStateInfo* state = firstState(staminaName);
    if (!state || !state->stateEnabled || state->stateInPause) return;
    if (useStaminaStateOnce) {
        // A once-use takes its amount and leaves the running drain rate alone.
        useStaminaAmount(state->staminaAmountToUseOnce);
    } else if (!state->staminaStateInUse) {
        // A state already in use keeps its one share of the drain.
        state->staminaStateInUse = true;
        totalStaminaRateAmount += state->staminaUseRate;
    }
    stopRefillCoroutine();
    // The stopped task cannot clear this flag itself, and fixedUpdate neither drains nor starts a
    // refill while it is set.
    refillingStamina = false;
    // Marks the meter as needing a refill; without this fixedUpdate would not start one.
    staminaRefilled = false;
    setCustomDelayFor(*state);
    if (!useStaminaStateOnce) usingStamina = true;
}

// The flag acts as a hidden argument to activeStaminaState and is reset right after the call, so
// that later calls start a continuous drain again.
void staminaSystem::useStaminaStateByName(const std::string& staminaName) {
    useStaminaStateOnce = true;
    activeStaminaState(staminaName);
    useStaminaStateOnce = false;
}

void staminaSystem::activeStaminaStateWithCustomAmount(const std::string& staminaName,
                                                       float customAmountToUse,
                                                       float newDelayAfterUse) {
    if (!useStaminaEnabled || customAmountToUse <= 0) return;
    if (staminaEmpty && (waitToStaminaFilledToUseAgain || staminaAmount == 0)) return;
    for (auto& state : staminaStateInfoList) {
        if (state.Name != staminaName) continue;
        if (!state.stateEnabled) return;
        // The refill is stopped before the spend, because a spend that empties the meter may start
        // a new refill that has to survive.
        stopRefillCoroutine();
        refillingStamina = false;
        staminaRefilled = false;
        // A positive delay from the caller takes the place of the state's own setting, but it too
        // can only lengthen the delay already in force.
        if (newDelayAfterUse > 0)
            customRefillStaminaDelayAfterUse =
                std::max(customRefillStaminaDelayAfterUse, newDelayAfterUse);
        else
            setCustomDelayFor(state);
        useStaminaAmount(customAmountToUse);
    }
}

void staminaSystem::useStaminaAmountExternally(float amount) {
    if (amount <= 0 || !useStaminaEnabled) return;
    stopRefillCoroutine();
    refillingStamina = false;
    staminaRefilled = false;
    // Holds the refill back for at least a second after the spend, or longer if
    // refillStaminaDelayAfterUse is greater.
    customRefillStaminaDelayAfterUse = 1;
    useStaminaAmount(amount);
}

void staminaSystem::useAllRemainStamina() {
    if (staminaAmount != 0) useStaminaAmountExternally(staminaAmount);
}

void staminaSystem::disableStaminaState(const std::string& staminaName) {
    if (!useStaminaEnabled) return;
    for (auto& state : staminaStateInfoList) {
        if (state.Name != staminaName || !state.stateEnabled) continue;
        // Only a state that drains gives its rate back: stopping an idle state must not cut the
        // drain of another state still in use.
        if (state.staminaStateInUse) totalStaminaRateAmount -= state.staminaUseRate;
        state.staminaStateInUse = false;
        setCustomDelayFor(state);
    }
    // Resetting to exactly zero also clears what float rounding leaves after adding and
    // subtracting rates. With rates 5 and 3, stopping the first leaves 3 and the drain goes on;
    // stopping the second ends it and lets the refill begin.
    if (totalStaminaRateAmount <= 0 || !anyStaminaStateInUse()) {
        totalStaminaRateAmount = 0;
        usingStamina = false;
    }
}

// Stops the first state in use and returns; others in use keep draining. If no state is marked but
// the drain flag is still set, the drain itself is cleared.
void staminaSystem::disableCurrentStaminaState() {
    if (!useStaminaEnabled) return;
    for (auto& state : staminaStateInfoList)
        if (state.staminaStateInUse) {
            disableStaminaState(state.Name);
            return;
        }
    if (usingStamina) {
        totalStaminaRateAmount = 0;
        usingStamina = false;
    }
}

void staminaSystem::setStaminaPausedState(bool state, const std::string& staminaName) {
    if (!useStaminaEnabled) return;
    staminaStateInfo* info = firstState(staminaName);
    if (!info) return;
    // The pause blocks new starts. A state already draining goes on unless it is set to stop when
    // paused, and lifting the pause does not start it again.
    info->stateInPause = state;
    if (state && info->stopStaminaStateIfPaused && info->staminaStateInUse)
        disableStaminaState(staminaName);
}

void staminaSystem::fixedUpdate() {
    if (!useStaminaEnabled) return;
    const float now = Time::time();
    // Hiding waits for a completed refill, or, when nothing refills by itself, for the option that
    // allows hiding anyway.
    if (!staminaObjectAlwaysActive && !refillingStamina && hud() && !staminaSliderHidden &&
        (staminaRefilled ||
         (!autoRefillStaminaEnabled && hideStaminaUIAfterDelayIfNoAutoRefillEnabled))) {
        if (useFade) {
            if (engine::CanvasGroup* group = staminaCanvasGroup.get()) {
                // fadeSpeed is the time in seconds for a fade from 1 to 0: at 2, a step of 0.02 s
                // takes off 0.01. At zero or below, the whole alpha goes in one step, which avoids
                // the division.
                group->alpha -= fadeSpeed > 0 ? Time::fixedDeltaTime() / fadeSpeed : group->alpha;
                if (group->alpha <= 0) staminaSliderHidden = true;
            } else {
                staminaSliderHidden = true;
            }
        } else if (now > lastTimeStaminaRefilled + timeToDisableStaminaObject) {
            if (SceneObject* panel = staminaPanel.get())
                if (panel->activeSelf()) panel->setActive(false);
            staminaSliderHidden = true;
        }
    }
    // Both delays must have passed, so the longer one decides: with 1 and 3 seconds the refill
    // starts after 3.
    if (autoRefillStaminaEnabled && !refillingStamina && !staminaRefilled && !usingStamina &&
        now > lastTimeStaminaUsed + refillStaminaDelayAfterUse &&
        now > lastTimeStaminaUsed + customRefillStaminaDelayAfterUse && !anyStaminaStateInUse())
        refillStamina(0);
    if (!refillingStamina && usingStamina && !staminaUsePaused)
        useStaminaAmount(totalStaminaRateAmount * Time::fixedDeltaTime());
}

void staminaSystem::refillStamina(float refillDelay) {
    stopRefillCoroutine();
    refillCoroutine = startTask(refillStaminaCoroutine(refillDelay));
}

void staminaSystem::stopRefillCoroutine() {
    stopTask(refillCoroutine);
}

engine::Task staminaSystem::refillStaminaCoroutine(float refillDelay) {
    refillingStamina = true;
    co_await engine::waitForSeconds(refillDelay);
    // With the wait flag off, stamina can be used as soon as filling begins, so the refilled
    // callbacks run now rather than after the loop.
    if (!waitToStaminaFilledToUseAgain) setStaminaRefilledOrEmptyOnStateList(true);
    // A meter already full, for example after a pickup, skips the loop, but the flags below are
    // still set and the panel can hide.
    while (staminaAmount < originalStaminaAmount) {
        staminaAmount += Time::deltaTime() * refillStaminaRate;
        updateStaminaState();
        if (staminaAmount >= originalStaminaAmount) break;
        co_await engine::nextFrame();
    }
    if (waitToStaminaFilledToUseAgain) setStaminaRefilledOrEmptyOnStateList(true);
    refillingStamina = false;
    lastTimeStaminaRefilled = Time::time();
    staminaRefilled = true;
    staminaEmpty = false;
    totalStaminaRateAmount = 0;
}

// Reaches every enabled state, whether or not it is in use or paused.
void staminaSystem::setStaminaRefilledOrEmptyOnStateList(bool state) {
    for (auto& info : staminaStateInfoList) {
        if (!info.stateEnabled) continue;
        if (state)
            info.eventOnStaminaRefilled.invoke();
        else
            info.eventOnStaminaEmpty.invoke();
    }
}

// Clears the empty flag for any amount, so even a small pickup lifts the block on an empty meter.
void staminaSystem::getStamina(float amount) {
    if (!useStaminaEnabled) return;
    if (!waitToStaminaFilledToUseAgain) setStaminaRefilledOrEmptyOnStateList(true);
    staminaAmount += amount;
    updateStaminaState();
    if (waitToStaminaFilledToUseAgain) setStaminaRefilledOrEmptyOnStateList(true);
    staminaEmpty = false;
}

void staminaSystem::increaseTotalStaminaAmount(float extraValue) {
    originalStaminaAmount += extraValue;
    staminaAmount = originalStaminaAmount;
    auxStaminaAmount = originalStaminaAmount;
    if (!useSliderCircle && hud())
        if (engine::Slider* bar = regularStaminaSlider.get())
            bar->setMaxValue(originalStaminaAmount);
}

// Turning the display on does not show the panel; the next spend does.
void staminaSystem::setShowStaminaUIEnabledState(bool state) {
    showStaminaUIEnabled = state;
    if (!state && hud())
        if (SceneObject* panel = staminaPanel.get())
            if (panel->activeSelf()) panel->setActive(false);
}

void staminaSystem::setStaminaSliderAlphaValue(float value) {
    if (!hud()) return;
    if (engine::CanvasGroup* group = staminaCanvasGroup.get()) group->alpha = value;
}

void staminaSystem::updateStaminaState() {
    if (!useStaminaEnabled) return;
    if (hud()) {
        engine::Image* circle = circleStaminaSlider.get();
        if (useSliderCircle) {
            if (circle && originalStaminaAmount > 0)
                circle->setFillAmount(std::min(1.0f, staminaAmount / originalStaminaAmount));
        } else if (engine::Slider* bar = regularStaminaSlider.get()) {
            bar->setValueWithoutNotify(staminaAmount);
        }
        // Capped before the number is written, so the text cannot show more than the maximum. The
        // same cap below serves meters without a HUD.
        staminaAmount = std::min(staminaAmount, originalStaminaAmount);
        writeNumber();
        if (circle && staminaAmount > closeToEmptyStaminaAmount)
            circle->color = regularStaminaColor;
    }
    staminaAmount = std::min(staminaAmount, originalStaminaAmount);
    auxStaminaAmount = staminaAmount;
}
