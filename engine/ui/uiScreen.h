// The screen size the UI lays out against, in pixels: the render area's `Screen` (the drawing
// surface the UI is drawn on, whose size the display backend keeps current), unless rewired
// with `setSource`. Tests set it with `setSize`, which resizes the Screen and keeps the input
// system's window size (used for pointer coordinates) the same.
#pragma once

#include <functional>

#include "engine/math/vector2.h"

namespace engine {

class UiScreen {
  public:
    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Dots per inch; 0 when unknown.
    static float dpi();

    // Sets the Screen size and the current engine's input window size.
    static void setSize(int width, int height);
    // Sets the Screen's dpi; values that are not positive and finite are refused with a warning.
    static void setDpi(float dpi);

    // A different provider of (width, height); an empty function restores the default.
    using Source = std::function<Vector2()>;
    static void setSource(Source source);
};

}  // namespace engine
