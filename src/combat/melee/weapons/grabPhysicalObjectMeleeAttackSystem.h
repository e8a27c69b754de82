// The melee weapon component of a grabbable physical object: the weapon's name, its attacks in
// combo order with the timing of their damage windows, and its damage trigger.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/combat/firearm/weaponObjectInfo.h"
#include "src/prelude.h"

class armorSurfaceSystem;
class meleeWeaponAttackInfo;
class dualWieldMeleeWeaponObjectSystem;
class durabilityInfo;
class objectStatsSystem;
class hitCombat;
class grabPhysicalObjectSystem;
class remoteEventSystem;
namespace engine {
class TrailRenderer;
}
namespace engine {
class Collider;
}

class grabPhysicalObjectMeleeAttackSystem : public weaponObjectInfo {
  public:
    // One step of a damage window: at its time the trigger opens (or closes).
    struct damageTriggerActiveInfo {
        // Seconds after the attack starts, or a fraction (percent) of the attack's duration when
        // the weapon's `useAnimationPercentageDuration` is on.
        float delayToActiveTrigger = 0;
        bool activateDamageTrigger = true;
        bool delayTriggered = false;  // run-time: fired in this attack
        bool setNewTriggerScale = false;
        Vector3 newTriggerScale;
        Vector3 newTriggerOffset;
        bool setOriginalScale = true;
        // Move the trigger onto a humanoid bone of the attacker, or in front of him.
        bool changeDamageTriggerToLimb = false;
        int limbToPlaceTrigger = 0;
        bool placeTriggerInFrontOfCharacter = false;
        bool useEventOnAttack = false;
        Event<> eventOnAtatck;
        // Start or stop the held weapon's range attacks of these ids.
        bool useRangeAttackID = false;
        int rangeAttackID = 0;
        bool disableRangeAttackID = false;
        int rangeAttackIDToDisable = 0;
        float calculatedPercentageAttackDuration = 0;  // run-time: the time in seconds
        // Sweep a capsule along the blade each frame while waiting for this step, so that a blade
        // moving far between two physics steps still hits what it passed through.
        bool checkSurfacesWithCapsuleRaycast = false;
        float checkSurfaceCapsuleRaycastRadius = 0;
    };

    // One attack.
    struct attackInfo {
        std::string Name;
        // Matched exactly against the type the attack input asks for.
        std::string attackType;
        float minDelayBeforeNextAttack = 0;
        bool playerOnGroundToActivateAttack = true;
        float attackDamage = 0;
        int damageReactionID = -1;
        int damageTypeID = -1;
        std::vector<damageTriggerActiveInfo> damageTriggerActiveInfoList;
        std::vector<damageTriggerActiveInfo> attackOnAirDamageTriggerActiveInfoList;
        // Steps of the second blade of a weapon wielded as a pair.
        std::vector<damageTriggerActiveInfo> dualWieldDamageTriggerActiveInfoList;
        bool useSingleSlashDamageInfo = false;
        float delayToActivateSingleSlashDamageTrigger = 0;
        float delayToDeactivateSingleSlashDamageTrigger = 0;
        bool ignoreDetectedObjectsOnList = false;
        bool attackCantBeBlocked = false;
        // The animator state played for the attack.
        bool useCustomAction = false;
        std::string customActionName;
        float attackDuration = 0;
        float attackAnimationSpeed = 1;
        float attackDurationOnAir = 0;
        float attackAnimationSpeedOnAir = 1;
        bool ignoreAttackAnimationAndDamageTrigger = false;
        float staminaUsedOnAttack = 0;
        // Delay before stamina refills after this attack (0: the stamina state's own).
        float customRefillStaminaDelayAfterUse = 0;
        bool useEventOnCancelAttack = false;
        Event<> eventOnCancelAtatck;
        // Remote events called on the holder when the attack starts (the string one only
        // together with the list).
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventNameList;
        bool useRemoteEventWithString = false;
        std::string remoteEventWithStringName;
        std::string remoteEventString;
        bool useForceToApplyOnImpact = false;
        float forceToApplyOnImpact = 0;
        engine::ForceMode forceModeToApplyOnImpact = engine::ForceMode::Impulse;
        // Whether the attack moves the character to its target, and how far from it it stops.
        bool useMatchPositionSystem = true;
        float matchPositionOffset = 1.6f;
        // Hits of this attack cut what can be sliced.
        bool useCutModeOnAttack = false;
        // Surface reactions of a hit.
        bool pauseSoundIfAttackOnAir = false;
        bool pushCharactersOnDamage = false;
        std::string messageNameToSend = "pushCharacter";
        float pushForceAmount = 4;
        bool useProbabilityToPushCharacters = false;
        float probability = 1;
        bool useExtraPushDirection = false;
        Vector3 extraPushDirection;
        float extraPushForce = 0;
        bool ignoreMeleeWeaponAttackDirection = false;
        bool useIgnoreTagsToPush = false;
        std::vector<std::string> tagsToIgnorePush;
        bool getHealthFromDamagingObjects = false;
        float healthFromDamagingObjectsMultiplier = 1;
    };

    std::string weaponName;
    bool useRandomAttackIndex = false;
    bool onlyAttackIfNoPreviousAttackInProcess = false;
    float minDelayBetweenAttacks = 0.5f;
    bool resetIndexIfNotAttackAfterDelay = false;
    float delayToResetIndexAfterAttack = 0;
    std::string weaponInfoName;
    bool objectUsesStaminaOnAttacks = true;
    bool attacksEnabled = true;
    bool useAnimationPercentageDuration = false;
    bool useAnimationPercentageOver100 = false;
    bool useGeneralDamageTypeID = false;
    int generalDamageTypeID = -1;
    std::vector<attackInfo> attackInfoList;
    // Blocking with the weapon: the fraction of blockable damage it removes (1 = all), a
    // reduced fraction for weakened blocks, an optional arc in front of the holder, and the
    // block id the holder's hit reactions use.
    bool canUseBlock = false;
    std::string blockActionName;
    float blockDamageProtectionAmount = 1;
    bool useMaxBlockRangeAngle = false;
    float maxBlockRangeAngle = 360;
    int blockID = 0;
    float reducedBlockDamageProtectionAmount = 0.1f;
    // Every attack moves the character towards its target, stopping this far from it.
    bool useMatchPositionSystemOnAllAttacks = false;
    float matchPositionOffsetOnAllAttacks = 1.6f;
    // The weapon's damage trigger, and the point it hangs from.
    Ref<hitCombat> mainHitCombat;
    // Where the weapon strikes, and the origins of the rays that find the exact point hit.
    Ref<Transform> mainDamagePositionTransform;
    std::vector<Ref<Transform>> raycastCheckTransfromList;
    bool useCustomSurfaceInfoOnMeleeAttackNameForSwingOnAir = false;
    std::string customSurfaceInfoOnMeleeAttackNameForSwingOnAir;
    Ref<Transform> objectRotationPoint;
    float capsuleCastRadius = 1;
    float capsuleCastDistance = 2;
    // The weapon's visible mesh, and what the weapons manager copies instead onto the body
    // while the weapon is carried but not in hand, placed by the reference (or the custom
    // local position and Euler angles).
    bool hideWeaponMeshWhenNotUsed = false;
    // Drawing and keeping play these actions of the character; a switch to another weapon
    // waits for the keep action to end.
    bool useDrawKeepWeaponAnimation = false;
    std::string drawWeaponActionName;
    std::string keepWeaponActionName;
    // Callbacks of the weapon itself when it is kept (sheathed) or drawn.
    bool useEventsOnKeepOrDrawMeleeWeapon = false;
    Event<> eventsOnKeepMeleeWeapon;
    Event<> eventsOnDrawMeleeWeapon;
    Ref<SceneObject> weaponMesh;
    bool useCustomWeaponMeshToInstantiate = false;
    Ref<SceneObject> customWeaponMeshToInstantiate;
    Ref<Transform> referencePositionToKeepObjectMesh;
    bool useCustomReferencePositionToKeepObjectMesh = false;
    Vector3 customReferenceToKeepObjectMeshPosition;
    Vector3 customReferenceToKeepObjectMeshEuler;
    // The weapon is in flight (thrown).
    bool objectThrown = false;
    // ---- throwing and returning (read by the thrower of the holder) ----
    bool holdToThrowObjectEnabled = false;
    bool locateObjectstToTrackOnHoldEnabled = false;
    LayerMask layerToLocateObjectsToTrack;
    float maxRaycastDistanceToLocateObjectToTrack = 0;
    bool canThrowObject = false;
    bool canReturnObject = false;
    bool canReUseObjectIfNotReturnActive = true;
    float throwSpeed = 0;
    float returnSpeed = 0;
    bool useDownForceOnWeaponTravel = false;
    float downForceOnWeaponTravel = 0;
    float returnSplineSpeed = 0;
    float resetObjectRotationSpeed = 0;
    float delayToThrowObject = 0;
    float delayToReturnObject = 0;
    float maxTimeOnAirIfNoSurfaceFound = 0;
    bool ignoreRigidbodiesOnThrowWeapon = false;
    bool ignoreAttachToLocatedObjectOnThrow = false;
    float followObjectOnThrowMeleeWeaponSpeed = 45;
    bool pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeapon = false;
    float pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMultiplier = 1;
    std::string pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMessageNameToSend =
        "pushCharacter";
    bool pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon = false;
    float pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier = 1;
    std::string pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMessageNameToSend =
        "pushCharacter";
    bool throwObjectWithRotation = true;
    float throwObjectRotationSpeed = 500;
    bool returnObjectWithRotation = true;
    float returnObjectRotationSpeed = 500;
    bool rotateObjectToThrowDirection = false;
    bool useSplineForReturn = true;
    bool canReturnWeaponIfNoSurfaceFound = false;
    bool ignoreIfSurfaceFoundToReturnWeapon = false;
    bool rotateWeaponToSurfaceLocatedWhenCloseEnough = false;
    float attachToSurfaceAdjustSpeed = 5;
    bool useCutOnThrowObject = false;
    bool useCutOnReturnObject = false;
    Vector3 cutOverlapBoxSize = Vector3(5, 0.1f, 5);
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;
    bool returnWeaponIfObjectDetected = false;
    bool useThrowActionName = false;
    std::string throwActionName;
    bool useStartReturnActionName = false;
    std::string startReturnActionName;
    bool useEndReturnActionName = false;
    std::string endReturnActionName;
    float forceToApplyToSurfaceFound = 0;
    float forceExtraToApplyOnVehiclesFound = 0;
    float damageOnSurfaceDetectedOnThrow = 0;
    bool applyDamageOnSurfaceDetectedOnReturn = false;
    float damageOnSurfaceDetectedOnReturn = 0;
    bool applyDamageOnObjectReturnPath = true;
    float damageOnObjectReturnPath = 20;
    bool useEventsOnThrowReturn = false;
    Event<> eventOnThrowStart;
    Event<> eventOnThrowEnd;
    Event<> eventOnReturnStart;
    Event<> eventOnReturnEnd;
    bool useRemoteEventOnThrow = false;
    std::vector<std::string> remoteEventOnThrowNameList;
    bool useRemoteEventOnReturn = false;
    std::vector<std::string> remoteEventOnReturnNameList;
    bool teleportPlayerOnThrowEnabled = true;
    bool throwWeaponQuicklyAndTeleportIfSurfaceFound = false;
    float extraSpeedOnThrowWeaponQuicklyAndTeleport = 6;
    // The weapon's own physical collider, its sweep origin, the pivot's parent, the pose it
    // settles into when it sticks in a character, and the runner's collider copy switch.
    Ref<engine::Collider> mainObjectCollider;
    Ref<Transform> raycastCheckTransfrom;
    // The sweep origin's parent: it follows the damage trigger when a step moves the trigger.
    Ref<Transform> raycastCheckTransformParent;
    Ref<Transform> objectRotationPointParent;
    Ref<Transform> attachToCharactersReferenceTransform;
    bool disableMeleeObjectCollider = true;
    // Abilities of the holder switched on while the weapon is held, and off when it is dropped.
    bool useAbilitiesListToEnableOnWeapon = false;
    std::vector<std::string> abilitiesListToEnableOnWeapon;
    bool useAbilitiesListToDisableOnWeapon = false;
    std::vector<std::string> abilitiesListToDisableOnWeapon;
    // The character's hands stay off this weapon (no hand IK while it is held).
    bool ignoreUseIKOnHands = false;
    bool previousStrafeMode = false;
    // The weapon is held kept (not ready to attack) by the grabbing component.
    bool keepGrabbedObjectState = false;
    Ref<grabPhysicalObjectSystem> mainGrabPhysicalObjectSystem;
    // The trail behind the weapon in flight, and how fast it fades.
    bool useTrailOnThrowReturn = false;
    float trailSpeed = 10;
    Ref<engine::TrailRenderer> mainTraileRenderer;
    engine::TaskHandle trailCoroutine;
    // The cutting mode may be switched on with this weapon.
    bool canActivateCuttingMode = false;
    // The weapon's second blade, when it is a dual-wield weapon.
    Ref<dualWieldMeleeWeaponObjectSystem> mainDualWieldMeleeWeaponObjectSystem;
    // Remote events the surfaces this weapon hits may receive: only active entries count.
    struct remoteEventOnSurfaceDetectedInfo {
        std::string remoteEventName;
        bool remoteEventActive = false;
    };
    bool useRemoteEventOnSurfacesDetected = false;
    std::vector<remoteEventOnSurfaceDetectedInfo> remoteEventNameListOnSurfaceDetected;
    // Deflection: the weapon's projectile-catching surface, on during damage windows and/or
    // while blocking (then optionally only for a while), with a box of its own for each.
    bool deflectProjectilesEnabled = false;
    Ref<armorSurfaceSystem> mainArmoreSurfaceSystem;
    bool deflectProjectilesOnBlockEnabled = false;
    bool useDurationToDeflectProjectilesOnBlock = false;
    float durationToDeflecltProjectilesOnBlock = 0;
    bool adjustTriggerScaleValuesEnabled = false;
    Vector3 deflectProjectilesTriggerCenter;
    Vector3 deflectProjectilesTriggerSize;
    Vector3 deflectProjectilesOnBlockTriggerCenter;
    Vector3 deflectProjectilesOnBlockTriggerSize;
    // Wear: what attacks and blocks take off the weapon's durability.
    bool useObjectDurabilityOnAttack = false;
    float durabilityUsedOnAttack = 1;
    bool useObjectDurabilityOnBlock = false;
    float durabilityUsedOnBlock = 1;
    Ref<durabilityInfo> mainDurabilityInfo;
    // The weapon's stats, registered with the character that takes it.
    bool useObjectStatsSystemEnabled = false;
    Ref<objectStatsSystem> mainObjectStatsSystem;
    // The character holding the weapon (none while it lies free) and the time of its last drop.
    Ref<SceneObject> currentCharacter;
    float lastTimeWeaponDropped = -1000;

    void setCurrentCharacter(SceneObject* newCharacter);
    SceneObject* getCurrentCharacter() const;
    bool isWeaponCarriedByCharacter() const;
    float getLastTimeWeaponDropped() const { return lastTimeWeaponDropped; }
    // Stores the current game time.
    void setLastTimeWeaponDropped();
    // With the stats switch on, registers the weapon's stats with its holder (the stats
    // component on this object when none is set).
    void addObjectStatsToMainManager();

    std::string getWeaponName() override { return weaponName; }
    bool isMeleeWeapon() override { return true; }

    int getAttackListCount() const { return static_cast<int>(attackInfoList.size()); }
    // ---- attack-set templates (grabPhysicalObjectMeleeAttackSystemTemplates.cpp) ----
    // The attack set the weapon's list comes from; switched by the runner while held.
    Ref<meleeWeaponAttackInfo> mainMeleeWeaponAttackInfoTemplate;
    // The weapon takes the template's attacks (only a template with at least one); the list is
    // copied: nothing changes attack lists while the game runs.
    void copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime);
    // The template takes the weapon's name and attacks (only when the weapon has one).
    void copyWeaponInfoToTemplate(bool settingInfoOnEditorTime);
    void setNewMeleeWeaponAttackInfoTemplate(meleeWeaponAttackInfo* newTemplate,
                                             bool settingInfoOnEditorTime);
    // The sheathed copy's stored place on the body (a set-up tool writes it).
    void setReferencePositionToKeepObjectMeshPositionFromEditor(Vector3 position,
                                                                Quaternion rotation) {
        customReferenceToKeepObjectMeshPosition = position;
        customReferenceToKeepObjectMeshEuler = rotation.eulerAngles();
    }
    hitCombat* getMainHitCombat() const { return mainHitCombat.get(); }
    void setAttacksEnabledState(bool state) { attacksEnabled = state; }
    void setObjectThrownState(bool state) { objectThrown = state; }
    // The throw's and the return's start (true) and end (false) callbacks.
    void checkEventOnThrow(bool state);
    void checkEventOnReturn(bool state);
    void setMainObjectColliderEnabledState(bool state);
    // Shows or hides the weapon's visible mesh.
    void enableOrDisableWeaponMeshActiveState(bool state);
    // The keep (true) or draw callbacks of the weapon.
    void checkEventWhenKeepingOrDrawingMeleeWeapon(bool state);
    // A deflecting weapon asks its holder to send back the projectiles it caught.
    void activateReturnProjectilesOnContact();
    bool isObjectThrown() const { return objectThrown; }

    void enableOrDisableRemoteEventsOnSurfacesDetected(bool state) {
        useRemoteEventOnSurfacesDetected = state;
    }
    void enableOrDisableRemoteEventsOnSurfacesDetectedElement(bool state,
                                                              const std::string& remoteEventName) {
        for (remoteEventOnSurfaceDetectedInfo& entry : remoteEventNameListOnSurfaceDetected)
            if (entry.remoteEventName == remoteEventName) {
                entry.remoteEventActive = state;
                return;
            }
    }
    void enableRemoteEventsOnSurfacesDetectedElement(const std::string& remoteEventName) {
        enableOrDisableRemoteEventsOnSurfacesDetectedElement(true, remoteEventName);
    }
    void disableRemoteEventsOnSurfacesDetectedElement(const std::string& remoteEventName) {
        enableOrDisableRemoteEventsOnSurfacesDetectedElement(false, remoteEventName);
    }
    bool isRemoteEventIncluded(const std::string& remoteEventName) const {
        for (const remoteEventOnSurfaceDetectedInfo& entry : remoteEventNameListOnSurfaceDetected)
            if (entry.remoteEventActive && entry.remoteEventName == remoteEventName) return true;
        return false;
    }

    // ---- deflection (grabPhysicalObjectMeleeAttackSystemDeflection.cpp) ----
    void setRegularDeflectProjectilesTriggerScaleValues();
    void setBlockDeflectProjectilesTriggerScaleValues();
    // Makes the holder the catching surface's owner and sends its projectiles back.
    void sendReturnProjectilesOnContactInfo(Transform* playerTransform,
                                            Transform* mainCameraTransform);

    // ---- durability (grabPhysicalObjectMeleeAttackSystemDurability.cpp) ----
    // Wears the weapon for one attack (a multiplier of 0 counts as 1) or one block; true when
    // it is broken then.
    bool checkDurabilityOnAttack(float extraMultiplier);
    bool checkDurabilityOnBlock(float extraMultiplier);
    // -1 when the weapon does not wear.
    float getDurabilityAmount();
    void initializeDurabilityValue(float newAmount, int currentObjectIndex);
    void setInventoryObjectIndex(int index);
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    void updateDurabilityAmountState();
    void setUseObjectDurabilityOnAttackValue(bool state) { useObjectDurabilityOnAttack = state; }
    void setDurabilityUsedOnAttackValue(float value) { durabilityUsedOnAttack = value; }
    void setUseObjectDurabilityOnBlockValue(bool state) { useObjectDurabilityOnBlock = state; }
    void setDurabilityUsedOnBlockValue(float value) { durabilityUsedOnBlock = value; }

    // ---- extra actions, damage-type buffs, secondary ability
    // (grabPhysicalObjectMeleeAttackSystemActions.cpp) ----
    // A selectable extra action: remote events on the holder when it is selected, left and
    // activated, and callbacks.
    struct extraActionMeleeWeaponInfo {
        std::string Name;
        bool actionEnabled = true;
        bool isCurrentAction = false;
        bool useActionIcon = false;
        Ref<Texture> actionIcon;
        bool useRemoteEventToEnableAction = false;
        std::string remoteEventToEnableAction;
        bool useRemoteEventToDisableAction = false;
        std::string remoteEventToDisableAction;
        bool checkIfCarryingMeleeWeaponToActivateAction = false;
        std::string remoteEventToActivateAction;
        bool useEventOnActivateAction = false;
        Event<> eventOnActivateAction;
    };
    // A damage-type buff: while active, the weapon's general damage type is its id.
    struct damageTypeAndReactionInfo {
        std::string Name;
        std::string buffObjectName;
        bool effectCurrentlyActive = false;
        int damageTypeID = -1;
        bool useDamageTypeDuration = false;
        float damageTypeDuration = 0;
        bool useEventToActivateDamageType = false;
        Event<> eventToActivateDamageType;
        bool useEventToDeactivateDamageType = false;
        Event<> eventToDeactivateDamageType;
    };
    bool useExtraActions = false;
    int currentExtraActionIndex = 0;
    std::vector<extraActionMeleeWeaponInfo> extraActionMeleeWeaponInfoList;
    std::vector<damageTypeAndReactionInfo> damageTypeAndReactionInfoList;
    bool secondaryAbilityActive = false;
    engine::TaskHandle damageTypeInfoCoroutine;

    // Steps to the next enabled extra action (wrapping; the index reached after 3 x count + 1
    // steps when none is enabled).
    void setNextExtraActionOnMeleeWeapon(remoteEventSystem* holderEvents);
    void setNewExtraActionByIndex(int newIndex, remoteEventSystem* holderEvents);
    Texture* getActionIconTexture() const;
    void activateCurrentExtraActionOnMeleeWeapon(remoteEventSystem* holderEvents);
    bool checkIfCarryingMeleeWeaponToActivateAction() const;
    void enableExtraActionByName(const std::string& actionName) {
        enableOrDisableExtraActionByName(actionName, true);
    }
    void disableExtraActionByName(const std::string& actionName) {
        enableOrDisableExtraActionByName(actionName, false);
    }
    void enableOrDisableExtraActionByName(const std::string& actionName, bool state);
    // Applies the buff of that name (the others go off); false when there is none.
    bool setDamageTypeAndReactionInfo(const std::string& newBuffObjectName);
    void stopDamageTypeAndReactionInfoCoroutine();
    void setSecondaryAbilityActiveState(bool state) { secondaryAbilityActive = state; }
    bool isSecondaryAbilityActive() const { return secondaryAbilityActive; }
    void setNewGeneralDamageTypeID(int value) { generalDamageTypeID = value; }
    void setKeepOrCarryGrabbebObjectState(bool state) { keepGrabbedObjectState = state; }
    bool iskeepGrabbedObjectStateActive() const { return keepGrabbedObjectState; }
    void setPreviousStrafeModeState(bool state) { previousStrafeMode = state; }
    bool wasStrafeModeActivePreviously() const { return previousStrafeMode; }
    grabPhysicalObjectSystem* getGrabPhysicalObjectMeleeAttackSystem() const {
        return mainGrabPhysicalObjectSystem.get();
    }
    // Every attack calls its remote events on what it hits, or none does.
    void enableOrDisableRemoteEventsOnAttackList(bool state) {
        for (attackInfo& attack : attackInfoList) attack.useRemoteEvent = state;
    }
    // The trail: on at once; off at once while this component is enabled, otherwise fading
    // out faster and faster.
    void setTrailActiveState(bool state);
    void checkDisableTrail() {
        if (useTrailOnThrowReturn) setTrailActiveState(false);
    }
    void stopDisableTrailCoroutine() {
        if (!trailCoroutine.empty()) stopTask(trailCoroutine);
    }
    // The sheathed copy's custom place: from a transform's local pose when one is given, or
    // from values.
    void setUseCustomReferencePositionToKeepObjectMesh(bool state, Transform* newTransform);
    void setUseCustomReferencePositionToKeepObjectMesh(bool state, Vector3 localPosition,
                                                       Vector3 localEulerAngles) {
        useCustomReferencePositionToKeepObjectMesh = state;
        customReferenceToKeepObjectMeshPosition = localPosition;
        customReferenceToKeepObjectMeshEuler = localEulerAngles;
    }
    Vector3 getCustomReferenceToKeepObjectMeshPosition() const {
        return customReferenceToKeepObjectMeshPosition;
    }
    Vector3 getCustomReferenceToKeepObjectMeshEuler() const {
        return customReferenceToKeepObjectMeshEuler;
    }

  private:
    engine::Task damageTypeTimer(int entryIndex, float duration);
    engine::Task trailFade();
    bool wears() const { return useObjectDurabilityOnAttack || useObjectDurabilityOnBlock; }
    bool wearBy(float amount);
};
