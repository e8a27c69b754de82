// A marker on a moving object naming the scene object that a character standing on it is
// parented to (the object itself unless assigned).
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class parentAssignedSystem : public engine::Behaviour {
  public:
    Ref<SceneObject> parentGameObject;
    bool parentAssigned = false;

    void assignParent(SceneObject* newParent) {
        parentGameObject = newParent;
        parentAssigned = newParent != nullptr;
    }
    // Resolved on the first query and kept.
    SceneObject* getAssignedParent();
    Transform* getAssignedParentTransform();
};
