/*
 * Switches the pull on an object on and off, and on release can hold it at a low speed for a while
 * before giving its old speed back. The slow phase is a task that shares the saved speed,
 * direction and spin with the stop methods, which cut it short in three ways: resume the speed,
 * come to rest, or leave the motion alone. The removed-by-distance flag must be set before the
 * pull ends, because the task reads it to decide whether there is a slow phase at all.
 */
#include "src/locomotion/grapplingHook/objectToAttractWithGrapplingHook.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

const engine::MessageTable* objectToAttractWithGrapplingHook::messageTable() const {
    // Built once, on the first call, starting from the base class's table so that its messages
    // still work.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("stopGrapplingHookAndResumeValues",
                 &objectToAttractWithGrapplingHook::stopGrapplingHookAndResumeValues)
            .add("stopGrapplingHookAndResumeValuesWithoutForce",
                 &objectToAttractWithGrapplingHook::stopGrapplingHookAndResumeValuesWithoutForce)
            .add("stopGrapplingHookIfActiveOnGrabObject",
                 &objectToAttractWithGrapplingHook::stopGrapplingHookIfActiveOnGrabObject);
    return &table;
}

bool objectToAttractWithGrapplingHook::setAttractObjectState(bool state) {
    if (!attractObjectEnabled) return false;
    attractingObjectActive = state;
    // Gravity is the opposite of the pull: off while pulled, on after. Without this option it is
    // left alone in both directions.
    if (enableGravityOnDeactivateAttract) {
        if (useRigidbodyList) {
            for (const Ref<Rigidbody>& body : rigidbodyList)
                if (Rigidbody* b = body.get()) b->setUseGravity(!state);
        } else if (Rigidbody* body = mainRigidbody.get()) {
            body->setUseGravity(!state);
        }
    }
    if (useEventsOnAttractState)
        (state ? eventOnActivateAttract : eventOnDeactivateAttract).invoke();
    if (!state) checkToReduceSpeed();
    return attractingObjectActive;
}

void objectToAttractWithGrapplingHook::checkToReduceSpeed() {
    if (!useReducedVelocityOnDisableAttract || !sceneObject().activeInHierarchy()) return;
    // A task still running from an earlier release would write the velocities as well, so it is
    // ended first.
    stopCheckToReduceSpeed();
    reduceSpeedCoroutine = startTask(reduceSpeedTask());
}

void objectToAttractWithGrapplingHook::finishReduce() {
    if (useEventAfterReduceSpeed) eventAfterReduceSpeed.invoke();
    reducedSpeedInProcess = attractionHookRemovedByDistance = false;
}

engine::Task objectToAttractWithGrapplingHook::reduceSpeedTask() {
    // Without a release by distance nothing is slowed; the closing event just comes one frame
    // later.
    if (!attractionHookRemovedByDistance) {
        co_await engine::nextFrame();
        finishReduce();
        co_return;
    }
    reducedSpeedInProcess = true;
    // The motion is read from mainRigidbody even when the list is used, and the listed bodies all
    // get that one direction.
    if (Rigidbody* body = mainRigidbody.get()) {
        previousSpeed = body->velocity().magnitude();
        speedDirection = body->velocity().normalized();
        previousAngularVelocity = body->angularVelocity();
    }
    float elapsed = 0;
    while (true) {
        // With a duration of 1 and frames of 0.25 s, four frames are slowed, then one more frame
        // passes before the speed returns.
        if (elapsed >= reducedSpeedDuration) {
            co_await engine::nextFrame();
            resumeSpeed();
            finishReduce();
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        // maxReducedSpeed is a speed for the movement but a factor for the spin: 0.5 gives 0.5
        // units per second and half the old spin.
        const auto slow = [&](Rigidbody& b) {
            b.setVelocity(speedDirection * maxReducedSpeed);
            b.setAngularVelocity(previousAngularVelocity * maxReducedSpeed);
        };
        if (useRigidbodyList) {
            for (const Ref<Rigidbody>& body : rigidbodyList)
                if (Rigidbody* b = body.get()) slow(*b);
        } else if (Rigidbody* body = mainRigidbody.get()) {
            slow(*body);
        }
        co_await engine::nextFrame();
    }
}

void objectToAttractWithGrapplingHook::resumeSpeed() {
    // A saved speed of 8 with a multiplier of 0.5 comes back as 4, along the saved direction.
    const float speed = previousSpeed * newSpeedAfterReducedDurationMultiplier;
    if (useRigidbodyList) {
        for (const Ref<Rigidbody>& body : rigidbodyList)
            if (Rigidbody* b = body.get()) b->setVelocity(speedDirection * speed);
    } else if (Rigidbody* body = mainRigidbody.get()) {
        body->setVelocity(speedDirection * speed);
        body->setAngularVelocity(previousAngularVelocity * newSpeedAfterReducedDurationMultiplier);
    }
    speedDirection = previousAngularVelocity = Vector3::zero();
    previousSpeed = 0;
}

void objectToAttractWithGrapplingHook::stopGrapplingHookAndResumeValues() {
    // Outside the slow phase the saved speed is zero, and resuming it would halt the object.
    if (!reducedSpeedInProcess) return;
    stopCheckToReduceSpeed();
    resumeSpeed();
    finishReduce();
}

void objectToAttractWithGrapplingHook::stopGrapplingHookAndResumeValuesWithoutForce() {
    if (!reducedSpeedInProcess) return;
    // With the saved values zeroed first, the shared path below brings the bodies to rest and
    // still fires the closing event.
    speedDirection = previousAngularVelocity = Vector3::zero();
    previousSpeed = 0;
    stopGrapplingHookAndResumeValues();
}

void objectToAttractWithGrapplingHook::stopGrapplingHookIfActiveOnGrabObject() {
    if (!reducedSpeedInProcess) return;
    stopCheckToReduceSpeed();
    // The flags are cleared here rather than through finishReduce, so no event fires and the
    // bodies keep their present velocity.
    reducedSpeedInProcess = attractionHookRemovedByDistance = false;
    speedDirection = previousAngularVelocity = Vector3::zero();
    previousSpeed = 0;
}
