// Finds an object by its exact name on its first frame (waiting for it to be spawned, when asked,
// for up to `maxWaitTime` seconds) and switches it on, off, or on then off, after its delays.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class ToggleObjectByName_Optimized : public engine::Behaviour {
  public:
    std::string targetObjectName = "TargetObject";
    bool enableObject = false;
    bool disableObject = false;
    float enableDelay = 0;
    float disableDelay = 0;
    bool waitForSpawn = false;
    float maxWaitTime = 3;
    Ref<SceneObject> target;

    // The retry step, in seconds of real time.
    static constexpr float retryStep = 0.25f;

    void start() override;

  private:
    engine::Task run();
    void setState(bool on);
};
