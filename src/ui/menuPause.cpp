#include "src/ui/menuPause.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasScaler.h"
#include "src/core/managers/gameManager.h"
#include "src/input/mouseCursorController.h"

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

void menuPause::showOrHideCursor(bool value) {
    setCursorVisibleState(value);
    setCursorLockState(!value);
}

// The camera input hand-over needs the menu's player camera, which the menus own; without one
// there is nothing to record.
void menuPause::changeCursorState(bool state) {}

void menuPause::showOrHideMouseCursorController(bool state) {
    if (mouseCursorController* cursor = mouseCursorController::Instance())
        cursor->showOrHideMouseController(state, false);
}

void menuPause::addNewCanvasToList(Canvas* newCanvas) {
    if (!newCanvas || getCanvasInfoListByCanvasObject(newCanvas)) return;
    canvasInfo info;
    info.Name = newCanvas->sceneObject().name();
    info.mainCanvas = newCanvas;
    info.mainCanvasScaler = newCanvas->sceneObject().getComponent<CanvasScaler>();
    canvasInfoList.push_back(std::move(info));
}

menuPause::canvasInfo* menuPause::getCanvasInfoListByCanvasObject(Canvas* canvasToSearch) {
    for (canvasInfo& info : canvasInfoList)
        if (info.mainCanvas.get() == canvasToSearch) return &info;
    return nullptr;
}

// Handing the canvas size to the camera belongs to the menus subsystem; neutral until then.
void menuPause::setCanvasInfo(bool creatingCharactersOnEditor) {}

void menuPause::enableOrDisableDynamicElementsOnScreen(bool state) {
    dynamicElementsOnScreenActive = state;
}

void menuPause::enableOrDisablePlayerHUD(bool state) {
    playerHUDActive = state;
}

void menuPause::enableOrDisableDynamicElementsOnScreenFromEditor(bool state) {
    enableOrDisableDynamicElementsOnScreen(state);
}
