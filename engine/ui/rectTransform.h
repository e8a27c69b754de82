// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
// Adding it to a scene object replaces the plain transform (`addComponent<RectTransform>()`).
//
// Layout: the anchors are fractions of the parent rectangle (0,0 bottom left .. 1,1 top right).
// The element's size is the anchors' span of the parent plus `sizeDelta`; its pivot sits at the
// anchor reference point (the anchors' box interpolated by the pivot) plus `anchoredPosition`.
// `rect()` is in the element's own space, relative to the pivot.
//
// The layout is applied to the transform's local position whenever the UI reads positions
// (corners, ray casts, screen rectangles). A position written through the Transform API since the
// last application is kept: `anchoredPosition` is derived from it.
//
// A root canvas in screen space drives its own rectangle: the screen size divided by the scale
// factor, pivot in the middle, placed so that world coordinates are screen pixels.
#pragma once

#include <array>

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/layoutSources.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition;

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Rect rect() const;
    // The parent's rectangle (zero when the parent is not a rect transform).
    Rect parentRect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    // Keeps the anchors and sets the size along one axis.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // The anchor reference point in the parent's space (where anchoredPosition 0 puts the pivot).
    Vector2 anchorReference() const;

    // Applies the layout of this element and of its ancestors to their local positions.
    void applyLayout();

    // The root screen-space canvas this element lays out in, or the canvas on this object.
    Canvas* drivingCanvas() const;

    // The layout sources on this object (LayoutUtility's).
    const LayoutSources& layoutSources() const { return layoutSources_; }

  private:
    void applyOwnLayout();
    Vector3 lastApplied_{1e30f, 1e30f, 0};
    Vector2 lastAnchored_;
    LayoutSources layoutSources_;
};

}  // namespace engine
