// A ledge zone: a trigger volume that changes the ledge settings of a character inside it (probe
// lengths, a top probe offset, whether ledges there may be climbed, grabbed or offered as hang
// points). On a grabbable surface it is also a marker read by the wall probe of characters
// that read surface zones.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class climbLedgeSystem;

class ledgeZoneSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool ledgeZoneActive = true;
    Vector3 checkDownRaycastOffset;
    float climbLedgeForwardRayDistance = 0;
    float climbLedgeDownRayDistance = 0;
    bool ledgeZoneCanBeClimbed = true;
    bool avoidPlayerGrabLedge = false;
    bool canCheckForHangFromLedgeOnGround = true;
    bool onlyHangFromLedgeIfPlayerIsNotMoving = true;
    bool canGrabAnySurfaceOnAirActive = true;
    Ref<SceneObject> currentPlayer;
    Ref<climbLedgeSystem> climbLedgeManager;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    // Applies the zone's settings to the character whose collider entered (true) or restores
    // them when it left (false). Zones are not counted: leaving any zone restores the defaults.
    void checkTriggerInfo(Collider& col, bool isEnter);
};
