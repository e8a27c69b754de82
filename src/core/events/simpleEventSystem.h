// One callback list, or a pair that alternates on each activation, raised at once or after a
// delay. It answers the device-use message, so a usable object can drive it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class simpleEventSystem : public engine::Behaviour {
  public:
    bool eventEnabled = true;
    bool useEventsOnActivateAndDisabled = true;
    bool useDelayToEvent = false;
    float delayToEvent = 0;
    bool activated = false;
    bool callOnStart = false;
    Event<> eventToCallOnActivate;
    Event<> eventToCallOnDisable;
    Event<> regularEventToCall;

    // Also the "activateDevice" message of the device-use code.
    void activateDevice();
    void callEvent();
    void setActivatedStateAndCallEvents(bool state);
    // Only stores the state.
    void setActivatedState(bool state) { activated = state; }
    void callEventsForCurrentActivatedState();
    void setEventEnabledState(bool state) { eventEnabled = state; }

    void start() override;
    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task callEventWithDelay();
    void callEventsForState();

    engine::TaskHandle delayCoroutine;
};
