// The screen size the UI lays out against, in pixels. By default it is the game window's size as
// the input system knows it (the display backend reports it there); `setSource` rewires it, for
// example to the render area's screen. Tests set it with `setSize`.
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

    // Sets the window size of the current engine's input system.
    static void setSize(int width, int height);
    static void setDpi(float dpi);

    // A different provider of (width, height); an empty function restores the default.
    using Source = std::function<Vector2()>;
    static void setSource(Source source);
};

}  // namespace engine
