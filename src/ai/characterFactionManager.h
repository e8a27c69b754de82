// The character's faction.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class characterFactionManager : public engine::Behaviour {
  public:
    std::string factionName;

    virtual void removeCharacterDeadFromFaction();
    virtual void changeCharacterToFaction(const std::string& factionToChange);
    virtual void addCharacterFromFaction();
    virtual bool isCharacterEnemy(const std::string& characterToCheckFacionName);
};
