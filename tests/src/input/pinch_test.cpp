// The two-finger pinch: steps relative to a moving reference, the reference taken when the pair
// of fingers is complete, the holds by touch buttons and sticks, and the desktop emulation with
// the mouse.
#include "engine/input/input.h"
#include "src/input/touch/touchJoystick.h"
#include "src/input/touch/touchScreenPinchSystem.h"
#include "tests/src/input/inputScene.h"

namespace {

class PinchScene : public InputScene {
  protected:
    touchScreenPinchSystem* pinch = nullptr;
    std::vector<std::string> pinches;

    void build(engine::Platform platform) {
        engine::Application::setPlatform(platform);
        buildLevel();
        pinch = &configured<touchScreenPinchSystem>("Pinch", [&](touchScreenPinchSystem& p) {
            p.input = table;
            p.playerInput = hero.input;
        });
        pinch->eventOnPinchIn.addListener([this] { pinches.push_back("in"); });
        pinch->eventOnPinchOut.addListener([this] { pinches.push_back("out"); });
        game->useTouchControls = true;
        step(1);
        ASSERT_TRUE(table->usingTouchControls);
    }

    // Moves finger 2 along x (finger 1 rests at x 100) and returns the pinches of that frame.
    std::vector<std::string> moveSecondTo(float x) {
        pinches.clear();
        scripted().touchMove(2, {x, 100});
        step(1);
        return pinches;
    }
};

}  // namespace

TEST_F(PinchScene, StepsAreMeasuredFromTheDistanceWhenTheSecondFingerLands) {
    build(engine::Platform::Android);
    scripted().touchDown(1, {100, 100});
    step(1);
    scripted().touchDown(2, {200, 100});
    step(1);
    EXPECT_FLOAT_EQ(pinch->initialDistance, 100);
    EXPECT_TRUE(pinches.empty());

    // Each row: finger 2's new x, the pinches of that frame, the reference afterwards. Changes of
    // 5 pixels or less accumulate; every step moves the reference to the current distance.
    struct Row {
        float x;
        std::vector<std::string> fired;
        float reference;
    };
    const std::vector<Row> rows = {
        {202, {}, 100},    {205, {}, 100},         {205.5f, {"out"}, 105.5f},
        {201, {}, 105.5f}, {100.5f, {"in"}, 0.5f}, {106, {"out"}, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(moveSecondTo(row.x), row.fired);
        EXPECT_FLOAT_EQ(pinch->initialDistance, row.reference);
    }

    // Lifting a finger clears the reference; the next landing takes a new one.
    scripted().touchUp(2, {106, 100});
    step(2);
    EXPECT_FLOAT_EQ(pinch->initialDistance, 0);
    scripted().touchDown(3, {160, 100});
    step(1);
    EXPECT_FLOAT_EQ(pinch->initialDistance, 60);
    pinches.clear();
    scripted().touchMove(3, {163, 100});
    step(1);
    EXPECT_TRUE(pinches.empty());
}

TEST_F(PinchScene, NoPinchWhileATouchButtonOrAStickIsHeld) {
    build(engine::Platform::Android);
    scripted().touchDown(1, {100, 100});
    scripted().touchDown(2, {200, 100});
    step(1);

    table->increaseCurrentNumberOfTouchButtonsPressed();
    EXPECT_TRUE(moveSecondTo(300).empty());
    EXPECT_EQ(pinch->currentNumberOfTouchButtonsPressed, 1);
    table->decreaseCurrentNumberOfTouchButtonsPressed();

    // A stick held by another finger (switched off so that it keeps the state given here).
    auto& stick = objectWith<touchJoystick>("Move Stick");
    stick.setEnabled(false);
    stick.touching = true;
    hero.input->touchMovementControl = &stick;
    EXPECT_TRUE(moveSecondTo(400).empty());
    stick.touching = false;

    // The reference stayed where the second finger landed.
    EXPECT_EQ(moveSecondTo(401), std::vector<std::string>{"out"});
    EXPECT_FLOAT_EQ(pinch->initialDistance, 301);
}

TEST_F(PinchScene, OnADesktopTheRightClickPlacesTheSecondFingerWhereThePointerIs) {
    build(engine::Platform::Desktop);
    scripted().moveMouse({300, 300});
    scripted().pressMouseButton(1);
    step(1);
    scripted().releaseMouseButton(1);
    step(1);
    EXPECT_TRUE(pinch->secondaryMouseTouchActive);
    EXPECT_EQ(pinch->secondTouch.position, Vector2(300, 300));

    // The left button is the first finger. Moving it across the second finger keeps the
    // distance, so nothing fires; moving away fires a pinch-out.
    scripted().moveMouse({310, 310});
    scripted().pressMouseButton(0);
    step(1);
    EXPECT_TRUE(pinch->firstMouseTouchActive);
    EXPECT_NEAR(pinch->initialDistance, 14.1421f, 1e-3f);
    scripted().moveMouse({290, 290});
    step(1);
    EXPECT_TRUE(pinches.empty());
    scripted().moveMouse({260, 260});
    step(1);
    EXPECT_EQ(pinches, std::vector<std::string>{"out"});

    // A second right click removes the second finger and releases the first.
    scripted().pressMouseButton(1);
    step(1);
    EXPECT_FALSE(pinch->secondaryMouseTouchActive);
    EXPECT_FALSE(pinch->firstMouseTouchActive);
    scripted().releaseMouseButton(1);
    scripted().moveMouse({100, 100});
    step(2);
    EXPECT_EQ(pinches, std::vector<std::string>{"out"});
}

TEST_F(PinchScene, NothingHappensWithoutTouchControlsOrWhenSwitchedOff) {
    build(engine::Platform::Android);
    scripted().touchDown(1, {100, 100});
    scripted().touchDown(2, {200, 100});
    step(1);
    pinch->pinchEnabled = false;
    EXPECT_TRUE(moveSecondTo(300).empty());
    pinch->pinchEnabled = true;
    game->useTouchControls = false;
    table->usingTouchControls = false;
    EXPECT_TRUE(moveSecondTo(400).empty());
}
