/*
 * Computes a UI element's rectangle on demand and writes the resulting pivot position into the
 * transform. Sizes are not stored: asking for a rectangle walks up the parents until a canvas that
 * drives its own rectangle, or a parent without a rect transform, ends the chain. When the layout
 * is applied, an element compares its local position with the last one it wrote, to tell an
 * outside move from a layout change.
 */
#include "engine/ui/rectTransform.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/uiScreen.h"

namespace engine {
namespace {

const RectTransform* rectParent(const Transform& t) {
    return dynamic_cast<const RectTransform*>(t.parent());
}

}  // namespace

Canvas* RectTransform::drivingCanvas() const {
    Canvas* c = sceneObject().getComponent<Canvas>();
    if (c && c->enabled() && c->drivesOwnRect()) return c;
    return nullptr;
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = rectParent(*this);
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    if (const Canvas* c = drivingCanvas()) {
        const float scale = c->scaleFactor();
        const Vector2 size = UiScreen::size() / scale;
        // A screen of 1920 by 1080 at scale 2 gives 960 by 540 units, from -480,-270 to 480,270.
        return {size * -0.5f, size};
    }
    const Rect pr = parentRect();
    // Anchors from 0 to 1 and a sizeDelta of -20 in a parent 300 wide give 280. With equal anchors
    // the parent's size drops out and sizeDelta is the size.
    const Vector2 size{pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {Vector2{-pivot.x * size.x, -pivot.y * size.y}, size};
}

Vector2 RectTransform::anchorReference() const {
    const Rect pr = parentRect();
    const Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                    anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    // Reading world corners needs the layout applied up the chain; that only moves transforms to
    // where the layout already says they are.
    const_cast<RectTransform*>(this)->applyLayout();
    auto corners = localCorners();
    for (Vector3& c : corners) c = transformPoint(c);
    return corners;
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = parentRect();
    const float parentSize = i == 0 ? pr.width : pr.height;
    // Solves the size formula of rect() for sizeDelta: a width of 200 in a parent of 300, with
    // anchors spanning half of it, needs 50.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::applyLayout() {
    // The whole chain is applied, from the top down, because a world position depends on the local
    // position of each ancestor.
    if (auto* p = const_cast<RectTransform*>(rectParent(*this))) p->applyLayout();
    applyOwnLayout();
}

void RectTransform::applyOwnLayout() {
    if (Canvas* c = drivingCanvas()) {
        // World coordinates of a screen-space canvas are screen pixels.
        const float scale = c->scaleFactor();
        if (localScale() != Vector3(scale, scale, scale)) setLocalScale({scale, scale, scale});
        const Vector3 centre{UiScreen::width() * 0.5f, UiScreen::height() * 0.5f, 0};
        if (position() != centre) setPosition(centre);
        lastApplied_ = localPosition();
        return;
    }
    const Vector3 current = localPosition();
    const Vector2 reference = anchorReference();
    const bool movedByTransform = (current.x != lastApplied_.x || current.y != lastApplied_.y);
    const bool anchoredChanged =
        !(anchoredPosition.x == lastAnchored_.x && anchoredPosition.y == lastAnchored_.y);
    // A move made through the transform is taken over if anchoredPosition was left alone; when
    // both changed, anchoredPosition wins. The 1e30 mark means nothing was applied yet, so the
    // starting position is not mistaken for a move.
    if (movedByTransform && !anchoredChanged && lastApplied_.x != 1e30f)
        anchoredPosition = Vector2{current.x, current.y} - reference;
    // When the parent's size changes, the reference point shifts and the element follows with the
    // same anchoredPosition. The layout has no say over z, so it is carried over.
    const Vector3 wanted{reference.x + anchoredPosition.x, reference.y + anchoredPosition.y,
                         current.z};
    if (wanted.x != current.x || wanted.y != current.y) setLocalPosition(wanted);
    lastApplied_ = wanted;
    lastAnchored_ = anchoredPosition;
}

}  // namespace engine
