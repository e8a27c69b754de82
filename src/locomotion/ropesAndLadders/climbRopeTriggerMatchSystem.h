// A second volume belonging to a rope: while a character is inside it, a jump from another rope
// may aim at this one.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class climbRopeTriggerSystem;

class climbRopeTriggerMatchSystem : public engine::Behaviour {
  public:
    bool movementZoneActive = true;
    bool checkOnTriggerEnter = true;
    bool checkOnTriggerExit = true;
    std::string tagToCheck;
    Ref<climbRopeTriggerSystem> mainClimbRopeTriggerSystem;
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& other, bool isEnter);
};
