// Put on a child of a grabbable object (usually the child whose collider the aim ray hits): names
// the object that is grabbed instead. An object with this component counts as grabbable
// whatever its tag.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabObjectParent : public engine::Behaviour {
  public:
    Ref<SceneObject> objectToGrab;

    SceneObject* getObjectToGrab() const { return objectToGrab.get(); }
};
