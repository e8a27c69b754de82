/*
 * Restores a scroll position through a task that enabling starts and a further call restarts, so
 * at most one reset is waiting at a time; an unset panel or scroll view skips just its own step.
 */
#include "src/ui/widgets/resetScrollRectOnEnable.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"

void resetScrollRectOnEnable::onEnable() {
    if (resetEnabled && sceneObject().activeInHierarchy()) resetRectTransform();
}

void resetScrollRectOnEnable::resetRectTransform() {
    stopTask(resetCoroutine);
    resetCoroutine = startTask(resetTask());
}

engine::Task resetScrollRectOnEnable::resetTask() {
    if (showDebugPrint) engine::Debug::log("reseting rect transform");
    if (engine::RectTransform* rect = mainRectTransform.get())
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    // The scroll view is looked up after both waits, so one cleared in the meantime is skipped.
    co_await engine::waitForEndOfFrame();
    co_await engine::waitForEndOfFrame();
    if (engine::ScrollRect* scroll = mainScrollRect.get()) {
        // A single axis is written; the other keeps its place.
        if (useVerticalPosition)
            scroll->setVerticalNormalizedPosition(positionValue);
        else
            scroll->setHorizontalNormalizedPosition(positionValue);
    }
}
