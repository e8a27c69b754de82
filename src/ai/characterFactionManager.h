// The character's faction.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class characterFactionManager : public engine::Behaviour {
  public:
    std::string factionName;

    void removeCharacterDeadFromFaction();
    void changeCharacterToFaction(const std::string& factionToChange);
    void addCharacterFromFaction();
    bool isCharacterEnemy(const std::string& characterToCheckFacionName);
};
