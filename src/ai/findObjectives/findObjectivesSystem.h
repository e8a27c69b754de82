// The decision hub of a computer-run character. Each frame it perceives (a detection sphere
// around the character, line-of-sight rays, a vision cone), keeps the lists of detected
// enemies and friends, picks the closest enemy as its target, switches between the calm and
// the spotted state, and hands the fight to the behaviour of its attack type with two answers:
// whether the target is inside the attack distance and whether the character may attack now.
// When no enemy is known it follows a partner or lets the patrol run.
//
// The detection sphere is queried against the physics every `detectionInterval` seconds (each
// character at its own phase), and what entered or left it since the last query is reported as
// a trigger would: perception never tests every pair of characters every frame. A collider
// switched off and on between two queries is reported leaving and entering again, as a trigger
// sees it enter anew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/componentCache.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/collider.h"
#include "src/combat/health/healthManagement.h"
#include "src/prelude.h"

class AINavMesh;
class AIPatrolSystem;
class AIBehaviorInfo;
class characterFactionManager;
class changeAIAttackModeByDistance;
class playerController;
class noiseReactionData;
class AIViewTriggerSystem;
class vehicleHUDManager;
class usingDevicesSystem;

class findObjectivesSystem : public engine::Behaviour {
  public:
    enum class AIAttackType : int { none = 0, weapons = 1, closeCombat = 2, powers = 3, melee = 4 };

    struct enemyInfo {
        std::string Name;
        Ref<SceneObject> enemyGameObject;
        Ref<Transform> enemyTransform;
        Ref<Transform> placeToShoot;
        Ref<healthManagement> enemeyHealthManagement;
        Ref<playerController> enemyPlayerController;
        float lastTimeEnemyVisible = 0;
        float characterRadius = 0;
        bool isCharacter = false;
        bool isVehicle = false;
        bool isOtherType = false;
        // A vehicle's detected colliders (parts) that led to it.
        std::vector<Ref<SceneObject>> vehicleParts;
    };

    // ---- detection and vision ----
    LayerMask layerMask = ~(1 << 2);
    LayerMask layerToCheckTargets = ~0;
    bool ignoreTriggersOnTargetDetection = true;
    // Trigger colliders on these layers are still examined.
    bool checkLayerOnTriggerTargetDetection = false;
    LayerMask layerOnTriggerTargetDetection = 0;
    // An attacker farther than this is not detected when it hurts the character.
    bool useMaxDistanceRangeToDetectTargets = false;
    float maxDistanceRangeToDetectTargets = 0;
    // A target search also makes the detection sphere report everything inside it again.
    bool searchEnemiesAroundOnGetUpEnabled = true;
    bool avoidLoseTrackOfDetectedTargets = false;
    bool useVisionRange = true;
    float visionRange = 90;
    float minDistanceToAdquireTarget = 2;
    bool allowDetectionWhenTooCloseEvenNotVisible = false;
    bool checkRaycastToViewTarget = true;
    LayerMask layerToCheckRaycastToViewTarget = ~(1 << 2);
    bool canSeeHiddenTargets = false;
    bool canSeeTargetsOnStealthMode = false;
    bool useMaxTimeToLoseTargetIfNotVisible = false;
    float maxTimeToLoseTargetIfNotVisible = 4;
    float extraFieldOfViewRadiusOnSpot = 0;
    // After getting up, the vision cone is ignored for a moment.
    bool ignoreVisionRangeWhenGetUp = false;
    float timeToIgnoreVisionRange = 1;
    // The detection sphere's radius, and how often it is queried.
    float fovRadius = 10;
    float detectionInterval = 0.2f;

    // ---- attack ----
    float minDistanceToLookAtTarget = 6;
    bool attackAlwaysOnPlace = false;
    float maxRaycastDistanceToAlwaysAttackOnPlace = 200;
    float minDistanceToAttackOnPlace = 3;
    float maxDistanceToAttackOnPlace = 8;
    float maxRaycastDistanceToAttackOnPlace = 7;
    float minDistanceToDraw = 0;
    float minDistanceToAim = 0;
    float minDistanceToShoot = 0;
    float minDistanceToEnemyUsingWeapons = 2;
    Ref<AIBehaviorInfo> mainWeaponAIBehavior;
    float minDistanceToAimPower = 5;
    float minDistanceToShootPower = 4;
    float minDistanceToEnemyUsingPowers = 2;
    Ref<AIBehaviorInfo> mainPowerAIBehavior;
    float minDistanceToCloseCombat = 1.5f;
    float minDistanceToEnemyUsingCloseCombat = 1;
    Ref<AIBehaviorInfo> mainCloseCombatAIBehavior;
    float minDistanceToMelee = 1.5f;
    float minDistanceToEnemyUsingMelee = 1.5f;
    float minDistanceToMeleeAtDistance = 4.1f;
    float minDistanceToEnemyUsingMeleeAtDistance = 4;
    Ref<AIBehaviorInfo> mainMeleAIBehavior;
    bool useAbilitiesBehavior = false;
    Ref<AIBehaviorInfo> abilitiesAIBehavior;
    Ref<AIBehaviorInfo> turnBasedCombatAIBehavior;
    bool useMinAngleToTargetToAttack = true;
    float minAngleToTargetToAttack = 60;
    bool changeAttackModeBasedOnDistanceToTarget = false;
    Ref<changeAIAttackModeByDistance> mainDhangeAIAttackModeByDistance;
    bool ignoreWaitToAttackWithOtherAIAroundEnabled = false;
    float lookAtTargetSpeed = 10;
    // The character's camera rotation is reset when the character is set under its parent again.
    bool resetCameraRotationOnStart = false;

    // ---- partner and faction alerts ----
    bool followPartnerOnTrigger = true;
    std::string factionToFollowAsPartner = "Player";
    bool ignoreAttackTargetsIfFollowingPartner = false;
    bool alertFactionOnSpotted = false;
    float alertFactionRadius = 10;
    bool partnerFound = false;
    bool ignoreRandomWalkInFrontDirectionEnabled = true;
    // When the partner is dropped: too far, dead, or after a delay; where to go afterwards.
    bool removePartnerIfTooFarFromAI = false;
    float minDistanceToRemovePartner = 0;
    bool removePartnerIfDead = false;
    bool removePartnerAfterDelay = false;
    float delayToRemoveCurrentPartner = 0;
    bool returnToPositionWhenPartnerRemoved = false;
    Ref<Transform> positionToReturnAfterPartnerRemoved;
    // Partner state: its controller, when it was found, and the vehicle ridden with it.
    Ref<playerController> playerControllerPartner;
    float lastTimePartnerFound = 0;
    Ref<SceneObject> currentVehicle;
    // Do not ride with the partner: follow its vehicle on foot at the vehicle's radius.
    bool ignoreCheckPartnerOnVehicle = false;
    bool followingPartnerDrivingOnFoot = false;
    bool currentVehicleFull = false;

    // ---- threats in view ----
    bool checkThreatsEnabled = true;
    float timeToCheckSuspect = 0;
    bool pauseMovementWhenCheckingThreats = false;

    // ---- looking, strafing, running away ----
    bool strafeModeActive = false;
    float minDistanceToTargetToUseStrafeMode = 0;
    LayerMask layerMaskToRaycastToWander = ~(1 << 2);
    // With attack type none: run away from the target instead of attacking it.
    bool avoidEnemies = false;
    bool disableAvoidEnemiesOnTargetLost = false;
    bool pauseLookAtTargetDebug = false;
    bool pauseLookAtDirectionDebug = false;
    bool showGizmo = false;
    float delayToEnableViewTriggerAfterTargetLost = 1;
    std::string surprisedCharacterStateName = "Surprised";

    // ---- wandering (its interruption: a flight or a threat stops a wander) ----
    bool wanderEnabled = false;
    // The wandering switch as the scene set it, restored after a search for a vehicle.
    bool originalWanderEnabled = false;
    bool useCustomMovementSpeedOnWonder = false;
    bool useEventsOnInterruptWanderState = false;
    Event<> eventsOnInterruptWanderState;
    // Waits between walks (seconds) and walk radius (metres), each a (min, max) range.
    Vector2 delaySecondsToWanderToRandomPositionRange = Vector2(2, 5);
    Vector2 wanderPositionRange = Vector2(3, 8);
    bool useMaxDistanceToWanderFromInitialPosition = false;
    float maxDistanceToWanderFromInitialPosition = 0;
    bool wanderAlwaysFartherFromInitialPosition = false;
    bool useRandomMovementSpeedOnWander = false;
    Vector2 randomRangeMovementSpeedOnWander = Vector2(0.5f, 1);
    float movementSpeedOnWander = 0;
    bool useEventOnWanderPositionReached = false;
    Event<> eventOnWanderPositionReached;
    struct wanderingInfo {
        std::string Name;
        bool isCurrentState = false;
        Event<> eventOnWanderPositionReached;
    };
    bool useEventsOnWanderingInfoListOnPositionReached = false;
    std::vector<wanderingInfo> wanderingInfoList;
    // Wander state: paused by scene logic, the wait drawn, the last point's distance from home.
    bool wanderStatePaused = false;
    float currentWaitTimeToCalculateNextWanderPosition = 0;
    float lastWanderPositionDistance = 0;
    int currentWanderingInfo = -1;
    bool wanderingInfoAssigned = false;
    bool wanderInitialPositionTaken = false;
    Vector3 wanderInitialPosition;

    // ---- hearing ----
    bool canHearNoises = true;
    bool checkNoiseDecibels = false;
    float decibelsDetectionAmount = 0.1f;
    LayerMask layerToCheckNoises = ~(1 << 2);
    // The ground below a noise is searched from 1 m above it down to this length.
    float raycastDistanceToCheckNoises = 2;
    float timeToCheckNoise = 4;
    bool useMaxHearDistance = false;
    float maxHearDistance = 0;
    bool checkNoisesEvenIfPartnerFound = true;
    bool useEventOnStartCheckNoise = false;
    Event<> eventOnStartCheckNoise;
    bool useNoiseReactionInfo = false;
    bool checkRegularNoiseStateIfReactionInfoNotFound = true;
    Ref<noiseReactionData> mainNoiseReactionData;
    bool returnToPositionWhenNoiseChecked = false;
    Ref<Transform> positionToReturnAfterNoiseChecked;
    bool adjustPlayerRotationAfterNoiseChecked = false;
    // Walking back to a place once the last target is lost.
    bool returnToPositionAfterNoEnemiesFound = false;
    Ref<Transform> positionToReturnAfterNoEnemiesFound;
    bool adjustPlayerRotationAfterNoEnemiesFound = false;
    bool adjustPlayerRotationAfterPlayerRemoved = false;
    std::string wonderingCharacterStateName = "Wondering";

    // ---- 2.5D mode: the character moves on the camera's play plane ----
    bool activate2_5dModeOnStart = false;
    bool moveInXAxisOn2_5dMode = false;
    float lookAtTargetSpeedOn2_5dMode = 20;
    float cameraVerticalRotationSpeedOn2_5dMode = 0;
    float cameraHorizontalRotationSpeedOn2_5dMode = 0;
    // Once, on the first frame: switch the mode on when the main player's camera shows a 2.5D view.
    bool checkIf2_5ModeActiveOnSceneOnStart = false;
    bool ignoreEnableOrDisable2_5dMode = false;
    Event<> eventOnEnable2_5dMode;
    Event<> eventOnDisable2_5dMode;

    // ---- events ----
    bool useEventOnSpotted = false;
    Event<> eventOnSpotted;
    bool useEventOnNoEnemies = false;
    Event<> eventOnNoEnemies;
    // The first enemy listed.
    bool useEventOnAnyTargetDetected = false;
    Event<> eventOnAnyTargetDetected;
    // A partner found by the detection sphere while calm.
    bool useEventOnPartnerFound = false;
    Event<> eventOnPartnerFound;
    // The target acquired and the target lost, each with the target.
    bool useEventToSendCurrentTarget = false;
    Event<SceneObject*> eventToSendCurrentTarget;
    bool useEventToSendRemovedTarget = false;
    Event<SceneObject*> eventToSendRemovedTarget;
    // Resume patrol, partner following and the threat reset only this long after the spotted
    // state ends.
    bool useDelayToResumeActivityAfterOnSpottedDisable = false;
    float delayToResumeActivityAfterOnSpottedDisable = 0;
    bool alertFactionFromPlayerOnDeath = false;
    // The characters around are told of this one as detected, and of its death.
    bool addAndRemoveEnemyAroundToDetectedPlayers = false;
    std::string sendCharacterAroundToAddName = "Add Character Around";
    std::string sendCharacterAroundToRemoveName = "Remove Character Around";
    bool sendRemoveEnemyAroundOnDeath = false;
    bool showDebugPrint = false;

    // ---- references (scene data) ----
    Ref<SceneObject> AIGameObject;
    Ref<playerController> playerControllerManager;
    Ref<AINavMesh> AINavMeshManager;
    Ref<AIPatrolSystem> AIPatrolManager;
    // A patrol is assigned (taken on the first frame).
    bool AIPatrolManagerLocated = false;
    Ref<characterFactionManager> factionManager;
    // The character's devices system; without one, the one its registry names is used.
    Ref<usingDevicesSystem> usingDevicesManager;
    usingDevicesSystem* devicesSystem();
    // The view pivot: origin of every sight ray, turned towards what the character looks at.
    Ref<Transform> rayCastPosition;
    // The separate view-cone trigger that reports suspects; optional.
    Ref<AIViewTriggerSystem> mainAIViewTriggerSystem;

    // ---- run-time state ----
    std::vector<Ref<SceneObject>> enemies;
    std::vector<enemyInfo> enemyInfoList;
    std::vector<Ref<SceneObject>> notEnemies;
    std::vector<Ref<SceneObject>> fullEnemyList;
    Ref<SceneObject> targetToAttack;
    Ref<Transform> placeToShoot;
    Ref<Transform> currentEnemyTransform;
    Vector3 currentEnemyPosition;
    Ref<SceneObject> previousEnemy;
    bool currentEnemyInfoStored = false;
    Ref<playerController> currentPlayerController;
    bool targetIsCharacter = false;
    float lastTimeEnemyVisible = 0;
    bool seeingCurrentTarget = false;
    bool AICanSeeCurrentTarget = false;
    bool AICanDetectCurrentTarget = false;
    bool hasBeenAttacked = false;
    bool enemyAlertActive = false;
    bool onSpotted = false;
    float lastTimeSpotted = 0;
    // Set when a target is lost: the return after no enemies may start, and the view pivot
    // turns back to level.
    bool checkIfReturnCompleteActive = false;
    bool resetVerticalCameraRotationActive = false;
    float currentFovRadius = 0, originalFOVRadius = 0;
    bool ignoreVisionRangeActive = false;
    AIAttackType attackType = AIAttackType::none;
    Ref<AIBehaviorInfo> currentAIBehavior;
    bool currentAIBehaviorAssigned = false;
    float currentDistanceToTarget = 0;
    float currentPathDistanceToTarget = 0;
    bool attackTargetDirectly = false;
    bool targetIsVisible = false;
    bool insideMinDistanceToAttack = false;
    bool minRangeToActivateAttackBehaviorActive = false;
    bool canUseAttackActive = false;
    bool canAttackOnMinimumAngle = false;
    float currentAngleWithTarget = 0;
    bool lookingAtTargetPosition = false;
    bool currentMeleeWeaponAtDistance = false;
    bool behaviorStatesPaused = false;
    bool AIPaused = false;
    bool AIDead = false;
    // Getting up: targets wait until the controller can move again; the cone may be ignored.
    bool gettingUpActive = false;
    float lastTimePaused = 0;
    bool checkingIfCanMoveAfterGettingUp = false;
    bool searchingWeapon = false, searchingObject = false;
    bool turnBasedCombatActionActive = false;
    // The character sits on a vehicle (set when it is seated, cleared when it gets off).
    bool characterOnVehicle = false;
    bool locked2_5dModeActive = false;
    bool checkTargetsOnTriggerPaused = false;
    // A timed pause of trigger detection: when it has passed the trigger reports everything
    // inside it again.
    float checkTargetsOnTriggerPausedDuration = 0;
    float lastTimeCheckTargetsOnTriggerPaused = 0;
    float originalLookAtTargetSpeed = 10;
    bool checkIf2_5ModeActiveOnSceneDone = false;
    bool targetDetectionActiveOnPausedAIState = false;
    bool randomWalkPositionActive = false;
    Ref<Transform> AIParent;
    bool AIParentChecked = false;
    Ref<Transform> AITransform;
    Ref<Transform> emptyTargetPositionTransform;
    float originalMinDistanceToDraw = 0, originalMinDistanceToAim = 0,
          originalMinDistanceToShoot = 0, originalMinDistanceToAimPower = 0,
          originalMinDistanceToShootPower = 0, originalMinDistanceToCloseCombat = 0,
          originalMinDistanceToMelee = 0;
    Vector3 originalRayCastPosition;
    // The controller's ground state, as last handed to the navigation driver.
    bool onGroundCheck = false;
    // The length of rays without a limit, and the starting minimum of distance scans.
    float longDistance = 100000;

    // Hearing: the noise being checked, or the position fled from.
    bool checkingNoiseActive = false;
    float currentTimeCheckingNoise = 0;
    bool runningAwayFromPosition = false;
    Vector3 lastPositionBeforeRunningAwayFromPosition;
    float distanceFromRunningAwayPosition = 0;
    Ref<Transform> currentPositionToReturn;
    bool returningToPositionActive = false;
    bool adjustRotationOnReturnToPositionActive = false;
    // A suspect in view is being checked (seen or not); noises wait until it is done.
    Ref<SceneObject> posibleThreat;
    bool possibleThreatDetected = false;
    bool checkingThreatVisible = false;
    bool checkingThreatNotVisible = false;
    bool threatInfoStored = false;
    float timeToCheckThreat = 0;
    float timeWithoutThreatFound = 0;
    bool seeingCurrentThreath = false;
    float speedMultiplier = 1;
    Ref<Transform> temporalPlaceToShoot;
    Ref<healthManagement> temporalHealthManagementToCheck;
    bool targetIsVehicle = false;
    bool targetIsOtherType = false;
    // The target vehicle's damage receiver.
    Ref<healthManagement> currentVehicleToAttack;
    // The record of the current target, taken when the target is set up.
    enemyInfo currentEnemyInfo;
    bool previousEnemyAssigned = false;
    bool targetIsDriving = false;
    // The vehicle found by the latest faction test of an object without a faction.
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    // The object examined by the partner rule.
    Ref<SceneObject> objectToCheck;
    // Fleeing from the target (attack type none with avoidEnemies).
    bool runningAway = false;
    // Strafing: wanted, done by the navigation driver, switched on the controller by this core.
    bool strafeCurrentlyActive = false;
    bool strafeModeOnControllerActiveState = false;
    bool ignoreLookAtDirectionActive = false;
    bool wanderStateActive = false;
    bool waitingToCalculateNextWanderPosition = false;
    bool checkingIfWanderPositionReached = false;
    float lastTimeWanderPositionCalculated = 0;

    // The target a turn-based fight gives this fighter for its turn.
    Ref<SceneObject> possibleTargetForTurnBasedCombatSystem;
    // The partner followed, and whether partner removal is paused (turn-based combat).
    Ref<SceneObject> partner;
    bool removePartnerPaused = false;

    void start() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

    // ---- pause ----
    void pauseAction(bool state);
    void setAIPausedState(bool state) { AIPaused = state; }
    bool isAIPaused() const { return AIPaused; }
    void setTargetDetectionActiveOnPausedAIState(bool state) {
        targetDetectionActiveOnPausedAIState = state;
    }
    void setCheckTargetsOnTriggerPausedState(bool state) { checkTargetsOnTriggerPaused = state; }
    void setSearchigWeaponState(bool state) { searchingWeapon = state; }
    bool isSearchingWeapon() const { return searchingWeapon; }
    void setSearchingObjectState(bool state) { searchingObject = state; }
    bool isSearchingObject() const { return searchingObject; }
    // Stores the duration and stamps the clock; the frame lifts a trigger pause once it passed.
    void setPauseTargetDetectionOnTriggerDuration(float newDuration);

    // ---- detection and lists (findObjectivesSystemTargets.cpp) ----
    void checkTriggerInfo(engine::Collider& col, bool isEnter);
    void checkPartnerOnTrigger(SceneObject* object);
    void checkObject(SceneObject* objectToCheck);
    virtual void setObjectOutOfRange(SceneObject* objectToCheck);
    bool checkCharacterFaction(SceneObject* character, bool damageReceived);
    void enemyDetected(SceneObject* objectToCheck);
    void enemyLost(SceneObject* objectToCheck) { removeEnemy(objectToCheck); }
    void addEnemy(SceneObject* enemy);
    void removeEnemy(SceneObject* enemy);
    void addNotEnemey(SceneObject* other);
    void removeNotEnemy(SceneObject* other);
    void enemyAlert(SceneObject* target);
    void checkShootOrigin(SceneObject* attacker);
    void checkCharactersAroundAI();
    void sendSignalToRemoveCharacterAsTarget(SceneObject* objectToRemove);
    virtual void removeCharacterAsTargetOnSameFaction();
    void searchEnemiesAround();
    virtual void resetAITargets();
    virtual void clearFullEnemiesList();
    virtual void forceFovTriggerToDetectAnythingAround();

    // ---- target choice (findObjectivesSystemChoice.cpp) ----
    void closestTarget();
    void setExtraMinDistanceForTarget(const enemyInfo& info);
    // `enemies` holds the object.
    bool isEnemyListed(const SceneObject* object) const;
    bool checkIfTargetIsPhysicallyVisible(SceneObject* targetToCheck, bool checkingSuspect);
    void targetAdquired();
    void removeTargetInfo();
    void checkEventOnSpottedStateChange();
    void resumeRegularActivity();
    void alertAIFactionFromTargetToAttack(SceneObject* newTarget);
    // With a current target: a draw from 0 to 99 below the amount chooses and acquires it.
    void checkIfAIDetectsTargetOnRangeOutOfViewWithProbability(int probablityAmount);
    void alertAIFactionToSearchAndAttackPlayer();
    void alertAIFactionToSearchAndAttackPlayerOnDeath();
    void checkEventsToSendTargetDetected(bool state, SceneObject* newTarget);
    void stopEnableViewTriggerCoroutine();
    // (Re)starts the delayed resume, or stops it.
    void checkResumeRegularActivity();
    void stopResumeRegularActivityCoroutine();

    // ---- attack dispatch (findObjectivesSystemAttack.cpp) ----
    void checkTargetToAttack();
    void setAttackMode(bool attackTargetDirectlyValue, bool targetCurrentlyVisible);
    bool checkIfMinimumAngleToAttack();
    // The aiming line of sight; the answer is kept in `checkingIfTargetVisibleResult`.
    bool checkIfTargetVisible(float raycastDistance);
    bool checkingIfTargetVisibleResult = false;
    float getDistanceToTarget() const;
    float getRemainingPathDistanceToTarget() const;
    void updateCurrentPathDistanceToTargetValue();
    // The height between the character and the last known enemy position; 0 without one.
    float getVerticalDistanceToCurrentEnemyPosition() const;
    float getCurrentDistanceToTarget() const;
    bool getCanReachCurrentTargetValue() const;
    void setWeaponsAttackMode();
    void setPowersAttackMode();
    void setCloseCombatAttackMode();
    void setMeleeAttackMode();
    void disableAttackMode();
    void stopAnDisableAttackMode();
    void setExtraMinDistanceState(bool state, float extraDistance);
    // A new close-combat (melee) attack distance; it also becomes the original that the extra
    // distance of a wide target is added to.
    void setNewMinDistanceToCloseCombat(float value);
    void setNewMinDistanceToMelee(float value);
    void setNewMinDistanceToEnemyUsingCloseCombat(float value);
    // The sight-ray origin at local up x `offsetValue` (a body of another height), or back at
    // the place it had on start.
    void setRayCastPositionOffsetValue(float offsetValue);
    void setOriginalRayCastPositionOffsetValue();
    void resetBehaviorStates();
    void resetAttackState();
    void setBehaviorStatesPausedState(bool state);
    virtual void setWaitToActivateAttackActiveState(bool state);
    virtual void setUseRandomWalkEnabledState(bool state);
    virtual void setOriginalUseRandomWalkEnabledState();
    void setDrawOrHolsterWeaponState(bool state);
    void stopCurrentAttackInProcess();
    void changeCurrentAttackMode(const std::string& newModeName);
    bool isAIBehaviorAttackInProcess();
    void dropWeapon();
    void checkNoWeaponsAvailableState();
    void updateWeaponsAvailableValue();
    void checkAIBehaviorStateOnCharacterSpawn();
    void checkAIBehaviorStateOnCharacterDespawn();
    void setTurnBasedCombatActionActiveState(bool state);
    // Refuses (true) or allows partner removal, here and in the navigation driver.
    void setRemovePartnerPausedState(bool state);
    // Turns the view pivot towards the point to shoot at.
    void lookAtCurrentPlaceToShoot();
    // The turn-based fight's target for this fighter, when it has one, becomes the one to look at.
    void setPossibleTargetForTurnBasedCombatSystemAsCustomTargetToLook();
    void setPossibleTargetForTurnBasedCombatSystem(SceneObject* newTarget);
    // During a turn-based action only: handed to the turn-based brain.
    void setIsCurrentCharacterTurn(bool state);
    void setAIOnPlayerTeamState(bool state);
    void setCurrentCharacterTurnTarget(SceneObject* newTarget);

    // ---- named forwards to each attack type's brain (findObjectivesSystemBrains.cpp) ----
    void updateFireWeaponsBehavior();
    void updatePowersBehavior();
    void updateCloseCombatBehavior();
    void updateMeleeBehavior();
    void updateFireWeaponsAttack();
    void updatePowersAttack();
    void updateCloseCombatAttack();
    void updateMeleeAttack();
    void updateFireWeaponsInsideMinRange();
    void updatePowersInsideMinRange();
    void updateCloseCombatInsideMinRange();
    void updateMeleeInsideMinRange();
    // Runs the abilities brain beside the current one, or stops it.
    void setUseAbilitiesBehaviorState(bool state);
    bool isAttackTargetDirectlyActive() const { return attackTargetDirectly; }
    bool isAttackAlwaysOnPlace() const { return attackAlwaysOnPlace; }
    void setAttackAlwaysOnPlace(bool state);
    void toggleAttackAlwaysOnPlace();
    // Switching it off forgets the targets, so that they are found again.
    void setIgnoreAttackTargetsIfFollowingPartnerState(bool state);
    // The melee weapon attacks at a distance: its own stopping and attack distances.
    void setMeleeAttackModeAtDistanceState(bool state);
    bool isIgnoreWaitToAttackWithOtherAIAroundEnabled() const {
        return ignoreWaitToAttackWithOtherAIAroundEnabled;
    }
    // The given object's aim point becomes the place to shoot at.
    void setCustomTargetToLook(SceneObject* newTarget);
    // Walks to a random point within `radius` of the character; 0 goes back to the target.
    void setRandomWalkPositionState(float radius);
    // Uses an object through the character's devices system (a brain picking up a weapon).
    void takeObject(SceneObject* newObject);

    // ---- threats (findObjectivesSystemThreats.cpp) ----
    void checkSuspect(SceneObject* currentSuspect);
    void cancelCheckSuspect(SceneObject* currentSuspect);
    void checkPossibleThreatValues(SceneObject* objectToCheck);
    void cancelCheckPossibleThreatValues(SceneObject* objectToCheck);
    void checkCurrentThreat();
    void resetCheckThreatValues();
    bool canCheckSuspect(int suspectLayer) const;
    bool isCheckingThreat() const { return checkingThreatVisible || checkingThreatNotVisible; }

    // ---- looking, strafing and running away (findObjectivesSystemLook.cpp) ----
    void lookAtTarget(Transform* objective);
    void lookAtDirection(Vector3 direction);
    void resetRayCastPositionLocalRotation();
    void resetLookAtDirection();
    void setLookingAtTargetPositionState(bool state) { lookingAtTargetPosition = state; }
    bool isLookingAtTargetPosition() const { return lookingAtTargetPosition; }
    void setIgnoreLookAtDirectionActiveState(bool state) { ignoreLookAtDirectionActive = state; }
    void checkStrafeMode(bool state);
    void setStrafeModeActive(bool state) { strafeModeActive = state; }
    void setignoreRandomWalkInFrontDirectionEnabledState(bool state) {
        ignoreRandomWalkInFrontDirectionEnabled = state;
    }
    void checkTargetToRunAway();
    void setAvoidEnemiesState(bool state) { avoidEnemies = state; }
    void setRunningAwayState(bool state) { runningAway = state; }
    void setIgnoreVisionRangeActiveState(bool state) { ignoreVisionRangeActive = state; }
    // The frame's arrival at a return position: turn towards it and end the return.
    void checkReturnToPositionArrival();
    // Walks back to the place set for when no enemy is left.
    void returnToPositionAfterNoEnemies();
    // Once, with a parent: the character and its camera are set under the parent again with
    // the parent's rotation reset.
    void checkAIParent();
    // Turns the view pivot back towards level while the reset is on.
    void resetVerticalCameraRotation();
    bool isRunningAwayFromPosition() const { return runningAwayFromPosition; }

    // ---- wander interruption ----
    void disableWanderValues();
    void checkIfInterruptWanderState();
    void checkIfUseEventsOnInterruptWanderState();
    void disableWanderState();
    void setWanderEnabledState(bool state) { wanderEnabled = state; }
    void setOriginalWanderEnabled() { wanderEnabled = originalWanderEnabled; }
    // The frame's wander step: wait, pick a reachable point near, walk there, wait again.
    void checkWanderState();
    void setWanderStatePaused(bool state);
    bool isWanderStatePaused() const { return wanderStatePaused; }
    // Makes every entry of that name the current wandering state.
    void setWanderingInfoState(const std::string& nameToSearch);
    // Where wandering is measured from: the character's parent, else where it first wandered.
    Vector3 getWanderInitialPosition();

    // ---- forwarded to the navigation driver ----
    void placeAIOnNewPosition(Vector3 newPosition);
    void setAINewRotation(Vector3 newRotation);
    void activateJumpExternally(float jumpDistance);
    void setJumpPower(float value);
    void setOriginalJumpPower();
    bool isAIOnGround() const;
    bool isActionActive() const;
    void resetAIToOriginalPosition();

    SceneObject* getCurrentTargetToAttack() const { return targetToAttack.get(); }
    SceneObject* getAIGameObject() const { return AIGameObject.get(); }
    Vector3 getCurrentEnemyPosition() const { return currentEnemyPosition; }
    bool isTurnBasedCombatActionActive() const { return turnBasedCombatActionActive; }
    bool isOnSpotted() const { return onSpotted; }
    AINavMesh* getAINavMesh() const { return AINavMeshManager.get(); }

    // ---- hearing (findObjectivesSystemNoise.cpp) ----
    void checkNoisePosition(Vector3 noisePosition, float noiseDecibels, bool forceNoiseDetection,
                            int noiseID);
    // The ground point below a noise (lifted 0.3 m along the surface's normal); zero for none.
    Vector3 getPositionFromRaycastAll(Vector3 originPosition, bool useMaxDistance,
                                      float maxDistanceToCheck);
    void checkIfResumeAfterCheckingNoise();
    void resetCheckingNoiseState();
    void setUseNoiseReactionInfoState(bool state) { useNoiseReactionInfo = state; }
    void setMainNoiseReactionData(noiseReactionData* data);
    bool isCheckingNoise() const { return checkingNoiseActive; }

    // ---- partner ----
    void removePartner();
    void addPlayerAsPartner(SceneObject* objectToCheck);
    void removeCurrentPartner();
    // The partner the navigation driver follows; may be none.
    Transform* getCurrentPartner() const;
    // Around a character action: true pauses a running patrol, false resumes it (or follows
    // the partner again).
    void checkPauseOrResumePatrolStateDuringActionActive(bool state);
    // The frame's partner step: into and out of the partner's vehicle, a dead partner dropped.
    void checkPartnerState();
    // After the partner is dropped: back to the patrol, or to the set return position.
    void checkIfResumeAfterRemovingPartner();
    // The frame's partner drops: too far away, or after the delay.
    void checkPartnerRemovalByDistanceOrDelay();
    void sendRemoteEventToPartner(const std::string& remoteEventName);
    void enterOnVehicle(SceneObject* newVehicleObject);
    void removeStateOnVehicle();
    void setFollowPartnerOnTriggerState(bool state) { followPartnerOnTrigger = state; }
    void setRemovePartnerAfterDelayState(bool state) { removePartnerAfterDelay = state; }
    void setDelayToRemoveCurrentPartnerValue(float value) { delayToRemoveCurrentPartner = value; }
    void setIgnoreCheckPartnerOnVehicleState(bool state) { ignoreCheckPartnerOnVehicle = state; }
    bool isPartnerFound() const { return partnerFound; }
    bool isCharacterOnVehicle() const { return characterOnVehicle; }

    // ---- services other subsystems call ----
    virtual void setAICharacterOnVehicle(SceneObject* newVehicle);
    virtual void getOffFromVehicle();
    virtual void enableOrDisable2_5ModeOnAIWithPivotPositionValues(
        bool state, Vector3 newLockedCameraPivotPosition, bool moveInXAxisOn2_5dModeState);
    // The 2.5D mode on or off: the controller, its camera and the navigation driver follow.
    void enableOrDisable2_5ModeOnAI(bool state);
    // In 2.5D mode the coordinate off the play plane becomes the camera pivot's (Z when moving
    // along X, else X); otherwise the position is returned unchanged.
    Vector3 clampPositionTo2_5dMode(Vector3 newPosition) const;
    void setMoveInXAxisOn2_5dModeState(bool state) { moveInXAxisOn2_5dMode = state; }
    bool isLocked2_5dModeActive() const { return locked2_5dModeActive; }

  private:
    bool targetVisibleOnAim(float raycastDistance);
    bool setUpDone = false;
    engine::TaskHandle viewTriggerTask;
    engine::TaskHandle resumeActivityTask;
    engine::Task resumeRegularActivityAfterDelay();
    SceneObject* viewTriggerObject() const;
    engine::Task enableViewTrigger();
    float nextDetectionTime = 0;
    // What the detection sphere held at the last query, each collider with the world's number
    // for its registration then (a collider switched off and on since comes back under another).
    struct detectedCollider {
        Ref<engine::Collider> collider;
        std::uint32_t serial = 0;
        // Dropped as out of range while still inside (a character hiding): reported as
        // entering again once the character is visible to computer-run characters.
        bool dropped = false;
    };
    std::vector<detectedCollider> inside;
    void firstFrameSetUp();
    void queryDetectionSphere();
    void forEachBehaviour(void (AIBehaviorInfo::*call)());
    void selectAttackMode(AIAttackType type, float stoppingDistance, AIBehaviorInfo* behaviour);
    void brainUpdate();
    void permissionStep(bool targetCurrentlyVisible);
    // applyDamage::isVehicle of the target, asked every frame of a fight: the target's damage
    // receivers are remembered until its components change.
    bool attackTargetIsVehicle();
    engine::ComponentCache<healthManagement> targetReceivers;
    void runAwayFromNoise(Vector3 noisePosition, bool useMaxDistance, float maxDistance);
    // One frame of a noise check: the time spent looking around once the spot is reached.
    void updateNoiseCheck();
};
