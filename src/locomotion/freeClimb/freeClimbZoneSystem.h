// A climb zone: as a trigger volume it switches the climb check on (and optionally grabs the
// surface) for the characters with its tag that enter, and off when they leave; on a climbable
// surface's collider it tells how that surface may be climbed.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class freeClimbZoneSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool climbZoneActive = true;
    bool activateClimbCheckOnTriggerEnter = true;
    bool stopClimbOnTriggerExit = false;
    bool activateClimbStateAutomaticallyOnEnter = false;
    bool climbAutomaticallyOnlyIfPlayerOnAir = false;
    bool ignoreSurfaceToClimbEnabled = false;
    bool allowClimbSurfaceOnInputEnabled = false;
    bool activateAutoSlideDownOnSurface = false;
    bool movementInputDisabledOnSurface = false;
    bool setPlayerAsChild = false;
    Ref<engine::Transform> playerParentTransform;
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& col, bool isEnter);
    engine::Transform* checkPlayerParentState() const {
        return setPlayerAsChild ? playerParentTransform.get() : nullptr;
    }
    bool isIgnoreSurfaceToClimbEnabled() const { return ignoreSurfaceToClimbEnabled; }
    void setIgnoreSurfaceToClimbEnabledState(bool state) { ignoreSurfaceToClimbEnabled = state; }
    bool isAllowClimbSurfaceOnInputEnabled() const { return allowClimbSurfaceOnInputEnabled; }
};
