#include "engine/ui/uiScreen.h"

#include <cmath>

#include "engine/input/inputSystem.h"

namespace engine {
namespace {

UiScreen::Source& source() {
    static UiScreen::Source s;
    return s;
}

}  // namespace

int UiScreen::width() {
    if (source()) return static_cast<int>(std::lround(source()().x));
    InputSystem* input = InputSystem::current();
    return input ? input->windowWidth() : 1280;
}

int UiScreen::height() {
    if (source()) return static_cast<int>(std::lround(source()().y));
    InputSystem* input = InputSystem::current();
    return input ? input->windowHeight() : 720;
}

float UiScreen::dpi() {
    InputSystem* input = InputSystem::current();
    return input ? input->windowDpi : 0.0f;
}

void UiScreen::setSize(int width, int height) {
    if (InputSystem* input = InputSystem::current()) input->setWindowSize(width, height);
}

void UiScreen::setDpi(float dpi) {
    if (InputSystem* input = InputSystem::current())
        input->windowDpi = std::isfinite(dpi) && dpi > 0 ? dpi : 0;
}

void UiScreen::setSource(Source s) {
    source() = std::move(s);
}

}  // namespace engine
