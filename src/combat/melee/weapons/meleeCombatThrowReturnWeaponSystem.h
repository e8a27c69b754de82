// Throws the melee weapon in the character's hand, flies it to a surface or a target, sticks it
// there or lets it fall, and brings it back to the hand on request. Holding the throw input can
// mark targets under the camera for the weapon to fly through in turn, and the character can
// teleport to where the weapon landed. The weapon keeps the physical and damage settings of a
// throw; the character-wide switches, multipliers and presentation live here.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class BezierSpline;
class dualWieldMeleeWeaponObjectSystem;
class grabObjects;
class grabPhysicalObjectMeleeAttackSystem;
class grabPhysicalObjectSystem;
class grabbedObjectMeleeAttackSystem;
class headTrack;
class hitCombat;
class playerCamera;
class playerController;
class playerTeleportSystem;
class sliceSystem;
class staminaSystem;

class meleeCombatThrowReturnWeaponSystem : public engine::Behaviour {
  public:
    // ---- settings ----
    bool throwObjectEnabled = true;
    bool returnObjectEnabled = true;
    bool playerOnGroundToActivateThrow = false;
    engine::ForceMode throwObjectsForceMode = engine::ForceMode::Force;
    LayerMask throwObjectsLayerToCheck;
    bool useSplineToReturnObject = false;
    Ref<BezierSpline> splineToReturnObject;
    bool disableDropObjectWhenThrownOrReturning = false;
    std::string movingObjectsTag = "moving";
    float generalDamageOnSurfaceDetectedOnThrow = 1;
    bool applyDamageOnSurfaceDetectedOnReturnEnabled = true;
    bool applyDamageOnObjectReturnPathEnabled = true;
    float generalDamageMultiplierOnObjectReturn = 1;
    float generalDamageMultiplierOnReturnPath = 1;
    bool useHoldToThrowObjectOnAllWeaponsOn2_5dEnabled = true;
    bool useHoldToThrowObjectOnAllWeaponsOn3dLockedViewEnabled = true;
    bool calculateThrowDirectionBeforeThrowAnimationEnabled = false;
    bool checkIfObjectToFollowOnThrowMeleeWeapon = false;
    float extraWeaponOnAirTimeIfObjectToFollowDetected = 6;
    bool useEventsOnThrowReturnObject = false;
    Event<> eventOnThrowObject;
    Event<> eventOnReturnObject;
    Event<> eventOnDropObjectWhenIsThrown;
    bool teleportPlayerOnThrowEnabled = true;
    bool grabMeleeWeaponOnTeleportPositionReached = true;
    float teleportSpeed = 10;
    float cameraFovOnTeleport = 70;
    float cameraFovOnTeleportSpeed = 5;
    float minDistanceToStopTeleport = 1;
    bool teleportInstantlyToPosition = false;
    bool useSmoothCameraFollowStateOnTeleport = true;
    float smoothCameraFollowDuration = 3;
    Event<> eventOnStartTeleport;
    Event<> eventOnEndTeleport;
    bool useStaminaOnThrowObjectEnabled = true;
    std::string throwObjectStaminaState = "Throw Grabbed Object";
    float staminaToUseOnThrowObject = 10;
    float customRefillStaminaDelayAfterThrow = 0;
    bool useStaminaOnReturnObjectEnabled = true;
    std::string returnObjectStaminaState = "Return Grabbed Object";
    float staminaToUseOnReturnObject = 10;
    float customRefillStaminaDelayAfterReturn = 0;
    std::string actionActiveAnimatorName = "Action Active";
    std::string holdThrowMeleeWeaponAnimatorName = "Action ID";
    int holdThrowMeleeWeaponAnimatorID = 0;
    bool useStrafeOnHoldThrowWeapon = false;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool returnToPreviuosViewOnEnd = true;
    std::string locatedEnemyIconName = "Melee Located Enemy Icon";
    bool useSoundOnTargetLocatedOnHoldThrowWeapon = false;
    Ref<engine::AudioClip> soundOnTargetLocatedOnHoldThrowWeapon;
    bool pauseDamageReactionDuringWeaponHoldEnabled = false;
    bool useEventsOnHoldThrowWeapon = false;
    Event<> eventOnStartHoldThrowWeapon;
    Event<> eventOnEndHoldThrowWeapon;
    bool useEventOnTargetLocatedOnHoldThrowWeapon = false;
    Event<> eventOnTargetLocatedOnHoldThrowWeapon;
    float headTrackBodyWeightOnAim = 1;
    std::string customAimReticleName = "Reticle 1";
    bool showGizmo = false;
    bool showDebugDraw = false;
    bool showDebugPrint = false;

    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<playerController> mainPlayerController;
    Ref<grabObjects> mainGrabObjects;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<Transform> mainCameraTransform;
    Ref<sliceSystem> mainSliceSystem;
    Ref<playerTeleportSystem> mainPlayerTeleportSystem;
    Ref<SceneObject> player;
    // Moved to the weapon's hold pose in the hand: where a returning weapon must arrive.
    Ref<Transform> handPositionReference;
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::AudioSource> mainAudioSource;
    Ref<headTrack> mainHeadTrack;

    // ---- run-time state ----
    bool objectThrown = false;
    bool objectThrownTravellingToTarget = false;
    bool continueObjecThrowActivated = false;
    bool returningThrownObject = false;
    bool surfaceDetected = false;
    bool surfaceNotFound = false;
    bool isAttachedToSurface = false;
    bool surfaceDetectedIsDead = false;
    bool teleportInProcess = false;
    bool throwWeaponActionPaused = false;
    bool throwObjectInputPausedForStamina = false;
    Ref<SceneObject> surfaceDetecetedOnObjectThrown;
    Vector3 currentThrowObjectDirection;
    float lastTimeObjectThrown = -1000;
    float lastTimeObjectReturn = -1000;
    // Objects already struck in this flight or this return.
    std::vector<Ref<SceneObject>> detectedObjectsOnThrow;
    std::vector<Ref<SceneObject>> detectedObjectsOnReturn;
    // Targets located while holding the throw input, and the one flown at now.
    bool locateObjectstToTrackOnHoldEnabled = false;
    float lastTimeThrowObjectInputPressed = -1000;
    std::vector<Ref<Transform>> locatedEnemies;
    std::vector<Ref<Transform>> temporalLocatedEnemies;
    bool targetListToTrackActive = false;
    bool settingNextTargetFromListToTrack = false;
    Ref<Transform> objectToFollow;
    bool objectToFollowFound = false;
    Ref<Transform> currentObjectToFollowFromHoldThrowWeapon;
    Vector3 teleportPosition;
    float teleportDistanceOffset = 0;

    void start() override;

    // ---- the weapon in hand (called by the attack runner) ----
    void setNewGrabPhysicalObjectMeleeAttackSystem(grabPhysicalObjectMeleeAttackSystem* weapon);
    void removeGrabPhysicalObjectMeleeAttackSystem();
    // The weapon leaves the hand while it is away: flight and return stop where they are.
    void stopThrowStateOnRemoveMeleeWeapon();
    void cancelThrowObject();
    void setNewGrabPhysicalObjectSystem(grabPhysicalObjectSystem* newSystem);
    void setCurrentGrabbedWeaponInfo(int grabbedWeaponInfoIndex) {
        currentGrabbedWeaponInfoIndex = grabbedWeaponInfoIndex;
    }

    // ---- input ----
    void inputThrowOrReturnObject();
    void inputPressDownThrowObject() { setPressDownOrUpOnThrowObject(true); }
    void inputPressUpThrowObject() { setPressDownOrUpOnThrowObject(false); }
    void inputActivateTeleport();

    // ---- throw ----
    void throwObject();
    // Starts the flight; the throw task calls it, or something outside when the weapon has no
    // launch delay.
    void continueThrowObject();
    void setObjectThrownState(bool state);
    // Every collider on the trigger's layers touching the capsule of the weapon's sweep.
    std::vector<engine::Collider*> checkSurfacesDetectedRaycast(float capsuleRadius,
                                                                bool enableMainHitCombat);

    // ---- return and teleport ----
    void returnObject();
    void activateTeleport();

    // ---- hold to throw ----
    void setPressDownOrUpOnThrowObject(bool pressDown);
    void cancelHoldToThrowMeleeWeapon();
    void removeLocatedEnemiesIcons();

    // ---- setters and queries ----
    void setThrowObjectEnabledState(bool state);
    void setReturnObjectEnabledState(bool state) { returnObjectEnabled = state; }
    void setApplyDamageOnSurfaceDetectedOnReturnEnabledState(bool state) {
        applyDamageOnSurfaceDetectedOnReturnEnabled = state;
    }
    void setApplyDamageOnObjectReturnPathEnabledState(bool state) {
        applyDamageOnObjectReturnPathEnabled = state;
    }
    void setGeneralDamageMultiplierOnObjectReturnValue(float value) {
        generalDamageMultiplierOnObjectReturn = value;
    }
    void setGeneralDamageMultiplierOnReturnPathValue(float value) {
        generalDamageMultiplierOnReturnPath = value;
    }
    void setGeneralDamageOnSurfaceDetectedOnThrowValue(float value) {
        generalDamageOnSurfaceDetectedOnThrow = value;
    }
    void setThrowWeaponActionPausedState(bool state) { throwWeaponActionPaused = state; }
    void setThrowObjectInputPausedForStaminaState(bool state) {
        throwObjectInputPausedForStamina = state;
    }
    void setObjectThrownTravellingToTargetState(bool state) {
        objectThrownTravellingToTarget = state;
    }
    void setSurfacecNotFoundState(bool state) { surfaceNotFound = state; }
    bool isObjectThrownTravellingToTarget() const { return objectThrownTravellingToTarget; }
    bool isContinueObjecThrowActivated() const { return continueObjecThrowActivated; }
    bool isCurrentWeaponThrown() const { return objectThrown; }
    bool isReturningThrownObject() const { return returningThrownObject; }
    bool isTeleportInProcess() const { return teleportInProcess; }
    float getLastTimeObjectThrown() const { return lastTimeObjectThrown; }
    float getLastTimeObjectReturn() const { return lastTimeObjectReturn; }
    grabPhysicalObjectMeleeAttackSystem* getCurrentWeapon() const { return currentWeapon.get(); }

    const engine::MessageTable* messageTable() const override;

  private:
    // The weapon in hand and what was copied from it.
    Ref<grabPhysicalObjectMeleeAttackSystem> currentWeapon;
    Ref<Transform> currentWeaponTransform;
    Ref<engine::Rigidbody> currentWeaponRigidbody;
    Ref<Transform> objectRotationPoint;
    Ref<Transform> objectRotationPointParent;
    Ref<hitCombat> currentHitCombat;
    Ref<dualWieldMeleeWeaponObjectSystem> currentDualWield;
    Ref<Transform> raycastCheckTransfrom;
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    int currentGrabbedWeaponInfoIndex = -1;

    // Flight data.
    bool throwDirectionCalculated = false;
    bool cameraHitOnThrow = false;
    Vector3 cameraHitPointOnThrow;
    float capsuleCastRadius = 0;
    float capsuleCastDistance = 0;
    bool throwObjectWithRotation = false;
    bool returnObjectWithRotation = false;
    bool useSplineForReturn = false;
    bool ignoreRigidbodiesOnThrow = false;
    bool ignoreAttachToLocatedObject = false;
    bool useDownForce = false;
    float downForce = 0;
    float maxTimeOnAir = 0;
    Quaternion flightRotation;
    bool quickThrowActive = false;
    bool surfaceToQuicklyTeleportLocated = false;
    Vector3 quickTeleportPoint;
    Ref<SceneObject> quickTeleportSurface;
    float timeToReachSurfaceOnQuickTeleport = 0;
    bool attachedToCharacter = false;
    bool objectDetectedOnFlight = false;

    // Hold data.
    Ref<SceneObject> currentLocatedObject;
    Ref<SceneObject> previousLocatedObject;
    bool previousStrafeState = false;
    bool strafeChangedOnHold = false;
    std::string previousCameraState;
    bool cameraStateRemembered = false;
    bool bodyAimActive = false;
    bool damageReactionPausedHere = false;
    Trelvik::Audio::AudioElement locatedAudioElement;

    engine::TaskHandle throwCoroutine;
    engine::TaskHandle returnCoroutine;
    engine::TaskHandle teleportCoroutine;
    engine::TaskHandle locateCoroutine;
    engine::TaskHandle settleCoroutine;

    bool runnerActive() const;
    bool runnerAttackInProcess() const;
    bool runnerBlockActive() const;
    bool runnerCuttingModeActive() const;
    bool runnerCanUseWeaponsInput() const;
    bool playerOnGround() const;
    void setThrownEverywhere(bool state);
    void setShieldOnArm(bool state);
    void debugPrint(const std::string& text) const;
    bool isPlayerObject(const SceneObject* object) const;
    void strikeObject(SceneObject* object);
    void sendPush(SceneObject* object, Vector3 direction, const std::string& messageName,
                  float multiplier);
    void cutWithWeaponValues();
    void resetHitCombatForces();

    // Throw and flight (meleeCombatThrowReturnWeaponSystem.cpp).
    engine::Task throwObjectCoroutine();
    engine::Task flightCoroutine();
    void calculateThrowDirectionInfo();
    // One physics step of flight; true once the weapon has arrived.
    bool flightStep();
    void arriveAtSurface();
    void applyForceOnObjectDetectedOnThrowWeapon(SceneObject* surface);
    void checkSurfaceOnThrowWeapon(SceneObject* surface);
    void checkRemoteEvents(bool throwing, SceneObject* object);
    engine::Task settleIntoCharacterCoroutine();
    void recentrePivot();
    void dropWeaponThatCannotReturn();

    // Return and teleport (meleeCombatThrowReturnWeaponSystemReturn.cpp).
    engine::Task returnObjectCoroutine();
    void catchReturnedWeapon(Transform* hand, Vector3 holdPosition, Quaternion holdRotation);
    engine::Task teleportCoroutineTask();

    // Hold and target location (meleeCombatThrowReturnWeaponSystemHold.cpp).
    bool holdModeActive() const;
    void disableStatesFromHoldThrowWeapon();
    void checkBodyAimState(bool state);
    void setDamageReactionPausedState(bool state);
    engine::Task locateTargetsCoroutine();
    void stopLocateTargets();
    void releaseHoldInputs();
};
