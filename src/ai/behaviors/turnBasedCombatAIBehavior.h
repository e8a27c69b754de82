// The turn-based behaviour: forwards the decision core's calls to the character's
// `AITurnBasedCombatSystemBrain`; the first four pass only while the behaviour is enabled.
#pragma once

#include "src/ai/behaviors/AIBehaviorInfo.h"

class AITurnBasedCombatSystemBrain;

class turnBasedCombatAIBehavior : public AIBehaviorInfo {
  public:
    Ref<AITurnBasedCombatSystemBrain> mainAITurnBasedCombatSystemBrain;

    void updateAI() override;
    void updateAIBehaviorState() override;
    void updateAIAttackState(bool state) override;
    void setSystemActiveState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;
    void setIsCurrentCharacterTurn(bool state) override;
    void setCurrentCharacterTurnTarget(SceneObject* target) override;
    void checkStateOnCharacterDead() override;
    void setAIOnPlayerTeamState(bool state) override;
};
