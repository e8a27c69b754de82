// Tap-to-move control of the player character: a tap or click on the ground, on a clickable
// element or a scripted destination sets a target, and the character walks there along the
// navigation mesh. The agent only plans: every move goes through the character's controller
// (`playerController::Move`), as for computer-run characters.
//
// Bodies by theme: playerNavMeshSystem.cpp (start, switching, targets, waypoints, device
// buttons), playerNavMeshSystemPress.cpp (touch scan, presses, element presses),
// playerNavMeshSystemFollow.cpp (following the path, links, the path line) and
// playerNavMeshSystemSteering.cpp (obstacle steering and the hand-over to the controller).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/input/touch.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/navigation/navMeshPath.h"
#include "engine/navigation/offMeshLinkData.h"
#include "engine/physics/raycastHit.h"
#include "engine/ui/raycastResult.h"
#include "src/ai/AINavMeshMoveInfo.h"
#include "src/prelude.h"

class menuPause;
class usingDevicesSystem;
class playerController;
class playerCamera;
class pointAndClickElement;
namespace engine {
class NavMeshAgent;
class LineRenderer;
class Text;
}  // namespace engine

class playerNavMeshSystem : public engine::Behaviour {
  public:
    // ---- Settings (scene data) ----

    // Presses and targets.
    bool playerNavMeshEnabled = false;
    LayerMask layerToPress;
    LayerMask layerForGround;
    LayerMask layerForElements;
    LayerMask layerToFindGround;
    bool searchCorrectSurfaceOnHighAngle = false;
    float maxSurfaceAngle = 80;
    float targetChangeTolerance = 1;
    // Following and stopping distances by target kind.
    float lookAtTargetSpeed = 15;
    float minDistanceToFriend = 0;
    float minDistanceToEnemy = 0;
    float minDistanceToObjects = 0;
    float minDistanceToSurface = 0;
    float maxDistanceToRecalculatePath = 1;
    bool smoothSpeedWhenCloseToTarget = true;
    float updateNavMeshPositionRate = 0.5f;
    float calculatePathRate = 0.5f;
    bool debugMoveEnabled = true;
    // Steering around obstacles the mesh does not know.
    bool useDynamicObstacleDetection = false;
    LayerMask dynamicObstacleLayer;
    float dynamicAvoidSpeed = 4;
    float dynamicRaycastDistanceForward = 3;
    float dynamicRaycastDistanceDiagonal = 0.5f;
    float dynamicRaycastDistanceSides = 1;
    float dynamicRaycastDistanceAround = 4;
    // Jumps across navigation links.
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
    // Double press toward devices.
    bool useDoubleClickToMoveTowardDevices = false;
    float timeBetweenClicks = 0;
    // Hover, the element panel and the device buttons.
    bool useCheckHoverPointAndClickElements = false;
    bool usePointAndClickPanel = false;
    bool disablePointAndClickPanelOnSurfacePressed = false;
    Ref<SceneObject> pointAndClickPanel;
    bool useElementInfoText = false;
    Ref<engine::Text> elementInfoText;
    bool useElementNameText = false;
    Ref<engine::Text> elementNameText;
    bool useDeviceButtons = false;
    Ref<SceneObject> startUseDeviceButton;
    Ref<SceneObject> stopToUseDeviceButton;
    Ref<engine::Text> startUseDeviceButtonText;
    Ref<engine::Text> stopToUseDeviceButtonText;
    // The marker at the pressed point and its effect.
    Ref<Transform> transformToFollow;
    Ref<SceneObject> particlesInTransformToFollow;
    bool useParticlesToTargetPosition = true;
    std::string cancelActionName = "Cancel";
    bool ignoreClickOnLevelIfUIDetected = false;
    std::vector<Ref<SceneObject>> UIToIgnoreClickList;
    bool showDebugPrint = false;
    float minDistanceToNextPoint = 0.5f;
    bool showGizmo = false;
    bool showPathRenderer = true;
    float positionOffset = 0.1f;
    bool showCursorPaused = false;

    // The character's parts (scene data).
    Ref<SceneObject> playerCameraGameObject;
    Ref<Transform> rayCastPosition;
    Ref<menuPause> pauseManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<engine::NavMeshAgent> agent;
    Ref<engine::LineRenderer> lineRenderer;
    Ref<Transform> playerTransform;
    Color c = Color(1, 1, 1, 1);

    // ---- Run-time state ----

    Ref<Transform> targetToReach;
    Ref<SceneObject> currentElementToUse;
    bool insideADeviceElement = false;
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool targetIsSurface = false;
    bool attacking = false;
    bool following = false;
    bool waiting = false;
    bool hiding = false;
    bool targetSelected = false;
    bool playerIsUsingDevice = false;
    bool playerIsUsingDeviceChecked = false;
    bool usingPlayerNavmeshExternally = false;
    bool useCustomElementMinDistance = false;
    float customElementMinDistance = 0;
    bool waypointListActive = false;
    std::vector<Ref<Transform>> waypointList;
    Ref<Transform> currentWayPoint;
    int currentPointIndex = 0;
    AINavMeshMoveInfo AIMoveInput;
    engine::NavMeshPath currentNavMeshPath;
    std::vector<Vector3> pathCorners;
    bool touchPlatform = false;
    engine::Touch currentTouch;
    engine::RaycastHit hit;
    engine::Ray vRay;
    Ref<SceneObject> currentObjectPressed;
    Ref<SceneObject> previousElementToUse;
    Vector3 positionToReach;
    std::vector<engine::RaycastResult> captureRaycastResults;
    Vector2 currentTouchPosition;
    bool currentElementUseOnOffDeviceState = false;
    std::string currentElementDeviceActionText;
    float lastTimePressed = 0;
    Ref<pointAndClickElement> currentPointAndClickElement;
    bool canUseTargetParticles = true;
    Ref<pointAndClickElement> currentHoverPointAndClickElement;
    Ref<SceneObject> currentHoverGameObjectDetected;
    Ref<SceneObject> previosHoverGameObjectDetected;
    bool originalUseDynamicObstacleDetection = false;
    engine::TaskHandle updateCoroutine;

    bool navMeshPaused = false;
    bool followingTarget = false;
    bool checkingToResumeNavmesh = false;
    bool onGround = false;
    float navSpeed = 1;
    Vector3 currentMovementDirection;
    float currentMinDistance = 0;
    bool lookingPathAfterJump = false;
    bool obstacleOnForward = false;
    bool obstacleOnRight = false;
    bool obstacleOnLeft = false;
    bool obstacleOnRightForward = false;
    bool obstacleOnLeftForward = false;
    Vector3 currentTargetPosition;
    bool useCustomNavMeshSpeed = false;
    float customNavMeshSpeed = 0;
    bool useCustomMinDistance = false;
    float customMinDistance = 0;
    engine::OffMeshLinkData _currLink;
    Vector3 targetOffset;
    float distanceToPoint = 0;
    Vector3 lastTargetPosition;
    float lastTimeUpdateNavMeshPosition = 0;
    Vector3 lastPathTargetPosition;
    float lastTimeCalculatePath = 0;
    Vector3 currentDestinationPosition;
    engine::TaskHandle waitToResumeCoroutine;
    float currentDistanceToTarget = 0;
    Vector3 currentPosition;
    Vector3 targetCurrentPosition;
    Vector3 currentUp;
    Vector3 currentForward;
    bool obstacleDetected = false;
    engine::RaycastHit rayhit;
    Vector3 avoidDirection;
    Vector3 currentCheckObstalceDirection;
    bool moveToRight = false;
    int numberOfObstacleDirectionDetected = 0;
    float obstacleDistance = 3;
    Vector3 newMoveDirection;
    Vector3 currentMoveDirection;
    float lastTimeJumpDetected = 0;
    Vector3 currentNavmeshOffLinkEndPos;
    Vector3 desiredVelocity;
    int currentNavMeshPathStatus = 2;
    // The colour the path line was given last (white, yellow or red by path status).
    Color currentPathColor = Color(1, 1, 1, 1);

    // A target counts as reached within this distance even when the stopping distance is
    // smaller: a character never stands exactly on a point, and a target that is never reached
    // would hold a waypoint walk at its first point for ever.
    static constexpr float minimumArrivalDistance = 0.1f;

    // ---- Switching ----
    void setPlayerNavMeshEnabledState(bool state);
    void enablePlayerNavmeshWithoutPointAndClick(bool state);
    void setUsingPlayerNavmeshExternallyState(bool state) { usingPlayerNavmeshExternally = state; }
    bool isUsingPlayerNavmeshExternallyActive() const { return usingPlayerNavmeshExternally; }
    bool isPlayerNavMeshEnabled() const { return playerNavMeshEnabled; }
    void setShowCursorPausedState(bool state) { showCursorPaused = state; }
    void pauseAI(bool state);

    // ---- Targets ----
    void checkRaycastPositionWithVector3(Vector3 point);
    void setPlayerTargetPosition(Vector3 point);
    void setTarget(Transform* newTarget) { targetToReach = newTarget; }
    void removeTarget();
    void setNewWaypointList(const std::vector<Ref<Transform>>* newList);
    Transform* closestWaypoint(Vector3 position);
    void setTargetType(bool isFriendly, bool isObject, bool isSurface);
    void setCharacterStates(bool attackingState, bool followingState, bool waitingState,
                            bool hidingState);
    bool isCharacterAttacking() const { return attacking; }
    bool isCharacterFollowing() const { return following; }
    bool isCharacterWaiting() const { return waiting; }
    bool isCharacterHiding() const { return hiding; }
    bool isFollowingTarget() const { return followingTarget; }
    void setCanUseTargetParticlesState(bool state) { canUseTargetParticles = state; }
    void setPointAndClickDetectedState(bool state) { insideADeviceElement = state; }
    void setOnGroundState(bool state) { onGround = state; }

    // ---- Device buttons and the element panel ----
    void startToUseDevice();
    void stopToUseDevice();
    void disablePanelInfo();
    void setStartAndStopUseDeviceButtonsState(bool startState, bool stopState);

    // ---- Presses ----
    void updateSystem();
    // False when a press landed on the element panel or an ignored interface part: the rest
    // of the pass is skipped.
    bool checkTouches();
    void checkHover(Vector2 screenPosition);
    void checkRaycastPosition(const engine::Ray& ray);
    bool checkPointAndClickElementPressed();
    // The path step of a press: a path to `positionToReach` makes the marker the target.
    void calculatePathToPositionToReach();

    // ---- Following and steering ----
    void updateFollowing();
    void moveNavMesh(Vector3 move, bool crouch, bool jump);
    void setAgentDestination(Vector3 point);
    bool updateCurrentNavMeshPath(Vector3 point);
    void lootAtTarget(Transform* target);
    void jumpEnded();
    void walkOffMeshLink();
    void recalculatePath();
    void lookAtTaget(bool state) { AIMoveInput.lookAtTarget = state; }
    Vector3 getCurrentMovementDirection() const { return currentMovementDirection; }
    void enableCustomNavMeshSpeed(float value) {
        customNavMeshSpeed = value;
        useCustomNavMeshSpeed = true;
    }
    void disableCustomNavMeshSpeed() { useCustomNavMeshSpeed = false; }
    void enableCustomMinDistance(float value) {
        customMinDistance = value;
        useCustomMinDistance = true;
    }
    void disableCustomMinDistance() { useCustomMinDistance = false; }
    void setUseDynamicObstacleDetectionState(bool state) { useDynamicObstacleDetection = state; }
    void setOriginalUseDynamicObstacleDetection() {
        useDynamicObstacleDetection = originalUseDynamicObstacleDetection;
    }

    void start() override;
    const engine::MessageTable* messageTable() const override;

  private:
    // What both switches share: the flag, the agent, the controller and the camera follow the
    // state and the update task stops; the caller restarts it once the rest is switched.
    void switchNavigationParts(bool state);
    engine::Task updateSystemCoroutine();
    engine::Task waitToResumeNavmesh();
    // The player's transform: `playerTransform`, else the controller's.
    Transform* player() const;
    void setPanelState(bool state);
    void showTargetParticles();
    void setPathLineVisible(bool state);
    void showDeviceStartButton();
    // The text localised when the language check is on.
    static std::string localized(const std::string& text);
    void debugLog(const std::string& line) const;
    // One obstacle probe at `angle` degrees around the player's up from `forward`.
    bool probe(Vector3 origin, Vector3 forward, float angle, float distance);
};
