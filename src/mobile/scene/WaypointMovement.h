// Moves an object along a list of waypoints at a constant speed: one way (it stops at the
// last), back and forth, or round in a loop; optionally turning it toward each waypoint or to
// the waypoint's own rotation, and firing a callback the first time a named waypoint is reached
// after each start.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class WaypointMovement : public engine::Behaviour {
  public:
    enum class MovementMode { OneWay = 0, BackAndForth = 1, Loop = 2 };
    enum class AutoRotateAxis { YOnly = 0, XYZ = 1 };

    struct WaypointData {
        Ref<Transform> point;
        Vector3 rotationOffset;  // degrees
        float rotationSmooth = 5;
    };
    struct WaypointEvent {
        Ref<Transform> waypoint;
        Event<> onReach;
        bool triggered = false;
    };

    // A waypoint counts as reached closer than this.
    static constexpr float reachDistance = 0.05f;
    static constexpr float reachDistanceSqr = reachDistance * reachDistance;

    Ref<Transform> movingObject;
    std::vector<WaypointData> waypoints;
    float speed = 2;
    MovementMode mode = MovementMode::OneWay;
    bool startMoving = true;
    bool autoRotateToWaypoint = false;
    AutoRotateAxis autoRotateAxis = AutoRotateAxis::YOnly;
    bool useCustomWaypointRotation = false;
    float autoRotateSmooth = 5;
    bool enableWaypointEvents = false;
    std::vector<WaypointEvent> waypointEvents;

    int currentIndex = 0;
    int direction = 1;
    bool isMoving = false;
    bool hasWaypoints = false;

    void start() override;
    void update() override;

    // Restarts from the first waypoint, moving forward, with every waypoint callback re-armed;
    // nothing without waypoints.
    void StartMovement();
    // Stops where the object is.
    void StopMovement();

  private:
    void turn(Transform& object, const WaypointData& waypoint, float dt);
    void fireWaypointEvents(const Transform& point, float distanceSqr);
    void nextWaypoint();
    void rearmEvents();
};
