/*
 * Looks up the Button on its own object and listens for clicks. The listener captures this
 * component, so onDestroy removes it by its token.
 */
#include "src/mobile/shell/MainMenuButton.h"

#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/ui/button.h"

void MainMenuButton::start() {
    button = getComponent<engine::Button>();
    if (engine::Button* own = button.get())
        clickToken_ = own->onClick.addListener([this] { OnButtonClick(); });
}

void MainMenuButton::onDestroy() {
    if (engine::Button* own = button.get()) own->onClick.removeListener(clickToken_);
}

void MainMenuButton::OnButtonClick() {
    engine::Application::openURL(fullVersionLink);
}
