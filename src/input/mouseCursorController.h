// The gamepad virtual cursor of desktop menus: while switched on, a gamepad stick moves the
// desktop pointer and one gamepad button turns into left clicks, so that menus built for the
// mouse work with a gamepad. When the real mouse moves, the cursor steps aside for a second.
// The pointer is the engine's desktop pointer: positions in window pixels with y growing
// downward, clicks synthesized into the game's own input and only while the game has the focus.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class DesktopPointer;
class Task;
}  // namespace engine

class playerInputManager;
class inputManager;

// Click synthesis and pointer reading through the engine's desktop pointer.
class MouseOperations {
  public:
    enum MouseEventFlags : int {
        Move = 1,
        LeftDown = 2,
        LeftUp = 4,
        RightDown = 8,
        RightUp = 16,
        MiddleDown = 32,
        MiddleUp = 64,
        Absolute = 32768,
    };
    struct MousePoint {
        int X = 0;
        int Y = 0;
        MousePoint() = default;
        MousePoint(int x, int y) : X(x), Y(y) {}
    };

    // Synthesizes the event at the current pointer position, only while the game has the
    // input focus: a click never reaches another application's window.
    static void MouseEvent(MouseEventFlags value);
    // The pointer position; (0, 0) when it cannot be read.
    static MousePoint GetCursorPosition();
    // The engine's desktop pointer, or null without a running engine.
    static engine::DesktopPointer* pointer();
};

class mouseCursorController : public engine::Behaviour {
  public:
    struct Point {
        int X = 0;
        int Y = 0;
    };

    bool useMouseCursorEnabled = true;
    bool useSmoothCursorSpeedOnGame = true;
    float cursorSpeedOnGame = 400;
    float cursorSpeedOnPauseMenu = 7;
    float cursorLerpSpeed = 10;
    bool enableGamepadCursorOnPause = true;
    float timeToResetCursorAfterDisable = 1;
    bool useMouseLimits = true;
    bool activateCursorOnStart = false;
    std::string horizontalXString = "Horizontal X";
    std::string verticalYString = "Vertical Y";
    std::string mouseXString = "Mouse X";
    std::string mouseYString = "Mouse Y";
    int buttonIndex = 0;
    int joystickNumber = 1;
    bool useRightJoystickAxis = true;
    bool useBothJoysticks = false;
    bool showDebugPrint = false;

    Vector2 cursorPosition;
    float newX = 0;
    float newY = 0;
    Point cursorPos;
    bool usingActualMouse = false;
    bool screenFocused = false;
    bool cursorCurrentlyActive = false;
    bool cursorPreviouslyActive = false;
    Vector2 mouseLimits;
    bool horizontalLimitConfigured = false;
    bool verticalLimitConfigured = false;
    Vector2 realMouseAxisInput;
    Vector2 axisInput;
    bool ignoreSetSelectedGameObjectOnUIByGamepad = false;
    bool playerInputLocated = false;
    bool inputLocated = false;
    Ref<playerInputManager> playerInput;
    Ref<inputManager> input;
    float currentMouseSpeed = 0;
    float lastTimeCursorEnabled = 0;
    float lastTimeCursorDisabled = 0;
    bool mouseLimitsAssigned = false;
    float lastTimeRealMouseUsed = 0;
    float inputDifference = 0;
    std::string joystickString;
    bool canUseGamepad = false;
    std::string mouseXPlayerIDString;
    std::string mouseYPlayerIDString;
    std::string horizontalXPlayerIDString;
    std::string vertircalYPlayerIDString;
    Vector2 currentResolution;
    float originalCursorSpeedOnGame = -1;
    bool instanceInitialized = false;

    static mouseCursorController* Instance();
    void getComponentInstance();
    void getComponentInstanceOnApplicationPlaying();

    void showOrHideMouseController(playerInputManager* newInput, bool state, int newJoystickNumber,
                                   bool pausingGame);
    void showOrHideMouseController(bool state, bool pausingGame);
    void setIgnoreSetSelectedGameObjectOnUIByGamepadState(bool state) {
        ignoreSetSelectedGameObjectOnUIByGamepad = state;
    }
    void resetCursorPosition();
    void setMouseCursorControllerSpeedOnGameValue(float newValue);
    void setOriginalMouseCursorControllerSpeedOnGameValue();
    Vector2 getMouseAxis() const;
    Vector2 getMovementAxis() const;
    Point getCursorPos() const { return cursorPos; }
    void setUseRightOrLeftJoysticsAxis(bool state) { useRightJoystickAxis = state; }
    int getCurrentJoystickNumber() const { return joystickNumber; }
    // Measures the screen edge where the system stopped the pointer (see the .cpp).
    void getScreenClampValues();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    static Ref<mouseCursorController> _mouseCursorControllerInstance;
    engine::TaskHandle clearSelectionTask;

    void buildJoystickString();
    void buildAxisNames();
    void readPointer();
    engine::Task clearSelectionNextFrame();
};
