/*
 * Drains SDL's single event queue on each poll in order: window events, then the mouse when it
 * plays as a finger, then whatever remains through the device source. What one pass removes, later
 * passes cannot see. A close only raises the caller's quit flag, held by reference, so that flag
 * must outlive this object.
 */
#ifdef ENGINE_WITH_SDL2

#include "app/windowInput.h"

#include <SDL.h>

#include "engine/input/sdlInput.h"
#include "engine/render/screen.h"

namespace app {

WindowInput::WindowInput(SDL_Window* window, engine::InputSystem& input, bool& quit,
                         bool mouseAsFinger)
    : window_(window),
      quit_(quit),
      mouseAsFinger_(mouseAsFinger),
      devices_(std::make_unique<engine::SdlInput>(window, input)) {}

WindowInput::~WindowInput() = default;

void WindowInput::poll(engine::InputDeviceState& devices, std::int64_t frame) {
    // SDL_PeepEvents does not gather system events itself; without this pump the queue would go
    // stale.
    SDL_PumpEvents();
    SDL_Event events[16];
    int n = 0;
    // Takes batches of up to 16 until none is left; events in this range that match no case below
    // are dropped.
    while ((n = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_QUIT, SDL_SYSWMEVENT)) > 0) {
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[i];
            if (e.type == SDL_QUIT) quit_ = true;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                e.window.data1 > 0 && e.window.data2 > 0) {
                int w = 0, h = 0;
                // The event carries window units, while rendering needs pixels, which can be more
                // on high-density displays.
                SDL_GL_GetDrawableSize(window_, &w, &h);
                if (w > 0 && h > 0) engine::Screen::setResolution(w, h, false);
            }
            // The button's release may never arrive once focus is gone, which would leave the
            // finger held down.
            if (mouseAsFinger_ && e.type == SDL_WINDOWEVENT &&
                e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                finger_.cancel(devices);
        }
    }
    if (mouseAsFinger_) takeMouse(devices);
    devices_->poll(devices, frame);
}

void WindowInput::takeMouse(engine::InputDeviceState& devices) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // SDL counts y down from the top, the finger up from the bottom: in a window 720 high, 700
    // becomes 20.
    const float height = static_cast<float>(h);
    SDL_Event events[16];
    int n = 0;
    // Motion and buttons only: the wheel stays for the device source.
    while ((n = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP)) > 0) {
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[i];
            if (e.type == SDL_MOUSEMOTION) {
                // Touch screens send mouse events of their own too; those fingers are real.
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                finger_.motion(
                    {static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)},
                    devices);
            } else {
                if (e.button.which == SDL_TOUCH_MOUSEID) continue;
                // Left becomes button 0; every other button becomes 1.
                finger_.button(
                    e.button.button == SDL_BUTTON_LEFT ? 0 : 1, e.type == SDL_MOUSEBUTTONDOWN,
                    {static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)},
                    devices);
            }
        }
    }
}

}  // namespace app

#endif
