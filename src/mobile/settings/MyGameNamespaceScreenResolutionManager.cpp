/*
 * Chooses a size from the display mode, the list or the current screen, in that order of
 * preference, and sets it in full screen.
 */
#include "src/mobile/settings/MyGameNamespaceScreenResolutionManager.h"

#include "engine/core/debug.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "src/mobile/settings/displayResolution.h"

namespace MyGameNamespace {

ScreenResolutionManager::ResolutionSetting ScreenResolutionManager::ChooseResolution() const {
    if (stretchToAndroidScreen) {
        const engine::Resolution mode = engine::Screen::currentResolution();
        return {mode.width, mode.height};
    }
    // The index is valid only while range leaves out its upper bound: three entries ask for
    // range(0, 3) and need 0 to 2.
    if (!resolutions.empty())
        return resolutions[static_cast<size_t>(
            engine::Random::range(0, static_cast<int>(resolutions.size())))];
    // An empty list falls back to the present size, so the caller still gets usable numbers.
    engine::Debug::logWarning("Список разрешений пуст. Используется текущее разрешение экрана.");
    return {engine::Screen::width(), engine::Screen::height()};
}

void ScreenResolutionManager::SetCurrentResolution() {
    const ResolutionSetting chosen = ChooseResolution();
    engine::Screen::setResolution(chosen.width, chosen.height, true);
    engine::Debug::log("Изменено разрешение на: " +
                       mobileResolution::sizeText(chosen.width, chosen.height));
}

}  // namespace MyGameNamespace
