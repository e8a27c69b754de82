// Windowed play: an SDL2 window with the OpenGL renderer, the window's input source, and sound
// on the default OpenAL device when there is one. The game loop runs in real time; the window's
// close button (or the frame budget) ends it.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
class GlRenderBackend;
}  // namespace engine

namespace app {

class WindowSession {
  public:
    // Whether this build has the window at all (SDL2 was found when it was configured).
    static bool built();
    // Null with `error` when no window or GL context can be made. With `mouseAsFinger` the
    // mouse plays as one finger (see MouseAsFinger).
    static std::unique_ptr<WindowSession> open(engine::Engine& engine, int width, int height,
                                               bool mouseAsFinger, std::string& error);
    ~WindowSession();

    bool quitRequested() const { return quit_; }
    // Sleeps out the rest of the frame when the swap does not wait for the display.
    void pace(double frameStartSeconds, double targetSeconds) const;
    bool writeScreenshot(const std::string& path);
    bool vsync() const { return vsync_; }

  private:
    WindowSession() = default;
    engine::GlRenderBackend* backend_ = nullptr;
    bool quit_ = false;
    bool vsync_ = false;
};

// Seconds on a steady clock.
double steadySeconds();

}  // namespace app
