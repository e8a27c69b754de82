// A character's spell caster: while its magic mode is on, a cast input names a magic type and
// the next enabled spell of that type is cast: its energy is spent, its animated action plays,
// its remote events are called, and after its delay its effect callbacks run. The mode also
// puts the character into strafe mode with its own strafe and crouch ids.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class otherPowers;
class playerController;
class remoteEventSystem;
namespace engine {
class Task;
}

class magicSpellActionSystem : public engine::Behaviour {
  public:
    struct magicSpellActionInfo {
        std::string Name;
        bool magicEnabled = true;
        float energyAmountUsed = 0;
        std::string magicTypeName;
        float attackDuration = 0;
        float minDelayBeforeNextAttack = 0;
        bool useCustomAction = false;
        std::string customActionName;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventNameList;
        float delayToActiveEvent = 0;
        Event<> eventOnMagicUsed;
    };

    bool magicSystemEnabled = true;
    bool resetIndexIfNotAttackAfterDelay = false;
    float delayToResetIndexAfterAttack = 0;
    float generalEnergyUseMultiplier = 1;
    bool useAttackTypes = false;
    bool useRandomAttackIndex = false;
    bool useEnergyOnMagic = false;
    bool useNextMagicSpellOnListForNextAttackEnabled = true;
    bool useStrafeMode = false;
    int strafeIDUsed = 0;
    bool setPreviousStrafeModeOnDisableMagicSystem = false;
    bool activateStrafeModeOnLockOnTargetActive = false;
    // Lets the end of a target lock switch strafing off (see checkLookAtTargetDeactivateState).
    bool deactivateStrafeModeOnLockOnTargetDeactivate = false;
    bool toggleStrafeModeIfRunningActive = false;
    bool setNewCrouchID = false;
    int crouchIDUsed = 0;
    std::vector<magicSpellActionInfo> magicSpellActionInfoList;
    bool showDebugPrint = false;
    bool useEventsOnAttack = false;
    Event<> eventOnAttackStart;
    Event<> eventOnAttackEnd;
    bool useEventsOnEnableDisableMagicSystem = false;
    Event<> eventOnEnableMagicSystem;
    Event<> eventOnDisableMagicSystem;
    Ref<otherPowers> mainOtherPowers;
    Ref<playerController> mainPlayerController;
    Ref<remoteEventSystem> mainRemoteEventSystem;

    // Run-time state.
    bool previousStrafeMode = false;
    int previousStrafeID = -1;
    bool magicSystemActive = false;
    int currentAttackIndex = 0;
    bool attackInProcess = false;
    // Index of the spell being cast in `magicSpellActionInfoList`, -1 before the first.
    int currentMagicSpellActionInfo = -1;
    float lastTimeAttackActive = 0;
    float lastTimeAttackComplete = 0;
    engine::TaskHandle magicCoroutine;
    engine::TaskHandle magicEventCoroutine;

    void enableOrDisableMagicSystem(bool state);
    void useMagicSpell(const std::string& magicTypeName);
    void inputSetNextOrPreviousAttackIndex(bool useNextAttack);
    void setNextAttackIndex();
    void setPreviousAttackIndex();
    void enableMagicByName(const std::string& magicName) {
        enableOrDisableMagicByName(magicName, true);
    }
    void disableMagicByName(const std::string& magicName) {
        enableOrDisableMagicByName(magicName, false);
    }
    void enableOrDisableMagicByName(const std::string& magicName, bool state);
    void checkLookAtTargetActiveState();
    void checkLookAtTargetDeactivateState();
    void resumeState();
    bool canUseInput() const { return !playerIsBusy(); }
    bool playerIsBusy() const;
    void stopActivateMagicSpellAction() { stopTask(magicCoroutine); }
    void stopActivateMagicSpellEvent() { stopTask(magicEventCoroutine); }
    void checkEventsOnAttack(bool state);
    void checkEventsOnEnableDisableMagicSystem(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    void checkMagicStateAtStart();
    void checkMagicStateAtEnd();
    engine::Task activateMagicSpellAction(int spellIndex);
    engine::Task activateMagicSpellEvent(int spellIndex);
    bool cameraLockedOnTarget() const;
    void print(const std::string& line) const;
    bool castBefore = false;
};
