// Named, mutually exclusive states of the object that carries it: at most one is active. A state
// has a priority (smaller is stronger), may refuse to be interrupted, may end by itself after a
// duration, and fires one callback list when it starts and one when it ends. Scene data drives
// it by name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class playerStateSystem : public engine::Behaviour {
  public:
    struct playerStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool stateActive = false;
        int statePriority = 0;
        bool canBeInterruptedWhileActive = true;
        Event<> eventOnStateStart;
        Event<> eventOnStateEnd;
        bool useStateDuration = false;
        float stateDuration = 0;
        engine::TaskHandle stateDurationCoroutine;
        bool useTemporalStateDuration = false;
        float temporalStateDuration = 0;
    };

    bool playerStatesEnabled = true;
    bool activateStateOnStart = false;
    std::string stateToActivateOnStart;
    std::vector<playerStateInfo> playerStateInfoList;
    std::string currentStateName;
    bool showDebugPrint = false;
    // The state last activated; stays set after it ends.
    playerStateInfo* currentPlayerStateInfo = nullptr;

    // The start state is activated on the first frame, once scene data has filled the list.
    void start() override;

    void setPlayerState(const std::string& stateName);
    // "Name_seconds": the next activation of that state lasts the given seconds, once.
    void setUseTemporalDurationOnState(const std::string& stateName);
    void setStateEnabledState(bool state, const std::string& stateName);
    void setStateEnabledState(const std::string& stateName) {
        setStateEnabledState(true, stateName);
    }
    void setStateDisabledState(const std::string& stateName) {
        setStateEnabledState(false, stateName);
    }
    void setActivateStateOnStartState(bool state) { activateStateOnStart = state; }
    void setStateToActivateOnStartValue(const std::string& newName) {
        stateToActivateOnStart = newName;
    }
    // Edit-time twins.
    void setStateEnabledStateFromEditor(const std::string& stateName) {
        setStateEnabledState(stateName);
    }
    void setStateDisabledStateFromEditor(const std::string& stateName) {
        setStateDisabledState(stateName);
    }
    void setActivateStateOnStartStateFromEditor(bool state) { setActivateStateOnStartState(state); }
    void setStateToActivateOnStartValueFromEditor(const std::string& newName) {
        setStateToActivateOnStartValue(newName);
    }
    void updateComponent() {}

  private:
    playerStateInfo* find(const std::string& name);
    void print(const std::string& message) const;
    engine::Task stateDurationTask(size_t index, float duration);
};
