// The hub's named menu screens, the system cursor and the camera hand-over around menus.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/ui/eventSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/mouseCursorController.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/editControlPosition.h"
#include "src/ui/pause/menuPause.h"

namespace {
// The system cursor's state as the game set it last; the window backend reads it.
bool cursorVisible = true;
bool cursorLocked = false;
}  // namespace

// ---- named menu screens ----

void menuPause::closeEntry(submenuInfo& entry) {
    if (entry.menuGameObject && entry.menuGameObject->activeSelf())
        entry.menuGameObject->setActive(false);
    if (entry.menuOpened) {
        entry.menuOpened = false;
        if (entry.useEventOnClose && entry.eventOnClose.hasBoundCallbacks())
            entry.eventOnClose.invoke();
    }
}

void menuPause::openOrClosePauseMenuByName(const std::string& menuName, bool state) {
    submenuInfo* found = nullptr;
    for (submenuInfo& entry : submeneInfoList)
        if (entry.Name == menuName) {
            found = &entry;
            break;
        }
    if (!found) return;

    // One screen at a time: opening closes every other one.
    if (state)
        for (submenuInfo& entry : submeneInfoList) {
            if (&entry == found) continue;
            closeEntry(entry);
            if (entry.isSubMenu) {
                showGUI = true;
                subMenuActive = false;
            }
        }

    // The entry's own list fires whatever its switches say.
    if (state)
        found->eventOnOpen.invoke();
    else
        found->eventOnClose.invoke();
    if (found->menuGameObject && found->menuGameObject->activeSelf() != state)
        found->menuGameObject->setActive(state);
    found->menuOpened = state;

    // With a gamepad the screen's first element is selected, so it can be navigated at once.
    if (state && isUsingGamepad() && !ignoreSelectUIOnGamepadOnUINavigation &&
        found->setSelectedUIGameObjectOnOpenMenu && found->UIGameObjectToSelectOnOpenMenu)
        setSelectedUIGameObject(found->UIGameObjectToSelectOnOpenMenu.get());

    if (found->isSubMenu) {
        showGUI = !state;
        subMenuActive = state;
    }
}

void menuPause::openPauseMenuByName(const std::string& menuName) {
    if (openOrClosePauseMenuExternallyPaused) return;
    openOrClosePauseMenuByName(menuName, true);
}

void menuPause::closePauseMenuByName(const std::string& menuName) {
    if (openOrClosePauseMenuExternallyPaused) return;
    openOrClosePauseMenuByName(menuName, false);
}

void menuPause::disableMenuList() {
    for (submenuInfo& entry : submeneInfoList) {
        if (entry.menuGameObject) entry.menuGameObject->setActive(false);
        closeEntry(entry);
    }
}

void menuPause::enterSubMenu() {
    showGUI = false;
    subMenuActive = true;
}

void menuPause::exitSubMenu() {
    showGUI = true;
    subMenuActive = false;
}

void menuPause::setSelectedUIGameObject(SceneObject* obj) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return;
    events->setSelectedGameObject(nullptr);
    if (!obj) {
        if (showDebugPrint) engine::Debug::log("removing UI element as selected");
        return;
    }
    if (showDebugPrint) engine::Debug::log("setting new UI element as selected " + obj->name());
    // Selecting raises the select notification, so a button shows highlighted.
    events->setSelectedGameObject(obj);
}

void menuPause::setPauseScreenWithoutPausingGameState(bool state) {
    if (state)
        if (playerInputManager* router = playerInput.get()) router->releaseHeldInputs();
    mouseButtonPressPaused = state;
    changeCameraState(!state);
    if (!useTouchControls) showOrHideCursor(state);
    alpha = state ? 0.5f : 0.0f;
    applyFadeColor(state);
    if (editControlPositionManager) editControlPositionManager->changeButtonsState(!state);
    fadeScreenActive = false;
    externalFadeScreenActive = false;
    if (useBlurUIPanelOnPause) changeBlurUIPanelValue(state, pauseMenuParent.get(), true);
    if (playerController* controller = playerControllerManager.get())
        controller->setGamePausedState(state);
    if (playerWeaponsManager* weapons = mainWeaponsManager.get())
        weapons->setGamePausedState(state);
    if (mouseCursorController* cursor = mouseCursorController::Instance()) {
        if (isUsingGamepad())
            cursor->showOrHideMouseController(
                playerInput.get(), state,
                playerControllerManager ? playerControllerManager->playerID : 0, true);
        else
            cursor->showOrHideMouseController(state, true);
    }
}

// ---- cursor ----

// The desktop cursor follows: a locked one is held in the window and read as motion only.
void menuPause::setCursorVisibleState(bool state) {
    cursorVisible = state;
    if (auto* input = engine::InputSystem::current()) input->cursorVisible = state;
}

void menuPause::setCursorLockState(bool state) {
    cursorLocked = state;
    if (auto* input = engine::InputSystem::current()) input->cursorLocked = state;
}

bool menuPause::isCursorVisible() {
    return cursorVisible;
}

bool menuPause::isCursorLocked() {
    return cursorLocked;
}

bool menuPause::isUsingGamepad() const {
    return input && input->usingGamepad;
}

void menuPause::showOrHideCursor(bool value) {
    // A cursor shown twice in a row survives one hide request; with touch controls a visible
    // cursor is never hidden here.
    if (cursorState.currentVisible && (cursorState.previousVisible || useTouchControls)) {
        cursorState.currentVisible = true;
        cursorState.previousVisible = false;
        return;
    }
    // A hidden cursor is locked, a player menu's closing too: were the lock left as it is once
    // the menu had been open longer than the hand-over time between two menus, the closed
    // menu's key would leave the pointer free to run out of the window while the camera turns.
    setCursorLockState(!value);
    checkLockCursorBetweenMenus = false;
    lastTimeCursorDisabled = getTimeTime();
    cursorState.previousVisible = isCursorVisible();
    setCursorVisibleState(value);
    cursorState.currentVisible = isCursorVisible();
    if (showDebugPrint)
        engine::Debug::log(std::string("show or hide cursor state: ") + (value ? "True" : "False") +
                           " " + (isCursorVisible() ? "True" : "False") + " " +
                           (isCursorLocked() ? "Locked" : "None"));
}

void menuPause::showOrHideMouseCursorController(bool state) {
    if (mouseCursorController* cursor = mouseCursorController::Instance())
        cursor->showOrHideMouseController(state, false);
}

// ---- camera ----

void menuPause::changeCameraState(bool state) {
    playerCamera* camera = playerCameraManager.get();
    if (!camera) return;
    if (cursorState.currentCameraEnabled || cursorState.previousCameraEnabled) {
        cursorState.previousCameraEnabled = camera->cameraCanBeUsedActive();
        camera->pauseOrPlayCamera(state);
        cursorState.currentCameraEnabled = camera->cameraCanBeUsedActive();
    } else {
        cursorState.previousCameraEnabled = true;
    }
}

void menuPause::changeCursorState(bool state) {
    if (!playerCameraManager) return;
    if (cursorState.currentCameraEnabled || cursorState.previousCameraEnabled) {
        cursorState.previousCameraEnabled = state;
        cursorState.currentCameraEnabled = !state;
    } else {
        cursorState.previousCameraEnabled = true;
    }
}
