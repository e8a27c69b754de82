// Raises a callback list each time its object (or the component itself) is enabled.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class onEnableCheckSystem : public engine::Behaviour {
  public:
    bool checkEnabled = false;
    Event<> eventOnEnabled;

    void onEnable() override {
        if (checkEnabled) eventOnEnabled.invoke();
    }
};
