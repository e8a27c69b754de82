// Flips `objectToToggle` between active and inactive on its first frame and on each `Toggle`.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class ToggleObject : public engine::Behaviour {
  public:
    Ref<SceneObject> objectToToggle;

    void start() override { Toggle(); }
    void Toggle();
};
