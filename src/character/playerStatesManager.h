// The character's player modes (weapons, powers ...) and control modes.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerStatesManager : public engine::Behaviour {
  public:
    std::string currentPlayersModeName;
    bool useRandomPlayerModeOnStart = false;

    void checkUseRandomPlayerModeOnStart();
    void setDefaultPlayersModeAsCurrentOne();
    void setPlayerModeByName(const std::string& modeName);
};
