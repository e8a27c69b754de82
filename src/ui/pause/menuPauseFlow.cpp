// The hub's death and scene flow, touch-control switch, screen fade requests, HUD switches and
// canvas list.
#include "engine/core/debug.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasScaler.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/gameManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/mouseCursorController.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/editControlPosition.h"
#include "src/ui/pause/menuPause.h"

// ---- death and scene flow ----

void menuPause::death() {
    // With this switch on, nothing below happens, and dead stays as it was.
    if (ignoreDeathStateOnMenuPauseState) return;
    // A dead player holds nothing: what he held is let go, and no key reaches him until he
    // gets up.
    if (playerInputManager* router = playerInput.get()) router->releaseHeldInputs();
    // A menu open as he falls is over, and so is the use of a device's screen: the death screen
    // is what shows.
    closeOpenIngameMenus(true);
    if (playerController* motor = playerControllerManager.get())
        if (auto* devices = motor->sceneObject().getComponent<usingDevicesSystem>())
            devices->stopUseDeviceOnDeath();
    dead = true;
    if (activateDeathMenuWhenPlayeDies) {
        // Opening the death screen by name also closes the other named screens, so a pause screen
        // left open does not stay behind it.
        openOrClosePauseMenuByName(mainDeathMenuName, true);
        showOrHideCursor(true);
    }
    changeCameraState(false);
    // The gamepad path passes the player's input along, while the mouse path needs only the state.
    if (!isUsingGamepad()) {
        showOrHideMouseCursorController(true);
    } else if (mouseCursorController* cursor = mouseCursorController::Instance()) {
        cursor->showOrHideMouseController(playerInput.get(), true, 0, false);
    }
}

void menuPause::getUp() {
    dead = false;
    // Runs even if death() did not open the screen. When an entry of that name exists, its
    // eventOnClose then fires although nothing was showing, so its handlers must cope with that.
    openOrClosePauseMenuByName(mainDeathMenuName, false);
    showOrHideMouseCursorController(false);
    // With touch controls the cursor is left as it is, so the pointer death() showed stays
    // visible.
    if (!useTouchControls) showOrHideCursor(false);
    changeCameraState(true);
}

int menuPause::getCurrentActiveSceneIndex() {
    return engine::SceneManager::activeScene().buildIndex();
}

void menuPause::restart() {
    // From the pause screen this resumes, which puts time scale 1 back.
    pause();
    // With the switch on and customSceneIndexOnRestartGame at 3, scene 3 is loaded whatever scene
    // is running; with it off, the running scene is loaded again.
    const int index = useCustomSceneIndexOnRestartGame ? customSceneIndexOnRestartGame
                                                       : getCurrentActiveSceneIndex();
    QRN_Utils::loadScene(index, useLoadScreen, loadScreenScene, sceneToLoadAsyncPrefsName,
                         useLastSceneIndexAsLoadScreen, checkLoadingScreenSceneConfigured,
                         loadingScreenSceneName);
}

void menuPause::confirmGoToHomeMenu() {
    // Saving comes before the load request, while the scene being left is still there to be saved.
    if (saveGameAutomaticallyOnReturnToHome)
        if (gameManager* game = mainGameManager.get()) game->saveGameWhenReturningHomeMenu();
    // The time scale is left to the home menu, which sets it to 1 when it starts.
    QRN_Utils::loadScene(sceneNumberForHomeMenu, useLoadScreen, loadScreenScene,
                         sceneToLoadAsyncPrefsName, useLastSceneIndexAsLoadScreen,
                         checkLoadingScreenSceneConfigured, loadingScreenSceneName);
}

void menuPause::confirmExit() {
    // Nothing is saved here, unlike in confirmGoToHomeMenu.
    engine::Application::quit();
}

// ---- touch controls ----

void menuPause::enableOrDisableTouchControls(bool state) {
    // The sense is inverted: touch on means keyboard off.
    if (inputManager* table = input.get()) table->setKeyboardControls(!state);
}

void menuPause::switchControls() {
    // The hub's own flag flips first, so pause() below already runs with the new control type. The
    // game manager and the input table get their copies of the flag only after pause() returns.
    useTouchControls = !useTouchControls;
    enableOrDisableTouchControls(useTouchControls);
    pause();
    if (gameManager* game = mainGameManager.get()) game->useTouchControls = useTouchControls;
    if (inputManager* table = input.get()) table->useTouchControls = useTouchControls;
}

void menuPause::setUseTouchControlsStateFromEditor(bool state) {
    setUseTouchControlsState(state);
}

void menuPause::checkEnableOrDisableTouchZoneList(bool state) {
    // The switch blocks only hiding. Showing still goes through, so zones hidden earlier can come
    // back.
    if (!state && ignoreDisableTouchZoneList) return;
    for (const Ref<SceneObject>& zone : touchZoneList)
        if (zone) zone->setActive(state);
}

void menuPause::updateTouchButtonsComponents() {
    if (editControlPositionManager) editControlPositionManager->getTouchButtonsComponents();
}

// ---- screen fade ----

void menuPause::activateFadePanelBackgroundIn() {
    // Starts fully covered and heads for clear: alpha 1, direction -1, target 0. The colour is
    // applied at once, so the screen is covered before the fade takes its first step.
    alpha = 1;
    applyFadeColor(true);
    fadeScreenActive = true;
    externalFadeScreenActive = false;
    fadeScreenDirection = -1;
    fadeScreenTarget = 0;
}

void menuPause::activateFadePanelBackgroundOut() {
    // The mirror of the fade in: alpha runs from 0 up to 1 and the screen ends covered.
    // externalFadeScreenActive is set only for this direction;
    // setPauseScreenWithoutPausingGameState clears both flags, which drops a fade in progress.
    alpha = 0;
    applyFadeColor(true);
    fadeScreenActive = true;
    externalFadeScreenActive = true;
    fadeScreenDirection = 1;
    fadeScreenTarget = 1;
}

// ---- HUD ----

void menuPause::enableOrDisablePlayerHUD(bool state) {
    // Remembered as well as announced; the secondary and vehicle switches below only raise their
    // events and keep no state.
    playerHUDActive = state;
    eventToEnableOrDisableAllPlayerHUD.invoke(state);
}

void menuPause::enableOrDisableSecondaryPlayerHUD(bool state) {
    eventToEnableOrDisableSecondaryPlayerHUD.invoke(state);
}

void menuPause::enableOrDisableVehicleHUD(bool state) {
    eventToEnableOrDisableAllVehicleHUD.invoke(state);
}

void menuPause::enableOrDisableDynamicElementsOnScreen(bool state) {
    dynamicElementsOnScreenActive = state;
    // These three take "pause" rather than "show", hence the negation: hiding the elements (state
    // false) passes true to each, while the parent object below takes state as it is.
    pauseOrResumeShowHealthSliders(!state);
    pauseOrResumeShowObjectives(!state);
    pauseOrResumeShowIcons(!state);
    enableOrDisableDynamicUIElementsParent(state);
}

void menuPause::enableOrDisableDynamicElementsOnScreenFromEditor(bool state) {
    enableOrDisableDynamicElementsOnScreen(state);
}

// ---- canvases ----

void menuPause::addNewCanvasToList(Canvas* newCanvas) {
    // Null is tested first because a search for null would match an entry whose canvas reference
    // is empty. A canvas already listed is not added twice.
    if (!newCanvas || getCanvasInfoListByCanvasObject(newCanvas)) return;
    canvasInfo info;
    info.Name = newCanvas->sceneObject().name();
    info.mainCanvas = newCanvas;
    info.mainCanvasScaler = newCanvas->sceneObject().getComponent<CanvasScaler>();
    canvasInfoList.push_back(std::move(info));
}

menuPause::canvasInfo* menuPause::getCanvasInfoListByCanvasObject(Canvas* canvasToSearch) {
    // The result points into canvasInfoList itself, so it must not be kept across a change to the
    // list.
    for (canvasInfo& info : canvasInfoList)
        if (info.mainCanvas.get() == canvasToSearch) return &info;
    return nullptr;
}
