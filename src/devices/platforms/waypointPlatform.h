// A platform that travels an ordered list of waypoints and carries what stands on it: players,
// vehicles and objects with listed tags entering its trigger are parented to the platform and
// released when they leave. It runs by itself, only while a player rides, one pass per button
// press, or as callback lists drive it; it can restart when something is reported below it and
// drive a second platform that mirrors its travel. One timed task walks a pass point by point.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class deviceStringAction;
class playerController;
class vehicleHUDManager;

class waypointPlatform : public engine::Behaviour {
  public:
    struct eventOnWaypointInfo {
        std::string Name;
        int waypointToReach = 0;
        Event<> eventOnWaypoint;
    };
    struct passengersInfo {
        Ref<Transform> playerTransform;
        Ref<playerController> playerControllerManager;
    };
    struct vehiclesInfo {
        Ref<Transform> vehicleTransform;
        Ref<vehicleHUDManager> HUDManager;
    };

    bool platformActive = true;
    Ref<Transform> platformTransform;
    std::vector<Ref<Transform>> wayPoints;
    Ref<Transform> waypointsParent;
    bool repeatWaypoints = false;
    bool moveInCircles = false;
    bool stopIfPlayerOutside = false;
    float waitTimeBetweenPoints = 0;
    float movementSpeed = 0;
    bool movingForward = true;
    std::string playerTag = "Player";
    std::string vehicleTag = "vehicle";
    bool useJustToMovePlatform = false;
    std::vector<std::string> tagToCheckToMove;
    std::vector<std::string> tagToCheckBelow;
    std::vector<Ref<SceneObject>> objectsDetectedBelowList;
    bool mirrorPlatformMovement = false;
    Vector3 mirrorMovementDirection = Vector3(1, 1, 1);
    Ref<waypointPlatform> platformToMirror;
    bool useEventOnWaypointReached = false;
    std::vector<eventOnWaypointInfo> eventOnWaypointReachedList;
    Ref<deviceStringAction> deviceStringActionManager;

    // ---- run-time state ----
    std::vector<passengersInfo> passengersInfoList;
    std::vector<vehiclesInfo> vehiclesInfoList;
    std::vector<Ref<Transform>> forwardPath;
    std::vector<Ref<Transform>> inversePath;
    std::vector<Ref<Transform>> currentPath;
    Ref<Transform> currentWaypoint;
    int currentPlatformIndex = 0;
    bool activateMovementForward = false;
    Vector3 currentPlatformPosition;
    bool mirroringPlatformActive = false;
    bool settingPositionOnMirrorPlatflorm = false;
    float distanceToMirror = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void checkMovementCoroutine(bool play);
    void activatePlatformMovement();
    void deactivatePlatformMovement() { checkMovementCoroutine(false); }
    void stopPlatformMovement();
    void activetMovementByButton();
    void setDeviceStringActionState(bool state);
    void disablePlatform();
    void setMirroringPlatformActiveState(bool state);
    void addObjectDetectedBelow(SceneObject* object);
    void removeObjectDetectedBelow(SceneObject* object);
    void addPassenger(Transform* playerTransform);
    void removePassenger(Transform* playerTransform);
    void addVehicle(Transform* vehicleTransform);
    void removeVehicle(Transform* vehicleTransform);
    void setPlayerParent(Transform* father, Transform* passenger);
    void setVehicleParent(Transform* father, Transform* vehicle);
    void setAllPlayersParent(Transform* father);
    void setAllVehiclesParent(Transform* father);
    // Whether the movement task is running.
    bool isMoving() const { return movement.running(); }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle movement;
    void fillPathFrom(const std::vector<Ref<Transform>>& path);
    engine::Task movePlatform();
};
