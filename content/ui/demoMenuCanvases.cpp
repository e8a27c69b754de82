#include "content/ui/demoMenuCanvases.h"

#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/ui/homeMenu.h"
#include "src/ui/menuPause.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

menuPause::submenuInfo screen(const std::string& name, SceneObject& object, engine::Button& first) {
    menuPause::submenuInfo info;
    info.Name = name;
    info.menuGameObject = &object;
    info.setSelectedUIGameObjectOnOpenMenu = true;
    info.UIGameObjectToSelectOnOpenMenu = &first.sceneObject();
    return info;
}

}  // namespace

void buildPauseCanvas(menuPause& hub) {
    SceneObject& root = menuCanvas("Pause Canvas", 10);
    hub.mainCanvas = root.getComponent<engine::Canvas>();
    hub.addNewCanvasToList(hub.mainCanvas.get());

    // The full-screen fade: the level fades in from black, and the paused game shows dimmed.
    SceneObject& fade = menuPanel(root, "Black Bottom Image", Vector2(0, 0), Color(0, 0, 0, 1));
    fade.getComponent<engine::Image>()->raycastTarget = false;
    hub.blackBottomImage = fade.getComponent<engine::Image>();

    SceneObject& pause =
        menuPanel(root, "Pause Menu", Vector2(420, 400), Color(0.05f, 0.07f, 0.1f, 0.92f));
    menuLabel(pause, "Paused", Vector2(0, 140), 40);
    engine::Button& resume = menuButton(pause, "Resume Button", "Resume", Vector2(0, 50));
    resume.onClick.addPersistentListener(hub, &menuPause::pauseGame);
    engine::Button& restart = menuButton(pause, "Restart Button", "Restart", Vector2(0, -20));
    restart.onClick.addPersistentListener(hub, &menuPause::restart);
    engine::Button& home = menuButton(pause, "Home Button", "Home", Vector2(0, -90));
    home.onClick.addPersistentListener(hub, &menuPause::confirmGoToHomeMenu);
    pause.setActive(false);
    hub.pauseMenu = &pause;

    SceneObject& death =
        menuPanel(root, "Die Menu", Vector2(420, 260), Color(0.25f, 0.03f, 0.03f, 0.92f));
    menuLabel(death, "You died", Vector2(0, 70), 40);
    engine::Button& again = menuButton(death, "Try Again Button", "Restart", Vector2(0, -10));
    again.onClick.addPersistentListener(hub, &menuPause::restart);
    engine::Button& leave = menuButton(death, "Leave Button", "Home", Vector2(0, -80));
    leave.onClick.addPersistentListener(hub, &menuPause::confirmGoToHomeMenu);
    death.setActive(false);

    hub.submeneInfoList = {screen(hub.mainPauseMenuName, pause, resume),
                           screen(hub.mainDeathMenuName, death, again)};
}

void buildHomeCanvas(homeMenu& menu, int levelIndex) {
    SceneObject& root = menuCanvas("Home Canvas", 0);
    menuPanel(root, "Backdrop", Vector2(0, 0), Color(0.06f, 0.09f, 0.14f, 1))
        .getComponent<engine::Image>()
        ->raycastTarget = false;

    SceneObject& main = menuPanel(root, "Main Menu", Vector2(480, 440), Color(0, 0, 0, 0.35f));
    menuLabel(main, "Outpost", Vector2(0, 160), 52);
    engine::Button& start = menuButton(main, "Start Button", "Start", Vector2(0, 50));
    start.onClick.addPersistentListener(menu, &homeMenu::loadScene, levelIndex);
    engine::Button& options = menuButton(main, "Options Button", "Options", Vector2(0, -20));
    options.onClick.addPersistentListener(menu, &homeMenu::openPauseMenuByName,
                                          std::string("Options"));
    engine::Button& quit = menuButton(main, "Quit Button", "Quit", Vector2(0, -90));
    quit.onClick.addPersistentListener(menu, &homeMenu::confirmExit);

    // The options screen is a placeholder until the options editor exists: it says so and
    // leads back.
    SceneObject& optionsScreen =
        menuPanel(root, "Options", Vector2(480, 300), Color(0, 0, 0, 0.35f));
    menuLabel(optionsScreen, "Options", Vector2(0, 90), 40);
    menuLabel(optionsScreen, "Nothing to set yet", Vector2(0, 20), 24);
    engine::Button& back = menuButton(optionsScreen, "Back Button", "Back", Vector2(0, -70));
    back.onClick.addPersistentListener(menu, &homeMenu::openPauseMenuByName,
                                       std::string("Main Menu"));
    optionsScreen.setActive(false);

    menu.submenuInfoList = {screen(menu.mainMenuName, main, start),
                            screen("Options", optionsScreen, back)};
    menu.submenuInfoList[0].menuOpened = true;
    menu.useInitialUIElementSelected = true;
    menu.initialUIElementSelected = &start.sceneObject();
}

}  // namespace content
