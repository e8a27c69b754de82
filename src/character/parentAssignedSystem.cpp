/*
 * Resolves the object a rider is parented to: without an assigned parent, the first query falls
 * back to the component's own object and remembers it.
 */
#include "src/character/parentAssignedSystem.h"

#include "engine/core/sceneObject.h"

SceneObject* parentAssignedSystem::getAssignedParent() {
    if (!parentAssigned) {
        if (!parentGameObject) parentGameObject = &sceneObject();
        parentAssigned = parentGameObject.get() != nullptr;
    }
    return parentGameObject.get();
}

Transform* parentAssignedSystem::getAssignedParentTransform() {
    SceneObject* parent = getAssignedParent();
    return parent ? &parent->transform() : nullptr;
}
