// A simple action for a computer-run character that turns to its target, waits a moment, uses
// one ability by name and ends once the ability is over; the character may be held in place
// meanwhile. It leaves the camera alone.
#pragma once

#include <string>

#include "src/ai/orders/simpleAIAction.h"

class AIAbilitiesSystemBrain;
class AINavMesh;

class useCustomAbilitySimpleAIAction : public simpleAIAction {
  public:
    std::string currentAbilityName;
    float minWaitTimeToFinishAbility = 0.4f;
    float waitTimeToUseAbility = 0.5f;
    bool setMoveNavMeshPaused = false;
    float moveNamveshPausedDuration = 0;

    Ref<AIAbilitiesSystemBrain> mainAIAbilitiesSystemBrain;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmesh;

    bool abilityInProcess = false;
    float lastTimeAbilityUsed = 0;
    bool targetInfoAssigned = false;
    bool abilityActivated = false;

    void startAIAction() override;
    void updateSystem() override;
    void resetStatesOnActionEnd() override;
    void setCurrentAbilityName(const std::string& abilityName) { currentAbilityName = abilityName; }
    void setCurrentAbilityNameAndStartAIAction(const std::string& abilityName);

  private:
    engine::TaskHandle navMeshPauseTask;
    engine::Task clearNavMeshPauseAfter(float seconds);
};
