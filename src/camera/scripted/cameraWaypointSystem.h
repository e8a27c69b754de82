// A scripted shot: the player's camera is taken from its rig and flown through waypoints
// (moving, turning to the next point or a look point, waiting, firing events at each) or along
// a spline, then optionally flown back to its place in the rig.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class BezierSpline;
class playerCamera;
namespace engine {
class Task;
}

class cameraWaypointSystem : public engine::Behaviour {
  public:
    struct cameraWaypointInfo {
        std::string Name;
        Ref<Transform> waypointTransform;
        bool rotateCameraToNextWaypoint = false;
        bool usePointToLook = false;
        Ref<Transform> pointToLook;
        bool smoothTransitionToNextPoint = true;
        bool useCustomMovementSpeed = false;
        float movementSpeed = 0;
        bool useCustomRotationSpeed = false;
        float rotationSpeed = 0;
        bool checkRotationIsReached = false;
        float timeOnFixedPosition = 0;
        bool useCustomWaitTimeBetweenPoint = false;
        float waitTimeBetweenPoints = 0;
        bool useEventOnPointReached = false;
        Event<> eventOnPointReached;
    };

    bool cameraWaypointEnabled = true;
    Ref<Transform> currentCameraTransform;
    std::vector<cameraWaypointInfo> waypointList;
    float waitTimeBetweenPoints = 0;
    // Metres per second (a duration factor on a spline).
    float movementSpeed = 0;
    // The turn's interpolation factor per second.
    float rotationSpeed = 0;
    Ref<Transform> pointToLook;
    bool useEventOnEnd = false;
    Event<> eventOnEnd;
    float currentMovementSpeed = 0;
    float currentRotationSpeed = 0;
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 10;
    bool useExternalProgress = false;
    std::function<float()> externalProgress;
    bool snapCameraToFirstSplinePoint = false;
    bool searchPlayerOnSceneIfNotAssigned = true;
    bool resetCameraPositionOnEnd = false;
    float resetCameraPositionSpeed = 5;
    bool pausePlayerCameraEnabled = false;
    bool useMainCameraTransform = false;
    bool setThisTransformAsCameraParent = false;
    bool waypointInProcess = false;
    bool customTransformToLookActive = false;
    Ref<Transform> customTransformToLook;
    float currentWaitTime = 0;
    Vector3 targetDirection;
    Ref<Transform> currentWaypoint;
    int currentWaypointIndex = 0;
    std::vector<Ref<Transform>> currentPath;
    int previousWaypointIndex = 0;
    Vector3 targetPosition;
    Quaternion targetRotation;
    Ref<SceneObject> playerCameraGameObject;
    Ref<Transform> pivotDirection;
    Ref<playerCamera> currentPlayerCamera;
    Ref<Transform> previousCameraParent;
    Vector3 previousCameraPosition;

    void setCurrentPlayer(SceneObject* player);
    void setCurrentCameraTransform(SceneObject* camera);
    void findPlayerOnScene();
    // True starts the path from its first waypoint, false stops it.
    void checkMovementCoroutine(bool play);
    void stopMoveThroughWayPointsCoroutine();
    void stopWaypointsAndResetCameraPosition();
    void resetCameraPosition();
    void setCameraWaypointEnabledState(bool state) { cameraWaypointEnabled = state; }
    void setCustomTransformToLook(Transform* target);
    void setCustomGameObjectToLook(SceneObject* target);

    const engine::MessageTable* messageTable() const override;

  private:
    bool cameraCaptured = false;
    engine::TaskHandle movement;
    engine::TaskHandle resetCameraPositionCoroutine;
    engine::Task moveThroughWaypoints();
    engine::Task moveAlongSpline();
    engine::Task resetCameraPositionTask();
    void takeWaypoint(int index);
    void turnCamera(const cameraWaypointInfo& record, float dt);
    Vector3 turningDirection(const cameraWaypointInfo& record) const;
    void finishPath();
};
