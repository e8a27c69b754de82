// The abilities behaviour: the decision core's side behaviour, run beside the current one while
// abilities are used. It forwards the core's calls to the character's `AIAbilitiesSystemBrain`;
// the operations under "only while enabled" pass only while the behaviour is enabled.
#pragma once

#include "src/ai/behaviors/AIBehaviorInfo.h"

class AIAbilitiesSystemBrain;

class abilitiesAIBehavior : public AIBehaviorInfo {
  public:
    Ref<AIAbilitiesSystemBrain> mainAIAbilitiesSystemBrain;

    // Only while enabled:
    void updateAI() override;
    void updateAIAttackState(bool state) override;
    void updateAIBehaviorState() override;
    void setSystemActiveState(bool state) override;

    // Always:
    void setWaitToActivateAttackActiveState(bool state) override;
    void stopCurrentAttackInProcess() override;
    void setTurnBasedCombatActionActiveState(bool state) override;
    void checkAIBehaviorStateOnCharacterSpawn() override;
    void checkAIBehaviorStateOnCharacterDespawn() override;
};
