// The character's abilities.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/powers/abilityInfo.h"
#include "src/prelude.h"

class playerAbilitiesSystem : public engine::Behaviour {
  public:
    // The character's abilities, in wheel and cycling order.
    std::vector<Ref<abilityInfo>> abilityInfoList;
    bool showDebugPrint = false;

    // The first ability of that name becomes enabled and may show on the wheel; it is not made
    // current. Nothing when no ability has the name. Also the answer to the message of that name.
    void enableAbilityByName(const std::string& abilityName);
    // The first ability of that name is disabled and leaves the wheel.
    void disableAbilityByName(const std::string& abilityName);
    const engine::MessageTable* messageTable() const override;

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
