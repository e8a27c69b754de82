/*
 * Moves the listed children under one parent, at start if `setParentOnStart` is set or whenever
 * the message arrives.
 */
#include "src/core/behaviours/motion/setObjectParentSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/transform.h"

void setObjectParentSystem::start() {
    if (setParentOnStart) setObjectsParent();
}

void setObjectParentSystem::setObjectsParent() {
    Transform* parent = parentTransform.get();
    // A missing parent means detaching only when `setNullParent` asks for it. An assigned parent
    // wins over that flag.
    if (!parent && !setNullParent) return;
    for (const Ref<Transform>& entry : childList) {
        Transform* child = entry.get();
        if (!child) continue;
        child->setParent(parent, true);
        // Detached children skip the reset, which would put them at the world origin.
        if (parent && resetChildLocalPosition) child->setLocalPosition(Vector3::zero());
    }
}

const engine::MessageTable* setObjectParentSystem::messageTable() const {
    using S = setObjectParentSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("setObjectsParent", &S::setObjectsParent)
            .add("setParentTransform", &S::setParentTransform)
            .add("setParentOnStartState", &S::setParentOnStartState);
    return &table;
}
