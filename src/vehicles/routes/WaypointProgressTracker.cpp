/*
 * Keeps a distance along a circuit for a vehicle and, on each active update, moves a target
 * transform that the driver steers for. Switching on places the target and takes a starting
 * progress before the driver's flags are set; switching off clears those flags and leaves the
 * target where it is. Progress moves forward only when the vehicle has passed the route point
 * stored for it, and the smoothed speed sets how far ahead the target runs.
 */
#include "src/vehicles/routes/WaypointProgressTracker.h"

#include "engine/core/objectQueries.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/vehicles/routes/vehicleAINavMesh.h"

void WaypointProgressTracker::start() {
    if (waypointActive) setTrackActiveState(true);
}

void WaypointProgressTracker::setTrackActiveState(bool state) {
    vehicleAINavMesh* driver = vehicleAI.get();
    if (!circuit) circuit = engine::findObjectOfType<WaypointCircuit>();
    const auto routeMode = [&](bool on) {
        if (!driver) return;
        driver->driving = on;
        driver->usingTrackActive = on;
        driver->clearReversingState();
    };
    // Without a circuit, a request to switch on ends as a switch-off, so the driver is not left in
    // route mode.
    if (!circuit) {
        waypointActive = false;
        routeMode(false);
        return;
    }
    if (state) {
        if (!vehicleTransform) vehicleTransform = &transform();
        resetTrackerState();
        if (driver && driver->useNavmeshActive) driver->follow(target.get());
    }
    // Runs after follow(), so driving and usingTrackActive end with the values given here,
    // whatever that call did to them.
    routeMode(state);
}

void WaypointProgressTracker::setWaypointActiveState(bool state) {
    waypointActive = state;
    setTrackActiveState(state);
}

// A call while already active does nothing, so progress is kept; setWaypointActiveState(true)
// would reset the tracker again.
void WaypointProgressTracker::activateTrackState() {
    if (waypointActive) return;
    waypointActive = true;
    setTrackActiveState(true);
}

void WaypointProgressTracker::stopTrackState() {
    if (!waypointActive) return;
    waypointActive = false;
    setTrackActiveState(false);
}

void WaypointProgressTracker::resetTrackerState() {
    WaypointCircuit* route = circuit.get();
    Transform* aim = target.get();
    if (!route || !aim) return;
    // Point-to-point mode keeps progressNum and returns the target to that waypoint; an index
    // outside the list leaves the target alone.
    if (progressStyle == ProgressStyle::PointToPoint) {
        if (progressNum >= 0 && progressNum < static_cast<int>(route->waypointList.size()))
            if (const Transform* w =
                    route->waypointList[static_cast<std::size_t>(progressNum)].get())
                aim->setPositionAndRotation(w->position(), w->rotation());
        return;
    }
    const Transform& self = vehicleTransform ? *vehicleTransform : transform();
    aim->setPositionAndRotation(self.position(), self.rotation());
    progressDistance = route->getProgressValue(self.position());
}

void WaypointProgressTracker::update() {
    WaypointCircuit* route = circuit.get();
    Transform* aim = target.get();
    if (!waypointActive || !route || !aim) return;
    const Transform& self = vehicleTransform ? *vehicleTransform : transform();
    currentVehiclePosition = self.position();
    const float dt = Time::deltaTime();
    if (progressStyle == ProgressStyle::SmoothAlongRoute) {
        // The check avoids a division by zero while time stands still. The blend is slow: at dt
        // 0.02, a speed of 10 and a measured 20 give 10.2.
        if (dt > 0)
            speed = Mathf::lerp(speed, Vector3::distance(lastPosition, currentVehiclePosition) / dt,
                                dt);
        // With the default settings and a speed of 20, the target's position is taken 5 + 2 = 7
        // ahead and its rotation 10 + 4 = 14 ahead, so its forward axis shows a bend before its
        // position gets there.
        aim->setPosition(route->GetRoutePosition(progressDistance + lookAheadForTargetOffset +
                                                 lookAheadForTargetFactor * speed));
        const Vector3 heading = route
                                    ->GetRoutePoint(progressDistance + lookAheadForSpeedOffset +
                                                    lookAheadForSpeedFactor * speed)
                                    .direction;
        if (heading.sqrMagnitude() > 1e-10f)
            aim->setRotation(Quaternion::lookRotation(heading, Vector3::up()));
        progressPoint = route->GetRoutePoint(progressDistance);
        const Vector3 delta = progressPoint.position - currentVehiclePosition;
        // A negative dot product means the vehicle is past the progress point. Half the gap is
        // added, so a gap of 4 moves progress by 2; a vehicle behind the point leaves it
        // unchanged.
        if (Vector3::dot(delta, progressPoint.direction) < 0)
            progressDistance += delta.magnitude() * 0.5f;
    } else {
        const int n = static_cast<int>(route->waypointList.size());
        if (n > 0) {
            // The target still stands on the waypoint set earlier, so this measures arrival there;
            // the remainder leads from the last waypoint back to the first.
            if (Vector3::distance(aim->position(), currentVehiclePosition) < pointToPointThreshold)
                progressNum = (progressNum + 1) % n;
            currentWaypoint = route->waypointList[static_cast<std::size_t>(progressNum % n)];
            if (const Transform* w = currentWaypoint.get())
                aim->setPositionAndRotation(w->position(), w->rotation());
        }
        progressPoint = route->GetRoutePoint(progressDistance);
        const Vector3 delta = progressPoint.position - currentVehiclePosition;
        if (Vector3::dot(delta, progressPoint.direction) < 0) progressDistance += delta.magnitude();
    }
    lastPosition = currentVehiclePosition;
}
