// Riding a waypoint rail: the rail puts the vehicle on it, the ride task carries it point by
// point to the rail's end (the driver's vertical input speeds it up or slows it down) where it
// lets go with a push; the driver may jump off; afterwards the vehicle may turn upright again.
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/routes/hoverBoardWayPoints.h"

namespace {
// Vector3::angle() has no sign, so the side comes from the cross product: from x to y about +z
// gives 90, about -z gives -90. Parallel and opposite vectors have a zero cross product and keep
// the positive value, 0 or 180.
float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Vector3::angle(from, to);
    return Vector3::dot(axis, Vector3::cross(from, to)) < 0 ? -angle : angle;
}
}  // namespace

// Has to come before pickOrReleaseHoverboardVehicle(true, ...), because the ride task reads the
// rail as it starts. With no rail its path is empty and it releases the vehicle at once.
void vehicleController::receiveWayPoints(hoverBoardWayPoints* wayPoints) {
    wayPointsManager = wayPoints;
}

void vehicleController::enterOrExitFromWayPoint(bool state) {
    usingHoverBoardWaypoint = state;
    if (const vehicleHUDManager* hub = mainVehicleHUDManager.get())
        if (vehicleGravityControl* gravity = hub->vehicleGravitymanager.get())
            gravity->setEnabled(!state);
    // The task writes the transform directly, so the body is kinematic for the ride. On release
    // this must precede the end push and the jump push, since forces do not move a kinematic body.
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(state);
    lastTimeReleasedFromWaypoint = state ? 0 : Time::time();
    if (!resetVehicleTransformRotationAfterHoverboard) return;
    if (state) {
        // A turn left over from an earlier release would fight the ride over the rotation.
        // Stopping it midway skips its last line, so the flag is cleared here.
        stopRotateVehicleCoroutine();
        resetVehicleTransformRotationInProcess = false;
    } else {
        resetVehicleTransformRotation();
    }
}

// automatic marks a release at the rail's end and adds the rail's own push. A jump passes false,
// because it brings its own impulse.
void vehicleController::pickOrReleaseHoverboardVehicle(bool state, bool automatic) {
    enterOrExitFromWayPoint(state);
    // On the rail the ride moves the camera along.
    if (vehicleCameraController* camera = getVehicleCamera())
        camera->startOrStopFollowVehiclePosition(!state);
    if (state) {
        activeHoverboardMovement();
        return;
    }
    // At the rail's end this is called from the ride task itself, as its last statement, so no
    // later step of the ride is lost.
    stopMoveThroughWayPointsCoroutine();
    // Scaling the impulse by the mass makes forceAtEnd a change of speed: with mass 200 and
    // forceAtEnd 5 the impulse is 1000, which adds 5 m/s.
    if (automatic)
        if (Rigidbody* body = mainRigidbody.get())
            if (const hoverBoardWayPoints* rail = wayPointsManager.get())
                body->addForce(transform().forward() * (body->mass() * rail->forceAtEnd),
                               engine::ForceMode::Impulse);
}

// Stops a running ride first, so two tasks never move the same transform.
void vehicleController::activeHoverboardMovement() {
    stopMoveThroughWayPointsCoroutine();
    hoverboardMovementCoroutine = startTask(moveThroughWayPointsCoroutine());
}

void vehicleController::stopMoveThroughWayPointsCoroutine() {
    stopTask(hoverboardMovementCoroutine);
}

// Picks the nearest waypoint and a travel direction, collects the targets in path, then moves
// frame by frame to each. The rail's settings are read once here, while the driver's input is read
// every frame.
engine::Task vehicleController::moveThroughWayPointsCoroutine() {
    const hoverBoardWayPoints* rail = wayPointsManager.get();
    float multiplier = 1;
    std::vector<Ref<Transform>> path;
    bool forward = true;
    int index = 0;
    if (rail && !rail->wayPoints.empty()) {
        const Vector3 at = transform().position();
        // A distance is never negative, so -1 means that no waypoint has been measured yet.
        float nearest = -1;
        for (std::size_t k = 0; k < rail->wayPoints.size(); ++k) {
            const Transform* w = rail->wayPoints[k].wayPoint.get();
            if (!w) continue;
            const float d = Vector3::distance(w->position(), at);
            if (nearest < 0 || d < nearest) {
                nearest = d;
                index = static_cast<int>(k);
            }
        }
        const auto& point = rail->wayPoints[static_cast<std::size_t>(index)];
        const Vector3 P = point.wayPoint ? point.wayPoint->position() : at;
        const Vector3 D = point.direction ? point.direction->forward() : transform().forward();
        // Facing more than 90 degrees away from the rail's direction means riding it backwards,
        // starting at the point before the nearest: nearest 3 gives the path 2, 1, 0.
        if (rail->allowMovementOnBothDirections &&
            std::abs(signedAngle(transform().forward(), D, getCurrentNormal())) > 90) {
            forward = false;
            --index;
        }
        // A vehicle already past the nearest point must not be pulled back to it. With the point
        // at x = 10, D along +x and the vehicle at x = 11 the dot product is 1, so the next index
        // is taken. Past the last point the path stays empty and the ride ends at once.
        if (forward && Vector3::dot(at - P, D) > 0) ++index;
        const int count = static_cast<int>(rail->wayPoints.size());
        if (forward)
            for (int k = index; k < count; ++k)
                path.push_back(rail->wayPoints[static_cast<std::size_t>(k)].direction);
        else
            for (int k = index; k >= 0; --k)
                path.push_back(rail->wayPoints[static_cast<std::size_t>(k)].direction);
    }
    const bool modify = rail && rail->modifyMovementSpeedEnabled;
    const float maxSpeed = rail ? rail->maxMovementSpeed : 1,
                minSpeed = rail ? rail->minMovementSpeed : 1;
    const float rate = rail ? rail->modifyMovementSpeed : 0,
                baseSpeed = rail ? rail->movementSpeed : 0;
    const Vector3 U = transform().up();
    const float extra = hoverboardWaypointsExtraRotation;
    Quaternion targetRotation = Quaternion::identity();
    if (forward && rail && !rail->wayPoints.empty()) {
        // The vehicle starts on the stretch that leaves the previous point, so it takes that
        // point's rotation. Index 0 has no predecessor and uses itself.
        const int previous = std::max(0, index - 1);
        if (previous < static_cast<int>(rail->wayPoints.size()))
            if (const Transform* d =
                    rail->wayPoints[static_cast<std::size_t>(previous)].direction.get())
                targetRotation = Quaternion::euler(d->eulerAngles() + U * extra);
    }
    vehicleCameraController* camera = getVehicleCamera();
    for (std::size_t k = 0; k < path.size(); ++k) {
        const Transform* target = path[k].get();
        if (!target) continue;
        Vector3 point = target->position();
        // The last target is moved 2 units along its own forward axis.
        if (k + 1 == path.size()) point = point + target->forward() * 2;
        if (!forward) targetRotation = Quaternion::euler(U * extra - target->eulerAngles());
        while (true) {
            const float dt = Time::deltaTime();
            if (modify) {
                // The multiplier eases towards the wanted value. From 1 towards 2 with rate 5 and
                // a frame of 0.02 s it goes to 1.1, then 1.19. The clamp keeps a long frame from
                // overshooting.
                const float wanted =
                    verticalAxis > 0 ? maxSpeed : (verticalAxis < 0 ? minSpeed : 1);
                multiplier += (wanted - multiplier) * Mathf::clamp01(dt * rate);
            }
            const float speed = multiplier * baseSpeed;
            const Vector3 aim =
                useCustomHoverboardCenterPoint ? point + customHoverboardCenterPoint : point;
            transform().setPosition(Vector3::moveTowards(transform().position(), aim, speed * dt));
            transform().setRotation(
                Quaternion::slerp(transform().rotation(), targetRotation, speed * dt));
            if (camera)
                camera->transform().setPosition(Vector3::moveTowards(
                    camera->transform().position(), transform().position(), speed * dt));
            // moveTowards() stops at the aim, so the tolerance only absorbs rounding. At speed 0
            // the vehicle stays put and the loop keeps waiting.
            const bool reached = Vector3::distance(transform().position(), aim) < 0.01f;
            co_await engine::nextFrame();
            if (reached) break;
        }
        if (forward) targetRotation = Quaternion::euler(target->eulerAngles() + U * extra);
    }
    pickOrReleaseHoverboardVehicle(false, true);
}

// The release comes first: it ends the ride and makes the body respond to the impulse below.
void vehicleController::jumpOffHoverboardWaypoint() {
    pickOrReleaseHoverboardVehicle(false, false);
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    // With mass 100, force 5 and a normal at right angles to forward, the push is about 707. A
    // clamp of 600 shortens it to 600 and keeps its direction. The clamp acts on the impulse, so
    // heavier vehicles reach it sooner.
    Vector3 push = (currentNormal + transform().forward()) * (body->mass() * hoverboardJumpForce);
    if (useHoverboardJumpClamp && push.magnitude() > hoverboardJumpClamp)
        push = push.normalized() * hoverboardJumpClamp;
    body->addForce(push, engine::ForceMode::Impulse);
}

void vehicleController::resetVehicleTransformRotation() {
    stopRotateVehicleCoroutine();
    rotateVehicleCoroutine = startTask(resetVehicleTransformRotationCoroutine());
}

void vehicleController::stopRotateVehicleCoroutine() {
    stopTask(rotateVehicleCoroutine);
}

// Blends from the rotation at the start to a fixed goal, so speed 2 takes about half a second.
engine::Task vehicleController::resetVehicleTransformRotationCoroutine() {
    resetVehicleTransformRotationInProcess = true;
    const Quaternion from = transform().rotation();
    const Vector3 up = getNormal();
    Quaternion to = Quaternion::identity();
    if (!resetVehicleTransformRotationToIdentity) {
        // Crossing the vehicle's right with the normal keeps its heading and removes the tilt:
        // right (1,0,0) and up (0,1,0) give forward (0,0,1). If the two are parallel there is no
        // heading to keep and the goal stays identity.
        const Vector3 forward = Vector3::cross(transform().right(), up);
        if (forward.sqrMagnitude() > 1e-10f && up.sqrMagnitude() > 1e-10f)
            to = Quaternion::lookRotation(forward, up);
    }
    float t = 0;
    while (t < 1) {
        // A speed of 0 or less would pin the vehicle to its rail-end orientation for good: it
        // turns upright at once instead.
        t = resetVehicleTransformRotationSpeed > 0
                ? t + Time::deltaTime() * resetVehicleTransformRotationSpeed
                : 1.0f;
        transform().setRotation(Quaternion::slerp(from, to, t));
        co_await engine::nextFrame();
    }
    resetVehicleTransformRotationInProcess = false;
}
