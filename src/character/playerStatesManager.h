// The character's player modes (weapons, powers ...) and control modes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerStatesManager : public engine::Behaviour {
  public:
    struct playerMode {
        std::string nameMode;
        bool modeEnabled = true;
        bool isCurrentState = false;
        Event<> activatePlayerModeEvent;
        Event<> deactivatePlayerModeEvent;
    };

    std::vector<playerMode> playersMode;
    std::string defaultPlayersModeName = "Weapons";
    std::string currentPlayersModeName;
    bool useRandomPlayerModeOnStart = false;
    // While set, modes cannot be chosen by name.
    bool ignoreSetPlayerModeByNameActive = false;
    int currentStateIndex = -1;

    void checkUseRandomPlayerModeOnStart();
    void setDefaultPlayersModeAsCurrentOne();
    // Selects the first enabled mode of that exact name; an unknown name changes nothing.
    virtual void setPlayerModeByName(const std::string& modeName);
};
