// A trigger volume that switches wall running on or off for the characters inside it, and
// switches on its automatic sinking and time limit there.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class wallRunningZoneSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool wallRunningZoneActive = true;
    bool wallRunningEnabled = true;
    bool autoUseDownMovementOnWallRunningActive = false;
    bool autoUseStopWallRunnigAfterDelay = false;
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& other, bool isEnter);
};
