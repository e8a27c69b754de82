// Fights with melee weapons for a computer-run character: it works the character's melee attack
// runner as the player's input does (draw and put away, attack by attack-type name, raise and
// lower the block), times attacks and full combos, raises the block from time to time inside the
// attack distance, and answers the watched target's own swings with a block. The decision core
// brings the character within its attack distance; the brain never moves it itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/ai/behaviors/AICombatBrain.h"

class grabbedObjectMeleeAttackSystem;
class meleeWeaponsGrabbedManager;
class AINavMesh;

class AIMeleeCombatSystemBrain : public AICombatBrain {
  public:
    // ---- settings ----
    bool combatSystemEnabled = true;
    bool attackEnabled = false;
    std::vector<std::string> meleeAttackTypes;
    std::vector<int> meleeAttackTypesAmount;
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
    bool keepWeaponsIfNotTargetsToAttack = false;
    bool canDropWeaponExternallyEnabled = true;
    bool drawRandomWeaponOnWeaponDrop = false;
    // Blocks from time to time inside the attack distance: after a wait drawn from the first
    // range, for a length drawn from the second.
    bool blockEnabled = false;
    Vector2 randomBlockWaitTime, randomBlockDuration;
    bool checkIfAttackInProcessBeforeCallingNextAttack = true;
    bool checkInitialWeaponsOnCharacterSpawnEnabled = true;
    bool checkVerticalDistanceToTarget = false;
    float maxVerticalDistanceToTarget = 0;
    // Watching the target's own swings, and blocking them.
    bool checkCurrentTargetState = false;
    bool activateBlockIfTargetAttack = false;
    float probabilityToActiveBlockIfTargetAttack = 100;
    float reactionTimeToActiveBlockIfTargetAttack = 0;
    Vector2 randomBlockDurationIfTargetAttack;
    Vector2 randomWaitTimeToActivateBlockIfTargetAttack;
    float minTimToCheckToBlockFromAttackAfterFail = 1.8f;
    float maxTimeToResetBlockFromAttackFail = 5;
    bool useEventToCancelAttackToActivateAutoBlock = false;
    Event<> eventToCancelAttackToActivateBlock;
    bool activateParryCounterOnPerfectBlock = false;
    Event<> eventToActivateParryCounterOnPerfectBlock;
    bool useProbablityToActivateParryCounterOnPerfectBlock = false;
    float probablityToActivateParryCounterOnPerfectBlock = 0;
    bool useDelayToActivateParryCounterOnPerfectBlock = false;
    float delayToActivateParryCounterOnPerfectBlock = 0;
    // Weapons used at a distance (bows): aiming and firing are scene callbacks.
    float meleeAttackAtDistanceRate = 0;
    Event<> eventToStartAimMeleeWeapon, eventToStopAimMeleeWeapon, eventToMeleeAttackAtDistance;
    float minWaitTimeToAimMeleeWeaponAfterDraw = 2;
    bool useEventsOnNoWeaponsAvailable = false;
    Event<> eventOnNoWeaponsAvailable;
    // When unarmed: look once for a melee weapon pickup, or else a loose melee weapon, that the
    // navigation mesh reaches, walk to it and take it within 1 m.
    bool searchWeaponsPickupsOnLevelIfNoWeaponsAvailable = false;
    bool useMaxDistanceToGetPickupWeapon = false;
    float maxDistanceToGetPickupWeapon = 0;
    bool useEventOnNoWeaponToPickFromScene = false;
    Event<> eventOnNoWeaponToPickFromScene;
    bool useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene = false;
    // When unarmed: take the target's melee weapon out of its hands, with this chance (percent).
    bool stealWeaponFromCurrentTarget = false;
    float probabilityToStealWeapon = 0;
    bool stealWeaponOnlyIfNotPickupsLocated = false;
    bool useMaxDistanceToStealWeapon = false;
    float maxDistanceToGetStealWeapon = 0;
    bool useEventOnSteal = false;
    Event<> eventOnStealWeapon;
    bool showAttackDebugPrint = false;
    // A target that is seen but cannot be reached: the scene is told once per activation.
    bool useMeleeAttackAtDistanceIfTargetCantBeReached = false;
    bool useEventIfTargetCantBeReachedButVisible = false;
    Event<> eventIfTargetCantBeReachedButVisible;
    bool eventIfTargetCantBeReachedButVisibleActivated = false;

    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<AINavMesh> mainAINavmeshManager;

    // ---- run-time state ----
    bool combatSystemActive = false;
    bool weaponEquiped = false, weaponInfoStored = false, characterHasWeapons = true;
    bool canUseAttackActive = false;
    bool behaviorStatesPaused = false;
    bool turnBasedCombatActionActive = false;
    // 1 allows preparing a block, 2 a roll.
    int currentActionPriority = 1;
    bool canDoAttack = false, waitingForAttackActive = false;
    float currentRandomTimeToAttack = 0;
    bool waitingForFullComboComplete = false;
    float currentRandomTimeToFullCombo = 0;
    int currentAttackTypeIndex = 0, currentAttackIndex = 0, currentAttackTypeToAlternateIndex = 0;
    std::string currentComboNameSelected;
    bool blockActive = false, waitingBlockActive = false;
    float currentBlockWaitTime = 0, currentBlockDuration = 0;
    float lastTimeBlockWaitActive = 0, lastTimeBlockActive = 0;
    bool rollPaused = false;
    bool currentMeleeWeaponAtDistance = false, aimingMeleeWeapon = false;
    float lastTimeMeleeAttackAtDistance = 0;
    Ref<SceneObject> currentTarget, previousTarget;
    bool currentTargetAssigned = false;
    Ref<grabbedObjectMeleeAttackSystem> targetGrabbedObjectMeleeAttackSystem;
    bool targetCurrentlyAttacking = false, targetPreviouslAttacking = false;
    float lastTimeAttackDetectedOnTarget = 0;
    bool waitingToActivateBlockFromAttack = false;
    float lastTimeWaitingToActivateBlockFromAttack = 0;
    float currentWaitTimeToActivateBlockIfTargetAttack = 0;
    float lastTimeBlockActiveFromAttack = 0;
    float lastTimeTryingToBlockFromAttackProbabilityFailed = 0;
    bool checkIfDrawMeleeWeaponActive = false;
    // The weapon search: one per unarmed spell, the object walked to and its weapon's name.
    bool searchingWeapon = false;
    bool checkIfSearchWeapon = false;
    Ref<SceneObject> currentWeaponToGet;
    std::string currentWeaponNameToPick;
    float lastTimeWeaponPicked = 0;
    // The last diagnostic of the reactive block ("block can be activated", ...), for the HUD
    // and tests.
    std::string lastBlockDecision;

    void start() override;

    // ---- through the adapter ----
    void updateAI();
    void updateMainMeleeBehavior();
    void updateInsideMinDistance(bool state);
    void updateMainMeleeAttack(bool state) { canUseAttackActive = state; }
    void resetBehaviorStates();
    void dropWeapon();
    void setCombatSystemActiveState(bool state);
    bool isAIBehaviorAttackInProcess() const;
    void checkNoMeleeWeaponsAvailableState();
    void setDrawOrHolsterWeaponState(bool state);
    void stopCurrentAttackInProcess();
    void checkAIBehaviorStateOnCharacterSpawn();
    void checkAIBehaviorStateOnCharacterDespawn() {}
    void checkIfDisableCurrentWeaponToChangeAttackMode(const std::string& name) {
        changeAttackMode(name);
    }
    void changeCurrentAttackMode(const std::string& name) { changeAttackMode(name); }
    void stopAttackState() override;
    void setBehaviorStatesPausedState(bool state) { behaviorStatesPaused = state; }
    void setTurnBasedCombatActionActiveState(bool state) { turnBasedCombatActionActive = state; }

    // ---- scene-bound operations ----
    void useAttack(const std::string& attackType);
    void setSameAttackTypeNameValue(const std::string& name) { sameAttackTypeName = name; }
    void setCurrentMeleeWeaponAtDistanceState(bool state);
    void setAimMeleeWeaponState(bool state);
    void checkIfActivateParryCounterOnPerfectBlock();
    void stopParryCounterOnPerfectBlockWithDelayCoroutine();
    void setPauseRollState(bool state);
    void checkIfDrawMeleeWeaponAfterResumingAI();
    void updateWeaponsAvailableState();
    bool isWeaponEquiped() const { return weaponEquiped; }
    void resetAttackState() {}
    void checkBlockState();
    void updateBlockState();
    void resetBlockState();
    void resetStates();

    bool isSystemActive() const override { return combatSystemActive; }
    bool isSearchingWeapon() const override { return searchingWeapon; }
    // The level search (once per unarmed spell); true when a weapon to walk to was chosen.
    bool searchWeaponPickupsOnLevel();
    // Takes the target's melee weapon when the chance, the distance and the target allow;
    // true when it was stolen.
    bool checkIfStealWeaponFromCurrentTarget();
    // Whether the melee weapons manager has a template of that name.
    bool checkIfCanUseMeleeWeaponPrefabByName(const std::string& weaponName) const;

  private:
    // The walk to the chosen weapon: taken within 1 m. False while still on the way.
    bool updateWeaponSearch();
    void finishWeaponSearch();
    void checkEventOnNoWeaponsAvailable();
    void checkAttackState();
    void checkTargetState();
    void checkUnreachableTarget();
    void onWalkStarted() override;
    void checkReactiveBlock();
    bool walking() const { return walkActive; }
    bool ownAttackInProcess() const;
    void drawPriority();
    void log(const std::string& text, bool attackLog = false) const;
    engine::Task parryCounterCoroutine();
    engine::TaskHandle parryCounterTask;
};
