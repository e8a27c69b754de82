/*
 * Sets the screen's current width and height again with full screen on, and formats sizes as text,
 * so 1920 and 1080 give "1920x1080".
 */
#include "src/mobile/settings/displayResolution.h"

#include "engine/render/screen.h"

namespace mobileResolution {

void displayModeFullScreen() {
    const engine::Resolution mode = engine::Screen::currentResolution();
    engine::Screen::setResolution(mode.width, mode.height, true);
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace mobileResolution
