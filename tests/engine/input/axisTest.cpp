// Virtual axes: the smoothing law, snap, gravity, raw readings, dead zones and gamepad names.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

class Axes : public testing_support::SceneFixture {
  protected:
    InputSystem& input = engine.system<InputSystem>();
    ScriptedInput& script = input.scripted();
};

}  // namespace

TEST_F(Axes, KeyAxisReachesOneAfterOneOverSensitivitySeconds) {
    // "Horizontal": sensitivity 3, gravity 3, snap. At 60 frames/s that is 0.05 per frame.
    script.pressKey(KeyCode::D);
    step();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.05f);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1.0f);
    step(9);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.5f, 1e-5f);
    step(11);  // 21 frames: past 1/3 s, clamped at exactly 1
    EXPECT_EQ(Input::getAxis("Horizontal"), 1.0f);

    // Reversal with snap: jumps to 0, then moves one frame toward -1.
    script.releaseKey(KeyCode::D);
    script.pressKey(KeyCode::A);
    step();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.05f);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), -1.0f);

    // Release: back toward 0 at gravity, raw 0 at once, exactly 0 at rest.
    script.releaseKey(KeyCode::A);
    step();
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0.0f);
}

TEST_F(Axes, WithoutSnapAReversalPassesThroughTheOldValueAndInvertNegates) {
    InputAxis slow;
    slow.name = "Steer";
    slow.negativeButton = "left";
    slow.positiveButton = "right";
    slow.sensitivity = 2;
    slow.gravity = 1;
    InputAxis flipped = slow;
    flipped.name = "Flipped";
    flipped.invert = true;
    input.axes().setAxes({slow, flipped});

    script.pressKey(KeyCode::RightArrow);
    step(30);  // 0.5 s at 2 units/s
    EXPECT_NEAR(Input::getAxis("Steer"), 1.0f, 1e-5f);
    EXPECT_NEAR(Input::getAxis("Flipped"), -1.0f, 1e-5f);
    EXPECT_EQ(Input::getAxisRaw("Flipped"), -1.0f);
    script.releaseKey(KeyCode::RightArrow);
    script.pressKey(KeyCode::LeftArrow);
    step(3);
    EXPECT_NEAR(Input::getAxis("Steer"), 0.9f, 1e-5f);
    script.releaseKey(KeyCode::LeftArrow);
    step(6);  // gravity 1 unit/s: 0.1 down
    EXPECT_NEAR(Input::getAxis("Steer"), 0.8f, 1e-5f);
}

TEST_F(Axes, ReleasedTriggersAndPadsReadExactlyZero) {
    script.connectGamepad(0, "Pad");
    script.setGamepadAxis(0, GamepadAxis::LeftTrigger, 1.0f);
    script.setGamepadAxis(0, GamepadAxis::DPadX, -1.0f);
    script.setGamepadAxis(0, GamepadAxis::LeftX, 0.1f);  // inside the stick's dead zone
    step();
    EXPECT_EQ(Input::getAxis("Left Trigger 1"), 1.0f);
    EXPECT_EQ(Input::getAxisRaw("DPad X1"), -1.0f);
    EXPECT_EQ(Input::getAxis("Horizontal X1"), 0.0f);

    // A trigger resting with a little noise, a released pad.
    script.setGamepadAxis(0, GamepadAxis::LeftTrigger, 0.004f);
    script.setGamepadAxis(0, GamepadAxis::DPadX, 0.0f);
    step();
    EXPECT_EQ(Input::getAxis("Left Trigger 1"), 0.0f);
    EXPECT_EQ(Input::getAxisRaw("Left Trigger 1"), 0.0f);
    EXPECT_EQ(Input::getAxis("DPad X1"), 0.0f);

    // The names are exact: a blank before n for triggers, none for the pad.
    EXPECT_EQ(Input::getAxis("Left Trigger1"), 0.0f);
    EXPECT_EQ(Input::getAxis("DPad X 1"), 0.0f);
    EXPECT_TRUE(log.contains("Input Axis Left Trigger1 is not setup."));
    EXPECT_TRUE(log.contains("Input Axis DPad X 1 is not setup."));
}

TEST_F(Axes, StickBeyondTheDeadZoneIsRescaledAndUpIsPositive) {
    script.connectGamepad(1, "Second");
    script.setGamepadAxis(1, GamepadAxis::LeftY, 1.0f);
    script.setGamepadAxis(1, GamepadAxis::RightX, -0.595f);  // halfway past the 0.19 dead zone
    step();
    EXPECT_EQ(Input::getAxis("Vertical Y2"), 1.0f);
    EXPECT_EQ(Input::getAxis("Vertical Y1"), 0.0f);  // another gamepad's axis
    EXPECT_NEAR(Input::getAxis("Mouse X2"), -0.5f, 1e-5f);
    EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);  // every gamepad steers "Vertical"
}

TEST_F(Axes, GamepadButtonsAreKeysAndNamedButtons) {
    script.connectGamepad(1, "Second");
    script.pressGamepadButton(1, 3, 2);
    script.releaseGamepadButton(1, 3, 3);
    step(2);
    EXPECT_TRUE(Input::getKeyDown(joystickButtonKey(2, 3)));
    EXPECT_TRUE(Input::getKey(joystickButtonKey(0, 3)));  // the button on any gamepad
    EXPECT_FALSE(Input::getKey(joystickButtonKey(1, 3)));
    EXPECT_TRUE(Input::getButtonDown("joystick 2 button 3"));
    EXPECT_TRUE(Input::getButton("Jump"));  // "joystick button 3"
    EXPECT_TRUE(Input::getKey("joystick 2 button 3"));
    step();
    EXPECT_TRUE(Input::getButtonUp("joystick 2 button 3"));
    EXPECT_FALSE(Input::getButton("joystick 2 button 3"));
}

TEST_F(Axes, JoystickNamesKeepEmptyNamesForFreeSlots) {
    script.connectGamepad(1, "Second");
    step();
    EXPECT_EQ(Input::getJoystickNames(), (std::vector<std::string>{"", "Second"}));
    script.connectGamepad(0, "First");
    script.pressGamepadButton(0, 0);
    step();
    EXPECT_EQ(Input::getJoystickNames(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(Input::getButton("Submit"));

    // Disconnecting frees the slot and releases its buttons and axes.
    script.disconnectGamepad(0);
    step();
    EXPECT_EQ(Input::getJoystickNames(), (std::vector<std::string>{"", "Second"}));
    EXPECT_TRUE(Input::getKeyUp(joystickButtonKey(1, 0)));

    // Bad slots are refused with a warning.
    script.connectGamepad(8, "Ninth");
    step();
    EXPECT_TRUE(log.contains("Input: connect on gamepad slot 8, valid slots are 0..7"));
    EXPECT_EQ(Input::getJoystickNames().size(), 2u);
}

TEST_F(Axes, ButtonsOfTheDefaultTable) {
    script.pressKey(KeyCode::Return, 1);
    script.pressMouseButton(0, 1);
    step();
    EXPECT_TRUE(Input::getButtonDown("Submit"));
    EXPECT_TRUE(Input::getButtonDown("Fire1"));
    EXPECT_FALSE(Input::getButton("Cancel"));
    EXPECT_EQ(Input::getAxisRaw("Fire1"), 1.0f);
}

TEST_F(Axes, UnknownBindingNamesAreReportedAndLeftUnbound) {
    InputAxis a;
    a.name = "Odd";
    a.positiveButton = "hyperspace";
    input.axes().setAxes({a});
    EXPECT_TRUE(log.contains("Input Axis Odd: unknown button name \"hyperspace\", left unbound"));
    step();
    EXPECT_FALSE(Input::getButton("Odd"));
}
