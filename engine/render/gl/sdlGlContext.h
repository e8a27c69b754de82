// An OpenGL 3.3 core context on an SDL2 window (resizable), for windowed play. Functions load
// through libepoxy as for EGL. `present` copies the renderer's screen frame buffer to the
// window and swaps (v-sync on when the driver allows it). Built with ENGINE_WITH_SDL2 only.
#pragma once

#ifdef ENGINE_WITH_SDL2

#include <memory>
#include <string>

#include "engine/render/gl/glContext.h"

struct SDL_Window;

namespace engine {

class SdlGlContext : public GlContext {
  public:
    // Null with `error` naming what failed (no video driver, no GL 3.3 core context).
    static std::unique_ptr<SdlGlContext> create(const std::string& title, int width, int height,
                                                std::string& error);
    ~SdlGlContext() override;

    bool makeCurrent() override;
    void present(unsigned framebuffer, int width, int height) override;
    int drawableWidth() const override;
    int drawableHeight() const override;
    std::string kind() const override { return "SDL2 window"; }

    SDL_Window* window() const { return window_; }
    bool vsync() const { return vsync_; }

  private:
    SdlGlContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace engine

#endif
