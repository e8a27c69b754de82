/*
 * Answers size queries from a replaceable provider when one is set and from Screen otherwise. The
 * setters write to Screen and to the current input system, if there is one, and leave the provider
 * alone, so with a provider set `setSize` does not change what width and height return.
 */
#include "engine/ui/uiScreen.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/input/inputSystem.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

UiScreen::Source& source() {
    static UiScreen::Source s;
    return s;
}

}  // namespace

int UiScreen::width() {
    // The first call fetches the provider, the second runs it; 1279.6 becomes 1280.
    if (source()) return static_cast<int>(std::lround(source()().x));
    return Screen::width();
}

int UiScreen::height() {
    if (source()) return static_cast<int>(std::lround(source()().y));
    return Screen::height();
}

float UiScreen::dpi() {
    const float d = Screen::dpi();
    return std::isfinite(d) && d > 0 ? d : 0.0f;
}

void UiScreen::setSize(int width, int height) {
    Screen::setSize(width, height);
    if (InputSystem* input = InputSystem::current()) input->setWindowSize(width, height);
}

void UiScreen::setDpi(float dpi) {
    // NaN fails both comparisons with zero, hence the separate finite test.
    if (!std::isfinite(dpi) || dpi <= 0) {
        Debug::logWarning("UiScreen: dpi " + std::to_string(dpi) + " refused");
        return;
    }
    Screen::setDpi(dpi);
    if (InputSystem* input = InputSystem::current()) input->windowDpi = dpi;
}

void UiScreen::setSource(Source s) {
    source() = std::move(s);
}

}  // namespace engine
