/*
 * Moves a physics sphere that stands in for the player's collider while climbing. Collision
 * contacts are sorted into ground, steep and climbable ones and summed; the next fixed step turns
 * the sums into one contact normal, steers and presses the velocity against it, reports the result
 * to the freeClimbSystem and clears the sums. A separate task, woken after each fixed update,
 * refreshes the input and camera axes and rolls the visible sphere. Contacts therefore have to
 * arrive between two fixed steps, and the clearing has to come last.
 */
#include "src/locomotion/ledges/climbDetectionCollisionSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"

namespace {
// Angle limits are compared as dot products of unit vectors. The cosine falls as the angle grows,
// so a limit of 60 degrees becomes 0.5 and a slope passes when its dot product is at least 0.5;
// limits above 90 degrees turn negative and admit overhangs.
float cosineOf(float degrees) {
    return std::cos(degrees * engine::Mathf::deg2Rad);
}
}  // namespace

// Removes the part of the direction along the normal and rescales the rest to unit length. The
// normal must be a unit vector, and a direction parallel to it has no projection to rescale.
Vector3 climbDetectionCollisionSystem::projectDirectionOnPlane(Vector3 direction, Vector3 normal) {
    return (direction - normal * Vector3::dot(direction, normal)).normalized();
}

float climbDetectionCollisionSystem::getMinDot(int layer) const {
    return stairsMask.contains(layer) ? minStairsDotProduct : minGroundDotProduct;
}

Vector3 climbDetectionCollisionSystem::getMainRigidbodyPosition() const {
    const Rigidbody* body = mainRigidbody.get();
    return body ? body->position() : transform().position();
}

Vector3 climbDetectionCollisionSystem::getMainRigidbodyVelocity() const {
    const Rigidbody* body = mainRigidbody.get();
    return body ? body->velocity() : Vector3::zero();
}

void climbDetectionCollisionSystem::updateObjectPosition(Vector3 newPosition) {
    transform().setPosition(newPosition);
}

void climbDetectionCollisionSystem::setNewParent(engine::Transform* newParent) {
    transform().setParent(newParent);
}

void climbDetectionCollisionSystem::enableOrDisableClimbDetection(bool state) {
    climbDetectionActive = state;
    // Counted as grounded for the first step after every switch.
    groundContactCount = 1;
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(!state);
    if (Collider* sphere = mainCollider.get()) sphere->setEnabled(state);
    freeClimbSystem* owner = mainFreeClimbSystem.get();
    playerController* motor = owner ? owner->mainPlayerController.get() : nullptr;
    Collider* playerCollider = mainPlayerCollider.get();
    if (state) {
        // The angle limits are converted at each enabling, so a change to them during a climb
        // takes effect at the next switch.
        minGroundDotProduct = cosineOf(maxGroundAngle);
        minStairsDotProduct = cosineOf(maxStairsAngle);
        minClimbDotProduct = cosineOf(maxClimbAngle);
        if (Collider* sphere = mainCollider.get()) {
            // Set up before the sphere is moved onto the player, since the two would otherwise
            // overlap and push each other apart.
            if (playerCollider) engine::Physics::ignoreCollision(*sphere, *playerCollider, true);
            if (motor)
                motor->setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(sphere, true);
        }
        if (playerCollider) {
            const engine::Transform& from = playerCollider->transform();
            Vector3 place = from.position();
            const Vector3 offset = owner ? owner->climbDetectionCollisionPositionOffset : Vector3();
            // The offset is measured along the player's own axes: (0, 1, 0.5) means one unit along
            // its up and half a unit forward, however it is turned.
            if (offset != Vector3::zero())
                place = place + from.right() * offset.x + from.up() * offset.y +
                        from.forward() * offset.z;
            updateObjectPosition(place);
            if (Rigidbody* body = mainRigidbody.get()) {
                body->setPosition(place);
                body->setVelocity(Vector3::zero());
            }
        }
    }
    // The body no longer collides while the sphere does.
    if (playerCollider) playerCollider->setIsTrigger(state);
    // Stopping first keeps a repeated enable from leaving two update loops running.
    stopUpdateCoroutine();
    if (state) updateCoroutine = startTask(updateSystemCoroutine());
}

void climbDetectionCollisionSystem::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

engine::Task climbDetectionCollisionSystem::updateSystemCoroutine() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        updateSystem();
    }
}

void climbDetectionCollisionSystem::updateSystem() {
    // Clamping the length stops diagonal input from being faster: (1, 0, 1) becomes about (0.71,
    // 0, 0.71), while a half push keeps its size.
    if (const freeClimbSystem* owner = mainFreeClimbSystem.get())
        moveInput = Vector3::clampMagnitude(
            Vector3(owner->currentHorizontalMovement, 0, owner->currentVerticalMovement), 1);
    if (const engine::Transform* camera = mainCameraTransform.get()) {
        rightAxis = projectDirectionOnPlane(camera->right(), upAxis);
        forwardAxis = projectDirectionOnPlane(camera->forward(), upAxis);
    }
    updateSphereRotation(engine::Time::deltaTime());
}

void climbDetectionCollisionSystem::fixedUpdate() {
    if (!climbDetectionActive) return;
    Rigidbody* body = mainRigidbody.get();
    freeClimbSystem* owner = mainFreeClimbSystem.get();
    if (!body || !owner) return;
    const float dt = engine::Time::fixedDeltaTime();
    anyOnGround = groundContactCount > 0;
    upAxis = owner->getCurrentNormal();
    const Vector3 gravity = -upAxis;

    stepsSinceLastGrounded += 1;
    velocity = body->velocity();
    // The order matters, as the first success ends the chain. Climbing overrides plain ground, and
    // the snap probe and the steep test run only when there is no ground contact.
    if (checkClimbing() || groundContactCount > 0 || snapToGround() || checkSteepContacts()) {
        stepsSinceLastGrounded = 0;
        if (groundContactCount > 1) contactNormal = contactNormal.normalized();
    } else {
        contactNormal = upAxis;
    }
    // Only a kinematic body or one at least as heavy as the sphere carries it along. With a sphere
    // of mass 2, a loose body of mass 1 leaves the connection velocity at zero.
    if (const Rigidbody* connected = connectedBody.get())
        if (connected->isKinematic() || connected->mass() >= body->mass())
            updateConnectionState(dt);

    adjustVelocity(dt);

    // Climbing presses the sphere onto the wall; on the ground it is held down while detection
    // runs; in the air it falls.
    const bool onGround = groundContactCount > 0;
    // The press uses 0.9 of the climbing acceleration. At 40 and a step of 0.02 it adds 0.72
    // toward the wall, just below the 0.8 by which steering may change the velocity before turbo.
    if (climbContactCount > 0) {
        velocity = velocity - contactNormal * (0.9f * maxClimbAcceleration * dt);
    } else if (onGround && velocity.sqrMagnitude() < 0.01f) {
        // Below a speed of 0.1 only the part of gravity along the normal is applied, so a resting
        // sphere does not creep down a slope.
        velocity = velocity + contactNormal * (Vector3::dot(gravity, contactNormal) * dt);
    } else if (onGround && climbDetectionActive) {
        velocity = velocity + (gravity - contactNormal * (0.9f * maxClimbAcceleration)) * dt;
    } else {
        velocity = velocity + gravity * dt;
    }
    body->setVelocity(velocity);
    owner->updateClimbContactCount(climbContactCount);
    owner->updateContactNormal(contactNormal);
    owner->updateLastClimbNormal(lastClimbNormal);
    clearState();
}

void climbDetectionCollisionSystem::adjustVelocity(float dt) {
    const freeClimbSystem* owner = mainFreeClimbSystem.get();
    const bool boost = owner && owner->turboActive && !owner->pauseTurboActive;
    const float climbSpeed = boost ? maxBoostClimbSpeed : maxClimbSpeed;
    Vector3 xAxis, zAxis;
    float acceleration, speed;
    if (climbContactCount > 0) {
        // On a wall, sideways input runs along the surface and forward input runs up it, so the
        // camera axes are not used here.
        xAxis = Vector3::cross(contactNormal, upAxis);
        zAxis = upAxis;
        acceleration = maxClimbAcceleration;
        speed = climbSpeed;
    } else {
        const bool onGround = groundContactCount > 0;
        xAxis = rightAxis;
        zAxis = forwardAxis;
        acceleration = onGround ? maxAcceleration : maxAirAcceleration;
        speed = onGround && climbDetectionActive ? climbSpeed : maxSpeed;
    }
    xAxis = projectDirectionOnPlane(xAxis, contactNormal);
    zAxis = projectDirectionOnPlane(zAxis, contactNormal);
    // Steering works on the velocity relative to the carrier, so zero input means resting on a
    // moving platform, not resting in the world.
    const Vector3 relative = velocity - connectionVelocity;
    Vector2 change(moveInput.x * speed - Vector3::dot(relative, xAxis),
                   moveInput.z * speed - Vector3::dot(relative, zAxis));
    const float maxChange = acceleration * dt;
    // Limits the length and keeps the direction: with a limit of 0.2, a change of (3, 4) becomes
    // (0.12, 0.16). Turbo multiplies afterwards, so a factor of 2 gives a change of 0.4, above the
    // limit.
    if (change.magnitude() > maxChange) change = change.normalized() * maxChange;
    const float turbo = owner ? owner->currentClimbTurboSpeed : 1.0f;
    velocity = velocity + (xAxis * change.x + zAxis * change.y) * turbo;
}

bool climbDetectionCollisionSystem::checkClimbing() {
    if (climbContactCount <= 0) return false;
    if (climbContactCount > 1) {
        climbNormal = climbNormal.normalized();
        // Two walls of a crevice average into something ground-like: keep the last wall.
        if (Vector3::dot(upAxis, climbNormal) >= minGroundDotProduct) climbNormal = lastClimbNormal;
    }
    groundContactCount = 1;
    contactNormal = climbNormal;
    return true;
}

bool climbDetectionCollisionSystem::snapToGround() {
    // The counter has already been raised in this step, so 1 means grounded in the step before.
    // Snapping is thus tried only right after losing contact, and not at speeds that should leave
    // the ground.
    if (stepsSinceLastGrounded > 1 || velocity.magnitude() > maxSnapSpeed) return false;
    Rigidbody* body = mainRigidbody.get();
    engine::RaycastHit probe;
    if (!engine::Physics::raycast(body->position(), -upAxis, probe, probeDistance, probeMask.value,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    if (Vector3::dot(upAxis, probe.normal) < getMinDot(probe.collider->sceneObject().layer()))
        return false;
    groundContactCount = 1;
    contactNormal = probe.normal;
    const float speed = velocity.magnitude();
    const float away = Vector3::dot(velocity, probe.normal);
    // Bends an outward velocity along the surface without losing speed: (3, 4, 0) over a normal of
    // (0, 1, 0) becomes (5, 0, 0).
    if (away > 0) velocity = (velocity - probe.normal * away).normalized() * speed;
    connectedBody = probe.rigidbody.get();
    return true;
}

// Lets a sphere wedged between steep slopes count as grounded. Normals (0.8, 0.6, 0) and (-0.8,
// 0.6, 0) are each too steep for a 45 degree limit, but their sum points straight up.
bool climbDetectionCollisionSystem::checkSteepContacts() {
    if (steepContactCount <= 1) return false;
    steepNormal = steepNormal.normalized();
    if (Vector3::dot(upAxis, steepNormal) < minGroundDotProduct) return false;
    steepContactCount = 0;
    groundContactCount = 1;
    contactNormal = steepNormal;
    return true;
}

void climbDetectionCollisionSystem::updateConnectionState(float dt) {
    Rigidbody* connected = connectedBody.get();
    const engine::Transform& carrier = connected->transform();
    if (connected == previousConnectedBody.get() && dt > 0)
        connectionVelocity =
            (carrier.transformPoint(connectionLocalPosition) - connectionWorldPosition) / dt;
    connectionWorldPosition = mainRigidbody->position();
    connectionLocalPosition = carrier.inverseTransformPoint(connectionWorldPosition);
}

// The last values are saved before the sums are zeroed because updateSphereRotation still needs
// them.
void climbDetectionCollisionSystem::clearState() {
    lastContactNormal = contactNormal;
    lastSteepNormal = steepNormal;
    lastConnectionVelocity = connectionVelocity;
    groundContactCount = steepContactCount = climbContactCount = 0;
    contactNormal = steepNormal = climbNormal = connectionVelocity = Vector3::zero();
    previousConnectedBody = connectedBody;
    connectedBody = nullptr;
}

void climbDetectionCollisionSystem::EvaluateCollision(const engine::Collision& collision) {
    const Collider* other = collision.collider.get();
    if (!other) return;
    const int layer = other->sceneObject().layer();
    const float minDot = getMinDot(layer);
    for (const engine::ContactPoint& contact : collision.contacts) {
        const Vector3 normal = contact.normal;
        const float upDot = Vector3::dot(upAxis, normal);
        if (upDot >= minDot) {
            groundContactCount += 1;
            contactNormal = contactNormal + normal;
            connectedBody = collision.rigidbody;
            continue;
        }
        // The small negative bound lets vertical walls with slight rounding errors count as steep
        // while keeping ceilings out. A wall can be counted both as steep and as climbable; ground
        // never gets this far.
        if (upDot > -0.01f) {
            steepContactCount += 1;
            steepNormal = steepNormal + normal;
            if (groundContactCount == 0) connectedBody = collision.rigidbody;
        }
        if (climbDetectionActive && upDot >= minClimbDotProduct && climbMask.contains(layer)) {
            climbContactCount += 1;
            climbNormal = climbNormal + normal;
            lastClimbNormal = normal;
            connectedBody = collision.rigidbody;
        }
    }
}

void climbDetectionCollisionSystem::updateSphereRotation(float dt) {
    engine::Transform* sphere = sphereTransform.get();
    const Rigidbody* body = mainRigidbody.get();
    if (!sphere || !body) return;
    Vector3 planeNormal = lastContactNormal;
    float factor = 1;
    if (climbContactCount > 0 || groundContactCount > 0) {
    } else if (steepContactCount > 0) {
        planeNormal = lastSteepNormal;
    } else {
        factor = sphereAirRotation;
    }
    // Taking off the carrier's velocity keeps the sphere from rolling when it is merely carried
    // along.
    Vector3 movement = (body->velocity() - lastConnectionVelocity) * dt;
    movement = movement - planeNormal * Vector3::dot(movement, planeNormal);
    const float distance = movement.magnitude();
    Quaternion rotation = sphere->localRotation();
    const Rigidbody* connected = connectedBody.get();
    if (connected && connected == previousConnectedBody.get()) {
        rotation = Quaternion::euler(connected->angularVelocity() * (engine::Mathf::rad2Deg * dt)) *
                   rotation;
        // With almost no movement there is no usable roll axis, so only the carrier's own turning
        // is applied.
        if (distance < 0.001f) {
            sphere->setLocalRotation(rotation);
            return;
        }
    } else if (distance < 0.001f) {
        return;
    }
    // Distance over radius is the roll in radians: 0.1 units on a radius of 0.5 gives 0.2, about
    // 11.5 degrees.
    const Vector3 rollAxis = Vector3::cross(planeNormal, movement).normalized();
    rotation =
        Quaternion::euler(rollAxis * (factor * distance * 57.29578f / sphereRadius)) * rotation;
    if (sphereAlignSpeed > 0) {
        // Turn the sphere's up toward the roll axis, at most sphereAlignSpeed degrees per metre.
        const Vector3 sphereUp = rotation * Vector3::up();
        // Rounding can push the dot product slightly past 1, where acos returns NaN; the clamp
        // prevents that.
        const float angle = std::acos(std::clamp(Vector3::dot(sphereUp, rollAxis), -1.0f, 1.0f)) *
                            engine::Mathf::rad2Deg;
        const float maxAngle = sphereAlignSpeed * distance;
        const Quaternion aligned = Quaternion::fromToRotation(sphereUp, rollAxis) * rotation;
        // With a speed of 180 and a distance of 0.1 the limit is 18 degrees, so a gap of 90 is
        // closed by a fifth. An angle of zero takes the first branch, which avoids dividing by it.
        rotation = angle <= maxAngle
                       ? aligned
                       : Quaternion::slerpUnclamped(rotation, aligned, maxAngle / angle);
    }
    sphere->setLocalRotation(rotation);
}
