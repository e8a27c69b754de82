/*
 * Turns a scale request into a task that rewrites the local scale frame by frame. A request by
 * name first records the entry's index, which the task uses to find the events to raise. One task
 * handle is kept, so a new request replaces the blend in progress.
 */
#include "src/core/behaviours/motion/setObjectScaleSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

void setObjectScaleSystem::setScaleState(const std::string& scaleName) {
    // Every equal entry is applied in turn, so the last one wins.
    for (std::size_t i = 0; i < scaleStateInfoList.size(); ++i) {
        if (scaleStateInfoList[i].Name != scaleName) continue;
        currentScaleStateInfo = static_cast<int>(i);
        changeScale(scaleStateInfoList[i].objectScale);
    }
}

// The index is checked against the list on each call, so -1 or an index past the end gives null
// and no event.
setObjectScaleSystem::scaleStateInfo* setObjectScaleSystem::currentEntry() {
    if (currentScaleStateInfo < 0 ||
        currentScaleStateInfo >= static_cast<int>(scaleStateInfoList.size()))
        return nullptr;
    return &scaleStateInfoList[static_cast<std::size_t>(currentScaleStateInfo)];
}

// The old blend is stopped before the object is checked, so two tasks never write the same scale.
// A direct call leaves `currentScaleStateInfo` alone, and the events of the last selected entry
// are raised.
void setObjectScaleSystem::changeScale(Vector3 newScale) {
    stopTask(scaleCoroutine);
    if (!objectToScale) {
        engine::Debug::logWarning("WARNING: the object to scale is not assigned", this);
        return;
    }
    scaleCoroutine = startTask(scaleTask(newScale));
}

engine::Task setObjectScaleSystem::scaleTask(Vector3 newScale) {
    if (scaleStateInfo* entry = currentEntry()) entry->eventOnStartChangeScale.invoke();
    float progress = 0;
    for (;;) {
        // Fetched again on each pass because the object can go away between frames. The task then
        // ends without the stop event.
        Transform* scaled = objectToScale.get();
        if (!scaled) co_return;
        // A frame of no time (the game paused) scales nothing: the blend from the current scale
        // would otherwise carry it on behind the pause.
        if (Time::deltaTime() <= 0) {
            co_await engine::nextFrame();
            continue;
        }
        // The growing progress is applied to what remains, not to the starting gap. From 1 to 2
        // with steps of 0.1, the scale goes to 1.1, then to 1.1 + 0.9 * 0.2 = 1.28.
        progress += Time::deltaTime() * changeScaleSpeed;
        const Vector3 current = scaled->localScale();
        scaled->setLocalScale(current + (newScale - current) * Mathf::clamp01(progress));
        if (Vector3::distance(scaled->localScale(), newScale) < 0.01f) break;
        co_await engine::nextFrame();
    }
    // The stop event comes one frame after the last scale write.
    co_await engine::nextFrame();
    if (scaleStateInfo* entry = currentEntry()) entry->eventOnStopChangeScale.invoke();
}

const engine::MessageTable* setObjectScaleSystem::messageTable() const {
    using S = setObjectScaleSystem;
    static const engine::MessageTable table = engine::MessageTable()
                                                  .add("setScaleState", &S::setScaleState)
                                                  .add("changeScale", &S::changeScale);
    return &table;
}
