/*
 * Places the object on a cosine swing around the position read in `start`. `lateUpdate` works out
 * each offset from the clock and that fixed position, so errors do not build up, and movement made
 * by other code is overwritten while the swing is enabled.
 */
#include "src/core/behaviours/motion/moveObjectLateUpdate.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void moveObjectLateUpdate::start() {
    mainTransform = &transform();
    // Read in the same space that `lateUpdate` writes, so `useLocalPosition` must not change after
    // this.
    originalPosition = useLocalPosition ? transform().localPosition() : transform().position();
}

void moveObjectLateUpdate::lateUpdate() {
    if (!movementEnabled) return;
    Transform* moved = mainTransform.get();
    if (!moved) return;
    // A `moveAmount` of 2 swings between 1 and -1. Since the phase comes from the clock, enabling
    // the movement again jumps to the current point of the swing.
    const float k = moveAmount * 0.5f * std::cos(Time::time() * speed);
    if (useLocalPosition) {
        // The direction is not normalised, so its length scales the travel: (0, 2, 0) doubles it.
        const Vector3 axis =
            vectorRight * direction.x + vectorUp * direction.y + vectorForward * direction.z;
        moved->setLocalPosition(originalPosition + axis * k);
    } else {
        // The object's own axes, read each time, so a turning object swings along its turn.
        const Vector3 axis = moved->right() * direction.x + moved->up() * direction.y +
                             moved->forward() * direction.z;
        moved->setPosition(originalPosition + axis * k);
    }
}

const engine::MessageTable* moveObjectLateUpdate::messageTable() const {
    using M = moveObjectLateUpdate;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("enableMovement", &M::enableMovement)
            .add("disableMovement", &M::disableMovement)
            .add("setMovementEnabledState", &M::setMovementEnabledState)
            .add("changeMovementEnabledState", &M::changeMovementEnabledState);
    return &table;
}
