/*
 * Reads the mode back after setting it, so the log shows what the screen reports, not what was
 * asked for.
 */
#include "src/mobile/settings/ForceResolutionAndroid.h"

#include "engine/core/debug.h"
#include "engine/render/screen.h"
#include "src/mobile/settings/displayResolution.h"

void ForceResolutionAndroid::start() {
    mobileResolution::displayModeFullScreen();
    const engine::Resolution mode = engine::Screen::currentResolution();
    engine::Debug::log("Screen resolution set to: " +
                       mobileResolution::sizeText(mode.width, mode.height));
}
