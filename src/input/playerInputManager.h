// The per-character input router. This declaration holds what the player roster calls; the
// router itself is built with the input layer.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerInputManager : public engine::Behaviour {
  public:
    // The local player whose input this router reads.
    int playerID = 0;
    bool useOnlyKeyboard = false;
    bool usingTouchControls = false;
    bool touchCameraControlEnabled = false;
    bool touchMovementJoystickForButtonsEnabled = false;

    void switchPlayerID(int newID) { playerID = newID; }
    bool isUsingTouchControls() const { return usingTouchControls; }
    void enableOrDisableTouchCameraControl(bool state) { touchCameraControlEnabled = state; }
    void enableOrDisableTouchMovementJoystickForButtons(bool state) {
        touchMovementJoystickForButtonsEnabled = state;
    }
    // Shows the keyboard or the gamepad version of the character's action hint panels.
    void checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard) {
        keyboardPanelsActive = checkKeyboard;
    }
    bool keyboardPanelsActive = true;
};
