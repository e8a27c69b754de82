// One widget under a screen point, as the event system's ray cast reports it.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class SceneObject;
class Graphic;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    int index = 0;         // place in the result list, front first
    int depth = 0;         // draw order within the canvas (larger is later, in front)
    int sortingOrder = 0;  // of the canvas that orders it
    float distance = 0;    // from the camera for world-space canvases, else 0
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
