/*
 * Runs the home screen's named menus from submenuInfoList, whose entries carry their own object,
 * events and opened flag. start first resets the global audio and time state that a level may have
 * left changed. Escape and the open and close messages all go through openOrClosePauseMenuByName,
 * which also keeps subMenuActive in step. loadScene passes the loading-screen settings on to
 * QRN_Utils.
 */
#include "src/ui/sceneLoading/homeMenu.h"

#include "engine/audio/audioListener.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "src/core/utils/QRN_Utils.h"

void homeMenu::start() {
    if (useInitialUIElementSelected)
        QRN_Utils::setSelectedGameObjectOnUI(false, true, initialUIElementSelected.get(), false);
    engine::AudioListener::setPause(false);
    // The physics step goes back with the time scale: a level left during a slowed pause would
    // otherwise hand every later level a shortened step.
    engine::Time::setTimeScale(1);
    engine::Time::setFixedDeltaTime(0.02f);
}

void homeMenu::update() {
    // Escape leads back to the main screen by closing the others; pressed while that screen is
    // already open, it runs its open event again.
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) openPauseMenuByName(mainMenuName);
}

void homeMenu::openOrClosePauseMenuByName(const std::string& menuName, bool state) {
    // The first entry with the name wins, so a duplicate further down can't be reached by name.
    menuPause::submenuInfo* found = nullptr;
    for (menuPause::submenuInfo& entry : submenuInfoList)
        if (entry.Name == menuName) {
            found = &entry;
            break;
        }
    if (!found) return;
    // The others close before the chosen screen opens. Their close events thus run before its open
    // event, and a closing submenu clears subMenuActive before the chosen one sets it; the other
    // order would leave it false with a submenu open.
    if (state)
        for (menuPause::submenuInfo& entry : submenuInfoList) {
            if (&entry == found) continue;
            if (entry.menuGameObject) entry.menuGameObject->setActive(false);
            if (entry.menuOpened) {
                entry.menuOpened = false;
                if (entry.useEventOnClose && entry.eventOnClose.hasBoundCallbacks())
                    entry.eventOnClose.invoke();
            }
            if (entry.isSubMenu) subMenuActive = false;
        }
    // The event runs before the object is switched and the flag written, so its callbacks still
    // see the screen in its former state. Unlike the closing of the others above, it does not look
    // at useEventOnClose or at menuOpened.
    if (state)
        found->eventOnOpen.invoke();
    else
        found->eventOnClose.invoke();
    if (found->menuGameObject && found->menuGameObject->activeSelf() != state)
        found->menuGameObject->setActive(state);
    found->menuOpened = state;
    if (found->isSubMenu) subMenuActive = state;
}

// Closes every screen, but runs the close event only for those marked open. subMenuActive is left
// as it was.
void homeMenu::disableMenuList() {
    for (menuPause::submenuInfo& entry : submenuInfoList) {
        if (entry.menuGameObject) entry.menuGameObject->setActive(false);
        if (entry.menuOpened) {
            entry.menuOpened = false;
            if (entry.useEventOnClose && entry.eventOnClose.hasBoundCallbacks())
                entry.eventOnClose.invoke();
        }
    }
}

void homeMenu::confirmExit() {
    engine::Application::quit();
}

void homeMenu::loadScene(int sceneNumber) {
    QRN_Utils::loadScene(sceneNumber, useLoadScreen, loadScreenScene, sceneToLoadAsyncPrefsName,
                         useLastSceneIndexAsLoadScreen, checkLoadingScreenSceneConfigured,
                         loadingScreenSceneName);
}

const engine::MessageTable* homeMenu::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("openPauseMenuByName", &homeMenu::openPauseMenuByName)
            .add("closePauseMenuByName", &homeMenu::closePauseMenuByName)
            .add("confirmExit", &homeMenu::confirmExit)
            .add("loadScene", &homeMenu::loadScene);
    return &table;
}
