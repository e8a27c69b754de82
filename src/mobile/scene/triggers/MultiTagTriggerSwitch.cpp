/*
 * Checks the collider's tag against a set built from `targetTags`, then starts up to two timed
 * switches, each with a task slot of its own. Stopping a slot's old task therefore cancels that
 * one switch and no other.
 */
#include "src/mobile/scene/triggers/MultiTagTriggerSwitch.h"

#include "engine/physics/collider.h"
#include "src/mobile/scene/triggers/delayedSwitch.h"

void MultiTagTriggerSwitch::awake() {
    targetTagsSet = std::set<std::string>(targetTags.begin(), targetTags.end());
}

void MultiTagTriggerSwitch::restart(engine::TaskHandle& slot, const Ref<SceneObject>& object,
                                    float delay, bool on) {
    // An unset object leaves its slot as it is.
    if (!object) return;
    stopTask(slot);
    slot = startTask(switchAfter(object, delay, on));
}

void MultiTagTriggerSwitch::onTriggerEnter(engine::Collider& other) {
    // Scene data may fill the tags in after creation.
    if (targetTagsSet.size() != targetTags.size()) awake();
    if (!targetTagsSet.count(other.tag())) return;
    restart(activationCoroutineEnter, objectToActivateOnEnter, activationDelayOnEnter, true);
    restart(deactivationCoroutineEnter, objectToDeactivateOnEnter, deactivationDelayOnEnter, false);
}

void MultiTagTriggerSwitch::onTriggerExit(engine::Collider& other) {
    // Duplicate tags keep the set smaller than the list, so it is then rebuilt on each event, with
    // the same result.
    if (targetTagsSet.size() != targetTags.size()) awake();
    if (!targetTagsSet.count(other.tag())) return;
    restart(activationCoroutineExit, objectToActivateOnExit, activationDelayOnExit, true);
    restart(deactivationCoroutineExit, objectToDeactivateOnExit, deactivationDelayOnExit, false);
}
