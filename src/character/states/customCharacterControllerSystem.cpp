/*
 * Feeds the character's movement values to the animator and fits the model's pivot to the ground.
 * Activation hashes the parameter names, and the update relies on those IDs to write turn,
 * forward, ground and input values before it aligns the pivot. Jump and ground reports drive a
 * separate integer state, with currentState remembering the last value sent so that a ground
 * report writes only on a change.
 */
#include "src/character/states/customCharacterControllerSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"

// Hashing runs once per object. A parameter name changed afterwards has no effect until
// valuesInitialized is cleared and the body is activated again.
void customCharacterControllerSystem::initializeValues() {
    if (valuesInitialized) return;
    horizontalAnimatorID = engine::Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = engine::Animator::stringToHash(verticalAnimatorName);
    stateAnimatorID = engine::Animator::stringToHash(stateAnimatorName);
    groundedStateAnimatorID = engine::Animator::stringToHash(groundedStateAnimatorName);
    movementAnimatorID = engine::Animator::stringToHash(movementAnimatorName);
    valuesInitialized = true;
}

void customCharacterControllerSystem::updateCharacterControllerState() {
    const float step = engine::Time::fixedDeltaTime();
    updateAnimatorFloatValueLerping(horizontalAnimatorID, turnAmount, animatorTurnInputLerpSpeed,
                                    step);
    updateAnimatorFloatValueLerping(verticalAnimatorID, forwardAmount,
                                    animatorForwardInputLerpSpeed, step);
    updateAnimatorBoolValue(groundedStateAnimatorID, onGround);
    updateAnimatorBoolValue(movementAnimatorID, playerUsingInput);
    // When this condition fails the pivot is left as it was, not returned to its rest pose.
    if (canMove && !ragdollCurrentlyActive && rotateCharacterModelToSurfaceEnabled)
        alignToSurface();
}

void customCharacterControllerSystem::alignToSurface() {
    Transform* controller = playerControllerTransform.get();
    Transform* pivot = characterPivotTransform.get();
    if (!controller || !pivot) return;
    currentSurfaceHitAngle = 0;
    // Starting from the rest position on each call keeps the height offset from adding up over
    // successive steps.
    targetPosition = originalCharacterPivotTransformPosition;
    surfaceFound = false;
    const Vector3 up = controller->up();
    // The ray starts one unit above the character, so ground slightly higher than its origin is
    // still hit.
    if (engine::Physics::raycast(controller->position() + up, -up, hit,
                                 characterRotationToSurfaceRaycastDistance,
                                 surfaceRotationLayermask)) {
        currentSurfaceHitAngle = Vector3::signedAngle(up, hit.normal, controller->right());
        surfaceFound = true;
        // Removes that one-unit start offset. A hit distance of 1.3 lowers the goal by 0.3, and
        // 0.8 raises it by 0.2.
        targetPosition.y -= hit.distance - 1;
    }
    currentSurfaceHitAngle = std::clamp(currentSurfaceHitAngle, -maxCharacterRotationToSurface,
                                        maxCharacterRotationToSurface);
    // A nearly flat surface counts as none, which also sends the height back to rest. With the
    // default of 5, a slope of 3 degrees gives angle 0 and no height change.
    if (std::fabs(currentSurfaceHitAngle) < minSurfaceRotation) {
        currentSurfaceHitAngle = 0;
        surfaceFound = false;
    }
    const float dt = engine::Time::deltaTime();
    const Quaternion target = Quaternion::euler(currentSurfaceHitAngle, 0, 0);
    // The second test keeps easing the pivot back after the target angle has dropped to 0.
    if (currentSurfaceHitAngle != 0 || pivot->localEulerAngles().x > 2)
        pivot->setLocalRotation(
            Quaternion::lerp(pivot->localRotation(), target, dt * characterRotationToSurfaceSpeed));
    const Vector3 goal = surfaceFound ? targetPosition : originalCharacterPivotTransformPosition;
    // Speed 10 and a step of 0.02 cover 0.2 of the remaining distance; the clamp stops a long step
    // from overshooting the goal.
    const float t = std::clamp(dt * characterPositionAdjustmentToSurfaceSpeed, 0.0f, 1.0f);
    pivot->setLocalPosition(Vector3::lerp(pivot->localPosition(), goal, t));
}

void customCharacterControllerSystem::activateJumpAnimatorState() {
    updateAnimatorIntegerValue(stateAnimatorID, jumpState);
    currentState = jumpState;
}

// After a jump the state is 2, so an airborne report matches neither branch and the jump pose
// stays. Walking off a ledge goes from 1 to 3. Any grounded report returns to 1, even one that
// arrives just after the jump began.
void customCharacterControllerSystem::updateOnGroundValue(bool state) {
    onGround = state;
    if (currentState == 1 && !state) {
        currentState = 3;
        updateAnimatorIntegerValue(stateAnimatorID, 3);
    } else if (currentState != 1 && state) {
        currentState = 1;
        updateAnimatorIntegerValue(stateAnimatorID, 1);
    }
}

void customCharacterControllerSystem::setCharacterControllerActiveState(bool state) {
    customCharacterControllerBase::setCharacterControllerActiveState(state);
    if (state) initializeValues();
}
