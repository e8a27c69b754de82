/*
 * Follows a target once a frame but writes only after a noticeable change. `start` settles the
 * moved transform and whether there is a target; `update` compares the target's pose with the last
 * copied one, writes the enabled parts and then stores the pose for the next comparison.
 */
#include "src/core/behaviours/motion/followObjectPositionUpdateSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/transform.h"

void followObjectPositionUpdateSystem::start() {
    if (!mainTransform) mainTransform = &transform();
    objectToFollowLocated = static_cast<bool>(objectToFollow);
    initialized = true;
}

void followObjectPositionUpdateSystem::update() {
    if (!followObjectActive || !objectToFollowLocated) return;
    Transform* followed = objectToFollow.get();
    Transform* moved = mainTransform.get();
    if (!followed || !moved) return;

    const Vector3 position = followed->position();
    const Quaternion rotation = followed->rotation();
    const bool positionChanged =
        followPosition && (position - lastFollowPosition).sqrMagnitude() > 0.000001f;
    const bool rotationUnchanged =
        followRotation && Quaternion::dot(rotation, lastFollowRotation) > Quaternion::kEqualDot;

    if (followRotation) {
        // When both parts are followed, a change in either one copies both.
        if (rotationUnchanged && !positionChanged) return;
    } else if (followPosition) {
        if (!positionChanged) return;
    } else {
        return;
    }

    if (followPosition && followRotation) {
        moved->setPositionAndRotation(position, rotation);
    } else if (followPosition) {
        moved->setPosition(position);
    } else {
        moved->setRotation(rotation);
    }
    lastFollowPosition = position;
    lastFollowRotation = rotation;
}

const engine::MessageTable* followObjectPositionUpdateSystem::messageTable() const {
    using F = followObjectPositionUpdateSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("setFollowObjectActiveState", &F::setFollowObjectActiveState)
            .add("setObjectToFollow", &F::setObjectToFollow)
            .add("setEnabledState", &F::setEnabledState);
    return &table;
}
