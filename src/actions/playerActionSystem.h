// The runner of animated actions on a character. This declaration holds what the framework
// core calls.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerActionSystem : public engine::Behaviour {
  public:
    // Run-time state: a shared action (one played by two characters together) runs.
    bool sharedActionActive = false;

    virtual bool isSharedActionActive() { return sharedActionActive; }
    // Hit reactions play their actions through these; neutral until the action runner exists.
    virtual void activateCustomAction(const std::string& actionName) {}
    virtual void stopAllActions() {}
};
