/*
 * Matches SDL's driver name against the two that draw nowhere and words the refusal.
 */
#include "app/windowDriver.h"

namespace app {

std::string unseenWindowReason(std::string_view driver, const char* requested) {
    if (driver != "offscreen" && driver != "dummy") return {};
    // An exact match is needed: requesting dummy does not excuse offscreen, and null excuses
    // neither.
    if (requested && driver == requested) return {};
    return "there is no display to show it on: SDL fell back to its '" + std::string(driver) +
           "' video driver, which draws nowhere (set DISPLAY or WAYLAND_DISPLAY, or run the "
           "game under Xvfb as tools/window-demo.sh does; SDL_VIDEODRIVER=" +
           std::string(driver) + " keeps the unseen window)";
}

}  // namespace app
