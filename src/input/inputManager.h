// The scene-wide table of named actions: groups of actions, each naming one keyboard key, one
// gamepad control and optionally one on-screen touch button. Character routers ask it each frame
// whether an action fired for their player number on the device in use. It also tracks the live
// control scheme (touch, keyboard, gamepad), numbers the connected gamepads, runs the rebind
// capture and keeps the table in the key-binding file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/input/keyCode.h"
#include "engine/input/touch.h"
#include "src/prelude.h"

class playerInputManager;
class playerCharactersManager;
class menuPause;
class gameManager;
class touchButtonListener;
class editButtonInput;
namespace engine {
class Task;
class Text;
class Scrollbar;
}  // namespace engine

class inputManager : public engine::Behaviour {
  public:
    enum class buttonType : int {
        getKey = 0,
        getKeyDown = 1,
        getKeyUp = 2,
        negMouseWheel = 3,
        posMouseWheel = 4
    };
    enum class loadType : int { loadFile = 0, loadEditorConfig = 1 };
    enum class joystickButtons : int {
        A = 0,
        B = 1,
        X = 2,
        Y = 3,
        LeftBumper = 4,
        RightBumper = 5,
        Back = 6,
        Start = 7,
        LeftStickClick = 8,
        RightStickClick = 9,
        LeftDPadX = 10,
        RightDPadX = 11,
        TopDPadY = 12,
        BottomDPadY = 13,
        LeftTrigger = 14,
        RightTrigger = 15,
        None = -1
    };

    // One action.
    struct Axes {
        std::string Name;
        bool actionEnabled = true;
        bool showActionInRebindPanel = true;
        std::string keyButton;
        joystickButtons joystickButton = joystickButtons::A;
        int touchButtonPanelIndex = 0;
        int touchButtonIndex = 0;
        std::string touchButtonName;
        std::string touchButtonPanel;
        int currentTouchButtonIndex = 0;
        engine::KeyCode key = engine::KeyCode::A;
        // Set when the key and gamepad control came from the key-binding file: the ones the
        // scene gave the action, which it takes again when the file's clash with another action.
        bool bindingFromFile = false;
        engine::KeyCode sceneKey = engine::KeyCode::None;
        joystickButtons sceneJoystickButton = joystickButtons::None;
    };

    // One action group.
    struct multiAxes {
        std::string axesName;
        bool currentlyActive = true;
        std::vector<Axes> axes;
        bool multiAxesEditPanelActive = true;
    };

    struct touchButtonsInfo {
        std::string Name;
        std::vector<Ref<touchButtonListener>> touchButtonList;
    };
    struct touchButtonsStringInfo {
        std::string Name;
        std::vector<std::string> touchButtonListString;
    };

    // The axis latches of one action for one gamepad.
    struct gamepadAxisInfo {
        std::string Name;
        bool usingRightTrigger = false;
        bool usingLeftTrigger = false;
        bool rightTriggerDown = false;
        bool leftTriggerDown = false;
        bool usingDPadXPositive = false;
        bool DPadXPositiveDown = false;
        bool usingDPadXNegative = false;
        bool DPadXNegativeDown = false;
        bool usingDPadYPositive = false;
        bool DPadYPositiveDown = false;
        bool usingDPadYNegative = false;
        bool DPadYNegativeDown = false;
    };
    struct multiGamepadAxisInfo {
        std::string Name;
        std::vector<gamepadAxisInfo> gamepadAxisInfoList;
    };
    struct gamepadInfo {
        int gamepadNumber = 0;
        std::string gamepadName;
        std::vector<multiGamepadAxisInfo> multiGamepadAxisInfoList;
        std::vector<std::string> joystickButtonStringList;
        std::vector<std::string> axisButtonStringList;
    };

    // One page of the rebind menu.
    struct multiAxesEditButtonInput {
        std::vector<Ref<editButtonInput>> buttonsList;
        Ref<SceneObject> multiAxesEditPanel;
        bool multiAxesEditPanelActive = false;
    };

    // ---- settings (scene data) ----
    std::vector<Axes> axes;
    std::vector<multiAxes> multiAxesList;
    Ref<SceneObject> editInputPanelPrefab;
    Ref<SceneObject> editInputMenu;
    Ref<engine::Text> currentInputPanelListText;
    loadType loadOption = loadType::loadFile;
    bool useRelativePath = false;
    bool checkInputKeyDuplicatedOnRebindAction = false;
    bool checkInputKeyDuplicatedOnlyOnSameInputCategory = false;
    std::vector<Ref<SceneObject>> buttonsDisabledAtStart;
    std::vector<gamepadInfo> gamepadList;
    std::vector<Ref<playerInputManager>> playerInputManagerList;
    bool showActionKeysOnMenu = true;
    bool touchPlatform = false;
    bool gameCurrentlyPaused = false;
    bool useTouchControls = false;
    Ref<playerCharactersManager> charactersManager;
    Ref<menuPause> pauseManager;
    Ref<gameManager> mainGameManager;
    bool ignoreGamepad = false;
    bool allowKeyboardAndGamepad = false;
    bool allowGamepadInTouchDevice = false;
    float checkConnectedGamepadRate = 0;
    float lastGamepadUpdateCheckTime = 0;
    std::vector<multiAxesEditButtonInput> multiAxesEditButtonInputList;
    std::vector<Ref<touchButtonListener>> touchButtonList;
    std::vector<touchButtonsInfo> touchButtonsInfoList;
    std::vector<touchButtonsStringInfo> touchButtonsStringInfoList;
    // Edit-time pick list ("None" then each panel name) and the text listing of the table.
    std::vector<std::string> touchButtonListString;
    std::vector<std::string> currentInputActionList;
    bool keyFilterActive = false;
    engine::KeyCode actionKeyToFilter = engine::KeyCode::None;
    bool joystickFilterActive = false;
    joystickButtons joystickButtonToFilter = joystickButtons::None;
    std::vector<Ref<touchButtonListener>> buttonsToIgnoreSetVisibleStateList;
    bool touchButtonsCurrentlyVisible = true;
    Ref<engine::Scrollbar> scroller;
    bool showKeyboardPressed = false;
    bool showKeyboardPressedAction = false;
    bool showGamepadPressed = false;
    bool showGamepadPressedAction = false;
    bool showPressedKeyWhenEditingInput = false;
    bool showDebugKeyPressed = false;
    bool showMissingInputWarningMessagesEnabled = true;
    std::string emptyGamepadName;
    bool checkInputManagerElementsOnStartEnabled = true;
    bool createRebindInputMenuWithCurrentAxes = false;
    int rebindInputMenuPanelsAmount = 0;
    int rebindInputMenuActionsPerPanelAmount = 0;
    bool useMultipleGamepadDictionary = false;
    std::string saveFileFolderName = "Input";
    std::string saveFileName = "Input File";
    std::string defaultSaveFileName = "Default Input File";

    // ---- run-time state ----
    engine::Touch currentTouch;
    int currentFingerID = 0;
    bool usingGamepad = false;
    bool onlyOnePlayer = false;
    bool usingKeyBoard = false;
    int numberOfGamepads = -1;
    bool editingInput = false;
    bool newKeyAssigned = false;
    // A key was captured this frame and is taken at the next one, unless the menu is left
    // (and the capture cancelled) in between: the pause key that leaves the menu is no binding.
    bool capturedKeyPending = false;
    Ref<editButtonInput> currentEditButtonInputToRebind;
    std::string currentEditButtonInputPreviouseValue;
    // The rebind menu's line that tells the player why the key he pressed was refused; empty
    // while no key is.
    Ref<engine::Text> rebindRefusalText;
    std::vector<engine::KeyCode> validKeyCodes;
    std::vector<std::string> currentGamepadConnectedNameArray;
    std::vector<std::string> currentGamepadConnectedNameList;
    std::vector<std::string> joystickNames;
    std::string joystickName;
    std::string retString;
    bool joystickNamesInitialized = false;
    bool registerInitialized = false;
    int currentInputPanelListIndex = 0;
    bool previouslyUsingGamepad = false;
    bool editInputMenuOpened = false;
    bool usingTouchControls = false;
    bool gameManagerPaused = false;
    int numberOfMultiAxes = 0;
    std::vector<int> multiAxesIndexList;
    int numberOfTouchControls = 0;
    bool lastButtonPressedOnGamepad = false;
    bool lastKeyPressedOnKeyboard = false;
    bool inputManagerInitialized = false;
    bool instanceInitialized = false;
    bool inputListMenuPanelInstantiated = false;
    int currentTouchCount = 0;
    int currentTouchIndex = 0;
    int currentNumberOfTouchButtonsPressed = 0;
    // The key-binding file's groups that this scene's table lacks (other scenes' actions), as
    // read at start-up: every write of the file keeps them after the table's own groups.
    std::vector<multiAxes> bindingsOfOtherScenes;
    // Scratch: the value under check.
    float currentAxisValue = 0;
    std::string currentAxisString;

    // The table refreshes its live state before the routers of the same frame ask it.
    inputManager() { setUpdateOrder(-100); }

    // ---- singleton and start-up ----
    static inputManager* Instance();
    void getComponentInstance();
    void getComponentInstanceOnApplicationPlaying();
    void checkInputManagerElementsOnStart();
    void checkPlayerInputManagerList();
    bool checkNullElementsOnPlayerInputManagerList() const;
    void getGameManagerSettings();
    void setMainPlayerInfo(playerInputManager* newPlayerInputManager, menuPause* newMenuPause);
    void getTouchButtonList();

    // ---- state queries ----
    bool isUsingGamepad() const { return usingGamepad; }
    bool isUsingKeyBoard() const { return usingKeyBoard; }
    bool isUsingTouchControls() const { return usingTouchControls; }
    bool isUsingTouchControlsOnGameManager() const;
    bool isGameManagerPaused() const { return gameManagerPaused; }
    bool isAllowKeyboardAndGamepad() const { return allowKeyboardAndGamepad; }
    bool isAllowGamepadInTouchDevice() const { return allowGamepadInTouchDevice; }
    bool isTouchPlatform() const { return touchPlatform; }
    int getCurrentNumberOfTouchButtonsPressed() const { return currentNumberOfTouchButtonsPressed; }

    // ---- switches ----
    void setKeyboardControls(bool state);
    void setKeyboardControlsFromEditor(bool state);
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    void setPauseState(bool state) { gameCurrentlyPaused = state; }
    void enableMultiAxesInputByName(const std::string& name);
    void disableMultiAxesInputByName(const std::string& name);
    void enableOrDisableMultiAxesInputByName(bool state, const std::string& name);
    void enableTouchButtonByName(const std::string& name);
    void disableTouchButtonByName(const std::string& name);
    void enableOrDisableTouchButtonByName(bool state, const std::string& name);
    void setTouchButtonVisibleState(bool state);
    void toggleTouchButtonsVisibleState();
    void increaseCurrentNumberOfTouchButtonsPressed();
    void decreaseCurrentNumberOfTouchButtonsPressed();
    void checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard);
    std::string getButtonKey(const std::string& actionName);

    // ---- evaluation ----
    bool checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                 int controllerNumber, bool canBeUsedOnPausedGame,
                                                 bool useOnlyKeyboard);
    bool getTouchButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type);
    bool getJoystickButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                            int controllerNumber, bool canBeUsedOnPausedGame);
    bool getKeyboardButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                            bool canBeUsedOnPausedGame);
    bool getAxisValue(int numberPlayer, int keyPressed, int multiAxesIndex, int axesIndex,
                      buttonType type);
    std::string getKeyString(int joystickNumber, int keyIndex);
    bool isKeyboardButtonPressed(int controllerNumber, const std::string& multiAxesName,
                                 const std::string& axesName);
    std::string getKeyPressed(buttonType type, bool canBeUsedOnGamePaused);
    bool checkJoystickButton(const std::string& joystickString, buttonType type);

    // The axis latches of (gamepad, group, action); getters false and setters nothing when the
    // record does not exist.
    bool getGamePadLeftTriggersInfo(int n, int g, int a);
    void setGamepadLeftTriggersInfo(int n, bool state, int g, int a);
    bool getGamePadLeftTriggersInfoDown(int n, int g, int a);
    void setGamepadLeftTriggersInfoDown(int n, bool state, int g, int a);
    bool getGamePadRightTriggersInfo(int n, int g, int a);
    void setGamepadRightTriggersInfo(int n, bool state, int g, int a);
    bool getGamePadRightTriggersInfoDown(int n, int g, int a);
    void setGamepadRightTriggersInfoDown(int n, bool state, int g, int a);
    bool getGamePadDPadXInfoNegative(int n, int g, int a);
    void setGamepadDPadXInfoNegative(int n, bool state, int g, int a);
    bool getGamePadDPadXInfoNegativeDown(int n, int g, int a);
    void setGamepadDPadXInfoNegativeDown(int n, bool state, int g, int a);
    bool getGamePadDPadXInfoPositive(int n, int g, int a);
    void setGamepadDPadXInfoPositive(int n, bool state, int g, int a);
    bool getGamePadDPadXInfoPositiveDown(int n, int g, int a);
    void setGamepadDPadXInfoPositiveDown(int n, bool state, int g, int a);
    bool getGamePadDPadYInfoNegative(int n, int g, int a);
    void setGamepadDPadYInfoNegative(int n, bool state, int g, int a);
    bool getGamePadDPadYInfoNegativeDown(int n, int g, int a);
    void setGamepadDPadYInfoNegativeDown(int n, bool state, int g, int a);
    bool getGamePadDPadYInfoPositive(int n, int g, int a);
    void setGamepadDPadYInfoPositive(int n, bool state, int g, int a);
    bool getGamePadDPadYInfoPositiveDown(int n, int g, int a);
    void setGamepadDPadYInfoPositiveDown(int n, bool state, int g, int a);

    // ---- gamepads and rebinding ----
    void setGamePadList();
    void openInputMenu();
    void getCurrentAxesListFromInspector();
    void instantiateRebindMenusAndActionsPanels(bool updateComponentActive);
    void destroyRebindMenusAndActionsPanels();
    void setNextInputPanel();
    void setPreviousInputPanel();
    void updateCurrentInputPanel(int index);
    void setKeyNamesInActionsList();
    void reloadInputMenu();
    void setEditInputMenuOpenedState(bool state) { editInputMenuOpened = state; }
    void startEditingInput(SceneObject* button);
    bool isEditingInput() const { return editingInput; }
    void cancelEditingInput();
    void checkIfSaveInputAfterRebind();
    void saveButtonsInput();
    void changeKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex);
    void changeGamepadKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex);
    void getValidKeyCodes();

    // ---- the key-binding file ----
    std::string getDataPath(const std::string& fileNameToUse);
    void loadButtonsInput();
    void saveButtonsInputFromInspector(const std::string& fileNameToUse);
    void loadButtonsInputFromInspector(const std::string& fileNameToUse);
    // A key or gamepad control that the key-binding file gives an action while another action
    // holds it, which the scene did not mean (a file saved before the scene's keys moved, or a
    // clashing rebind): the file's action takes the scene's key or control again, with a
    // warning. True when any binding was taken back.
    bool restoreClashingStoredBindings();

    // ---- edit-time table tools ----
    // Designers maintain the table and its touch bindings with these in the editor. They work
    // on the component's lists and print what they change; only the editor's refresh hook and
    // selection are inert while the game runs.
    void addNewAxesList();
    void addNewAxe(int multiAxesIndex);
    void removeAxesList(int multiAxesIndex);
    void removeAxesElement(int multiAxesIndex, int axesIndex);
    int getAxesListIndexByName(const std::string& name) const;
    int getTouchPanelIndexByName(const std::string& name) const;
    int getTouchButtonIndexByName(const std::string& panelName,
                                  const std::string& buttonName) const;
    void getTouchButtonListString();
    void updateTouchButtonListString();
    void updateTouchButtonList();
    void removeTouchPanel(int panelIndex);
    void removeTouchButton(int panelIndex, int buttonIndex);
    void selectMainTouchButtonPanelOnEditor();
    void showCurrentInputActionList(bool showOnlyKeys, bool showOnlyJoystick);
    void showCurrentInputActionListByKeyFilter();
    void showCurrentInputActionListByJoystickFilter();
    void clearInputActionListText();
    void updateComponent();

    static std::string joystickButtonName(joystickButtons button);

    void awake() override;
    void start() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static Ref<inputManager> _inputManagerInstance;
    engine::TaskHandle editingInputTask;

    gameManager* findGameManager();
    // The three index checks shared by the device checks, with their warnings.
    bool validIndexes(int multiAxesIndex, int axesIndex);
    gamepadAxisInfo* latch(int n, int g, int a);
    // Touch resolution and the index tables, at the end of every load.
    void resolveTouchButtonsAndIndexes();
    // The rebind capture of one frame; true when a key was captured.
    bool captureRebindKey();
    void pollGamepads();
    engine::Task startEditingInputCoroutine(Ref<SceneObject> button);
    // How a binding file read went: taken, taken but lacking groups of this scene (rewritten
    // with them), not readable at all (left alone), or read but damaged or foreign (set aside
    // before the scene's table replaces it); `absent` when there was no file to read.
    enum class bindingFileRead { taken, extended, unreadable, rejected, absent };
    // Reads the file into the table, matching groups and actions by name. Anything but `taken`
    // comes with a warning.
    bindingFileRead readBindingFile(const std::string& path);
    // Writes the table to the file; false (and a warning) when it cannot be written.
    bool writeBindingFile(const std::string& fileNameToUse);
};
