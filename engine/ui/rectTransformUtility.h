// Conversions between screen points and UI rectangles. `camera` is null for screen-space
// canvases, where world coordinates are screen pixels; world-space canvases pass their event
// camera (a ray from it is intersected with the rectangle's plane).
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class RectTransform;
class UiCamera;

class RectTransformUtility {
  public:
    // The point of the rectangle's plane under `screenPoint`; false when the plane is edge-on
    // or behind the camera.
    static bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const UiCamera* camera, Vector3& worldPoint);
    // The same point in the rectangle's own space (relative to its pivot).
    static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const UiCamera* camera, Vector2& localPoint);
    static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const UiCamera* camera = nullptr);
    static Vector2 worldToScreenPoint(const UiCamera* camera, const Vector3& world);
};

}  // namespace engine
