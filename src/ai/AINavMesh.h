// The navigation driver of a computer-run character.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class AINavMesh : public engine::Behaviour {
  public:
    virtual void pauseAI(bool state);
    void resetInitialTargetCheckedOnCharacterSpawn();
    void follow(Transform* newTarget);
};
