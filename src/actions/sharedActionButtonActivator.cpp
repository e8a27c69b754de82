/*
 * Keeps one shared action name on offer and passes it, with a partner character, to a
 * sharedActionSystem on request. Offers come in two kinds: plain ones, switched by enableActivator
 * and disableActivator, and timed ones, where offerTimerTask withdraws the offer after a delay.
 * The two kinds share buttonActive and the enable and disable events, while buttonActivatorEnabled
 * blocks changes of either kind. A request needs currentExternalCharacter and
 * mainSharedActionSystem to be set beforehand, and its outcome is reported through the target
 * detected events.
 */
#include "src/actions/sharedActionButtonActivator.h"

#include <cstdlib>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "src/actions/sharedActionSystem.h"

const engine::MessageTable* sharedActionButtonActivator::messageTable() const {
    using B = sharedActionButtonActivator;
    // Built once, on the first call, from a copy of the Behaviour table, so inherited messages
    // still resolve. The strings are the names senders use, so an odd spelling has to stay in step
    // with them.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableActivator", &B::enableActivator)
            .add("disableActivator", &B::disableActivator)
            .add("enableOrDisableaActivator", &B::enableOrDisableaActivator)
            .add("setSharedActionName", &B::setSharedActionName)
            .add("enableActivatorAndSetSharedActioName", &B::enableActivatorAndSetSharedActioName)
            .add("setSharedActionNameAndEnableWithDuration",
                 &B::setSharedActionNameAndEnableWithDuration)
            .add("enableActivatorWithDuration", &B::enableActivatorWithDuration)
            .add("disableActivatorWithDuration", &B::disableActivatorWithDuration)
            .add("setExternalCharacter", &B::setExternalCharacter)
            .add("setuseRandomSharedActionNameState", &B::setuseRandomSharedActionNameState)
            .add("setButtonActivatorEnabledState", &B::setButtonActivatorEnabledState)
            .add("activateSharedActionByName", &B::activateSharedActionByName)
            .add("activateRandomSharedActionByName", &B::activateRandomSharedActionByName);
    return &table;
}

void sharedActionButtonActivator::start() {
    // Without this flag nothing is offered at start and sharedActionNameOnStart is not used.
    if (!setActiveStateOnStart) return;
    enableActivator();
    setSharedActionName(sharedActionNameOnStart);
}

void sharedActionButtonActivator::enableActivator() {
    if (!buttonActivatorEnabled) return;
    buttonActive = true;
    // There is no test for an offer that is already active, so a repeated call fires the event
    // again.
    eventOnEnableActivator.invoke();
}

void sharedActionButtonActivator::disableActivator() {
    if (!buttonActivatorEnabled) return;
    buttonActive = false;
    eventOnDisableActivator.invoke();
}

void sharedActionButtonActivator::enableOrDisableaActivator(bool state) {
    if (state)
        enableActivator();
    else
        disableActivator();
}

// An empty name clears the held one without any event. For another name the general events fire
// first, then the event of the first list entry with that name; later duplicates are skipped.
void sharedActionButtonActivator::setSharedActionName(const std::string& newName) {
    if (!buttonActivatorEnabled) return;
    sharedActionName = newName;
    if (newName.empty()) return;
    eventOnAssigningNewInfo.invoke();
    eventToSendNewActionName.invoke(newName);
    for (sharedActionEventInfo& info : sharedActionEventInfoList)
        if (info.sharedActionName == newName) {
            info.eventOnSetSharedActionName.invoke();
            break;
        }
}

void sharedActionButtonActivator::enableActivatorAndSetSharedActioName(const std::string& newName) {
    // The enable event fires before the name changes, so a handler that reads sharedActionName at
    // that moment still sees the previous one.
    enableActivator();
    setSharedActionName(newName);
}

void sharedActionButtonActivator::setSharedActionNameAndEnableWithDuration(
    const std::string& nameAndDuration) {
    if (!buttonActivatorEnabled) return;
    const size_t split = nameAndDuration.find(';');
    if (split == std::string::npos) return;
    // The name is set before the time is parsed, so it stays even if the time turns out unusable.
    // "hug;2.5" sets "hug" and offers it for 2.5 s, "hug;" just sets the name, and "hug" without a
    // semicolon changes nothing.
    setSharedActionName(nameAndDuration.substr(0, split));
    std::string rest = nameAndDuration.substr(split + 1);
    // Cuts off a further field: "2.5;x" becomes "2.5".
    rest = rest.substr(0, rest.find(';'));
    if (rest.empty()) return;
    // A time part that is not a number, or is 0 or less, starts no timer.
    char* end = nullptr;
    const float seconds = std::strtof(rest.c_str(), &end);
    // The whole text must be a number, so "2.5s" is rejected. Writing the test as !(seconds > 0)
    // also rejects NaN, which seconds <= 0 would let through.
    if (end == rest.c_str() || *end != '\0' || !(seconds > 0)) return;
    enableOrDisableActivatorWithDuration(true, seconds);
}

void sharedActionButtonActivator::enableOrDisableActivatorWithDuration(bool state, float seconds) {
    if (!buttonActivatorEnabled) return;
    currentTimeToDisableActivator = seconds;
    // Both flags are read before the lines below overwrite them; they decide whether there was an
    // offer whose end must be announced.
    const bool wasActive = buttonActive;
    const bool timerRan = checkToDisableActivatorInProcess;
    // The old timer has to go first, or it would withdraw the new offer at the old time.
    stopTask(updateCoroutine);
    buttonActive = state;
    if (!state) {
        if (wasActive || timerRan) eventOnDisableActivator.invoke();
        checkToDisableActivatorInProcess = false;
        return;
    }
    // The task fires the enable event itself, which is why this path does not call
    // enableActivator.
    if (sceneObject().activeInHierarchy()) updateCoroutine = startTask(offerTimerTask(seconds));
}

engine::Task sharedActionButtonActivator::offerTimerTask(float seconds) {
    checkToDisableActivatorInProcess = true;
    eventOnEnableActivator.invoke();
    co_await engine::waitForSeconds(seconds);
    eventOnDisableActivator.invoke();
    checkToDisableActivatorInProcess = false;
    buttonActive = false;
}

void sharedActionButtonActivator::disableActivatorWithDuration() {
    // With neither a timer nor an active offer there is nothing to withdraw, and the disable event
    // is not repeated.
    if (checkToDisableActivatorInProcess || buttonActive)
        enableOrDisableActivatorWithDuration(false, 0);
}

void sharedActionButtonActivator::activateSharedActionByName() {
    bool outcome = buttonActivatorEnabled;
    sharedActionSystem* system = mainSharedActionSystem.get();
    // The null test comes first, so the short circuit protects the read of sharedActionEnabled.
    if (!system || !system->sharedActionEnabled || !currentExternalCharacter) outcome = false;
    if (showDebugPrint)
        Debug::log(std::string("activate action result ") + (outcome ? "True" : "False") + " " +
                       sharedActionName,
                   this);
    if (outcome) {
        // The partner goes in before the name, because the system reads its current partner as
        // soon as the name arrives.
        system->setExternalCharacter(currentExternalCharacter.get());
        if (useRandomSharedActionName)
            system->activateRandomSharedActionByName(sharedActionName);
        else
            system->activateSharedActionByName(sharedActionName);
    }
    // The outcome tells whether the request was passed on; a refusal inside the system is reported
    // by that system's own events.
    checkEventOnTargetDetectedResult(outcome);
}

void sharedActionButtonActivator::activateRandomSharedActionByName() {
    // Forces the random path for one request, then restores the configured choice. This works
    // because the call below reads the flag before it returns.
    const bool previous = useRandomSharedActionName;
    useRandomSharedActionName = true;
    activateSharedActionByName();
    useRandomSharedActionName = previous;
}

void sharedActionButtonActivator::checkEventOnTargetDetectedResult(bool state) {
    if (state) {
        if (useEventsItTargetDetected) eventsItTargetDetected.invoke();
    } else if (useEventsItTargetNotDetected) {
        eventsItTargetNotDetected.invoke();
    }
}

void sharedActionButtonActivator::checkEventOnChangeActivatorState(bool state) {
    if (state)
        eventOnEnableActivator.invoke();
    else
        eventOnDisableActivator.invoke();
}
