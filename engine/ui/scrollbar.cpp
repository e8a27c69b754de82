/*
 * Turns pointer drags, axis moves and direct calls into a value from 0 to 1 and shows it through
 * the handle's anchors. Value changes pass through set, which clamps, snaps, moves the handle and
 * only then notifies. The drag and move handlers work out a raw target and leave the limits to
 * set.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/math/mathf.h"
#include "engine/ui/axisEventData.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/rectTransformUtility.h"

namespace engine {

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Scrollbar::set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = Mathf::clamp01(v);
    // Snaps to the nearest evenly spaced stop: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. A
    // count of 1 is kept out because it would divide by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    const bool changed = v != value_;
    value_ = v;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float s) {
    if (!std::isfinite(s)) return;
    size_ = Mathf::clamp01(s);
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int a = axis();
    // The handle covers size_ of the track, so its low edge travels only over the rest: value 0.25
    // and size 0.2 give 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float start = value_ * (1 - size_);
    if (reversed()) start = 1 - size_ - start;
    Vector2 mn = handle->anchorMin, mx = handle->anchorMax;
    mn[a] = start;
    mx[a] = start + size_;
    handle->anchorMin = mn;
    handle->anchorMax = mx;
}

// Nothing to record at the start, since onDrag works from the pointer's absolute position.
void Scrollbar::onBeginDrag(PointerEventData&) {}

void Scrollbar::onDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !isInteractable())
        return;
    RectTransform* area = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent()) : nullptr;
    if (!area) return;
    Canvas* c = nullptr;
    for (Transform* t = area; t && !c; t = t->parent()) c = t->sceneObject().getComponent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(
            *area, e.position, c ? c->eventCamera() : nullptr, local))
        return;
    const Rect r = area->rect();
    const int a = axis();
    const float length = (a == 0 ? r.width : r.height) * (1 - size_);
    if (length <= 0) return;
    // The pointer holds the handle by its middle.
    const float handleHalf = (a == 0 ? r.width : r.height) * size_ * 0.5f;
    // With width 200 and size 0.2 the travel is 160, so a pointer 100 from the left edge gives
    // (100 - 20) / 160 = 0.5. Results outside 0..1 are clamped by set.
    float v = (local[a] - (a == 0 ? r.x : r.y) - handleHalf) / length;
    if (reversed()) v = 1 - v;
    setValue(v);
}

void Scrollbar::onMove(AxisEventData& e) {
    if (!isActiveAndEnabled() || !isInteractable()) return Selectable::onMove(e);
    const float step = numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : 0.1f;
    moveAlongAxis(e, axis(), [&](bool increase) {
        setValue(value_ + (increase != reversed() ? step : -step));
    });
}

}  // namespace engine
