/*
 * Both ways in lead to `activate`, which `isTriggered` lets through once; `finish` then follows
 * from a timed task or, with no time set, in the same call. Disabling the component stops that
 * task but leaves the flag set, so enabling it again does not start over.
 */
#include "src/mobile/scene/triggers/TriggerActivateAndDestroy.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"

void TriggerActivateAndDestroy::onEnable() {
    if (triggerOnEnable) activate();
}

void TriggerActivateAndDestroy::onDisable() {
    // A finish still pending never comes.
    stopTask(pending_);
}

void TriggerActivateAndDestroy::onTriggerEnter(engine::Collider& other) {
    if (!triggerOnEnable && other.tag() == targetTag) activate();
}

void TriggerActivateAndDestroy::activate() {
    if (isTriggered) return;
    // Set before the listeners run, so one that causes another activation cannot repeat it.
    isTriggered = true;
    if (objectToActivate) objectToActivate->setActive(true);
    onActivated.invoke();
    if (activationTime > 0)
        pending_ = startTask(finishAfter(activationTime));
    else
        finish();
}

engine::Task TriggerActivateAndDestroy::finishAfter(float seconds) {
    co_await engine::waitForSeconds(seconds);
    finish();
}

void TriggerActivateAndDestroy::finish() {
    onDeactivated.invoke();
    remove(objectToActivate.get());
    remove(objectToDestroy.get());
    // Its own object goes last, after the other two are dealt with.
    if (destroyTriggerAfterUse) remove(&sceneObject());
}

void TriggerActivateAndDestroy::remove(SceneObject* object) {
    if (!object) return;
    if (usePooling)
        object->setActive(false);
    else
        engine::Object::destroy(object);
}
