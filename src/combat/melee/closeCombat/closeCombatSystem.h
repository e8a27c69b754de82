// Unarmed close combat: a player mode in which named attack inputs play combos (ordered lists of
// attacks). Each attack plays an animation, opens the damage windows of limb hit triggers at set
// moments, may move the attacker onto its target, uses stamina and changes the character's
// movement, root motion, head tracking and gravity for its length; every change is recorded so
// that ending combat undoes it. The same component serves the player (input handlers) and
// computer-run characters (the close combat brain calls it directly). The mode itself, the limb
// triggers, the block, the surface feedback of hits and the attack events live in the
// closeCombatSystemMode, closeCombatSystemBlock and closeCombatSystemSurfaces sources.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/prelude.h"

// Forward declarations are enough here because the header uses these types only inside Ref and
// behind pointers. A source that calls their methods has to include their headers itself.
class hitCombat;
class playerController;
class headTrack;
class matchPlayerToTargetSystem;
class staminaSystem;
class healthManagement;
class playerInputManager;

namespace engine {
class Animator;
class Collider;
class AudioSource;
}  // namespace engine

// Settings and run-time state are all public, and the inline setters store what they are given
// without checking it, so ranges are the caller's duty. Much run-time state also sits inside the
// configured lists (combos, attacks, damage moments, timed events), which is why those lists
// should keep their size and order while an attack is running.
class closeCombatSystem : public engine::Behaviour {
  public:
    using surfaceInfoOnMeleeAttack = grabbedObjectMeleeAttackSystem::surfaceInfoOnMeleeAttack;

    // Where an attack hits; also the type of a limb.
    enum class colliderPlace {
        // The numbers are written out, so a new place should take an unused one, from 10 up.
        // Renumbering would change the meaning of a value stored or passed as an integer.
        leg = 0,
        arm = 1,
        both = 2,
        right_leg = 3,
        left_leg = 4,
        right_arm = 5,
        left_arm = 6,
        both_legs = 7,
        both_arms = 8,
        in_front = 9
    };

    // One hit trigger on the body; its index in `combatLimbList` is the trigger's id.
    struct combatLimbInfo {
        std::string name;
        float hitDamage = 0;
        Ref<SceneObject> limb;
        colliderPlace limbType = colliderPlace::leg;
        Ref<hitCombat> hitCombatManager;
        Ref<engine::Collider> trigger;
        float originalTriggerRadius = 0.15f;
        // This parent and the local position below are what setOriginalParentForDamageTriggers
        // needs to put a trigger back after setNewParentForDamageTriggers has moved it. They hold
        // nothing useful until udpateHitCombatInfo has recorded them.
        Ref<Transform> originalParent;
        Vector3 originalLocalPosition;
    };

    // One moment of an attack at which its damage windows open or close.
    struct damageTriggerActiveInfo {
        // One entry is one moment, not a whole window: activateDamageTrigger true opens and false
        // closes. An attack that hits twice with a pause between therefore needs four entries:
        // open, close, open, close.
        float delayToActiveTrigger = 0;
        bool activateDamageTrigger = true;
        // Progress, not a setting. It lives in the configured entry and so outlasts a play of the
        // attack; it has to be false again before the next play, or the entry would still count as
        // done.
        bool delayTriggered = false;
        float calculatedPercentageAttackDuration = 0;
        bool setNewTriggerRadius = false;
        float newTriggerRadius = 0;
        bool setOriginalRadius = true;
        // This default differs from the 0.15 of originalTriggerRadius in combatLimbInfo. The two
        // are separate fields, and a change of one does not reach the other.
        float originalRadius = 0.07f;
        bool useCastAllDamageDetection = false;
    };

    // One entry of an attack's timed event list.
    struct eventInfo {
        float delayToActivate = 0;
        Event<> eventToUse;
        bool eventTriggered = false;
        // Chooses between the two events of the entry. They cannot be one field because their
        // listeners have different signatures: eventToUse passes nothing, while
        // eventToSendCurrentPlayer passes a SceneObject pointer.
        bool sendCurrentPlayerOnEvent = false;
        Event<SceneObject*> eventToSendCurrentPlayer;
    };

    // One attack of a combo.
    struct combatAttackInfo {
        // Attacks are looked up by this name and the first match wins. If two combos of one combat
        // type both hold an attack with the same name, a lookup by name reaches only the one in
        // the earlier combo.
        std::string Name;
        bool useAttackID = false;
        int attackID = 0;
        bool ignoreAttackAnimationAndDamageTrigger = false;
        colliderPlace limbForAttack = colliderPlace::leg;
        float attackDuration = 0;
        float animationSpeed = 1;
        bool useExtraDamageMultiplier = false;
        // The default is 0, whereas the neutral value of a factor is 1. An attack that turns on
        // useExtraDamageMultiplier should therefore set its own value as well.
        float extraDamageMultiplier = 0;
        bool ignoreActivateReactionSystem = false;
        int damageReactionID = -1;
        bool attackCantBeBlocked = false;
        bool ignoreStoreDetectedObjectOnList = false;
        bool ignoreForcesToApplyOnAttack = false;
        bool useDamageTriggerActiveInfo = false;
        std::vector<damageTriggerActiveInfo> damageTriggerActiveInfoList;
        // At the default of 0 the attack asks for no minimum wait before the next one, so
        // resetComboIfIncorrectMinTime only has a meaning together with a value above 0.
        float minTimeToPlayNextAttack = 0;
        bool resetComboIfIncorrectMinTime = false;
        // Run-time state among the settings: it is kept per attack and stays in the list after the
        // attack has ended.
        bool playingNextAttack = false;
        // The flags from here to disableGravityOnAttacks describe changes to the character for the
        // length of the attack. Each kind of change has a setter in closeCombatSystem and a bool
        // that remembers it was made; a new kind needs both, plus its undo where combat stops, or
        // the character would keep the change.
        bool canMoveWhileAttackActive = false;
        bool useRootMotionOnAttack = false;
        bool forceUseRootMotionActive = false;
        bool pauseHeadTrackOnAttack = false;
        bool pauseHeadTrackLookInOppositeDirection = false;
        bool keepCameraRotationToHeadOnFullBodyAwareness = false;
        bool disableGravityOnAttacks = false;
        // On by default for the attack, while the system-wide useMatchTargetSystemOnAttack starts
        // off. Look at both, and at ignoreAttackSettingToMatchTarget, when an attack does or does
        // not move onto its target.
        bool useMatchPositionSystem = true;
        float matchPositionOffset = 1.6f;
        bool useStaminaOnAttack = false;
        float staminaUsedOnAttack = 0;
        float customRefillStaminaDelayAfterUse = 0;
        // Events.
        bool useEventOnAttackStart = false;
        Event<> eventOnAttackStart;
        bool useEventOnAttackEnd = false;
        Event<> eventOnAttackEnd;
        bool useDelayOnEventOnAttackStart = false;
        float delayOnEventOnAttackStart = 0;
        bool useDelayOnEventOnAttackEnd = false;
        float delayOnEventOnAttackEnd = 0;
        bool useEventOnDamage = false;
        Event<> eventOnDamage;
        bool checkObjectsToUseRemoteEventsOnDamage = false;
        LayerMask layerToUseRemoteEventsOnDamage;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventNameList;
        bool useRemoteEventWithString = false;
        std::string remoteEventWithStringName;
        std::string remoteEventString;
        // One handle per attack. The delayed start event and the delayed end event of the same
        // attack have no separate handles, so only one of them can be tracked here at a time.
        engine::TaskHandle delayCoroutine;
        bool useEventInfoList = false;
        bool useAccumulativeDelay = false;
        std::vector<eventInfo> eventInfoList;
        // closeCombatSystem has a member of the same name. Inside its methods the bare name means
        // the member of the class; this one is reached only through the attack.
        engine::TaskHandle eventInfoListCoroutine;
        // The system-wide ignoreGetHealthFromDamagingObjects starts true, so healing by hits
        // depends on that setting as well as on this flag.
        bool getHealthFromDamagingObjects = false;
        float healthFromDamagingObjectsMultiplier = 1;
    };

    // One combo, played by the attack input of its name.
    struct combatTypeInfo {
        std::string Name;
        std::string combatTypeDescription;
        // An id that several combos may share, not a position in the list. With combos of ids 0, 0
        // and 1 and a current id of 0, findAttack looks through the first two only.
        int combatTypeID = 0;
        bool attacksUsedOnAir = false;
        std::vector<combatAttackInfo> combatAttackInfoList;
        bool useDelayToStartAttackAfterFullCombo = false;
        float delayToStartAttackAfterFullCombo = 0;
        bool useDelayToStartSameAttack = false;
        bool useMinTimeToChangeCombo = false;
        bool canChangeOfComboWhenPreviousNotComplete = true;
        bool increaseAttackIndexOnlyOnAttackPerformedCorrectly = false;
        bool placeTriggerInFrontOfCharacter = false;
        // Run-time.
        bool attackActive = false;
        float lastTimeFullCombo = 0;
        bool waitingToStartAttackActive = false;
        // Position in combatAttackInfoList. With three attacks the valid values are 0 to 2; an
        // empty list has no valid value, not even the initial 0, so check the size before
        // indexing.
        int currentAttackIndex = 0;
        int comboCounter = 0;
        bool resetingCombo = false;
    };

    // ---- settings ----
    bool combatSystemEnabled = false;
    LayerMask layerMaskToDamage;
    bool useCustomIgnoreTags = false;
    std::vector<std::string> customTagsToIgnoreList;
    float generalAttackDamageMultiplier = 1;
    float addForceMultiplier = 0;
    bool setCanActivateReactionSystemTemporallyState = false;
    bool canActivateReactionSystemTemporally = false;
    float defaultArmHitDamage = 10;
    float defaultLegHitDamage = 15;
    std::string attackIDAnimatorName = "Attack ID";
    std::vector<combatTypeInfo> combatTypeInfoList;
    std::vector<combatLimbInfo> combatLimbList;
    // Writing this field directly runs no code. Switch the mode through setCurrentPlayerMode, so
    // that the work tied to the change is not skipped.
    bool currentPlayerMode = false;
    bool useAnimationPercentageDuration = true;
    bool useAnimationPercentageOver100 = false;
    // Idle.
    bool setCombatIdleID = false;
    int combatIdleID = 1;
    bool setCombatIdleAfterFirstAttack = false;
    bool setRegularIdleAfterAttackActive = false;
    float minWaitToSetRegularIdAfterAttackActive = 0;
    bool keepCombatIdleOnFBAActiveEnabled = true;
    int combatTypeID = 0;
    // Mode events.
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    bool useEventOnFBAViewChange = false;
    Event<> eventOnEnableFBA;
    Event<> eventOnDisableFBA;
    // Strafe.
    bool useStrafeMode = false;
    int strafeIDUsed = 0;
    bool setPreviousStrafeModeOnDisableMode = false;
    bool previousStrafeMode = false;
    int previousStrafeID = -1;
    bool activateStrafeModeOnLockOnTargetActive = false;
    bool toggleStrafeModeIfRunningActive = false;
    // References.
    Ref<headTrack> mainHeadTrack;
    Ref<playerController> playerControllerManager;
    Ref<engine::Animator> animator;
    // Match.
    bool useMatchTargetSystemOnAttack = false;
    bool ignoreAttackSettingToMatchTarget = false;
    bool useMainMatchPositionOffset = false;
    float mainMatchPositionOffset = 0;
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;
    bool placeTriggerInFrontOfCharacterOnAllAttacks = false;
    Ref<SceneObject> hitCombatPrefab;
    // Stamina.
    bool attackInputPaused = false;
    bool useStaminaOnAttackEnabled = false;
    bool attackInputPausedForStamina = false;
    std::string attackStaminaStateName = "Close Combat";
    float generalStaminaUseMultiplier = 1;
    Ref<staminaSystem> mainStaminaSystem;
    bool playerOnGroundToActivateAttack = true;
    bool showDebugPrint = false;
    // Temporary mode from other player modes.
    bool canUseAttacksWithoutCombatActiveEnabled = false;
    bool hideMeleeWeaponsOnExternalCombat = true;
    bool hideFireWeaponsOnExternalCombat = false;
    bool activateCloseCombatSystemAtStart = false;
    bool checkExternalControllerBehaviorActiveList = false;
    std::vector<std::string> externalControllerBehaviorNameListToUseCloseCombat;
    bool ignoreParryOnPerfectBlock = false;
    bool useDelayToResetAttackIndex = false;
    float delayToResetAttackIndex = 0;
    // Input stack.
    bool useAttackInputStack = false;
    int maxAmountOfAttackInputStack = 0;

    // Surfaces.
    bool checkSurfaceInfoEnabled = true;
    // This and the next setting are names, not entries, so surfaceInfoOnMeleeAttackList needs
    // entries spelled exactly the same for them to be found.
    std::string surfaceInfoOnMeleeAttackNameForNotFound = "Regular";
    std::string surfaceInfoOnMeleeAttackNameForSwingOnAir = "Swing On Air";
    std::vector<surfaceInfoOnMeleeAttack> surfaceInfoOnMeleeAttackList;
    Ref<engine::AudioSource> mainAudioSource;
    // Block.
    bool blockEnabled = false;
    float generalBlockProtectionMultiplier = 1;
    std::string cancelBlockReactionStateName = "Disable Has Exit Time State";
    std::string mainMeleeCombatBlockInputName = "Block Attack";
    std::string blockActionName = "Block Close Combat";
    int blockID = 0;
    Ref<healthManagement> mainHealth;
    Ref<playerInputManager> playerInput;
    bool useMaxBlockRangeAngle = false;
    float maxBlockRangeAngle = 0;
    float blockDamageProtectionAmount = 0;
    // The second of two protection amounts. setBlockDamageProtectionValue chooses between them:
    // true stands for this reduced amount, false for blockDamageProtectionAmount.
    float reducedBlockDamageProtectionAmount = 0;
    bool reducedBlockDamageProtectionActive = false;
    bool canCancelBlockToStartAttackActive = false;
    bool useEventsOnBlockDamage = false;
    Event<> eventOnBlockActivate;
    Event<> eventOnBlockDeactivate;
    bool useEventsOnAttackCantBeBlocked = false;
    Event<> eventOnAttackCantBeBlocked;
    // Healing.
    bool ignoreGetHealthFromDamagingObjects = true;
    bool getHealthFromBlocks = false;
    float healthAmountFromBlocks = 1;
    bool getHealthFromPerfectBlocks = false;
    float healthAmountFromPerfectBlocks = 1;

    // ---- run-time state ----
    float timerCombat = 0;
    // The answer of isAttackInProcess, and so what a caller such as the brain sees as "still
    // attacking". If it stayed true after combat ended, such a caller would go on waiting.
    bool combatPlaying = false;
    float lastTimeComboAttack = 0;
    std::string currentComboInProcessName;
    std::string previousComboInProcessName;
    bool staminaSystemLocated = false;
    bool originalUseMatchTargetSystemOnAttack = false;
    int attackIDAnimatorID = 0;
    // This flag and the five after it remember which changes an attack has made to the character.
    // The undo relies on them: a change made directly on the controller, without its setter,
    // leaves the flag false and would not be taken back.
    bool canMoveStatePaused = false;
    bool rootMotionStateChanged = false;
    bool headTrackStateChanged = false;
    bool headTrackLookInOppositeDirectionStateChanged = false;
    bool keepCameraRotationToHeadOnFullBodyAwarenessStateChanged = false;
    bool gravityChangedActive = false;
    bool combatModeActivatedTemporally = false;
    bool carryingWeaponsPreviously = false;
    // Holds positions in combatLimbList, not references. Removing or reordering limbs during an
    // attack would make these numbers name other limbs.
    std::vector<int> limbIndexListOnCurrentAttack;
    bool currentAttackCanBeBlocked = true;
    bool checkIfActivateCloseCombatSystemAtStart = false;
    bool usingAttacksOnAir = false;
    float lastTimeClombatPlaying = 0;
    float lastTimeCheckResetAttackIndex = 0;
    bool attackInputStackComplete = false;
    bool attackInputStackActive = false;
    bool ignoreAddAttackInputToStackActive = false;
    std::vector<std::string> attackInputStackList;
    float currentWaitTimeToNextAttack = 0;
    bool ignoreTimeToPlayNextAttackActive = false;
    bool ignoreResetAttackIndexActive = false;
    bool fullBodyAwarenessActive = false;
    Ref<Transform> newDamageTriggerParent;
    bool blockActive = false;
    bool blockActivePreviously = false;
    bool blockInputPaused = false;
    float lastTimeSurfaceAudioPlayed = 0;
    // Zero is a real position in a list, so -1 is used to say that there is no last surface yet.
    // Test for it before using the value as an index.
    int lastSurfaceDetecetedIndex = -1;

    const engine::MessageTable* messageTable() const override;
    void start() override;
    void update() override;

    // ---- attacks (input handlers and calls of the brain) ----
    void inputAttack(const std::string& attackName);
    void useAttack(const std::string& attackName);
    void activateNextAttackIgnoringWaitingTimes();
    bool canActivateAttack() const;
    // A non-owning pointer. Test it for null before use, since a name may match no combo, and do
    // not keep it across a change of combatTypeInfoList: a vector that grows may move its elements
    // and leave the pointer dangling.
    combatTypeInfo* getCombatTypeInfoByName(const std::string& comboName);
    bool isAttackInProcess() const { return combatPlaying; }
    // Both stop a running combat and undo what it changed on the character.
    virtual void disableCurrentAttackInProcess();
    void stopAllAttacks();
    // Only stores the id. It neither stops a running attack nor checks that a combo has this id;
    // with an id no combo uses, a lookup by attack name has nothing to search.
    void setCombatTypeID(int value) { combatTypeID = value; }
    int getCombatTypeID() const { return combatTypeID; }
    // Animation notifications with the attack's name.
    void setAttackStartState(const std::string& attackName);
    void setAttackEndState(const std::string& attackName);

    // ---- movement changes of an attack (each acts only on a change, and records it) ----
    void setMoveInputPausedState(bool state);
    void setRootMotionState(bool state, bool forceUseRootMotionActive);
    void setHeadTrackState(bool state);
    void setHeadTrackLookInOppositeDirection(bool state);
    void checkKeepCameraRotationToHeadOnFullBodyAwareness(bool state);
    void disablePlayerGravityDuringAttack(bool state);

    // ---- attack input, stamina, damage multiplier, match ----
    void setMeleeAttackInputPausedState(bool state) { attackInputPaused = state; }
    void disableMeleeAttackInputPausedStateWithDuration(float pauseDuration);
    void stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    void enableOrDisableUseAttackInputStack(bool state);
    void resetAttackInputStack();
    void setGeneralStaminaUseMultiplierValue(float value) { generalStaminaUseMultiplier = value; }
    void setAttackInputPausedForStaminaState(bool state) { attackInputPausedForStamina = state; }
    void setGeneralAttackDamageMultiplierValue(float value) {
        generalAttackDamageMultiplier = value;
    }
    // Adds to the current value, while the setter above and the initializer below replace it, so
    // order matters. From 1, an increase of 0.5 gives 1.5; initializing with 1 afterwards puts it
    // back to 1 and the increase is lost. There is no lower limit: an increase of -1.5 from 1
    // leaves -0.5.
    void generalAttackDamageMultiplierIncreaseStat(float value) {
        generalAttackDamageMultiplier += value;
    }
    void initializeGeneralAttackDamageMultiplierStatAmount(float value) {
        generalAttackDamageMultiplier = value;
    }
    float getGeneralAttackDamageMultiplierValue() const { return generalAttackDamageMultiplier; }
    void setUseMatchTargetSystemOnAttackState(bool state) { useMatchTargetSystemOnAttack = state; }
    // Copies back the value remembered in originalUseMatchTargetSystemOnAttack. That field starts
    // false, so a call before it has been filled switches matching off even if the setting was on.
    void setOriginalUseMatchTargetSystemOnAttackState() {
        useMatchTargetSystemOnAttack = originalUseMatchTargetSystemOnAttack;
    }

    // ---- combat state ----
    void resetAttacksIndex(int combatTypeIndexToIgnore);
    void resetAttackIDAnimatorID();
    void resetAttackIdOnAnimator();
    void stopResetAttackIdOnAnimatorCoroutine();
    void activateAttackWithoutAnimation(const std::string& attackName);
    // combatTypeIndex is the combo's position in combatTypeInfoList, not its combatTypeID. Combos
    // with ids 0, 0 and 1 have the indexes 0, 1 and 2; passing an id here would pick the wrong
    // combo.
    void changeCollidersState(bool state, colliderPlace place, int combatTypeIndex,
                              int attackIndex);
    void setCollidersExtraDamageValue(float value);
    void stopActivateDamageTriggerCoroutine();
    bool canUseCombat() const;
    bool canUseInput() const;
    void disableCombat();

    // ---- the mode, full-body awareness, lock-on ----
    void activateAttackWithoutCombatActive(const std::string& attackName);
    void setCurrentPlayerMode(bool state);
    void disableCombatModeActivatedTemporallyValues();
    void checkEventsOnStateChange(bool state);
    void checkEventsOnFBAStateChange(bool state);
    void setFullBodyAwarenessActiveState(bool state);
    void checkIfFullBodyAwarenessActive();
    void checkLookAtTargetActiveState();
    void checkLookAtTargetDeactivateState();

    // ---- limb triggers ----
    void enableOrDisableCloseCombatTriggers(bool state);
    void enableOrDisableTriggers(bool value);
    void enableTriggersIfCombatModeActive();
    void setNewParentForDamageTriggers(Transform* newParent);
    void setOriginalParentForDamageTriggers();
    // Configures every limb trigger from the limb list (owner, filter, damage, id, radius) and
    // records its parent and local position. Scenes built in code call it once their limbs
    // are listed.
    void udpateHitCombatInfo();
    // Because a trigger's id is its position, a limb placed after four others gets id 4 and leaves
    // theirs unchanged. The new limb's trigger still has to be configured by udpateHitCombatInfo.
    void addCombatPlace(const std::string& name, float hitDamage, SceneObject* limb,
                        colliderPlace limbType);

    // ---- block ----
    void inputSetBlockState(bool state);
    void setBlockStateWithoutInputCheck(bool state);
    void setBlockActiveState(bool state);
    void disableBlockState();
    void disableBlockStateInProcess();
    void checkIfBlockActive();
    void checkIfBlockInputIsCurrentlyInUse();
    void setCanCancelBlockToStartAttackActiveState(bool state) {
        canCancelBlockToStartAttackActive = state;
    }
    void setBlockDamageProtectionValue(bool state);
    void updateRegularBlockDamageProtectionValue() { setBlockDamageProtectionValue(false); }
    void updateReducedBlockDamageProtectionValue() { setBlockDamageProtectionValue(true); }
    void disableBlockInputPausedStateWithDuration(float pauseDuration);
    void stopDisableBlockInputPausedStateWithDurationCoroutine();
    void checkOnAttackBlocked();
    void checkOnAttackBlockedPerfectly();
    void checkEventsOnBlockDamage(bool state);

    // ---- reports of the limb triggers, surfaces and events ----
    void setDamageDetectedOnTriggerById(int newId);
    // Unlike setDamageDetectedOnTriggerById, this takes the object that was met and no trigger id,
    // so it cannot tell which limb reported.
    void setNoDamageDetectedOnTriggerById(SceneObject* objectDetected);
    void checkEventOnDamage(int combatTypeIndex, int attackIndex, SceneObject* objectDetected,
                            int combatLimbID);
    void checkSurfaceFoundOnAttack(bool surfaceLocated, SceneObject* lastSurfaceDetected,
                                   int combatLimbID);
    void checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated,
                                            Vector3 attackPosition, Vector3 attackNormal,
                                            bool ignoreBounceEvent);
    // Takes the attack by non-const reference because its task handle is stored in it. Pass the
    // element of the combo's own list: with a copy, the handle would be out of reach of later code
    // that looks in the list.
    void callEventWithDelay(combatAttackInfo& attack, bool playAtStart);
    void checkEventInfoList(combatAttackInfo& attack);
    void stopCheckEventInfoList();
    void InitializeAudioElements();

  private:
    playerController* controller() const;
    // Finds the first attack of that name in the combos of the current combat type.
    bool findAttack(const std::string& attackName, int& comboIndex, int& attackIndex);
    void playAttack(combatAttackInfo& attack, const std::string& label,
                    const combatAttackInfo* bodySettings = nullptr);
    void setAttackIdOnAnimator(int value);
    void heal(float amount);
    void raiseBlockAgainAfterDelay();
    // Takes indexes rather than a reference, so the attack can be looked up again after each wait.
    // Indexes survive a list that grows, but not one that is reordered or shortened.
    engine::Task activateDamageTriggerCoroutine(int combatTypeIndex, int attackIndex);
    engine::Task resetAttackIdTask();
    // The name is passed by value so that the task owns it. The caller may have returned, and its
    // string may be gone, while the task is still waiting.
    engine::Task attackWithoutAnimationTask(std::string attackName);
    engine::Task pauseMeleeAttackInputTask(float duration);
    engine::Task pauseBlockInputTask(float duration);
    engine::Task raiseBlockTask();
    engine::Task cancelBlockReactionTask();
    // The task holds a bare pointer to the event for the whole delay. The attack that contains the
    // event has to stay where it is in memory until then, so stop the task before changing the
    // combo lists.
    engine::Task delayedEventTask(Event<>* event, float delay);
    // The same holds here for the whole attack, and for longer: its event list is needed until the
    // last timed event has been called.
    engine::Task eventInfoListTask(combatAttackInfo* attack);

    // There is room for one damage window sequence. Stop the old one before starting the next, or
    // its remaining moments could open and close triggers in the middle of the new attack.
    engine::TaskHandle damageTriggerCoroutine;
    engine::TaskHandle eventInfoListCoroutine;
    engine::TaskHandle resetAttackIDCoroutine;
    engine::TaskHandle pauseMeleeAttackInputCoroutine;
    engine::TaskHandle pauseBlockInputCoroutine;
    engine::TaskHandle raiseBlockCoroutine;
    engine::TaskHandle cancelBlockCoroutine;
    // A list, unlike the single handles above, because several attacks without animation can be
    // pending at once. Stopping them means going through every handle, and finished ones should
    // not pile up.
    std::vector<engine::TaskHandle> withoutAnimationCoroutines;
    bool firstFrameDone = false;
};
