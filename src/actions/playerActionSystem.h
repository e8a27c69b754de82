// The runner of animated actions on a character. This declaration holds what the framework
// core calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class actionSystem;

class playerActionSystem : public engine::Behaviour {
  public:
    // One input group of the character's router switched off while an action runs.
    struct inputToPauseOnActionIfo {
        std::string inputName;
        // The group's state noted when it was switched off.
        bool previousActiveState = false;
    };

    // The definition last sent and taken, and whether one waits to be played.
    Ref<actionSystem> currentActionSystem;
    bool actionFound = false;

    // Run-time state: a shared action (one played by two characters together) runs.
    bool sharedActionActive = false;

    // Read and written by the character motor.
    bool actionActive = false;
    std::string currentActionName;
    std::string currentActionCategoryActive;
    int currentCustomActionCategoryID = 0;

    // A definition is sent: while no action runs it becomes the current one and waits for its
    // trigger; this declaration has no playback, so a running action keeps going untouched.
    virtual void setPlayerActionActive(actionSystem* newActionSystem);
    // The definition is withdrawn: nothing waits any more, unless an action runs.
    virtual void setPlayerActionDeactivate(actionSystem* newActionSystem);
    actionSystem* getCurrentActionSystem() const;
    // Starts the current action when it waits for a trigger; without playback here it has
    // nothing to start.
    virtual void playCurrentAnimation() {}
    // The interaction button: plays the current action (the device-list check belongs to the
    // full runner).
    virtual void inputPlayCurrentAnimation() { playCurrentAnimation(); }
    virtual void inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList() {
        playCurrentAnimation();
    }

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
