// The per-character handler that asks the roster to switch control to the next character, and
// that carries the callback lists raised when its character becomes player-run or
// computer-run.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class switchCompanionSystem : public engine::Behaviour {
  public:
    Event<> eventToSetCharacterAsPlayer;
    Event<> eventToSetCharacterAsAI;

    void inputSwitchToNextCharacter();
};
