/*
 * The flag is read only at start, so HiddenButton's write does not enable a startButton already on
 * screen.
 */
#include "src/mobile/shell/ContinueGame.h"

#include "engine/io/preferences.h"
#include "engine/ui/button.h"

void ContinueGame::start() {
    if (startButton)
        startButton->setInteractable(engine::Preferences::getInt("startButton", 0) != 0);
}

void ContinueGame::HiddenButton() {
    engine::Preferences::setInt("startButton", 1);
    engine::Preferences::save();
}
