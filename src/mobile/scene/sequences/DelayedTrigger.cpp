/*
 * Finds the collider once in awake, then starts a delayed task on each enabling to change it.
 */
#include "src/mobile/scene/sequences/DelayedTrigger.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"

void DelayedTrigger::awake() {
    objectCollider = sceneObject().getComponent<engine::Collider>();
    // Without a collider the component just logs a warning, and onEnable starts nothing.
    if (!objectCollider)
        engine::Debug::logWarning("Коллайдер отсутствует на объекте " + sceneObject().name() +
                                  ". Триггер не будет активирован.");
}

void DelayedTrigger::onEnable() {
    if (objectCollider) startTask(run());
}

engine::Task DelayedTrigger::run() {
    co_await engine::waitForSeconds(delayTime);
    // Fetched after the wait, since the collider may have been destroyed during it.
    engine::Collider* collider = objectCollider.get();
    if (!collider) co_return;
    if (!collider->enabled()) collider->setEnabled(true);
    collider->setIsTrigger(!reverseBehavior);
}
