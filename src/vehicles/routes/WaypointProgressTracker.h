// The route tracker of a vehicle with a computer driver: it keeps the vehicle's progress along a
// closed waypoint circuit and moves the driver's target ahead of it, smoothly along the route
// (further ahead the faster the vehicle goes) or from waypoint to waypoint. It switches the
// driver's route mode on and off.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"
#include "src/vehicles/routes/WaypointCircuit.h"

class vehicleAINavMesh;

class WaypointProgressTracker : public engine::Behaviour {
  public:
    enum class ProgressStyle { SmoothAlongRoute = 0, PointToPoint = 1 };

    bool waypointActive = false;
    float lookAheadForTargetOffset = 5;
    float lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 10;
    float lookAheadForSpeedFactor = 0.2f;
    ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
    float pointToPointThreshold = 4;
    Ref<vehicleAINavMesh> vehicleAI;
    Ref<Transform> target;
    Ref<WaypointCircuit> circuit;
    Ref<Transform> vehicleTransform;

    // ---- run-time state ----
    WaypointCircuit::RoutePoint progressPoint;
    float progressDistance = 0;
    int progressNum = 0;
    Vector3 lastPosition;
    float speed = 0;
    Ref<Transform> currentWaypoint;
    Vector3 currentVehiclePosition;

    void start() override;
    void update() override;

    void setTrackActiveState(bool state);
    void setWaypointActiveState(bool state);
    void activateTrackState();
    void stopTrackState();
    void resetTrackerState();
};
