// The per-player pause and menu hub: the player's pause state and the time scale while paused,
// the named menu screens (one open at a time), the system cursor, the screen fade, the HUD
// switches and the death, restart, return-home and quit flows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class editControlPosition;
class timeBullet;
class ingameMenuPanel;
class gameManager;
class inputManager;
class playerInputManager;
class playerController;
class playerCamera;
class playerWeaponsManager;
class playerHealthBarManagementSystem;
class playerScreenObjectivesSystem;
class playerPickupIconManager;
class playerHUDManager;
namespace engine {
class CanvasGroup;
class Image;
class Task;
}  // namespace engine

class openMenuSystem;
class menuPause : public engine::Behaviour {
  public:
    // A named menu screen with its open and close callback lists.
    struct submenuInfo {
        std::string Name;
        Ref<SceneObject> menuGameObject;
        bool isSubMenu = false;
        bool setSelectedUIGameObjectOnOpenMenu = false;
        Ref<SceneObject> UIGameObjectToSelectOnOpenMenu;
        bool menuOpened = false;
        bool useEventOnOpen = false;
        Event<> eventOnOpen;
        bool useEventOnClose = false;
        Event<> eventOnClose;
    };
    // The last cursor visibility and camera usability around menu changes.
    struct cursorStateInfo {
        bool currentVisible = false;
        bool previousVisible = false;
        bool currentCameraEnabled = false;
        bool previousCameraEnabled = false;
    };
    // A menu reachable by the player-menu inputs, in cycling order.
    struct playerMenuInfo {
        std::string Name;
        bool menuCanBeUsed = true;
        bool menuCanBeOpenedByPreviousNextMenuButton = true;
        Ref<ingameMenuPanel> mainIngameMenuPanel;
        bool mainIngameMenuPanelAssigned = false;
        bool closeMenuIfGamePaused = false;
        Event<> currentMenuEvent;
    };
    // An in-game panel known by name.
    struct ingameMenuInfo {
        std::string Name;
        bool canUsePreviousNextMenuButtons = true;
        bool menuOpened = false;
        bool mainIngameMenuPanelAssigned = false;
        bool closeMenuIfGamePaused = false;
        // The panel fades in and out through this group (with the hub's `useCanvasGroup`).
        bool useMenuCanvasGroup = false;
        Ref<engine::CanvasGroup> menuCanvasGroup;
        Ref<SceneObject> menuPanelGameObject;
        Ref<SceneObject> menuPanelPrefab;
        Ref<engine::Transform> parentForMenuPanelInstantiated;
        Ref<ingameMenuPanel> mainIngameMenuPanel;
        bool setCustomTimeScale = false;
        float customTimeScale = 0;
        bool pauseAIWhenOpenMenu = false;
        int pauseCharacterPriority = 1;
        bool useEventOnOpenClose = false;
        Event<> eventOnOpen;
        Event<> eventOnClose;
        Event<> closeMenuEvent;
        // The running fade of this panel; a new fade stops it first.
        engine::TaskHandle menuPanelFadeCoroutine;
    };
    struct canvasInfo {
        std::string Name;
        Ref<Canvas> mainCanvas;
        Ref<CanvasScaler> mainCanvasScaler;
    };

    // Settings.
    bool menuPauseEnabled = false;
    bool activateDeathMenuWhenPlayeDies = true;
    bool closeOnlySubMenuIfOpenOnEscape = false;
    int sceneNumberForHomeMenu = 0;
    bool saveGameAutomaticallyOnReturnToHome = false;
    bool pauseAudioListenerOnGamePaused = true;
    float timeScaleOnGamePaused = 0;
    bool ignoreChangeFixedDeltaTime = false;
    bool ignoreSelectUIOnGamepadOnUINavigation = false;
    bool fadeScreenActive = true;
    float fadeScreenSpeed = 2;
    std::vector<submenuInfo> submeneInfoList;
    std::vector<playerMenuInfo> playerMenuInfoList;
    std::vector<ingameMenuInfo> ingameMenuInfoList;
    bool useDefaultPlayerMenuNameToOpen = false;
    std::string defaultPlayerMenuNameToOpen;
    bool defaultPlayerMenuInputEnabled = true;
    bool changeBetweenMenusInputEnabled = true;
    // In-game panel fades, alpha per second.
    bool useCanvasGroup = false;
    float fadeOnPanelSpeed = 0;
    float fadeOffPanelSpeed = 0;
    bool useEventOnOpenCloseIngameMenu = false;
    Event<> eventOnOpenIngameMenu;
    Event<> eventOnCloseIngameMenu;
    std::string mainPauseMenuName = "Pause Menu";
    std::string mainDeathMenuName = "Die Menu";
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;
    std::string loadingScreenSceneName = "Loading Screen Scene";
    bool useCustomSceneIndexOnRestartGame = false;
    int customSceneIndexOnRestartGame = 0;
    std::vector<Ref<SceneObject>> touchZoneList;
    bool inputHelpMenuEnabled = false;
    Ref<SceneObject> inputHelpMenuGameObject;
    bool mechanicsHelpMenuEnabled = false;
    Ref<SceneObject> mechanicsHelpMenuGameObject;
    Event<bool> eventToEnableOrDisableAllPlayerHUD;
    Event<bool> eventToEnableOrDisableSecondaryPlayerHUD;
    Event<bool> eventToEnableOrDisableAllVehicleHUD;
    bool pauseAIWhenPauseMenuOpened = false;
    int pauseCharacterPriority = 1;
    bool useEventsOnPauseResume = false;
    Event<> eventOnPauseGame;
    Event<> eventOnResumeGame;
    std::vector<canvasInfo> canvasInfoList;
    bool showDebugPrint = false;
    // The blurred backdrop behind menus: its blur amount (material float "_Size") and its tint
    // alpha (0-255 units) move toward their shown values at these rates.
    bool blurPanelEnabled = true;
    bool useBlurUIPanelOnPlayerMenu = false;
    bool useBlurUIPanelOnPause = false;
    Ref<SceneObject> blurUIPanel;
    Ref<Material> blurUIPanelMaterial;
    Ref<engine::Image> blurUIPanelImage;
    Ref<Transform> blurUIPanelParent;
    float blurUIPanelValue = 4.4f;
    float blurUIPanelSpeed = 10;
    float blurUIPanelAlphaSpeed = 10;
    float blurUIPanelAlphaValue = 120;

    // References set in scene data or found at creation.
    Ref<SceneObject> touchPanel;
    Ref<SceneObject> pauseMenu;
    Ref<Transform> pauseMenuParent;
    Ref<engine::Image> blackBottomImage;
    Ref<SceneObject> dynamicUIElementsParent;
    Ref<Canvas> mainCanvas;
    Ref<Camera> mainCanvasCamera;
    Ref<gameManager> mainGameManager;
    Ref<inputManager> input;
    Ref<playerInputManager> playerInput;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<editControlPosition> editControlPositionManager;
    Ref<timeBullet> timeManager;
    // The player's weapons manager: a pause or a menu restarts its fire and move timers.
    Ref<playerWeaponsManager> mainWeaponsManager;
    // The player's drawers of floating health bars, objective markers and pickup icons,
    // wherever the HUD places them: set by scene data, else found at creation.
    Ref<playerHealthBarManagementSystem> mainPlayerHealthBarManager;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;
    Ref<playerPickupIconManager> mainPlayerPickupIconManager;
    // The player's HUD manager (the HUD groups and the vehicle HUD): set by scene data, else
    // taken from the player's registry at creation.
    Ref<playerHUDManager> mainPlayerHUDManager;

    // Run-time state.
    cursorStateInfo cursorState;
    int currentPlayerMenuInfoIndex = 0;
    bool changeBetweenIngameMenuPaused = false;
    bool openOrClosePlayerOpenMenuByNamePaused = false;
    bool ignoreCheckCloseIngameMenusIfOpened = false;
    bool ignoreChangeHUDElements = false;
    bool gamePaused = false;
    bool subMenuActive = false;
    bool usingSubMenu = false;
    bool playerMenuActive = false;
    bool useTouchControls = false;
    bool usingDevice = false;
    bool dead = false;
    bool pauseGameInputPaused = false;
    bool regularTimeScaleActive = true;
    bool openOrClosePauseMenuExternallyPaused = false;
    bool inoreCreateIngameMenuPanel = false;
    bool usingPointAndClick = false;
    bool showGUI = false;
    float alpha = 0;
    bool mouseButtonPressPaused = false;
    float timeToResetCursorAfterDisable = 0.1f;
    float lastTimeCursorDisabled = 10;
    bool checkLockCursorBetweenMenus = false;
    int fadeScreenDirection = -1;
    float fadeScreenTarget = 0;
    bool externalFadeScreenActive = false;
    bool ignoreDeathStateOnMenuPauseState = false;
    bool inputHelpMenuEnabledState = false;
    bool mechanicsHelpMenuEnabledState = false;
    bool playerHUDActive = true;
    bool dynamicElementsOnScreenActive = true;
    bool blurUIPanelActive = false;
    bool ignoreBlurPanelActive = false;
    bool usingTouchControlsPreviously = false;
    // A menu opener registered while open: the pause input closes its menu.
    bool openMenuSystemAssigned = false;
    Ref<openMenuSystem> currentOpenMenuSystem;
    bool ignoreDisableTouchZoneList = false;
    bool ignoreHideCursorOnClickActive = false;
    bool ignoreShowOrHideMouseCursorAndPauseHideCheckOnClickExternally = false;

    void awake() override;
    void onDisable() override;
    void start() override;
    void update() override;

    // Pause and time.
    // The pause menu's back and pause action: from a submenu back to the pause screen, else
    // the pause toggle.
    void pauseGame();
    void pause();
    // Closes the open in-game menus: those that do not stay open over a pause, or (`all`)
    // every one, as a death ends every use.
    void closeOpenIngameMenus(bool all);
    // Ends paused when `state` is true and running when false, as a pause started by the
    // roster; nothing while the parent of the hub's object is inactive.
    void setMenuPausedState(bool state);
    bool isMenuPaused() const { return gamePaused; }
    bool isGamePaused() const;
    bool isLoadGameEnabled() const;
    // The global time scale; the physics step follows it (0.02 s x scale) unless the scale is
    // 0 or `ignoreChangeFixedDeltaTime` is set.
    void setTimeScale(float newValue);
    // The hub's clocks: scaled at time scale 1, unscaled otherwise, so fades and cursor timers
    // keep running during a pause.
    float getTimeTime() const;
    float getDeltaTime() const;
    bool isRegularTimeScaleActive() const { return regularTimeScaleActive; }
    void setGameVolume(float newValue);

    // Named menu screens.
    void openOrClosePauseMenuByName(const std::string& menuName, bool state);
    void openPauseMenuByName(const std::string& menuName);
    void closePauseMenuByName(const std::string& menuName);
    void disableMenuList();
    void enterSubMenu();
    void exitSubMenu();
    void setSelectedUIGameObject(SceneObject* obj);
    // Shows a pause-style screen without stopping time.
    void setPauseScreenWithoutPausingGameState(bool state);

    // Cursor.
    void showOrHideCursor(bool value);
    static void setCursorVisibleState(bool state);
    static void setCursorLockState(bool state);
    static bool isCursorVisible();
    static bool isCursorLocked();
    void setCurrentCursorState(bool state) { cursorState.currentVisible = state; }
    void setPreviousCursorState(bool state) { cursorState.previousVisible = state; }
    void setCurrentCameraState(bool state) { cursorState.currentCameraEnabled = state; }
    void setPreviousCameraState(bool state) { cursorState.previousCameraEnabled = state; }
    void showOrHideMouseCursorController(bool state);
    void setMouseButtonPressPausedState(bool state) { mouseButtonPressPaused = state; }
    void setIgnoreHideCursorOnClickActiveState(bool state) {
        ignoreHideCursorOnClickActive = state;
    }
    // Shows or hides both cursors and holds the click-to-hide check while shown.
    void showOrHideMouseCursorAndPauseHideCheckOnClickExternally(bool state);
    void setMouseCursorControllerSpeedOnGameValue(float newValue);
    void setOriginalMouseCursorControllerSpeedOnGameValue();
    bool isUsingGamepad() const;

    // Camera.
    void changeCameraState(bool state);
    void changeCursorState(bool state);
    void checkUpdateReticleActiveState(bool state);
    Transform* getMainCameraTransform() const;

    // Touch controls.
    void enableOrDisableTouchControls(bool state);
    void switchControls();
    bool isUsingTouchControls() const { return useTouchControls; }
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    void setUseTouchControlsStateFromEditor(bool state);
    // The touch switch outside the pause screen (no pause toggle).
    void enableOrDisableTouchControlsOutOfPauseMenu(bool state);
    // Vehicles' own screens: false puts touch controls away, true brings back what was on.
    void checkTouchControls(bool state);
    void enableOrDisableTouchControlsExternally(bool state);
    void checkEnableOrDisableTouchZoneList(bool state);
    void setIgnoreDisableTouchZoneListState(bool state) { ignoreDisableTouchZoneList = state; }
    void updateTouchButtonsComponents();

    // Screen fade.
    void activateFadePanelBackgroundIn();
    void activateFadePanelBackgroundOut();
    void setCustomFadeScreenSpeed(float value) { fadeScreenSpeed = value; }

    // Blurred backdrop: shown behind `blurUIParent` (as its first child, so it draws behind the
    // menu) or hidden back under its resting parent, blending over a few frames.
    void changeBlurUIPanelValue(bool state, Transform* blurUIParent, bool useBlurUIPanel);
    void resetPauseMenuBlurPanel();
    void setBlurPanelEnabledState(bool state) { blurPanelEnabled = state; }
    void setIgnoreBlurPanelActiveState(bool state) { ignoreBlurPanelActive = state; }
    // Fades an in-game panel's canvas group in (`fadingPanel` false) or out, then hides it.
    void fadeInGameMenuPanel(ingameMenuInfo& entry, bool fadingPanel);

    // HUD.
    void enableOrDisablePlayerHUD(bool state);
    void enableOrDisableSecondaryPlayerHUD(bool state);
    void enableOrDisableVehicleHUD(bool state);
    void enableOrDisableDynamicElementsOnScreen(bool state);
    void enableOrDisableDynamicElementsOnScreenFromEditor(bool state);
    void pauseOrResumeShowHealthSliders(bool state);
    void pauseOrResumeShowObjectives(bool state);
    void pauseOrResumeShowIcons(bool state);
    void enableOrDisableDynamicUIElementsParent(bool state);
    void setIgnoreChangeHUDElementsState(bool state) { ignoreChangeHUDElements = state; }

    // Death and scene flow.
    void death();
    void getUp();
    void restart();
    void confirmGoToHomeMenu();
    void confirmExit();
    void stopEditorOrGame() { confirmExit(); }
    void setIgnoreDeathStateOnMenuPauseState(bool state) {
        ignoreDeathStateOnMenuPauseState = state;
    }
    static int getCurrentActiveSceneIndex();

    // Player menus: opened during play without pausing, one at a time.
    void openOrClosePlayerMenu(bool state, engine::Transform* blurUIParent, bool useBlurUIPanel);
    void setIngameMenuOpenedState(const std::string& ingameMenuName, bool state,
                                  bool activateEvents);
    void enableOrDisablePlayerMenu(bool state, bool pausePlayerMovement,
                                   bool ignoreActionActiveCheck);
    // The default player-menu action: closes the open menu, else opens the default one.
    void openOrClosePlayerMenu();
    void openPlayerOpenMenuByName(const std::string& menuName);
    void closePlayerMenuByName(const std::string& menuName);
    void openNextPlayerOpenMenu();
    void openPreviousPlayerOpenMenu();
    void activatePlayerMenuInfoEvent(int menuInfoIndex);
    void createIngameMenuPanel(int menuInfoIndex);
    void checkcreateIngameMenuPanel(const std::string& menuName);
    void setIngameMenuPanelOnPlayerMenuInfoList(ingameMenuPanel* panel);
    ingameMenuPanel* getIngameMenuPanelByName(const std::string& menueName);
    void checkCloseIngameMenusIfOpened();
    bool inGameWindowOpened() const;
    bool checkIfMenuCanBeUsedByName(const std::string& menuName) const;
    void setMenuCanBeUsedState(const std::string& menuName, bool state);
    void setEnabledMenuCanBeUsedState(const std::string& menuName) {
        setMenuCanBeUsedState(menuName, true);
    }
    void setDisabledMenuCanBeUsedState(const std::string& menuName) {
        setMenuCanBeUsedState(menuName, false);
    }
    void checkEventOnOpenCloseInGameMenu(bool state);
    // Stamps the player's last move and matches the blurred backdrop to the player menu.
    void openPlayerMenuWithBlurPanel(Transform* blurUIParent);
    void enableOrDisableCanUsePreviousNextMenuButtonsState(bool state, const std::string& menuName);
    void enableCanUsePreviousNextMenuButtonsState(bool state, const std::string& menuName) {
        (void)state;
        enableOrDisableCanUsePreviousNextMenuButtonsState(true, menuName);
    }
    void disableCanUsePreviousNextMenuButtonsState(bool state, const std::string& menuName) {
        (void)state;
        enableOrDisableCanUsePreviousNextMenuButtonsState(false, menuName);
    }
    void setCurrentOpenMenuSystem(openMenuSystem* opener);
    void inputOpenOrClosePlayerMenu();
    void inputOpenNextPlayerOpenMenu();
    void inputOpenPreviousPlayerOpenMenu();

    // Canvases.
    void addNewCanvasToList(Canvas* newCanvas);
    canvasInfo* getCanvasInfoListByCanvasObject(Canvas* canvasToSearch);
    void setCanvasInfo(bool creatingCharactersOnEditor);
    std::vector<canvasInfo>& getCanvasInfoList() { return canvasInfoList; }
    Canvas* getMainCanvas() const { return mainCanvas.get(); }
    CanvasScaler* getMainCanvasScaler() const;
    Camera* getMainCanvasCamera() const { return mainCanvasCamera.get(); }
    Vector2 getMainCanvasSizeDelta() const;
    bool isUsingScreenSpaceCamera() const;

    // The player controller's values, reached through the hub.
    void setHeadBobPausedState(bool state);
    void setAnimatorUnscaledTimeState(bool state);
    void updateIdleIDOnAnimator();
    void setUsingDeviceState(bool state);
    float getCurrentIdleID() const;
    void setCurrentIdleIDValue(float newValue);
    SceneObject* getPlayerControllerGameObject() const;
    void usingSubMenuState(bool state);

    // Flag setters.
    void setOpenOrClosePauseMenuExternallyPausedState(bool state) {
        openOrClosePauseMenuExternallyPaused = state;
    }
    void setPauseGameInputPausedState(bool state) { pauseGameInputPaused = state; }
    void setIgnoreCheckCloseIngameMenusIfOpenedState(bool state) {
        ignoreCheckCloseIngameMenusIfOpened = state;
    }
    void setIgnoreCreateIngameMenuPanelState(bool state) { inoreCreateIngameMenuPanel = state; }
    void setChangeBetweenIngameMenuPausedState(bool state) {
        changeBetweenIngameMenuPaused = state;
    }
    void setOpenOrClosePlayerOpenMenuByNamePausedState(bool state) {
        openOrClosePlayerOpenMenuByNamePaused = state;
    }
    bool isOpenOrClosePlayerOpenMenuByNamePaused() const {
        return openOrClosePlayerOpenMenuByNamePaused;
    }
    void usingDeviceState(bool state) { usingDevice = state; }
    void usingPointAndClickState(bool state) { usingPointAndClick = state; }

    // Input handlers, bound to named actions.
    void inputPauseGame();
    void inputReturnPauseGameFromGamepad();

    // The first-frame set-up, run again.
    void reloadStart();
    // Edit-time: stores the save slot's info through the game manager.
    void saveGameInfoFromEditor(const std::string& infoName);

    const engine::MessageTable* messageTable() const override;

  private:
    bool pauseCalledFromGameManager = false;
    engine::TaskHandle blurUIPanelCoroutine;
    engine::Task blurUIPanelTask(bool state);
    static engine::Task fadePanelTask(menuPause& hub, Ref<engine::CanvasGroup> group,
                                      Ref<SceneObject> panelObject, float target, float speed,
                                      bool closing);
    bool timeBulletStoppedByPause = false;
    void applyFadeColor(bool imageEnabled);
    void closeEntry(submenuInfo& entry);
    void resolveManagers();
    // The player's weapons manager and health-bar drawer, when scene data left them unset.
    void findPlayerParts();
    void checkClickToHideCursor();
    void stepPlayerMenu(int direction);
};
