// The on/off state of a fire-wave ability, with the callbacks of each change.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleThrowFireWaveAbility : public engine::Behaviour {
  public:
    bool currentState = false;
    Event<> eventOnActivateState;
    Event<> eventOnDeactivateState;

    void setCurrentState(bool state) {
        if (state == currentState) return;
        currentState = state;
        if (state)
            eventOnActivateState.invoke();
        else
            eventOnDeactivateState.invoke();
    }
    void toggleCurrentState() { setCurrentState(!currentState); }

    const engine::MessageTable* messageTable() const override;
};
