/*
 * Both callbacks pass their own objects and delays to one shared coroutine. The waits add up: with
 * the default 2 and 2, the first object goes off at 2 seconds and the other comes on at 4.
 */
#include "src/mobile/scene/triggers/TriggerSwitchObjects.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"

void TriggerSwitchObjects::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    startTask(sequence(objectToDeactivateOnEnter, deactivationDelayOnEnter, objectToActivateOnEnter,
                       activationDelayOnEnter));
}

void TriggerSwitchObjects::onTriggerExit(engine::Collider& other) {
    if (other.tag() != "Player") return;
    startTask(sequence(objectToDeactivateOnExit, deactivationDelayOnExit, objectToActivateOnExit,
                       activationDelayOnExit));
}

engine::Task TriggerSwitchObjects::sequence(Ref<SceneObject> off, float offDelay,
                                            Ref<SceneObject> on, float onDelay) {
    co_await engine::waitForSeconds(offDelay);
    // Tested after the wait; an unset object skips its switch but not its delay.
    if (off) off->setActive(false);
    co_await engine::waitForSeconds(onDelay);
    if (on) on->setActive(true);
}
