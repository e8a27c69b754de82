/*
 * Prepares the action table for play and keeps its shared state current. Start-up runs in a fixed
 * order: routers and file settings first, then the touch button lists, then the stored bindings,
 * and last the gamepad list, since each step reads what earlier ones filled. Each frame then
 * copies the touch and pause state from the game manager, polls gamepads unless they are ignored,
 * and advances a running key capture. The remaining methods switch groups, buttons and control
 * schemes, or give the text to show for an action's key.
 */
#include "src/input/inputManager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/ui/text.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/textCase.h"
#include "src/input/playerInputManager.h"
#include "src/input/playerInputPanelSystem.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/input/touch/touchJoystick.h"
#include "src/ui/pause/menuPause.h"

Ref<inputManager> inputManager::_inputManagerInstance;

namespace {

// Compares lower-cased copies, so neither argument changes. Group names are matched this way,
// while touch button and action names must match exactly.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return toLowerText(a) == toLowerText(b);
}

}  // namespace

// ---- singleton and start-up ----

inputManager* inputManager::Instance() {
    // Null until an instance has been registered, so callers have to check the result.
    return _inputManagerInstance.get();
}

void inputManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _inputManagerInstance, instanceInitialized);
}

void inputManager::getComponentInstanceOnApplicationPlaying() {
    if (engine::Application::isPlaying()) getComponentInstance();
}

const engine::MessageTable* inputManager::messageTable() const {
    // Built once, on the first call, and shared by all instances. The strings are the keys that
    // messages are looked up by, so a renamed method keeps answering only while its string stays
    // the same.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("getComponentInstance", &inputManager::getComponentInstance)
            .add("setKeyboardControls", &inputManager::setKeyboardControls)
            .add("toggleTouchButtonsVisibleState", &inputManager::toggleTouchButtonsVisibleState)
            .add("setTouchButtonVisibleState", &inputManager::setTouchButtonVisibleState)
            .add("increaseCurrentNumberOfTouchButtonsPressed",
                 &inputManager::increaseCurrentNumberOfTouchButtonsPressed)
            .add("decreaseCurrentNumberOfTouchButtonsPressed",
                 &inputManager::decreaseCurrentNumberOfTouchButtonsPressed)
            .add("enableMultiAxesInputByName", &inputManager::enableMultiAxesInputByName)
            .add("disableMultiAxesInputByName", &inputManager::disableMultiAxesInputByName)
            .add("enableTouchButtonByName", &inputManager::enableTouchButtonByName)
            .add("disableTouchButtonByName", &inputManager::disableTouchButtonByName)
            .add("openInputMenu", &inputManager::openInputMenu)
            .add("setNextInputPanel", &inputManager::setNextInputPanel)
            .add("setPreviousInputPanel", &inputManager::setPreviousInputPanel)
            .add("startEditingInput", &inputManager::startEditingInput)
            .add("cancelEditingInput", &inputManager::cancelEditingInput)
            .add("saveButtonsInput", &inputManager::saveButtonsInput)
            .add("checkIfSaveInputAfterRebind", &inputManager::checkIfSaveInputAfterRebind);
    return &table;
}

void inputManager::awake() {
    // The table answers before the routers of the same frame ask it.
    getComponentInstance();
}

void inputManager::start() {
    // Whether fingers are real touches is the platform's answer, also for a table that skips
    // its scene set-up: without it a lifted finger never reads as a release.
    touchPlatform = touchJoystick::checkTouchPlatform();
    // With this setting off, the managers, touch lists, stored bindings and gamepad list are not
    // set up from here.
    if (checkInputManagerElementsOnStartEnabled) checkInputManagerElementsOnStart();
}

gameManager* inputManager::findGameManager() {
    // A manager assigned in the scene wins. Otherwise the lookup is repeated on each call until it
    // finds one, and the result is kept.
    if (!mainGameManager) mainGameManager = gameManager::Instance();
    return mainGameManager.get();
}

bool inputManager::isUsingTouchControlsOnGameManager() const {
    // Reads only the kept reference and does no lookup, because the method is const. The answer is
    // false until a manager has been assigned or found.
    const gameManager* manager = mainGameManager.get();
    return manager ? manager->useTouchControls : false;
}

void inputManager::checkInputManagerElementsOnStart() {
    if (inputManagerInitialized) return;
    // Set before the work begins, so any further call returns at once, even one made while this
    // set-up is still running.
    inputManagerInitialized = true;

    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!charactersManager) charactersManager = playerCharactersManager::Instance();
    gameManager* manager = findGameManager();
    // A missing manager only warns. Set-up goes on, and the steps below test each reference before
    // using it.
    if (!manager || !charactersManager)
        Debug::logWarning(
            "WARNING: The input manager needs the game manager and the player characters "
            "manager; assign them in the input manager",
            this);

    // Both calls must come before the rest: the first supplies the router whose panels hold the
    // touch buttons, the second the file names that loading depends on.
    checkPlayerInputManagerList();
    getGameManagerSettings();

    if (manager) usingTouchControls = manager->useTouchControls;
    if (playerCharactersManager* roster = charactersManager.get())
        pauseManager = roster->getPauseManagerFromPlayerByIndex(0);

    // A touch platform always starts with touch controls.
    if (touchPlatform && manager && !manager->useTouchControls) {
        if (menuPause* pause = pauseManager.get()) {
            pause->useTouchControls = true;
            // The menu runs its first-frame set-up again, now with touch controls.
            pause->reloadStart();
        }
        // Update copies this flag into `usingTouchControls` every frame, so setting only the local
        // flag would be undone on the next one.
        manager->useTouchControls = true;
        usingKeyBoard = true;
        usingTouchControls = true;
    }

    if (manager) useRelativePath = manager->useRelativePath;

    // A scene built without edit-time touch lists collects them from the main player's panels.
    if (touchButtonList.empty() && touchButtonsInfoList.empty()) getTouchButtonList();

    // The touch lists have to be filled by now, because the end of a load resolves each action's
    // panel and button numbers against them.
    loadButtonsInput();
    getValidKeyCodes();

    // Touch controls rule gamepads out, so the name list below stays empty and `setGamePadList`
    // runs with no gamepads.
    if (usingTouchControls) ignoreGamepad = true;
    std::vector<std::string> names;
    if (!ignoreGamepad) names = engine::Input::getJoystickNames();
    currentGamepadConnectedNameList.clear();
    // Drops the placeholder entries and keeps the order of the rest. If the placeholder were
    // "none", the names "PadA", "none", "PadB" would become "PadA", "PadB", which moves PadB from
    // position 2 to position 1.
    for (const std::string& name : names)
        if (name != emptyGamepadName) currentGamepadConnectedNameList.push_back(name);
    currentGamepadConnectedNameArray = currentGamepadConnectedNameList;
    setGamePadList();
}

// True means the router list must be rebuilt: an empty list counts as incomplete, and so does a
// single null entry.
bool inputManager::checkNullElementsOnPlayerInputManagerList() const {
    if (playerInputManagerList.empty()) return true;
    for (const Ref<playerInputManager>& router : playerInputManagerList)
        if (!router) return true;
    return false;
}

void inputManager::checkPlayerInputManagerList() {
    // A complete list, such as one assigned in the scene, is kept as it is, and the menu
    // references below are then left alone too.
    if (!checkNullElementsOnPlayerInputManagerList()) return;
    Debug::log("checking", this);
    playerCharactersManager* roster = charactersManager.get();
    if (!roster) return;
    // The roster refreshes its own players first, since its list is what gets copied next.
    roster->checkPlayerElementsOnScene();
    // Rebuilt from scratch in roster order, so entry 0 is the main player's router. A player
    // without a router leaves a null entry, which is why entry 0 is tested again below.
    playerInputManagerList.clear();
    for (const playerCharactersManager::playerInfo& entry : roster->playerList)
        playerInputManagerList.push_back(entry.playerInput);
    pauseManager = roster->getPauseManagerFromPlayerByIndex(0);

    if (playerInputManagerList.empty() || !playerInputManagerList[0]) return;
    playerInputManager* mainRouter = playerInputManagerList[0].get();
    if (SceneObject* label = mainRouter->currentInputPanelListText.get())
        currentInputPanelListText = label->getComponent<engine::Text>();
    editInputPanelPrefab = mainRouter->editInputPanelPrefab;
    editInputMenu = mainRouter->editInputMenu;
}

void inputManager::getGameManagerSettings() {
    gameManager* manager = findGameManager();
    if (!manager) return;
    saveFileFolderName = manager->saveInputFileFolderName;
    // The version is part of the name: "Input File", "1.0" and ".txt" give "Input File 1.0.txt". A
    // changed version number therefore points to a different file.
    saveFileName =
        manager->saveInputFileName + " " + manager->versionNumber + manager->fileExtension;
    defaultSaveFileName =
        manager->defaultInputSaveFileName + " " + manager->versionNumber + manager->fileExtension;
    useRelativePath = manager->useRelativePath;
    manager->setCurrentPersistentDataPath();
}

// Makes the given player's menu the one in use. The pause menu and the edit menu references are
// replaced even when the router was already listed, and a null pause menu clears the old one; a
// null router changes nothing.
void inputManager::setMainPlayerInfo(playerInputManager* newPlayerInputManager,
                                     menuPause* newMenuPause) {
    if (!newPlayerInputManager) return;
    bool present = false;
    for (const Ref<playerInputManager>& router : playerInputManagerList)
        present = present || router.get() == newPlayerInputManager;
    // Appended at the end, so an existing main router stays at index 0, where the touch buttons
    // are read from.
    if (!present) playerInputManagerList.push_back(newPlayerInputManager);
    pauseManager = newMenuPause;
    if (SceneObject* label = newPlayerInputManager->currentInputPanelListText.get())
        currentInputPanelListText = label->getComponent<engine::Text>();
    editInputPanelPrefab = newPlayerInputManager->editInputPanelPrefab;
    editInputMenu = newPlayerInputManager->editInputMenu;
}

// Collects the same buttons twice: grouped by panel, as the actions' settings refer to them, and
// in one flat list, which `currentTouchButtonIndex` points into. The flat order is panel by panel,
// then in the order the children are returned.
void inputManager::getTouchButtonList() {
    touchButtonList.clear();
    touchButtonsInfoList.clear();
    // The lists are already cleared here, so leaving early means no touch buttons rather than old
    // ones.
    if (playerInputManagerList.empty() || !playerInputManagerList[0]) return;
    playerInputManager* mainRouter = playerInputManagerList[0].get();
    playerInputPanelSystem* panels = mainRouter->mainPlayerInputPanelSystem.get();
    if (!panels) return;
    // The touch panel is switched on while its buttons are collected, and off again at the end
    // unless touch controls are in use.
    mainRouter->setTouchPanelActiveState(true);
    for (const playerInputPanelSystem::touchPanelsInfo& panel : panels->touchPanelsInfoList) {
        touchButtonsInfo info;
        info.Name = panel.Name;
        if (SceneObject* panelObject = panel.touchPanel.get()) {
            for (touchButtonListener* listener :
                 panelObject->getComponentsInChildren<touchButtonListener>()) {
                info.touchButtonList.push_back(listener);
                listener->setButtonIconComponent();
                touchButtonList.push_back(listener);
            }
        }
        // Added even when the panel object is missing, so positions keep matching the panel
        // numbers stored in the actions.
        touchButtonsInfoList.push_back(std::move(info));
    }
    if (!usingTouchControls) mainRouter->setTouchPanelActiveState(false);
}

// Turns each action's panel and button numbers into one index in the flat list. Panels count from
// 1, with 0 meaning no touch control, while buttons count from 0. If the panels hold 3 and 4
// buttons, panel 2 with button 1 becomes flat index 3 + 1 = 4. Indexes go stale when the lists
// change, so this must run again after that.
void inputManager::resolveTouchButtonsAndIndexes() {
    for (multiAxes& group : multiAxesList) {
        for (Axes& action : group.axes) {
            if (action.touchButtonPanelIndex > 0) {
                const int panelCount = static_cast<int>(touchButtonsInfoList.size());
                if (action.touchButtonPanelIndex > panelCount) {
                    // An index of -1 stands for no button, so the action does not keep pointing at
                    // an unrelated one.
                    action.currentTouchButtonIndex = -1;
                    Debug::logWarning(
                        "WARNING: The axes list " + group.axesName +
                            " is trying to use a touch panel which is not correct, make "
                            "sure to check the touch button input option in the action" +
                            action.Name,
                        this);
                } else {
                    const touchButtonsInfo& panel = touchButtonsInfoList[static_cast<std::size_t>(
                        action.touchButtonPanelIndex - 1)];
                    const int buttons = static_cast<int>(panel.touchButtonList.size());
                    // The lower bound matters as well: a negative index would turn into a huge one
                    // in the cast below.
                    if (action.touchButtonIndex >= 0 && action.touchButtonIndex < buttons) {
                        touchButtonListener* button =
                            panel.touchButtonList[static_cast<std::size_t>(action.touchButtonIndex)]
                                .get();
                        int flatIndex = -1;
                        // Searches by identity. The test on `button` stops a null entry from
                        // matching another null entry in the flat list.
                        for (std::size_t i = 0; i < touchButtonList.size() && button; ++i)
                            if (touchButtonList[i].get() == button) {
                                flatIndex = static_cast<int>(i);
                                break;
                            }
                        if (button && flatIndex >= 0) {
                            action.currentTouchButtonIndex = flatIndex;
                            SceneObject& buttonObject = button->sceneObject();
                            // A button listed as disabled at start is hidden here only if an
                            // action resolves to it; others in that list are not touched by this
                            // loop.
                            for (const Ref<SceneObject>& hidden : buttonsDisabledAtStart)
                                if (hidden.get() == &buttonObject && buttonObject.activeSelf())
                                    buttonObject.setActive(false);
                        } else {
                            // A button that is gone switches the action's touch control off.
                            action.touchButtonPanelIndex = 0;
                        }
                    } else {
                        // An action whose button is not in the panel reads no button (it read
                        // the first one of the list before).
                        action.currentTouchButtonIndex = -1;
                        Debug::logWarning(
                            "WARNING: The axes list " + group.axesName +
                                " is trying to use a touch button which is not correct, "
                                "in the touch panel " +
                                panel.Name +
                                ", make sure to check the touch button input option in "
                                "the action" +
                                action.Name,
                            this);
                    }
                }
            }
            // Done for every action, with or without a touch button: the text is derived from the
            // key code, so it follows whatever key was loaded. `getButtonKey` returns this text.
            action.keyButton = engine::keyCodeName(action.key);
        }
    }
    // These counts are a snapshot of the table. Groups of 3 and 5 actions give 2 here and the list
    // 3, 5, so adding or removing actions makes them stale until the next run.
    numberOfMultiAxes = static_cast<int>(multiAxesList.size());
    multiAxesIndexList.clear();
    for (const multiAxes& group : multiAxesList)
        multiAxesIndexList.push_back(static_cast<int>(group.axes.size()));
    numberOfTouchControls = static_cast<int>(touchButtonList.size());
}

// ---- the frame ----

void inputManager::update() {
    // Uses the kept reference without a lookup. While there is none, the touch and pause flags
    // keep their last values.
    if (gameManager* manager = mainGameManager.get()) {
        usingTouchControls = manager->useTouchControls;
        gameManagerPaused = manager->gamePaused;
    }
    // Presses held when the game pauses are forgotten. Their releases may still arrive afterwards,
    // which the floor at zero in `decreaseCurrentNumberOfTouchButtonsPressed` absorbs.
    if (gameManagerPaused && currentNumberOfTouchButtonsPressed > 0)
        currentNumberOfTouchButtonsPressed = 0;

    if (!ignoreGamepad) pollGamepads();

    // Ignored gamepads fall back to the keyboard.
    if (usingGamepad && ignoreGamepad) {
        // Both name lists are emptied first, so that `setGamePadList` works from no connected
        // gamepads.
        currentGamepadConnectedNameArray.clear();
        currentGamepadConnectedNameList.clear();
        setGamePadList();
    }
    // Comes after the block above, so the flag takes effect on the next frame: polling is then
    // skipped, and that block clears the lists if a gamepad is still marked as in use.
    if (usingTouchControls && usingGamepad) {
        ignoreGamepad = true;
        usingKeyBoard = true;
    }

    // A capture spans two frames. The frame that catches the key returns early, and the next one
    // ends the editing state and raises `newKeyAssigned`. The pending key is tested first, so no
    // second key is read over it.
    if (editingInput) {
        if (capturedKeyPending) {
            capturedKeyPending = false;
            editingInput = false;
            newKeyAssigned = true;
            return;
        }
        if (captureRebindKey()) return;
    }

    if (showDebugKeyPressed) {
        for (engine::KeyCode key : engine::allKeyCodes())
            if (engine::Input::getKeyDown(key))
                Debug::log("KeyCode Pressed: " + engine::keyCodeName(key), this);
    }
}

// ---- switches ----

void inputManager::setKeyboardControls(bool state) {
    // The argument speaks of the keyboard but the stored flags speak of touch, hence the negation.
    // `usingTouchControls` is not set here; update picks it up from the game manager.
    if (gameManager* manager = findGameManager()) manager->useTouchControls = !state;
    if (menuPause* pause = pauseManager.get()) pause->useTouchControls = !state;
    useTouchControls = !state;
    for (const Ref<playerInputManager>& router : playerInputManagerList)
        if (playerInputManager* r = router.get()) r->changeControlsType(!state);
}

void inputManager::setKeyboardControlsFromEditor(bool state) {
    setKeyboardControls(state);
}

void inputManager::enableMultiAxesInputByName(const std::string& name) {
    enableOrDisableMultiAxesInputByName(true, name);
}

void inputManager::disableMultiAxesInputByName(const std::string& name) {
    enableOrDisableMultiAxesInputByName(false, name);
}

// Only the first group with this name, ignoring case, is switched. Its actions keep their own
// enabled flags, and an unknown name does nothing.
void inputManager::enableOrDisableMultiAxesInputByName(bool state, const std::string& name) {
    for (multiAxes& group : multiAxesList) {
        if (!sameIgnoringCase(group.axesName, name)) continue;
        group.currentlyActive = state;
        return;
    }
}

void inputManager::enableTouchButtonByName(const std::string& name) {
    enableOrDisableTouchButtonByName(true, name);
}

void inputManager::disableTouchButtonByName(const std::string& name) {
    enableOrDisableTouchButtonByName(false, name);
}

void inputManager::enableOrDisableTouchButtonByName(bool state, const std::string& name) {
    for (const Ref<touchButtonListener>& button : touchButtonList) {
        touchButtonListener* listener = button.get();
        // Compares the scene object's name with case, and stops at the first match, so a second
        // button of the same name stays unchanged.
        if (!listener || listener->sceneObject().name() != name) continue;
        if (listener->sceneObject().activeSelf() != state) listener->sceneObject().setActive(state);
        return;
    }
}

// Changes the colour state of the buttons and leaves their objects active or inactive as they
// were. Buttons on the ignore list are skipped, and the joysticks of every listed router follow
// the same state.
void inputManager::setTouchButtonVisibleState(bool state) {
    for (const Ref<touchButtonListener>& button : touchButtonList) {
        touchButtonListener* listener = button.get();
        if (!listener) continue;
        bool ignored = false;
        for (const Ref<touchButtonListener>& skip : buttonsToIgnoreSetVisibleStateList)
            ignored = ignored || skip.get() == listener;
        if (!ignored) listener->setButtonColorVisibleState(state);
    }
    for (const Ref<playerInputManager>& router : playerInputManagerList)
        if (playerInputManager* r = router.get()) r->setJoystickColorVisibleState(state);
}

void inputManager::toggleTouchButtonsVisibleState() {
    // With the default of true, the first toggle hides the buttons.
    touchButtonsCurrentlyVisible = !touchButtonsCurrentlyVisible;
    setTouchButtonVisibleState(touchButtonsCurrentlyVisible);
}

void inputManager::increaseCurrentNumberOfTouchButtonsPressed() {
    ++currentNumberOfTouchButtonsPressed;
}

void inputManager::decreaseCurrentNumberOfTouchButtonsPressed() {
    if (currentNumberOfTouchButtonsPressed > 0) --currentNumberOfTouchButtonsPressed;
}

void inputManager::checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard) {
    // The two flags are always written as opposites, but both start false, so before the first
    // call neither device counts as the last one used.
    lastKeyPressedOnKeyboard = checkKeyboard;
    lastButtonPressedOnGamepad = !checkKeyboard;
}

std::string inputManager::joystickButtonName(joystickButtons button) {
    // The position in this array is the enum value, so the order must match `joystickButtons`:
    // value 12 gives "TopDPadY". A new control needs a name here and a higher limit in the range
    // check.
    static const char* const names[] = {"A",
                                        "B",
                                        "X",
                                        "Y",
                                        "LeftBumper",
                                        "RightBumper",
                                        "Back",
                                        "Start",
                                        "LeftStickClick",
                                        "RightStickClick",
                                        "LeftDPadX",
                                        "RightDPadX",
                                        "TopDPadY",
                                        "BottomDPadY",
                                        "LeftTrigger",
                                        "RightTrigger"};
    const int value = static_cast<int>(button);
    // Handled before the range check, which would otherwise give the empty text for an action
    // without a gamepad control.
    if (value == -1) return "None";
    if (value < 0 || value > 15) return "";
    return names[value];
}

// Returns the text for the first action with exactly this name, in table order, whether or not the
// action or its group is enabled.
std::string inputManager::getButtonKey(const std::string& actionName) {
    for (const multiAxes& group : multiAxesList) {
        for (const Axes& action : group.axes) {
            if (action.Name != actionName) continue;
            // With both gamepad and keyboard in use, the last press decides: after a key the
            // keyboard text is returned, after a gamepad button the control's name.
            if ((!usingGamepad || usingKeyBoard) && !lastButtonPressedOnGamepad)
                return action.keyButton;
            // An action without a gamepad control still shows its key, so the player is not told
            // "None".
            if (action.joystickButton == joystickButtons::None) return action.keyButton;
            return joystickButtonName(action.joystickButton);
        }
    }
    Debug::logWarning("WARNING: no input key found for the action called " + actionName, this);
    return "";
}
