// The gamepad virtual cursor: the stick step in game and while paused, the smoothing, the hand
// over between the real mouse and the stick, clicks only while focused, the action table's gate,
// the show and hide timing, the speed save and restore, and the singleton rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/fakeDesktopPointer.h"
#include "engine/input/gamepadState.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/input/inputManager.h"
#include "src/input/mouseCursorController.h"
#include "tests/support/sceneFixture.h"

namespace {

// Every test starts with a fake system pointer at (300, 200), gamepad 0 connected and one
// controller in the scene that has not yet run a frame. Tests push input through `scripted()`,
// advance frames with `step()`, then read the controller's fields and the calls recorded by the
// fake pointer.
class VirtualCursor : public testing_support::SceneFixture {
  protected:
    // Not owned: the input system takes ownership in SetUp, and this stays as a view for the tests
    // to move the pointer and read its calls.
    engine::FakeDesktopPointer* pointer = nullptr;
    mouseCursorController* cursor = nullptr;

    void SetUp() override {
        auto fake = std::make_unique<engine::FakeDesktopPointer>();
        // Taken before the `std::move` below, which leaves `fake` null.
        pointer = fake.get();
        pointer->x = 300;
        pointer->y = 200;
        engine::InputSystem::current()->setDesktopPointer(std::move(fake));
        scripted().connectGamepad(0, "Pad");
        cursor = &objectWith<mouseCursorController>("Cursor");
    }
    engine::ScriptedInput& scripted() { return engine::InputSystem::current()->scripted(); }
    // Sets both axes, and the values hold over later frames until the next call, so a test lets go
    // of the stick with (0, 0).
    void rightStick(float x, float y) {
        scripted().setGamepadAxis(0, engine::GamepadAxis::RightX, x);
        scripted().setGamepadAxis(0, engine::GamepadAxis::RightY, y);
    }
    // Shows the cursor and waits until the resting mouse hands the pointer to the stick.
    void showAndTakeOver() {
        step();
        cursor->showOrHideMouseController(true, false);
        // 61 frames of 1/60 s are about 1.02 s, just over the second that the mouse must rest.
        step(61);
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_FALSE(cursor->usingActualMouse);
    }
    std::vector<std::string> clicks() const {
        std::vector<std::string> out;
        // `rfind` with position 0 is a prefix test, so moves of the pointer are left out.
        for (const std::string& call : pointer->calls)
            if (call.rfind("synthesize", 0) == 0) out.push_back(call);
        return out;
    }
};

TEST_F(VirtualCursor, InGameStepIsUnscaledSpeedAndIgnoresHowFarTheStickIsPushed) {
    for (float push : {0.3f, 1.0f}) {
        SCOPED_TRACE(push);
        // The second pass begins with the cursor still shown by the first, so it is hidden before
        // the start state is rebuilt.
        cursor->showOrHideMouseController(false, false);
        pointer->x = 300;
        pointer->y = 200;
        cursor->lastTimeCursorDisabled = -10;  // past the reset time: the next show re-centres
        // The push of the previous pass would otherwise move the cursor during the takeover, and
        // the exact 300 below would not hold.
        rightStick(0, 0);
        showAndTakeOver();
        ASSERT_FLOAT_EQ(cursor->cursorPosition.x, 300);
        rightStick(push, 0);
        step();
        // 400 px/s over 1/60 s; the shown pointer covers 1/6 of the remaining distance.
        EXPECT_NEAR(cursor->cursorPosition.x, 300 + 400.0f / 60, 1e-3);
        // The cursor is at 306.67, but the shown value has covered only 6.67 / 6 = 1.11 of the
        // way: 301.11, which the whole-pixel pointer holds as 301.
        EXPECT_NEAR(cursor->newX, 300 + (400.0f / 60) / 6, 1e-3);
        EXPECT_EQ(pointer->x, 301);
        EXPECT_FLOAT_EQ(cursor->cursorPosition.y, 200);
    }
}

TEST_F(VirtualCursor, ScreenYRunsDownward) {
    showAndTakeOver();
    rightStick(0, 1);
    step();
    ASSERT_GT(cursor->axisInput.y, 0);
    // Stick up lowers y: 200 - 6.67 = 193.33.
    EXPECT_NEAR(cursor->cursorPosition.y, 200 - 400.0f / 60, 1e-3);
    rightStick(0, -1);
    // One frame down would only cancel the step up and end at 200, so several are needed to get
    // beyond it.
    step(3);
    ASSERT_LT(cursor->axisInput.y, 0);
    EXPECT_GT(cursor->cursorPosition.y, 200);
}

TEST_F(VirtualCursor, PausedGameMovesAFixedStepPerFrameOrNotAtAll) {
    for (bool onPause : {true, false}) {
        SCOPED_TRACE(onPause);
        cursor->enableGamepadCursorOnPause = onPause;
        cursor->showOrHideMouseController(false, false);
        cursor->lastTimeCursorDisabled = -10;
        pointer->x = 300;
        pointer->y = 200;
        // The first pass leaves the scale at 0, while the takeover is meant to run on normal time.
        Time::setTimeScale(1);
        rightStick(0, 0);
        showAndTakeOver();
        Time::setTimeScale(0);
        rightStick(1, 0);
        step(3);
        // With the option on, three frames of 7 px give 321 at full push; with it off the cursor
        // stays at 300.
        const float expected = onPause ? 300 + 3 * 7.0f : 300;
        EXPECT_FLOAT_EQ(cursor->cursorPosition.x, expected);
        EXPECT_FLOAT_EQ(cursor->newX, expected);  // no smoothing while paused
        EXPECT_EQ(pointer->x, static_cast<int>(expected));
    }
    Time::setTimeScale(1);
}

TEST_F(VirtualCursor, RealMouseTakesThePointerAndTheStickTakesItBackAfterASecond) {
    showAndTakeOver();
    rightStick(1, 0);
    // Two different mouse positions in successive frames guarantee real movement in the second,
    // wherever the mouse was before. The stick stays pushed throughout, so the mouse has to win
    // against it.
    scripted().moveMouse(Vector2(500, 500));
    step();
    scripted().moveMouse(Vector2(600, 400));
    pointer->x = 900;  // the system pointer follows the real mouse
    pointer->y = 100;
    step();
    EXPECT_TRUE(cursor->usingActualMouse);
    // An unchanged count of "set" calls after the wait shows that the controller leaves the
    // pointer alone while the mouse has it.
    const size_t setsBefore =
        std::count_if(pointer->calls.begin(), pointer->calls.end(),
                      [](const std::string& c) { return c.rfind("set", 0) == 0; });
    step(59);  // the mouse rests, but less than a second
    EXPECT_TRUE(cursor->usingActualMouse);
    EXPECT_EQ(std::count_if(pointer->calls.begin(), pointer->calls.end(),
                            [](const std::string& c) { return c.rfind("set", 0) == 0; }),
              static_cast<long>(setsBefore));
    // 61 resting frames in all, now past the second.
    step(2);
    EXPECT_FALSE(cursor->usingActualMouse);
    // The stick continues from where the mouse left the pointer.
    EXPECT_GT(cursor->cursorPosition.x, 900);
    // Not strictly greater: the whole-pixel pointer trails `cursorPosition` and may not have left
    // 900 yet.
    EXPECT_GE(pointer->x, 900);
    EXPECT_EQ(pointer->y, 100);
}

TEST_F(VirtualCursor, ButtonClicksOnlyWhileFocused) {
    for (bool focused : {true, false}) {
        SCOPED_TRACE(focused);
        pointer->calls.clear();
        pointer->focused = focused;
        step();
        cursor->showOrHideMouseController(true, false);
        step(61);
        EXPECT_EQ(cursor->usingActualMouse, !focused);  // without the focus the stick waits
        scripted().pressGamepadButton(0, 0);
        step();
        scripted().releaseGamepadButton(0, 0);
        step();
        // One press and release gives exactly these two entries in this order; without the focus
        // there are none.
        EXPECT_EQ(clicks(), focused ? (std::vector<std::string>{"synthesize 2", "synthesize 4"})
                                    : std::vector<std::string>{});
        cursor->showOrHideMouseController(false, false);
    }
}

TEST_F(VirtualCursor, ActionTableGatesShowingAndTheFrame) {
    // The table's object stays inactive so that its own frame does not refresh the flags.
    SceneObject& tableObject = object("Input Manager");
    tableObject.setActive(false);
    inputManager& table = tableObject.addComponent<inputManager>();
    cursor->input = &table;
    step();
    ASSERT_TRUE(cursor->inputLocated);

    // Without a gamepad in the table, the request to show is refused outright.
    table.usingGamepad = false;
    cursor->showOrHideMouseController(true, false);
    EXPECT_FALSE(cursor->cursorCurrentlyActive);

    table.usingGamepad = true;
    table.usingTouchControls = true;
    cursor->showOrHideMouseController(true, false);
    ASSERT_TRUE(cursor->cursorCurrentlyActive);
    // Showing may itself touch the pointer; only calls made by the frames below should count.
    pointer->calls.clear();
    scripted().pressGamepadButton(0, 0);
    rightStick(1, 0);
    // Longer than the 61 frames of a takeover, so the idle pointer is due to the touch controls
    // and not to the resting time.
    step(70);
    EXPECT_TRUE(pointer->calls.empty());
    EXPECT_FALSE(cursor->canUseGamepad);
}

TEST_F(VirtualCursor, ShowWithinTheResetTimeKeepsThePosition) {
    log.clear();
    cursor->showDebugPrint = true;
    showAndTakeOver();
    rightStick(1, 0);
    step(10);
    rightStick(0, 0);
    const float kept = cursor->cursorPosition.x;
    cursor->showOrHideMouseController(false, false);
    EXPECT_TRUE(cursor->cursorPreviouslyActive);
    // Moved while hidden, so that a kept position (well right of 300) and a re-centred one (10)
    // can be told apart.
    pointer->x = 10;
    step(30);  // 0.5 s
    cursor->showOrHideMouseController(true, false);
    EXPECT_FLOAT_EQ(cursor->cursorPosition.x, kept);
    cursor->showOrHideMouseController(false, false);
    step(90);  // 1.5 s
    cursor->showOrHideMouseController(true, false);
    EXPECT_FLOAT_EQ(cursor->cursorPosition.x, 10);
    // Pausing always re-centres.
    pointer->x = 20;
    // The cursor is still shown here, so the second argument re-centres it without a hide or any
    // wait.
    cursor->showOrHideMouseController(true, true);
    EXPECT_FLOAT_EQ(cursor->cursorPosition.x, 20);
    const std::vector<std::string> expectedLog = {
        "Setting cursor active state as True", "Setting cursor active state as False",
        "Setting cursor active state as True", "Setting cursor active state as False",
        "Setting cursor active state as True", "Setting cursor active state as True"};
    EXPECT_EQ(log.messages(), expectedLog);
}

// A pointer that the system stops at a given x, as at the edge of a smaller desktop.
struct EdgePointer : engine::FakeDesktopPointer {
    int edgeX = 0;
    // Only x is held back: with `edgeX` 1500 a request for 1600 lands on 1500, while y passes
    // unchanged.
    bool setPosition(int newX, int newY) override {
        return FakeDesktopPointer::setPosition(std::min(newX, edgeX), newY);
    }
};

TEST(VirtualCursorEdge, EdgeIsLearnedOnlyPastTwoThirdsOfTheScreen) {
    struct Case {
        int edgeX;
        bool measured;
        float limit;
    };
    // The display is 1920 pixels wide: an edge must lie past 1280.
    for (const Case& c : {Case{1500, true, 1500}, Case{1000, false, 1920}}) {
        SCOPED_TRACE(c.edgeX);
        // A new engine and controller per case, so a limit learned in one cannot carry over to the
        // next.
        engine::Engine engine;
        auto edge = std::make_unique<EdgePointer>();
        EdgePointer* pointer = edge.get();
        pointer->edgeX = c.edgeX;
        pointer->x = c.edgeX - 100;
        pointer->y = 500;
        engine::InputSystem::current()->setDesktopPointer(std::move(edge));
        engine::InputSystem::current()->scripted().connectGamepad(0, "Pad");
        auto& cursor = engine::SceneObject::create("Cursor").addComponent<mouseCursorController>();
        engine.runFrames(1);
        cursor.showOrHideMouseController(true, false);
        engine::InputSystem::current()->scripted().setGamepadAxis(0, engine::GamepadAxis::RightX,
                                                                  1);
        // Enough frames for both the takeover from the resting mouse and the 100 px to the edge.
        engine.runFrames(240);
        EXPECT_EQ(cursor.horizontalLimitConfigured, c.measured);
        EXPECT_FLOAT_EQ(cursor.mouseLimits.x, c.limit);
        EXPECT_EQ(pointer->x, c.edgeX);
    }
}

TEST_F(VirtualCursor, SpeedChangeSavesTheOriginalOnce) {
    // A restore before any change must keep 400 and not load an unsaved value.
    cursor->setOriginalMouseCursorControllerSpeedOnGameValue();
    EXPECT_FLOAT_EQ(cursor->cursorSpeedOnGame, 400);
    cursor->setMouseCursorControllerSpeedOnGameValue(200);
    // The second change must not save 200 as the original, or the restore below would return to
    // 200.
    cursor->setMouseCursorControllerSpeedOnGameValue(300);
    EXPECT_FLOAT_EQ(cursor->cursorSpeedOnGame, 300);
    EXPECT_FLOAT_EQ(cursor->originalCursorSpeedOnGame, 400);
    cursor->setOriginalMouseCursorControllerSpeedOnGameValue();
    EXPECT_FLOAT_EQ(cursor->cursorSpeedOnGame, 400);
}

TEST_F(VirtualCursor, SecondControllerDestroysItsOwnObject) {
    objectWith<mouseCursorController>("Second Cursor");
    // Both controllers run their first frame here; the one created first, in SetUp, stays the
    // instance.
    step();
    EXPECT_EQ(engine::SceneObject::find("Second Cursor"), nullptr);
    EXPECT_EQ(mouseCursorController::Instance(), cursor);
}

TEST_F(VirtualCursor, ClickButtonAndSticksFollowTheGivenGamepad) {
    step();
    // The gamepad number 2 goes into the names at once, with no frame in between: inside the
    // button name, and at the end of the axis names.
    cursor->showOrHideMouseController(nullptr, true, 2, false);
    EXPECT_EQ(cursor->joystickString, "joystick 2 button 0");
    EXPECT_EQ(cursor->mouseXPlayerIDString, "Mouse X2");
    EXPECT_EQ(cursor->vertircalYPlayerIDString, "Vertical Y2");
}

}  // namespace
