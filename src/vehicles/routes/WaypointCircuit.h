// A closed route of waypoints for computer drivers: the waypoints in order, joined from the last
// back to the first. It answers the point that lies a distance along the route, on a smooth
// Catmull-Rom curve through the waypoints or on straight segments, and the route's direction
// there. Positions are cached at creation: waypoints moved later do not change the route.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class WaypointCircuit : public engine::Behaviour {
  public:
    struct RoutePoint {
        Vector3 position;
        Vector3 direction;
    };

    std::vector<Ref<Transform>> waypointList;
    bool smoothRoute = true;

    // ---- run-time state ----
    int numPoints = 0;
    std::vector<Vector3> points;
    std::vector<float> distances;
    float Length = 0;
    int p0n = 0, p1n = 0, p2n = 0, p3n = 0;
    float i = 0;
    Vector3 P0, P1, P2, P3;

    void awake() override;

    void CachePositionsAndDistances();
    Vector3 GetRoutePosition(float dist);
    RoutePoint GetRoutePoint(float dist);
    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i);
    // The nearest waypoint's position (the first on ties); zero with no waypoints.
    Vector3 getClosestPosition(Vector3 position) const;
    // A starting progress for a position: its distance to waypoint 0 when that is the nearest,
    // else the nearest waypoint's distance along the route; -1 with no waypoints.
    float getProgressValue(Vector3 position) const;

  private:
    int closestIndex(Vector3 position) const;
};
