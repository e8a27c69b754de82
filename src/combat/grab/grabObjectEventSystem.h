// Callback lists of a grabbable object, fired when a character grabs it and drops it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabObjectEventSystem : public engine::Behaviour {
  public:
    bool useEventOnGrab = true;
    Event<> eventOnGrab;
    bool useEventOnDrop = false;
    Event<> eventOnDrop;

    void callEventOnGrab() {
        if (useEventOnGrab) eventOnGrab.invoke();
    }
    void callEventOnDrop() {
        if (useEventOnDrop) eventOnDrop.invoke();
    }
};
