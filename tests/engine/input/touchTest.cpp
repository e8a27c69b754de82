// Touches: phases per frame, deltas, quick taps, tap counts, desktop defaults and emulation.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

class Touches : public testing_support::SceneFixture {
  protected:
    InputSystem& input = engine.system<InputSystem>();
    ScriptedInput& script = input.scripted();

    // The platform is static and outlives the fixture, so an Android setting left behind would
    // change touch support in later tests.
    void TearDown() override { Application::setPlatform(Platform::Desktop); }

    // "phase@x,y d=dx,dy" of every touch this frame.
    static std::string describe() {
        // Phases print as numbers: 0 began, 1 moved, 2 resting, 3 ended, 4 cancelled. Coordinates
        // are cut to whole numbers, so the tests use whole positions. Each touch ends in a blank,
        // and a frame without touches gives an empty string.
        std::string out;
        for (const Touch& t : Input::touches()) {
            out += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) +
                   "@" + std::to_string(static_cast<int>(t.position.x)) + "," +
                   std::to_string(static_cast<int>(t.position.y)) +
                   " d=" + std::to_string(static_cast<int>(t.deltaPosition.x)) + "," +
                   std::to_string(static_cast<int>(t.deltaPosition.y)) + " ";
        }
        return out;
    }
};

}  // namespace

// Finger 4 has no event on frame 4 and reads as resting there. Ended and cancelled touches stay
// visible for the one frame that reports them: finger 7 is listed on frame 4 and gone on frame 5,
// finger 4 on frame 5 and gone on frame 6. Two fingers at once appear in the order they went down.
TEST_F(Touches, PhasesFollowTheFinger) {
    script.touchDown(4, {10, 20}, 2);
    script.touchMove(4, {15, 30}, 3);
    script.touchUp(4, {15, 30}, 5);
    script.touchDown(7, {100, 100}, 3);
    script.touchCancel(7, 4);
    std::vector<std::string> frames;
    for (int i = 0; i < 6; ++i) {
        step();
        frames.push_back(describe());
    }
    const std::vector<std::string> expected = {
        "",
        "4:0@10,20 d=0,0 ",
        "4:1@15,30 d=5,10 7:0@100,100 d=0,0 ",
        "4:2@15,30 d=0,0 7:4@100,100 d=0,0 ",
        "4:3@15,30 d=0,0 ",
        "",
    };
    EXPECT_EQ(frames, expected);
}

// Both events are due on poll 1, yet a frame shows one phase per finger, so Ended is held back
// until the second step.
TEST_F(Touches, ATapWithinOnePollShowsBeganThenEnded) {
    script.touchDown(1, {5, 5}, 1);
    script.touchUp(1, {5, 5}, 1);
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);

    // A second tap at the same place soon after counts up; a distant one does not.
    script.touchDown(1, {8, 5});
    step();
    EXPECT_EQ(Input::getTouch(0).tapCount, 2);
    script.touchUp(1, {8, 5});
    step();
    script.touchDown(2, {300, 300});
    step();
    EXPECT_EQ(Input::getTouch(0).tapCount, 1);
}

TEST_F(Touches, DesktopHasNoTouchesUnlessEmulated) {
    script.moveMouse({40, 60});
    script.pressMouseButton(0);
    step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::touchSupported());
    EXPECT_FALSE(Input::isTouchPlatform());

    // The button is still held from the first half. It is released and pressed again so that the
    // emulated touch starts with a fresh press and reads Began.
    input.mouseTouchEmulation = true;
    script.releaseMouseButton(0);
    step();
    script.pressMouseButton(0);
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, InputSystem::emulatedFingerId);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::touchSupported());
    script.releaseMouseButton(0);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(Touches, PlatformSettingAndOutOfRangeTouch) {
    Application::setPlatform(Platform::Android);
    EXPECT_TRUE(Input::isTouchPlatform());
    // Supported here through the platform alone, as mouse emulation is not switched on in this
    // test.
    EXPECT_TRUE(Input::touchSupported());
    step();
    const Touch none = Input::getTouch(1);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
    EXPECT_TRUE(log.contains("Input::getTouch: index 1 is out of range, 0 touches this frame"));
}
