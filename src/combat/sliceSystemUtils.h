// The slicing primitives that cutting weapons and projectiles call. No mesh cutting is done:
// a split reports no cut and no pieces, a shatter no shards, and no slice surface is found for
// an object that carries none of its own, so what is hit stays whole.
#pragma once

#include <vector>

#include "src/prelude.h"

class surfaceToSlice;

class sliceSystemUtils {
  public:
    // Whether it cut; the two pieces when it did.
    static bool sliceObject(Vector3 position, SceneObject* objectToSlice, Vector3 cutDirection,
                            Material* crossSectionMaterial, SceneObject*& firstPiece,
                            SceneObject*& secondPiece) {
        (void)position, (void)objectToSlice, (void)cutDirection, (void)crossSectionMaterial;
        firstPiece = secondPiece = nullptr;
        return false;
    }
    static std::vector<SceneObject*> shatterObject(SceneObject* objectToShatter, Vector3 position,
                                                   Material* crossSectionMaterial, bool state) {
        (void)objectToShatter, (void)position, (void)crossSectionMaterial, (void)state;
        return {};
    }
    static surfaceToSlice* getSurfaceToSlice(SceneObject* objectToCheck) {
        (void)objectToCheck;
        return nullptr;
    }
};
