// The character's melee attack runner. Armed with a held melee weapon, it chooses attacks by
// type in combo order, plays each attack's animator state, runs one timed task for the attack's
// length and one damage-window task that opens and closes the weapon's damage trigger at the
// attack's step times, and cancels and resumes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class meleeWeaponsGrabbedManager;
class meleeWeaponAttackInfo;
class grabObjects;
class grabPhysicalObjectSystem;
class health;
class hitCombat;
class staminaSystem;
class matchPlayerToTargetSystem;
class playerController;
class playerInputManager;
class dualWieldMeleeWeaponObjectSystem;
class meleeCombatThrowReturnWeaponSystem;
class remoteEventSystem;
class sliceSystem;
class findObjectivesSystem;
namespace engine {
class RawImage;
}

class grabbedObjectMeleeAttackSystem : public engine::Behaviour {
  public:
    using attackInfo = grabPhysicalObjectMeleeAttackSystem::attackInfo;
    using damageTriggerActiveInfo = grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo;

    // Callbacks of a profile for the hits of one attack id, with remote events called on the
    // object hit.
    struct eventOnDamageInfo {
        int damageInfoID = 0;
        Event<> eventOnDamageDetected;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventNameList;
    };

    // A character-side weapon profile, used while a weapon whose `weaponInfoName` is its name
    // is held: movement ids while armed, which attacks cannot be blocked, heals on blocks.
    // A range attack that damage steps start and stop by id.
    struct rangeAttackInfo {
        int rangeAttackID = 0;
        Event<> eventOnRangeAttack;
        Event<> eventOnDisableRangeAttack;
    };

    struct grabbedWeaponInfo {
        std::string Name;
        bool useRangeAttackID = false;
        std::vector<rangeAttackInfo> rangeAttackInfoList;
        // Every damage step of this weapon moves the trigger in front of the character.
        bool placeTriggerInFrontOfCharacterOnAllAttacks = false;
        bool setNewIdleID = false;
        int idleIDUsed = 0;
        bool useStrafeMode = false;
        int strafeIDUsed = 0;
        bool setPreviousStrafeModeOnDropObject = false;
        bool previousStrafeMode = false;
        bool setSprintEnabledStateWithWeapon = false;
        bool sprintEnabledStateWithWeapon = false;
        bool setNewMovementID = false;
        int movementIDUsed = 0;
        bool weaponCanUseShield = false;
        // Blocking with a shield: the action played in free movement, the strafe id while
        // strafing (0 or less: none), the hit-reaction block ids of the two movements.
        std::string regularMovementBlockShieldActionName;
        int strafeMovementBlockShieldID = 0;
        int shieldIDFreeMovement = 0;
        int shieldIDStrafeMovement = 0;
        // The profile of the invisible weapon armed when only a shield is carried.
        bool isEmptyWeaponToUseOnlyShield = false;
        bool attacksCantBeBlocked = false;
        std::vector<int> attackIDCantBeBlockedList;
        bool getHealthFromBlocks = false;
        float healthAmountFromBlocks = 1;
        bool getHealthFromPerfectBlocks = false;
        float healthAmountFromPerfectBlocks = 1;
        bool getHealthFromDamagingObjects = false;
        float healthFromDamagingObjectsMultiplier = 1;
        // Hits reported by the trigger run the callbacks of their attack id; the remote events
        // reach only objects on these layers when the check is on.
        bool useEventsOnDamageDetected = false;
        bool checkObjectsToUseRemoteEventsOnDamage = false;
        LayerMask layerToUseRemoteEventsOnDamage;
        std::vector<eventOnDamageInfo> eventOnDamageInfoList;
        bool useEventOnEmptyDurability = false;
        Event<> eventOnEmptyDurability;
        bool useEventsOnKeepOrDrawMeleeWeapon = false;
        Event<> eventsOnKeepMeleeWeapon;
        Event<> eventsOnDrawMeleeWeapon;
        bool useEventsOnGrabDropObject = false;
        Event<> eventOnGrabObject;
        Event<> eventOnDropObject;
        bool useEventsOnPressDownState = false;
        Event<> eventOnPressDownState;
        bool useEventsOnPressUpState = false;
        Event<> eventOnPressUpState;
        bool useEventsOnDeflectProjectile = false;
        Event<> eventsOnDeflectProjectile;
        bool ignoreParryOnPerfectBlock = false;
        // Switchable attack sets: the held weapon takes its attacks from one of these, the
        // first (or `initialWeaponAttackInfoListIndex`) when it is armed.
        bool useMeleeWeaponAttackInfoList = false;
        bool setInitialWeaponAttackInfoList = false;
        int initialWeaponAttackInfoListIndex = 0;
        std::vector<Ref<meleeWeaponAttackInfo>> meleeWeaponAttackInfoList;
        bool activateStrafeModeOnLockOnTargetActive = false;
        bool toggleStrafeModeIfRunningActive = false;
        bool setNewCrouchID = false;
        int crouchIDUsed = 0;
        // The weapon's place in the hand and its sheathed copy's on the body: a transform to
        // copy, or stored values.
        bool useCustomGrabbedWeaponReferencePosition = false;
        Ref<Transform> customGrabbedWeaponReferencePosition;
        bool useGrabbedWeaponReferenceValues = false;
        Vector3 grabbedWeaponReferenceValuesPosition;
        Vector3 grabbedWeaponReferenceValuesEuler;
        bool useCustomReferencePositionToKeepObjectMesh = false;
        Ref<Transform> customReferencePositionToKeepObjectMesh;
        bool useReferenceToKeepObjectMeshValues = false;
        Vector3 referenceToKeepObjectMeshValuesPosition;
        Vector3 referenceToKeepObjectMeshValuesEuler;
        // The weapon's own place while kept (a transform to copy, or stored values).
        bool useCustomReferencePositionToKeepObject = false;
        Ref<Transform> customReferencePositionToKeepObject;
        bool useReferenceToKeepObjectValues = false;
        Vector3 referenceToKeepObjectValuesPosition;
        Vector3 referenceToKeepObjectValuesEuler;
        // Remote events called on the weapon when it is taken and dropped.
        bool useRemoteEventsOnGrabObject = false;
        std::vector<std::string> remoteEventOnGrabObject;
        bool useRemoteEventsOnDropObject = false;
        std::vector<std::string> remoteEventOnDropObject;
    };

    // One surface reaction of melee hits, looked up by its exact `surfaceName`: the sounds,
    // particles and bounce that fists and weapons share.
    struct surfaceInfoOnMeleeAttack {
        std::string surfaceName;
        bool useSoundsListOnOrder = false;
        int currentSoundIndex = 0;
        std::vector<Ref<engine::AudioClip>> soundsList;
        // One playable element per clip, built on the first frame.
        std::vector<Trelvik::Audio::AudioElement> soundsAudioElements;
        bool useParticlesOnSurface = false;
        Ref<SceneObject> particlesOnSurface;
        bool useRandomParticlesOnSurfaceList = false;
        std::vector<Ref<SceneObject>> randomParticlesOnSurfaceList;
        bool surfaceActivatesBounceOnCharacter = false;
        Event<> eventOnBounceCharacter;
        bool stopAttackOnBounce = false;
    };

    // ---- settings ----
    bool grabbedObjectMeleeAttackEnabled = true;
    bool useAttackTypes = true;
    // The type the attack input asks for.
    std::string attackTypeOnInput = "Regular";
    bool playerOnGroundToActivateAttack = true;
    float generalAttackDamageMultiplier = 1;
    // Animator layer on which attack states play.
    std::string attackAnimatorLayerName = "Upper Body";
    float attackCrossFadeDuration = 0.1f;
    bool useEventsOnAttack = false;
    Event<> eventOnAttackStart;
    Event<> eventOnAttackEnd;
    // Reports of the damage trigger: the attack id that hit.
    Event<int> eventOnDamageDetected;
    bool showDebugPrint = false;

    Ref<SceneObject> playerControllerGameObject;
    Ref<playerController> playerControllerManager;
    Ref<grabObjects> mainGrabObjects;
    Ref<engine::Animator> mainAnimator;
    Ref<::sliceSystem> mainSliceSystem;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    // Attacks move the character to its target through `mainMatchPlayerToTargetSystem`:
    // those whose attack says so, or every one with `ignoreAttackSettingToMatchTarget`.
    // What the held weapon's trigger hits: these layers instead of its own, and never objects
    // with these tags (usually the character's own); without custom tags it ignores none.
    bool useCustomLayerToDetectSurfaces = false;
    LayerMask customLayerToDetectSurfaces;
    bool useCustomIgnoreTags = false;
    std::vector<std::string> customTagsToIgnoreList;
    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;
    bool useMatchTargetSystemOnAttack = false;
    bool ignoreAttackSettingToMatchTarget = false;
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;
    // The profiles, looked up by the held weapon's `weaponInfoName`.
    std::vector<grabbedWeaponInfo> grabbedWeaponInfoList;
    // Attack types the computer-run brain asks for; `meleeAttackTypesAmount` counts the held
    // weapon's attacks of each.
    std::vector<std::string> meleeAttackTypes;
    // Stamina: every attack charges this stamina state with its cost.
    bool useStaminaOnAttackEnabled = true;
    std::string attackStaminaStateName = "Melee Attack With Grabbed Object";
    float generalStaminaUseMultiplier = 1;
    Ref<staminaSystem> mainStaminaSystem;
    // Blocking.
    bool blockModeEnabled = true;
    float generalBlockProtectionMultiplier = 1;
    std::string cancelBlockReactionStateName = "Disable Has Exit Time State";
    bool useEventsOnBlockDamage = false;
    Event<> eventOnBlockActivate;
    Event<> eventOnBlockDeactivate;
    bool useEventsOnAttackCantBeBlocked = false;
    Event<> eventOnAttackCantBeBlocked;
    // Hooks bound in scene data: the parry window and the perfect block.
    bool useEventToActivateParryStateIfAttackInProcess = false;
    Event<> eventToActivateParryStateIfAttackInProcess;
    bool useEventOnAttackBlockedPerfectly = false;
    Event<> eventOnAttackBlockedPerfectly;
    // Overrides the profile's perfect-block heal when on.
    bool getHealthFromPerfectBlocksActive = false;
    float healthAmountFromPerfectBlocksValue = 1;
    // The block input polled by `checkIfBlockInputIsCurrentlyInUse`.
    std::string mainMeleeCombatAxesInputName = "Grab Objects";
    std::string mainMeleeCombatBlockInputName = "Block Attack";
    Ref<playerInputManager> playerInput;
    // Blocks (and attacks) wear the weapon or the shield.
    bool checkDurabilityOnAttackEnabled = false;
    bool checkDurabilityOnBlockEnabled = false;
    float generalAttackDurabilityMultiplier = 1;
    float generalBlockDurabilityMultiplier = 1;
    bool useEventOnDurabilityEmptyOnMeleeWeapon = false;
    Event<> eventOnDurabilityEmptyOnMeleeWeapon;
    bool useEventOnDurabilityEmptyOnBlock = false;
    Event<> eventOnDurabilityEmptyOnBlock;
    // Shields: allowed with no weapon in hand (an invisible shield-only weapon is armed), where
    // they sit in either hand or on the back, and the call that switches to melee mode then.
    bool shieldCanBeUsedWithoutMeleeWeapon = false;
    Ref<Transform> shieldRightHandMountPoint;
    Ref<Transform> shieldLeftHandMountPoint;
    Ref<Transform> shieldBackMountPoint;
    bool useRightHandMountPointForShieldActive = false;
    Event<> eventToActivateMeleeModeWhenUsingShieldWithoutMeleeWeapon;
    bool weaponsCanBeStolenFromCharacter = true;
    // The character may take melee weapons into the hand at all (inventory equips are refused
    // without it).
    bool canGrabMeleeObjectsEnabled = true;
    // Weapons are drawn and kept without their draw and keep actions.
    bool ignoreUseDrawKeepWeaponAnimation = false;
    bool originalIgnoreUseDrawKeepWeaponAnimation = false;
    bool originalIgnoreUseDrawKeepWeaponAnimationStored = false;
    // The next draw or keep step is skipped once (a stolen weapon comes straight into the hand).
    bool checkDrawKeepWeaponAnimationPauseState = false;
    // The weapon drawn last, its parent and its place in the hand, for the keep action.
    Ref<grabPhysicalObjectMeleeAttackSystem> lastMeleeWeaponSystemUsed;
    std::string lastKeepWeaponActionName;
    Ref<Transform> lastWeaponParent;
    Vector3 lastWeaponLocalPosition;
    Vector3 lastWeaponLocalEuler;
    Ref<health> mainHealth;
    // Throwing the held weapon and calling it back.
    bool useThrowReturnMeleeWeaponSystemEnabled = false;
    Ref<meleeCombatThrowReturnWeaponSystem> mainMeleeCombatThrowReturnWeaponSystem;

    // The inventory's quick-access slots hide while a melee weapon is held.
    bool hideInventoryQuickAccessSlotsWhenCarryingMeleeWeapon = false;
    Event<> eventOnHideInventoryQuickAccessSlots;
    Event<> eventOnShowInventoryQuickAccessSlots;
    // The held weapon's extra actions: their icon, and the character's remote events they call.
    bool showExtraActionIconTexture = false;
    Ref<SceneObject> extraActionIconGameObject;
    Ref<engine::RawImage> extraActionRawImage;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    // Extra actions run only while the throw action is paused.
    bool throwWeaponActionPaused = false;

    // Surface reactions of hits (sounds, particles, bounces, pushes, heals).
    bool checkSurfaceInfoEnabled = true;
    std::string surfaceInfoOnMeleeAttackNameForNotFound = "Regular";
    std::string surfaceInfoOnMeleeAttackNameForSwingOnAir = "Swing On Air";
    std::vector<surfaceInfoOnMeleeAttack> surfaceInfoOnMeleeAttackList;
    bool meleeAttackSoundPaused = false;
    Ref<engine::AudioSource> mainAudioSource;
    bool ignoreGetHealthFromDamagingObjects = true;
    bool ignoreGetHealthFromDamagingObjectsOnWeaponInfo = true;
    // Attacks never cut, whatever the attack says, while this is on.
    bool ignoreCutModeOnMeleeWeaponAttack = true;
    // The cutting mode: the weapon is held to cut what the slicing system finds.
    bool cuttingModeEnabled = true;
    Event<> eventOnCuttingModeStart;
    Event<> eventOnCuttingModeEnd;

    // The grab input is switched off while a melee weapon is in hand.
    bool disableGrabObjectsInputWhenCarryingMeleeWeapon = false;

    // ---- run-time state ----
    // An object or melee weapon is held.
    bool carryingObject = false;
    // A melee weapon is armed; its transform, body and trigger pivot, its number of attacks, and
    // the size and origin of its sweep, copied when it is armed.
    bool grabbedObjectMeleeAttackActive = false;
    Ref<Transform> currentGrabbedObjectTransform;
    Ref<engine::Rigidbody> currentObjectRigidbody;
    Ref<Transform> objectRotationPoint;
    int attackListCount = 0;
    float capsuleCastRadius = 0;
    float capsuleCastDistance = 0;
    Ref<Transform> raycastCheckTransfrom;
    // The armed weapon's own surface name for a swing that hits nothing.
    bool useCustomSurfaceInfoOnMeleeAttackNameForSwingOnAir = false;
    std::string customSurfaceInfoOnMeleeAttackNameForSwingOnAir;
    // The armed weapon's profile makes health ignore parries while it is held.
    bool ignoreParryOnPerfectBlock = false;
    // A block reaction is being cancelled so that an attack can start.
    bool cancellingBlockStateToAttackInProcess = false;
    Ref<grabPhysicalObjectMeleeAttackSystem> currentMeleeWeapon;
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    Ref<hitCombat> currentHitCombat;
    Ref<engine::BoxCollider> currentHitCombatBoxCollider;
    Vector3 originalHitCombatColliderSize;
    Vector3 originalHitCombatColliderCenter;
    // The capsule sweep of damage steps may run.
    bool checkSurfacesWithCapsuleRaycastEnabled = true;
    // Every damage step moves the trigger in front of the character, under this parent (the
    // character's root when none).
    bool placeTriggerInFrontOfCharacterOnAllAttacks = false;
    Ref<Transform> parentToPlaceTriggerInFrontOfCharacter;
    // A step moved the trigger away from its place on the weapon.
    bool hitCombatParentChanged = false;
    Vector3 originalHitCombatColliderPosition;
    Ref<Transform> originalHitCombatParent;
    bool showDebugDraw = false;
    // The objects the sweep has handed to the trigger since the last step fired.
    std::vector<Ref<SceneObject>> detectedObjectsOnReturn;
    // The last sweep.
    Vector3 currentRayOriginPosition;
    Vector3 currentRayTargetPosition;
    float distanceToTarget = 0;
    Vector3 rayDirection;
    Vector3 point1;
    Vector3 point2;
    std::vector<engine::Collider*> hits;
    bool attackInProcess = false;
    bool attackActivatedOnAir = false;
    bool damageTriggerInProcess = false;
    bool meleeAttackInputPaused = false;
    bool attackInputPausedForStamina = false;
    bool blockActive = false;
    // The block input was held when an attack started: it is raised again after the attack.
    bool blockActivePreviously = false;
    bool reducedBlockDamageProtectionActive = false;
    bool blockInputPaused = false;
    bool canCancelBlockToStartAttackActive = false;
    bool currentAttackCanBeBlocked = true;
    // The shield: carried (equipped by the weapons manager), active (in hand, used to block),
    // its object and placements, and its block values.
    bool shieldActive = false;
    bool carryingShield = false;
    std::string currentShieldName;
    Ref<SceneObject> currentShieldGameObject;
    Ref<Transform> currentShieldHandMountPointTransformReference;
    Ref<Transform> currentShieldBackMountPointTransformReference;
    float shieldBlockDamageProtectionAmount = 0;
    float shieldReducedBlockDamageProtectionAmount = 0;
    bool shieldUseMaxBlockRangeAngle = false;
    float shieldMaxBlockRangeAngle = 0;
    // The held weapon's deflection switches, copied when it is armed.
    bool deflectProjectilesEnabled = false;
    bool deflectProjectilesOnBlockEnabled = false;
    // The camera that projectiles sent back are aimed from.
    Ref<Transform> mainCameraTransform;
    bool objectThrown = false;
    bool cuttingModeActive = false;
    // A bow-type melee weapon is being aimed (set by its aiming input; the bow keeps it in step
    // with its own aim state).
    bool aimingBowActive = false;
    void setAimBowState(bool state) { aimingBowActive = state; }
    bool isAimingBowActive() const { return aimingBowActive; }
    bool cutActivatedOnAttackChecked = false;
    float lastTimeCutActiveOnAttack = 0;
    // The held weapon's second blade and its trigger; the two flags mark a contact report as
    // coming from that trigger.
    bool isDualWieldWeapon = false;
    Ref<dualWieldMeleeWeaponObjectSystem> mainDualWieldMeleeWeaponObjectSystem;
    Ref<hitCombat> dualWieldHitCombat;
    bool checkingDamageDetectionOnDualWieldTriggerActive = false;
    bool checkingNoDamageDetectionOnDualWieldTriggerActive = false;
    std::vector<int> meleeAttackTypesAmount;
    // Index of the profile in use in `grabbedWeaponInfoList`, -1 for none.
    int currentGrabbedWeaponInfoIndex = -1;
    // Game time the weapon was last armed; -1 while none is held.
    float lastTimeDrawMeleeWeapon = -1;
    bool ignoreTimeToPlayNextAttackActive = false;
    float lastTimeAttackActive = -1000;
    float lastTimeAttackComplete = -1000;
    float lastTimeDamageTriggerActivated = 0;
    float currentWaitTimeToNextAttack = 0;
    int currentAttackIndex = 0;
    int currentAttackByIndex = 0;
    // Index of the attack chosen last in the weapon's list, -1 for none.
    int currentAttackInfoIndex = -1;
    bool removeWeaponsFromManager = true;
    // The strafe mode the character had before the weapon came into the hand.
    bool previousStrafeMode = false;
    // The attack set of the profile the held weapon uses now.
    int currentAttackInfoTemplateIndex = 0;

    void start() override;

    // ---- arming ----
    // Arms the character with the weapon; none disarms.
    void setNewGrabPhysicalObjectMeleeAttackSystem(grabPhysicalObjectMeleeAttackSystem* weapon);
    void removeGrabPhysicalObjectMeleeAttackSystem();
    bool isCarryingObject() const { return carryingObject; }
    void setRemoveWeaponsFromManagerState(bool state) { removeWeaponsFromManager = state; }

    // ---- attack sets (grabbedObjectMeleeAttackSystemTemplates.cpp) ----
    // The held weapon takes the profile's attack set `index` and its movement values.
    void setAttackInfoTemplateByIndex(int index);
    // By name, or the next one (wrapping), while a weapon is held, its profile uses attack sets
    // and no attack runs.
    void setNewMeleeWeaponAttackInfoTemplate(const std::string& templateName);
    void setNextMeleeWeaponAttackInfoTemplate();
    void inputSetNextMeleeWeaponAttackInfoTemplate() { setNextMeleeWeaponAttackInfoTemplate(); }
    // The held weapon's profile name, or an empty text.
    std::string getCurrentMeleeWeaponTypeName();
    // Copies each profile's placement transforms into its stored values (a set-up tool).
    void updateGrabbedWeaponReferenceValuesOnAllWeaponInfoList();

    // ---- draw and keep steps, stealing and forwards (grabbedObjectMeleeAttackSystemDrawKeep.cpp)
    void activateStartDrawAnimation();
    void activateEndDrawAnimation();
    void activateStartKeepAnimation();
    void placeLastWeaponOnCharacterHand();
    void activateEndKeepAnimation();
    void removeDrawKeepWeaponAnimationInfo();
    void setCheckDrawKeepWeaponAnimationPauseState(bool state) {
        checkDrawKeepWeaponAnimationPauseState = state;
    }
    void setIgnoreUseDrawKeepWeaponAnimationState(bool state);
    void setOriginalIgnoreUseDrawKeepWeaponAnimationState();
    // The weapon's own draw or keep callbacks, then the profile's (`state` true when keeping).
    void checkEventWhenKeepingOrDrawingMeleeWeapon(bool state);
    bool canWeaponsBeStolenFromCharacter() const { return weaponsCanBeStolenFromCharacter; }
    void setCanWeaponsBeStolenFromCharacter(bool state) { weaponsCanBeStolenFromCharacter = state; }
    // A stolen weapon: the attack and every action stop, the weapon is dropped and destroyed.
    void dropMeleeWeaponsExternallyWithoutResultAndDestroyIt();
    void checkToKeepWeapon();
    void checkToKeepWeaponWithoutCheckingInputActive();
    bool checkIfCanUseMeleeWeaponPrefabByName(const std::string& weaponName) const;
    int getCurrentNumberOfWeaponsAvailable() const;
    void drawNextWeaponAvailable();
    void drawRandomWeaponFromPrefabList(const std::string& previousWeaponName);
    void resetStartWithWeaponCheckedOnCharacterSpawn();
    grabPhysicalObjectMeleeAttackSystem* getCurrentGrabPhysicalObjectMeleeAttackSystem() const {
        return currentMeleeWeapon.get();
    }

    // ---- attacks ----
    void inputActivateAttack() { activateGrabbedObjectMeleeAttack(attackTypeOnInput); }
    void activateGrabbedObjectMeleeAttack(const std::string& attackType);
    void activateGrabbedObjectMeleeAttackByIndex();
    // The attacks by index start again from the first of the list.
    void resetCurrentAttackByIndex() { currentAttackByIndex = 0; }
    void activateNextAttackIgnoringWaitingTimes();
    bool canActivateAttack() const;
    bool canUseWeaponsInput() const;
    // A device in use, or a menu open outside a turn-based combat action.
    bool playerIsBusy() const;
    // The character's humanoid bone, as the controller finds it.
    Transform* getCharacterHumanBone(int boneToFind) const;
    bool isGrabbedObjectMeleeAttackEnabled() const { return grabbedObjectMeleeAttackEnabled; }
    bool isCanGrabMeleeObjectsEnabled() const { return canGrabMeleeObjectsEnabled; }
    Transform* getCurrentGrabbedObjectTransform() const {
        return currentGrabbedObjectTransform.get();
    }
    bool isAttackInProcess() const { return attackInProcess; }
    void setNextAttackIndex();
    attackInfo* getCurrentAttackInfo() const;
    void stopActivateGrabbedObjectMeleeAttackCoroutine();
    void resumeState();
    void checkEventsOnAttack(bool state);
    void setMeleeAttackInputPausedState(bool state) { meleeAttackInputPaused = state; }
    // Pauses attack input and the grabbing input for `pauseDuration` seconds (a running pause
    // is replaced); stopping the task leaves both flags as they are.
    void disableMeleeAttackInputPausedStateWithDuration(float pauseDuration);
    void stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    void setGeneralAttackDamageMultiplierValue(float value) {
        generalAttackDamageMultiplier = value;
    }
    void initializeGeneralAttackDamageMultiplierStatAmount(float value) {
        generalAttackDamageMultiplier = value;
    }
    void generalAttackDamageMultiplierIncreaseStat(float extraValue) {
        generalAttackDamageMultiplier += extraValue;
    }
    float getGeneralAttackDamageMultiplierValue() const { return generalAttackDamageMultiplier; }
    void setUseMatchTargetSystemOnAttackState(bool state) { useMatchTargetSystemOnAttack = state; }
    // Back to the value the component had on its first frame.
    void setOriginaloriginalUseMatchTargetSystemOnAttackState() {
        useMatchTargetSystemOnAttack = originalUseMatchTargetSystemOnAttack;
    }
    // The attack input's press and release: the held weapon's profile runs its callbacks.
    void inputSetPressDownState();
    void inputSetPressUpState();
    void setPressDownState();
    void setPressUpState();
    const std::vector<int>& getMeleeAttackTypesAmount() const { return meleeAttackTypesAmount; }

    // ---- stamina ----
    void setAttackInputPausedForStaminaState(bool state) { attackInputPausedForStamina = state; }
    void setGeneralStaminaUseMultiplierValue(float value) { generalStaminaUseMultiplier = value; }
    float getGeneralStaminaUseMultiplier() const { return generalStaminaUseMultiplier; }
    void setUseStaminaOnAttackEnabledState(bool state) { useStaminaOnAttackEnabled = state; }

    // ---- profiles ----
    grabbedWeaponInfo* getCurrentGrabbedWeaponInfo();
    // The attack with this id (its index in the held weapon's list) cannot be blocked.
    bool isAttackUnblockable(int attackId);

    // ---- block ----
    void inputActivateBlock();
    void inputDeactivateBlock();
    void setBlockActiveState(bool state);
    void disableBlockState();
    void disableBlockStateInProcess();
    void checkIfBlockActive();
    void setBlockDamageProtectionValue(bool state);
    void updateRegularBlockDamageProtectionValue() { setBlockDamageProtectionValue(false); }
    void updateReducedBlockDamageProtectionValue() { setBlockDamageProtectionValue(true); }
    void setBlockInputPausedState(bool state) { blockInputPaused = state; }
    void checkEventsOnBlockDamage(bool state);
    // Heals for a block of an attack, as the profile says (bound to the health's block event).
    void checkOnAttackBlocked();
    void checkOnAttackBlockedPerfectly();
    bool isBlockActive() const { return blockActive; }
    void setBlockModeEnabledState(bool state) { blockModeEnabled = state; }
    void setGeneralBlockProtectionMultiplierValue(float value) {
        generalBlockProtectionMultiplier = value;
    }
    // The protection the raised block hands to health.
    float currentBlockProtection() const;
    void updateBlockShieldState();
    void checkIfBlockInputIsCurrentlyInUse();
    // Pauses the block input (and the grabbing input) for `pauseDuration` seconds; a block
    // held before is raised 0.3 s after the pause.
    void disableBlockInputPausedStateWithDuration(float pauseDuration);
    void stopDisableBlockInputPausedStateWithDurationCoroutine();
    void setCanCancelBlockToStartAttackActiveState(bool state) {
        canCancelBlockToStartAttackActive = state;
    }
    void checkDurabilityOnBlock();
    // Pulses the animator bool `cancelBlockReactionStateName` for 0.2 s.
    void checkDisableHasExitTimeAnimator();
    void checkIfActivateParryStateIfAttackInProcess();
    void setGetHealthFromPerfectBlocksActiveState(bool state) {
        getHealthFromPerfectBlocksActive = state;
    }
    void setHealthAmountFromPerfectBlocksValue(float value) {
        healthAmountFromPerfectBlocksValue = value;
    }

    // ---- projectile deflection ----
    // The weapon catches projectiles during attacks (the damage windows switch it) or while
    // blocking; `activateReturnProjectilesOnContact` sends back what it caught.
    void checkSetArmorActiveState(bool state);
    void checkSetArmorActiveOnBlockState(bool state);
    void activateReturnProjectilesOnContact();

    // ---- shield ----
    void setShieldInfo(const std::string& newShieldName, SceneObject* newShieldGameObject,
                       Transform* newShieldHandMountPointTransformReference,
                       Transform* newShieldBackMountPointTransformReference,
                       bool shieldCarriedOnRightArm, bool state);
    void setShieldProtectionValues(float blockDamageProtectionAmount,
                                   float reducedBlockDamageProtectionAmount,
                                   bool useMaxBlockRangeAngleValue, float maxBlockRangeAngleAmount);
    void setShieldActiveState(bool state);
    void checkIfCarryingShieldActive() { setShieldActiveState(carryingShield); }
    void setShieldActiveFieldValueDirectly(bool state);
    void setShieldParentState(bool state);
    void drawOrSheatheShield(bool state);
    void disableShieldBlockActive();
    std::string getEmptyWeaponToUseOnlyShield() const;
    void setUseRightHandMountPointForShieldActiveState(bool state) {
        useRightHandMountPointForShieldActive = state;
    }
    // The controller's shield value: 0 no active shield, 1 active, 2 active and blocking.
    void updateShieldStateOnAnimator();

    // ---- damage windows ----
    // The window task of the weapon's trigger (true) or of the second blade's (false).
    engine::Task activateDamageTriggerCoroutine(bool enableMainHitCombat);
    void stopActivateDamageTriggerCoroutine();
    void stopActivateDamageDualWieldTriggerCoroutine();
    void resetActivateDamageTriggerCoroutine();
    // Fills `hits` with what a capsule along the blade (the second blade's with false)
    // overlaps, on the weapon trigger's layers.
    void checkSurfacesDetectedRaycast(float capsuleRadius, bool enableMainHitCombat);
    void sweepIntoTrigger(float capsuleRadius, bool enableMainHitCombat);
    // Puts a trigger moved by a damage step back where it belongs.
    void putHitCombatBack(bool enableMainHitCombat = true);
    void moveHitCombatForStep(const grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo& s,
                              bool frontOnAll, bool enableMainHitCombat = true);
    void setHitCombatScale(Vector3 size);
    void setHitCombatOffset(Vector3 centre);
    void setOriginalHitCombatScale() { setHitCombatScale(originalHitCombatColliderSize); }
    void setOriginalHitCombatOffset() { setHitCombatOffset(originalHitCombatColliderCenter); }
    // Shows or hides the held pair's second blade.
    void enableOrDisableDualWieldMeleeWeaponObject(bool state);
    // Reports of the damage trigger.
    void setDamageDetectedOnTriggerById(int attackId);
    void setNoDamageDetectedOnTriggerById(SceneObject* objectDetected);
    void setDamageDetectedOnDualWieldTriggerById(int attackId);
    void setNoDamageDetectedOnDualWieldTriggerById(SceneObject* objectDeteted);
    // Wears the held weapon for one hit (a multiplier of 0 counts as 1).
    void checkDurabilityOnAttackOnCurrentWeapon(bool ignoreDurability,
                                                float extraDurabilityMultiplier);
    // Asks the weapons manager to repair the named weapon fully.
    void repairObjectFully(const std::string& weaponName);
    void setIgnoreCutModeOnMeleeWeaponAttackState(bool state) {
        ignoreCutModeOnMeleeWeaponAttack = state;
    }
    void setCheckDurabilityOnAttackEnabledState(bool state) {
        checkDurabilityOnAttackEnabled = state;
    }
    void setCheckDurabilityOnBlockEnabledState(bool state) {
        checkDurabilityOnBlockEnabled = state;
    }
    void setGeneralAttackDurabilityMultiplier(float value) {
        generalAttackDurabilityMultiplier = value;
    }
    void setGeneralBlockDurabilityMultiplier(float value) {
        generalBlockDurabilityMultiplier = value;
    }
    // In the first profile named `weaponTypeName`, a new entry answering the next attack id.
    void addEventOnDamageInfoList(const std::string& weaponTypeName);
    // ---- cutting mode ----
    void inputEnableOrDisableCuttingMode();
    void enableOrDisableCuttingMode(bool state);
    void setCuttingModeEnabledState(bool state) { cuttingModeEnabled = state; }
    bool isCuttingModeActive() const { return cuttingModeActive; }
    // In cutting mode, the surface step for each object the slicing system last found.
    void checkObjectsDetectedOnCuttingMode();
    // The surface step of a contact (located) or of a swing in the air (not located).
    void checkSurfaceFoundOnAttack(bool surfaceLocated);
    void checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated,
                                            Vector3 attackPosition, Vector3 attackNormal,
                                            bool ignoreBounceEvent, bool ignoreSoundOnSurface);
    void InitializeAudioElements();
    void setMeleeAttackSoundPausedState(bool state) { meleeAttackSoundPaused = state; }
    // Sound bookkeeping of the attack: nothing played yet.
    int lastSurfaceDetecetedIndex = -1;
    float lastTimeSurfaceAudioPlayed = 0;
    LayerMask currentLayerMaskToCheck;

    // ---- throwing and returning (grabbedObjectMeleeAttackSystemThrow.cpp) ----
    // Each does nothing unless the throw system is used.
    void inputThrowOrReturnObject();
    void inputPressDownThrowObject();
    void inputPressUpThrowObject();
    void inputActivateTeleport();
    void setThrowObjectEnabledState(bool state);
    void setReturnObjectEnabledState(bool state);
    void setApplyDamageOnSurfaceDetectedOnReturnEnabledState(bool state);
    void setApplyDamageOnObjectReturnPathEnabledState(bool state);
    void setGeneralDamageMultiplierOnObjectReturnValue(float value);
    void setGeneralDamageMultiplierOnReturnPathValue(float value);
    void setGeneralDamageOnSurfaceDetectedOnThrowValue(float value);
    void setThrowWeaponActionPausedState(bool state);
    void setThrowObjectInputPausedForStaminaState(bool state);
    bool isObjectThrownTravellingToTarget() const;
    float getLastTimeObjectReturn() const;
    float getLastTimeObjectThrown() const;
    bool isCurrentWeaponThrown() const { return objectThrown; }
    // The held object's cloned collider on or off, through the grabbing component.
    void setGrabbedObjectClonnedColliderEnabledState(bool state);
    // Drops the held weapon through the grabbing component; false when none is held.
    bool dropMeleeWeaponsExternally();
    void dropMeleeWeaponsExternallyWithoutResult() { dropMeleeWeaponsExternally(); }
    void setObjectThrownState(bool state) { objectThrown = state; }

    // ---- strafing and movement ids (grabbedObjectMeleeAttackSystemStrafe.cpp) ----
    void setStrafeModeState(bool state, int strafeID);
    void setCurrentCrouchIDValue(int value);
    bool isStrafeModeActive() const;
    int getCurrentStrafeID() const;
    int getCurrentCrouchID() const;
    bool isActionActive() const;

    // ---- profiles, placement, events and extra actions
    // (grabbedObjectMeleeAttackSystemProfile.cpp) ----
    void setNewGrabPhysicalObjectSystem(grabPhysicalObjectSystem* newObject);
    // Selects the last profile named `weaponInfoName` and applies its movement settings
    // (strafe, ids, sprint) and grab events; a thrown weapon skips them when asked.
    void checkGrabbedWeaponInfoStateAtStart(const std::string& weaponInfoName,
                                            bool checkIfWeaponThrown);
    // Undoes the profile's movement settings and fires its drop events.
    void checkGrabbedWeaponInfoStateAtEnd();
    grabbedWeaponInfo* getGrabbedWeaponInfoByName(const std::string& name);
    // The quick-access slots' hide or show events, then the profile's grab or drop events.
    void checkEventOnGrabDropObject(bool state);
    void checKEventsHideShowInventoryQuickAccessSlots(bool state);
    void checkEventsIfObjectGrabbed();
    void setRemoteEventOnCurrentMeleeWeapon(const std::string& remoteEventName);
    void setRemoteEventsOnCurrentMeleeWeapon(const std::vector<std::string>& remoteEventNames,
                                             SceneObject* weaponObject);
    bool setDamageTypeAndReactionInfo(const std::string& newBuffObjectName);
    // The weapon's place in the hand and while kept, as the profile gives them.
    void checkGrabbedMeleeWeaponLocalPositionRotationValues();
    void checkKeepMeleeWeaponLocalPositionRotationValues();
    // The profile's place of the weapon's sheathed copy, handed to the weapon.
    void checkUpdateCustomReferencePositionsToKeepMeshValues(
        grabPhysicalObjectMeleeAttackSystem* weapon);
    bool isUseCustomGrabbedWeaponReferencePositionActive();
    bool isUseGrabbedWeaponReferenceValuesActive();
    Vector3 getGrabbedWeaponReferenceValuesPosition();
    Vector3 getGrabbedWeaponReferenceValuesEuler();
    bool isUseReferenceToKeepObjectValuesActive();
    Vector3 getReferenceToKeepObjectValuesPosition();
    Vector3 getReferenceToKeepObjectValuesEuler();
    Transform* getCustomGrabbedWeaponReferencePosition();
    Transform* getCustomReferencePositionToKeepObject();
    // Strafing while locked on a target (bound to the camera's lock-on).
    void setStrafeModeOnAISystemState(bool state);
    void checkLookAtTargetActiveState();
    void checkLookAtTargetDeactivateState();
    // Extra actions of the held weapon.
    void inputSetNextExtraActionOnMeleeWeapon();
    void inputActivateCurrentExtraActionOnMeleeWeapon();
    void enableExtraActionByName(const std::string& actionName) {
        enableOrDisableExtraActionByName(actionName, true);
    }
    void disableExtraActionByName(const std::string& actionName) {
        enableOrDisableExtraActionByName(actionName, false);
    }
    void enableOrDisableExtraActionByName(const std::string& actionName, bool state);
    void setCurrentExtraActionTexture(Texture* texture);
    void disableExtraActionIconGameObject();

    // ---- framework operations ----
    virtual void drawOrKeepMeleeWeapon();
    virtual void drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    virtual void drawMeleeWeaponGrabbedCheckingAnimationDelay();
    virtual void checkIfDropThrownWeaponWhenUsingDevice();
    virtual void enableOrDisableWeaponMeshActiveState(bool state);
    // Cancels the running attack: tasks stopped, trigger closed, the no-attack state restored.
    virtual void disableCurrentAttackInProcess();
    virtual std::string getCurrentMeleeWeaponName();
    virtual bool isSecondaryAbilityActiveOnCurrentWeapon();
    // A weapon is held and keeps the hands' IK off it.
    bool checkIfCurrentWeaponignoreUseIKOnHands() const;
    // A weapon is held and its grab settings carry it in the right hand.
    bool isCurrentWeaponIsCarriedOnRightHand() const;

    Transform* getRightHandMountPoint() const { return rightHandMountPoint.get(); }
    Transform* getLeftHandMountPoint() const { return leftHandMountPoint.get(); }
    // Gives a weapon's trigger the layers and ignored tags this character's weapons use.
    void applyTriggerFilter(hitCombat& trigger) const;

    const engine::MessageTable* messageTable() const override;

  private:
    meleeCombatThrowReturnWeaponSystem* throwSystem() const;
    // The profile's callbacks for a reported hit of `attackId`.
    void checkEventsOnDamageDetected(int attackId);
    engine::Task attackTask();
    engine::Task raiseBlockAfterAttack();
    void chargeStaminaForAttack(const attackInfo& attack);
    void selectWeaponProfile();
    void countAttackTypes();
    void playBlockAction(bool play);
    // With an active shield and a profile that allows one.
    bool blockingWithShield();
    void setShieldMeshVisible(bool state);
    engine::Task pauseBlockInputTask(float pauseDuration);
    engine::Task disableHasExitTimeTask();
    void startChosenAttack();
    void openOrCloseTrigger(hitCombat& trigger, bool open);
    hitCombat* servedTrigger(bool enableMainHitCombat) const;
    void restoreServedTriggerBox(bool enableMainHitCombat);
    void resizeServedTrigger(const damageTriggerActiveInfo& s, bool enableMainHitCombat);
    // Where the second blade's trigger sat before a damage step first moved it.
    Ref<Transform> dualWieldHitCombatOriginalParent;
    Vector3 dualWieldHitCombatOriginalPosition;
    engine::Quaternion dualWieldHitCombatOriginalRotation;
    bool dualWieldHitCombatMoved = false;
    float durationFactor() const;
    void matchTargetOnAttack(const attackInfo* attack);
    bool onGround() const;

    engine::TaskHandle attackCoroutine;
    engine::TaskHandle damageTriggerCoroutine;
    engine::TaskHandle dualWieldDamageTriggerCoroutine;
    engine::TaskHandle raiseBlockCoroutine;
    engine::TaskHandle pauseBlockInputCoroutine;
    engine::TaskHandle disableHasExitTimeCoroutine;
    engine::TaskHandle pauseAttackInputCoroutine;
    engine::Task pauseAttackInputTask(float pauseDuration);
    bool originalUseMatchTargetSystemOnAttack = false;
};
