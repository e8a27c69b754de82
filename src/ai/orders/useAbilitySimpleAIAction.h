// A simple action that uses one ability by name through the abilities brain and ends once the
// ability is over.
#pragma once

#include <string>

#include "src/ai/orders/simpleAIAction.h"

class AIAbilitiesSystemBrain;

class useAbilitySimpleAIAction : public simpleAIAction {
  public:
    std::string currentAbilityName;
    float minWaitTimeToFinishAbility = 0.4f;

    Ref<AIAbilitiesSystemBrain> mainAIAbilitiesSystemBrain;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<playerCamera> mainPlayerCamera;

    float lastTimeAbilityUsed = 0;

    void startAIAction() override;
    void updateSystem() override;
    void resetStatesOnActionEnd() override;
    void setCurrentAbilityName(const std::string& abilityName) { currentAbilityName = abilityName; }
    void setCurrentAbilityNameAndStartAIAction(const std::string& abilityName);
};
