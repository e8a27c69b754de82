// Invokes `onActivated` when enabled, on its first frame (when its object is active) and on each
// `TriggerEvent`.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class ActivateEventTrigger : public engine::Behaviour {
  public:
    Event<> onActivated;
    bool hasStarted = false;

    void onEnable() override { TriggerEvent(); }
    void start() override;
    void TriggerEvent();
};
