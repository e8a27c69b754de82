// Whether a window on the video driver SDL picked can be seen. Without a display (no DISPLAY, no
// WAYLAND_DISPLAY) SDL falls back to a driver that shows nothing, and a window run there would
// play on unseen, without --frames never ending.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Empty when a window on `driver` is shown; else why the window is refused. A driver that shows
// nothing is kept when `requested` (SDL_VIDEODRIVER, or null) names it.
std::string unseenWindowReason(std::string_view driver, const char* requested);

}  // namespace app
