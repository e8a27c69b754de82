// Holds a reference to a floating object and hands it out on request.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class FloatingObject;

class FloatingObjectSocket : public engine::Behaviour {
  public:
    Ref<FloatingObject> mainFloatingObject;

    FloatingObject* getFloatingObject() { return mainFloatingObject.get(); }
};
