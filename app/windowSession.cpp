/*
 * Sets up windowed play on an existing engine: open makes the GL context, refuses an unseen
 * driver, then hands renderer, input source and sound to the engine's systems. The session keeps a
 * renderer pointer it does not own and the quit flag the input source writes, so it must stay
 * alive while the engine polls input.
 */
#include "app/windowSession.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audioSystem.h"
#include "engine/audio/openal/openAlBackend.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/input/inputSystem.h"
#include "engine/render/gl/glRenderBackend.h"
#include "engine/render/gl/sdlGlContext.h"
#include "engine/render/renderSystem.h"
#include "engine/render/screen.h"

#ifdef ENGINE_WITH_SDL2
#include <SDL.h>

#include "app/windowDriver.h"
#include "app/windowInput.h"
#endif

namespace app {

// The clock's starting point is arbitrary, so only differences between two readings mean anything.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool WindowSession::built() {
#ifdef ENGINE_WITH_SDL2
    return true;
#else
    return false;
#endif
}

std::unique_ptr<WindowSession> WindowSession::open(engine::Engine& engine, int width, int height,
                                                   bool mouseAsFinger, std::string& error) {
#ifdef ENGINE_WITH_SDL2
    auto context = engine::SdlGlContext::create("Survival shooter demo", width, height, error);
    if (!context) return nullptr;
    // SDL has a current driver only once video is started, hence the check after creating the
    // context.
    if (const char* driver = SDL_GetCurrentVideoDriver()) {
        error = unseenWindowReason(driver, std::getenv("SDL_VIDEODRIVER"));
        if (!error.empty()) return nullptr;
    }
    // Window and vsync are read before the move below empties context.
    SDL_Window* window = context->window();
    const bool vsync = context->vsync();
    auto backend = engine::GlRenderBackend::create(std::move(context), error);
    if (!backend) return nullptr;
    std::unique_ptr<WindowSession> s(new WindowSession());
    s->backend_ = backend.get();
    s->vsync_ = vsync;
    engine.system<engine::RenderSystem>().setBackend(std::move(backend));
    // The source keeps a reference to quit_; the session is on the heap, so moving its unique_ptr
    // leaves that reference valid.
    engine.system<engine::InputSystem>().addSource(std::make_unique<WindowInput>(
        window, engine.system<engine::InputSystem>(), s->quit_, mouseAsFinger));
    engine::Screen::setResolution(width, height, false);
    // A separate string keeps a sound failure out of error; play goes on without sound.
    std::string soundError;
    if (auto sound = engine::OpenAlBackend::create(soundError))
        engine.system<engine::AudioSystem>().setBackend(std::move(sound));
    else
        engine::Debug::logWarning("No sound output: " + soundError);
    return s;
#else
    (void)engine, (void)width, (void)height, (void)mouseAsFinger;
    error =
        "this build has no window: SDL2 was not found when it was configured (install "
        "libsdl2-dev, then configure and build again)";
    return nullptr;
#endif
}

WindowSession::~WindowSession() = default;

void WindowSession::pace(double frameStartSeconds, double targetSeconds) const {
    if (vsync_ || targetSeconds <= 0) return;
    // The start must come from steadySeconds. With a target of 0.020 and 0.015 spent, it sleeps
    // 0.005; an overrun frame sleeps not at all.
    const double left = targetSeconds - (steadySeconds() - frameStartSeconds);
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

bool WindowSession::writeScreenshot(const std::string& path) {
    return backend_ && backend_->writeScreenshot(path);
}

}  // namespace app
