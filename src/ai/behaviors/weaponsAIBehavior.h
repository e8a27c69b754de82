// The fire-weapons behaviour: forwards the decision core's calls to the character's
// `AIFireWeaponsSystemBrain`; the operations marked in the comments pass only while the
// behaviour is enabled.
#pragma once

#include "src/ai/behaviors/AIBehaviorInfo.h"

// A forward declaration is enough here because the header only names the brain inside a Ref; the
// .cpp includes the full type before it calls anything on it.
class AIFireWeaponsSystemBrain;

class weaponsAIBehavior : public AIBehaviorInfo {
  public:
    // May be empty: the methods below then do nothing, and carryingWeapon answers false.
    Ref<AIFireWeaponsSystemBrain> mainAIFireWeaponsSystemBrain;

    // Only while enabled:
    void updateAI() override;
    void updateAIAttackState(bool state) override;
    void updateInsideRangeDistance(bool state) override;
    void updateAIBehaviorState() override;
    void dropWeapon() override;
    void checkIfDrawWeaponsWhenResumingAI() override;
    void resetBehaviorStates() override;
    void resetAttackState() override;
    void stopAim() override;
    void disableOnSpottedState() override;
    void updateWeaponsAvailableState() override;
    // Dropped in both directions while disabled, so behaviorEnabled has to be set before the
    // weapons system can be switched on through here.
    void setSystemActiveState(bool state) override;
    void updateIfCarryingWeapon() override;
    // False can mean no brain, a disabled behaviour or no weapon equipped; callers cannot tell
    // these apart.
    bool carryingWeapon() override;

    // Always:
    void setDrawOrHolsterWeaponState(bool state) override;
    void setBehaviorStatesPausedState(bool state) override;
    void setWaitToActivateAttackActiveState(bool state) override;
    // Writes the brain's flag even while the behaviour is off, so the value is already in place
    // when it is enabled.
    void setUseRandomWalkEnabledState(bool state) override;
    void setOriginalUseRandomWalkEnabledState() override;
    void checkNoWeaponsAvailableState() override;
    void checkIfDisableCurrentWeaponToChangeAttackMode(const std::string& name) override;
    void changeCurrentAttackMode(const std::string& name) override;
    void stopCurrentAttackInProcess() override;
    void setTurnBasedCombatActionActiveState(bool state) override;
    void checkAIBehaviorStateOnCharacterSpawn() override;
    void checkAIBehaviorStateOnCharacterDespawn() override;
    void stopAttackState() override;
};
