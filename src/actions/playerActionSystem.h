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

    // Read and written by the character motor.
    bool actionActive = false;
    std::string currentActionName;
    std::string currentActionCategoryActive;
    int currentCustomActionCategoryID = 0;

    virtual bool isSharedActionActive() { return sharedActionActive; }
    // Plays the custom action of that name; this declaration holds no custom actions, so every
    // name is unknown here and nothing plays.
    virtual void activateCustomAction(const std::string& actionName) { (void)actionName; }
    // Stops that custom action when it is the one running.
    virtual void stopCustomAction(const std::string& actionName) {
        if (actionActive && actionName == currentActionName) stopAllActions();
    }
    // Stops whatever action runs.
    virtual void stopAllActions() {
        actionActive = false;
        currentActionName.clear();
    }
};
