// A usable device of the world (terminals, doors, switches). This declaration holds what the
// framework core calls: unlocking, which a mechanism does once when its gear engages.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class electronicDevice : public engine::Behaviour {
  public:
    // Invokes the device's unlock callbacks and, when the device removes itself on unlocking,
    // takes it out of use.
    virtual void unlockObject();
};
