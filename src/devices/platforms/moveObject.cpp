/*
 * Takes the starting place once in start and computes every later position afresh from it in
 * fixedUpdate, so rounding does not build up from step to step.
 */
#include "src/devices/platforms/moveObject.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void moveObject::start() {
    mainTransform = &transform();
    originalPosition = useLocalPosition ? transform().localPosition() : transform().position();
}

void moveObject::fixedUpdate() {
    Transform* moved = mainTransform.get();
    if (!movementEnabled || !moved) return;
    // The phase comes from the game clock, which runs on while movement is disabled, so on being
    // enabled again the object takes the place the clock then gives. With moveAmount 4, k swings
    // between 2 and -2.
    const float k = moveAmount * 0.5f * std::cos(Time::time() * speed);
    if (useLocalPosition) {
        moved->setLocalPosition(
            originalPosition +
            (vectorRight * direction.x + vectorUp * direction.y + vectorForward * direction.z) * k);
    } else {
        // The axes are read anew each step, so turning the object also turns its line of travel.
        moved->setPosition(originalPosition +
                           (moved->right() * direction.x + moved->up() * direction.y +
                            moved->forward() * direction.z) *
                               k);
    }
}

const engine::MessageTable* moveObject::messageTable() const {
    using self = moveObject;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableMovement", &self::enableMovement)
            .add("disableMovement", &self::disableMovement)
            .add("setMovementEnabledState", &self::setMovementEnabledState)
            .add("changeMovementEnabledState", &self::changeMovementEnabledState);
    return &table;
}
