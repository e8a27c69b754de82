// The base of the in-game panels that a player opens without pausing (map, crafting and the
// like). A subclass overrides `openOrCloseMenuPanel` (calling this one first) and
// `initializeMenuPanel`.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class menuPause;

class ingameMenuPanel : public engine::Behaviour {
  public:
    std::string menuPanelName;
    bool closeMenuIfGamePaused = true;
    bool playerCanMoveStatePausedOnMenuOpened = true;
    bool useBlurUIPanel = false;
    bool menuPanelOpened = false;
    Ref<SceneObject> menuPanelObject;
    Ref<menuPause> pauseManager;
    bool activateEventsOnOpenState = false;
    bool useEventsOnOpenClostMenu = false;
    Event<> eventOnOpenMenu;
    Event<> eventOnCloseMenu;

    virtual void closeMenuPanelIfOpened();
    // Shows or hides the panel and tells the hub: the player menu's open state, the in-game
    // entry's state and the freezing of the player, camera and HUD.
    virtual void openOrCloseMenuPanel(bool state);
    virtual void openMenuPanelState() {}
    virtual void closeMenuPanelState() {}
    virtual void initializeMenuPanel() {}

    void openOrCloseMenuFromTouch();
    void setPauseManager(menuPause* manager);
    void openNextPlayerOpenMenu();
    void openPreviousPlayerOpenMenu();
    void closePlayerMenuByName(const std::string& menuName);
    void checkEventsOnStateChange(bool state);

    const engine::MessageTable* messageTable() const override;
};
