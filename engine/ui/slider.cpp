/*
 * Maps a value between two limits to the anchors of a fill and a handle, and maps pointer
 * positions and axis moves back to a value. Input handlers check the button or move, the active
 * state and interactability before changing anything. Values are limited and stored by set, which
 * refreshes the visuals before it notifies listeners. Direction affects only the mapping between
 * value and screen, not the stored value.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/math/mathf.h"
#include "engine/ui/axisEventData.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/rectTransformUtility.h"

namespace engine {

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::clampValue(float v) const {
    // The limits are sorted first because minValue_ may be the larger one: with 10 and 0 the clamp
    // still runs from 0 to 10.
    v = Mathf::clamp(v, std::fmin(minValue_, maxValue_), std::fmax(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    if (!std::isfinite(v)) {
        Debug::logWarning(
            "Slider " + sceneObject().name() + ": value " + std::to_string(v) + " ignored", this);
        return;
    }
    const float clamped = clampValue(v);
    // Compared after clamping and rounding, so a request that lands on the current value redraws
    // but does not notify.
    const bool changed = clamped != value_;
    value_ = clamped;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    if (!std::isfinite(v)) return;
    minValue_ = v;
    set(value_, true);
}
void Slider::setMaxValue(float v) {
    if (!std::isfinite(v)) return;
    maxValue_ = v;
    set(value_, true);
}
void Slider::setWholeNumbers(bool v) {
    wholeNumbers_ = v;
    set(value_, true);
}
void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

float Slider::normalizedValue() const {
    // With equal limits there is no range to divide by, so the position is taken as the start.
    if (Mathf::approximately(minValue_, maxValue_)) return 0;
    return Mathf::inverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float v) {
    setValue(Mathf::lerp(minValue_, maxValue_, v));
}

void Slider::onEnable() {
    Selectable::onEnable();
    set(value_, false);
}

void Slider::updateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn = fill->anchorMin, mx = fill->anchorMax;
        // Only the component along the axis is written. At n = 0.25 the fill spans 0 to 0.25, or
        // 0.75 to 1 when reversed, and the handle sits at the fill's moving end.
        mn[a] = reversed() ? 1 - n : 0;
        mx[a] = reversed() ? 1 : n;
        fill->anchorMin = mn;
        fill->anchorMax = mx;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin, mx = handle->anchorMax;
        mn[a] = mx[a] = reversed() ? 1 - n : n;
        handle->anchorMin = mn;
        handle->anchorMax = mx;
    }
}

void Slider::updateDrag(PointerEventData& e) {
    // The pointer is measured against the rectangle the handle moves in, since the anchors are
    // fractions of that parent. The fill's parent and then the slider's own rectangle stand in
    // when it is not available.
    RectTransform* area = nullptr;
    if (handleRect) area = dynamic_cast<RectTransform*>(handleRect->parent());
    if (!area && fillRect) area = dynamic_cast<RectTransform*>(fillRect->parent());
    if (!area) area = rectTransform();
    if (!area) return;
    Canvas* c = nullptr;
    for (Transform* t = area; t && !c; t = t->parent()) c = t->sceneObject().getComponent<Canvas>();
    const UiCamera* camera = c ? c->eventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(*area, e.position, camera, local))
        return;
    const Rect r = area->rect();
    const int a = axis();
    const float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    float n = Mathf::clamp01((local[a] - (a == 0 ? r.x : r.y)) / size);
    if (reversed()) n = 1 - n;
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& e) {
    // The base runs first to take the selection and show the press. The value then jumps to the
    // pointer without waiting for a drag.
    Selectable::onPointerDown(e);
    if (e.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && isInteractable())
        updateDrag(e);
}

void Slider::onDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && isInteractable())
        updateDrag(e);
}

void Slider::onMove(AxisEventData& e) {
    if (!isActiveAndEnabled() || !isInteractable()) return Selectable::onMove(e);
    const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
    moveAlongAxis(e, axis(), [&](bool increase) {
        // On a reversed slider the step changes sign, so that pressing right still moves the
        // handle right while the value falls.
        setValue(value_ + (increase != reversed() ? step : -step));
    });
}

}  // namespace engine
