// On the player entering (or leaving) its trigger: after the deactivation delay switches the
// entry's (or exit's) object off, then after the activation delay switches the other one on.
// Every event runs its own sequence; none cancels another.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class TriggerSwitchObjects : public engine::Behaviour {
  public:
    Ref<SceneObject> objectToActivateOnEnter;
    Ref<SceneObject> objectToDeactivateOnEnter;
    float activationDelayOnEnter = 2;
    float deactivationDelayOnEnter = 2;
    Ref<SceneObject> objectToActivateOnExit;
    Ref<SceneObject> objectToDeactivateOnExit;
    float activationDelayOnExit = 2;
    float deactivationDelayOnExit = 2;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    engine::Task sequence(Ref<SceneObject> off, float offDelay, Ref<SceneObject> on, float onDelay);
};
