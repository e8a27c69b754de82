// Fights unarmed for a computer-run character: it plays combos of the character's close combat
// component by name, as the player's attack inputs do, spaces the attacks in time, completes full
// combos, and raises and lowers the block at random inside the attack distance. The decision
// core brings the character within its attack distance; walks, rolls and jumps go through the
// shared brain routines.
#pragma once

#include <string>

#include "src/ai/behaviors/AICombatBrain.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"

class AICloseCombatSystemBrain : public AICombatBrain {
  public:
    // ---- settings ----
    bool makeFullCombos = false;
    bool useWaitTimeBetweenFullCombos = false;
    float minRandomTimeBetweenFullCombos = 0, maxRandomTimeBetweenFullCombos = 0;
    bool useRandomTimeBetweenAttacks = false;
    float minRandomTimeBetweenAttacks = 0, maxRandomTimeBetweenAttacks = 0;
    float minTimeBetweenAttacks = 0;
    bool useRandomAttack = false;
    bool useAlwaysSameAttackType = false;
    std::string sameAttackTypeName;
    bool alternateAttackTypes = false;
    float maxTimeToResetAttacksState = 0;
    bool blockEnabled = false;
    Vector2 randomBlockWaitTime, randomBlockDuration;
    bool checkIfAttackInProcessBeforeCallingNextAttack = true;
    bool checkVerticalDistanceToTarget = false;
    float maxVerticalDistanceToTarget = 0;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled, eventOnStateDisabled;
    bool useEventIfTargetCantBeReachedButVisible = false;
    Event<> eventIfTargetCantBeReachedButVisible;
    bool debugPauseAttackActivation = false;

    Ref<closeCombatSystem> mainCloseCombatSystem;

    // ---- run-time state ----
    bool closeCombatSystemActive = false;
    bool canUseAttackActive = false;
    bool behaviorStatesPaused = false;
    bool turnBasedCombatActionActive = false;
    bool waitingForAttackActive = false;
    float currentRandomTimeToAttack = 0;
    float currentMinWaitTimeToNextAttack = 0;
    bool canActivateAttack = false;
    bool waitingForFullComboComplete = false;
    bool checkComboCompleteState = false;
    // The running combo: its index in the combat component's list, -1 for none.
    int currentComboInProcess = -1;
    std::string currentComboNameSelected;
    int currentAttackTypeToAlternateIndex = 0;
    float currentRandomTimeToFullCombo = 0;
    bool waitingForFullComboPause = false;
    bool blockActive = false;
    bool waitingBlockActive = false;
    float currentBlockWaitTime = 0, currentBlockDuration = 0;
    float lastTimeBlockWaitActive = 0, lastTimeBlockActive = 0;
    float originalMinRandomTimeBetweenAttacks = 0, originalMaxRandomTimeBetweenAttacks = 0;
    bool eventIfTargetCantBeReachedButVisibleActivated = false;
    bool controlledByAI = false;

    void start() override;

    // ---- called through the behaviour ----
    void updateAI();
    void updateMainCloseCombatBehavior();
    void resetBehaviorStates();
    void setCloseCombatSystemActiveState(bool state);
    bool isAIBehaviorAttackInProcess() const;
    void stopCurrentAttackInProcess();
    void checkAIBehaviorStateOnCharacterSpawn() {}
    void checkAIBehaviorStateOnCharacterDespawn() {}
    void changeCurrentAttackMode(const std::string& newModeName) { changeAttackMode(newModeName); }
    void stopAttackState() override;
    bool isSystemActive() const override { return closeCombatSystemActive; }

    // ---- public operations ----
    void setBlockEnabledState(bool state);
    void setRollEnabledState(bool state);
    void setMinRandomTimeBetweenAttacks(float value) { minRandomTimeBetweenAttacks = value; }
    void setMaxRandomTimeBetweenAttacks(float value) { maxRandomTimeBetweenAttacks = value; }
    void setOriginalMinRandomTimeBetweenAttacks() {
        minRandomTimeBetweenAttacks = originalMinRandomTimeBetweenAttacks;
    }
    void setOriginalMaxRandomTimeBetweenAttacks() {
        maxRandomTimeBetweenAttacks = originalMaxRandomTimeBetweenAttacks;
    }
    void setBehaviorStatesPausedState(bool state) { behaviorStatesPaused = state; }
    void setTurnBasedCombatActionActiveState(bool state) { turnBasedCombatActionActive = state; }
    void updateMainCloseCombatAttack(bool state) { canUseAttackActive = state; }
    void updateInsideMinDistance(bool state) { insideMinDistanceToAttack = state; }
    void startOverride() { controlledByAI = false; }
    void stopOverride() { controlledByAI = true; }
    void overrideTurretControlState(bool state) { controlledByAI = !state; }
    void activateAttack(const std::string& attackName);
    void resetAttackState() {}
    void checkBlockState() {
        if (!ignoreOtherActionsToForceAttackActive && blockEnabled) updateBlockState();
    }
    // Only with a walk prepared or running; strafing ends with it unless the fists strafe.
    void resetRandomWalkState() override;
    void resetStates();
    void resetBlockState();

  protected:
    void onWalkStarted() override;
    void onWalkPrepared() override;
    bool rollWaitsAfterLastRoll() const override { return false; }

  private:
    // Strafing off on the decision core and the motor, unless the fists use strafe mode.
    void stopStrafingUnlessCombatStrafes();
    bool attackPlaying() const;
    void updateBlockState();
    void AICloseCombatAttack();
    void clearAttackAndComboState();
    void log(const std::string& text) const;
};
