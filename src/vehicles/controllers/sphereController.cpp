/*
 * Drives a ball by writing its rigidbody velocity in each physics step. Every frame vehicleUpdate
 * turns input into moveInput and camera-based steering axes and rolls the visual ball. Collision
 * and trigger reports add up contact normals, pick the connected body and measure water depth;
 * fixedUpdate consumes them through updateState, adjustVelocity, jump and applyGravity, writes the
 * result to the body and calls clearState, so that the next reports start from zero. inputJump
 * leaves a request that the next step carries out.
 */
#include "src/vehicles/controllers/sphereController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Mathf;
using engine::Time;

namespace {
vehicleGravityControl* gravityOf(const vehicleHUDManager* hub) {
    return hub ? hub->vehicleGravitymanager.get() : nullptr;
}
vehicleCameraController* cameraOf(const IKDrivingSystem* rider) {
    return rider ? rider->vehicleCameraManager.get() : nullptr;
}
}  // namespace

void sphereController::awake() {
    vehicleController::awake();
    updateMinDotProducts();
}

void sphereController::updateMinDotProducts() {
    // Cosines let a contact be tested with one dot product against upAxis: at the default angles
    // the limits are about 0.906 for 25 degrees, 0.643 for 50 and -0.766 for 140, so a larger
    // angle admits more contacts.
    minGroundDotProduct = std::cos(maxGroundAngle * Mathf::deg2Rad);
    minStairsDotProduct = std::cos(maxStairsAngle * Mathf::deg2Rad);
    minClimbDotProduct = std::cos(maxClimbAngle * Mathf::deg2Rad);
}

void sphereController::start() {
    originalJumpPower = vehicleControllerSettings.jumpPower;
    if (vehicleCameraController* camera = cameraOf(mainIKDrivingSystem.get()))
        vehicleCameraTransform = &camera->transform();
}

float sphereController::getMinDot(int layer) const {
    return stairsMask.contains(layer) ? minStairsDotProduct : minGroundDotProduct;
}

// Expects a unit normal. A direction that runs along the normal leaves nothing to normalize and
// gives zero, which then acts as an axis without effect.
Vector3 sphereController::projectDirectionOnPlane(Vector3 direction, Vector3 normal) {
    const Vector3 v = direction - normal * Vector3::dot(direction, normal);
    return v.magnitude() > 1e-5f ? v.normalized() : Vector3();
}

// The wish to climb and the gravity control's pause flag change together here; setting
// desiresClimbing directly would leave them out of step.
void sphereController::setDesiresClimbingState(bool state) {
    desiresClimbing = state;
    if (vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get()))
        gravity->gravityForcePaused = state;
}

void sphereController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    // Outside the 3D world only verticalAxis steers: along the right axis, or along z while
    // climbing is wanted, which is up the wall once contact is made.
    if (playerMovingOn3dWorld)
        moveInput = Vector3(horizontalAxis, 0, verticalAxis);
    else
        moveInput = desiresClimbing ? Vector3(0, 0, verticalAxis) : Vector3(verticalAxis, 0, 0);
    if (moveInput.sqrMagnitude() > 1) moveInput = moveInput.normalized();

    vehicleCameraController* camera = cameraOf(mainIKDrivingSystem.get());
    const Transform* axes = nullptr;
    if (cameraTypeFree)
        axes = settings.vehicleCamera ? &settings.vehicleCamera->transform() : nullptr;
    else if (camera)
        axes = camera->getLockedCameraTransform();
    if (axes) {
        rightAxis = projectDirectionOnPlane(axes->right(), upAxis);
        forwardAxis = projectDirectionOnPlane(axes->forward(), upAxis);
    } else {
        // Zero axes make adjustVelocity leave the ground velocity alone: input neither pushes nor
        // slows the ball.
        rightAxis = forwardAxis = Vector3();
    }
    if (isSwimmingActive()) setDesiresClimbingState(false);
    rollVisualSphere(Time::deltaTime());
}

void sphereController::rollVisualSphere(float dt) {
    Transform* ball = sphereTransform.get();
    Rigidbody* body = mainRigidbody.get();
    if (!ball || !body) return;
    // clearState has already zeroed the working normals, so the copies from the last step are
    // used.
    Vector3 normal = lastContactNormal;
    float factor = 1;
    if (isSwimmingActive()) {
        factor = sphereSwimRotation;
    } else if (!isOnGround()) {
        if (isOnSteep())
            normal = lastSteepNormal;
        else
            factor = sphereAirRotation;
    }
    // Relative to the platform, so a ball carried along at rest does not roll. Removing the part
    // along the normal keeps falls and bounces from counting as rolling.
    Vector3 movement = (body->velocity() - lastConnectionVelocity) * dt;
    movement = movement - normal * Vector3::dot(movement, normal);
    const float distance = movement.magnitude();
    Quaternion rotation = ball->localRotation();
    if (connectedBody && connectedBody.get() == previousConnectedBody.get())
        rotation =
            Quaternion::euler(connectedBody->angularVelocity() * (Mathf::rad2Deg * dt)) * rotation;
    if (distance < 0.001f) {
        ball->setLocalRotation(rotation);
        return;
    }
    const Vector3 axis = Vector3::cross(normal, movement).normalized();
    // Arc length over radius: 0.1 units at radius 0.5 is 0.2 radians, about 11.5 degrees, or half
    // that in the air at a factor of 0.5.
    const float angle = factor * distance * Mathf::rad2Deg / sphereRadius;
    rotation = Quaternion::angleAxis(angle, axis) * rotation;
    // Turns the ball's own up axis toward the rolling axis, by at most sphereAlignSpeed degrees
    // per unit travelled. For 0.1 units at 45 that is 4.5 degrees; with 90 to go the slerp
    // fraction is 0.05. A zero alpha takes the first branch and never reaches the division.
    if (sphereAlignSpeed > 0) {
        const Vector3 up = rotation * Vector3::up();
        const float alpha = Vector3::angle(up, axis);
        const Quaternion aligned = Quaternion::fromToRotation(up, axis) * rotation;
        const float maxAngle = sphereAlignSpeed * distance;
        rotation = alpha <= maxAngle
                       ? aligned
                       : Quaternion::slerpUnclamped(rotation, aligned, maxAngle / alpha);
    }
    ball->setLocalRotation(rotation);
}

void sphereController::fixedUpdate() {
    // Saved for the input handlers, since clearState empties the counts. Taken before updateState,
    // it reflects reported contacts and not ground found by snapping.
    anyOnGround = groundContactCount > 0;
    if (usingHoverBoardWaypoint) return;
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    const float dt = Time::deltaTime();
    float g = -engine::Physics::gravity().y;
    upAxis = Vector3::up();
    if (vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get())) {
        upAxis = gravity->getCurrentNormal();
        g = gravity->getGravityForce();
    }
    const Vector3 G = -upAxis * g;

    // The order matters: updateState loads velocity from the body and settles contactNormal, which
    // the later calls build on, and nothing reaches the body until setVelocity.
    updateState(dt);
    if (insideWater()) velocity = velocity * (1 - waterDrag * submergence * dt);
    adjustVelocity(dt);
    if (desiredJump) {
        desiredJump = false;
        jump(G);
    }
    applyGravity(G, dt);
    body->setVelocity(velocity);

    // Needs the contact counts, so it comes before clearState. Motion along the camera's up is
    // kept and the rest fades: a brakeForce of 5 and a step of 0.02 s remove a tenth of it.
    if ((isOnGround() || isClimbingActive()) && (braking || isBrakeActive())) {
        const Vector3 camUp = vehicleCameraTransform ? vehicleCameraTransform->up() : upAxis;
        const Vector3 v = body->velocity();
        const Vector3 vertical = camUp * Vector3::dot(v, camUp);
        body->setVelocity(Vector3::lerp(v, vertical, Mathf::clamp01(dt * settings.brakeForce)));
    }
    clearState();
    currentSpeed = body->velocity().magnitude();
}

void sphereController::updateState(float dt) {
    Rigidbody* body = mainRigidbody.get();
    ++stepsSinceLastGrounded;
    ++stepsSinceLastJump;
    velocity = body->velocity();
    bool grounded;
    if (isClimbingActive()) {
        // Walls on several sides can average to a normal that looks like ground; the last single
        // wall normal then keeps the ball climbing.
        if (climbContactCount > 1) {
            climbNormal = climbNormal.normalized();
            if (Vector3::dot(upAxis, climbNormal) >= minGroundDotProduct)
                climbNormal = lastClimbNormal;
        }
        groundContactCount = 1;
        contactNormal = climbNormal;
        grounded = true;
    } else if (isSwimmingActive()) {
        groundContactCount = 0;
        contactNormal = upAxis;
        grounded = true;
    } else {
        grounded = isOnGround() || snapToGround() || checkSteepContacts();
    }
    if (grounded) {
        stepsSinceLastGrounded = 0;
        // The ball may still touch the ground in the step after a jump; resetting then would hand
        // back the jump just used.
        if (stepsSinceLastJump > 1) jumpPhase = 0;
        if (groundContactCount > 1) contactNormal = contactNormal.normalized();
    } else {
        contactNormal = upAxis;
    }
    Rigidbody* platform = connectedBody.get();
    if (platform && (platform->isKinematic() || platform->mass() >= body->mass())) {
        // Measures how far the ball's former spot on the platform has moved, turning included: 0.1
        // units in 0.02 s is 5 units per second. It needs a position stored by the step before, so
        // a newly touched body gives zero at first.
        if (platform == previousConnectedBody.get() && dt > 0)
            connectionVelocity = (platform->transform().transformPoint(connectionLocalPosition) -
                                  connectionWorldPosition) /
                                 dt;
        connectionWorldPosition = body->position();
        connectionLocalPosition =
            platform->transform().inverseTransformPoint(connectionWorldPosition);
    }
}

bool sphereController::snapToGround() {
    // The count has already gone up in this step, so 1 means grounded one step ago: snapping gets
    // one try after contact is lost. The jump limit keeps a jump from being pulled back down.
    if (stepsSinceLastGrounded > 1 || stepsSinceLastJump <= 2 || insideWater()) return false;
    const float speed = velocity.magnitude();
    if (speed > maxSnapSpeed) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(mainRigidbody->position(), -upAxis, hit, probeDistance, probeMask,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    const int layer = hit.collider ? hit.collider->sceneObject().layer() : 0;
    if (Vector3::dot(upAxis, hit.normal) < getMinDot(layer)) return false;
    groundContactCount = 1;
    contactNormal = hit.normal;
    // Only motion away from the surface is redirected, and the speed is kept: (0, 3, 4) over flat
    // ground becomes (0, 0, 5).
    const float dot = Vector3::dot(velocity, hit.normal);
    if (dot > 0) velocity = (velocity - hit.normal * dot).normalized() * speed;
    connectedBody = hit.rigidbody.get();
    return true;
}

bool sphereController::checkSteepContacts() {
    // Two slopes too steep to stand on can hold the ball between them: normals (0.8, 0.6, 0) and
    // (-0.8, 0.6, 0) average to straight up and count as one ground contact.
    if (steepContactCount > 1) {
        steepNormal = steepNormal.normalized();
        if (Vector3::dot(upAxis, steepNormal) >= minGroundDotProduct) {
            steepContactCount = 0;
            groundContactCount = 1;
            contactNormal = steepNormal;
            return true;
        }
    }
    return false;
}

void sphereController::adjustVelocity(float dt) {
    float acceleration, speed;
    Vector3 xAxis, zAxis;
    if (isClimbingActive()) {
        acceleration = maxClimbAcceleration;
        speed = usingBoost ? maxBoostClimbSpeed : maxClimbSpeed;
        xAxis = Vector3::cross(contactNormal, upAxis);
        zAxis = upAxis;
    } else if (insideWater()) {
        // Blends from ground or air handling to swimming: at half the threshold and a boostInput
        // of 1, a maxSpeed of 10 and a maxSwimSpeed of 5 give 7.5.
        const float s = std::min(submergence / swimThreshold, 1.0f);
        speed = Mathf::lerpUnclamped(maxSpeed * boostInput, maxSwimSpeed, s);
        acceleration = Mathf::lerpUnclamped(isOnGround() ? maxAcceleration : maxAirAcceleration,
                                            maxSwimAcceleration, s);
        xAxis = rightAxis;
        zAxis = forwardAxis;
    } else {
        acceleration = isOnGround() ? maxAcceleration : maxAirAcceleration;
        speed = isOnGround() && desiresClimbing ? (usingBoost ? maxBoostClimbSpeed : maxClimbSpeed)
                                                : maxSpeed * boostInput;
        xAxis = rightAxis;
        zAxis = forwardAxis;
    }
    xAxis = projectDirectionOnPlane(xAxis, contactNormal);
    zAxis = projectDirectionOnPlane(zAxis, contactNormal);
    const Vector3 relative = velocity - connectionVelocity;
    const float currentX = Vector3::dot(relative, xAxis);
    const float currentZ = Vector3::dot(relative, zAxis);
    const float dY =
        isSwimmingActive() ? speed * moveInput.y - Vector3::dot(relative, upAxis) : 0.0f;
    Vector3 delta(moveInput.x * speed - currentX, dY, moveInput.z * speed - currentZ);
    // The limit is on the whole vector, so turning and speeding up share it: at 10 and 0.02 s the
    // velocity may change by 0.2 before boostInput scales it.
    const float maxChange = acceleration * dt;
    if (delta.magnitude() > maxChange) delta = delta.normalized() * maxChange;
    velocity = velocity + (xAxis * delta.x + zAxis * delta.z) * boostInput;
    if (isSwimmingActive()) velocity = velocity + upAxis * delta.y;
}

void sphereController::jump(Vector3 gravity) {
    Vector3 direction;
    if (isOnGround()) {
        direction = contactNormal;
    } else if (isOnSteep()) {
        direction = steepNormal;
        jumpPhase = 0;
    } else if (maxAirJumps > 0 && jumpPhase <= maxAirJumps) {
        // Leaving an edge without jumping uses up the first jump, so with maxAirJumps at 1 the
        // ball gets one air jump, not two.
        if (jumpPhase == 0) jumpPhase = 1;
        direction = contactNormal;
    } else {
        return;
    }
    stepsSinceLastJump = 0;
    ++jumpPhase;
    // The launch speed that rises by jumpPower against this gravity: 2 units at 9.81 need about
    // 6.26.
    float jumpSpeed = std::sqrt(2 * gravity.magnitude() * vehicleControllerSettings.jumpPower);
    if (insideWater()) jumpSpeed *= std::max(1 - submergence / swimThreshold, 0.0f);
    direction = (direction + upAxis).normalized();
    const float aligned = Vector3::dot(velocity, direction);
    // Speed already held along the jump is deducted, so a jump tops up to jumpSpeed and never
    // slows a faster ball.
    if (aligned > 0) jumpSpeed = std::max(jumpSpeed - aligned, 0.0f);
    velocity = velocity + direction * jumpSpeed;
}

void sphereController::applyGravity(Vector3 gravity, float dt) {
    // The first matching case applies. Climbing swaps gravity for a pull into the wall that keeps
    // contact. In water, buoyancy offsets gravity, fully at buoyancy 1 and submergence 1. On
    // ground below 0.1 units per second only the part along the contact normal acts, so a resting
    // ball does not creep downhill.
    if (isClimbingActive())
        velocity = velocity - contactNormal * (maxClimbAcceleration * 0.9f * dt);
    else if (insideWater())
        velocity = velocity + gravity * ((1 - buoyancy * submergence) * dt);
    else if (isOnGround() && velocity.sqrMagnitude() < 0.01f)
        velocity = velocity + contactNormal * (Vector3::dot(gravity, contactNormal) * dt);
    else if (desiresClimbing && isOnGround())
        velocity = velocity + (gravity - contactNormal * (maxClimbAcceleration * 0.9f)) * dt;
    else
        velocity = velocity + gravity * dt;
}

void sphereController::clearState() {
    lastContactNormal = contactNormal;
    lastSteepNormal = steepNormal;
    lastConnectionVelocity = connectionVelocity;
    groundContactCount = steepContactCount = climbContactCount = 0;
    contactNormal = steepNormal = climbNormal = Vector3();
    connectionVelocity = Vector3();
    // updateState compares against this to tell whether the platform is the same as in the step
    // before.
    previousConnectedBody = connectedBody;
    connectedBody = nullptr;
    submergence = 0;
}

void sphereController::onCollisionEnter(const engine::Collision& collision) {
    evaluateCollision(collision);
}

void sphereController::onCollisionStay(const engine::Collision& collision) {
    evaluateCollision(collision);
}

void sphereController::evaluateCollision(const engine::Collision& collision) {
    if (isSwimmingActive()) return;
    const SceneObject* other = collision.sceneObject();
    const int layer = other ? other->layer() : 0;
    const float minDot = getMinDot(layer);
    for (const engine::ContactPoint& contact : collision.contacts) {
        const Vector3 n = contact.normal;
        const float u = Vector3::dot(upAxis, n);
        if (u >= minDot) {
            ++groundContactCount;
            contactNormal = contactNormal + n;
            connectedBody = collision.rigidbody.get();
        } else {
            // The small negative limit lets a vertical wall count as steep despite rounding, while
            // overhangs do not.
            if (u > -0.01f) {
                ++steepContactCount;
                steepNormal = steepNormal + n;
                if (groundContactCount == 0) connectedBody = collision.rigidbody.get();
            }
            // A contact can be both steep and climbable: at the default angles a vertical wall (u
            // = 0) is both, and an overhang at u = -0.5 is only climbable.
            if (desiresClimbing && u >= minClimbDotProduct && climbMask.contains(layer)) {
                ++climbContactCount;
                climbNormal = climbNormal + n;
                lastClimbNormal = n;
                connectedBody = collision.rigidbody.get();
            }
        }
    }
}

void sphereController::onTriggerEnter(Collider& other) {
    evaluateSubmergence(other);
}

void sphereController::onTriggerStay(Collider& other) {
    evaluateSubmergence(other);
}

void sphereController::evaluateSubmergence(Collider& other) {
    if (!waterMask.contains(other.sceneObject().layer())) return;
    Rigidbody* body = mainRigidbody.get();
    // The ray starts above the ball's centre and measures down to the water surface: a hit after
    // 0.25 with a range of 1 means 0.75 submerged. No hit is taken as a start already under water.
    const Vector3 origin =
        (body ? body->position() : transform().position()) + upAxis * submergenceOffset;
    engine::RaycastHit hit;
    // The default trigger handling: the water trigger volume itself is what the ray hits.
    if (engine::Physics::raycast(origin, -upAxis, hit, submergenceRange + 1, waterMask,
                                 engine::QueryTriggerInteraction::UseGlobal))
        submergence = 1 - hit.distance / submergenceRange;
    else
        submergence = 1;
    if (isSwimmingActive()) connectedBody = other.attachedRigidbody();
}

void sphereController::inputJump() {
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump)
        return;
    if (usingHoverBoardWaypoint) {
        jumpOffHoverboardWaypoint();
        if (Transform* ball = sphereTransform.get()) ball->setRotation(Quaternion::identity());
        return;
    }
    if (isSwimmingActive()) return;
    if (desiresClimbing ? !isClimbingActive() : !anyOnGround) return;
    setDesiresClimbingState(false);
    desiredJump = true;
}

void sphereController::inputSetClimbState(bool state) {
    // These conditions also block switching climbing off, so swimming and vehicle changes call
    // setDesiresClimbingState directly.
    if (!driving || usingGravityControl || !isTurnedOn || !useClimbEnabled || isSwimmingActive())
        return;
    setDesiresClimbingState(state);
    // Climbing during a boost switches the camera's boost effect off; the boost itself stays.
    if (state && usingBoost) setCameraBoost(cameraOf(mainIKDrivingSystem.get()), false);
}

void sphereController::inputToggleClimbState() {
    if (!driving || usingGravityControl || !isTurnedOn) return;
    inputSetClimbState(!desiresClimbing);
}

void sphereController::changeVehicleState() {
    vehicleController::changeVehicleState();
    setDesiresClimbingState(false);
}

void sphereController::disableVehicle() {
    vehicleDestroyed = true;
    setTurnOffState(false);
    setEnabled(false);
}

void sphereController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (usingHoverBoardWaypoint) return;
    vehicleController::inputHoldOrReleaseTurbo(holdingButton);
}

void sphereController::inputSetTurnOnState() {
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState) setEngineOnOrOffState();
}

void sphereController::inputHoldOrReleaseBrake(bool holdingButton) {
    if (driving && !usingGravityControl && isTurnedOn && anyOnGround) braking = holdingButton;
}

void sphereController::setTurnOffState(bool) {
    vehicleController::setTurnOffState(false);
}

// Scaling the impulse by mass cancels the body's division by it, so direction is the velocity
// gained, as in useJumpPlatformParable.
void sphereController::useVehicleJumpPlatform(Vector3 direction) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction * body->mass(), engine::ForceMode::Impulse);
}

void sphereController::useJumpPlatformParable(Vector3 direction) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction, engine::ForceMode::VelocityChange);
}

// The input handlers scene data binds by name.
const engine::MessageTable* sphereController::messageTable() const {
    using T = sphereController;
    static const engine::MessageTable table =
        engine::MessageTable(vehicleController::messageTable())
            .add("inputSetClimbState", &T::inputSetClimbState)
            .add("inputToggleClimbState", &T::inputToggleClimbState);
    return &table;
}
