/*
 * Drains a meter on the fixed step and refills it in a task. Starting a use stops a running refill
 * and ending a use schedules one, with usingOxygen and refillingOxygen telling the step which side
 * owns the amount. The selected state, held as a list index, supplies the damage, the sound and a
 * second set of callbacks. The drain writes the display itself, while refills and pickups go
 * through updateOxygenState. start has to come first, because it records the maximum that the
 * clamps and fill fractions use.
 */
#include "src/powers/meters/oxygenSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/combat/health/health.h"
#include "src/core/audio/AudioPlayer.h"

using engine::Time;

void oxygenSystem::start() {
    for (auto& state : oxygenStateInfoList) {
        // A source or clip set directly on the state replaces the one in its audio element; an
        // unset one leaves the element as it was.
        if (state.oxygenSoundSource)
            state.oxygenSoundAudioElement.audioSource = state.oxygenSoundSource;
        if (state.clipToUseOnOxygenSound)
            state.oxygenSoundAudioElement.clip = state.clipToUseOnOxygenSound;
    }
    // Anything that sets the starting amount has to do so before this line, or the maximum is
    // taken from the old value.
    originalOxygenAmount = oxygenAmount;
    auxOxygenAmount = oxygenAmount;
    if (SceneObject* display = oxygenObject.get())
        if (display->activeSelf()) display->setActive(false);
    // If no enabled state has the default name the index stays -1, and the meter runs without
    // state callbacks, damage or sound.
    setOxygenStateByName(oxygenStateNameByDefault);
}

const engine::MessageTable* oxygenSystem::messageTable() const {
    using Self = oxygenSystem;
    // Built once, on the first call, on top of the base class's entries. The cast is needed
    // because disableOxygenState has two overloads and the name alone would be ambiguous.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateOxygenState", &Self::activateOxygenState)
            .add("disableOxygenState",
                 static_cast<void (Self::*)(const std::string&)>(&Self::disableOxygenState))
            .add("getOxygen", &Self::getOxygen)
            .add("refillOxygenDirectly", &Self::refillOxygenDirectly);
    return &table;
}

std::string oxygenSystem::formatOxygenInUse(float amount) {
    if (amount == 0) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(amount));
    std::string s = text;
    // Only a zero at the very start is dropped: 0.5 gives ".5", while 10.0 stays "10.0" because
    // its "0." is not at position 0.
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    return s;
}

// Returns null when no state is selected, so callers test the result. The pointer goes into the
// vector and holds only until the list is resized.
oxygenSystem::oxygenStateInfo* oxygenSystem::currentOxygenStateInfo() {
    if (currentOxygenStateIndex < 0 ||
        currentOxygenStateIndex >= static_cast<int>(oxygenStateInfoList.size()))
        return nullptr;
    return &oxygenStateInfoList[currentOxygenStateIndex];
}

// A missing health component counts as alive.
bool oxygenSystem::characterDead() const {
    const health* h = mainHealth.get();
    return h && h->dead;
}

void oxygenSystem::activateOxygenState(const std::string& oxygenStateName) {
    setOxygenStateByName(oxygenStateName);
    activeOxygenState();
}

void oxygenSystem::disableOxygenState(const std::string& oxygenStateName) {
    setOxygenStateByName(oxygenStateName);
    disableOxygenState();
}

// The loop does not stop at a match, so of several enabled states with the same name the last one
// wins. An unknown or disabled name keeps the earlier selection.
void oxygenSystem::setOxygenStateByName(const std::string& oxygenStateName) {
    for (std::size_t i = 0; i < oxygenStateInfoList.size(); ++i)
        if (oxygenStateInfoList[i].stateEnabled && oxygenStateInfoList[i].Name == oxygenStateName)
            currentOxygenStateIndex = static_cast<int>(i);
}

void oxygenSystem::activeOxygenState() {
    if (!oxygenSystemEnabled || usingOxygen) return;
    // oxygenEmpty stays set until a refill ends or oxygen is picked up. With the wait flag off, a
    // refill that has reached 5 of 100 already allows a new use; with it on, the use is refused
    // until the flag clears.
    if (oxygenEmpty && (waitToOxygenFilledToUseAgain || oxygenAmount == 0)) return;
    stopRefillCoroutine();
    oxygenRefilled = false;
    // A stopped refill never reaches the line that clears this flag, and fixedUpdate does not
    // drain while it is set.
    refillingOxygen = false;
    usingOxygen = true;
    eventOnOxygenActive.invoke();
    if (oxygenStateInfo* state = currentOxygenStateInfo()) state->eventOnOxygenActive.invoke();
}

void oxygenSystem::disableOxygenState() {
    if (!oxygenSystemEnabled || !usingOxygen) return;
    // With both times at zero, the next emptying need not wait out an interval left over from this
    // use.
    lastTimeOxygenDepleted = 0;
    lastTimeOxygenStateDepleted = 0;
    refillOxygen(refillOxygenDelayAfterUse);
    usingOxygen = false;
    eventOnOxygenDeactivate.invoke();
    if (SceneObject* panel = firstPersonOxygenPanel.get())
        if (panel->activeSelf()) panel->setActive(false);
    if (oxygenStateInfo* state = currentOxygenStateInfo()) state->eventOnOxygenDeactivate.invoke();
}

// Ends the use without scheduling a refill, unlike disableOxygenState.
void oxygenSystem::disableOxygenOnDeath() {
    lastTimeOxygenDepleted = 0;
    lastTimeOxygenStateDepleted = 0;
    usingOxygen = false;
    eventOnOxygenDeactivate.invoke();
    if (oxygenStateInfo* state = currentOxygenStateInfo()) state->eventOnOxygenDeactivate.invoke();
    eventOnOxygenEmptyDeath.invoke();
}

void oxygenSystem::fixedUpdate() {
    if (!oxygenSystemEnabled) return;
    const float now = Time::time();
    // The display goes once the delay after a refill has passed: refilled at 20 s with a delay of
    // 3, it hides on the first step after 23 s. oxygenSliderHidden keeps this from running again
    // until the next drain.
    if (!oxygenObjectAlwaysActive && !refillingOxygen && oxygenRefilled && !oxygenSliderHidden &&
        now > lastTimeOxygenRefilled + timeToDisableOxygenObject) {
        if (SceneObject* display = oxygenObject.get())
            if (display->activeSelf()) display->setActive(false);
        oxygenSliderHidden = true;
    }
    if (!usingOxygen || refillingOxygen) return;
    if (characterDead()) disableOxygenOnDeath();

    if (useOxygenUIOnScreenOnAnyView) {
        if (SceneObject* panel = firstPersonOxygenPanel.get()) panel->setActive(true);
    } else if (SceneObject* display = oxygenObject.get()) {
        // The display should be on exactly when first person is off, so equal values mean it is in
        // the wrong state and has to be switched.
        if (display->activeSelf() == firstPersonActive) display->setActive(!firstPersonActive);
    }

    oxygenSliderHidden = false;
    // The clamp stops the last step at zero: 0.1 left with a use of 0.2 gives 0, which the empty
    // test below relies on.
    oxygenAmount = std::clamp(oxygenAmount - oxygenUseRate * Time::fixedDeltaTime(), 0.0f,
                              originalOxygenAmount);
    engine::Image* fill = oxygenSlider.get();
    engine::Text* number = oxygenAmountText.get();
    // The warning colours are only set here; updateOxygenState puts the regular ones back once the
    // amount is above the limit.
    if (oxygenAmount <= closeToEmptyOxygenAmount) {
        if (fill) fill->color = closeToEmptyOxygenColor;
        if (number) number->color = closeToEmptyOxygenTextColor;
    }
    if (fill && originalOxygenAmount > 0) fill->setFillAmount(oxygenAmount / originalOxygenAmount);
    if (number) {
        number->text = formatOxygenInUse(oxygenAmount);
        if (engine::Text* firstPersonNumber = firstPersonOxygenAmountText.get())
            firstPersonNumber->text = number->text;
        if (SceneObject* panel = firstPersonOxygenPanel.get())
            panel->setActive(useOxygenUIOnScreenOnAnyView || firstPersonActive);
    }
    // Discards whatever addAuxOxygenAmount added since the last step.
    auxOxygenAmount = oxygenAmount;

    oxygenStateInfo* state = currentOxygenStateInfo();
    if (oxygenAmount <= 0) {
        // The flag is read before it is set, so the empty callbacks run once per emptying, while
        // the depleted callbacks below repeat at their own rate.
        if (!oxygenEmpty) {
            eventOnOxygenEmpty.invoke();
            if (state) state->eventOnOxygenEmpty.invoke();
        }
        oxygenEmpty = true;
        if (now > lastTimeOxygenDepleted + eventOnOxygenDepletedRate) {
            eventOnOxygenDepleted.invoke();
            lastTimeOxygenDepleted = now;
        }
        // The character may have died earlier in this step, and a dead one must not be hurt or
        // killed again.
        if (state && !characterDead()) {
            if (state->killPlayerOnOxygenEmpty) {
                if (state->useEventBeforeKillingPlayer) state->eventBeforeKillingPlayer.invoke();
                if (health* h = mainHealth.get()) h->killCharacter();
            } else if (now > lastTimeOxygenStateDepleted + state->damagePlayerOnOxygenEmptyRate) {
                if (health* h = mainHealth.get())
                    h->takeConstantDamageWithoutShield(state->damagePlayerOnOxygenEmptyAmount);
                lastTimeOxygenStateDepleted = now;
            }
        }
    }
    if (state && state->useOxygenSound) {
        // The rates are seconds between sounds, so the smaller number is the faster warning. With
        // the default values, 16 left plays every 2 seconds and 15 left every second.
        curretnOxygenSoundRate = oxygenAmount > state->oxygenAmountToIncreaseSoundRate
                                     ? state->oxygenSoundRate
                                     : state->oxygenSoundIncreasedRate;
        if (now > lastTimeOxygenSoundPlayed + curretnOxygenSoundRate) {
            lastTimeOxygenSoundPlayed = now;
            if (state->oxygenSoundAudioElement.clip)
                Trelvik::Audio::AudioPlayer::PlayOneShot(&state->oxygenSoundAudioElement,
                                                         &sceneObject(), 1);
        }
    }
}

void oxygenSystem::raiseRefilled() {
    eventOnOxygenRefilled.invoke();
    if (oxygenStateInfo* state = currentOxygenStateInfo()) state->eventOnOxygenRefilled.invoke();
}

// Stopping the earlier task first keeps two refills from adding to the amount at once.
void oxygenSystem::refillOxygen(float refillDelay) {
    stopRefillCoroutine();
    refillCoroutine = startTask(refillOxygenCoroutine(refillDelay));
}

void oxygenSystem::stopRefillCoroutine() {
    stopTask(refillCoroutine);
}

engine::Task oxygenSystem::refillOxygenCoroutine(float refillDelay) {
    refillingOxygen = true;
    co_await engine::waitForSeconds(refillDelay);
    // With the wait flag off the meter is usable again before it is full, so the refilled
    // callbacks run as filling begins; otherwise they run after the loop.
    if (!waitToOxygenFilledToUseAgain) raiseRefilled();
    while (oxygenAmount < originalOxygenAmount) {
        oxygenAmount += Time::deltaTime() * refillOxygenRate;
        updateOxygenState();
        // updateOxygenState has capped the amount to the maximum, so the last step ends here
        // without waiting another frame: 99.9 of 100 plus 0.3 is cut to 100.
        if (oxygenAmount >= originalOxygenAmount) break;
        co_await engine::nextFrame();
    }
    if (waitToOxygenFilledToUseAgain) raiseRefilled();
    refillingOxygen = false;
    lastTimeOxygenRefilled = Time::time();
    oxygenRefilled = true;
    oxygenEmpty = false;
}

// Does nothing unless the meter is empty or in use. It does not end a running use, so the drain
// goes on from the full amount.
void oxygenSystem::refillOxygenDirectly() {
    if (!oxygenEmpty && !usingOxygen) return;
    oxygenAmount = originalOxygenAmount;
    updateOxygenState();
    lastTimeOxygenRefilled = Time::time();
    oxygenRefilled = true;
    oxygenEmpty = false;
}

void oxygenSystem::getOxygen(float amount) {
    if (!waitToOxygenFilledToUseAgain) raiseRefilled();
    oxygenAmount += amount;
    updateOxygenState();
    if (waitToOxygenFilledToUseAgain) raiseRefilled();
    // Even a small pickup clears the flag, so a use can start again before the meter is full.
    oxygenEmpty = false;
}

// Shows the amount as a rounded whole number, where the drain shows one decimal. The cap comes
// first so that neither the fill nor the number can pass the maximum.
void oxygenSystem::updateOxygenState() {
    oxygenAmount = std::min(oxygenAmount, originalOxygenAmount);
    engine::Image* fill = oxygenSlider.get();
    engine::Text* number = oxygenAmountText.get();
    if (fill && originalOxygenAmount > 0) fill->setFillAmount(oxygenAmount / originalOxygenAmount);
    if (number) number->text = std::to_string(Mathf::roundToInt(oxygenAmount));
    if (oxygenAmount > closeToEmptyOxygenAmount) {
        if (fill) fill->color = regularOxygenColor;
        if (number) number->color = regularOxygenTextColor;
    }
    auxOxygenAmount = oxygenAmount;
}

// Sets the maximum as well as the current amount, so the meter counts as full afterwards. statId
// is not used.
void oxygenSystem::updateOxygenAmountWithoutUpdatingStatManager(int statId, float amount) {
    oxygenAmount = amount;
    originalOxygenAmount = amount;
    auxOxygenAmount = amount;
}

// Also fills the meter: 40 of 100 with 20 extra becomes 120 of 120.
void oxygenSystem::increaseTotalOxygenAmount(float extraValue) {
    originalOxygenAmount += extraValue;
    oxygenAmount = originalOxygenAmount;
    auxOxygenAmount = originalOxygenAmount;
}
