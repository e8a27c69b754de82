// A decal as data: a material projected along the object's +Z through a box of `size` (centred
// at `pivot` in local space), faded by `fadeFactor` and hidden beyond `drawDistance`.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Material;

class Decal : public Component {
  public:
    Ref<Material> material;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Vector3 pivot{0.0f, 0.0f, 0.5f};
    float fadeFactor = 1.0f;
    float drawDistance = 1000.0f;
    float startAngleFade = 180.0f;
    float endAngleFade = 180.0f;
    Vector2 uvScale{1.0f, 1.0f};
    Vector2 uvBias{0.0f, 0.0f};

    // The projection box in world space.
    Bounds worldBounds() const;
    // Whether a world point lies in the projection box.
    bool covers(const Vector3& worldPoint) const;
};

}  // namespace engine
