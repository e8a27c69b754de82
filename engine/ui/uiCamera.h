// What the UI needs of a camera: world <-> screen conversion for world-space canvases. A render
// camera serves it through UiCameraAdapter; tests may give their own.
#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class UiCamera {
  public:
    virtual ~UiCamera() = default;
    // Screen pixels from the bottom left; z is the distance in front of the camera.
    virtual Vector3 worldToScreenPoint(const Vector3& world) const = 0;
    virtual Ray screenPointToRay(Vector2 screen) const = 0;
};

}  // namespace engine
