// The per-character handler that asks the roster to switch control to the next character, and
// that carries the callback lists raised when its character becomes player-run or
// computer-run.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;
class playerCharactersManager;

class switchCompanionSystem : public engine::Behaviour {
  public:
    bool switchCompanionEnabled = true;
    Event<> eventToSetCharacterAsAI;
    Event<> eventToSetCharacterAsPlayer;
    Ref<playerController> playerControllerManager;
    Ref<playerCharactersManager> mainPlayerCharactersManager;

    // Switches to the next character unless the player is in its menu, paused, unable to
    // move, or using a device other than a driven vehicle.
    const engine::MessageTable* messageTable() const override;
    void inputSwitchToNextCharacter();
    void activateEventToSetCharacterAsPlayer() { eventToSetCharacterAsPlayer.invoke(); }
    void activateEventToSetCharacterAsAI() { eventToSetCharacterAsAI.invoke(); }
};
