// The unarmed close-combat behaviour: forwards the decision core's calls to the character's
// `AICloseCombatSystemBrain`; the operations marked in the comments pass only while the
// behaviour is enabled.
#pragma once

#include "src/ai/behaviors/AIBehaviorInfo.h"

class AICloseCombatSystemBrain;

class closeCombatAIBehavior : public AIBehaviorInfo {
  public:
    Ref<AICloseCombatSystemBrain> mainAICloseCombatSystemBrain;

    // Only while enabled:
    void updateAI() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void updateAIBehaviorState() override;
    void resetBehaviorStates() override;
    void setSystemActiveState(bool state) override;

    // Always:
    void setBehaviorStatesPausedState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;
    void setUseRandomWalkEnabledState(bool state) override;
    void setOriginalUseRandomWalkEnabledState() override;
    bool isAIBehaviorAttackInProcess() override;
    void changeCurrentAttackMode(const std::string& name) override;
    void stopCurrentAttackInProcess() override;
    void setTurnBasedCombatActionActiveState(bool state) override;
    void checkAIBehaviorStateOnCharacterSpawn() override;
    void checkAIBehaviorStateOnCharacterDespawn() override;
    void stopAttackState() override;
};
