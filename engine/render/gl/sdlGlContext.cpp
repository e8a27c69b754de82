/*
 * Opens an SDL window with a GL context and shows finished frames in it. `create` builds in
 * stages, and a failure after the video subsystem has started lets the destructor undo whatever
 * exists so far. `present` stretches the given frame buffer over the window and swaps.
 */
#ifdef ENGINE_WITH_SDL2

#include "engine/render/gl/sdlGlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<SdlGlContext> SdlGlContext::create(const std::string& title, int width, int height,
                                                   std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL2: no video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    std::unique_ptr<SdlGlContext> c(new SdlGlContext());
    c->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!c->window_) {
        // The message is copied before the return destroys `c`, whose cleanup makes further SDL
        // calls.
        error = std::string("SDL2: no window: ") + SDL_GetError();
        return nullptr;
    }
    c->context_ = SDL_GL_CreateContext(c->window_);
    if (!c->context_) {
        error = std::string("SDL2: no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // Creating the context also made it current, which the swap interval needs.
    c->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    return c;
}

SdlGlContext::~SdlGlContext() {
    // The context goes before its window; the final quit balances the init in `create`.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGlContext::makeCurrent() {
    return SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) == 0;
}

void SdlGlContext::present(unsigned framebuffer, int width, int height) {
    int w = 0, h = 0;
    // The drawable size is in pixels and may differ from the window size on high-density displays.
    // A 1280 x 720 frame on a 2560 x 1440 drawable is doubled each way with linear filtering.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
}

int SdlGlContext::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlGlContext::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

}  // namespace engine

#endif
