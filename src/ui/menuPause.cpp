#include "src/ui/menuPause.h"

#include "engine/core/sceneObject.h"
#include "src/core/managers/gameManager.h"

namespace {
// The system cursor's state as the game set it last; the window backend reads it.
bool cursorVisible = true;
bool cursorLocked = false;
}  // namespace

void menuPause::setMenuPausedState(bool state) {
    if (!sceneObject().activeInHierarchy()) return;
    pauseCalledFromGameManager = true;
    gamePaused = !state;
    pause();
}

void menuPause::pause() {
    // Opening the menu panels and setting the time scale belong to the menus themselves; the
    // hand-shake with the game manager is what the scene managers rely on.
    gamePaused = !gamePaused;
    const bool fromGameManager = pauseCalledFromGameManager;
    pauseCalledFromGameManager = false;
    gameManager* manager = gameManager::Instance();
    if (!manager) return;
    manager->gamePaused = gamePaused;
    if (!fromGameManager) manager->setCharactersManagerPauseState(gamePaused);
}

void menuPause::setCursorVisibleState(bool state) {
    cursorVisible = state;
}

void menuPause::setCursorLockState(bool state) {
    cursorLocked = state;
}

bool menuPause::isCursorVisible() {
    return cursorVisible;
}

bool menuPause::isCursorLocked() {
    return cursorLocked;
}
