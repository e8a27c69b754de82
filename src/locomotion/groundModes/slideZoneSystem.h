// A slide zone: a trigger volume with a direction transform. Characters with its tag that enter
// start watching for slide ground (zones are counted: leaving the last one ends it); a zone may
// instead only hand over its direction, make the slider jump, or switch the adhere variant.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class slideZoneSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool slideZoneActive = true;
    float slideSpeedMultiplier = 1;
    bool setEnterStateActive = true;
    bool setExitStateActive = true;
    bool justUpdateSlideTransform = false;
    bool justActivateJumpStateOnSlide = false;
    Vector3 impulseOnJump;
    bool justSetAdhereToSurfacesActiveState = false;
    bool adhereToSurfacesActiveState = false;
    bool setResetGravityDirectionOnSlideExitEnabledState = false;
    bool resetGravityDirectionOnSlideExitEnabledState = false;
    Ref<engine::Transform> slideTransform;
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& other, bool isEnter);
};
