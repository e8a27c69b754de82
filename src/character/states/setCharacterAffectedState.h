// Starts a named status effect on whatever object a trigger or weapon callback hands it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setCharacterAffectedState : public engine::Behaviour {
  public:
    bool affectStateEnabled = true;
    std::string characterStateAffectedName;
    float stateDuration = 0;
    float stateAmount = 0;

    void checkObjectDetected(SceneObject* objectToDamage);
};
