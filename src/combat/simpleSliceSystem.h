// The body parts of an object or character that can be cut off. This declaration holds what
// the framework core reads and calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class surfaceToSlice;

class simpleSliceSystem : public engine::Behaviour {
  public:
    std::vector<Ref<Transform>> severables;
    Ref<surfaceToSlice> mainSurfaceToSlice;
    Ref<SceneObject> objectToSlice;
    Ref<SceneObject> alternatePrefab;
    Ref<Material> infillMaterial;

    // Fills `severables` with every child that has a rigid body and a non-trigger collider.
    void searchBodyParts();
    // Gives every present body part that tag.
    void setTagOnBodyParts(const std::string& newTag);
};
