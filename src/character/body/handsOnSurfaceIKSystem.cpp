/*
 * Works in two halves that meet in the hand records of handsToSurfaceInfoList. fixedUpdate
 * refreshes the player state, casts the rays, picks a goal pose and weight for each hand and eases
 * the current values toward them; updateOnAnimatorIKState then bounds those current values and
 * passes them to the animator. start has to run first, because it looks up the components and
 * caches the hand count, which is 0 until then. While the player is busy the hands are either
 * reset at once or, with smoothBusyDisableActive set, faded out by the normal pass.
 */
#include "src/character/body/handsOnSurfaceIKSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"

namespace {

float clamp01(float v) {
    return std::min(std::max(v, 0.0f), 1.0f);
}

// The clamped factor keeps a long step from overshooting: from 0 toward 1, a factor of 0.12 gives
// 0.12 and a factor of 1.5 lands on 1.
Vector3 ease(Vector3 value, Vector3 target, float factor) {
    return value + (target - value) * clamp01(factor);
}

float ease(float value, float target, float factor) {
    return value + (target - value) * clamp01(factor);
}

}  // namespace

// Falls back to the component's own transform, so the result is never null and callers use it
// without a check.
Transform* handsOnSurfaceIKSystem::root() const {
    Transform* t = playerTransform.get();
    return t ? t : const_cast<Transform*>(&transform());
}

// References that are already assigned are kept; only empty ones are looked up. The
// weightLerpSpeed found here is the one setOriginalWeightLerpSpeed restores.
void handsOnSurfaceIKSystem::start() {
    if (!animator) animator = sceneObject().getComponent<engine::Animator>();
    if (!IKManager) IKManager = sceneObject().getComponent<IKSystem>();
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    originalWeightLerpSpeed = weightLerpSpeed;
    if (engine::Animator* anim = animator.get()) {
        rightHandTransform = anim->getBoneTransform(engine::HumanBodyBones::RightHand);
        leftHandTransform = anim->getBoneTransform(engine::HumanBodyBones::LeftHand);
    }
    handsToSurfaceInfoListCount = static_cast<int>(handsToSurfaceInfoList.size());
}

// A missing controller counts as busy. usingHands is a cached flag, so fixedUpdate refreshes it
// before calling this. Close combat mode blocks the hands only with its pause setting on, while an
// attack in process blocks them either way.
bool handsOnSurfaceIKSystem::playerIsBusy() const {
    const playerController* c = playerControllerManager.get();
    if (!c) return true;
    return usingHands || c->firstPersonActive || c->isPlayerOnFFOrZeroGravityModeOn() ||
           (c->usingCloseCombatActive && pauseHandsOnSurfaceIfCloseCombatActive) ||
           c->closeCombatAttackInProcess || c->actionActive || adjustHandsPaused ||
           c->usingJetpack || c->flyModeActive || c->swimModeActive || c->carryingPhysicalObject;
}

bool handsOnSurfaceIKSystem::currentWeightInBothHandsEqualTo(float weightValue) const {
    int equal = 0;
    for (const handsToSurfaceInfo& hand : handsToSurfaceInfoList)
        if (hand.currentHandWeight == weightValue) ++equal;
    return equal == 2;
}

// A hand without a rest transform keeps its last target for that part. currentTransformForward
// must be fresh, since the rest rotation is built from it.
void handsOnSurfaceIKSystem::setRestTargets(handsToSurfaceInfo& hand) {
    if (hand.noSurfaceHandPosition) hand.handPosition = hand.noSurfaceHandPosition->position();
    hand.handRotation = Quaternion::lookRotation(currentTransformForward, Vector3::up());
    if (hand.noSurfaceElbowPosition) hand.elbowPosition = hand.noSurfaceElbowPosition->position();
}

// Skips the easing, so the next fade-in starts from the rest pose and not from wherever the hand
// was last.
void handsOnSurfaceIKSystem::snapToRest(handsToSurfaceInfo& hand) {
    setRestTargets(hand);
    hand.currentHandPosition = hand.handPosition;
    hand.currentHandRotation = hand.handRotation;
    hand.currentElbowPosition = hand.elbowPosition;
}

void handsOnSurfaceIKSystem::fixedUpdate() {
    if (!adjustHandsToSurfacesEnabled) return;
    playerController* c = playerControllerManager.get();
    if (!c) return;
    Transform* character = root();
    currentDeltaTime = engine::Time::deltaTime();
    const float now = engine::Time::time();

    isThirdPersonView = !c->firstPersonActive;
    usingHands = IKManager && IKManager->getUsingHands();
    onGround = c->playerOnGround;
    movingOnPlatformActive = c->movingOnPlatformActive;
    crouching = c->crouching;
    dead = c->isDead;
    isBusy = playerIsBusy();

    // Only the change to grounded stamps the time, which starts the wait before surfaces count
    // again. groundChecked begins false, so the first grounded step counts as a landing too.
    if (onGround != groundChecked) {
        groundChecked = onGround;
        if (onGround) lastTimeOnGround = now;
    }
    if (crouching != crouchingChecked) {
        crouchingChecked = crouching;
        if (!crouching) lastTimeCrouch = now;
    }

    // The count was cached in start; taking the smaller value keeps the index valid if the list
    // has shrunk since.
    const int count =
        std::min(handsToSurfaceInfoListCount, static_cast<int>(handsToSurfaceInfoList.size()));
    // Without smooth disabling, both weights drop to 0 in a single step. The forward axis is read
    // first because snapToRest needs it.
    if (isBusy && !smoothBusyDisableActive) {
        currentTransformForward = character->forward();
        for (int i = 0; i < count; ++i) {
            handsToSurfaceInfo& hand = handsToSurfaceInfoList[i];
            hand.surfaceFound = false;
            hand.handWeight = hand.currentHandWeight = 0;
            snapToRest(hand);
        }
        return;
    }

    currentTransformUp = character->up();
    currentTransformForward = character->forward();
    // With steps of 0.02 s and an interval of 0.05 s the rays run on every third step; the steps
    // between reuse the stored sums and surfaceFound.
    const bool rayCycle = now - lastHandRaycastTime >= handRaycastInterval;
    if (rayCycle) lastHandRaycastTime = now;

    for (int i = 0; i < count; ++i) {
        handsToSurfaceInfo& hand = handsToSurfaceInfoList[i];
        if (rayCycle) {
            hand.surfaceFound = false;
            hand.multipleRaycastDirection = hand.multipleRaycastHitNormal =
                hand.multipleRaycastHitPoint = Vector3::zero();
            hand.numberOfSurfacesFound = 0;
            for (multipleRayInfo& ray : hand.raycastTransformList) {
                Transform* from = ray.raycastTransform.get();
                if (!from) continue;
                rayDirection = from->forward();
                if (!ray.raycastEnabled ||
                    !engine::Physics::raycast(from->position(), rayDirection, hit,
                                              ray.rayCastDistance, layerToAdjustHandsToSurfaces))
                    continue;
                ray.hitPoint = hit.point;
                ray.hitNormal = hit.normal;
                hand.surfaceFound = true;
                hand.multipleRaycastHitNormal += hit.normal;
                hand.multipleRaycastHitPoint += hit.point;
                hand.multipleRaycastDirection += rayDirection;
                ++hand.numberOfSurfacesFound;
            }
        }
        if (smoothBusyDisableActive) {
            // Discarding the hit sends the hand through the rest branch below, which eases its
            // weight down instead of cutting it.
            hand.surfaceFound = false;
            if (currentWeightInBothHandsEqualTo(0)) smoothBusyDisableActive = false;
        }
        if (hand.surfaceFound && hand.numberOfSurfacesFound > 0) {
            // Turns the sums into means over the rays that hit: two hits at x 0.4 and 0.6 give
            // 0.5. The check above rules out a division by zero.
            const float n = static_cast<float>(hand.numberOfSurfacesFound);
            const Vector3 point = hand.multipleRaycastHitPoint / n;
            const Vector3 direction = hand.multipleRaycastDirection / n;
            const Vector3 normal = hand.multipleRaycastHitNormal / n;
            // The offset runs along the mean ray direction, so a negative value stops the hand
            // short of the hit and a positive one pushes it past.
            hand.handPosition = point + direction * hand.handSurfaceOffset;
            // Opposed rays can cancel to almost no direction; no look rotation is built then and
            // targetRotation keeps its last value.
            if (direction.sqrMagnitude() > 0.001f)
                targetRotation = Quaternion::lookRotation(direction, Vector3::up());
            hand.handRotation =
                Quaternion::fromToRotation(currentTransformUp, normal) * targetRotation;
            const Vector3 reference =
                hand.raycastTransform ? hand.raycastTransform->position() : character->position();
            // Halfway between hit and reference, lowered by 0.1: heights of 1.2 and 1.4 put the
            // elbow hint at 1.3 - 0.1 = 1.2 on an upright character.
            hand.elbowPosition = (point + reference) * 0.5f - currentTransformUp * 0.1f;
            hand.handWeight = 1;
            if (hand.useMinDistance) {
                hand.currentDistance = Vector3::distance(reference, hand.handPosition);
                // A goal that is too close counts as no surface, and stays so until the next ray
                // cycle sets the flag again.
                if (hand.currentDistance < hand.minDistance) hand.surfaceFound = false;
            }
        }
        // Has the last word on the goal: one true condition replaces the hit pose with the rest
        // pose and weight 0. After landing at time 10 with a wait of 1.5, hits are ignored until
        // 11.5.
        if (handsCheckPausedWithDelayActive || !hand.surfaceFound || movingOnPlatformActive ||
            !onGround || now < lastTimeOnGround + waitTimeAfterGroundToCheckSurface || crouching ||
            now < lastTimeCrouch + waitTimeAfterCrouchToCheckSurface || dead) {
            setRestTargets(hand);
            hand.handWeight = 0;
        }
        movementSpeed = c->isPlayerMoving(minMovingInputToUseWalkSpeed) && hand.surfaceFound &&
                                hand.currentHandWeight > minIKWeightToUseWalkSpeed
                            ? hand.walkingMovementSpeed
                            : hand.movementSpeed;
        // The smoothed speed belongs to the component, so it is stepped once per hand and carries
        // over from one hand to the next.
        currentMovementSpeed =
            ease(currentMovementSpeed, movementSpeed, movementSpeedLerpSpeed * currentDeltaTime);

        hand.currentHandPosition = ease(hand.currentHandPosition, hand.handPosition,
                                        currentMovementSpeed * currentDeltaTime);
        currentRotationSpeed = currentDeltaTime * hand.rotationSpeed;
        if (currentRotationSpeed > 0)
            hand.currentHandRotation = Quaternion::lerp(hand.currentHandRotation, hand.handRotation,
                                                        std::min(currentRotationSpeed, 1.0f));
        hand.currentElbowPosition = ease(hand.currentElbowPosition, hand.elbowPosition,
                                         currentMovementSpeed * currentDeltaTime);
        // With weightLerpSpeed 6 and a step of 0.02 s the factor is 0.12, so a weight rising to 1
        // runs 0, 0.12, 0.2256.
        hand.currentHandWeight =
            ease(hand.currentHandWeight, hand.handWeight, weightLerpSpeed * currentDeltaTime);
        // This also overwrites the goal pose, which the next step rebuilds from the stored hits if
        // a surface is still found.
        if (hand.currentHandWeight < 0.01f) snapToRest(hand);
    }
}

// Relies on the isBusy value left by the last fixedUpdate; it does not test the player again.
void handsOnSurfaceIKSystem::updateOnAnimatorIKState() {
    if (!adjustHandsToSurfacesEnabled || (isBusy && !smoothBusyDisableActive)) return;
    engine::Animator* anim = animator.get();
    if (!anim) return;
    Transform* character = root();
    currentPositionCenter = character->position() + character->up();
    const int count =
        std::min(handsToSurfaceInfoListCount, static_cast<int>(handsToSurfaceInfoList.size()));
    for (int i = 0; i < count; ++i) {
        handsToSurfaceInfo& hand = handsToSurfaceInfoList[i];
        Vector3 p = hand.currentHandPosition;
        Transform* bone = hand.isRightHand ? rightHandTransform.get() : leftHandTransform.get();
        const Vector3 fallback = bone ? bone->position() : currentPositionCenter;
        // NaN has to go before the clamp, which would let it through. The repaired position is
        // stored back, because easing from NaN would give NaN on each later step.
        if (std::isnan(p.x)) p.x = fallback.x;
        if (std::isnan(p.y)) p.y = fallback.y;
        if (std::isnan(p.z)) p.z = fallback.z;
        const Vector3 c = currentPositionCenter;
        // Bounds the hand per world axis: a centre at x 10 with maxHandsDistance 3 allows 7 to 13.
        p.x = std::clamp(p.x, c.x - maxHandsDistance, c.x + maxHandsDistance);
        p.y = std::clamp(p.y, c.y - maxHandsDistance, c.y + maxHandsDistance);
        p.z = std::clamp(p.z, c.z - maxHandsDistance, c.z + maxHandsDistance);
        hand.currentHandPosition = p;
        if (hand.currentHandWeight > minIKValue) {
            anim->setIKRotationWeight(hand.IKGoal, hand.currentHandWeight);
            anim->setIKPositionWeight(hand.IKGoal, hand.currentHandWeight);
            anim->setIKPosition(hand.IKGoal, hand.currentHandPosition);
            anim->setIKRotation(hand.IKGoal, hand.currentHandRotation);
            anim->setIKHintPositionWeight(hand.IKHint, hand.currentHandWeight);
            anim->setIKHintPosition(hand.IKHint, hand.currentElbowPosition);
        }
    }
}

void handsOnSurfaceIKSystem::enableHandsCheckPausedWithDelayActive(float duration) {
    // The old wait must be stopped first, or its end would clear the flag in the middle of the new
    // pause.
    stopTask(delayToResumeStateCoroutine);
    handsCheckPausedWithDelayActive = false;
    delayToResumeStateCoroutine = startTask(delayTask(duration));
}

engine::Task handsOnSurfaceIKSystem::delayTask(float duration) {
    handsCheckPausedWithDelayActive = true;
    co_await engine::WaitForSeconds{duration};
    handsCheckPausedWithDelayActive = false;
}

void handsOnSurfaceIKSystem::stopUpdateDelayToResumeStateCoroutine() {
    stopTask(delayToResumeStateCoroutine);
    // A stopped task never reaches the line that clears the flag, so it is cleared here.
    handsCheckPausedWithDelayActive = false;
}
