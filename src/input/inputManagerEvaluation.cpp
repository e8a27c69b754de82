// The action table's answers: did action (group, action) fire for controller n on the device in
// use, the direct key and gamepad queries, and the gamepad axis latches.
#include <map>

#include "engine/core/debug.h"
#include "engine/input/input.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/input/touch/touchJoystick.h"

using engine::Input;
using engine::KeyCode;

namespace {

const char* const missingGroupWarning =
    "WARNING: The input manager is trying to access to a multi axes which has changed or has "
    "been removed.  \n Please, check the Player Input Manager to configure properly this group "
    "of actions according to the settings in the main custom Input Manager of QRN\n Use the "
    "Update Input List button on Player Input Manager and make sure to remove any removed action "
    "from it where the Axe field appears as empty.\n\n";
const char* const missingGroupActionWarning =
    "WARNING: The input manager is trying to access to an action which has changed or has been "
    "removed.  \n Please, check the Player Input Manager to configure properly this group of "
    "actions according to the settings in the main custom Input Manager of QRN.\n Use the Update "
    "Input List button on Player Input Manager and make sure to remove any removed action from it "
    "where the Axe field appears as empty.\n\n";
// Appended directly after the group's name in validIndexes, hence the leading space.
const char* const missingActionWarningTail =
    " \n Please, check the Player Input Manager to configure properly this group of actions "
    "according to the settings in the main custom Input Manager of QRN\n Use the Update Input "
    "List button on Player Input Manager and make sure to remove any removed action from it "
    "where the Axe field appears as empty.\n\n";

// Names gamepad buttons: one register of button maps by gamepad name, with a "default" entry.
struct JoystickData {
    using ButtonMap = std::map<int, int>;
    // Built once, on the first call, and shared by reference afterwards. The single "default"
    // entry maps 0 to 15 onto themselves, so a gamepad without an entry of its own keeps its
    // button numbers.
    static const std::map<std::string, ButtonMap>& register_default() {
        static const std::map<std::string, ButtonMap> value = [] {
            ButtonMap joystick_default;
            for (int i = 0; i <= 15; ++i) joystick_default[i] = i;
            return std::map<std::string, ButtonMap>{{"default", joystick_default}};
        }();
        return value;
    }
};

// Handles the three key events only; wheel types give false, so callers must deal with them
// beforehand.
bool keyState(KeyCode key, inputManager::buttonType type) {
    switch (type) {
        case inputManager::buttonType::getKey:
            return Input::getKey(key);
        case inputManager::buttonType::getKeyDown:
            return Input::getKeyDown(key);
        case inputManager::buttonType::getKeyUp:
            return Input::getKeyUp(key);
        default:
            return false;
    }
}

// Every type other than held and down gets the release label, so callers have to rule out the
// wheel types before asking.
const char* typeLabel(inputManager::buttonType type, const char* held, const char* down,
                      const char* up) {
    switch (type) {
        case inputManager::buttonType::getKey:
            return held;
        case inputManager::buttonType::getKeyDown:
            return down;
        default:
            return up;
    }
}

}  // namespace

// The gate in front of the table reads by index. True means more than "in range": the group must
// also be active and the action enabled, so a false result can be an ordinary disabled action and
// not an error.
bool inputManager::validIndexes(int multiAxesIndex, int axesIndex) {
    // Indexes are compared with the recorded counts first, and then with the live lists. Only the
    // recorded counts and negative values produce warnings; a mismatch with the live lists is
    // refused silently.
    if (multiAxesIndex >= numberOfMultiAxes) {
        if (showMissingInputWarningMessagesEnabled) Debug::logWarning(missingGroupActionWarning);
        return false;
    }
    if (multiAxesIndex < 0) {
        if (showMissingInputWarningMessagesEnabled) Debug::logWarning(missingGroupWarning);
        return false;
    }
    // The cast comes after the negative test, because -1 would turn into a huge unsigned value.
    const std::size_t g = static_cast<std::size_t>(multiAxesIndex);
    // The live table may have lost groups since start-up; such an index cannot be read.
    if (g >= multiAxesList.size() || g >= multiAxesIndexList.size()) return false;
    // multiAxesIndexList holds the number of actions recorded for each group, so the last valid
    // action index is that number minus one.
    if (axesIndex < 0 || axesIndex >= multiAxesIndexList[g]) {
        if (showMissingInputWarningMessagesEnabled)
            Debug::logWarning(
                "WARNING: The input manager is trying to access to an action which has changed or "
                "has been removed in the Group of actions called " +
                multiAxesList[g].axesName + missingActionWarningTail);
        return false;
    }
    const multiAxes& group = multiAxesList[g];
    // The live group can be shorter than its recorded count, and reading past its end would be
    // undefined behaviour.
    if (static_cast<std::size_t>(axesIndex) >= group.axes.size()) return false;
    if (!group.currentlyActive) return false;
    return group.axes[static_cast<std::size_t>(axesIndex)].actionEnabled;
}

// Asks the devices in a fixed order and stops at the first that answers: touch alone when touch
// controls are in use, otherwise gamepad and then keyboard. A hit also records which device was
// used last.
bool inputManager::checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex,
                                                           buttonType type, int controllerNumber,
                                                           bool canBeUsedOnPausedGame,
                                                           bool useOnlyKeyboard) {
    // With touch controls the other devices are not consulted here, and the controller number, the
    // pause permission and useOnlyKeyboard have no effect.
    if (usingTouchControls) return getTouchButtonFromMultiAxesList(multiAxesIndex, axesIndex, type);

    // With both usingGamepad and usingKeyBoard set, the gamepad is read only if
    // allowKeyboardAndGamepad is set too; without it the keyboard alone answers.
    if (!useOnlyKeyboard && usingGamepad && (!usingKeyBoard || allowKeyboardAndGamepad)) {
        if (getJoystickButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, controllerNumber,
                                               canBeUsedOnPausedGame)) {
            // The event marks a change of device, not each press: it is raised on the first
            // gamepad hit, and again only after a keyboard hit has cleared the flag.
            if (!lastButtonPressedOnGamepad) {
                QRN_Utils::eventOnPressingGamepadInput(controllerNumber);
                lastButtonPressedOnGamepad = true;
            }
            lastKeyPressedOnKeyboard = false;
            return true;
        }
    }
    // Also reached when the gamepad was asked and did not fire, so with both devices allowed
    // either one can trigger the action.
    if (useOnlyKeyboard || usingKeyBoard || allowKeyboardAndGamepad) {
        if (getKeyboardButtonFromMultiAxesList(multiAxesIndex, axesIndex, type,
                                               canBeUsedOnPausedGame)) {
            if (!lastKeyPressedOnKeyboard) {
                QRN_Utils::eventOnPressingKeyboardInput(controllerNumber);
                lastKeyPressedOnKeyboard = true;
            }
            // Clearing the other device's flag lets the next gamepad hit raise its event again.
            lastButtonPressedOnGamepad = false;
            return true;
        }
    }
    return false;
}

// Decides in two stages: the button's own flag must be set, and then a finger in the phase that
// fits the query must exist. The finger is not matched to the button by position.
bool inputManager::getTouchButtonFromMultiAxesList(int multiAxesIndex, int axesIndex,
                                                   buttonType type) {
    if (gameManagerPaused || !usingTouchControls) return false;
    if (!validIndexes(multiAxesIndex, axesIndex)) return false;
    const Axes& action = multiAxesList[static_cast<std::size_t>(multiAxesIndex)]
                             .axes[static_cast<std::size_t>(axesIndex)];
    // Panel indexes start at 1; 0 means the action has no touch binding.
    if (action.touchButtonPanelIndex < 1) return false;
    // This index addresses touchButtonList directly, unlike touchButtonIndex, which counts within
    // one panel. It is checked against both the recorded count and the live list before use.
    if (action.currentTouchButtonIndex < 0 ||
        action.currentTouchButtonIndex >= numberOfTouchControls ||
        static_cast<std::size_t>(action.currentTouchButtonIndex) >= touchButtonList.size())
        return false;
    touchButtonListener* button =
        touchButtonList[static_cast<std::size_t>(action.currentTouchButtonIndex)].get();
    if (!button) return false;

    bool flag = false;
    switch (type) {
        case buttonType::getKey:
            flag = button->pressed;
            break;
        // One frame per event: the flag lingers into the next frame, where another finger
        // landing (or lifting), or the mouse read as a finger, would otherwise report the same
        // finger-down (or lift) a second time.
        case buttonType::getKeyDown:
            flag = button->downReportable();
            break;
        case buttonType::getKeyUp:
            flag = button->upReportable();
            break;
        default:
            return false;
    }
    // Without the flag no finger can make the query true, so the scan is skipped.
    if (!flag) return false;

    // The button's flag says which button; a finger in the matching phase says when.
    const bool platformTouches = touchPlatform;
    // The count, index and touch are members, not locals, and are overwritten by every scan; their
    // values last only until the next query.
    currentTouchCount = Input::touchCount();
    // Off touch platforms the mouse stands in as one finger. With no real touches the count goes
    // from 0 to 1, so the loop still runs once.
    if (!platformTouches) currentTouchCount++;
    for (currentTouchIndex = 0; currentTouchIndex < currentTouchCount; ++currentTouchIndex) {
        currentTouch = platformTouches ? Input::getTouch(currentTouchIndex)
                                       : touchJoystick::convertMouseIntoFinger();
        const engine::TouchPhase phase = currentTouch.phase;
        switch (type) {
            case buttonType::getKey:
                // A finger that landed this frame is in phase Began and does not count as held, so
                // the held answer normally starts a frame after the press.
                if (phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary)
                    return true;
                break;
            case buttonType::getKeyDown:
                if (phase == engine::TouchPhase::Began) {
                    // Noted only when the press is actually reported; if no finger is in phase
                    // Began, the button is left unmarked.
                    button->noteDownReported();
                    return true;
                }
                break;
            case buttonType::getKeyUp:
                if (phase == engine::TouchPhase::Ended) {
                    // The lift is marked in the same way as the press, on the path that returns
                    // true and nowhere else.
                    button->noteUpReported();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return false;
}

// Resolves the action's gamepad control and reads it as a real button or as an axis, depending on
// its number. The pause, device and index tests come first, so a refused query never touches the
// axis latches.
bool inputManager::getJoystickButtonFromMultiAxesList(int multiAxesIndex, int axesIndex,
                                                      buttonType type, int controllerNumber,
                                                      bool canBeUsedOnPausedGame) {
    if (gameManagerPaused && !canBeUsedOnPausedGame) return false;
    if (usingTouchControls && !allowGamepadInTouchDevice) return false;
    // Controller numbers start at 1, so controller n is entry n - 1 of gamepadList. The separate
    // size test below keeps that access in bounds even if numberOfGamepads and the list disagree.
    if (controllerNumber <= 0 || numberOfGamepads < controllerNumber) return false;
    if (static_cast<std::size_t>(controllerNumber) > gamepadList.size()) return false;
    if (!validIndexes(multiAxesIndex, axesIndex)) return false;
    const Axes& action = multiAxesList[static_cast<std::size_t>(multiAxesIndex)]
                             .axes[static_cast<std::size_t>(axesIndex)];
    const int button = static_cast<int>(action.joystickButton);
    // Controls run from 0 to 15; a value outside that range has nothing to read here.
    if (button < 0 || button > 15) return false;
    // Controls 10 to 15 are triggers and D-pad directions, which arrive as axis values;
    // getAxisValue turns them into held, down and up answers. Only 0 to 9 continue below.
    if (button >= 10)
        return getAxisValue(controllerNumber, button, multiAxesIndex, axesIndex, type);

    bool result = false;
    std::string buttonName;
    if (useMultipleGamepadDictionary) {
        // The dictionary path asks for the button by name. An empty name means that the gamepad or
        // the button is unknown, and must not be passed on as a query.
        buttonName = getKeyString(controllerNumber, button);
        if (buttonName.empty()) return false;
        switch (type) {
            case buttonType::getKey:
                result = Input::getKey(buttonName);
                break;
            case buttonType::getKeyDown:
                result = Input::getKeyDown(buttonName);
                break;
            case buttonType::getKeyUp:
                result = Input::getKeyUp(buttonName);
                break;
            default:
                return false;
        }
    } else {
        // Without the dictionary the button is read through its key code; keyState gives false for
        // the wheel types, so they end at the next test.
        result = keyState(engine::joystickButtonKey(controllerNumber, button), type);
    }
    if (!result) return false;
    if (showGamepadPressed) {
        // Only the key-code path leaves the name empty, and it is fetched just for this message.
        if (buttonName.empty())
            buttonName = gamepadList[static_cast<std::size_t>(controllerNumber - 1)]
                             .joystickButtonStringList[static_cast<std::size_t>(button)];
        Debug::log(std::to_string(controllerNumber) +
                   typeLabel(type, " Get Key: ", " Get Key Down: ", " Get Key Up: ") + buttonName);
    }
    if (showGamepadPressedAction)
        Debug::log(
            std::to_string(controllerNumber) +
            typeLabel(type, " Action On Key: ", " Action On Key Down: ", " Action On Key Up: ") +
            action.Name);
    return true;
}

bool inputManager::getKeyboardButtonFromMultiAxesList(int multiAxesIndex, int axesIndex,
                                                      buttonType type, bool canBeUsedOnPausedGame) {
    if (gameManagerPaused && !canBeUsedOnPausedGame) return false;
    if (usingTouchControls && !allowGamepadInTouchDevice) return false;
    if (!validIndexes(multiAxesIndex, axesIndex)) return false;
    const Axes& action = multiAxesList[static_cast<std::size_t>(multiAxesIndex)]
                             .axes[static_cast<std::size_t>(axesIndex)];
    // The wheel types answer from the sign of the scroll axis and ignore the action's key: any
    // enabled action asked with posMouseWheel gives true while the wheel axis is above zero. The
    // three key types go on to the key below.
    switch (type) {
        case buttonType::negMouseWheel:
            return Input::getAxis("Mouse ScrollWheel") < 0;
        case buttonType::posMouseWheel:
            return Input::getAxis("Mouse ScrollWheel") > 0;
        case buttonType::getKey:
        case buttonType::getKeyDown:
        case buttonType::getKeyUp:
            break;
        default:
            return false;
    }
    if (!keyState(action.key, type)) return false;
    if (showKeyboardPressed)
        Debug::log(std::string(typeLabel(type, "Get Key: ", "Get Key Down: ", "Get Key Up: ")) +
                   action.keyButton);
    if (showKeyboardPressedAction)
        Debug::log(std::string(typeLabel(type, "Action Name On Key: ", "Action Name On Key Down: ",
                                         "Action Name On Key Up: ")) +
                   action.Name);
    return true;
}

// Finds the latch record of one action on one gamepad. The gamepad number starts at 1, group and
// action at 0: latch(2, 0, 3) reads gamepadList[1], group 0, action 3. Any index out of range
// gives null. The pointer leads into nested vectors, so it must not be kept across a change of
// those lists.
inputManager::gamepadAxisInfo* inputManager::latch(int n, int g, int a) {
    if (n < 1 || static_cast<std::size_t>(n) > gamepadList.size()) return nullptr;
    gamepadInfo& pad = gamepadList[static_cast<std::size_t>(n - 1)];
    if (g < 0 || static_cast<std::size_t>(g) >= pad.multiGamepadAxisInfoList.size()) return nullptr;
    multiGamepadAxisInfo& group = pad.multiGamepadAxisInfoList[static_cast<std::size_t>(g)];
    if (a < 0 || static_cast<std::size_t>(a) >= group.gamepadAxisInfoList.size()) return nullptr;
    return &group.gamepadAxisInfoList[static_cast<std::size_t>(a)];
}

// Gives an axis the behaviour of a button. Latches are stored per action and gamepad, so two
// actions on the same trigger each get their own press and release, and one query does not use up
// the other's.
bool inputManager::getAxisValue(int numberPlayer, int keyPressed, int multiAxesIndex, int axesIndex,
                                buttonType type) {
    gamepadAxisInfo* info = latch(numberPlayer, multiAxesIndex, axesIndex);
    if (!info) return false;
    // A non-null latch has already proved that numberPlayer is within gamepadList, so no further
    // test is needed.
    const gamepadInfo& pad = gamepadList[static_cast<std::size_t>(numberPlayer - 1)];
    int axisEntry = 0;
    bool* usingLatch = nullptr;
    bool* downLatch = nullptr;
    // Picks the axis name and the latch pair. Opposite D-pad directions share one axis, entry 2
    // for X and 3 for Y, but have separate latches; without them, left and right would disturb
    // each other's state.
    switch (static_cast<joystickButtons>(keyPressed)) {
        case joystickButtons::LeftDPadX:
            axisEntry = 2, usingLatch = &info->usingDPadXNegative,
            downLatch = &info->DPadXNegativeDown;
            break;
        case joystickButtons::RightDPadX:
            axisEntry = 2, usingLatch = &info->usingDPadXPositive,
            downLatch = &info->DPadXPositiveDown;
            break;
        case joystickButtons::TopDPadY:
            axisEntry = 3, usingLatch = &info->usingDPadYNegative,
            downLatch = &info->DPadYNegativeDown;
            break;
        case joystickButtons::BottomDPadY:
            axisEntry = 3, usingLatch = &info->usingDPadYPositive,
            downLatch = &info->DPadYPositiveDown;
            break;
        case joystickButtons::LeftTrigger:
            axisEntry = 0, usingLatch = &info->usingLeftTrigger, downLatch = &info->leftTriggerDown;
            break;
        case joystickButtons::RightTrigger:
            axisEntry = 1, usingLatch = &info->usingRightTrigger,
            downLatch = &info->rightTriggerDown;
            break;
        default:
            return false;
    }
    // The name and value are members, overwritten by each axis query.
    currentAxisString = pad.axisButtonStringList[static_cast<std::size_t>(axisEntry)];
    currentAxisValue = Input::getAxis(currentAxisString);
    const float v = currentAxisValue;
    const bool negativeDirection = keyPressed == 10 || keyPressed == 12;
    // There is no threshold: any value off zero in the right direction counts, so 0.01 on a
    // trigger is already a press. For 10 and 12 the value must be negative, for the others
    // positive.
    const bool pressedNow = negativeDirection ? v < 0 : v > 0;

    bool result = false;
    switch (type) {
        case buttonType::getKey:
            result = pressedNow;
            break;
        // Reports a press once and re-arms when the axis leaves the direction. Values 0, 0.4, 0.9,
        // 0, 0.4 on successive queries give false, true, false, false, true. The latch moves only
        // when this type is queried, so the action has to be polled at rest as well to re-arm.
        case buttonType::getKeyDown:
            if (pressedNow) {
                if (!*downLatch) {
                    *usingLatch = true;
                    *downLatch = true;
                    result = true;
                }
            } else {
                *downLatch = false;
            }
            break;
        case buttonType::getKeyUp:
            // The release needs the axis at exactly 0 and a latch raised earlier by a down query
            // or by a setter at the end of this file. Clearing the latch makes the release show
            // once. A held query never raises it.
            if (v == 0 && *usingLatch) {
                *usingLatch = false;
                result = true;
            }
            break;
        default:
            return false;
    }
    if (result) {
        if (showGamepadPressed) Debug::log(std::to_string(v) + "-" + std::to_string(numberPlayer));
        if (showGamepadPressedAction) {
            // The right trigger's release prints the held label.
            const bool heldLabel =
                type == buttonType::getKey || (type == buttonType::getKeyUp && keyPressed == 15);
            Debug::log(std::to_string(numberPlayer) +
                       (heldLabel ? " Action On Key: "
                                  : typeLabel(type, " Action On Key: ", " Action On Key Down: ",
                                              " Action On Key Up: ")) +
                       multiAxesList[static_cast<std::size_t>(multiAxesIndex)]
                           .axes[static_cast<std::size_t>(axesIndex)]
                           .Name);
        }
    }
    return result;
}

// Builds the input name of a gamepad button, for example "joystick 2 button 3" for gamepad 2 and
// index 3 with the default map. An empty string means no such gamepad or button.
std::string inputManager::getKeyString(int joystickNumber, int keyIndex) {
    registerInitialized = true;
    joystickName = "default";
    // The names are fetched once and reused while the flag stays set, so a gamepad connected later
    // is not found until the flag is reset.
    if (!joystickNamesInitialized) {
        joystickNames = Input::getJoystickNames();
        joystickNamesInitialized = true;
    }
    if (joystickNumber < 1 || static_cast<int>(joystickNames.size()) < joystickNumber) return "";
    joystickName = joystickNames[static_cast<std::size_t>(joystickNumber - 1)];
    const auto& reg = JoystickData::register_default();
    auto map = reg.find(joystickName);
    // Gamepads without their own map use "default", which the register always contains, so the
    // iterator is valid below.
    if (map == reg.end()) map = reg.find("default");
    auto button = map->second.find(keyIndex);
    if (button == map->second.end()) return "";
    retString =
        "joystick " + std::to_string(joystickNumber) + " button " + std::to_string(button->second);
    return retString;
}

// Looks an action up by name, ignoring case, and tells whether it is held on the current device,
// gamepad and touch included. It does not pass through validIndexes, so neither the group's active
// state nor the action's enabled state is considered, and neither is the pause.
bool inputManager::isKeyboardButtonPressed(int controllerNumber, const std::string& multiAxesName,
                                           const std::string& axesName) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    const std::string groupName = lower(multiAxesName);
    const std::string actionName = lower(axesName);
    for (std::size_t g = 0; g < multiAxesList.size(); ++g) {
        if (lower(multiAxesList[g].axesName) != groupName) continue;
        const multiAxes& group = multiAxesList[g];
        for (std::size_t a = 0; a < group.axes.size(); ++a) {
            const Axes& action = group.axes[a];
            if (lower(action.Name) != actionName) continue;
            if (!usingTouchControls) {
                // The key is tested before the device flags, so a held key counts even while the
                // gamepad is in use.
                if (Input::getKey(action.key)) return true;
                // The gamepad is considered only when it is in use and the keyboard does not
                // exclude it: usingKeyBoard without allowKeyboardAndGamepad ends the search here.
                if ((usingKeyBoard && !allowKeyboardAndGamepad) || !usingGamepad) return false;
                const int button = static_cast<int>(action.joystickButton);
                if (button < 0 || button > 15) return false;
                if (controllerNumber < 1 || controllerNumber > numberOfGamepads) return false;
                // A held query on an axis reads the value and leaves the latches alone, so this
                // call cannot swallow a press or release that another query is waiting for.
                if (button >= 10)
                    return getAxisValue(controllerNumber, button, static_cast<int>(g),
                                        static_cast<int>(a), buttonType::getKey);
                return Input::getKey(engine::joystickButtonKey(controllerNumber, button));
            }
            if (action.touchButtonPanelIndex > 0 && action.currentTouchButtonIndex >= 0 &&
                action.currentTouchButtonIndex < numberOfTouchControls &&
                static_cast<std::size_t>(action.currentTouchButtonIndex) < touchButtonList.size()) {
                const touchButtonListener* button =
                    touchButtonList[static_cast<std::size_t>(action.currentTouchButtonIndex)].get();
                // The button's flag alone decides; unlike getTouchButtonFromMultiAxesList, no
                // finger phase is required.
                return button && button->pressed;
            }
            return false;
        }
        // The first group with the name settles the answer, even if the action is not in it; a
        // later group of the same name is not searched.
        return false;
    }
    return false;
}

// Returns the name of the first matching key in the order of validKeyCodes, so with several keys
// down that order decides. An empty string means no key, or that input is currently refused.
std::string inputManager::getKeyPressed(buttonType type, bool canBeUsedOnGamePaused) {
    if (gameManagerPaused && !canBeUsedOnGamePaused) return "";
    if (usingTouchControls && !allowGamepadInTouchDevice) return "";
    // Wheel types could not match any key, so they leave before the whole list is scanned.
    if (type != buttonType::getKey && type != buttonType::getKeyDown &&
        type != buttonType::getKeyUp)
        return "";
    for (KeyCode key : validKeyCodes)
        if (keyState(key, type)) return engine::keyCodeName(key);
    return "";
}

// Queries a gamepad button directly by its input name, without an action. Only down and up are
// answered; a held query gives false. The pause is not checked here, so it is up to the caller.
bool inputManager::checkJoystickButton(const std::string& joystickString, buttonType type) {
    if (usingTouchControls && !allowGamepadInTouchDevice) return false;
    if (usingKeyBoard && !allowKeyboardAndGamepad) return false;
    if (!usingGamepad) return false;
    if (type == buttonType::getKeyDown) return Input::getKeyDown(joystickString);
    if (type == buttonType::getKeyUp) return Input::getKeyUp(joystickString);
    return false;
}

// ---- latch accessors ----

#define INPUT_LATCH_ACCESSORS(getter, setter, field)                     \
    bool inputManager::getter(int n, int g, int a) {                     \
        const gamepadAxisInfo* info = latch(n, g, a);                    \
        return info && info->field;                                      \
    }                                                                    \
    void inputManager::setter(int n, bool state, int g, int a) {         \
        if (gamepadAxisInfo* info = latch(n, g, a)) info->field = state; \
    }

// Each use defines one getter and one setter over a single latch field. For indexes that latch()
// rejects, the getter gives false and the setter does nothing. The setter takes the state as its
// second argument, before group and action; bool and int convert silently, so swapped arguments
// would still compile. The "using" fields arm the release in getAxisValue, while the "Down" fields
// stop a press from repeating, so resetting one does not reset the other.
INPUT_LATCH_ACCESSORS(getGamePadLeftTriggersInfo, setGamepadLeftTriggersInfo, usingLeftTrigger)
INPUT_LATCH_ACCESSORS(getGamePadLeftTriggersInfoDown, setGamepadLeftTriggersInfoDown,
                      leftTriggerDown)
INPUT_LATCH_ACCESSORS(getGamePadRightTriggersInfo, setGamepadRightTriggersInfo, usingRightTrigger)
INPUT_LATCH_ACCESSORS(getGamePadRightTriggersInfoDown, setGamepadRightTriggersInfoDown,
                      rightTriggerDown)
INPUT_LATCH_ACCESSORS(getGamePadDPadXInfoNegative, setGamepadDPadXInfoNegative, usingDPadXNegative)
INPUT_LATCH_ACCESSORS(getGamePadDPadXInfoNegativeDown, setGamepadDPadXInfoNegativeDown,
                      DPadXNegativeDown)
INPUT_LATCH_ACCESSORS(getGamePadDPadXInfoPositive, setGamepadDPadXInfoPositive, usingDPadXPositive)
INPUT_LATCH_ACCESSORS(getGamePadDPadXInfoPositiveDown, setGamepadDPadXInfoPositiveDown,
                      DPadXPositiveDown)
INPUT_LATCH_ACCESSORS(getGamePadDPadYInfoNegative, setGamepadDPadYInfoNegative, usingDPadYNegative)
INPUT_LATCH_ACCESSORS(getGamePadDPadYInfoNegativeDown, setGamepadDPadYInfoNegativeDown,
                      DPadYNegativeDown)
INPUT_LATCH_ACCESSORS(getGamePadDPadYInfoPositive, setGamepadDPadYInfoPositive, usingDPadYPositive)
INPUT_LATCH_ACCESSORS(getGamePadDPadYInfoPositiveDown, setGamepadDPadYInfoPositiveDown,
                      DPadYPositiveDown)

#undef INPUT_LATCH_ACCESSORS
