/*
 * Runs the timed display as a single task whose handle is kept, so that a later request can cancel
 * it.
 */
#include "src/core/behaviours/visual/simpleLensFlareSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"

void simpleLensFlareSystem::enableOrDisableLesnFlare(bool state) {
    // Must come first: with a duration of 2, a request at 1.5 seconds would otherwise be hidden at
    // 2 by the earlier task, not at 3.5.
    stopTask(lensFlareCoroutine);
    if (state) {
        lensFlareCoroutine = startTask(showTask());
    } else if (SceneObject* flare = lensFlareGameObject.get()) {
        flare->setActive(false);
    }
}

engine::Task simpleLensFlareSystem::showTask() {
    if (SceneObject* flare = lensFlareGameObject.get()) flare->setActive(true);
    co_await engine::waitForSeconds(lensActiveDuration);
    // The reference is read again because the object may have been destroyed during the wait.
    if (SceneObject* flare = lensFlareGameObject.get()) flare->setActive(false);
}

const engine::MessageTable* simpleLensFlareSystem::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "enableOrDisableLesnFlare", &simpleLensFlareSystem::enableOrDisableLesnFlare);
    return &table;
}
