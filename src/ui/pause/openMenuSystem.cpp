/*
 * Opens and closes one named menu through the player's pause hub, in a task that may wait before
 * it acts. The open, close and toggle requests all meet in openOrCloseMenu, which makes sure there
 * is a hub, stops the task in progress and starts a new one. On the normal route the hub's other
 * inputs are held from the start of opening until a close has been carried out. The custom action
 * route hands the request over and leaves the hub alone.
 */
#include "src/ui/pause/openMenuSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "src/character/playerComponentsManager.h"
#include "src/ui/pause/customActionOpenMenuSystem.h"
#include "src/ui/pause/menuPause.h"

void openMenuSystem::takeHubFromPlayer() {
    // Clearing the player keeps the hub found earlier, so later requests still go to it.
    if (!currentPlayer) return;
    if (auto* registry = currentPlayer->getComponent<playerComponentsManager>())
        mainMenuPause = registry->getPauseManager();
}

void openMenuSystem::setCurrentPlayer(SceneObject* newPlayer) {
    currentPlayer = newPlayer;
    takeHubFromPlayer();
}

void openMenuSystem::openOrCloseMenu(bool state) {
    if (!openMenuEnabled) return;
    if (!mainMenuPause) takeHubFromPlayer();
    if (!mainMenuPause) {
        engine::Debug::log(
            "WARNING: no player assigned in open menu system, make sure to assign it or send it "
            "through events to the  function set current player");
        return;
    }
    // One task at a time: a close that comes during the opening delay cancels the pending open
    // instead of racing it.
    stopOpenOrCloseMenuCoroutine();
    openCoroutine = startTask(openOrCloseMenuTask(state));
}

void openMenuSystem::stopOpenOrCloseMenuCoroutine() {
    stopTask(openCoroutine);
}

void openMenuSystem::holdHub(menuPause& hub, bool held) {
    if (pauseEscapeMenuKey)
        hub.setPauseGameInputPausedState(held);
    else
        hub.setCurrentOpenMenuSystem(held ? this : nullptr);
    hub.setChangeBetweenIngameMenuPausedState(held);
    if (ignoreBlurMenu) hub.setIgnoreBlurPanelActiveState(held);
}

engine::Task openMenuSystem::openOrCloseMenuTask(bool state) {
    // Set before the wait, so a toggle during the delay reverses the request: with a delay of 2
    // seconds, a second toggle after 1 second asks for a close.
    menuOpened = state;
    const float delay = state ? openMenuDelay : closeMenuDelay;
    if (useCustomActionOpenMenuSystem) {
        if (delay > 0) co_await engine::waitForSeconds(delay);
        if (customActionOpenMenuSystem* action = mainCustomActionOpenMenuSystem.get())
            action->openOrCloseMenu(state, currentPlayer.get());
        co_return;
    }
    // The hold begins before the delay, so the hub's other menu changes are already paused while
    // this menu is pending.
    if (state)
        if (menuPause* hub = mainMenuPause.get()) holdHub(*hub, true);
    if (delay > 0) co_await engine::waitForSeconds(delay);
    // Read again after the wait, since the hub may have gone in the meantime.
    menuPause* hub = mainMenuPause.get();
    if (!hub) co_return;
    // The by-name pause is lifted before the call on closing and set only after it on opening, so
    // this system's own request never goes out under its own pause.
    if (!state) hub->setOpenOrClosePlayerOpenMenuByNamePausedState(false);
    if (openPauseMenu) {
        hub->openOrClosePauseMenuByName(menuToOpenName, menuOpened);
        hub->setOpenOrClosePauseMenuExternallyPausedState(menuOpened);
        hub->setPauseScreenWithoutPausingGameState(menuOpened);
    } else {
        hub->openPlayerOpenMenuByName(menuToOpenName);
    }
    if (state)
        hub->setOpenOrClosePlayerOpenMenuByNamePausedState(true);
    else
        holdHub(*hub, false);
}

const engine::MessageTable* openMenuSystem::messageTable() const {
    // Built on the first call and shared by all instances; it starts from the base table, so the
    // messages of Behaviour stay available.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentPlayer", &openMenuSystem::setCurrentPlayer)
            .add("openMenu", &openMenuSystem::openMenu)
            .add("closeMenu", &openMenuSystem::closeMenu)
            .add("closeMenuIfOpened", &openMenuSystem::closeMenuIfOpened)
            .add("toggleOpenOrCloseMenu", &openMenuSystem::toggleOpenOrCloseMenu);
    return &table;
}
