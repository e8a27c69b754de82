// The player's side of a padlock: it knows the padlock in use and relays the player's
// wheel-rotation input to it while one is used.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class padlockSystem;

class padlockSystemPlayerManagement : public engine::Behaviour {
  public:
    bool usingPadlock = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<padlockSystem> currentPadlockSystem;

    void inputRotateWheel(bool directionUp);
    void setCurrentPadlockSystem(padlockSystem* padlock) { currentPadlockSystem = padlock; }
    void setUsingPadlockState(bool state);
    void checkEventsOnStateChange(bool state);

    const engine::MessageTable* messageTable() const override;
};
