// Pauses and resumes the computer-run characters of the scene (all of them, or only the enemies
// of a faction), with a pause priority; started from callback lists bound in scene data.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class slowDownAllAIOnSceneSystem : public engine::Behaviour {
  public:
    bool slowDownEnabled = true;
    std::string playerFactionName = "Player";
    bool slowDownOnlyEnemies = false;
    int pauseCharacterPriority = 1;
    Event<> eventOnStart;
    Event<> eventOnEnd;

    bool slowDownActive = false;

    // Nothing when switched off or when the state does not change.
    void setSlowDownState(bool state);
    void toggleSlowDownState() { setSlowDownState(!slowDownActive); }

    const engine::MessageTable* messageTable() const override;
};
