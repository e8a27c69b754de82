/*
 * Escape does not toggle: pressing it again just repeats the pause. ResumeGame sets the time scale
 * to 1, whatever it was before.
 */
#include "src/mobile/shell/GamePauseMenu.h"

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

void GamePauseMenu::update() {
    if (!engine::Input::getKeyDown(engine::KeyCode::Escape)) return;
    engine::Time::setTimeScale(0);
    if (pauseMenuUi) pauseMenuUi->setActive(true);
}

void GamePauseMenu::ResumeGame() {
    engine::Time::setTimeScale(1);
    if (pauseMenuUi) pauseMenuUi->setActive(false);
}
