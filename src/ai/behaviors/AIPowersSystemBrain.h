// The powers brain of a computer-run character: it fights with the character's energy powers
// through the inputs the player uses (aim press and release, fire press, hold and release), in
// distance bands for looking and aiming, at a fixed rate of firing decisions, in bursts with
// pauses, with the shared pacing of walks, rolls, jumps and attack turns.
#pragma once

#include "src/ai/behaviors/AICombatBrain.h"

class otherPowers;
class AINavMesh;

class AIPowersSystemBrain : public AICombatBrain {
  public:
    bool systemEnabled = true;
    bool attackEnabled = false;
    float attackRate = 0.17f;
    bool setWaitTimeOnFirePowerBlast = false;
    Vector2 waitTimeRangeOnFirePowerBlast;
    Vector2 fireTimeRangeBeforeWaitForNextPowerBlast;
    bool pauseFirePowerDuringWalkEnabled = true;

    Ref<otherPowers> mainOtherPowers;
    Ref<AINavMesh> mainAINavmeshManager;

    // ---- run-time state ----
    bool systemActive = false;
    bool aimingPower = false, shootingPower = false;
    bool canUseAttackActive = false;
    bool behaviorStatesPaused = false;
    bool AIPaused = false;
    bool turnBasedCombatActionActive = false;
    bool cancelCheckAttackState = false;
    float lastTimeAttackAtDistance = 0;
    float currentPathDistanceToTarget = 0, minDistanceToAim = 0, minDistanceToShoot = 0;
    bool waitingForNextFirePowerBlastActive = false;
    float lastTimeWaitingForNextFirePowerBlastActive = 0;
    float currentWaitTimeRangeOnFirePowerBlast = 0;
    float currentFireTimeRangeBeforeWaitForNextPowerBlast = 0;
    float lastTimeSettingFirePowerBlast = 0;

    void updateAI();
    void updateBehavior();
    void updateAIAttackState(bool state) { canUseAttackActive = state; }
    void updateInsideMinDistance(bool state);
    void resetBehaviorStates();
    void resetAttackState();
    void stopAim();
    void disableOnSpottedState() {}
    void setBehaviorStatesPausedState(bool state);
    void setSystemActiveState(bool state);
    void stopCurrentAttackInProcess() { stopAim(); }
    void checkAIBehaviorStateOnCharacterSpawn() {}
    void checkAIBehaviorStateOnCharacterDespawn() {}
    void checkIfDisableCurrentWeaponToChangeAttackMode(const std::string& name) {
        changeAttackMode(name);
    }
    void changeCurrentAttackMode(const std::string& name) { changeAttackMode(name); }
    void stopAttackState() override;
    void setTurnBasedCombatActionActiveState(bool state) { turnBasedCombatActionActive = state; }

    void setAimState(bool state);
    void startAimPower();
    void stopAimPower();
    void startShootPower();
    void holdShootPower();
    void shootTarget();
    void stopShootPower();
    void resetSetWaitTimeOnFirePowerBlastValues();
    // The burst pattern: whether a shot may be fired now.
    bool getCanShootResult();
    bool isSystemActive() const override { return systemActive; }

  protected:
    // The roll cool-down applies whether or not rolls are enabled.
    bool rollCoolDownApplies() const override { return true; }

  private:
    void checkAttackState();
    void lookAtTarget();
    void lookAway();
    void updateLookAtTargetIfBehaviorPaused();
    bool minimumAngleHolds() const;
    bool actionPlaying() const;
    bool powersCanMove() const;
};
