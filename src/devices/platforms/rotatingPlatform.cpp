/*
 * Runs each turn as a task that, when it ends, starts the next one through rotatePlatform while
 * rotationActive holds. A single handle keeps the current task, and every start stops the old one
 * first, so two turns never work on the object at once.
 */
#include "src/devices/platforms/rotatingPlatform.h"

#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void rotatingPlatform::start() {
    if (rotationActive) rotatePlatform();
}

// Performs one turn even when rotationActive is false, as the flag is read only after the pause.
// Called in mid-turn, it gives up the old target and measures a full turn from the present angle.
void rotatingPlatform::rotatePlatform() {
    stopRotationCoroutine();
    rotationCoroutine = startTask(turn());
}

void rotatingPlatform::stopRotationCoroutine() {
    stopTask(rotationCoroutine);
}

void rotatingPlatform::setRotationActiveState(bool state) {
    rotationActive = state;
    if (state)
        rotatePlatform();
    else
        stopRotationCoroutine();
}

// One turn: eased by the elapsed fraction, then snapped to the target angles, so that turns do
// not drift however the frames fall.
engine::Task rotatingPlatform::turn() {
    const Vector3 target = transform().eulerAngles() + rotationAxis * rotationAmount;
    const Quaternion from = transform().rotation();
    float elapsed = 0;
    // A rotationSpeed of 0 skips the loop, and with it the division, and goes straight to the
    // target.
    while (elapsed < rotationSpeed) {
        elapsed += Time::deltaTime();
        transform().setRotation(
            from * Quaternion::angleAxis(elapsed / rotationSpeed * rotationAmount, rotationAxis));
        co_await engine::nextFrame();
    }
    transform().setEulerAngles(target);
    co_await engine::waitForSeconds(rotationDelay);
    // Must stay the last step: rotatePlatform stops the task in the handle, which is this one.
    if (rotationActive) rotatePlatform();
}

const engine::MessageTable* rotatingPlatform::messageTable() const {
    using self = rotatingPlatform;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("rotatePlatform", &self::rotatePlatform)
            .add("stopRotationCoroutine", &self::stopRotationCoroutine)
            .add("setRotationActiveState", &self::setRotationActiveState);
    return &table;
}
