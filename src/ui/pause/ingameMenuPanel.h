// The base of the in-game panels that a player opens without pausing (map, crafting and the
// like). A subclass overrides `openOrCloseMenuPanel` (calling this one first) and
// `initializeMenuPanel`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class menuPause;
namespace engine {
class RectTransform;
class Task;
}  // namespace engine

class ingameMenuPanel : public engine::Behaviour {
  public:
    // A sub-panel shown by its button, with the panel shown instead while it is hidden.
    struct menuPanelInfo {
        std::string Name;
        Ref<SceneObject> mainPanel;
        Ref<SceneObject> disabledPanel;
        Ref<SceneObject> mainPanelButton;
    };

    std::string menuPanelName;
    bool closeMenuIfGamePaused = true;
    bool playerCanMoveStatePausedOnMenuOpened = true;
    bool useBlurUIPanel = false;
    bool menuPanelOpened = false;
    // The canvas (`mainCanvas`, else one on this object) goes to these sorting orders.
    bool setSortOrderOnOpenCloseMenu = false;
    int sortOrderOnMenuOpened = 0;
    int sortOrderOnMenuClosed = 0;
    Ref<Canvas> mainCanvas;
    bool enableDisablePanelsEnabled = false;
    std::vector<menuPanelInfo> menuPanelInfoList;
    Ref<SceneObject> menuPanelObject;
    Ref<menuPause> pauseManager;
    bool activateEventsOnOpenState = false;
    bool useEventsOnOpenClostMenu = false;
    Event<> eventOnOpenMenu;
    Event<> eventOnCloseMenu;
    // Dragging: the panel hangs under `mainPanelToMoveTransform`, which follows the pointer
    // (a finger, or the mouse as one) and stays this many pixels inside the screen.
    bool movePanelsEnabled = false;
    Ref<engine::RectTransform> mainPanelToMoveTransform;
    float screenLimitOffset = 20;
    bool useScreenLimitOffsets = false;
    float leftScreenLimitOffset = 0;
    float rightScreenLimitOffset = 0;
    float upScreenLimitOffset = 0;
    float downScreenLimitOffset = 0;
    bool movingPanelActive = false;
    Vector2 newPosition;
    Vector2 screenLimit;
    Vector2 currentScreenLimitOffset;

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

    // Starts dragging `panelToMove` (with `movePanelsEnabled` and no drag running).
    void enableMovePanel(engine::RectTransform* panelToMove);
    // Ends the drag and puts the panel back under its former parent.
    void disableMovePanel();
    void updatePanelPosition();
    void updateSystem() { updatePanelPosition(); }
    void stopUpdateCoroutine();

    // Sub-panels, found by their button (with `enableDisablePanelsEnabled`).
    void toggleMenuPanelActiveState(SceneObject* buttonObject);
    void setMenuPanelActiveState(bool state, SceneObject* buttonObject);
    void setMenuPanelActive(SceneObject* buttonObject) {
        setMenuPanelActiveState(true, buttonObject);
    }
    void setMenuPanelDeactive(SceneObject* buttonObject) {
        setMenuPanelActiveState(false, buttonObject);
    }
    void openOrCloseAllMenuPanels(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    menuPanelInfo* panelOfButton(SceneObject* buttonObject);
    bool touchPlatform = false;
    engine::TaskHandle updateCoroutine;
    Ref<Transform> previousParent;
    Ref<engine::RectTransform> currentPanelToMove;
    engine::Task dragTask();
};
