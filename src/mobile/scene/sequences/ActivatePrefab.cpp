/*
 * One task runs the whole sequence, and the second wait starts at activation: times of 2 and 3
 * switch the object off 5 seconds after enabling.
 */
#include "src/mobile/scene/sequences/ActivatePrefab.h"

#include "engine/core/sceneObject.h"

void ActivatePrefab::onEnable() {
    startTask(run());
}

engine::Task ActivatePrefab::run() {
    if (activationTime > 0) co_await engine::waitForSeconds(activationTime);
    if (usePrefab && prefabToActivate) prefabToActivate->setActive(true);
    if (useEvent) onActivate.invoke();
    if (deactivationTime <= 0) co_return;
    co_await engine::waitForSeconds(deactivationTime);
    // Tested again, as the object may have gone during the wait.
    if (usePrefab && prefabToActivate) prefabToActivate->setActive(false);
    if (useEvent) onDeactivate.invoke();
}
