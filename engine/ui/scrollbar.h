// A scroll position 0..1 (1 is the top of a vertical bar going bottom to top) with a handle of
// relative `size`, dragged by its handle or moved with keys or a gamepad. With `numberOfSteps`
// above 1 the value snaps to that many positions.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float size() const { return size_; }
    void setSize(float s);

    void onBeginDrag(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onMove(AxisEventData& eventData) override;

  private:
    void set(float v, bool notify);
    void updateVisuals();
    int axis() const;
    bool reversed() const;

    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace engine
