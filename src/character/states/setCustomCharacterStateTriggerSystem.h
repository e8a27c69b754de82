// Asks a character to take a named body, or to return to its own, when a trigger zone or a
// button hands it the character.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setCustomCharacterStateTriggerSystem : public engine::Behaviour {
  public:
    bool triggerEnabled = true;
    bool setRegularCharacter = false;
    std::string customCharacterNameToConfigure;

    void checkCustomCharacterToActivate(SceneObject* character);
};
