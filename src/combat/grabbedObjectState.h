// Put by the grab system on an object while a character holds it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabbedObjectState : public engine::Behaviour {
  public:
    // The holding character's scene object.
    Ref<SceneObject> currentHolder;
};
