// Sits on an object that can be photographed, scanned or found by a detection ray, and raises
// its callback lists when the object is caught, once unless asked to repeat.
#pragma once

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class eventObjectFoundOnCaptureSystem : public engine::Behaviour {
  public:
    bool eventEnabled = true;
    bool callEventMultipleTimes = false;
    bool showDebugPrint = false;
    bool eventTriggered = false;
    bool eventTriggeredWithGameObject = false;
    Event<> eventToCallOnCapture;
    bool useEventToSendObject = false;
    eventParameters::eventToCallWithGameObject eventToSendObject;

    void callEventOnCapture();
    void callEventOnCaptureWithGameObject(SceneObject* objectToSend);
    void setEventEnabledState(bool state) { eventEnabled = state; }

    const engine::MessageTable* messageTable() const override;
};
