/*
 * Moves a transform to one of several named local positions. `moveObjectToPosition` stops the
 * earlier task and starts `moveTask`, which picks the entry, waits if asked and then blends toward
 * the target frame by frame. The handle in `movementCoroutine` keeps it to one move at a time.
 */
#include "src/core/behaviours/motion/moveObjectSmoothlySystem.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "src/core/utils/QRN_Utils.h"

void moveObjectSmoothlySystem::moveObjectToPosition(const std::string& positionName) {
    if (!moveObjectSystemEnabled) return;
    // Stopped before a new task starts, since two running moves would both write the same
    // transform.
    stopMoveObjectToPositionCoroutine();
    if (sceneObject().activeInHierarchy()) movementCoroutine = startTask(moveTask(positionName));
}

void moveObjectSmoothlySystem::stopMoveObjectToPositionCoroutine() {
    stopTask(movementCoroutine);
}

// The name is taken by value because the task outlives the call that started it, and a reference
// could dangle.
engine::Task moveObjectSmoothlySystem::moveTask(std::string positionName) {
    if (objectPositionStateInfoList.empty()) co_return;

    // Every entry is visited: a later entry of the same name wins, the others are unmarked.
    bool matched = false;
    bool alreadyCurrent = false;
    for (std::size_t i = 0; i < objectPositionStateInfoList.size(); ++i) {
        objectPositionStateInfo& entry = objectPositionStateInfoList[i];
        if (entry.Name == positionName) {
            currentObjectPositionStateInfo = static_cast<int>(i);
            alreadyCurrent = entry.isCurrentPosition;
            entry.isCurrentPosition = true;
            matched = true;
        } else {
            entry.isCurrentPosition = false;
        }
    }
    if (!matched || alreadyCurrent) co_return;

    if (!transformToMove) transformToMove = &transform();
    // Copied, so changes to the list during the delay or the move do not affect this move.
    const objectPositionStateInfo target =
        objectPositionStateInfoList[static_cast<std::size_t>(currentObjectPositionStateInfo)];

    if (target.useDelayToMoveObject) co_await engine::waitForSeconds(target.delayToMoveObject);

    // Fetched after the delay, during which the transform may have gone.
    Transform* moved = transformToMove.get();
    if (!moved) co_return;
    const float distance = QRN_Utils::distance(moved->localPosition(), target.targetPosition);
    // A distance of 4 at speed 2 gives 2 seconds.
    const float duration = distance / target.movementSpeed;
    float progress = 0;
    float elapsed = 0;
    for (;;) {
        // A frame of no time (the game paused) moves nothing: the blend from the current place
        // would otherwise carry the object on toward the target behind the pause.
        if (Time::deltaTime() <= 0) {
            co_await engine::nextFrame();
            if (!transformToMove) co_return;
            continue;
        }
        // A speed of 0 gives no finite duration: the object then stays where it is.
        if (std::isfinite(duration) && duration > 0) progress += Time::deltaTime() / duration;
        const Vector3 current = moved->localPosition();
        // The blend starts from the current place, not the first one, so the growing share closes
        // the gap faster than a steady move. With distance 4, duration 2 and frames of 0.5
        // seconds, the shares 0.25, 0.5, 0.75 and 1 leave 3, 1.5, 0.375 and 0.
        moved->setLocalPosition(current +
                                (target.targetPosition - current) * Mathf::clamp01(progress));
        elapsed += Time::deltaTime();
        // Closer than 0.03 counts as arrived; the remaining gap is not closed.
        const bool arrived =
            QRN_Utils::distance(moved->localPosition(), target.targetPosition) < 0.03f;
        co_await engine::nextFrame();
        // The time limit of one second past the duration ends a move that never arrives, for
        // example when other code keeps shifting the object.
        if (arrived || elapsed > duration + 1) co_return;
        if (!transformToMove) co_return;
    }
}

const engine::MessageTable* moveObjectSmoothlySystem::messageTable() const {
    using M = moveObjectSmoothlySystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("moveObjectToPosition", &M::moveObjectToPosition)
            .add("stopMoveObjectToPositionCoroutine", &M::stopMoveObjectToPositionCoroutine);
    return &table;
}
