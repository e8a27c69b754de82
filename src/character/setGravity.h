// A zone that changes the gravity of what enters it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setGravity : public engine::Behaviour {
  public:
    void checkTriggerType(Collider& col, bool isEnter);
};
