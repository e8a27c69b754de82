// A trigger volume in which the characters with its tag watch for walls to cling to, slide down
// and jump off; it can speed up or force the slide down.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class wallSlideJumpZoneSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool slideZoneActive = true;
    float slideDownSpeedMultiplier = 1;
    bool forceSlowDownOnSurfaceActive = false;
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& other, bool isEnter);
};
