/*
 * Turns an airborne key press into a short watch for the ground. The press passes a few time gates
 * and starts checkTask, which holds the motor's fall check paused and raises one event list when a
 * downward ray hits. The pause must be lifted again on both ways out: by the task when its time is
 * up, or by stopActivateRollOnLandingCoroutine when it is cut short.
 */
#include "src/locomotion/flight/rollOnLandingSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"

const engine::MessageTable* rollOnLandingSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputActivateRollOnLanding", &rollOnLandingSystem::inputActivateRollOnLanding)
            .add("inputDeactivateRollOnLanding", &rollOnLandingSystem::inputDeactivateRollOnLanding)
            .add("setCancelCheckRollOnLandingOnceActive",
                 &rollOnLandingSystem::setCancelCheckRollOnLandingOnceActive);
    return &table;
}

void rollOnLandingSystem::setCancelCheckRollOnLandingOnceActive(bool state) {
    cancelCheckRollOnLandingOnceActive = state;
    // Stamped for either state, though the time matters just while the flag is set.
    lastTimeCancelCheckRoll = engine::Time::time();
}

void rollOnLandingSystem::inputActivateRollOnLanding() {
    playerController* motor = mainPlayerController.get();
    const float now = engine::Time::time();
    if (cancelCheckRollOnLandingOnceActive) {
        // With the flag set at second 10, a press at 10.5 is dropped, while one at 10.8 clears the
        // flag and goes on.
        if (now < lastTimeCancelCheckRoll + 0.7f) return;
        cancelCheckRollOnLandingOnceActive = false;
    }
    if (!rollOnlandingEnabled || !motor || motor->isPlayerOnGround()) return;
    if (now < lastTimeRollOnLandingInputActive + minWaitToActivateRollOnLandingInput) return;
    // Runs before the air-time test, so a press refused for too long a fall still ends a check in
    // progress.
    stopActivateRollOnLandingCoroutine();
    if (useMaxTimeOnAirToActivateRollOnLanding) {
        const float onAir = std::fabs(now - motor->getLastTimeFalling());
        if (showDebugPrint) Debug::log("Current time on air " + std::to_string(onAir));
        if (onAir > maxTimeOnAirToActivateRollOnLanding) {
            if (showDebugPrint) Debug::log("Too much time on air, can't activate roll on landing");
            return;
        }
    }
    landingCoroutine = startTask(checkTask());
    // Stamped just for presses that start a check; refused ones do not prolong the minimum wait.
    lastTimeRollOnLandingInputActive = now;
}

void rollOnLandingSystem::inputDeactivateRollOnLanding() {
    playerController* motor = mainPlayerController.get();
    // A release on the ground is ignored, so a check running at touchdown continues to its time
    // limit.
    if (rollOnlandingEnabled && motor && !motor->isPlayerOnGround())
        stopActivateRollOnLandingCoroutine();
}

void rollOnLandingSystem::stopActivateRollOnLandingCoroutine() {
    stopTask(landingCoroutine);
    // A stopped task never reaches its own ending, so the motor's fall check is resumed here.
    if (rollOnLandingCheckActive)
        if (playerController* motor = mainPlayerController.get())
            motor->setCheckFallStatePausedState(false);
    rollOnLandingCheckActive = false;
}

engine::Task rollOnLandingSystem::checkTask() {
    rollOnLandingCheckActive = true;
    lastTimeRollOnLandingActive = engine::Time::time();
    // Limits the events to one call per check, although the ray may hit in many frames.
    eventsActivated = false;
    if (playerController* motor = mainPlayerController.get())
        motor->setCheckFallStatePausedState(true);
    while (true) {
        const float now = engine::Time::time();
        if (now > lastTimeRollOnLandingActive + rollOnLandingCheckDuration) {
            // The fall check stays paused for one more frame after the time is up.
            co_await engine::nextFrame();
            if (playerController* motor = mainPlayerController.get())
                motor->setCheckFallStatePausedState(false);
            rollOnLandingCheckActive = false;
            co_return;
        }
        engine::Transform* body = playerTransform ? playerTransform.get() : &transform();
        // The ray starts at the body's position and follows its own down direction. A hit before
        // the delay has passed is not remembered; the ray must hit again later.
        if (!eventsActivated &&
            engine::Physics::raycast(body->position(), -body->up(),
                                     distanceFromGroundToActivateRollOnLanding, raycastLayermask) &&
            now > lastTimeRollOnLandingActive + eventsOnRollLandingDelay) {
            eventsActivated = true;
            if (showDebugPrint) Debug::log("Activate roll on landing");
            // Without a motor the third-person list is raised.
            playerController* motor = mainPlayerController.get();
            (motor && motor->isPlayerOnFirstPerson() ? eventsOnRollOnLandingFirstPerson
                                                     : eventsOnRollOnLandingThirdPerson)
                .invoke();
        }
        co_await engine::nextFrame();
    }
}
