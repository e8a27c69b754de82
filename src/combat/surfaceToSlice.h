// A surface that a slicing weapon can cut. This declaration holds what the framework core reads
// and calls.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleSliceSystem;

class surfaceToSlice : public engine::Behaviour {
  public:
    bool objectIsCharacter = false;

    // Takes that object's slice system as its own.
    void setMainSimpleSliceSystem(SceneObject* newObject);
};
