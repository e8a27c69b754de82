// The hub's player menus: opened by name or input during play, one at a time, freezing the
// player, camera and HUD while open; the game itself keeps running.
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/canvasGroup.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/ingameMenuPanel.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/pause/openMenuSystem.h"

// Opens, closes and steps through the menus a player uses during play. Requests by input or name
// choose an entry of playerMenuInfoList, and activatePlayerMenuInfoEvent fires its event and calls
// its panel, the same way for opening and closing. Open flags live in ingameMenuInfoList, whose
// entries are matched by Name; setIngameMenuOpenedState updates them and the current index.
// playerMenuActive decides whether a request first closes the current menu, and
// enableOrDisablePlayerMenu hands input, camera and HUD over between play and menu.
void menuPause::openOrClosePlayerMenu(bool state, engine::Transform* blurUIParent,
                                      bool useBlurUIPanel) {
    playerMenuActive = state;
    // The controller answers for the open menu: other menus and the weapon editor ask it
    // before they open over this one.
    if (playerController* controller = playerControllerManager.get()) {
        controller->setPlayerMenuActiveState(state);
        controller->setLastTimeMoved();
    }
    if (playerWeaponsManager* weapons = mainWeaponsManager.get()) weapons->setLastTimeMoved();
    // Both the hub's switch and the caller have to agree before the backdrop changes. A caller
    // that opens with false should close with false too, or the close starts a fade-out of a
    // backdrop it never raised.
    if (useBlurUIPanelOnPlayerMenu && useBlurUIPanel)
        changeBlurUIPanelValue(state, blurUIParent, true);
}

void menuPause::setIngameMenuOpenedState(const std::string& ingameMenuName, bool state,
                                         bool activateEvents) {
    for (ingameMenuInfo& entry : ingameMenuInfoList) {
        if (entry.Name != ingameMenuName) continue;
        // Set before the events fire, so a handler that asks inGameWindowOpened already gets the
        // new answer.
        entry.menuOpened = state;
        // The entry's own switch also gates the hub-wide events: without useEventOnOpenClose,
        // checkEventOnOpenCloseInGameMenu is not reached for this menu.
        if (activateEvents && entry.useEventOnOpenClose) {
            if (state)
                entry.eventOnOpen.invoke();
            else
                entry.eventOnClose.invoke();
            checkEventOnOpenCloseInGameMenu(state);
        }
        fadeInGameMenuPanel(entry, !state);
        // Closing sets 1, not the scale found on opening: with customTimeScale 0.2, a game slowed
        // to 0.5 goes to 0.2 and then to 1.
        if (entry.setCustomTimeScale) setTimeScale(state ? entry.customTimeScale : 1);
        if (entry.pauseAIWhenOpenMenu)
            QRN_Utils::pauseOrResumeAIOnScene(state, entry.pauseCharacterPriority);
    }
    for (size_t i = 0; i < playerMenuInfoList.size(); ++i)
        if (playerMenuInfoList[i].Name == ingameMenuName) {
            // The index follows the menu named here even when it was not chosen through
            // playerMenuInfoList, so the next toggle or step acts on this menu. An unknown name
            // leaves the index alone.
            currentPlayerMenuInfoIndex = static_cast<int>(i);
            break;
        }
}

void menuPause::checkEventOnOpenCloseInGameMenu(bool state) {
    if (!useEventOnOpenCloseIngameMenu) return;
    if (state)
        eventOnOpenIngameMenu.invoke();
    else
        eventOnCloseIngameMenu.invoke();
}

void menuPause::enableOrDisablePlayerMenu(bool state, bool pausePlayerMovement,
                                          bool ignoreActionActiveCheck) {
    // A menu opened lets go of what the player holds: its keys work the menu now.
    if (state)
        if (playerInputManager* router = playerInput.get()) router->releaseHeldInputs();
    // showOrHideCursor clears this flag again when it really changes the cursor, so it stays set
    // only if that call returns early and keeps a visible cursor.
    checkLockCursorBetweenMenus = true;
    showOrHideCursor(state);
    // A menu is worked with the pointer: this player's touch controls make way for it and come
    // back when it closes.
    if (playerInputManager* router = playerInput.get()) {
        if (state) {
            // Noted before the switch to other controls, because on closing only this tells
            // whether touch has to be brought back.
            usingTouchControlsPreviously = useTouchControls;
            if (useTouchControls) router->changeControlsType(false);
        } else if (usingTouchControlsPreviously) {
            router->changeControlsType(true);
            // The hide request above may have taken the cursor away, but touch play keeps it
            // visible.
            showOrHideCursor(true);
        }
    }
    changeCameraState(!state);
    playerController* controller = playerControllerManager.get();
    // A driving player is left out: the menu neither stops nor frees his movement.
    if (controller && !controller->driving && pausePlayerMovement) {
        // Movement changes at once when no action runs, when the caller overrides the check, or on
        // closing while the player can still move. The last case covers a menu opened and closed
        // within one action: the opening only queued the stop, so canMove may still be true and
        // the queue just needs clearing.
        if (!controller->actionActive || ignoreActionActiveCheck ||
            (!state && controller->canMove)) {
            // Both queued changes are dropped, so one left by an earlier call cannot act when a
            // later action ends.
            controller->setEnableChangeScriptStateAfterFinishActionState(false);
            controller->setDisableChangeScriptStateAfterFinishActionState(false);
            controller->setCanMoveState(!state);
            controller->resetPlayerControllerInput();
            controller->resetOtherInputFields();
        } else {
            // A running action keeps the player as it is; the controller makes the change when
            // the action ends, so a menu still open then keeps the player still.
            controller->setDisableChangeScriptStateAfterFinishActionState(state);
            controller->setEnableChangeScriptStateAfterFinishActionState(!state);
        }
    }
    usingSubMenu = state;
    if (controller) controller->usingSubMenu = state;
    if (!ignoreChangeHUDElements) {
        enableOrDisableDynamicElementsOnScreen(!state);
        if (playerInputManager* router = playerInput.get())
            router->enableOrDisableScreenActionParent(!state);
    }
    checkEnableOrDisableTouchZoneList(!state);
    showOrHideMouseCursorController(state);
    if (playerInputManager* router = playerInput.get()) router->setUsingPlayerMenuState(state);
}

void menuPause::activatePlayerMenuInfoEvent(int menuInfoIndex) {
    // The current index is passed in unchecked by several callers, so the range is tested here;
    // with an empty list, index 0 does nothing.
    if (menuInfoIndex < 0 || menuInfoIndex >= static_cast<int>(playerMenuInfoList.size())) return;
    playerMenuInfo& entry = playerMenuInfoList[menuInfoIndex];
    // The entry is used again after its event, so handlers must not add or remove entries of
    // playerMenuInfoList.
    entry.currentMenuEvent.invoke();
    if (entry.mainIngameMenuPanelAssigned && entry.mainIngameMenuPanel)
        entry.mainIngameMenuPanel->openOrCloseMenuFromTouch();
}

void menuPause::openOrClosePlayerMenu() {
    // An open menu is closed before the checks below, so neither usingDevice nor menuCanBeUsed can
    // keep it from closing.
    if (playerMenuActive) {
        activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
        return;
    }
    if (usingDevice) return;
    for (size_t i = 0; i < playerMenuInfoList.size(); ++i) {
        const playerMenuInfo& entry = playerMenuInfoList[i];
        if (!entry.menuCanBeUsed) continue;
        // With a default name set to be used, there is no falling back to another menu: if that
        // entry cannot be used, nothing opens.
        if (useDefaultPlayerMenuNameToOpen && entry.Name != defaultPlayerMenuNameToOpen) continue;
        currentPlayerMenuInfoIndex = static_cast<int>(i);
        activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
        return;
    }
    if (showDebugPrint)
        engine::Debug::log(
            "All menus are disabled on the optioon menu can be used, cancelling opening");
}

void menuPause::openPlayerOpenMenuByName(const std::string& menuName) {
    if (openOrClosePlayerOpenMenuByNamePaused) return;
    if (showDebugPrint) engine::Debug::log("selecting menu " + menuName);
    // Opening a menu closes the current one; asking for the open one closes it.
    if (playerMenuActive) {
        // Copied first, because closing can lead to setIngameMenuOpenedState, which writes
        // currentPlayerMenuInfoIndex.
        const int current = currentPlayerMenuInfoIndex;
        activatePlayerMenuInfoEvent(current);
        // If the menu just closed is the one asked for, stop here; the loop below would activate
        // it again.
        if (current >= 0 && current < static_cast<int>(playerMenuInfoList.size()) &&
            playerMenuInfoList[current].Name == menuName)
            return;
    }
    // An unknown or unusable name matches nothing here, so the request then only closes the menu
    // that was open.
    for (size_t i = 0; i < playerMenuInfoList.size(); ++i)
        if (playerMenuInfoList[i].Name == menuName && playerMenuInfoList[i].menuCanBeUsed) {
            currentPlayerMenuInfoIndex = static_cast<int>(i);
            activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
        }
}

void menuPause::closePlayerMenuByName(const std::string& menuName) {
    if (openOrClosePlayerOpenMenuByNamePaused) return;
    for (size_t i = 0; i < playerMenuInfoList.size(); ++i)
        if (playerMenuInfoList[i].Name == menuName && playerMenuInfoList[i].menuCanBeUsed) {
            activatePlayerMenuInfoEvent(static_cast<int>(i));
            return;
        }
}

void menuPause::stepPlayerMenu(int direction) {
    if (changeBetweenIngameMenuPaused || !playerMenuActive || playerMenuInfoList.empty()) return;
    if (playerControllerManager && playerControllerManager->driving) return;
    // One open menu that disallows the previous and next buttons is enough to block the step, and
    // this is checked before anything closes.
    for (const ingameMenuInfo& entry : ingameMenuInfoList)
        if (entry.menuOpened && !entry.canUsePreviousNextMenuButtons) return;
    // Closes the current menu. The search then starts from the index as it stands after the close.
    activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
    const int count = static_cast<int>(playerMenuInfoList.size());
    // The limit ends the search when no entry qualifies; the old menu is then closed and no other
    // opens. After a full round the search reaches the starting entry again, so a sole qualifying
    // menu reopens itself.
    for (int steps = 0; steps < 100; ++steps) {
        // Adding count keeps the remainder from going negative: with 4 entries, stepping back from
        // 0 gives (0 - 1 + 4) % 4 = 3, and stepping on from 3 gives (3 + 1 + 4) % 4 = 0.
        currentPlayerMenuInfoIndex = (currentPlayerMenuInfoIndex + direction + count) % count;
        const playerMenuInfo& entry = playerMenuInfoList[currentPlayerMenuInfoIndex];
        if (entry.menuCanBeUsed && entry.menuCanBeOpenedByPreviousNextMenuButton) {
            activatePlayerMenuInfoEvent(currentPlayerMenuInfoIndex);
            return;
        }
    }
}

void menuPause::openNextPlayerOpenMenu() {
    stepPlayerMenu(1);
}

void menuPause::openPreviousPlayerOpenMenu() {
    stepPlayerMenu(-1);
}

void menuPause::createIngameMenuPanel(int menuInfoIndex) {
    if (inoreCreateIngameMenuPanel || menuInfoIndex < 0 ||
        menuInfoIndex >= static_cast<int>(ingameMenuInfoList.size()))
        return;
    ingameMenuInfo& entry = ingameMenuInfoList[menuInfoIndex];
    // An entry that already has its panel or panel object is left alone, so asking again does not
    // build a second copy.
    if (entry.mainIngameMenuPanelAssigned || !entry.menuPanelPrefab || entry.menuPanelGameObject)
        return;
    SceneObject& created = engine::instantiate(*entry.menuPanelPrefab);
    if (!created.activeSelf()) created.setActive(true);
    if (entry.parentForMenuPanelInstantiated)
        created.transform().setParent(entry.parentForMenuPanelInstantiated.get());
    if (auto* panel = created.getComponent<ingameMenuPanel>()) {
        entry.mainIngameMenuPanel = panel;
        entry.mainIngameMenuPanelAssigned = true;
        // The panel gets its hub before initializeMenuPanel runs, so it can reach the hub from
        // there.
        panel->pauseManager = this;
        // The panel's own setting replaces the one on the entry, here and in the matching
        // playerMenuInfoList entry.
        entry.closeMenuIfGamePaused = panel->closeMenuIfGamePaused;
        panel->initializeMenuPanel();
        setIngameMenuPanelOnPlayerMenuInfoList(panel);
    }
    if (auto* group = created.getComponentInChildren<engine::CanvasGroup>(true)) {
        entry.menuCanvasGroup = group;
        // The object holding the canvas group, which may be a child of the created one, is what
        // the fades show and hide. It starts hidden, so creating a panel does not display it.
        entry.menuPanelGameObject = &group->sceneObject();
        group->sceneObject().setActive(false);
    }
}

void menuPause::checkcreateIngameMenuPanel(const std::string& menuName) {
    for (size_t i = 0; i < ingameMenuInfoList.size(); ++i)
        if (ingameMenuInfoList[i].Name == menuName) {
            createIngameMenuPanel(static_cast<int>(i));
            return;
        }
}

void menuPause::setIngameMenuPanelOnPlayerMenuInfoList(ingameMenuPanel* panel) {
    if (!panel) return;
    for (playerMenuInfo& entry : playerMenuInfoList)
        if (entry.Name == panel->menuPanelName) {
            entry.mainIngameMenuPanel = panel;
            entry.mainIngameMenuPanelAssigned = true;
            entry.closeMenuIfGamePaused = panel->closeMenuIfGamePaused;
            return;
        }
}

ingameMenuPanel* menuPause::getIngameMenuPanelByName(const std::string& menueName) {
    // Returns null for an unknown name and for a menu whose panel has not been assigned, so
    // callers must test the result.
    for (ingameMenuInfo& entry : ingameMenuInfoList)
        if (entry.Name == menueName && entry.mainIngameMenuPanelAssigned)
            return entry.mainIngameMenuPanel.get();
    return nullptr;
}

void menuPause::checkCloseIngameMenusIfOpened() {
    if (ignoreCheckCloseIngameMenusIfOpened || !playerMenuActive) return;
    for (ingameMenuInfo& entry : ingameMenuInfoList) {
        // Closed menus have to be skipped, because the panel call below is the same one that opens
        // them.
        if (!entry.menuOpened) continue;
        entry.closeMenuEvent.invoke();
        if (entry.mainIngameMenuPanelAssigned && entry.mainIngameMenuPanel)
            entry.mainIngameMenuPanel->openOrCloseMenuFromTouch();
    }
}

bool menuPause::inGameWindowOpened() const {
    // The result is true when no in-game menu is open, and false as soon as one is.
    // Point-and-click mode gives false too. Using a device gives false as well, except while
    // driving with no player menu active.
    const bool driving = playerControllerManager && playerControllerManager->driving;
    if (usingDevice && (!driving || playerMenuActive)) return false;
    if (usingPointAndClick) return false;
    for (const ingameMenuInfo& entry : ingameMenuInfoList)
        if (entry.menuOpened) return false;
    return true;
}

bool menuPause::checkIfMenuCanBeUsedByName(const std::string& menuName) const {
    for (const playerMenuInfo& entry : playerMenuInfoList)
        if (entry.Name == menuName) return entry.menuCanBeUsed;
    // A name that is not listed counts as usable, so true does not prove that the menu exists.
    return true;
}

void menuPause::setMenuCanBeUsedState(const std::string& menuName, bool state) {
    for (playerMenuInfo& entry : playerMenuInfoList)
        if (entry.Name == menuName) {
            // Affects later requests only: a menu already open stays open, and
            // openOrClosePlayerMenu can still close it.
            entry.menuCanBeUsed = state;
            return;
        }
}

void menuPause::inputOpenOrClosePlayerMenu() {
    // These two switches hold back the input only; a direct call to openOrClosePlayerMenu passes
    // them by.
    if (changeBetweenIngameMenuPaused || !defaultPlayerMenuInputEnabled) return;
    openOrClosePlayerMenu();
}

void menuPause::inputOpenNextPlayerOpenMenu() {
    // Pausing is not tested here because stepPlayerMenu checks changeBetweenIngameMenuPaused
    // itself.
    if (changeBetweenMenusInputEnabled) openNextPlayerOpenMenu();
}

void menuPause::inputOpenPreviousPlayerOpenMenu() {
    if (changeBetweenMenusInputEnabled) openPreviousPlayerOpenMenu();
}

void menuPause::openPlayerMenuWithBlurPanel(Transform* blurUIParent) {
    if (playerController* controller = playerControllerManager.get())
        controller->setLastTimeMoved();
    // The direction comes from playerMenuActive, so that flag must be up to date before this call;
    // while it is false the backdrop fades out.
    if (useBlurUIPanelOnPlayerMenu) changeBlurUIPanelValue(playerMenuActive, blurUIParent, true);
}

void menuPause::enableOrDisableCanUsePreviousNextMenuButtonsState(bool state,
                                                                  const std::string& menuName) {
    for (ingameMenuInfo& entry : ingameMenuInfoList)
        if (entry.Name == menuName) {
            // Setting false on a menu that is open makes stepPlayerMenu refuse to leave it in
            // either direction.
            entry.canUsePreviousNextMenuButtons = state;
            return;
        }
}

void menuPause::setCurrentOpenMenuSystem(openMenuSystem* opener) {
    currentOpenMenuSystem = opener;
    // Passing null clears the reference and the flag together.
    openMenuSystemAssigned = opener != nullptr;
}
