// The gravity power: the character lifts off, chooses a direction, flies along it and takes the
// normal of the surface it lands on as its up; deactivating turns it back to regular gravity.
// While flying the capsule is a trigger and a smaller collider stands for the body, so the
// flight is not stopped by every edge it brushes.
#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"

namespace {

// Control runs through flags, not a single state variable. activateGravityPower or changeOnTrigger
// sets them, updateGravityPower advances the lift, steers the flight and casts the ray that finds
// a surface, and landOnSurface ends the flight and starts the turn onto the new normal.
// fixedUpdate adds the hover and the model's spin, and onCollisionEnter may redirect a flight
// once. Whatever starts a flight calls makeCapsuleSolid(false), so each way out of one has to call
// it with true.
bool sameVector(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

// A surface to land on is solid and static.
bool isLandingSurface(const engine::RaycastHit& hit) {
    const Collider* c = hit.collider.get();
    return c && !c->isTrigger() && !c->attachedRigidbody();
}

}  // namespace

void gravitySystem::setPowerActivateState(bool state) {
    // The flag is stored before the event call, so anything that reads powerActivated during it
    // sees the new state.
    powerActivated = state;
    checkEventsOnUseGravityPowerStateChange(state);
}

void gravitySystem::makeCapsuleSolid(bool solid) {
    engine::CapsuleCollider* capsule = playerCollider.get();
    // The controller's capsule stands in when playerCollider is not set. The centre collider is
    // switched the opposite way to the capsule even when no capsule is found.
    if (!capsule)
        if (playerController* controller = playerControllerManager.get())
            capsule = controller->capsule.get();
    if (capsule) capsule->setIsTrigger(!solid);
    if (Collider* centre = gravityCenterCollider.get()) centre->setEnabled(!solid);
}

void gravitySystem::setGravityPowerState(bool enablePower) {
    const playerController* controller = playerControllerManager.get();
    if (dead || !gravityPowerEnabled || (controller && controller->usingDevice)) return;
    if (enablePower)
        activateGravityPower();
    else
        deactivateGravityPower();
}

void gravitySystem::inputChangeGravitySpeed(bool increaseSpeed) {
    const playerController* controller = playerControllerManager.get();
    if (dead || !gravityPowerEnabled || (controller && controller->usingDevice)) return;
    changeMovementVelocity(increaseSpeed);
}

void gravitySystem::inputToggleReverseGravity() {
    const playerController* controller = playerControllerManager.get();
    if (dead || !gravityPowerEnabled || (controller && controller->usingDevice)) return;
    // Any up other than the regular one, within a distance of 0.00001, counts as reversed and
    // leads back. From a regular up of (0, 1, 0) the first press asks for (0, -1, 0) and the next
    // one returns.
    if (!sameVector(currentNormal, regularGravity)) {
        deactivateGravityPower();
        return;
    }
    changeGravityDirectionDirectly(-currentNormal, true);
    // Without the pause, the fall toward the new ground could pass minSpeedToSearchNewSurface and
    // start a search in updateFastFallShake. deactivateGravityPower lifts the pause.
    if (pauseSearchNewSurfaceOnHighFallSpeedOnReverseGravityInput)
        searchNewSurfaceOnHighFallSpeedPaused = true;
}

void gravitySystem::activateGravityPower() {
    playerController* controller = playerControllerManager.get();
    playerCamera* camera = playerCameraManager.get();
    gravityPowerActive = true;
    Transform* view = mainCameraTransform ? mainCameraTransform.get()
                      : controller        ? controller->mainCameraTransform.get()
                                          : nullptr;
    // With the lift turned off there is no hover and no choice of direction: one press launches
    // along the view.
    if (!liftToSearchEnabled) {
        if (view) changeOnTrigger(view->forward(), view->right());
        return;
    }
    // A second press while the lift runs changes nothing.
    if (lifting) return;
    makeCapsuleSolid(false);
    if (controller) {
        controller->lastTimeFalling = engine::Time::time();
        controller->gravityPowerActive = true;
    }
    recalculatingSurface = accelerating = false;
    changeColor(true);
    searchingNewSurfaceBelow = false;
    removeParent();
    circumnavigableSurfaceFound = false;
    if (camera) camera->horizontalCameraLimitActiveOnAir = false;
    setPowerActivateState(true);
    if (camera) camera->calibrateAccelerometer();
    if (stopAimModeWhenSearchingSurface) {
        checkKeepPower();
        checkKeepWeapons();
    }
    // A held object that is not a physical one is let go for the flight.
    if (camera) camera->checkIfDropObjectIfNotPhysical(false);
    // Three cases follow: from the ground the character lifts, in the air with a direction being
    // chosen it launches, and otherwise in the air it stops to hover and choose. Since the lift
    // also sets choosingDirection, the press after it launches.
    if (onGround) {
        lifting = true;
        choosingDirection = true;
        // At the lift's 4 units per second, 0.75 seconds raises the character about 3 units.
        timer = 0.75f;
    } else if (choosingDirection) {
        // The second press launches along the camera's forward.
        enableCameraShake();
        hovering = false;
        if (canRotatePlayer()) rotateMeshPlayer();
        circumnavigableSurfaceFound = false;
        searchingSurface = true;
        removeParent();
        choosingDirection = false;
        // Allows one collision to bend this flight; onCollisionEnter clears the flag when it does
        // so.
        searchAround = true;
        if (view) {
            gravityDirection = view->forward();
            // The right axis is stored with the direction because the flight steers around both;
            // without a view, both keep their earlier values.
            rightAxis = view->right();
        }
        // The model turns feet first toward the flight.
        if (canRotatePlayer()) checkRotateCharacter(-gravityDirection);
    } else {
        disableCameraShake();
        if (camera) camera->changeCameraFov(false);
        hovering = true;
        if (canRotatePlayer()) rotateMeshPlayer();
        choosingDirection = true;
        searchingSurface = searchAround = false;
    }
}

// Starts the flight at once along dir, with no lift or hover. The right axis should be
// perpendicular to dir, since steering takes its second axis from their cross product.
void gravitySystem::changeOnTrigger(Vector3 dir, Vector3 right) {
    playerController* controller = playerControllerManager.get();
    searchingNewSurfaceBelow = false;
    removeParent();
    circumnavigableSurfaceFound = false;
    searchingSurface = true;
    searchAround = true;
    changeColor(true);
    if (controller) {
        controller->gravityPowerActive = true;
        controller->gravityMultiplier = normalGravityMultiplier;
    }
    playerCamera* camera = playerCameraManager.get();
    if (camera) camera->horizontalCameraLimitActiveOnAir = false;
    setPowerActivateState(true);
    if (camera) camera->calibrateAccelerometer();
    makeCapsuleSolid(false);
    if (canRotatePlayer()) rotateMeshPlayer();
    enableCameraShake();
    gravityDirection = dir;
    rightAxis = right;
    if (canRotatePlayer()) checkRotateCharacter(-dir);
    gravityPowerActive = true;
}

void gravitySystem::deactivateGravityPower() {
    playerController* controller = playerControllerManager.get();
    // Back to regular gravity forgets the volume that set the custom one, so it acts again.
    currentSetGravityManager = nullptr;
    // This has to be tested before the flags are cleared below, as they are what tells a power in
    // use from one with nothing to undo.
    if (!choosingDirection && !searchingSurface && sameVector(currentNormal, regularGravity))
        return;
    if (controller && controller->usingDevice) return;
    makeCapsuleSolid(true);
    if (controller) {
        controller->lastTimeFalling = engine::Time::time();
        controller->gravityMultiplier = normalGravityMultiplier;
    }
    accelerating = false;
    changeColor(false);
    choosingDirection = circumnavigableSurfaceFound = false;
    removeParent();
    // All the phases end together, because updateGravityPower and fixedUpdate test these flags
    // independently and one left set would keep its phase running.
    hovering = turning = searchAround = lifting = recalculatingSurface = searchingSurface = false;
    searchingNewSurfaceBelow = false;
    searchNewSurfaceOnHighFallSpeedPaused = false;
    timer = 0.75f;
    disableCameraShake();
    if (playerCamera* camera = playerCameraManager.get()) camera->changeCameraFov(false);
    // A power that never left regular gravity ends where it is; the controller's own gravity
    // takes over from here.
    if (controller) controller->gravityPowerActive = false;
    setPowerActivateState(false);
    // From a custom up the character still has to turn back, so gravityPowerActive is cleared here
    // only in the other branch.
    if (!sameVector(currentNormal, regularGravity)) {
        if (preserveVelocityWhenDisableGravityPower)
            if (Rigidbody* body = mainRigidbody.get()) {
                // The velocity is read before the turn is started, while it is still that of the
                // flight or fall.
                previousRigidbodyVelocity = body->velocity();
                preservingVelocity = true;
                extraMultiplierPreserveVelocity = 1;
            }
        checkRotateToSurface(regularGravity, rotateToRegularGravitySpeed);
    } else {
        gravityPowerActive = false;
    }
    checkRotateCharacter(regularGravity);
}

// Unlike deactivation this ends everything at once. The body is made solid again and its normal
// set to the upright one it now has: a body left as a trigger would fall through the floor, and
// a normal left tilted would make the motor measure along an up the body no longer has.
void gravitySystem::stopGravityPower() {
    playerController* controller = playerControllerManager.get();
    // The turn is stopped first, since a task still running could write over the upright rotation
    // set below. Cut off midway it cannot tidy up after itself, so the next block does that for
    // it.
    stopTask(rotateCharacterState);
    if (rotating) {
        // The character leaves its parent before the centre is put back under it, so that the two
        // do not become each other's parent.
        setNewParent(nullptr);
        if (Transform* center = externalGravityCenter.get()) {
            center->setParent(&transform());
            center->setLocalPosition(Vector3::zero());
        }
        setRotatingToSurfaceState(false);
    }
    makeCapsuleSolid(true);
    if (controller) {
        controller->lastTimeFalling = engine::Time::time();
        controller->gravityMultiplier = normalGravityMultiplier;
        controller->gravityPowerActive = false;
    }
    accelerating = choosingDirection = circumnavigableSurfaceFound = false;
    removeParent();
    hovering = turning = searchAround = lifting = recalculatingSurface = searchingSurface = false;
    searchingNewSurfaceBelow = false;
    timer = 0.75f;
    disableCameraShake();
    if (playerCamera* camera = playerCameraManager.get()) {
        camera->changeCameraFov(false);
        camera->horizontalCameraLimitActiveOnAir = true;
    }
    setPowerActivateState(false);
    transform().setRotation(Quaternion::identity());
    if (Transform* pivot = modelPivot()) pivot->setLocalRotation(Quaternion::identity());
    if (Rigidbody* body = mainRigidbody.get()) body->setVelocity(Vector3::zero());
    gravityPowerActive = false;
    // Both normals are set before copyNormalToController, so the controller is given the upright
    // one.
    currentNormal = regularGravity;
    currentRotatingNormal = regularGravity;
    copyNormalToController();
}

void gravitySystem::disableGravityPowerIfOnAir() {
    // A character already standing on a custom surface has both flags clear and keeps its gravity;
    // only a hover or a flight is ended.
    if (choosingDirection || searchingSurface) deactivateGravityPower();
}

void gravitySystem::changeMovementVelocity(bool value) {
    playerController* controller = playerControllerManager.get();
    if (choosingDirection) return;
    // Without the power, the boost works only while falling under custom gravity, not on the
    // ground or under regular gravity.
    if (!powerActivated &&
        ((controller && controller->playerOnGround) || sameVector(currentNormal, regularGravity)))
        return;
    accelerating = value;
    if (playerCamera* camera = playerCameraManager.get()) {
        camera->changeCameraFov(value);
        // Starting the shake depends on the camera's setting, but stopping it does not, so a shake
        // cannot outlast a setting switched off meanwhile.
        if (!value || camera->settings.enableShakeCamera) camera->accelerateShake(value);
    }
    if (controller)
        controller->gravityMultiplier = value ? highGravityMultiplier : normalGravityMultiplier;
}

void gravitySystem::changeGravityDirectionDirectly(Vector3 newGravityDirection,
                                                   bool preserveVelocity) {
    // A second change during a turn is dropped, not queued, which leaves the running turn to
    // finish.
    if (rotating) return;
    if (playerController* controller = playerControllerManager.get())
        controller->gravityPowerActive = false;
    if (playerCamera* camera = playerCameraManager.get()) {
        camera->horizontalCameraLimitActiveOnAir = true;
        camera->changeCameraFov(false);
    }
    setPowerActivateState(false);
    searchingSurface = searchingNewSurfaceBelow = searchAround = false;
    Rigidbody* body = mainRigidbody.get();
    if (preserveVelocity && body) {
        // The velocity has to be saved here, because the body is brought to a standstill just
        // below.
        previousRigidbodyVelocity = body->velocity();
        preservingVelocity = true;
        extraMultiplierPreserveVelocity = 2;
    }
    if (body) body->setVelocity(Vector3::zero());
    makeCapsuleSolid(true);
    // A normal set at once forgets the volume that set it, so that volume acts again.
    currentSetGravityManager = nullptr;
    // When the up is already the requested one there is no turn, but any flight has still been
    // ended and the body stopped.
    if (!sameVector(newGravityDirection, currentNormal))
        checkRotateToSurface(newGravityDirection, rotateToSurfaceSpeed);
    // The tint marks custom gravity, so it fades in for any up but the regular one.
    changeColor(!sameVector(newGravityDirection, regularGravity));
}

void gravitySystem::death(bool state) {
    dead = state;
    if (!state) return;
    deactivateGravityPower();
    // deactivateGravityPower returns early under regular gravity, yet a fast fall there can have
    // set the model spinning. The flags are cleared again here so that the pivot can come to rest.
    hovering = false;
    turning = false;
    checkRotateCharacter(Vector3::zero());
}

void gravitySystem::landOnSurface(const engine::RaycastHit& surface) {
    if (playerController* controller = playerControllerManager.get())
        controller->gravityPowerActive = false;
    playerCamera* camera = playerCameraManager.get();
    if (camera) camera->horizontalCameraLimitActiveOnAir = true;
    setPowerActivateState(false);
    searchingSurface = searchingNewSurfaceBelow = searchAround = false;
    if (Rigidbody* body = mainRigidbody.get()) body->setVelocity(Vector3::zero());
    makeCapsuleSolid(true);
    Transform* hitTransform = surface.transform.get();
    if (isCircumnavigable(hitTransform)) circumnavigableSurfaceFound = true;
    // Parenting to an object with this tag lets the character be carried along as it moves.
    if (hitTransform && hitTransform->sceneObject().compareTag(tagForMovingObjects))
        addParent(&hitTransform->sceneObject());
    if (camera) camera->changeCameraFov(false);
    if (!sameVector(surface.normal, currentNormal))
        checkRotateToSurface(surface.normal, rotateToSurfaceSpeed);
    // Landing on any other normal leaves the tint on, as the character now stands under custom
    // gravity.
    if (sameVector(surface.normal, regularGravity)) changeColor(false);
}

void gravitySystem::updateGravityPower() {
    playerController* controller = playerControllerManager.get();
    Rigidbody* body = mainRigidbody.get();
    const float dt = engine::Time::deltaTime();
    Transform& character = transform();
    const Vector3 position = character.position();

    if (lifting) {
        // The lift stops under a ceiling, or after its time.
        const Vector3 up = character.up();
        engine::RaycastHit ceiling;
        // The sphere starts 1.5 units above the character's position and travels 0.5 with a radius
        // of 0.4, so it finds a ceiling up to 2.4 units above. The test runs before the step, so a
        // blocked lift does not move at all.
        bool stop = engine::Physics::sphereCast(position + up * 1.5f, 0.4f, up.normalized(),
                                                ceiling, 0.5f, layer);
        if (!stop) {
            timer -= dt;
            character.setPosition(position + up * (4 * dt));
            // The camera rig gets the same step along its own up, which keeps it rising with the
            // character.
            if (Transform* rig = cameraRig())
                rig->setPosition(rig->position() + rig->up() * (4 * dt));
            stop = timer < 0;
        }
        if (stop) {
            lifting = false;
            timer = 0.75f;
            searchingSurface = searchAround = false;
            if (canRotatePlayer()) rotateMeshPlayer();
            hovering = true;
        }
    }

    if (searchingSurface && body) {
        // These starting values serve the search below the feet: a short ray straight down, with
        // the fall's velocity untouched. A flight replaces all three.
        Vector3 rayOrigin = position;
        Vector3 rayDirection = -character.up();
        float rayLength = 0.6f;
        if (!searchingNewSurfaceBelow) {
            const float mass = body->mass();
            // Flight speed grows with gravity and mass: a force of -9.8, a mass of 1 and a
            // searchSurfaceSpeed of 5 give 49 units per second. The absolute value keeps the
            // flight going along gravityDirection although the force is negative.
            Vector3 target =
                gravityDirection * (std::fabs(controller ? controller->gravityForce : -9.8f) *
                                    mass * searchSurfaceSpeed);
            if (controller && !controller->running) {
                // The cross product gives the steering axis at right angles to the flight and the
                // right axis. Flying along (0, 0, 1) with right (1, 0, 0) it is (0, 1, 0), so
                // vertical input moves the character up.
                Vector3 steer =
                    Vector3::cross(gravityDirection, rightAxis) * controller->verticalInput +
                    rightAxis * controller->horizontalInput;
                // Diagonal input of (1, 1) has length 1.41 and is cut to 1, so it steers no faster
                // than a single axis; smaller input keeps its strength.
                if (steer.sqrMagnitude() > 1) steer = steer.normalized();
                target = target + steer * airControlSpeed;
            }
            if (accelerating) target = target + gravityDirection * accelerateSpeed;
            // Each update closes a share of the gap, 4% for a 0.02 s frame. The cap at 1 stops a
            // frame longer than half a second from overshooting the target.
            body->setVelocity(Vector3::lerp(body->velocity(), target, std::min(1.0f, 2 * dt)));
            const Transform* pivot = pivotCameraTransform.get();
            rayOrigin = pivot ? pivot->position() : position + character.up();
            rayDirection = gravityDirection;
            // The ray starts at the camera pivot, so from regular gravity its length covers the
            // distance to the character's position and half a unit more: a pivot 1.5 away gives 2.
            rayLength = sameVector(currentNormal, regularGravity)
                            ? (rayOrigin - position).magnitude() + 0.5f
                            : 2.0f;
        }
        engine::RaycastHit hit;
        // The hit is examined only when the ray struck something. A miss or an unsuitable surface
        // leaves the flags alone, and the search goes on at the next update.
        if (engine::Physics::raycast(rayOrigin, rayDirection, hit, rayLength, layer) &&
            isLandingSurface(hit))
            landOnSurface(hit);
        if (!turning && canRotatePlayer()) rotateMeshPlayer();
    }

    // A fast fall shakes the camera, and on custom gravity looks for a surface below.
    if (body) updateFastFallShake(*body);

    if (choosingDirection && body)
        body->setVelocity(Vector3::lerp(body->velocity(), Vector3::zero(), std::min(1.0f, 2 * dt)));
}

void gravitySystem::fixedUpdate() {
    // The spin comes before the hover test because a flight or a fast fall spins the model without
    // hovering.
    spinModel();
    if (!hovering) return;
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    // The target is measured from where the body is now, not from a fixed anchor, so the sine
    // decides the direction of each step. With a hoverAmount of 0.3, a hoverSmooth of 2 and a 0.02
    // s step, the body moves at most 0.04.
    const Vector3 target =
        body->position() +
        transform().up() * (hoverAmount * std::sin(engine::Time::time() * hoverSpeed));
    body->movePosition(
        Vector3::moveTowards(body->position(), target, hoverSmooth * engine::Time::deltaTime()));
}

// The first solid contact of a flight may still bend it toward where it touched.
void gravitySystem::onCollisionEnter(const engine::Collision& collision) {
    if (!searchingSurface || !searchAround || collision.contacts.empty()) return;
    const playerController* controller = playerControllerManager.get();
    // Steering is off while running, and so is this redirection: the flight keeps its line.
    if (controller && controller->running) return;
    const Collider* other = collision.collider.get();
    if (!other || other->isTrigger() || other->attachedRigidbody() ||
        other->sceneObject().compareTag("Player"))
        return;
    const Vector3 from = pivotCameraTransform ? pivotCameraTransform->position()
                                              : transform().position() + transform().up();
    // The direction runs from the point where updateGravityPower starts its ray, so the next ray
    // is aimed at the spot that was touched. The contact list was checked for being empty above,
    // which front() relies on.
    gravityDirection = (collision.contacts.front().point - from).normalized();
    searchAround = false;
}
