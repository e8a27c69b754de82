/*
 * Keeps a list of projectiles and one running task that empties it from the back. Every add resets
 * the wait and restarts that task, so the countdown runs from the latest add; the task ends by
 * itself once the list is empty.
 */
#include "src/combat/projectiles/projectilesOnCharacterBodyManager.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"

void projectilesOnCharacterBodyManager::addProjectileToCharacterBody(SceneObject* projectile) {
    const bool listed =
        std::any_of(projectilesGameObjectList.begin(), projectilesGameObjectList.end(),
                    [&](const Ref<SceneObject>& p) { return p.get() == projectile; });
    if (projectile && !listed) projectilesGameObjectList.emplace_back(projectile);
    // A null or already listed projectile still restarts the countdown.
    currentRemoveProjectileWaitTime = timeToRemoveProjectiles;
    activateProjectileRemove();
}

void projectilesOnCharacterBodyManager::activateProjectileRemove() {
    stopRemoveProjectilesCoroutine();
    removeCoroutine = startTask(removeProjectiles());
}

void projectilesOnCharacterBodyManager::stopRemoveProjectilesCoroutine() {
    stopTask(removeCoroutine);
}

engine::Task projectilesOnCharacterBodyManager::removeProjectiles() {
    while (!projectilesGameObjectList.empty()) {
        co_await engine::waitForSeconds(currentRemoveProjectileWaitTime);
        if (projectilesGameObjectList.empty()) break;
        // The newest goes first; one destroyed elsewhere is only dropped.
        if (SceneObject* newest = projectilesGameObjectList.back().get()) destroy(newest);
        projectilesGameObjectList.pop_back();
        // With the defaults of 5 and 2, three projectiles go 5, 7 and 9 seconds after the last
        // add.
        currentRemoveProjectileWaitTime = waitTimeBetweenProjectileRemoving;
    }
}
