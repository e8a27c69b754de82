// The router's touch controls: the touch panel root, the movement stick or arrow buttons, the
// camera pad, and the forwards to the player's panel system.
#include "engine/core/sceneObject.h"
#include "src/input/playerInputManager.h"
#include "src/input/playerInputPanelSystem.h"
#include "src/input/touch/touchJoystick.h"

namespace {

// A null object is skipped, and setActive runs only when the state differs, so asking again for
// the current state does nothing to the object.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

// Touch controls and action screens are opposites here: true shows the touch controls and asks for
// the action screen parent to be hidden, false does the reverse. The panel system has its own
// conditions and may ignore the request, for instance while screenActionPanelsActive is false.
void playerInputManager::changeControlsType(bool touch) {
    enableOrDisableTouchControls(touch);
    if (playerInputPanelSystem* panels = mainPlayerInputPanelSystem.get())
        panels->enableOrDisableScreenActionParent(!touch);
}

// The movement step goes through the stick-or-buttons choice instead of
// enableOrDisableTouchMovementControl, so turning touch on cannot bring up the stick while the
// arrow buttons are the chosen mode.
void playerInputManager::enableOrDisableTouchControls(bool state) {
    setTouchPanelActiveState(state);
    enableOrDisableTouchCameraControl(state);
    enableOrDisableTouchMovementJoystickForButtons(state);
}

void playerInputManager::setTouchPanelActiveState(bool state) {
    setShown(touchPanel.get(), state);
}

void playerInputManager::enableOrDisableTouchCameraControl(bool state) {
    if (touchJoystick* pad = touchCameraControl.get()) setShown(&pad->sceneObject(), state);
}

void playerInputManager::enableOrDisableTouchMovementControl(bool state) {
    if (touchJoystick* stick = touchMovementControl.get()) setShown(&stick->sceneObject(), state);
}

// The stick and the arrow buttons exclude each other. The mode that is not in use is hidden even
// when state is true, so switching modes needs only a new usingTouchMovementJoystick value and
// another call. With state false, both branches hide everything.
void playerInputManager::enableOrDisableTouchMovementJoystickForButtons(bool state) {
    if (usingTouchMovementJoystick) {
        enableOrDisableTouchMovementControl(state);
        setShown(horizontalTouchMovementButtons.get(), false);
        setShown(verticalTouchMovementButtons.get(), false);
    } else {
        enableOrDisableTouchMovementControl(false);
        // Each axis has its own switch. With the horizontal one on, the vertical one off and state
        // true, the horizontal buttons appear and the vertical ones stay hidden.
        setShown(horizontalTouchMovementButtons.get(), useHorizontaTouchMovementButtons && state);
        setShown(verticalTouchMovementButtons.get(), useVerticalTouchMovementButtons && state);
    }
}

// The mode has to be restored first, because the call after it reads usingTouchMovementJoystick to
// pick what to show. It passes true, so the restored control is shown even if touch movement was
// hidden before.
void playerInputManager::setOriginalTouchMovementInputState() {
    usingTouchMovementJoystick = originalUsingTouchMovementJoystickValue;
    enableOrDisableTouchMovementJoystickForButtons(true);
}

// Only the reference changes: neither the old stick nor the new one is shown or hidden until the
// next enable call.
void playerInputManager::setTouchMovementControl(touchJoystick* control) {
    touchMovementControl = control;
}
void playerInputManager::setTouchCameraControl(touchJoystick* control) {
    touchCameraControl = control;
}
touchJoystick* playerInputManager::getTouchMovementControl() const {
    return touchMovementControl.get();
}
touchJoystick* playerInputManager::getTouchCameraControl() const {
    return touchCameraControl.get();
}

// A missing stick or pad counts as not pressed, so with neither assigned the result is false.
bool playerInputManager::areTouchJoysticksPressed() const {
    const touchJoystick* stick = touchMovementControl.get();
    const touchJoystick* pad = touchCameraControl.get();
    return (stick && stick->touching) || (pad && pad->touching);
}

void playerInputManager::setJoystickColorVisibleState(bool state) {
    if (touchJoystick* stick = touchMovementControl.get())
        stick->setJoystickColorVisibleState(state);
    if (touchJoystick* pad = touchCameraControl.get()) pad->setJoystickColorVisibleState(state);
}

// Drops the call when there is no panel system. It expands to a bare if whose semicolon comes from
// the place of use, so an else written after it would bind to that hidden if.
#define FORWARD_TO_PANELS(call) \
    if (playerInputPanelSystem* panels = mainPlayerInputPanelSystem.get()) panels->call

void playerInputManager::enableTouchPanelByName(const std::string& name) {
    FORWARD_TO_PANELS(enableTouchPanelByName(name));
}
void playerInputManager::disableTouchPanelByName(const std::string& name) {
    FORWARD_TO_PANELS(disableTouchPanelByName(name));
}
void playerInputManager::enableOrDisableTouchPanelByName(const std::string& name, bool state) {
    FORWARD_TO_PANELS(enableOrDisableTouchPanelByName(name, state));
}
void playerInputManager::enableTouchPanelSchemeByName(const std::string& name) {
    FORWARD_TO_PANELS(enableTouchPanelSchemeByName(name));
}
void playerInputManager::enablePreviousTouchPanelScheme() {
    FORWARD_TO_PANELS(enablePreviousTouchPanelScheme());
}
void playerInputManager::enableOrDisableActionScreen(const std::string& name) {
    FORWARD_TO_PANELS(enableOrDisableActionScreen(name));
}
void playerInputManager::enableOrDisableActionScreen(const std::string& name, bool state) {
    FORWARD_TO_PANELS(enableOrDisableActionScreen(name, state));
}
void playerInputManager::enableActionScreen(const std::string& name) {
    FORWARD_TO_PANELS(enableActionScreen(name));
}
void playerInputManager::disableActionScreen(const std::string& name) {
    FORWARD_TO_PANELS(disableActionScreen(name));
}
void playerInputManager::enableSingleActionScreen(const std::string& name) {
    FORWARD_TO_PANELS(enableSingleActionScreen(name));
}
void playerInputManager::enablePreviousActionScreen() {
    FORWARD_TO_PANELS(enablePreviousActionScreen());
}
void playerInputManager::enableOrDisableScreenActionParent(bool state) {
    FORWARD_TO_PANELS(enableOrDisableScreenActionParent(state));
}
void playerInputManager::setScreenActionPanelsEnabledState(bool state) {
    FORWARD_TO_PANELS(setScreenActionPanelsEnabledState(state));
}

#undef FORWARD_TO_PANELS

// The device flags are recorded even when there is no panel system to update.
void playerInputManager::checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard) {
    if (playerInputPanelSystem* panels = mainPlayerInputPanelSystem.get())
        panels->checkPanelsActiveOnGamepadOrKeyboard(checkKeyboard);
    checkButtonPressedOnGamepadOrKeyboard(checkKeyboard);
}

// The two flags are kept opposite: true gives keyboard true and gamepad false, false gives the
// reverse.
void playerInputManager::checkButtonPressedOnGamepadOrKeyboard(bool checkKeyboard) {
    lastKeyPressedOnKeyboard = checkKeyboard;
    lastButtonPressedOnGamepad = !checkKeyboard;
}
