// The character's abilities.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerAbilitiesSystem : public engine::Behaviour {
  public:
    void enableOrDisableAbilityGroupByName(const std::vector<std::string>& abilityNameList,
                                           bool state);
    void inputSelectAndPressDownNewAbilityTemporally(const std::string& abilityName,
                                                     bool abilityIsTemporallyActivated,
                                                     bool ignoreCheckMenusState);
    bool checkIfAbilitiesOnUseOrCooldown(const std::string& abilityName);
    void setCurrentAbilityByName(const std::string& abilityName);
};
