// Each time it is enabled, `delayTime` seconds later: switches its own collider on and makes it
// a trigger (or, with `reverseBehavior`, solid).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class DelayedTrigger : public engine::Behaviour {
  public:
    float delayTime = 1;
    bool reverseBehavior = false;
    Ref<engine::Collider> objectCollider;

    void awake() override;
    void onEnable() override;

  private:
    engine::Task run();
};
