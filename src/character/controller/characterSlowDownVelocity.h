// Slows a computer-run character: its animator runs at the amount for the duration, and an
// amount below 0.09 stops its movement for that window. The player's character is not slowed.
#pragma once

#include "src/character/states/characterStateAffectedInfo.h"
#include "src/prelude.h"

class playerController;

class characterSlowDownVelocity : public characterStateAffectedInfo {
  public:
    bool animationSpeedCanBeChanged = true;
    Ref<playerController> mainPlayerController;

    using characterStateAffectedInfo::activateStateAffected;
    void activateStateAffected(float stateDuration, float stateAmount) override;
};
