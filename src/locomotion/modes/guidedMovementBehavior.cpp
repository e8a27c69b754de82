/*
 * Holds the turbo switch, the push off the path and the turn back upright that path-following
 * behaviours share. Turbo requests pass through `enableOrDisableTurbo`, which drops repeats and so
 * fires the start and end events once per change. The links filled in by `setUpLinks` are checked
 * again at each use, so a missing motor or rigid body turns a call into a no-op.
 */
#include "src/locomotion/modes/guidedMovementBehavior.h"

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"

void guidedMovementBehavior::setUpLinks() {
    externalControlleBehaviorActiveAnimatorID =
        engine::Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = engine::Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = engine::Animator::stringToHash(horizontalAnimatorName);
    // Links that were set beforehand are kept. The camera transform stays empty when there is no
    // player camera.
    if (!playerTransform) playerTransform = &transform();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    if (!playerCameraTransform)
        if (playerCamera* camera = mainPlayerCamera.get())
            playerCameraTransform = &camera->transform();
}

void guidedMovementBehavior::setCurrentPlayerActionSystemCustomActionCategoryID() {
    if (playerController* motor = mainPlayerController.get()) applyActionCategory(*motor);
}

void guidedMovementBehavior::pushOffPath(Vector3 forceAmount, float maxVelocityChange) {
    playerController* motor = mainPlayerController.get();
    Rigidbody* rigidbody = mainRigidbody.get();
    if (!motor || !rigidbody) return;
    applyVelocityChange(*motor, *rigidbody, forceAmount, maxVelocityChange);
}

void guidedMovementBehavior::enableOrDisableTurbo(bool state) {
    if (state == turboActive) return;
    // While `canUseTurboPausedState` is true a start is refused, but an end still goes through, so
    // a running turbo can be stopped.
    if (state && canUseTurboPausedState) return;
    turboActive = state;
    if (useEventUseTurbo) (state ? eventOnStarTurbo : eventOnEndTurbo).invoke();
    if (!state && turboEndStopsCameraShake)
        if (playerController* motor = mainPlayerController.get()) motor->stopShakeCamera();
}

void guidedMovementBehavior::takeTurboInput(bool state) {
    if (movingOnPath() && turboEnabled) enableOrDisableTurbo(state);
}

void guidedMovementBehavior::setCanUseTurboPausedState(bool state) {
    if (!state && turboActive) enableOrDisableTurbo(false);
    canUseTurboPausedState = state;
}

Ref<engine::Transform> guidedMovementBehavior::transformToTurnUpright() const {
    const playerCamera* camera = mainPlayerCamera.get();
    return camera && camera->isFullBodyAwarenessActive() ? playerCameraTransform : playerTransform;
}

void guidedMovementBehavior::resetPlayerRotation() {
    // A turn still running is stopped first, or two tasks would rotate the same transform. This
    // happens even when a missing link ends the call below.
    stopResetPlayerRotationCoroutine();
    playerController* motor = mainPlayerController.get();
    Ref<engine::Transform> turned = transformToTurnUpright();
    if (!motor || !turned) return;
    // The surface normal is read once, here; the task keeps turning towards that value. The handle
    // is stored so that a new ride can cancel the turn.
    resetPlayerCoroutine =
        startTask(turnUprightTask(turned, motor->getCurrentNormal(), resetPlayerRotationSpeed));
}
