/*
 * While the rail is in use, update measures the object's distance to the stop and final points and
 * decides whether to release it, send it back or engage the mechanism. Moves not made by the
 * holder go through resetPosition, which keeps a single movement task by stopping the previous
 * one. Engaging sets the activated flag, which ends the checks in update for good as far as this
 * class goes.
 */
#include "src/core/physics/railMechanism.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "src/core/utils/QRN_Utils.h"

namespace {
// Both references must be set; the callers test them first.
float distance(const Ref<Transform>& a, const Ref<Transform>& b) {
    return Vector3::distance(a->position(), b->position());
}
}  // namespace

void railMechanism::start() {
    if (initialPositionTransform) initPos = initialPositionTransform->position();
    // Reference length for update, which compares the object's distance to the end point with it.
    if (positionToMoveOnFinal && finalPosition)
        distanceToPositionToMoveOnFinal = distance(positionToMoveOnFinal, finalPosition);
    // Uses initPos, so it has to follow the assignment above.
    if (finalPosition)
        distanceToFinalPosition = Vector3::distance(initPos, finalPosition->position());
}

void railMechanism::update() {
    if (!usingRail || activated) return;
    if (!objectOnRail || !stopPosition || !finalPosition || !positionToMoveOnFinal) return;

    currentDistanceToStopPosition = distance(objectOnRail, stopPosition);
    if (currentDistanceToStopPosition < 0.05f) {
        dropFromHolder();
        resetPosition(positionToMoveOnStop.get(), movementSpeed, false);
        eventOnMechanismStopped.invoke();
    }

    currentDistanceToFinalPosition = distance(objectOnRail, finalPosition);
    currentDistanceToPositionToMoveOnFinal = distance(positionToMoveOnFinal, objectOnRail);
    // At the final point, or closer to the end point than the final point is.
    if (currentDistanceToFinalPosition < 0.05f ||
        currentDistanceToPositionToMoveOnFinal < distanceToPositionToMoveOnFinal) {
        dropFromHolder();
        if (!mechanismCanBeEngaged) {
            resetPosition(positionToMoveOnStop.get(), movementSpeed, false);
            eventOnMechanismStopped.invoke();
        } else if (checkIfFinalPositionReached) {
            // Already engaged here, so the closing move passes false; passing true would raise the
            // connected event a second time.
            engage();
            if (usePositionToMoveOnFinal)
                resetPosition(positionToMoveOnFinal.get(), movementSpeed, false);
        }
    }

    if (moveObjectsWhileRailIsMoving) {
        // Travel so far along the rail: with a length of 2 and 0.5 left, depth is 1.5. An object
        // pulled back behind the start, with 2.3 left, is held at 0.
        const float depth = Mathf::clamp(distanceToFinalPosition - currentDistanceToFinalPosition,
                                         0.0f, distanceToFinalPosition);
        for (const Ref<Transform>& t : objectsToMoveList)
            if (t) {
                Vector3 local = t->localPosition();
                local.z = depth;
                t->setLocalPosition(local);
            }
    }
}

void railMechanism::setUsingRailState(bool state) {
    usingRail = state;
    if (!state && !activated && resetToInitialPositionOndrop)
        resetPosition(initialPositionTransform.get(), resetToInitialPositionSpeed, false);
    if (state) {
        if (useEventOnUsingRail) eventOnUsingRail.invoke();
        // Taking hold cancels any move in progress, including an automatic engagement that has not
        // finished.
        stopResetCoroutine();
    } else if (useEventOnDropRail) {
        eventOnDropRail.invoke();
    }
}

void railMechanism::engageRailAutomatically() {
    dropFromHolder();
    resetPosition(usePositionToMoveOnFinal ? positionToMoveOnFinal.get() : finalPosition.get(),
                  movementSpeed, true);
}

void railMechanism::setReducedVelocity(float newMultiplierValue) {
    // The multiplier is kept, so it scales every later move too, not only this return.
    multiplierValue = newMultiplierValue;
    resetPosition(initialPositionTransform.get(), resetToInitialPositionSpeed, false);
}

void railMechanism::stopResetCoroutine() {
    stopTask(resetCoroutine);
}

void railMechanism::resetPosition(Transform* target, float speed, bool engageAfterwards) {
    stopResetCoroutine();
    // The old move is already stopped at this point, so a missing target leaves the object where
    // it is.
    if (!target || !objectOnRail) return;
    resetCoroutine = startTask(movementTask(target->position(), speed, engageAfterwards));
}

engine::Task railMechanism::movementTask(Vector3 target, float speed, bool engageAfterwards) {
    // The target is taken once; a speed of 0 gives an endless move that never starts.
    const float duration = Vector3::distance(objectOnRail->position(), target) / speed;
    currentTimer = 0;
    bool arrived = false;
    while (!arrived && objectOnRail) {
        const Vector3 position = objectOnRail->position();
        // An object already at the target leaves here, before the division by a duration of 0.
        if ((position - target).sqrMagnitude() < Vector3::kEqualSqrEpsilon) break;
        currentTimer += Time::deltaTime() / duration * multiplierValue;
        // Interpolates from the current position with a growing fraction, so the object arrives
        // sooner than the duration suggests: fractions of 0.1, 0.2 and 0.3 leave 0.9, 0.72 and
        // 0.504 of the way.
        objectOnRail->setPosition(Vector3::lerp(position, target, Mathf::clamp01(currentTimer)));
        arrived = Vector3::distance(objectOnRail->position(), target) < 0.01f;
        co_await engine::nextFrame();
    }
    if (engageAfterwards) engage();
}

void railMechanism::engage() {
    // Listeners run before the flag is set, so they still see activated as false on the first
    // engagement.
    eventOnMechanismConnected.invoke();
    activated = true;
    sceneObject().setTag("Untagged");
}

void railMechanism::dropFromHolder() {
    // The character holding the object lets go of it; an object nobody holds stays as it is.
    if (objectOnRail) QRN_Utils::checkDropObject(&objectOnRail->sceneObject());
}
