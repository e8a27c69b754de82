// An arrival point of a level: where the player appears after travelling or a scene change.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class levelManagerIngame : public engine::Behaviour {
  public:
    int levelManagerID = 0;
    Ref<Transform> spawPlayerPositionTransform;
};
