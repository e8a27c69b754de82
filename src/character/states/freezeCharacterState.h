// Freezes a character through the controller's pause priority: a freeze overrides a pause of
// equal or lower priority only, and a release must carry at least the priority it ends.
#pragma once

#include "src/character/states/characterStateAffectedInfo.h"
#include "src/prelude.h"

class playerController;

class freezeCharacterState : public characterStateAffectedInfo {
  public:
    Ref<playerController> mainPlayerController;
    int pauseCharacterPriority = 2;

    using characterStateAffectedInfo::activateStateAffected;
    void activateStateAffected(bool state) override;
};
