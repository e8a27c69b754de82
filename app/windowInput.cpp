#ifdef ENGINE_WITH_SDL2

#include "app/windowInput.h"

#include <SDL.h>

#include "engine/input/sdlInput.h"
#include "engine/render/screen.h"

namespace app {

WindowInput::WindowInput(SDL_Window* window, engine::InputSystem& input, bool& quit)
    : window_(window), quit_(quit), devices_(std::make_unique<engine::SdlInput>(window, input)) {}

WindowInput::~WindowInput() = default;

void WindowInput::poll(engine::InputDeviceState& devices, std::int64_t frame) {
    SDL_PumpEvents();
    SDL_Event events[16];
    int n = 0;
    while ((n = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_QUIT, SDL_SYSWMEVENT)) > 0) {
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[i];
            if (e.type == SDL_QUIT) quit_ = true;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                e.window.data1 > 0 && e.window.data2 > 0) {
                int w = 0, h = 0;
                SDL_GL_GetDrawableSize(window_, &w, &h);
                if (w > 0 && h > 0) engine::Screen::setResolution(w, h, false);
            }
        }
    }
    devices_->poll(devices, frame);
}

}  // namespace app

#endif
