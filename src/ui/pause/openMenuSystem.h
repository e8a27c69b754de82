// A scene component that opens a named menu for the player who uses it: a player menu, or a
// menu screen of the pause hub shown without pausing, after an optional delay, holding the
// hub's other menu inputs while it is open.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class menuPause;
class customActionOpenMenuSystem;
namespace engine {
class Task;
}

class openMenuSystem : public engine::Behaviour {
  public:
    bool openMenuEnabled = false;
    std::string menuToOpenName;
    // The name is a menu screen of the hub rather than a player menu.
    bool openPauseMenu = false;
    float openMenuDelay = 0;
    float closeMenuDelay = 0;
    // While open, the pause input does nothing (else it closes this menu).
    bool pauseEscapeMenuKey = true;
    bool useCustomActionOpenMenuSystem = false;
    Ref<customActionOpenMenuSystem> mainCustomActionOpenMenuSystem;
    bool ignoreBlurMenu = false;
    bool menuOpened = false;
    Ref<menuPause> mainMenuPause;
    Ref<SceneObject> currentPlayer;

    void setCurrentPlayer(SceneObject* newPlayer);
    void openOrCloseMenu(bool state);
    void openMenu() { openOrCloseMenu(true); }
    void closeMenu() { openOrCloseMenu(false); }
    void closeMenuIfOpened() {
        if (menuOpened) openOrCloseMenu(false);
    }
    void toggleOpenOrCloseMenu() { openOrCloseMenu(!menuOpened); }
    void stopOpenOrCloseMenuCoroutine();
    menuPause* getPauseManager() const { return mainMenuPause.get(); }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle openCoroutine;
    engine::Task openOrCloseMenuTask(bool state);
    void holdHub(menuPause& hub, bool held);
    void takeHubFromPlayer();
};
