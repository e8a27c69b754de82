/*
 * Moves a content rectangle inside a view by drag, wheel, scroll bar or carried speed, and keeps
 * the scroll bars in step. Positions are compared as bounds in the view's own space, where
 * calculateOffset gives the shift that brings the content back to the view's edges. The input
 * handlers write the content's anchoredPosition; the late update then applies spring and inertia,
 * measures the drag speed, refreshes the bars and reports a change. It compares with the state
 * stored at the end of its previous run.
 */
#include "engine/ui/scrollRect.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/rectTransformUtility.h"
#include "engine/ui/scrollbar.h"

namespace engine {
namespace {

// How far content dragged `overStretching` past an edge is shown: it approaches the view size
// and never reaches it, so the further it goes the harder it pulls.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 100, a pull of 100 past the edge shows as about 35 and a pull of 1000 as
    // about 85. The sign is left out of the fraction and put back at the end.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::sign(overStretching);
}

bool finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(&sceneObject().transform());
}

// ---- scroll bars ----

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) {
    // Must come before the assignment: unhook finds the old bar through this field, and would
    // otherwise leave the listener on it.
    unhook(0);
    horizontalBar_ = bar;
    if (isActiveAndEnabled()) hook(0);
}

void ScrollRect::setVerticalScrollbar(Scrollbar* bar) {
    unhook(1);
    verticalBar_ = bar;
    if (isActiveAndEnabled()) hook(1);
}

void ScrollRect::hook(int axis) {
    Scrollbar* bar = axis == 0 ? horizontalBar_.get() : verticalBar_.get();
    // A token that is already set means the listener is in place; adding another would handle each
    // bar change twice.
    if (!bar || hooks_[axis].token) return;
    // The listener holds a Ref, so a scroll bar outliving this component calls nothing stale.
    hooks_[axis].token =
        bar->onValueChanged.addListener([self = Ref<ScrollRect>(this), axis](float v) {
            if (self && self->isActiveAndEnabled()) self->setNormalizedOnAxis(v, axis);
        });
}

void ScrollRect::unhook(int axis) {
    Scrollbar* bar = axis == 0 ? horizontalBar_.get() : verticalBar_.get();
    if (bar && hooks_[axis].token) bar->onValueChanged.removeListener(hooks_[axis].token);
    // Clearing the token lets hook run again and makes a second unhook, as on disable followed by
    // destroy, do nothing.
    hooks_[axis].token = {};
}

void ScrollRect::onEnable() {
    hook(0);
    hook(1);
    // The next late update then sets the bars without reporting a change, and no drag speed is
    // measured across the time spent disabled.
    hasPrevious_ = false;
}

void ScrollRect::onDisable() {
    unhook(0);
    unhook(1);
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::onDestroy() {
    unhook(0);
    unhook(1);
}

void ScrollRect::updateScrollbars(const Bounds& view, const Bounds& content, Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? horizontalBar_.get() : verticalBar_.get();
        if (!bar) continue;
        const float contentSize = content.size()[axis];
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        // Content pulled 20 past an edge shrinks it to 0.2, and the clamp stops it at 0 for larger
        // pulls.
        const float size =
            contentSize > 0
                ? Mathf::clamp01((view.size()[axis] - std::fabs(offset[axis])) / contentSize)
                : 1.0f;
        bar->setSize(size);
        // Set without notifying, because the bar's listener would feed the value back into
        // setNormalizedOnAxis, which stops the carried speed when it moves the content.
        bar->setValueWithoutNotify(normalizedOnAxis(axis));
        if (hideScrollbarsWhenAllInView) {
            SceneObject& o = bar->sceneObject();
            // The margin below 1 keeps rounding from showing a bar when everything fits.
            const bool needed = size < 0.999f;
            if (o.activeSelf() != needed) o.setActive(needed);
        }
    }
}

// ---- bounds ----

ScrollRect::Bounds ScrollRect::viewBounds() const {
    RectTransform* view = viewRect();
    if (!view) return {};
    const Rect r = view->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* view = viewRect();
    if (!content || !view) return {};
    const auto corners = content->worldCorners();
    // The view's transform must be up to date too before the content's world corners are brought
    // into its space.
    view->applyLayout();
    Vector2 mn{Mathf::infinity, Mathf::infinity}, mx{-Mathf::infinity, -Mathf::infinity};
    for (const Vector3& c : corners) {
        const Vector3 p = view->inverseTransformPoint(c);
        mn = Vector2::min(mn, {p.x, p.y});
        mx = Vector2::max(mx, {p.x, p.y});
    }
    // Content smaller than the view fills it around its pivot: it cannot scroll that way.
    const Bounds v = viewBounds();
    // A content height of 60 in a view of 100 leaves an excess of 40. With a pivot of 1 all of it
    // is added below, so the top edge stays where it is and the bounds end up as high as the view.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = v.size()[axis] - (mx[axis] - mn[axis]);
        if (excess <= 0) continue;
        const float pivot = content->pivot[axis];
        mn[axis] -= excess * pivot;
        mx[axis] += excess * (1 - pivot);
    }
    return {mn, mx};
}

Vector2 ScrollRect::calculateOffset(const Bounds& view, const Bounds& c, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float mn = c.min[axis] + delta[axis];
        const float mx = c.max[axis] + delta[axis];
        // For a view from 0 to 100 and content that would lie from 20 to 320, the offset is -20.
        // contentBounds makes the content at least as large as the view, so a gap opens on one
        // side at most.
        if (mn > view.min[axis])
            offset[axis] = view.min[axis] - mn;
        else if (mx < view.max[axis])
            offset[axis] = view.max[axis] - mx;
    }
    return offset;
}

// ---- normalized position ----

float ScrollRect::normalizedOnAxis(int axis) const {
    const Bounds view = viewBounds();
    const Bounds c = contentBounds();
    const float hidden = c.size()[axis] - view.size()[axis];
    // Nothing is hidden, so there is no range to divide by, and the answer is one end or the
    // other.
    if (hidden <= 0) return view.min[axis] > c.min[axis] ? 1.0f : 0.0f;
    // The result is 0 when the low edges meet and 1 when the high edges meet, so vertically 1 is
    // the top. It leaves that range while the content is pulled past an edge.
    return (view.min[axis] - c.min[axis]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {normalizedOnAxis(0), normalizedOnAxis(1)};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    setNormalizedOnAxis(position.x, 0);
    setNormalizedOnAxis(position.y, 1);
}

void ScrollRect::setNormalizedOnAxis(float value, int axis) {
    if (!std::isfinite(value)) {
        Debug::logWarning("ScrollRect " + sceneObject().name() + ": normalized position " +
                              std::to_string(value) + " ignored",
                          this);
        return;
    }
    if (!content) return;
    const Bounds view = viewBounds();
    const Bounds c = contentBounds();
    const float hidden = c.size()[axis] - view.size()[axis];
    // The inverse of normalizedOnAxis. With the view's low edge at 0, 200 hidden and a value of
    // 0.25, the content's low edge belongs at -50. Values outside 0 to 1 are not clamped here.
    const float wantedMin = view.min[axis] - value * hidden;
    const float move = wantedMin - c.min[axis];
    if (std::fabs(move) <= 0.001f) return;
    Vector2 p = content->anchoredPosition;
    p[axis] += move;
    content->anchoredPosition = p;
    // A position that was set outright ends the carried speed on this axis, or inertia would move
    // the content on from it.
    velocity_[axis] = 0;
}

void ScrollRect::setVelocity(Vector2 v) {
    if (!finite(v)) {
        Debug::logWarning("ScrollRect " + sceneObject().name() + ": velocity ignored, not finite",
                          this);
        return;
    }
    velocity_ = v;
}

// ---- moving the content ----

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
    if (!content || !finite(position)) return;
    Vector2 p = content->anchoredPosition;
    // An axis that is switched off keeps its position, whatever the caller worked out for it.
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
    content->anchoredPosition = p;
}

bool ScrollRect::pointerToLocal(const PointerEventData& e, Vector2& local) const {
    RectTransform* view = viewRect();
    if (!view) return false;
    Canvas* canvas = sceneObject().getComponentInParent<Canvas>();
    return RectTransformUtility::screenPointToLocalPointInRectangle(
        *view, e.position, canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content)
        return;
    // The drag starts where the pointer pressed, so the content stays under the finger.
    PointerEventData start = e;
    start.position = e.pressPosition;
    // Measured in the view's space and not the content's: the content moves during the drag, and
    // its own space would move along with the pointer.
    if (!pointerToLocal(start, pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition;
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !content)
        return;
    Vector2 local;
    if (!pointerToLocal(e, local)) return;
    // Worked out from the start of the drag and not from the last event, so the resistance at the
    // edges does not add up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Bounds view = viewBounds();
    const Vector2 delta = position - content->anchoredPosition;
    const Vector2 offset = calculateOffset(view, contentBounds(), delta);
    // This puts the content exactly at the edge. For Elastic the loop below then lets it out again
    // by the damped distance: 100 too far in a view of 100 ends about 35 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= rubberDelta(offset[axis], view.size()[axis]);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    // Wheel up shows what lies above (the content moves down); with one scrolling axis the
    // stronger wheel axis drives it, wheel down or right moving toward the end.
    Vector2 delta{-e.scrollDelta.x, -e.scrollDelta.y};
    // With vertical scrolling alone, a wheel step of 1 to the right makes delta.x -1 and delta.y
    // 1, which moves the content up. The unused axis is cleared afterwards.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = -delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = -delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may go past the edge here; the late update springs it back.
    if (movementType == MovementType::Clamped)
        position +=
            calculateOffset(viewBounds(), contentBounds(), position - content->anchoredPosition);
    setContentAnchoredPosition(position);
    e.use();
}

void ScrollRect::lateUpdate() {
    if (!content) return;
    // Pending layout can change the size of the content, so it has to be done before the bounds
    // are read.
    LayoutRebuilder::rebuildPending();
    const float dt = Time::unscaledDeltaTime();
    const Bounds view = viewBounds();
    const Bounds c = contentBounds();
    Vector2 offset = calculateOffset(view, c, {});
    // Settings that are not numbers act as the nearest sound ones (no spring time, no carry).
    const float smoothTime = std::isfinite(elasticity) && elasticity > 0 ? elasticity : 0.0001f;
    const float deceleration =
        std::isfinite(decelerationRate) ? Mathf::clamp01(decelerationRate) : 0.0f;

    // While dragging, the pointer alone decides the position. A dt of 0, as in a paused step, must
    // not reach the spring.
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{}) && dt > 0) {
        Vector2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // The spring aims at the position where the offset would be gone. It starts from
                // the carried speed, so a flick past the edge slows down and turns without a jump.
                position[axis] = Mathf::smoothDamp(position[axis], position[axis] + offset[axis],
                                                   speed, smoothTime, Mathf::infinity, dt);
                velocity_[axis] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.1, a speed of 1000 falls to 100 in that time. Speeds below 1 unit per
                // second are cut to 0 so that the motion ends.
                velocity_[axis] *= std::pow(deceleration, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The bounds c date from before this move, so the full distance from the current
            // anchoredPosition is passed as the delta.
            const Vector2 clamp = calculateOffset(view, c, position - content->anchoredPosition);
            position += clamp;
        }
        setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        // The drag speed is smoothed, so one uneven frame does not decide the throw: at a dt of
        // 0.02 the new measurement counts for a fifth. On release this is the speed that inertia
        // carries on.
        const Vector2 measured = (content->anchoredPosition - prevPosition_) / dt;
        velocity_ = Vector2::lerp(velocity_, measured, dt * 10);
    }

    // Measured again, since the content may have moved above and the bars must show where it is
    // now.
    const Bounds nowContent = contentBounds();
    const bool changed = !hasPrevious_ || !(view == prevView_) || !(nowContent == prevContent_) ||
                         content->anchoredPosition != prevPosition_;
    if (changed) {
        offset = calculateOffset(view, nowContent, {});
        updateScrollbars(view, nowContent, offset);
        // The first frame only sets the scroll bars: nothing moved yet.
        if (hasPrevious_) onValueChanged.invoke(normalizedPosition());
    }
    hasPrevious_ = true;
    // Stored after the comparison and the drag measurement, which both need the values of the
    // previous run.
    prevPosition_ = content->anchoredPosition;
    prevView_ = view;
    prevContent_ = nowContent;
}

}  // namespace engine
