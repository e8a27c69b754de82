// The input source of windowed play: in the frame's input phase it takes the window's own
// events (close, resize) off SDL's queue, then lets the SDL2 device source read keyboard,
// mouse, controllers and touch. A close asks the loop to stop; a resize sets the screen size.
// With `mouseAsFinger` the mouse is taken off the queue first and becomes one finger (touch in
// a window, for playing the touch controls without a touch screen).
#pragma once

#ifdef ENGINE_WITH_SDL2

#include <memory>

#include "app/mouseAsFinger.h"
#include "engine/input/inputSource.h"

struct SDL_Window;

namespace engine {
class InputSystem;
class SdlInput;
}  // namespace engine

namespace app {

class WindowInput : public engine::InputSource {
  public:
    WindowInput(SDL_Window* window, engine::InputSystem& input, bool& quit, bool mouseAsFinger);
    ~WindowInput() override;
    void poll(engine::InputDeviceState& devices, std::int64_t frame) override;

  private:
    void takeMouse(engine::InputDeviceState& devices);

    SDL_Window* window_;
    bool& quit_;
    bool mouseAsFinger_;
    MouseAsFinger finger_;
    std::unique_ptr<engine::SdlInput> devices_;
};

}  // namespace app

#endif
