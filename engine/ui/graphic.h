// A drawable UI element: the base of Image, RawImage and Text. Graphics are what the event
// system's ray casts hit: an enabled graphic with `raycastTarget` on an active object, inside its
// rectangle, not clipped by a mask and not under a canvas group that stops ray casts.
//
// `color` belongs to the game; selectables tint through `tintColor` and toggles show or hide
// their check mark through `crossFadeAlpha`, so neither overwrites a colour the game set.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    Color tintColor = Color::white();
    float crossFadeAlpha = 1;

    // The nearest enabled canvas on this object or above it; null outside any canvas.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // The colour as drawn: colour x tint, alpha also x cross-fade alpha x canvas groups.
    Color drawnColor() const;

    void awake() override;
};

}  // namespace engine
