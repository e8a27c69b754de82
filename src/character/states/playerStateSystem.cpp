/*
 * Activates one named state and ends the other enabled ones, firing their end events before the
 * new start event. A request is checked against the global flag, the state's own flag and the
 * active states that refuse interruption before anything changes. Timed states are ended by a task
 * that each activation restarts. A one-time duration is only armed by its setter, so that call
 * must come before the activation.
 */
#include "src/character/states/playerStateSystem.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/debug.h"
#include "engine/core/task.h"

void playerStateSystem::start() {
    if (playerStatesEnabled && activateStateOnStart) setPlayerState(stateToActivateOnStart);
}

// The first match wins, so a later entry with the same name is never reached. The pointer is valid
// only until the list is resized.
playerStateSystem::playerStateInfo* playerStateSystem::find(const std::string& name) {
    for (playerStateInfo& s : playerStateInfoList)
        if (s.Name == name) return &s;
    return nullptr;
}

void playerStateSystem::print(const std::string& message) const {
    if (showDebugPrint) engine::Debug::log(message, this);
}

void playerStateSystem::setPlayerState(const std::string& stateName) {
    if (!playerStatesEnabled) return;
    playerStateInfo* next = find(stateName);
    if (!next) return;
    if (!next->stateEnabled) {
        print("State " + stateName + " not enabled");
        return;
    }
    // This separate pass lets a refused request leave every state untouched. An uninterruptible
    // state of priority 1 blocks a request of priority 2 but yields to 1 or 0.
    for (const playerStateInfo& s : playerStateInfoList)
        if (&s != next && s.stateEnabled && s.stateActive && !s.canBeInterruptedWhileActive &&
            s.statePriority < next->statePriority) {
            print("State " + s.Name + " can't be interrupted or has a higher priority");
            return;
        }
    for (playerStateInfo& s : playerStateInfoList) {
        // Skipping the requested state means that activating it again fires its start event a
        // second time without an end event.
        if (&s == next || !s.stateEnabled) continue;
        if (s.stateActive) {
            s.eventOnStateEnd.invoke();
            // Cancelling the timer keeps the end event from firing again later, and an unused
            // one-time duration is dropped with it.
            if (!s.stateDurationCoroutine.empty()) {
                stopTask(s.stateDurationCoroutine);
                s.useTemporalStateDuration = false;
            }
        }
        s.stateActive = false;
    }
    currentPlayerStateInfo = next;
    currentStateName = next->Name;
    next->stateActive = true;
    next->eventOnStateStart.invoke();
    // Without this, a 5-second state activated again after 3 seconds would be ended by the old
    // timer 2 seconds later.
    stopTask(next->stateDurationCoroutine);
    // The task gets an index because a pointer could dangle if the list is reallocated during the
    // wait.
    const size_t index = static_cast<size_t>(next - playerStateInfoList.data());
    if (next->useTemporalStateDuration)
        next->stateDurationCoroutine =
            startTask(stateDurationTask(index, next->temporalStateDuration));
    else if (next->useStateDuration)
        next->stateDurationCoroutine = startTask(stateDurationTask(index, next->stateDuration));
    print("State " + stateName + " set as current state active");
}

engine::Task playerStateSystem::stateDurationTask(size_t index, float duration) {
    co_await engine::WaitForSeconds{duration};
    if (index >= playerStateInfoList.size()) co_return;
    playerStateInfo& s = playerStateInfoList[index];
    s.stateActive = false;
    s.eventOnStateEnd.invoke();
    s.useTemporalStateDuration = false;
}

void playerStateSystem::setUseTemporalDurationOnState(const std::string& stateName) {
    const size_t underscore = stateName.find('_');
    if (underscore == std::string::npos) return;
    const std::string name = stateName.substr(0, underscore);
    const std::string number = stateName.substr(underscore + 1);
    float seconds = 0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    const auto [end, error] = std::from_chars(first, last, seconds);
    if (number.empty() || error != std::errc() || end != last) return;
    print(name + " " + number);
    if (playerStateInfo* s = find(name)) {
        s->useTemporalStateDuration = true;
        s->temporalStateDuration = seconds;
    }
}

void playerStateSystem::setStateEnabledState(bool state, const std::string& stateName) {
    if (playerStateInfo* s = find(stateName)) s->stateEnabled = state;
}
