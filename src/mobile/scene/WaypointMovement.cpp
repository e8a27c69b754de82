/*
 * Each update moves the object toward the current waypoint, turns it, fires the callbacks for a
 * point just reached, and then picks the next index. The order matters: turning and the distance
 * test use the position after the move, so an arrival is noticed in the same frame. The reach test
 * is shared by callbacks and index changes.
 */
#include "src/mobile/scene/WaypointMovement.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {
// `from` moved toward `to` by at most `step`, never past it.
Vector3 moveTowards(Vector3 from, Vector3 to, float step) {
    const Vector3 d = to - from;
    const float length = d.magnitude();
    // Lands exactly on the target when the step covers the rest: with 0.03 left and a step of 0.04
    // it returns `to`. The zero test also protects the division below.
    if (length <= step || length == 0) return to;
    return from + d * (step / length);
}
}  // namespace

void WaypointMovement::start() {
    currentIndex = 0;
    isMoving = startMoving;
    hasWaypoints = !waypoints.empty();
    rearmEvents();
}

void WaypointMovement::StartMovement() {
    if (waypoints.empty()) return;
    hasWaypoints = true;
    currentIndex = 0;
    direction = 1;
    isMoving = true;
    rearmEvents();
}

void WaypointMovement::StopMovement() {
    isMoving = false;
}

void WaypointMovement::rearmEvents() {
    for (WaypointEvent& e : waypointEvents) e.triggered = false;
}

void WaypointMovement::update() {
    Transform* object = movingObject.get();
    if (!isMoving || !object || !hasWaypoints || waypoints.empty()) return;
    // The list can be edited while moving, so the index is checked before use.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(waypoints.size())) return;
    const WaypointData& waypoint = waypoints[static_cast<size_t>(currentIndex)];
    Transform* point = waypoint.point.get();
    // A waypoint without its point holds the object where it is while it is current.
    if (!point) return;
    const float dt = engine::Time::deltaTime();
    object->setPosition(moveTowards(object->position(), point->position(), speed * dt));
    turn(*object, waypoint, dt);
    const float distanceSqr = (point->position() - object->position()).sqrMagnitude();
    fireWaypointEvents(*point, distanceSqr);
    if (distanceSqr < reachDistanceSqr) nextWaypoint();
}

void WaypointMovement::turn(Transform& object, const WaypointData& waypoint, float dt) {
    if (!autoRotateToWaypoint && !useCustomWaypointRotation) return;
    Quaternion goal;
    float rate = autoRotateSmooth;
    // The waypoint's own rotation wins when both kinds of turning are switched on.
    if (useCustomWaypointRotation) {
        goal = Quaternion::euler(waypoint.rotationOffset);
        rate = waypoint.rotationSmooth;
    } else {
        const Vector3 toward = waypoint.point->position() - object.position();
        // Closer than 0.01 units the direction is too short to give a steady heading, so the
        // rotation is kept.
        if (toward.sqrMagnitude() < 0.0001f) return;
        if (autoRotateAxis == AutoRotateAxis::XYZ) {
            goal = Quaternion::lookRotation(toward.normalized(), Vector3::up());
        } else {
            // The heading in degrees, measured from the z axis toward x: an offset of (1, 0, 0)
            // gives 90. Height is ignored, so the object stays upright.
            const float heading = std::atan2(toward.x, toward.z) * 57.29578f;
            goal = Quaternion::euler(0, heading, 0);
        }
    }
    // Covers a share of the remaining turn: a rate of 5 with a 0.02 second frame closes a tenth of
    // it, so the turn slows as it nears the goal.
    object.setRotation(Quaternion::slerp(object.rotation(), goal, rate * dt));
}

void WaypointMovement::fireWaypointEvents(const Transform& point, float distanceSqr) {
    if (!enableWaypointEvents || waypointEvents.empty()) return;
    for (WaypointEvent& e : waypointEvents) {
        // Events match by the point itself and not by index, so a point listed twice in the path
        // still fires once per start.
        if (e.triggered || !e.waypoint || e.waypoint.get() != &point) continue;
        if (distanceSqr >= reachDistanceSqr) continue;
        // Marked before the call, so a callback that restarts the movement keeps its re-armed
        // events.
        e.triggered = true;
        e.onReach.invoke();
    }
}

void WaypointMovement::nextWaypoint() {
    const int count = static_cast<int>(waypoints.size());
    switch (mode) {
        case MovementMode::Loop:
            currentIndex = (currentIndex + 1) % count;
            break;
        case MovementMode::BackAndForth:
            // A one-waypoint path has nowhere to turn: it stays on that waypoint.
            if (count < 2) return;
            // The direction flips at either end before the step: three waypoints give 0, 1, 2, 1,
            // 0.
            if (currentIndex == 0) direction = 1;
            if (currentIndex == count - 1) direction = -1;
            currentIndex += direction;
            break;
        case MovementMode::OneWay:
            // The index stays on the last waypoint when the path ends.
            if (currentIndex == count - 1)
                isMoving = false;
            else
                ++currentIndex;
            break;
    }
}
