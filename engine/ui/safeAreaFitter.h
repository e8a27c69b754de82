// Holds its rect transform to the screen's safe area, the part clear of notches, rounded
// corners and system bars (`Screen::safeArea`, the whole screen unless the platform says
// otherwise): the anchors become the safe area's fractions of the screen, with no offsets, so
// children anchored to its corners and edges keep inside it. Meant for a child that fills a
// screen-space root canvas, whose rectangle is the screen. Fitted when enabled and again after
// each frame's updates whenever the safe area or the screen changed.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/rect.h"

namespace engine {

class SafeAreaFitter : public Behaviour {
  public:
    // The safe area in screen pixels, kept inside the screen; the whole screen when the platform's
    // area lies outside it or is empty.
    static Rect safeArea();

    void fit();

    void onEnable() override { fit(); }
    void lateUpdate() override { fit(); }
};

}  // namespace engine
