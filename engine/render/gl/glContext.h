// A current OpenGL 3.3 core context for the renderer: offscreen (EGL surfaceless) or a window.
// The renderer draws the screen into a frame buffer of its own; `present` shows that image
// (copies it to the window and swaps); offscreen contexts have nothing to show.
#pragma once

#include <string>

namespace engine {

class GlContext {
  public:
    virtual ~GlContext() = default;
    virtual bool makeCurrent() = 0;
    // Shows the screen frame buffer `framebuffer` of width x height; offscreen does nothing.
    virtual void present(unsigned framebuffer, int width, int height) {}
    // The drawable size of a window (0 x 0 offscreen: the screen settings decide).
    virtual int drawableWidth() const { return 0; }
    virtual int drawableHeight() const { return 0; }
    // "EGL surfaceless", "SDL2 window": for messages.
    virtual std::string kind() const = 0;
};

}  // namespace engine
