// The character's abilities.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerAbilitiesSystem : public engine::Behaviour {
  public:
    virtual void enableOrDisableAbilityGroupByName(const std::vector<std::string>& abilityNameList,
                                                   bool state);
    virtual void inputSelectAndPressDownNewAbilityTemporally(const std::string& abilityName,
                                                             bool abilityIsTemporallyActivated,
                                                             bool ignoreCheckMenusState);
    virtual bool checkIfAbilitiesOnUseOrCooldown(const std::string& abilityName);
    // Makes the named ability current unless it is already.
    virtual void setCurrentAbilityByName(const std::string& abilityName);

    // Name of the ability last made current.
    std::string currentAbilityName;
};
