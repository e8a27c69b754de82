// A hazard object that flares up when something with one of `activationTags` touches its
// trigger: the resting look gives way to the first flare look for `secondMorvithActiveTime`,
// then to the second for `thirdMorvithActiveTime`, then the resting look comes back. Touches
// during a flare-up are ignored; deactivating the object stops the flare-up where it is, and
// activating it again brings back the resting look, ready for the next touch.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class MorvithController : public engine::Behaviour {
  public:
    Ref<SceneObject> defaultMorvithPrefab;
    Ref<SceneObject> secondMorvithPrefab;
    Ref<SceneObject> thirdMorvithPrefab;
    float secondMorvithActiveTime = 1;
    float thirdMorvithActiveTime = 4;
    std::vector<std::string> activationTags;
    bool useSecondMorvithEvent = false;
    Event<> OnSecondMorvithEvent;

    std::set<std::string> tagCache;
    engine::TaskHandle morvithRoutine;
    bool isActive = false;

    void awake() override;
    void onEnable() override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    engine::Task flareUp();
};
