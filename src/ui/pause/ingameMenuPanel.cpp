/*
 * Opens and closes an in-game panel and keeps the pause hub, events and canvas order in step with
 * it. Every route to opening or closing here ends in the virtual openOrCloseMenuPanel, which
 * records the state, switches the object, informs the hub, then runs the subclass hook and the
 * events. Sub-panels are a separate matter: they are found by their button and swapped with a
 * substitute. The hub arrives through setPauseManager; without one, the hub steps are skipped and
 * the rest still runs.
 */
#include "src/ui/pause/ingameMenuPanel.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/canvas.h"
#include "src/camera/playerCamera.h"
#include "src/ui/pause/menuPause.h"

void ingameMenuPanel::closeMenuPanelIfOpened() {
    if (menuPanelOpened) openOrCloseMenuPanel(false);
}

void ingameMenuPanel::openOrCloseMenuPanel(bool state) {
    // Recorded first, so that code called from the steps below already sees the new state.
    menuPanelOpened = state;
    if (menuPanelObject && menuPanelObject->activeSelf() != state)
        menuPanelObject->setActive(state);
    if (menuPause* hub = pauseManager.get()) {
        hub->openOrClosePlayerMenu(state, menuPanelObject ? &menuPanelObject->transform() : nullptr,
                                   useBlurUIPanel);
        hub->setIngameMenuOpenedState(menuPanelName, state, activateEventsOnOpenState);
        hub->enableOrDisablePlayerMenu(state, playerCanMoveStatePausedOnMenuOpened, false);
        // The camera's reticle makes way for the open panel.
        if (playerCamera* camera = hub->playerCameraManager.get())
            camera->checkUpdateReticleActiveState(state);
    }
    if (state)
        openMenuPanelState();
    else
        closeMenuPanelState();
    checkEventsOnStateChange(state);
    // A drag left running would keep moving a closed panel, which would also stay under the moving
    // parent.
    if (!state && movingPanelActive) disableMovePanel();
    if (setSortOrderOnOpenCloseMenu) {
        // Looked up when first needed and then kept; if this object has no canvas either, the
        // order is left alone.
        if (!mainCanvas) mainCanvas = getComponent<Canvas>();
        if (Canvas* canvas = mainCanvas.get())
            canvas->sortingOrder = state ? sortOrderOnMenuOpened : sortOrderOnMenuClosed;
    }
}

// Returns a pointer into menuPanelInfoList, good only until the list is resized. If entries share
// a button, the first one wins.
ingameMenuPanel::menuPanelInfo* ingameMenuPanel::panelOfButton(SceneObject* buttonObject) {
    if (!enableDisablePanelsEnabled || !buttonObject) return nullptr;
    for (menuPanelInfo& panel : menuPanelInfoList)
        if (panel.mainPanelButton.get() == buttonObject) return &panel;
    return nullptr;
}

void ingameMenuPanel::toggleMenuPanelActiveState(SceneObject* buttonObject) {
    menuPanelInfo* panel = panelOfButton(buttonObject);
    if (!panel || !panel->mainPanel) return;
    // The main panel's own active flag is the state toggled, so an entry without a main panel
    // cannot be toggled, though setMenuPanelActiveState still switches its substitute.
    const bool state = !panel->mainPanel->activeSelf();
    panel->mainPanel->setActive(state);
    if (panel->disabledPanel) panel->disabledPanel->setActive(!state);
}

void ingameMenuPanel::setMenuPanelActiveState(bool state, SceneObject* buttonObject) {
    menuPanelInfo* panel = panelOfButton(buttonObject);
    if (!panel) return;
    if (panel->mainPanel) panel->mainPanel->setActive(state);
    if (panel->disabledPanel) panel->disabledPanel->setActive(!state);
}

void ingameMenuPanel::openOrCloseAllMenuPanels(bool state) {
    // Goes through the button lookup, so entries without a button are passed over, and nothing
    // happens unless enableDisablePanelsEnabled is set.
    for (size_t i = 0; i < menuPanelInfoList.size(); ++i)
        setMenuPanelActiveState(state, menuPanelInfoList[i].mainPanelButton.get());
}

void ingameMenuPanel::openOrCloseMenuFromTouch() {
    openOrCloseMenuPanel(!menuPanelOpened);
    // Reports the state again with the last argument fixed at true, where openOrCloseMenuPanel
    // passes activateEventsOnOpenState. The member is read afresh because an override may have
    // left it unchanged.
    if (menuPause* hub = pauseManager.get())
        hub->setIngameMenuOpenedState(menuPanelName, menuPanelOpened, true);
}

void ingameMenuPanel::setPauseManager(menuPause* manager) {
    // Stored before the hook runs, so an override of initializeMenuPanel can already use the hub.
    pauseManager = manager;
    initializeMenuPanel();
}

void ingameMenuPanel::openNextPlayerOpenMenu() {
    if (menuPause* hub = pauseManager.get()) hub->openNextPlayerOpenMenu();
}

void ingameMenuPanel::openPreviousPlayerOpenMenu() {
    if (menuPause* hub = pauseManager.get()) hub->openPreviousPlayerOpenMenu();
}

void ingameMenuPanel::closePlayerMenuByName(const std::string& menuName) {
    if (menuPause* hub = pauseManager.get()) hub->closePlayerMenuByName(menuName);
}

void ingameMenuPanel::checkEventsOnStateChange(bool state) {
    if (!useEventsOnOpenClostMenu) return;
    if (state)
        eventOnOpenMenu.invoke();
    else
        eventOnCloseMenu.invoke();
}

const engine::MessageTable* ingameMenuPanel::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("openOrCloseMenuFromTouch", &ingameMenuPanel::openOrCloseMenuFromTouch)
            .add("openNextPlayerOpenMenu", &ingameMenuPanel::openNextPlayerOpenMenu)
            .add("openPreviousPlayerOpenMenu", &ingameMenuPanel::openPreviousPlayerOpenMenu)
            .add("closePlayerMenuByName", &ingameMenuPanel::closePlayerMenuByName)
            .add("closeMenuPanelIfOpened", &ingameMenuPanel::closeMenuPanelIfOpened)
            .add("enableMovePanel", &ingameMenuPanel::enableMovePanel)
            .add("disableMovePanel", &ingameMenuPanel::disableMovePanel)
            .add("toggleMenuPanelActiveState", &ingameMenuPanel::toggleMenuPanelActiveState)
            .add("setMenuPanelActive", &ingameMenuPanel::setMenuPanelActive)
            .add("setMenuPanelDeactive", &ingameMenuPanel::setMenuPanelDeactive)
            .add("openOrCloseAllMenuPanels", &ingameMenuPanel::openOrCloseAllMenuPanels);
    return &table;
}
