// A one-shot: when the object tagged `targetTag` enters its trigger (or, with
// `triggerOnEnable`, when it is enabled), switches `objectToActivate` on and, `activationTime`
// later, removes it, `objectToDestroy` and, when asked, its own object: switched off with
// `usePooling`, destroyed otherwise. It acts once for the component's lifetime.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class TriggerActivateAndDestroy : public engine::Behaviour {
  public:
    bool triggerOnEnable = false;
    std::string targetTag = "Player";
    Ref<SceneObject> objectToActivate;
    float activationTime = 5;
    Ref<SceneObject> objectToDestroy;
    bool destroyTriggerAfterUse = true;
    bool usePooling = false;
    Event<> onActivated;
    Event<> onDeactivated;
    bool isTriggered = false;

    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    void activate();
    void finish();
    void remove(SceneObject* object);
    engine::Task finishAfter(float seconds);
    engine::TaskHandle pending_;
};
