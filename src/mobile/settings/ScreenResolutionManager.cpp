/*
 * Leaves the work to the shared resolution helper and keeps no state.
 */
#include "src/mobile/settings/ScreenResolutionManager.h"

#include "src/mobile/settings/displayResolution.h"

void ScreenResolutionManager::start() {
    mobileResolution::displayModeFullScreen();
}
