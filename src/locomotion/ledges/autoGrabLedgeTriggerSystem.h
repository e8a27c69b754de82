// A prepared grab point: a trigger volume that snaps a tagged character flying into it onto its
// grab point, whose position and rotation become the hold point (its forward points into the
// wall).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class climbLedgeSystem;

class autoGrabLedgeTriggerSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool ledgeZoneActive = true;
    Ref<Transform> ledgeTransform;
    Ref<SceneObject> currentPlayer;
    Ref<climbLedgeSystem> climbLedgeManager;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void checkTriggerInfo(Collider& col, bool isEnter);
};
