/*
 * Runs as one task: find the target, wait, then switch it. The search retries in real time, while
 * the delays that follow use the engine's ordinary wait.
 */
#include "src/mobile/scene/triggers/ToggleObjectByName_Optimized.h"

#include <algorithm>

#include "engine/core/sceneObject.h"

void ToggleObjectByName_Optimized::start() {
    if (!targetObjectName.empty()) startTask(run());
}

void ToggleObjectByName_Optimized::setState(bool on) {
    // Checked at each switch, because the target may have gone during a wait.
    if (target && target->activeSelf() != on) target->setActive(on);
}

engine::Task ToggleObjectByName_Optimized::run() {
    if (!target) target = SceneObject::find(targetObjectName);
    if (!target) {
        if (!waitForSpawn) co_return;
        // Counts steps, not measured time: with 3 seconds and a step of 0.25 it retries 12 times.
        for (float waited = 0; !target && waited < maxWaitTime; waited += retryStep) {
            co_await engine::waitForSecondsRealtime(retryStep);
            target = SceneObject::find(targetObjectName);
        }
        if (!target) co_return;
    }
    const float longest = std::max(enableDelay, disableDelay);
    if (longest > 0) co_await engine::waitForSeconds(longest);
    if (enableObject && disableObject) {
        if (enableDelay <= disableDelay) {
            // With an enable delay of 1 and a disable delay of 3, it goes on at 3 seconds and off
            // at 5.
            setState(true);
            co_await engine::waitForSeconds(disableDelay - enableDelay);
            setState(false);
        } else {
            setState(false);
            co_await engine::waitForSeconds(enableDelay - disableDelay);
            setState(true);
        }
    } else if (enableObject) {
        setState(true);
    } else if (disableObject) {
        setState(false);
    }
}
