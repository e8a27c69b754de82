/*
 * Runs one task at a time that carries an object to the position and rotation its target had when
 * the move began. Starting again cancels the running task and measures a new duration from the
 * present distance. The task ends on arrival or on a time limit.
 */
#include "src/core/behaviours/motion/simpleMoveObjectSystem.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/core/utils/QRN_Utils.h"

// While movement is disabled a request is ignored, and a move already running goes on.
void simpleMoveObjectSystem::activateMovement() {
    if (!movementEnabled) return;
    stopActivateMovement();
    movementCoroutine = startTask(moveTask());
}

void simpleMoveObjectSystem::stopActivateMovement() {
    stopTask(movementCoroutine);
}

engine::Task simpleMoveObjectSystem::moveTask() {
    Transform* target = targetPositionTransform.get();
    Transform* moved = objectToMove.get();
    if (!target || !moved) co_return;

    // The pose is copied once, so the object does not follow a target that moves later.
    const Vector3 targetPosition = target->position();
    const Quaternion targetRotation = target->rotation();
    // A distance of 10 at speed 5 gives 2 seconds. Since each step blends from the current pose,
    // the object can arrive sooner.
    const float duration = QRN_Utils::distance(targetPosition, moved->position()) / movementSpeed;
    float progress = 0;
    float elapsed = 0;
    for (;;) {
        // A frame of no time (the game paused) moves nothing: the blend from the current pose
        // would otherwise carry the object on toward the target behind the pause.
        if (Time::deltaTime() <= 0) {
            co_await engine::nextFrame();
            // `moved` is a raw pointer held across frames, so the reference is tested after a wait
            // before the pointer is used again.
            if (!objectToMove) co_return;
            continue;
        }
        // A speed of 0 gives no finite duration: the object then stays where it is.
        if (std::isfinite(duration) && duration > 0) progress += Time::deltaTime() / duration;
        const float t = Mathf::clamp01(progress);
        const Vector3 current = moved->position();
        moved->setPosition(current + (targetPosition - current) * t);
        moved->setRotation(Quaternion::lerp(moved->rotation(), targetRotation, t));
        elapsed += Time::deltaTime();

        const bool atPosition = QRN_Utils::distance(moved->position(), targetPosition) < 0.01f;
        // A quaternion and its negative are the same rotation, hence the absolute value of the dot
        // product.
        const bool atRotation =
            std::abs(Quaternion::dot(moved->rotation(), targetRotation)) > Quaternion::kEqualDot ||
            Quaternion::angle(moved->rotation(), targetRotation) < 0.2f;
        co_await engine::nextFrame();
        // The time limit ends a move that never gets close enough: with a duration of 2, it stops
        // once more than 3 seconds have been counted.
        if ((atPosition && atRotation) || elapsed > duration + 1) co_return;
        if (!objectToMove) co_return;
    }
}

const engine::MessageTable* simpleMoveObjectSystem::messageTable() const {
    using M = simpleMoveObjectSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("activateMovement", &M::activateMovement)
            .add("stopActivateMovement", &M::stopActivateMovement);
    return &table;
}
