// The SDL2 device source: keyboard, mouse, game controllers and touch of one SDL window.
// Built only with ENGINE_WITH_SDL2 (CMake option, SDL2 found); otherwise this class is absent.
//
// It takes only input events from SDL's queue, so the window owner still receives window
// events. Mouse and finger positions are converted to pixels from the bottom left; finger ids
// are small integers (the lowest free one at touch-down); a controller takes the lowest free
// gamepad slot and keeps it until it is removed.
#pragma once

#ifdef ENGINE_WITH_SDL2

#include <cstdint>
#include <unordered_map>

#include "engine/input/inputSource.h"

struct SDL_Window;
struct _SDL_GameController;

namespace engine {

class InputSystem;

class SdlInput : public InputSource {
  public:
    SdlInput(SDL_Window* window, InputSystem& input);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void poll(InputDeviceState& devices, std::int64_t frame) override;

  private:
    int fingerFor(std::int64_t sdlFinger, bool create);
    // Holds the cursor in the window (relative mouse mode) and shows or hides it as the input
    // system asks; a mouse standing in for a finger is never locked.
    void applyCursor();
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;

    SDL_Window* window_;
    InputSystem& input_;
    std::unordered_map<std::int64_t, int> fingers_;          // SDL finger -> our id
    std::unordered_map<std::int32_t, int> controllerSlots_;  // joystick instance -> slot
    std::unordered_map<std::int32_t, _SDL_GameController*> controllers_;
};

}  // namespace engine

#endif  // ENGINE_WITH_SDL2
