// The navigation driver of a computer-run character: given a target transform it works out
// each frame where the character should stand (stopping distance per kind of target, backing
// away, running away, patrol points), keeps a path to that point up to date through the
// character's navigation agent (which only plans), and hands the agent's desired velocity to
// the character motor as an `AINavMeshMoveInfo`, so the character moves with the player's own
// locomotion. It jumps over off-mesh links and pauses and resumes with the rest of the AI.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/navigation/navMeshPath.h"
#include "src/ai/AINavMeshMoveInfo.h"
#include "src/prelude.h"

class playerController;
class playerCamera;
class remoteEventSystem;

namespace engine {
class NavMeshAgent;
class LineRenderer;
}

class AINavMesh : public engine::Behaviour {
  public:
    // ---- settings ----
    float walkSpeed = 1;
    float patrolSpeed = 0;
    float maxDistanceToRecalculatePath = 1;
    bool smoothSpeedWhenCloseToTarget = true;
    float updateNavMeshPositionRate = 0.5f;
    float updateNavMeshPositionRate2_5d = 0.6f;
    float calculatePathRate = 0.5f;
    bool getClosestPositionIfTargetCantBeReached = true;
    bool ignoreLookAtTargetDirection = false;
    float minDistanceToTargetNotVisibleMultiplier = 0.5f;
    float minDistanceToTargetNotVisibleClamp = 1.5f;
    bool useMinDistanceOffsetItTargetReached = false;
    float currentDistanceToTargetOffset = 0;
    float minDistanceToFriend = 0;
    float minDistanceToEnemy = 0;
    float minDistanceToObjects = 0;
    float minDistanceToMoveBack = 0;
    bool checkOffMeshLinkJumpsEnabled = true;
    bool checkDistanceOnOffMeshLink = false;
    float minDistanceOnOffMeshLink = 0;
    bool checkHorizontalDistanceOnOffMeshLink = false;
    float minHorizontalDistanceOnOffMeshLink = 0;
    bool checkVerticalDistanceOnOffMeshLink = false;
    float minVerticalDistanceOnOffMeshLink = 0;
    bool adjustJumpPowerToDistance = true;
    float regularJumpPower = 6;
    float maxJumpPower = 15;
    float jumpMultiplierPercentage = 0.5f;
    float minDistanceToRunFromTarget = 10;
    bool setInitialTarget = false;
    Ref<Transform> initialTargetTransform;
    bool setMainPlayerAsTarget = false;
    std::string addAIToFriendListManagerEventName = "Add AI To Friend List Manager";
    std::string removeAIToFriendListManagerEventName = "Remove AI From Friend List Manager";
    bool addAIAsPlayerPartner = true;
    // Stepping aside when the followed partner comes too close.
    bool checkToLeaveSpaceToPartner = false;
    float minDistanceWithPartner = 0, maxDistanceToReturnWithPartner = 0;
    // Guiding a partner to a place: the guide stops while the partner is out of range.
    float maxDistanceToPartnerWhenGuidingHim = 10;
    float targetToGuideOutOfRangeLerpSpeed = 10;
    float distanceOffsetToSetGuideBackToRange = 1;
    bool returnToTargetToGuideWhenOutOfRange = false;
    float maxDistanceToReturnToTargetToGuide = 0;
    bool useDynamicObstacleDetection = false;
    // Avoidance turns in degrees for obstacles nearer than 3, 2 and 1 m.
    float minObstacleRotation = 45, mediumObstacleRotation = 65, maximumObstacleRotation = 85;
    LayerMask dynamicObstacleLayer = 0;
    bool useDynamicObstacleWhenTargetIsEnemyEnabled = true;
    // Blend rate of the avoidance direction, per second of physics time.
    float dynamicAvoidSpeed = 4;
    float dynamicRaycastDistanceForward = 3, dynamicRaycastDistanceDiagonal = 0.5f,
          dynamicRaycastDistanceSides = 1, dynamicRaycastDistanceAround = 4;
    bool showDynamicObstacleDebugPrint = false;
    bool pauseMovementToTarget = false;
    Event<> eventToPauseAI, eventToResumeAI, eventOnPartnerFound, eventOnDeath, eventOnAlive;
    bool showDebugPrint = false;
    bool showMoveInputDebugPrint = false;
    bool showSetAgentDestinationDebugPrint = false;
    // Development drawing: debug lines of the driver's checks (see the vehicle driver).
    bool showGizmo = false;
    // A line along the path's corners: white complete, yellow partial, red invalid.
    bool showPathRenderer = false;

    // ---- references (scene data) ----
    Ref<engine::NavMeshAgent> agent;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> rayCastPosition;
    Ref<SceneObject> AIGameObject;
    Ref<Transform> AITransform;

    // ---- run-time state ----
    Ref<Transform> currentTarget;
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool attacking = false, following = false, waiting = false, hiding = false;
    bool followingTarget = false;
    bool initialTargetChecked = false;
    bool navMeshPaused = false;
    bool patrolling = false;
    bool patrollingPaused = false;
    bool runFromTarget = false;
    bool reverseMoveInputDirectionActive = false;
    bool calculateMoveValueWithDirectionToTargetActive = false;
    bool moveNavMeshPaused = false;
    bool moveNavMeshPausedDuringAction = false;
    bool turnBasedCombatActionActive = false;
    bool locked2_5dModeActive = false;
    bool moveInXAxisOn2_5dMode = false;
    bool AIDead = false;
    bool onGround = false;
    float currentDistanceToTarget = 0;
    float currentMinDistance = 0;
    bool useCustomMinDistance = false;
    float customMinDistance = 0;
    bool useHalfMinDistance = false;
    bool rangeToTargetReached = false;
    bool moveToTargetActive = false;
    float originalMinDistanceToFriend = 0;
    float originalMinDistanceToEnemy = 0;
    float navSpeed = 1;
    bool useCustomNavMeshSpeed = false;
    float customNavMeshSpeed = 0;
    float originalAIWalkSpeed = 1;
    bool originalUseDynamicObstacleDetection = false;
    // Obstacle avoidance state.
    bool obstacleDetected = false;
    bool obstacleOnForward = false, obstacleOnRight = false, obstacleOnLeft = false,
         obstacleOnRightForward = false, obstacleOnLeftForward = false;
    int numberOfObstacleDirectionDetected = 0;
    float obstacleDistance = 0;
    bool moveToRight = true;
    Vector3 avoidDirection, newMoveDirection, currentMoveDirection, currentUp, currentForward;
    bool ignoreGetClosestPositionIfTargetCantBeReached = false;
    Vector3 currentPosition, targetCurrentPosition, targetTransformUp, currentTargetPosition;
    Vector3 currentDestinationPosition, lastTargetPosition, lastPathTargetPosition, samplePosition;
    float positionOffset = 0.1f;
    Vector3 targetOffset, desiredVelocity, currentMovementDirection, currentMoveInput;
    engine::NavMeshPath currentNavMeshPath;
    engine::NavMeshPathStatus currentNavMeshPathStatus = engine::NavMeshPathStatus::PathInvalid;
    // The corners of `currentNavMeshPath` as last computed.
    std::vector<Vector3> pathCorners;
    bool canReachCurrentTarget = false;
    bool usingSamplePosition = false;
    float lastTimeCalculatePath = -1000, lastTimeUpdateNavMeshPosition = -1000;
    bool forceToSetAgentDestinationActive = false;
    bool warpPositionAssigned = false;
    bool lookingPathAfterJump = false;
    float lastTimeJumpDetected = 0;
    Vector3 currentNavmeshOffLinkEndPos;
    bool checkingToResumeNavmesh = false;
    Ref<Transform> partner;
    bool partnerLocated = false;
    bool followingPartner = false;
    bool removePartnerPausedState = false;
    // The followed partner's named events, taken when the partner is found.
    Ref<remoteEventSystem> partnerRemoteEventSystem;
    bool leavingSpaceToPartner = false;
    // "Temporal Target Position Transform", created on first need.
    Ref<Transform> temporalTargetPositionTransform;
    bool guidingPartnerActive = false;
    Ref<Transform> currentPositionTransformToGuide;
    bool partnerToGuideOnRange = false;
    float currentDistanceToPartnerToGuide = 0;
    bool returningToTargetToGuideActive = false;
    bool checkForPartnerToGuidDistance = false;
    Vector3 lastMoveDirection;

    void start() override;
    void update() override;

    // ---- virtual operations, in slot order ----
    virtual void firstFrameSetUp();
    virtual void moveNavMesh(Vector3 moveInput, bool crouch, bool jump);
    virtual void updateAIControllerInputValues();
    virtual void updateAICameraInputValues();
    virtual void setPatrolTarget(Transform* newTarget);
    virtual void removeTarget();

    // ---- targets ----
    void setTarget(Transform* newTarget);
    void avoidTarget(Transform* targetToAvoid) { setTarget(targetToAvoid); }
    void setAvoidTargetState(bool state) { runFromTarget = state; }
    void setTargetType(bool isFriendly, bool isObject);
    void attack(Transform* newTarget);
    void follow(Transform* newTarget);
    void hide(Transform* newTarget);
    void wait(Transform* newTarget);
    void setCharacterStates(bool attackValue, bool followValue, bool waitValue, bool hideValue);
    void lookAtTaget(bool state);
    void setStrafeModeActiveState(bool state) { AIMoveInput.strafeModeActive = state; }
    bool isStrafeModeActive() const { return AIMoveInput.strafeModeActive; }

    // ---- pause, death, placement ----
    virtual void pauseAI(bool state);
    void startOverride() { pauseAI(true); }
    void stopOverride() { pauseAI(false); }
    void overrideTurretControlState(bool state) { pauseAI(state); }
    void setAIStateToDead();
    void setAIStateToAlive();
    void placeAIOnNewPosition(Vector3 newPosition);
    void setAINewRotation(Vector3 newRotation);
    void recalculatePath();
    void setTurnBasedCombatActionActiveState(bool state);
    void setJumpPower(float newValue);
    void setOriginalJumpPower();

    // ---- paths ----
    // Throttled path computation; true when the agent found a path or the call was throttled.
    bool updateCurrentNavMeshPath(Vector3 targetPosition);
    void setAgentDestination(Vector3 targetPosition);
    void recalculateSetAgentDestination();
    // Remaining length along the path's corners, or -100 when there is no usable path.
    float getRemainingPathDistanceToTarget() const;
    Vector3 getMovementDirection();

    // ---- jumps ----
    void activateJumpExternally(float jumpDistance);
    void jumpEnded();

    // ---- partner ----
    void partnerFound(Transform* currentPartner);
    void setPartnerFoundInfo(Transform* currentPartner);
    void removeFromPartnerList();
    void removePartner();
    // Guiding: the current target becomes the place to lead the partner to.
    void setGuidingPartnerActiveState(bool state);
    void setResetVerticalCameraRotationActiveState(bool state);

    // ---- distance and speed overrides ----
    void setDistanceToEnemy(float newDistance);
    void setExtraMinDistanceState(bool state, float extraDistance);
    void enableCustomMinDistance(float value);
    void disableCustomMinDistance() { useCustomMinDistance = false; }
    void enableCustomNavMeshSpeed(float value);
    void disableCustomNavMeshSpeed() { useCustomNavMeshSpeed = false; }
    void resetCustomSpeedAndDistanceValues();
    void enableHalfMinDistance() { useHalfMinDistance = true; }

    // ---- setters and queries ----
    void setNavmeshPausedState(bool state) { navMeshPaused = state; }
    void setPauseMoveNavMeshState(bool state);
    void setMoveNavMeshPausedDuringActionState(bool state) {
        moveNavMeshPausedDuringAction = state;
    }
    void setCalculateMoveValueWithDirectionToTargetActiveState(bool state) {
        calculateMoveValueWithDirectionToTargetActive = state;
    }
    bool isCalculateMoveValueWithDirectionToTargetActive() const {
        return calculateMoveValueWithDirectionToTargetActive;
    }
    void setReverseMoveInputDirectionActiveState(bool state) {
        reverseMoveInputDirectionActive = state;
    }
    void setOnGroundState(bool state) { onGround = state; }
    bool isAIOnGround() const { return onGround; }
    void setLocked2_5dModeActiveState(bool state) { locked2_5dModeActive = state; }
    bool isLocked2_5dModeActive() const { return locked2_5dModeActive; }
    void setMoveInXAxisOn2_5dModeState(bool state) { moveInXAxisOn2_5dMode = state; }
    void setPatrolState(bool state) { patrolling = state; }
    bool isPatrolling() const { return patrolling; }
    void setPatrolPauseState(bool state) { patrollingPaused = state; }
    bool isPatrolPaused() const { return patrollingPaused; }
    void setPatrolSpeed(float value) { patrolSpeed = value; }
    void setFollowingTargetState(bool state) { followingTarget = state; }
    bool isFollowingTarget() const { return followingTarget; }
    bool isCharacterAttacking() const { return attacking; }
    bool isCharacterFollowing() const { return following; }
    bool isCharacterWaiting() const { return waiting; }
    bool isCharacterHiding() const { return hiding; }
    bool isAIDead() const { return AIDead; }
    Transform* getCurrentTarget() const { return currentTarget.get(); }
    bool anyTargetToReach() const { return currentTarget.get() != nullptr; }
    float getCurrentDistanceToTarget() const { return currentDistanceToTarget; }
    bool getCanReachCurrentTargetValue() const { return canReachCurrentTarget; }
    Vector3 getDesiredVelocity() const { return desiredVelocity; }
    Vector3 getCurrentMovementDirection() const { return currentMovementDirection; }
    Transform* getCurrentPartner() const { return partner.get(); }
    void setRemovePartnerPausedState(bool state) { removePartnerPausedState = state; }
    // A re-spawned pooled character takes its initial target again.
    void resetInitialTargetCheckedOnCharacterSpawn() { initialTargetChecked = false; }
    void setUseDynamicObstacleDetectionState(bool state) { useDynamicObstacleDetection = state; }
    void setMinObstacleRotation(float value) { minObstacleRotation = value; }
    void setMediumObstacleRotation(float value) { mediumObstacleRotation = value; }
    void setMaximumObstacleRotation(float value) { maximumObstacleRotation = value; }
    void setOriginalUseDynamicObstacleDetection() {
        useDynamicObstacleDetection = originalUseDynamicObstacleDetection;
    }
    void setIgnoreGetClosestPositionIfTargetCantBeReachedState(bool state) {
        ignoreGetClosestPositionIfTargetCantBeReached = state;
    }
    void setUseMinDistanceOffsetItTargetReachedState(bool state) {
        useMinDistanceOffsetItTargetReached = state;
    }
    void setAIWalkSpeed(float value) { walkSpeed = value; }
    void setOriginalAIWalkSpeed(float) { walkSpeed = originalAIWalkSpeed; }

    // The record handed to the motor; created with the driver, never replaced.
    AINavMeshMoveInfo& moveInfo() { return AIMoveInput; }

  private:
    AINavMeshMoveInfo AIMoveInput;
    engine::TaskHandle waitToResumeCoroutine;
    bool firstFrameDone = false;
    Ref<engine::LineRenderer> pathRenderer;

    void showPathDisplay();
    void setPathDisplayVisible(bool state);

    bool agentEnabled() const;
    void moveAgentToCharacter();
    void chooseGoal(bool& arrived);
    void followGoal();
    void checkOffMeshLink();
    void jump(Vector3 linkStart, Vector3 linkEnd, float length, bool adjustPower);
    // Ray-cast steering around obstacles: the move to use instead of `move`.
    Vector3 avoidObstacles(Vector3 move);
    // Steps aside from a partner that came too close; may replace the target point.
    void checkLeaveSpaceToPartner();
    // The guide's move while it leads a partner: eased to a stop while the partner lags.
    Vector3 guidePartner(Vector3 move);
};
