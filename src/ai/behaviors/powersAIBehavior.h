// The powers behaviour: forwards the decision core's calls to the character's
// `AIPowersSystemBrain`; the operations marked in the comments pass only while the behaviour is
// enabled. The random-walk setters are not forwarded.
#pragma once

#include "src/ai/behaviors/AIBehaviorInfo.h"

class AIPowersSystemBrain;

class powersAIBehavior : public AIBehaviorInfo {
  public:
    Ref<AIPowersSystemBrain> mainAIPowersSystemBrain;

    // Only while enabled:
    void updateAI() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void updateAIBehaviorState() override;
    void resetBehaviorStates() override;
    void resetAttackState() override;
    void stopAim() override;
    void disableOnSpottedState() override;
    void setSystemActiveState(bool state) override;

    // Always:
    void setBehaviorStatesPausedState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;
    void checkIfDisableCurrentWeaponToChangeAttackMode(const std::string& name) override;
    void changeCurrentAttackMode(const std::string& name) override;
    void stopCurrentAttackInProcess() override;
    void setTurnBasedCombatActionActiveState(bool state) override;
    void checkAIBehaviorStateOnCharacterSpawn() override;
    void checkAIBehaviorStateOnCharacterDespawn() override;
    void stopAttackState() override;
};
