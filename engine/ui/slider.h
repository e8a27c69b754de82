// A value between `minValue` and `maxValue`, set by dragging (or pressing) along the slider or
// by moving along its axis with keys or a gamepad (a tenth of the range per step, 1 for whole
// numbers). The value is always kept within the range (re-clamped when the range changes) and
// rounded with `wholeNumbers`. The fill rectangle stretches to the value and the handle sits at
// it; the pointer maps onto the handle's parent area (else the fill's, else the slider's own).
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool v);

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float v);

    void onEnable() override;
    void onPointerDown(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onMove(AxisEventData& eventData) override;

  private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void updateDrag(PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine
