// The per-player pause and menu hub. This declaration holds what the framework core and the
// input layer read and call; the menus themselves are built with the menus subsystem.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class editControlPosition;

class menuPause : public engine::Behaviour {
  public:
    struct canvasInfo {
        std::string Name;
        Ref<Canvas> mainCanvas;
        Ref<CanvasScaler> mainCanvasScaler;
    };

    bool gamePaused = false;
    bool useTouchControls = false;
    Ref<Canvas> mainCanvas;
    Ref<Camera> mainCanvasCamera;
    std::vector<canvasInfo> canvasInfoList;
    bool inoreCreateIngameMenuPanel = false;
    bool usingPointAndClick = false;
    Ref<editControlPosition> editControlPositionManager;

    // Ends paused when `state` is true and running when false, as a pause started by the game
    // manager; nothing while the menu's object is inactive.
    void setMenuPausedState(bool state);
    // The pause toggle.
    void pause();
    void confirmGoToHomeMenu();
    void addNewCanvasToList(Canvas* newCanvas);
    canvasInfo* getCanvasInfoListByCanvasObject(Canvas* canvasToSearch);
    void setCanvasInfo(bool creatingCharactersOnEditor);
    void enableOrDisableDynamicElementsOnScreen(bool state);
    void enableOrDisableDynamicElementsOnScreenFromEditor(bool state);
    void enableOrDisablePlayerHUD(bool state);
    void reloadStart();
    void updateTouchButtonsComponents();
    void setUseTouchControlsStateFromEditor(bool state);
    void showOrHideCursor(bool value);
    void changeCursorState(bool state);
    void showOrHideMouseCursorController(bool state);

    // The system mouse cursor.
    static void setCursorVisibleState(bool state);
    static void setCursorLockState(bool state);
    static bool isCursorVisible();
    static bool isCursorLocked();

    // Run-time state of the HUD and of the on-screen dynamic elements.
    bool playerHUDActive = true;
    bool dynamicElementsOnScreenActive = true;

  private:
    bool pauseCalledFromGameManager = false;
};
