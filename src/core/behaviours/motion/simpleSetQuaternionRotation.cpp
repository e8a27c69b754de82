/*
 * Offers the reset by name through the message table. Nothing here runs it per frame, so the
 * object can turn freely afterwards.
 */
#include "src/core/behaviours/motion/simpleSetQuaternionRotation.h"

#include "engine/core/messageTable.h"
#include "engine/core/transform.h"

void simpleSetQuaternionRotation::resetRotation() {
    transform().setRotation(Quaternion::identity());
}

const engine::MessageTable* simpleSetQuaternionRotation::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("resetRotation", &simpleSetQuaternionRotation::resetRotation);
    return &table;
}
