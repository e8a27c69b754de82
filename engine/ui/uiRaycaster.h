// Finds every graphic under a screen point, front first, in the order the UI is drawn
// (uiDrawOrder.h) read from the front. A graphic is hit when it is enabled with `raycastTarget` on
// an active object, lies in a canvas, contains the point, is not clipped by an enabled Mask or
// RectMask2D above it, and no canvas group above it stops ray casts. Pending layout rebuilds run
// first (LayoutRebuilder), so hits see layout changes made earlier in the frame.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/raycastResult.h"

namespace engine {

class UiRaycaster {
  public:
    static void raycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine
