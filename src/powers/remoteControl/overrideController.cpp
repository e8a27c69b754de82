/*
 * Turns the player's movement input into pushes on a rigid body along the camera rig's axes. Jump
 * and impulse calls do not push at once: they leave a force in externalForceValue and set a flag,
 * and the next updateController applies it, while run and brake only set states it reads.
 * changeControllerState(true) must come first, since it starts the repeating task and lets physics
 * move the body.
 */
#include "src/powers/remoteControl/overrideController.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/parentAssignedSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/powers/remoteControl/overrideInputManager.h"

const engine::MessageTable* overrideController::messageTable() const {
    using self = overrideController;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("changeControllerState", &self::changeControllerState)
            .add("inputJump", &self::inputJump)
            .add("inputSetBrakeState", &self::inputSetBrakeState)
            .add("inputImpulse", &self::inputImpulse)
            .add("inputRunState", &self::inputRunState)
            .add("removeControllerMesh", &self::removeControllerMesh);
    return &table;
}

void overrideController::start() {
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
}

void overrideController::changeControllerState(bool state) {
    controllerEnabled = state;
    stopTask(controllerCoroutine);
    // Input left from an earlier control is cleared, so the object does not set off by itself when
    // control starts again.
    braking = runActive = false;
    axisValues = Vector2(0, 0);
    horizontalAxis = verticalAxis = 0;
    moveInput = Vector3::zero();
    if (Rigidbody* body = mainRigidbody.get()) {
        body->setVelocity(Vector3::zero());
        // Switching off makes the body kinematic, so forces and gravity no longer move it.
        body->setIsKinematic(!state);
    }
    if (state) controllerCoroutine = startTask(controllerTask());
}

engine::Task overrideController::controllerTask() {
    while (true) {
        co_await engine::waitForSecondsRealtime(0.0001f);
        updateController();
    }
}

void overrideController::updateController() {
    if (!controllerEnabled) return;
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    // The ray follows the origin's own down direction, so the probe tilts with that transform.
    // Without an origin onGround is not measured here.
    if (const engine::Transform* origin = raycastPosition.get()) {
        onGround = engine::Physics::raycast(origin->position(), -origin->up(), raycastDistance,
                                            layerMask.value);
        if (onGround) lastTimeOnGround = now;
    }
    const overrideInputManager* source = overrideInput.get();
    axisValues = source ? source->getCustomMovementAxis() : Vector2(0, 0);
    horizontalAxis = axisValues.x;
    verticalAxis = axisValues.y;
    const engine::Transform* rig = overrideCameraTransform.get();
    const Vector3 forward = rig ? rig->forward() : Vector3(0, 0, 1);
    const Vector3 right = rig ? rig->right() : Vector3(1, 0, 0);
    const Vector3 rigUp = rig ? rig->up() : Vector3::up();
    // Input strength is kept: half a stick gives half the push.
    moveInput = forward * verticalAxis + right * horizontalAxis;

    const auto applyPending = [&] {
        body->addForce(externalForceValue, engine::ForceMode::Force);
        // Cleared at once so that a second jump is refused until a later ray finds ground, and the
        // stored force acts in a single pass.
        onGround = false;
        externalForceActivated = false;
        body->addForce(forceToApply, engine::ForceMode::Force);
    };
    if (onGround) {
        forceToApply = moveInput * moveSpeedMultiplier;
        if (externalForceActivated) {
            applyPending();
        } else {
            currentSpeed = body->velocity().magnitude();
            // runSpeed is a factor, not a speed: a moveSpeedMultiplier of 2 and a runSpeed of 3
            // give a push of 6 at full input.
            if (runActive) forceToApply = forceToApply * runSpeed;
            if (useAngularVelocity) {
                // A look rotation needs a direction, so with almost no input the body keeps its
                // present rotation and spin.
                if (forceToApply.sqrMagnitude() >= 1e-10f) {
                    // The body's z axis is laid across the push, and the negative spin about it
                    // then rolls the body along the push. For a push along +z with up +y, the axis
                    // points to -x and the spin is about +x.
                    const Quaternion wanted = Quaternion::lookRotation(
                        Vector3::cross(forceToApply, rigUp), transform().up());
                    body->setRotation(Quaternion::lerp(body->rotation(), wanted,
                                                       dt * angularVelocityRotationLerpSpeed));
                    body->setAngularVelocity(body->rotation() *
                                             Vector3(0, 0, -angularVelocityRotationSpeed));
                }
                if (applyForceOnAngularVelocity)
                    body->addForce(forceToApply * forceMultiplierOnAngularVelocity,
                                   engine::ForceMode::VelocityChange);
            } else {
                // VelocityChange ignores mass and frame length, while the air branch uses Force,
                // which depends on both; the two multipliers are therefore on different scales.
                body->addForce(forceToApply, engine::ForceMode::VelocityChange);
            }
        }
    } else {
        forceToApply = moveInput * airControlAmount;
        if (externalForceActivated)
            applyPending();
        else
            body->addForce(forceToApply, engine::ForceMode::Force);
    }
    if (braking) {
        // Horizontal speed dies away; the speed along the rig's up stays.
        const Vector3 velocity = body->velocity();
        // With brakeForce 5 and a 0.02 s frame the blend is 0.1, so a sideways speed of 10 drops
        // to 9 while a fall goes on unchanged.
        const Vector3 vertical = rigUp * Vector3::dot(velocity, rigUp);
        body->setVelocity(
            Vector3::lerp(velocity, vertical, std::clamp(dt * brakeForce, 0.0f, 1.0f)));
    }
}

void overrideController::inputJump() {
    if (!canJump || !onGround ||
        engine::Time::time() >= lastTimeOnGround + timeToJumpOnCollidingExit)
        return;
    const Rigidbody* body = mainRigidbody.get();
    const engine::Transform* rig = overrideCameraTransform.get();
    // Multiplying by the mass makes a heavy and a light object jump alike for the same jumpPower.
    externalForceValue =
        (rig ? rig->up() : Vector3::up()) * ((body ? body->mass() : 1) * jumpPower);
    externalForceActivated = true;
}

void overrideController::inputSetBrakeState(bool state) {
    // Braking can begin only on the ground, but its release is accepted in the air too, so the
    // brake does not stick after a jump.
    if (!state || onGround) braking = state;
}

void overrideController::inputImpulse() {
    const float now = engine::Time::time();
    // With a cooldown of 0.5 and a last impulse at 10.0, a call at 10.5 is still refused and a
    // later one passes.
    if (!canImpulse || now <= lastTimeImpulse + impulseCoolDown) return;
    lastTimeImpulse = now;
    Vector3 direction = moveInput.magnitude() < 1e-5f ? Vector3::zero() : moveInput.normalized();
    // Without movement input the dash goes forward along the camera's parent, or along this object
    // if there is none.
    if (direction.magnitude() < 0.1f)
        direction = overrideCameraParentTransform ? overrideCameraParentTransform->forward()
                                                  : transform().forward();
    const Rigidbody* body = mainRigidbody.get();
    externalForceValue = direction * (impulseForce * (body ? body->mass() : 1));
    externalForceActivated = true;
}

void overrideController::inputRunState(bool state) {
    if (canRun) runActive = state;
}

void overrideController::setControllerMesh(SceneObject* newControllerMesh) {
    controllerMesh = newControllerMesh;
    if (!newControllerMesh) return;
    if (controllerMeshParent) newControllerMesh->transform().setParent(controllerMeshParent.get());
    // This component ties the mesh to the controller, and removeControllerMesh takes it off again,
    // so the two calls belong together.
    auto& parent = newControllerMesh->addComponent<parentAssignedSystem>();
    parent.assignParent(&sceneObject());
}

void overrideController::removeControllerMesh() {
    SceneObject* mesh = controllerMesh.get();
    if (!mesh) return;
    // Only the link is undone; controllerMesh stays set, so getControllerMesh still returns the
    // object.
    mesh->transform().setParent(nullptr);
    if (parentAssignedSystem* parent = mesh->getComponent<parentAssignedSystem>())
        engine::Object::destroy(parent);
}

void overrideController::onCollisionEnter(const engine::Collision& collision) {
    if (!damageObjectsEnabled || collision.contacts.empty()) return;
    currentContactPoint = collision.contacts.front().point;
    currentContactNormal = collision.contacts.front().normal;
    const float speed = collision.relativeVelocity.magnitude();
    // A hit exactly at the limit does nothing. With a limit of 5 and a multiplier of 2, a speed of
    // 12 deals 24 damage.
    if (speed <= collisionForceLimit) return;
    applyDamage::checkHealth(
        &sceneObject(), collision.sceneObject(), speed * damageObjectsMultiplier,
        currentContactNormal, currentContactPoint, &sceneObject(), false, true, ignoreShield, false,
        damageCanBeBlocked, canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
}
