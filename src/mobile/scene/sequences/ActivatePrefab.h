// Each time it is enabled: after `activationTime` switches its object on (and/or calls
// `onActivate`), then, when `deactivationTime` is above 0, that much later switches it off again
// (and/or calls `onDeactivate`).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class ActivatePrefab : public engine::Behaviour {
  public:
    Ref<SceneObject> prefabToActivate;
    bool usePrefab = true;
    bool useEvent = false;
    Event<> onActivate;
    Event<> onDeactivate;
    float activationTime = 0;
    float deactivationTime = 0;

    void onEnable() override;

  private:
    engine::Task run();
};
