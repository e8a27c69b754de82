// The state of one pointer (the mouse, id -1, or a finger, id = finger id) as the event system
// tracks it from press to release, passed to every pointer handler.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/baseEventData.h"
#include "engine/ui/raycastResult.h"

namespace engine {

class PointerEventData : public BaseEventData {
  public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    static constexpr int mousePointerId = -1;

    using BaseEventData::BaseEventData;

    int pointerId = mousePointerId;
    InputButton button = InputButton::Left;
    Vector2 position;  // screen pixels from the bottom left
    Vector2 delta;     // since the previous frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0;  // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<SceneObject> pointerEnter;     // the object the pointer is over
    Ref<SceneObject> pointerPress;     // the object that took the press
    Ref<SceneObject> rawPointerPress;  // the object under the press, handler or not
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerClick;  // the click handler found at the press
    Ref<SceneObject> pointerDrag;   // the drag handler found at the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<SceneObject>> hovered;  // every object that got an enter and no exit yet

    bool isPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool isScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

}  // namespace engine
