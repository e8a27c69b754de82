// Switches off every object of its list each time it is enabled.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class DeactivateObjectsOnEnable : public engine::Behaviour {
  public:
    std::vector<Ref<SceneObject>> objectsToDeactivate;
    bool verboseLogs = false;

    void onEnable() override;
};
