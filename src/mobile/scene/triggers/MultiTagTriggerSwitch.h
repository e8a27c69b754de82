// Switches objects on and off a while after a collider with one of `targetTags` enters or leaves
// its trigger. A new entry restarts the entry timers (the last entry counts), a new exit the exit
// timers; entries and exits leave each other's timers running.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class MultiTagTriggerSwitch : public engine::Behaviour {
  public:
    std::vector<std::string> targetTags;
    Ref<SceneObject> objectToActivateOnEnter;
    Ref<SceneObject> objectToDeactivateOnEnter;
    float activationDelayOnEnter = 2;
    float deactivationDelayOnEnter = 2;
    Ref<SceneObject> objectToActivateOnExit;
    Ref<SceneObject> objectToDeactivateOnExit;
    float activationDelayOnExit = 2;
    float deactivationDelayOnExit = 2;

    engine::TaskHandle activationCoroutineEnter, deactivationCoroutineEnter,
        activationCoroutineExit, deactivationCoroutineExit;
    std::set<std::string> targetTagsSet;

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    void restart(engine::TaskHandle& slot, const Ref<SceneObject>& object, float delay, bool on);
};
