/*
 * Builds the display texts from the list of sizes and applies one end of that list, so the order
 * of entries matters: the default list gives phones 1920x1080 and desktops 800x600.
 */
#include "src/mobile/settings/UniqueResolutionManager.h"

#include "engine/core/debug.h"
#include "engine/io/application.h"
#include "engine/render/screen.h"
#include "src/mobile/settings/displayResolution.h"

using mobileResolution::sizeText;

void UniqueResolutionManager::InitializeResolutions() {
    // Emptied first, so a second call does not duplicate the texts.
    resolutionStrings.clear();
    for (const auto& [w, h] : supportedResolutions) resolutionStrings.push_back(sizeText(w, h));
}

void UniqueResolutionManager::SetCurrentResolution() {
    // front and back are undefined on an empty vector.
    if (supportedResolutions.empty()) return;
    if (engine::Application::isMobilePlatform()) {
        const auto [w, h] = supportedResolutions.back();
        engine::Screen::setResolution(w, h, true);
        engine::Debug::log("Mobile optimal resolution: " + sizeText(w, h));
        return;
    }
    const auto [w, h] = supportedResolutions.front();
    // Desktop keeps its present windowed or full-screen state.
    engine::Screen::setResolution(w, h, engine::Screen::fullScreen());
    engine::Debug::log("Resolution set to: " + sizeText(w, h));
}
