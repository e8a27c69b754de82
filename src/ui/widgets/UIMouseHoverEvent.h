// Callbacks when the pointer enters and leaves a widget.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/eventHandlers.h"
#include "src/prelude.h"

// Turns the pointer entering or leaving the widget into two events that other objects can bind to.
// Each has its own switch, read at the moment of the pointer event, so a disabled side is dropped,
// not deferred.
class UIMouseHoverEvent : public engine::Behaviour,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
  public:
    bool eventOnTriggerEnterEnabled = true;
    bool eventOnTriggerExitEnabled = true;
    Event<> eventOnTriggerEnter;
    Event<> eventOnTriggerExit;

    void onPointerEnter(engine::PointerEventData&) override {
        if (eventOnTriggerEnterEnabled) eventOnTriggerEnter.invoke();
    }
    void onPointerExit(engine::PointerEventData&) override {
        if (eventOnTriggerExitEnabled) eventOnTriggerExit.invoke();
    }
};
