// Switches a scene object on or off by a reward flag: on its first frame and, with
// `applyOnEnable`, each time it is enabled again. It does not follow flag changes while it stays
// enabled. Without the flag (or the manager) the object takes `defaultActive`.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "src/prelude.h"

class RewardToggleTarget : public engine::Behaviour {
  public:
    std::string flagName = "Unlock_Day3";
    Ref<SceneObject> targetObject;
    bool activateWhenFlagOn = true;
    bool defaultActive = false;
    bool applyOnEnable = true;
    bool started = false;

    void ApplyState();

    void start() override;
    void onEnable() override;
};
