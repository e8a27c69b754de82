/*
 * Takes its arguments by value, so the task keeps them while waiting.
 */
#include "src/mobile/scene/triggers/delayedSwitch.h"

#include "engine/core/sceneObject.h"

engine::Task switchAfter(Ref<SceneObject> object, float delay, bool on) {
    co_await engine::waitForSeconds(delay);
    if (object) object->setActive(on);
}
