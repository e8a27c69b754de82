/*
 * Chooses one pose, from the two offset fields or from a custom transform, can lower it to the
 * ground by a raycast, and gives it to each listed transform. `start` runs this only when enabled,
 * while a call through the message table skips that flag.
 */
#include "src/core/behaviours/motion/setInitialPositionAtGameStart.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"

void setInitialPositionAtGameStart::start() {
    if (setInitialPositionEnabled) setInitialPosition();
}

void setInitialPositionAtGameStart::setInitialPosition() {
    Vector3 position = positionOffset;
    Vector3 eulerAngles = rotationOffset;
    if (useCustomTransform) {
        const Transform* custom = customTransform.get();
        // Returning here leaves the listed objects where they are, instead of falling back to the
        // offsets.
        if (!custom) {
            engine::Debug::logWarning(
                "WARNING: the custom transform of the initial position is not assigned", this);
            return;
        }
        position = custom->position();
        eulerAngles = custom->eulerAngles();
    }
    if (adjustObjectToSurface) {
        // The ray starts at the chosen position and a miss keeps that position. A hit at height 2
        // places the objects at 2.1, just clear of the surface.
        engine::RaycastHit hit;
        if (engine::Physics::raycast(position, Vector3::down(), hit, engine::Physics::infinity,
                                     layerToPlaceElements))
            position = hit.point + Vector3::up() * 0.1f;
    }
    for (const Ref<Transform>& entry : objectsToMoveList) {
        if (Transform* moved = entry.get())
            moved->setPositionAndRotation(position, Quaternion::euler(eulerAngles));
    }
}

const engine::MessageTable* setInitialPositionAtGameStart::messageTable() const {
    // Built on the first call and shared by all instances.
    static const engine::MessageTable table = engine::MessageTable().add(
        "setInitialPosition", &setInitialPositionAtGameStart::setInitialPosition);
    return &table;
}
