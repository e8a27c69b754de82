/*
 * Runs one player's pause state and the screen fade. Pause inputs and named messages lead to
 * pauseGame(), which either steps back from a submenu or calls pause(), the toggle that moves time
 * scale, audio, cursor, camera, weapons and touch buttons together. awake() looks up the managers
 * that start() then uses to put the menus, cursor and fade into their opening state. update()
 * advances the fade on the hub's own clock, which follows the flag that setTimeScale() keeps. The
 * paused flag lives both here and in the game manager, and pauseCalledFromGameManager marks a
 * pause handed down by the roster, so it is not sent back up.
 */
#include "src/ui/pause/menuPause.h"

#include "engine/audio/audioListener.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/managers/gameManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/mouseCursorController.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/editControlPosition.h"
#include "src/powers/timeControl/timeBullet.h"
#include "src/ui/pause/ingameMenuPanel.h"
#include "src/ui/pause/openMenuSystem.h"

// ---- lifecycle ----

void menuPause::resolveManagers() {
    // Each manager: the reference already set, then the static instance, then a search of the
    // scene, after which the found manager registers itself.
    if (!mainGameManager) mainGameManager = gameManager::Instance();
    if (!mainGameManager)
        if (auto* found = engine::findObjectOfType<gameManager>()) {
            mainGameManager = found;
            found->sceneObject().sendMessage("getComponentInstance");
        }
    if (!input) input = inputManager::Instance();
    if (!input)
        if (auto* found = engine::findObjectOfType<inputManager>()) {
            input = found;
            found->sceneObject().sendMessage("getComponentInstance");
        }
    // Found by scene search alone and possibly still null, so pause() checks it before each use.
    if (!timeManager) timeManager = engine::findObjectOfType<timeBullet>();
}

void menuPause::awake() {
    resolveManagers();
    findPlayerParts();
}

void menuPause::start() {
    // Scene data may have named the player only after creation.
    findPlayerParts();
    // pause() can leave the listener paused, and that state belongs to the listener rather than to
    // this hub, so it is cleared at start.
    engine::AudioListener::setPause(false);
    if (blackBottomImage) blackBottomImage->setEnabled(true);
    gameManager* game = mainGameManager.get();
    if (game && game->useTouchControls) {
        if (inputManager* table = input.get()) table->setKeyboardControls(false);
    } else {
        showOrHideCursor(false);
    }
    if (editControlPosition* touchLayout = editControlPositionManager.get())
        touchLayout->getTouchButtons();
    if (touchPanel && touchPanel->activeSelf() != useTouchControls)
        touchPanel->setActive(useTouchControls);

    // With fadeScreenActive set, the screen begins fully covered, and the default direction of -1
    // and target of 0 let update() uncover it. Otherwise the block below drops alpha to 0 and
    // hides the image at once.
    alpha = 1;
    // Only when the scale is not 1: the call also sets the physics step, and a level's own
    // step (set before this first frame) must stay as the level chose it.
    if (engine::Time::timeScale() != 1) setTimeScale(1);
    if (!fadeScreenActive) {
        alpha = 0;
        applyFadeColor(false);
    }
    if (pauseMenu && pauseMenu->activeSelf()) pauseMenu->setActive(false);
    disableMenuList();
    cursorState.currentCameraEnabled = true;
    if (Material* blur = blurUIPanelMaterial.get()) blur->setFloat("_Size", 0);
    for (size_t i = 0; i < ingameMenuInfoList.size(); ++i)
        createIngameMenuPanel(static_cast<int>(i));
}

void menuPause::reloadStart() {
    // Repeats start() alone, so the managers are not looked up again. If the first fade has
    // finished by then, fadeScreenActive is false and the screen clears at once instead of fading
    // a second time.
    start();
}

void menuPause::update() {
    if (fadeScreenActive) {
        // fadeScreenSpeed works as a duration in seconds, not a rate: at 2 with direction -1, a
        // 0.5 s step lowers alpha by 0.25, so going from 1 to 0 takes 2 seconds. It must not be 0.
        alpha += getDeltaTime() / fadeScreenSpeed * static_cast<float>(fadeScreenDirection);
        applyFadeColor(true);
        if ((fadeScreenTarget == 0 && alpha <= 0) || (fadeScreenTarget == 1 && alpha >= 1)) {
            // An externally started fade keeps its image on when it ends, so a fade to 1 leaves
            // the screen covered. Other fades hide the image at the end.
            if (!externalFadeScreenActive) applyFadeColor(false);
            fadeScreenActive = false;
        }
    }
    checkClickToHideCursor();
    if (inputHelpMenuEnabled && inputHelpMenuGameObject &&
        engine::Input::getKeyDown(engine::KeyCode::F1)) {
        // The flag starts false and is flipped before it is applied, so the first press shows the
        // help object.
        inputHelpMenuEnabledState = !inputHelpMenuEnabledState;
        inputHelpMenuGameObject->setActive(inputHelpMenuEnabledState);
    }
    if (mechanicsHelpMenuEnabled && mechanicsHelpMenuGameObject &&
        engine::Input::getKeyDown(engine::KeyCode::F2)) {
        mechanicsHelpMenuEnabledState = !mechanicsHelpMenuEnabledState;
        mechanicsHelpMenuGameObject->setActive(mechanicsHelpMenuEnabledState);
    }
}

void menuPause::applyFadeColor(bool imageEnabled) {
    engine::Image* image = blackBottomImage.get();
    if (!image) return;
    engine::Color c = image->color;
    // The last fade step can overshoot, for example to -0.01, so the drawn value is clamped while
    // the alpha field keeps the raw one. Copying the colour first preserves the image's tint.
    c.a = engine::Mathf::clamp01(alpha);
    image->color = c;
    image->setEnabled(imageEnabled);
}

// ---- pause and time ----

bool menuPause::isGamePaused() const {
    // Reads the manager's flag, not this hub's own, which isMenuPaused() returns. Without a
    // manager the answer is false.
    return mainGameManager && mainGameManager->gamePaused;
}

bool menuPause::isLoadGameEnabled() const {
    return mainGameManager && mainGameManager->loadEnabled;
}

void menuPause::setTimeScale(float newValue) {
    engine::Time::setTimeScale(newValue);
    // A scale of 0.5 gives a physics step of 0.01 s. Zero is skipped because it would make the
    // step zero, so a full pause keeps the last step.
    if (newValue != 0 && !ignoreChangeFixedDeltaTime)
        engine::Time::setFixedDeltaTime(0.02f * newValue);
    // The comparison is exact: any scale other than 1, even 0.99, moves getTimeTime() and
    // getDeltaTime() to unscaled time.
    regularTimeScaleActive = newValue == 1;
}

float menuPause::getTimeTime() const {
    return regularTimeScaleActive ? engine::Time::time() : engine::Time::unscaledTime();
}

float menuPause::getDeltaTime() const {
    return regularTimeScaleActive ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
}

void menuPause::setGameVolume(float newValue) {
    engine::AudioListener::setVolume(newValue);
}

void menuPause::pauseGame() {
    if (!subMenuActive) {
        pause();
        return;
    }
    // From a submenu back to the pause screen, which closes the submenu.
    if (!dead) openOrClosePauseMenuByName(mainPauseMenuName, true);
    if (editControlPositionManager) editControlPositionManager->disableEdit();
    if (inputManager* table = input.get(); table && table->isEditingInput())
        table->cancelEditingInput();
}

void menuPause::pause() {
    // This blocks resuming as well as pausing, since both go through this toggle.
    if (dead || !menuPauseEnabled) return;
    // Read before the close below, because the close events can change playerMenuActive.
    const bool playerMenuWasActive = playerMenuActive;
    // A pause closes the in-game menus that do not stay open over it.
    closeOpenIngameMenus(false);
    // With this setting, a press that closed a player menu is used up by that, and a further press
    // is needed to pause.
    if (playerMenuWasActive && closeOnlySubMenuIfOpenOnEscape) return;

    // What the player holds is let go while the game still runs: the router reads no key
    // behind the pause menu, so a key let go there would otherwise never be let go.
    if (!gamePaused)
        if (playerInputManager* router = playerInput.get()) router->releaseHeldInputs();
    // From here on gamePaused holds the new state, and every call below takes its direction from
    // it.
    gamePaused = !gamePaused;
    if (gameManager* game = mainGameManager.get()) {
        game->gamePaused = gamePaused;
        // The roster brings every other player-run character into the same state.
        if (!pauseCalledFromGameManager) game->setCharactersManagerPauseState(gamePaused);
    }
    showGUI = !showGUI;
    if (pauseAudioListenerOnGamePaused) engine::AudioListener::setPause(gamePaused);
    openOrClosePauseMenuByName(mainPauseMenuName, gamePaused);
    changeCameraState(!gamePaused);
    if (!useTouchControls) showOrHideCursor(gamePaused);
    if (inputManager* table = input.get()) table->gameCurrentlyPaused = gamePaused;

    editControlPosition* touchLayout = editControlPositionManager.get();
    if (gamePaused) {
        // Slow motion goes off before the scale is written, so the pause's scale is the one that
        // stands. Resuming uses the reverse order: scale 1 first, then slow motion may put its own
        // over it.
        if (timeBullet* slowMotion = timeManager.get()) slowMotion->disableTimeBullet();
        setTimeScale(timeScaleOnGamePaused);
        alpha = 0.5f;
        applyFadeColor(true);
        if (useTouchControls && touchLayout) touchLayout->changeButtonsState(false);
    } else {
        setTimeScale(1);
        alpha = 0;
        applyFadeColor(false);
        if (useTouchControls && touchLayout) touchLayout->changeButtonsState(true);
        // Bullet time that the pause switched off comes back.
        if (timeBullet* slowMotion = timeManager.get()) slowMotion->reActivateTime();
    }
    // A fade still running would have update() move alpha away from the value just set.
    fadeScreenActive = false;
    externalFadeScreenActive = false;
    if (useBlurUIPanelOnPause) changeBlurUIPanelValue(gamePaused, pauseMenuParent.get(), true);

    if (playerController* controller = playerControllerManager.get()) {
        controller->setGamePausedState(gamePaused);
        // A slowed-down pause still runs the world, so the player is held in place.
        if (timeScaleOnGamePaused > 0) {
            controller->setCanMoveState(!gamePaused);
            controller->resetPlayerControllerInput();
        }
    }
    // The weapons count the pause as the last shot and move, so a free-fire aim ends its full
    // time after the game resumes.
    if (playerWeaponsManager* weapons = mainWeaponsManager.get())
        weapons->setGamePausedState(gamePaused);

    const int playerID = playerControllerManager ? playerControllerManager->playerID : 0;
    if (isUsingGamepad()) {
        if (playerInputManager* router = playerInput.get(); router && !gamePaused) {
            router->setPlayerInputEnabledStateWithDelay(false);
            router->setPlayerInputEnabledStateWithDelay(true);
        }
        if (mouseCursorController* cursor = mouseCursorController::Instance())
            cursor->showOrHideMouseController(playerInput.get(), gamePaused, playerID, true);
    } else if (mouseCursorController* cursor = mouseCursorController::Instance()) {
        cursor->showOrHideMouseController(gamePaused, true);
    }

    // The mark lasts for the whole roster pause, which makes both input handlers ignore this
    // player's key until the game resumes.
    if (!gamePaused) pauseCalledFromGameManager = false;
    // The events come after the time, cursor and player changes, so listeners see the new state
    // already in place.
    if (useEventsOnPauseResume) {
        if (gamePaused)
            eventOnPauseGame.invoke();
        else
            eventOnResumeGame.invoke();
    }
    if (pauseAIWhenPauseMenuOpened)
        QRN_Utils::pauseOrResumeAIOnScene(gamePaused, pauseCharacterPriority);
}

void menuPause::closeOpenIngameMenus(bool all) {
    for (ingameMenuInfo& entry : ingameMenuInfoList) {
        // An open entry with closeMenuIfGamePaused false survives a pause but closes when all is
        // true.
        if (!entry.menuOpened || (!all && !entry.closeMenuIfGamePaused)) continue;
        // Handlers must not add or remove list entries, as the loop and this reference point into
        // the vector.
        entry.closeMenuEvent.invoke();
        if (entry.mainIngameMenuPanelAssigned && entry.mainIngameMenuPanel)
            entry.mainIngameMenuPanel->openOrCloseMenuFromTouch();
    }
}

void menuPause::setMenuPausedState(bool state) {
    const engine::Transform* parent = sceneObject().transform().parent();
    // Without a parent, the hub's own object is tested instead.
    if (parent ? !parent->sceneObject().activeInHierarchy() : !sceneObject().activeInHierarchy())
        return;
    // Set before pause(), which would otherwise pass the state back to the roster.
    pauseCalledFromGameManager = true;
    // Preset to the opposite so the toggle lands on the wanted value: for true, gamePaused becomes
    // false here and pause() flips it to true, even if the hub was already paused.
    gamePaused = !state;
    pause();
}

// ---- input handlers ----

void menuPause::inputPauseGame() {
    // While another player's pause holds this hub, only that player can resume.
    if (pauseGameInputPaused || pauseCalledFromGameManager) return;
    // An open registered menu takes the press first, then a device screen, and only then the pause
    // toggle, so one press does one thing.
    if (openMenuSystemAssigned && currentOpenMenuSystem) {
        currentOpenMenuSystem->openOrCloseMenu(false);
        return;
    }
    // On a device's screen the key leaves the device, as its use key does.
    if (!gamePaused && playerControllerManager)
        if (auto* devices =
                playerControllerManager->sceneObject().getComponent<usingDevicesSystem>();
            devices && devices->leaveDeviceScreen())
            return;
    pauseGame();
}

void menuPause::inputReturnPauseGameFromGamepad() {
    if (pauseGameInputPaused || pauseCalledFromGameManager) return;
    if (openMenuSystemAssigned && currentOpenMenuSystem) {
        currentOpenMenuSystem->openOrCloseMenu(false);
        return;
    }
    // This handler can leave a pause or step back from a submenu, but never starts a pause from
    // running play.
    if (gamePaused) pauseGame();
}

const engine::MessageTable* menuPause::messageTable() const {
    // Built once on first use, on top of the base class's table, and shared by every hub. Its
    // static lifetime keeps the returned pointer valid. Handlers are found by these strings, so
    // renaming one means changing its senders and scene data too.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputPauseGame", &menuPause::inputPauseGame)
            .add("resetPauseMenuBlurPanel", &menuPause::resetPauseMenuBlurPanel)
            .add("setBlurPanelEnabledState", &menuPause::setBlurPanelEnabledState)
            .add("setIgnoreBlurPanelActiveState", &menuPause::setIgnoreBlurPanelActiveState)
            .add("inputReturnPauseGameFromGamepad", &menuPause::inputReturnPauseGameFromGamepad)
            .add("inputOpenOrClosePlayerMenu", &menuPause::inputOpenOrClosePlayerMenu)
            .add("inputOpenNextPlayerOpenMenu", &menuPause::inputOpenNextPlayerOpenMenu)
            .add("inputOpenPreviousPlayerOpenMenu", &menuPause::inputOpenPreviousPlayerOpenMenu)
            .add("openPlayerOpenMenuByName", &menuPause::openPlayerOpenMenuByName)
            .add("closePlayerMenuByName", &menuPause::closePlayerMenuByName)
            .add("pauseGame", &menuPause::pauseGame)
            .add("restart", &menuPause::restart)
            .add("confirmGoToHomeMenu", &menuPause::confirmGoToHomeMenu)
            .add("confirmExit", &menuPause::confirmExit)
            .add("openPauseMenuByName", &menuPause::openPauseMenuByName)
            .add("closePauseMenuByName", &menuPause::closePauseMenuByName)
            .add("reloadStart", &menuPause::reloadStart)
            .add("death", &menuPause::death)
            .add("getUp", &menuPause::getUp);
    return &table;
}
