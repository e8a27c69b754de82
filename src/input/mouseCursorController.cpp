/*
 * Drives the desktop pointer from gamepad sticks, turns one joystick button into left clicks, and
 * yields whenever the real mouse moves. Showing the cursor may first bind a player and joystick
 * number, which rebuilds the input names; update then does its work each frame until the cursor is
 * hidden. cursorPos holds the place last read from the system, cursorPosition the target, and
 * newX/newY the smoothed point that is sent. Each frame picks the pointer's owner, steps and
 * clamps the target, sends the point, and uses the difference between sent and read places to
 * learn the screen edge.
 */
#include "src/input/mouseCursorController.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/input/desktopPointer.h"
#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/io/application.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"

using engine::Input;

// ---- MouseOperations ----

engine::DesktopPointer* MouseOperations::pointer() {
    // Null when there is no current input system, so callers test the result before using it.
    engine::InputSystem* system = engine::InputSystem::current();
    return system ? &system->desktopPointer() : nullptr;
}

void MouseOperations::MouseEvent(MouseEventFlags value) {
    engine::DesktopPointer* desktop = pointer();
    if (!desktop || !desktop->hasFocus()) return;
    int x = 0, y = 0;
    desktop->getPosition(x, y);  // the pointer's place; the event is synthesized there
    desktop->synthesize(value);
}

// Falls back to (0, 0) when there is no pointer or its position can't be read; a caller can't tell
// that from a pointer really at the origin.
MouseOperations::MousePoint MouseOperations::GetCursorPosition() {
    engine::DesktopPointer* desktop = pointer();
    int x = 0, y = 0;
    if (!desktop || !desktop->getPosition(x, y)) return MousePoint(0, 0);
    return MousePoint(x, y);
}

// ---- singleton ----

Ref<mouseCursorController> mouseCursorController::_mouseCursorControllerInstance;

mouseCursorController* mouseCursorController::Instance() {
    return _mouseCursorControllerInstance.get();
}

void mouseCursorController::getComponentInstance() {
    registerSceneManagerInstance(*this, _mouseCursorControllerInstance, instanceInitialized);
}

void mouseCursorController::getComponentInstanceOnApplicationPlaying() {
    if (engine::Application::isPlaying()) getComponentInstance();
}

void mouseCursorController::awake() {
    getComponentInstance();
}

void mouseCursorController::onDestroy() {
    // Only the registered instance clears the reference, so destroying a duplicate leaves the
    // registered one in place.
    if (Instance() == this) _mouseCursorControllerInstance = nullptr;
}

// ---- first frame ----

void mouseCursorController::buildJoystickString() {
    // Joystick 2 with button index 0 gives "joystick 2 button 0". The string is cached, so it must
    // be rebuilt whenever either number changes.
    joystickString =
        "joystick " + std::to_string(joystickNumber) + " button " + std::to_string(buttonIndex);
}

// Appends the joystick number to each base axis name, so number 2 puts "2" at the end of all four.
// The base names stay unchanged and are still read on their own where no player is set.
void mouseCursorController::buildAxisNames() {
    const std::string number = std::to_string(joystickNumber);
    mouseXPlayerIDString = mouseXString + number;
    mouseYPlayerIDString = mouseYString + number;
    horizontalXPlayerIDString = horizontalXString + number;
    vertircalYPlayerIDString = verticalYString + number;
}

void mouseCursorController::start() {
    buildJoystickString();
    // The flags are taken once here; later code tests both the flag and the reference before it
    // uses the player or the input manager.
    playerInputLocated = static_cast<bool>(playerInput);
    inputLocated = static_cast<bool>(input);
    buildAxisNames();
    if (activateCursorOnStart) {
        menuPause::setCursorVisibleState(true);
        menuPause::setCursorLockState(false);
        showOrHideMouseController(playerInput.get(), true, joystickNumber, false);
    }
}

// ---- show and hide ----

void mouseCursorController::showOrHideMouseController(playerInputManager* newInput, bool state,
                                                      int newJoystickNumber, bool pausingGame) {
    // A keyboard-only player leaves the current binding and cursor state untouched. A null player
    // is accepted and switches the axis reads to the names built from the joystick number.
    if (newInput && newInput->useOnlyKeyboard) return;
    playerInput = newInput;
    playerInputLocated = newInput != nullptr;
    joystickNumber = newJoystickNumber;
    buildJoystickString();
    // The stick names follow the gamepad number too, so that the sticks and the click button
    // belong to the same gamepad.
    buildAxisNames();
    showOrHideMouseController(state, pausingGame);
}

void mouseCursorController::showOrHideMouseController(bool state, bool pausingGame) {
    // With an input manager set, show and hide requests alike are dropped unless a gamepad is in
    // use. A player bound by the other overload stays bound even then.
    if (input && !input->isUsingGamepad()) return;
    if (!useMouseCursorEnabled) return;

    const float now = Time::time();
    // With a reset time of 2 and a hide at time 10, showing again at 11 is too early to count as
    // passed (11 > 12 is false), while showing at 13 counts and recentres the state on the system
    // pointer.
    const bool resetTimePassed = now > lastTimeCursorDisabled + timeToResetCursorAfterDisable;
    if (pausingGame) {
        cursorPreviouslyActive = false;
        if (state) {
            if (resetTimePassed) cursorPreviouslyActive = false;
            resetCursorPosition();
        }
    } else if (state) {
        if (resetTimePassed) cursorPreviouslyActive = false;
        // A cursor hidden and shown again within the reset time keeps its position.
        if (!cursorPreviouslyActive) resetCursorPosition();
    } else if (cursorCurrentlyActive) {
        // Set only when a visible cursor is hidden outside a pause, so a repeated hide doesn't
        // mark it.
        cursorPreviouslyActive = true;
    }

    cursorCurrentlyActive = state;
    if (showDebugPrint)
        engine::Debug::log(std::string("Setting cursor active state as ") +
                           (state ? "True" : "False"));

    if (state && !ignoreSetSelectedGameObjectOnUIByGamepad) {
        // Stopping the earlier task first means two shows in quick succession leave one pending
        // selection call, not two.
        stopTask(clearSelectionTask);
        clearSelectionTask = startTask(clearSelectionNextFrame());
    }
    // The flag works for one request: it is cleared on a show or a hide, but survives a request
    // that returned early above.
    ignoreSetSelectedGameObjectOnUIByGamepad = false;

    if (state)
        lastTimeCursorEnabled = now;
    else
        lastTimeCursorDisabled = now;
}

engine::Task mouseCursorController::clearSelectionNextFrame() {
    // The selection call waits a frame, so it runs after whatever else the current frame does to
    // the UI selection.
    co_await engine::nextFrame();
    QRN_Utils::setSelectedGameObjectOnUI(true, false, nullptr, false);
}

void mouseCursorController::readPointer() {
    const MouseOperations::MousePoint point = MouseOperations::GetCursorPosition();
    cursorPos.X = point.X;
    cursorPos.Y = point.Y;
}

// Makes the target and the smoothed point equal to the system pointer, so movement starts there
// without a jump.
void mouseCursorController::resetCursorPosition() {
    readPointer();
    cursorPosition = Vector2(static_cast<float>(cursorPos.X), static_cast<float>(cursorPos.Y));
    // The resolution is taken as the limit just once; later resets keep any tighter limit that
    // getScreenClampValues has learned.
    if (!mouseLimitsAssigned) {
        currentResolution = QRN_Utils::getScreenResolution();
        mouseLimits = currentResolution;
        mouseLimitsAssigned = true;
    }
    newX = cursorPosition.x;
    newY = cursorPosition.y;
    if (engine::DesktopPointer* desktop = MouseOperations::pointer())
        desktop->setPosition(static_cast<int>(newX), static_cast<int>(newY));
    // Reads back after the write, so cursorPos holds the place the system really gave the pointer.
    readPointer();
}

// ---- speed and axes ----

void mouseCursorController::setMouseCursorControllerSpeedOnGameValue(float newValue) {
    // -1 means nothing saved yet. With a speed of 400, setting 200 and then 100 saves 400 only, so
    // restoring returns to 400 and not to 200.
    if (originalCursorSpeedOnGame == -1) originalCursorSpeedOnGame = cursorSpeedOnGame;
    cursorSpeedOnGame = newValue;
}

void mouseCursorController::setOriginalMouseCursorControllerSpeedOnGameValue() {
    // Does nothing if the speed was never overridden. The saved value is kept, so restoring can be
    // repeated.
    if (originalCursorSpeedOnGame != -1) cursorSpeedOnGame = originalCursorSpeedOnGame;
}

// With a player, the source depends on whether the cursor is active. Without one, the numbered and
// plain axes are added unclamped, so 0.8 and 0.5 give 1.3.
Vector2 mouseCursorController::getMouseAxis() const {
    if (playerInputLocated && playerInput) {
        if (cursorCurrentlyActive) return playerInput->getRealMouseGamepadAxisInput();
        return {Input::getAxis(playerInput->mouseXString),
                Input::getAxis(playerInput->mouseYString)};
    }
    return Vector2(Input::getAxis(mouseXPlayerIDString), Input::getAxis(mouseYPlayerIDString)) +
           Vector2(Input::getAxis(mouseXString), Input::getAxis(mouseYString));
}

Vector2 mouseCursorController::getMovementAxis() const {
    if (playerInputLocated && playerInput) {
        if (cursorCurrentlyActive) return playerInput->getRealMovementGamepadAxisInput();
        return {Input::getAxis(playerInput->horizontalString),
                Input::getAxis(playerInput->verticalString)};
    }
    return Vector2(Input::getAxis(horizontalXPlayerIDString),
                   Input::getAxis(vertircalYPlayerIDString)) +
           Vector2(Input::getAxis(horizontalXString), Input::getAxis(verticalYString));
}

// ---- each frame ----

void mouseCursorController::update() {
    // 1. Nothing while off.
    if (!cursorCurrentlyActive) return;
    canUseGamepad = false;

    // 2. Click emulation; the clicks go out only while the game has the focus.
    if (inputLocated && input) {
        // Leaving here skips movement as well as clicks, and canUseGamepad stays false for the
        // frame.
        if (input->isUsingTouchControls() || !input->isUsingGamepad()) return;
        canUseGamepad = true;
        if (input->checkJoystickButton(joystickString, inputManager::buttonType::getKeyDown))
            MouseOperations::MouseEvent(MouseOperations::LeftDown);
        if (input->checkJoystickButton(joystickString, inputManager::buttonType::getKeyUp))
            MouseOperations::MouseEvent(MouseOperations::LeftUp);
    } else {
        canUseGamepad = true;
        if (Input::getKeyDown(joystickString))
            MouseOperations::MouseEvent(MouseOperations::LeftDown);
        if (Input::getKeyUp(joystickString)) MouseOperations::MouseEvent(MouseOperations::LeftUp);
    }

    // 3. Focus.
    engine::DesktopPointer* desktop = MouseOperations::pointer();
    screenFocused = desktop && desktop->hasFocus();

    // 4. The real mouse.
    const bool playerKnown = playerInputLocated && playerInput;
    const std::string& realX = playerKnown ? playerInput->mouseXString : mouseXString;
    const std::string& realY = playerKnown ? playerInput->mouseYString : mouseYString;
    realMouseAxisInput = Vector2(Input::getAxis(realX), Input::getAxis(realY));
    inputDifference =
        realMouseAxisInput.x * realMouseAxisInput.x + realMouseAxisInput.y * realMouseAxisInput.y;
    // This compares a squared length, so the threshold is a movement of 0.1: (0.1, 0.05) gives
    // 0.0125 and counts as mouse use, (0.05, 0.05) gives 0.005 and doesn't.
    if (inputDifference > 0.01f) {
        lastTimeRealMouseUsed = Time::unscaledTime();
        axisInput = realMouseAxisInput;
    }

    // 5. The gamepad owns the pointer once the mouse has rested 1 s, while focused.
    if (Time::unscaledTime() > lastTimeRealMouseUsed + 1 && screenFocused) {
        // On takeover the target starts from the pointer place read last, so the cursor continues
        // where the mouse left it instead of jumping to the old stick target.
        if (usingActualMouse) {
            usingActualMouse = false;
            cursorPosition =
                Vector2(static_cast<float>(cursorPos.X), static_cast<float>(cursorPos.Y));
            newX = cursorPosition.x;
            newY = cursorPosition.y;
        }
        Vector2 rightStick, leftStick;
        if (playerKnown) {
            if (!playerInput->isInputPaused() && !playerInput->isPlayerDead()) {
                // Disabled or ignored input zeroes the left stick only; the right stick is still
                // read through the player.
                const Vector2 movement =
                    (playerInput->inputEnabled && !playerInput->ignoreAllAxisInput)
                        ? playerInput->movementAxis
                        : Vector2();
                rightStick = playerInput->getPlayerMouseAxis();
                leftStick = movement;
            } else {
                // A menu is open: the sticks are read directly.
                rightStick = playerInput->getRealMouseGamepadAxisInput();
                leftStick = playerInput->getRealMovementGamepadAxisInput();
            }
        } else {
            rightStick =
                Vector2(Input::getAxis(mouseXPlayerIDString), Input::getAxis(mouseYPlayerIDString));
            leftStick = Vector2(Input::getAxis(horizontalXPlayerIDString),
                                Input::getAxis(vertircalYPlayerIDString));
        }
        // Summed sticks can cancel out: 0.6 right on one and 0.6 left on the other give no
        // horizontal step.
        if (useBothJoysticks)
            axisInput = rightStick + leftStick;
        else
            axisInput = useRightJoystickAxis ? rightStick : leftStick;
    } else {
        // Also reached without focus, which keeps the code below from moving the pointer while
        // another window is in use.
        usingActualMouse = true;
    }

    // 6. Where the pointer is now.
    readPointer();

    // 7. The step: unscaled while the game runs, a fixed step per frame while it is paused.
    const bool gameRunning = Time::deltaTime() > 0;
    if (gameRunning) {
        // A speed of 400 with a 0.02 s frame gives a step of 8 pixels.
        currentMouseSpeed = useSmoothCursorSpeedOnGame
                                ? cursorSpeedOnGame * Time::unscaledDeltaTime()
                                : cursorSpeedOnPauseMenu;
    } else {
        currentMouseSpeed = cursorSpeedOnPauseMenu;
        // Leaving here keeps the pointer still during a pause; the clicks above have already been
        // handled.
        if (!enableGamepadCursorOnPause) return;
    }

    // 8. Move by the step in the stick's direction (screen y runs downward).
    if (!usingActualMouse) {
        // Only the sign of the axis counts, so a deflection of 0.2 moves as far as 1.0. Both axes
        // take the full step, so a diagonal is longer than a straight move.
        if (axisInput.x > 0)
            cursorPosition.x += currentMouseSpeed;
        else if (axisInput.x < 0)
            cursorPosition.x -= currentMouseSpeed;
        if (axisInput.y > 0)
            cursorPosition.y -= currentMouseSpeed;
        else if (axisInput.y < 0)
            cursorPosition.y += currentMouseSpeed;
    }

    // 9. Clamp to the screen.
    if (useMouseLimits) {
        // The inner max keeps the upper bound from falling below zero, since std::clamp is
        // undefined when its bounds are reversed.
        cursorPosition.x = std::clamp(cursorPosition.x, 0.0f, std::max(0.0f, mouseLimits.x));
        cursorPosition.y = std::clamp(cursorPosition.y, 0.0f, std::max(0.0f, mouseLimits.y));
    }

    // 10. Smooth the shown pointer toward the target.
    if (gameRunning && !usingActualMouse) {
        // With a 0.016 s frame and a lerp speed of 10, t is 0.16, so a point at 100 heading for
        // 200 goes to 116. Capping t at 1 stops a long frame from overshooting the target.
        const float t = std::clamp(Time::unscaledDeltaTime() * cursorLerpSpeed, 0.0f, 1.0f);
        newX += (cursorPosition.x - newX) * t;
        newY += (cursorPosition.y - newY) * t;
    } else {
        newX = cursorPosition.x;
        newY = cursorPosition.y;
    }

    // 11. Set the pointer.
    if (!usingActualMouse && desktop)
        desktop->setPosition(static_cast<int>(newX), static_cast<int>(newY));

    // 12. Learn where the system stops the pointer.
    getScreenClampValues();
}

void mouseCursorController::getScreenClampValues() {
    // Each axis is learned once, and the work ends when both are known.
    if (!useMouseLimits || (horizontalLimitConfigured && verticalLimitConfigured)) return;
    // While the game runs, nothing is learned in the first 0.4 s after a show; with a zero delta
    // time the wait is skipped.
    if (Time::deltaTime() > 0 && Time::time() <= lastTimeCursorEnabled + 0.4f) return;
    // The pointer stayed well short of where it was sent, past two thirds of the screen: the
    // system stopped it at the edge.
    const float x = static_cast<float>(cursorPos.X);
    const float y = static_cast<float>(cursorPos.Y);
    // For a width of 1920, x must exceed 1280. A pointer read at 1599 after being sent to 1700 is
    // more than 50 short, so 1599 becomes the limit.
    if (!horizontalLimitConfigured && cursorPos.X >= 1 && newX > x + 50 &&
        currentResolution.x / 1.5f < x) {
        mouseLimits.x = x;
        horizontalLimitConfigured = true;
    }
    if (!verticalLimitConfigured && cursorPos.Y >= 1 && newY > y + 50 &&
        currentResolution.y / 1.5f < y) {
        mouseLimits.y = y;
        verticalLimitConfigured = true;
    }
}
