/*
 * Keeps the hover, press and selection flags of a widget, derives one state from them and tints
 * the target graphic to match. Pointer and selection handlers change a flag and then call
 * applyTransition, so the tint follows the flags. Axis moves take a separate path: onMove picks a
 * neighbour, either a linked one or the best scored by findSelectable, and navigate hands the
 * selection to it through the event system. Value widgets enter through moveAlongAxis, which falls
 * back to that navigation for moves across their axis.
 */
#include "engine/ui/selectable.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/axisEventData.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/rectTransform.h"

namespace engine {
namespace {

// The point on a rectangle's edge in a local direction (its centre for a zero direction).
Vector3 edgePoint(const RectTransform& rt, Vector2 dir) {
    const Rect r = rt.rect();
    // Scaling the larger component to 1 puts the point on the rectangle's border instead of inside
    // it: in a 100 by 40 rectangle, (0.6, 0.8) becomes (0.75, 1), which is 37.5 right of the
    // centre and 20 above it. A zero direction skips the division and yields the centre.
    if (dir.sqrMagnitude() > 0) {
        const float m = std::fmax(std::fabs(dir.x), std::fabs(dir.y));
        dir = dir / m;
    }
    return {r.center().x + dir.x * r.width * 0.5f, r.center().y + dir.y * r.height * 0.5f, 0};
}

}  // namespace

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::onEnable() {
    // onDisable drops hasSelection_, so it is read back from the event system here; otherwise an
    // object that is still selected would come back with the wrong tint.
    if (EventSystem* es = EventSystem::current();
        es && es->currentSelectedGameObject() == &sceneObject())
        hasSelection_ = true;
    applyTransition();
}

void Selectable::onDisable() {
    // The flags are cleared before the tint is applied, so a widget disabled while hovered or held
    // does not keep that look or start with it when enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    applyTransition();
}

RectTransform* Selectable::rectTransform() const {
    return dynamic_cast<RectTransform*>(&sceneObject().transform());
}

void Selectable::setInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) {
        // A widget switched off while selected gives the selection up.
        if (EventSystem* es = EventSystem::current();
            es && es->currentSelectedGameObject() == &sceneObject())
            es->setSelectedGameObject(nullptr);
    }
    applyTransition();
}

bool Selectable::isInteractable() const {
    return interactable_ && CanvasGroup::allowsInteraction(sceneObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the precedence: a selected widget under the pointer reports
    // Selected, not Highlighted. A held widget stays Pressed when the pointer leaves it, because
    // onPointerExit clears only the hover flag.
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::applyTransition() {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    targetGraphic->tintColor = c * colors.colorMultiplier;
}

void Selectable::select() {
    EventSystem* es = EventSystem::current();
    // A selection change already in progress is left to finish, so calling this from inside one
    // does nothing.
    if (!es || es->alreadySelecting()) return;
    es->setSelectedGameObject(&sceneObject());
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    applyTransition();
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    applyTransition();
}

void Selectable::onPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // With navigation mode None a press still shows as Pressed but does not take the selection.
    if (isInteractable() && navigation.mode != Navigation::Mode::None && e.eventSystem)
        e.eventSystem->setSelectedGameObject(&sceneObject(), e);
    // Set even when the widget is not interactable; currentSelectionState tests Disabled first, so
    // the press does not show until interaction is allowed again.
    pointerDown_ = true;
    applyTransition();
}

void Selectable::onPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    applyTransition();
}

void Selectable::onSelect(BaseEventData&) {
    hasSelection_ = true;
    applyTransition();
}

void Selectable::onDeselect(BaseEventData&) {
    hasSelection_ = false;
    applyTransition();
}

Selectable* Selectable::findSelectable(Vector3 dir) const {
    const RectTransform* own = rectTransform();
    dir = dir.normalized();
    // edgePoint works in the rectangle's own space, so the world direction is turned into it
    // first. The resulting point is brought back to world space, where the candidates are
    // compared.
    const Vector3 localDir = Quaternion::inverse(transform().rotation()) * dir;
    const Vector3 from = own ? transform().transformPoint(edgePoint(*own, {localDir.x, localDir.y}))
                             : transform().position();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : findObjectsOfType<Selectable>()) {
        if (s == this || !s->isActiveAndEnabled() || !s->isInteractable() ||
            s->navigation.mode == Navigation::Mode::None)
            continue;
        const RectTransform* rt = s->rectTransform();
        const Vector3 centre =
            rt ? s->transform().transformPoint(edgePoint(*rt, {})) : s->transform().position();
        const Vector3 v = centre - from;
        const float dot = Vector3::dot(dir, v);
        // Skips candidates behind or exactly beside the starting point. It also rules out one
        // lying on that point, whose squared distance of zero would be the divisor below.
        if (dot <= 0) continue;
        // The score is the cosine of the angle divided by the distance, so it drops as a candidate
        // gets farther away or more off course. Moving right, a centre at (10, 0) scores 10 / 100
        // = 0.1 and one at (10, 10) scores 10 / 200 = 0.05. On a tie the first one found stays.
        const float score = dot / v.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

namespace {
bool allows(Navigation::Mode mode, bool horizontal) {
    if (mode == Navigation::Mode::Automatic) return true;
    // None matches neither axis, and neither does Explicit, which the callers handle before
    // asking.
    return horizontal ? mode == Navigation::Mode::Horizontal : mode == Navigation::Mode::Vertical;
}
}  // namespace

Selectable* Selectable::findSelectableOnLeft() const {
    // An explicit link is returned as it is, even when null, with no search in its place.
    // Otherwise the direction is turned by the widget's own rotation, so left means its own left
    // side and not the world's.
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
    return allows(navigation.mode, true) ? findSelectable(transform().rotation() * Vector3::left())
                                         : nullptr;
}
Selectable* Selectable::findSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
    return allows(navigation.mode, true) ? findSelectable(transform().rotation() * Vector3::right())
                                         : nullptr;
}
Selectable* Selectable::findSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
    return allows(navigation.mode, false) ? findSelectable(transform().rotation() * Vector3::up())
                                          : nullptr;
}
Selectable* Selectable::findSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
    return allows(navigation.mode, false) ? findSelectable(transform().rotation() * Vector3::down())
                                          : nullptr;
}

void Selectable::onMove(AxisEventData& e) {
    switch (e.moveDir) {
        case MoveDirection::Left:
            navigate(e, findSelectableOnLeft());
            break;
        case MoveDirection::Right:
            navigate(e, findSelectableOnRight());
            break;
        case MoveDirection::Up:
            navigate(e, findSelectableOnUp());
            break;
        case MoveDirection::Down:
            navigate(e, findSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::navigate(AxisEventData& e, Selectable* target) {
    // A move with nowhere to go returns before the event is marked as used.
    if (!target || !target->isActiveAndEnabled() || !e.eventSystem) return;
    e.eventSystem->setSelectedGameObject(&target->sceneObject(), e);
    e.use();
}

void Selectable::moveAlongAxis(AxisEventData& e, int axis, const std::function<void(bool)>& step) {
    const bool horizontal = axis == 0;
    bool increase = false;
    switch (e.moveDir) {
        case MoveDirection::Left:
        case MoveDirection::Right:
            // The qualified call matters: a plain onMove would dispatch to the derived widget's
            // override, which calls moveAlongAxis again and would recurse without end.
            if (!horizontal) return Selectable::onMove(e);
            increase = e.moveDir == MoveDirection::Right;
            break;
        case MoveDirection::Down:
        case MoveDirection::Up:
            if (horizontal) return Selectable::onMove(e);
            increase = e.moveDir == MoveDirection::Up;
            break;
        case MoveDirection::None:
            return;
    }
    step(increase);
    // Used up even when the step changes nothing, so pressing right on a full left-to-right slider
    // does not jump to a neighbour.
    e.use();
}

}  // namespace engine
