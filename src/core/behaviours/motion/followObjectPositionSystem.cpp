/*
 * Drives one transform from another at the physics step. `start` fills in the moved transform and
 * records whether a target exists; `fixedUpdate` relies on that record and passes both transforms
 * to `copyPose`. `updatePositionOnce` uses the same copy on demand, without consulting the record
 * or the active flag.
 */
#include "src/core/behaviours/motion/followObjectPositionSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/transform.h"

void followObjectPositionSystem::start() {
    if (!mainTransform) mainTransform = &transform();
    // A target assigned after this point does not raise the flag, so `fixedUpdate` stays idle if
    // there was none at the start.
    objectToFollowLocated = static_cast<bool>(objectToFollow);
    initialized = true;
}

void followObjectPositionSystem::copyPose(Transform& moved, const Transform& followed) const {
    // With both switches off nothing is written.
    if (followPosition && followRotation) {
        moved.setPositionAndRotation(followed.position(), followed.rotation());
    } else if (followPosition) {
        moved.setPosition(followed.position());
    } else if (followRotation) {
        moved.setRotation(followed.rotation());
    }
}

void followObjectPositionSystem::fixedUpdate() {
    if (!followObjectActive || !objectToFollowLocated) return;
    Transform* followed = objectToFollow.get();
    if (!followed) {
        // With the check on, losing the target turns following off until it is switched on again.
        // With it off, each step simply tries again, so a replacement target is picked up.
        if (checkIfObjectToFollowNull) followObjectActive = false;
        return;
    }
    if (Transform* moved = mainTransform.get()) copyPose(*moved, *followed);
    if (showDebugPrint) engine::Debug::log("Following target active", this);
}

void followObjectPositionSystem::updatePositionOnce() {
    Transform* followed = objectToFollow.get();
    if (!followed) return;
    // This can be called before `start` has run, so the default is filled in here too.
    if (!mainTransform) mainTransform = &transform();
    copyPose(*mainTransform, *followed);
}

void followObjectPositionSystem::enabledStateAndUpdatePositionOnce() {
    setEnabledState(true);
    updatePositionOnce();
}

const engine::MessageTable* followObjectPositionSystem::messageTable() const {
    using F = followObjectPositionSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("setFollowObjectActiveState", &F::setFollowObjectActiveState)
            .add("setObjectToFollow", &F::setObjectToFollow)
            .add("setEnabledState", &F::setEnabledState)
            .add("updatePositionOnce", &F::updatePositionOnce)
            .add("enabledStateAndUpdatePositionOnce", &F::enabledStateAndUpdatePositionOnce);
    return &table;
}
