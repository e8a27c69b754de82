// What gravity volumes and the ragdoll ask of the character's custom gravity.
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/character/gravitySystem.h"
#include "src/character/playerController.h"

void gravitySystem::deactivateGravityPower() {
    // The turn comes last and is skipped when the normal already matches; sameNormal accepts a
    // difference up to 1e-5 long.
    gravityPowerActive = false;
    setCircumnavigateSurfaceState(false);
    setCurrentGravityCenterPoint(nullptr);
    currentSetGravityManager = nullptr;
    if (!sameNormal(currentNormal, regularGravity))
        checkRotateToSurface(regularGravity, rotateToRegularGravitySpeed);
}

void gravitySystem::changeOnTrigger(Vector3 direction, Vector3 right) {
    (void)right;
    // Up is opposite the pull: a direction of (0, 0, 2) gives the normal (0, 0, -1).
    const Vector3 normal = (-direction).normalized();
    // A usable normal has squared length 1, so 0.5 rejects a direction that yielded no unit
    // vector.
    if (normal.sqrMagnitude() < 0.5f) return;
    gravityPowerActive = true;
    checkRotateToSurface(normal, rotateToRegularGravitySpeed);
}

void gravitySystem::changeGravityDirectionDirectly(Vector3 newNormal, bool preserveVelocity) {
    playerController* controller = playerControllerManager.get();
    Rigidbody* body = controller ? controller->mainRigidbody.get() : nullptr;
    // Rotation and velocity are read before setNormal, which turns the character; afterwards the
    // old orientation would be lost.
    const Quaternion before = transform().rotation();
    const Vector3 velocity = body ? body->velocity() : Vector3::zero();
    setNormal(newNormal);
    // A normal set at once forgets the volume that set it, so that volume acts again.
    currentSetGravityManager = nullptr;
    // Without a controller or a body the new normal still holds; there is just no velocity to
    // treat.
    if (!body) return;
    // The world-space turn from the old orientation to the new one. A character upright on (0, 1,
    // 0) and falling at (0, -5, 0) leaves a change to (1, 0, 0) with (-5, 0, 0), still falling at
    // 5 toward its feet.
    const Quaternion turn = transform().rotation() * Quaternion::inverse(before);
    body->setVelocity(preserveVelocity ? turn * velocity : Vector3::zero());
}

void gravitySystem::teleportPlayer(Vector3 position, float teleportSpeed, Vector3 normal,
                                   float rotationSpeed) {
    (void)teleportSpeed;
    (void)rotationSpeed;
    // Both steps finish within this call; neither speed has an effect.
    transform().setPosition(position);
    setNormal(normal);
}

void gravitySystem::addParent(SceneObject* newParent) {
    if (newParent) setNewParent(&newParent->transform());
}

void gravitySystem::setZeroGravityModeOnStateWithOutRotation(bool state) {
    if (freeFloatingModeOn) setfreeFloatingModeOnState(false);
    zeroGravityModeOn = state;
    // Goes through the controller's own setter instead of writing its flag, and touches neither
    // the camera's flag nor the events.
    if (playerController* controller = playerControllerManager.get())
        controller->setZeroGravityModeOnState(state);
}

void gravitySystem::death(bool state) {
    dead = state;
    // Coming back to life only clears the flag; the normal and the surface following stay as death
    // left them.
    if (!state) return;
    // The running turn is stopped first, so it cannot go on turning the character after the
    // normals are reset below.
    stopTask(rotateCharacterState);
    setRotatingToSurfaceState(false);
    setCircumnavigateSurfaceState(false);
    gravityPowerActive = false;
    currentNormal = currentRotatingNormal = regularGravity;
    copyNormalToController();
}

void gravitySystem::setUpdateCurrentNormalByExternalTransformState(bool state,
                                                                   Transform* externalTransform,
                                                                   bool ignoreRecalculateSurface) {
    updateCurrentNormalByExternalTransformActive = state;
    externalTransformForCurrentNormal = externalTransform;
    // Stopping the previous loop before a new one starts keeps at most one follower running.
    stopTask(followExternalTransformTask);
    if (state) {
        if (ignoreRecalculateSurface) recalculatingSurface = false;
        // The component is passed as a parameter, not captured: a coroutine copies its parameters
        // into its own frame, whereas captures live in the lambda object, which is gone after this
        // statement.
        followExternalTransformTask = startTask([](gravitySystem* self) -> engine::Task {
            while (self->updateCurrentNormalByExternalTransformActive) {
                // With no transform linked the normal is left alone, but the loop keeps waiting
                // for one.
                if (Transform* t = self->externalTransformForCurrentNormal.get())
                    if (!sameNormal(self->currentNormal, t->up())) self->setNormal(t->up());
                co_await engine::nextFrame();
            }
        }(this));
        return;
    }
    // Leaving: the last up stays, unless it is all but the regular one.
    if (Vector3::angle(currentNormal, regularGravity) < 1) setNormal(regularGravity);
}
