// The character's skills in categories. This declaration holds what the framework core calls.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerSkillsSystem : public engine::Behaviour {
  public:
    // Finds the first skill of that name and unlocks or advances it one level without spending
    // skill points.
    virtual void getSkillByName(const std::string& skillName);
    // For the first enabled, active skill of that name: marks it not complete and inactive.
    virtual void disableSkillByName(const std::string& skillName);
};
