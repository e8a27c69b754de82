// Scripted frames through the input poll: edges per frame, one snapshot per frame, names,
// mouse, text and the desktop pointer.
#include <gtest/gtest.h>

#include "engine/input/fakeDesktopPointer.h"
#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

class InputFrames : public testing_support::SceneFixture {
  protected:
    // Declared before script, whose initialiser calls input.scripted(): members are built in
    // declaration order, so swapping the two lines would use an unset reference.
    InputSystem& input = engine.system<InputSystem>();
    ScriptedInput& script = input.scripted();
};

// Reads a key in update and in lateUpdate, so a test sees whether both phases agree.
class KeyWatcher : public Behaviour {
  public:
    KeyCode key = KeyCode::Space;
    // Grows by two lines a frame, update before lateUpdate, so index 2*(n-1) is the update line of
    // frame n.
    std::vector<std::string> lines;
    void update() override { lines.push_back(read("update")); }
    void lateUpdate() override { lines.push_back(read("late")); }

  private:
    std::string read(const char* phase) const {
        // The flags are bools printed through std::to_string, hence 0 and 1 in the expected lines.
        return std::to_string(Time::frameCount()) + " " + phase +
               " held=" + std::to_string(Input::getKey(key)) +
               " down=" + std::to_string(Input::getKeyDown(key)) +
               " up=" + std::to_string(Input::getKeyUp(key));
    }
};

}  // namespace

TEST_F(InputFrames, KeyPressedOnFrameThreeReadsDownOnlyThereAndHeldUntilRelease) {
    auto& watcher = objectWith<KeyWatcher>("Watcher");
    // No frame has run yet, so 3 and 5 name the third and fifth of the six steps below.
    script.pressKey(KeyCode::Space, 3);
    script.releaseKey(KeyCode::Space, 5);
    step(6);
    // Down lasts for frame 3 alone while held stays 1 through frame 4. On frame 5 held is already
    // 0 and up is 1, so held and up don't overlap for an ordinary release.
    const std::vector<std::string> expected = {
        "1 update held=0 down=0 up=0", "1 late held=0 down=0 up=0",   "2 update held=0 down=0 up=0",
        "2 late held=0 down=0 up=0",   "3 update held=1 down=1 up=0", "3 late held=1 down=1 up=0",
        "4 update held=1 down=0 up=0", "4 late held=1 down=0 up=0",   "5 update held=0 down=0 up=1",
        "5 late held=0 down=0 up=1",   "6 update held=0 down=0 up=0", "6 late held=0 down=0 up=0",
    };
    EXPECT_EQ(watcher.lines, expected);
}

// Both events fall due on frame 2. The press is reported there with the key still held, and the
// release is put off to frame 3; folding both into one frame would let a game that reads getKey
// miss a quick tap.
TEST_F(InputFrames, PressAndReleaseWithinOnePollAreBothSeen) {
    script.pressKey(KeyCode::E, 2);
    script.releaseKey(KeyCode::E, 2);
    step(2);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::getKey("e"));
    step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::getKey(KeyCode::E));
}

TEST_F(InputFrames, NamesDigitsAndAnyKey) {
    script.pressKey(KeyCode::Alpha4);
    step();
    EXPECT_TRUE(Input::getKeyDown("4"));
    // Brackets name the keypad digit, a different key from the 4 in the top row.
    EXPECT_FALSE(Input::getKeyDown("[4]"));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    step();
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());

    // Mouse buttons count as keys.
    script.releaseKey(KeyCode::Alpha4);
    // Alpha4 goes up in the same poll as this press, so anyKeyDown below can be true only because
    // of the mouse button.
    script.pressMouseButton(1);
    step();
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Mouse1));
}

TEST_F(InputFrames, UnknownNamesReadFalseAndAreLoggedOnce) {
    step();
    EXPECT_FALSE(Input::getKey("hyper"));
    EXPECT_FALSE(Input::getKeyDown("hyper"));
    EXPECT_EQ(Input::getAxis("Sideways"), 0.0f);
    EXPECT_EQ(Input::getAxisRaw("Sideways"), 0.0f);
    EXPECT_FALSE(Input::getButton("Shoot"));
    // The whole log is compared, so a repeat fails the test: five lookups leave three lines, since
    // getKey and getKeyDown share the warning for "hyper" and the two axis calls share the one for
    // "Sideways".
    const std::vector<std::string> expected = {"Input Key named: hyper is unknown",
                                               "Input Axis Sideways is not setup.",
                                               "Input Button Shoot is not setup."};
    EXPECT_EQ(log.messages(), expected);
}

// The mouse axes are a tenth of the pixel motion: x goes from 100 to 130 and reads 3.0, y from 50
// to 40 and reads -1.0. The wheel axis scales the same way, 2 to 0.2, while mouseScrollDelta gives
// the unscaled 2. Backspace arrives in inputString as a character.
TEST_F(InputFrames, MousePositionDeltaScrollAndText) {
    script.moveMouse({100, 50}, 1);
    script.moveMouse({130, 40}, 2);
    script.scroll({0, 2}, 2);
    script.typeText("hi\b", 2);
    step();
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);  // no movement before the first poll
    step();
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse Y"), -1.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    EXPECT_EQ(Input::inputString(), "hi\b");
    // A frame with no events: motion, scroll and text belong to one poll and must not carry over.
    step();
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::inputString(), "");
}

// The desktop pointer counts y from the top and Input counts it from the bottom, so in a 600-pixel
// window 20 becomes 600 - 20 = 580. getPosition turns it back to 20, which needs the window size
// set first.
TEST_F(InputFrames, GameWindowPointerWarpsAndClicksInsideTheGame) {
    input.setWindowSize(800, 600);
    DesktopPointer& pointer = input.desktopPointer();
    EXPECT_TRUE(pointer.setPosition(100, 20));  // y grows downward
    // The warp shows in Input once the next poll has run.
    step();
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 580, 0));
    int x = -1, y = -1;
    EXPECT_TRUE(pointer.getPosition(x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 20);

    pointer.synthesize(DesktopPointer::LeftDown);
    step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    pointer.synthesize(DesktopPointer::LeftUp);
    step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));

    // Without the focus nothing is synthesized.
    engine.setFocus(false);
    pointer.synthesize(DesktopPointer::LeftDown);
    step();
    EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(InputFrames, FakePointerRecordsCalls) {
    auto fake = std::make_unique<FakeDesktopPointer>();
    // Taken before the move below: moving the unique_ptr hands over ownership without relocating
    // the object, so f stays valid for as long as the input system keeps this pointer.
    FakeDesktopPointer& f = *fake;
    input.setDesktopPointer(std::move(fake));
    f.readable = false;
    int x = 5, y = 5;
    EXPECT_FALSE(input.desktopPointer().getPosition(x, y));
    // A failed read overwrites the caller's 5 with 0 rather than leaving the old value.
    EXPECT_EQ(x, 0);
    input.desktopPointer().setPosition(3, 4);
    input.desktopPointer().synthesize(DesktopPointer::LeftDown | DesktopPointer::LeftUp);
    // The failed get is recorded too, and the two flags ORed together reach the pointer as one
    // call with mask 6.
    EXPECT_EQ(f.calls, (std::vector<std::string>{"get", "set 3 4", "synthesize 6"}));
}
