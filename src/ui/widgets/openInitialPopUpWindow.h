// The switch of an initial pop-up window; no pop-up is shown while the game runs.
#pragma once

#include "engine/core/behaviour.h"

class openInitialPopUpWindow : public engine::Behaviour {
  public:
    bool showInitialPopWindowEnabled = true;
    bool checkForPresetsActive = false;

    void setShowInitialPopWindowEnabledState(bool state) {
        showInitialPopWindowEnabled = state;
        if (!state) checkForPresetsActive = false;
    }
    void checkOpenInitialPopUpWindow() {}
};
