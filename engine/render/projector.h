// Projects a material onto what lies in its view (blob shadows, spot marks): a frustum in front
// of the object, perspective or orthographic, with layers to ignore.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"

namespace engine {

class Material;

class Projector : public Component {
  public:
    Ref<Material> material;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    // Vertical, degrees.
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    bool orthographic = false;
    float orthographicSize = 10.0f;
    int ignoreLayers = 0;

    // Whether a world point lies inside the projection volume.
    bool covers(const Vector3& worldPoint) const;
    // Whether an object of that layer receives the projection.
    bool affectsLayer(int layer) const {
        return layer >= 0 && layer < 32 && !(unsigned(ignoreLayers) & (1u << layer));
    }
};

}  // namespace engine
