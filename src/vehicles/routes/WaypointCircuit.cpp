/*
 * Builds two tables for a closed loop, waypoint positions and running distances, then turns a
 * distance into a point by finding the segment that holds it and interpolating inside it. The
 * direction at a distance comes from two such lookups a short step apart. Lookups read the tables,
 * while the nearest-waypoint queries read the live transforms. Until the tables are built, a
 * lookup gives the zero vector.
 */
#include "src/vehicles/routes/WaypointCircuit.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/core/utils/QRN_Utils.h"

void WaypointCircuit::awake() {
    if (waypointList.size() > 1) CachePositionsAndDistances();
}

// The tables hold one entry more than there are waypoints: the last repeats waypoint 0 and carries
// the length of the whole loop. A square with sides of 10 gives distances 0, 10, 20, 30, 40.
void WaypointCircuit::CachePositionsAndDistances() {
    const std::size_t n = waypointList.size();
    points.assign(n + 1, Vector3());
    distances.assign(n + 1, 0);
    if (n == 0) return;
    float total = 0;
    for (std::size_t k = 0; k <= n; ++k) {
        const Transform* a = waypointList[k % n].get();
        const Transform* b = waypointList[(k + 1) % n].get();
        if (!a || !b) continue;
        points[k] = a->position();
        distances[k] = total;
        total += Vector3::distance(a->position(), b->position());
    }
}

Vector3 WaypointCircuit::GetRoutePosition(float dist) {
    const int n = static_cast<int>(waypointList.size());
    numPoints = n;
    // Nothing to follow: fewer than two waypoints, or the caches never built.
    if (n < 2 || distances.size() != static_cast<std::size_t>(n + 1)) return Vector3();
    // Taken from the table once and then kept, so a rebuild of the tables alone does not change
    // it.
    if (Length == 0) Length = distances.back();
    // Wraps in both directions: with a Length of 40, 45 becomes 5 and -5 becomes 35.
    if (Length > 0) dist = dist - Length * std::floor(dist / Length);
    dist = Mathf::clamp(dist, 0.0f, Length);
    // Finds the first table entry not below dist. For distances 0, 10, 20, 30, 40 and dist 25 that
    // is entry 3, so p1n is 2 and i is 0.5.
    int point = 0;
    while (point < n && distances[static_cast<std::size_t>(point)] < dist) ++point;
    p1n = (point - 1 + n) % n;
    p2n = point;
    i = Mathf::inverseLerp(distances[static_cast<std::size_t>(p1n)],
                           distances[static_cast<std::size_t>(point)], dist);
    if (smoothRoute) {
        p0n = (point - 2 + n) % n;
        // Entry n is waypoint 0 again, so the index wraps before its neighbour is chosen.
        p2n = point % n;
        p3n = (point + 1) % n;
        P0 = points[static_cast<std::size_t>(p0n)];
        P1 = points[static_cast<std::size_t>(p1n)];
        P2 = points[static_cast<std::size_t>(p2n)];
        P3 = points[static_cast<std::size_t>(p3n)];
        return CatmullRom(P0, P1, P2, P3, i);
    }
    const Vector3 from = points[static_cast<std::size_t>(p1n)];
    return from + (points[static_cast<std::size_t>(point)] - from) * i;
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
    RoutePoint result;
    result.position = GetRoutePosition(dist);
    const Vector3 delta = GetRoutePosition(dist + 0.1f) - result.position;
    const float length = delta.magnitude();
    result.direction = length > 1e-5f ? delta / length : Vector3();
    return result;
}

// At i = 0 this gives p1 and at i = 1 it gives p2; p0 and p3 only shape the curve between them.
Vector3 WaypointCircuit::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i) {
    return (p1 * 2 + (p2 - p0) * i + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (i * i) +
            (-p0 + p1 * 3 - p2 * 3 + p3) * (i * i * i)) *
           0.5f;
}

// Null entries are skipped, and -1 means that no usable waypoint was found.
int WaypointCircuit::closestIndex(Vector3 position) const {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t k = 0; k < waypointList.size(); ++k) {
        const Transform* w = waypointList[k].get();
        if (!w) continue;
        const float d = QRN_Utils::distance(position, w->position());
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(k);
            bestDistance = d;
        }
    }
    return best;
}

Vector3 WaypointCircuit::getClosestPosition(Vector3 position) const {
    const int k = closestIndex(position);
    return k < 0 ? Vector3() : waypointList[static_cast<std::size_t>(k)]->position();
}

float WaypointCircuit::getProgressValue(Vector3 position) const {
    const int k = closestIndex(position);
    if (k < 0) return -1;
    if (k == 0) return QRN_Utils::distance(position, waypointList[0]->position());
    float along = 0;
    for (int j = 0; j < k; ++j) {
        const Transform* a = waypointList[static_cast<std::size_t>(j)].get();
        const Transform* b = waypointList[static_cast<std::size_t>(j + 1)].get();
        if (a && b) along += QRN_Utils::distance(a->position(), b->position());
    }
    return along;
}
