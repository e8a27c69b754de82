// The abilities brain of a computer-run character: it uses the character's abilities (dashes,
// shields, area attacks) beside the main combat behaviour. The current ability is fired at a
// random rate when the target is close enough, the current ability changes from time to time,
// and while an ability runs the main behaviour's states are paused so that the two never act
// at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class findObjectivesSystem;
class AINavMesh;
class playerAbilitiesSystem;
class playerController;

class AIAbilitiesSystemBrain : public engine::Behaviour {
  public:
    // Abilities are looked up by Name and the first match wins, so an entry with a repeated name
    // cannot be selected.
    struct AIAbilityInfo {
        std::string Name;
        bool useAbilityEnabled = true;
        bool isCurrentAbility = false;
        bool sendSignalToActivateAbilityEnabled = true;
        bool useProbabilityToUseAbility = false;
        // On a scale of 0 to 100; a roll above this value skips the use.
        float probabilityToUseAbility = 0;
        bool useCustomAbilityDistance = false;
        // Applied on top of currentMinDistanceToAttack, so a value larger than that has no effect.
        float customAbilityDistance = 0;
        bool checkVerticalDistanceToTarget = false;
        float maxVerticalDistanceToTarget = 0;
        bool ignoreInsideMinDistanceToAttackTarget = false;
        bool abilityInputHoldType = false;
        bool abilityInputToggleType = false;
        // Seconds between the first press and the release or second press; read only for the hold
        // and toggle types.
        float timeToHoldAndReleaseAbilityInput = 0;
        // Seconds for which the main behaviour stays paused and abilityInProcess stays set. It
        // runs separately from the input time above.
        float abilityDuration = 0;
        bool useCustomRandomAttackRangeRate = false;
        // Lowest rate in x, highest in y, in seconds; it stands in for randomAttackRangeRate while
        // this ability is current.
        Vector2 customRandomAttackRangeRate;
        bool useEventsOnAbility = false;
        Event<> eventOnAbilityStart, eventOnAbilityEnd;
    };
    struct AIAbilityStatesInfo {
        std::string Name;
        float minDistanceToAttack = 7;
        bool isCurrentState = false;
    };
    struct customListToChangeAbilityInfo {
        std::string Name;
        bool isCustomListActive = false;
        // Holds ability names, not indices. A name found in no ability falls back to index 0.
        std::vector<std::string> customListToChangeAbility;
    };

    // ---- settings ----
    bool systemEnabled = true;
    bool attackEnabled = false;
    Vector2 randomAttackRangeRate;
    // Overwritten with minDistanceToAttack whenever an ability state is selected, including on
    // activation.
    float currentMinDistanceToAttack = 7;
    bool changeAbilityAfterTimeEnabled = false;
    Vector2 randomChangeAbilityRate;
    bool changeAbilityRandomly = false;
    // The custom lists matter only with changeAbilityRandomly; changing in order ignores them.
    bool useCustomListToChangeAbility = false;
    std::vector<std::string> customListToChangeAbility;
    // Needs useCustomListToChangeAbility as well. The names then come from the first active entry
    // below and not from the single list above.
    bool useCustomListToChangeAbilityInfoList = false;
    std::vector<customListToChangeAbilityInfo> customListToChangeAbilityInfoList;
    // Names the starting ability before activation and follows the current one afterwards, so
    // reactivating restores the last selection.
    int currentAbilityIndex = 0;
    std::vector<AIAbilityInfo> AIAbilityInfoList;
    int currentAbilityStateIndex = 0;
    std::vector<AIAbilityStatesInfo> AIAbilityStatesInfoList;
    bool changeWaitToActivateAttackEnabled = true;
    bool useWaitToActivateAttackActiveCounter = false;
    bool useEventsOnCombatActive = false;
    Event<> eventOnCombatActive, eventOnCombatDeactivate;
    bool showDebugPrint = false;

    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<playerController> mainPlayerController;

    // ---- run-time state ----
    // May be set in scene data: the first frame then activates the brain properly.
    bool systemActive = false;
    bool AIPaused = false;
    // Starts false, so no ability fires on the brain's own decision until
    // updateAIAttackState(true) has been called.
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;
    bool turnBasedCombatActionActive = false;
    bool onSpotted = false;
    bool abilityInProcess = false;
    bool waitToActivateAttackActive = false;
    int waitToActivateAttackActiveCounter = 0;
    float currentAttackRate = 0;
    // Start of the current rate interval. Activation, spotting the target, a failed roll, and the
    // start and end of an ability all move it.
    float lastTimeAttackActivated = 0;
    float currentPathDistanceToTarget = 0;
    // Tells whether the two times below hold a running countdown.
    bool checkingToChangeAbilityActive = false;
    float lastTimeChangeAbility = 0, timeToChangeAbility = 0;
    float currentPauseAttackStateDuration = 0, lastTimeAttackPauseWithDuration = 0;
    bool attackStatePaused = false;
    // Indices into the lists (-1 for none); the lists may grow, so no pointers are kept.
    int currentAIAbilityInfo = -1;
    int currentAIAbilityStatesInfo = -1;
    bool waitingForAttackActive = false;

    void start() override;

    // ---- called through the behaviour ----
    void updateAI();
    // Relies on the AIPaused copy taken by updateAI, so updateAI should run first in a frame.
    void updateBehavior();
    void setSystemActiveState(bool state);
    void setWaitToActivateAttackActiveState(bool state);
    void stopCurrentAttackInProcess();
    void checkAIBehaviorStateOnCharacterSpawn() {}
    void checkAIBehaviorStateOnCharacterDespawn() {}

    // ---- public operations ----
    void setSystemEnabledState(bool state);
    void setNewAbilityByName(const std::string& abilityName);
    void setNewAbilityStateByName(const std::string& stateName);
    void setAndActivateAbilityByName(const std::string& abilityName);
    void setNextAbility();
    void attackTarget();
    bool isAbilityInProcess() const { return abilityInProcess; }
    void setNewMinDistanceToAttack(float value) { currentMinDistanceToAttack = value; }
    // Leaves a running countdown as it is: if its interval passes while this is off, the ability
    // may change on the first check after it is on again.
    void setChangeAbilityAfterTimeEnabledState(bool state) {
        changeAbilityAfterTimeEnabled = state;
    }
    void setChangeAbilityRandomlyState(bool state) { changeAbilityRandomly = state; }
    void setUseCustomListToChangeAbilityState(bool state) { useCustomListToChangeAbility = state; }
    // The list is taken over, not copied.
    void setCustomListToChangeAbility(std::vector<std::string>&& newList) {
        customListToChangeAbility = std::move(newList);
    }
    void setUseCustomListToChangeAbilityInfoListState(bool state) {
        useCustomListToChangeAbilityInfoList = state;
    }
    void setCustomListToChangeAbilityInfoListByName(const std::string& listName);
    void updateAIAttackState(bool state) { canUseAttackActive = state; }
    // Holds only until the next attack check, which copies the core's value over it.
    void updateInsideMinDistance(bool state) { insideMinDistanceToAttack = state; }
    void pauseAttackDuringXTime(float duration);
    void setTurnBasedCombatActionActiveState(bool state) { turnBasedCombatActionActive = state; }
    void resetBehaviorStates() {
        waitingForAttackActive = false;
        insideMinDistanceToAttack = false;
    }
    void stopPauseMainAttackBehaviorCoroutine();
    void stopAbilityInputHoldCoroutine();
    void resetStates() {}

    // Null when nothing is selected. The pointer goes stale when the list grows, so it must not be
    // kept across a wait.
    AIAbilityInfo* getCurrentAbilityInfo();

  private:
    // Stopping this task by its handle alone would leave the main behaviour paused;
    // stopPauseMainAttackBehaviorCoroutine also undoes the pause.
    engine::TaskHandle pauseMainBehaviorCoroutine;
    engine::TaskHandle abilityCoroutine;
    void checkAttackState();
    void drawNewAttackRate();
    void checkEventsOnCombatStateChange(bool state);
    void setBehaviorStatesPaused(bool state);
    engine::Task pauseMainBehaviorTask(float duration);
    engine::Task abilityInputTask(float holdTime, bool holdType);
    // Returns -1 for an empty list of names.
    int candidateIndexFromNames(const std::vector<std::string>& names) const;
};
