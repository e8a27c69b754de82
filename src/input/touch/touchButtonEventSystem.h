// A touch button wired to callbacks instead of actions: raises one callback list when pressed
// and another when released, only while its events are enabled. Every reported press gets
// exactly one reported release: switching the events or the component while held reports it,
// and a release without a reported press is not reported.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/eventHandlers.h"
#include "src/prelude.h"

class touchButtonEventSystem : public engine::Behaviour,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
  public:
    bool eventEnabled = false;
    bool buttonPressed = false;
    Event<> eventOnPressDown;
    Event<> eventOnPressUp;

    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
    // Switches the events; a press in progress is reported as released whatever the new state.
    void setEventEnabledState(bool state);

    void onDisable() override;
    const engine::MessageTable* messageTable() const override;
};
