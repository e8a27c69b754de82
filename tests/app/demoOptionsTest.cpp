// The demo's command line: what it accepts and the exact errors for what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/demoOptions.h"

using app::DemoOptions;

namespace {

bool parse(std::vector<const char*> args, DemoOptions& out, std::string& error) {
    args.insert(args.begin(), "game_demo");
    return DemoOptions::parse(int(args.size()), args.data(), out, error);
}

}  // namespace

TEST(DemoOptions, ReadsEveryOption) {
    DemoOptions o;
    std::string error;
    ASSERT_TRUE(
        parse({"--frames", "120", "--dt", "0.02", "--screenshot-every", "30", "shots", "--window"},
              o, error))
        << error;
    EXPECT_EQ(o.frames, 120);
    EXPECT_FLOAT_EQ(o.dt, 0.02f);
    EXPECT_EQ(o.screenshotEvery, 30);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_TRUE(o.window);
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.frames, 300);
    EXPECT_EQ(o.screenshotEvery, 0);
    ASSERT_TRUE(parse({"--help"}, o, error));
    EXPECT_TRUE(o.help);
    // The home menu is the start; --level NAME skips it for that level, and --menu, the old
    // way to ask for it, still means the home menu.
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.level, "");
    ASSERT_TRUE(parse({"--level", "compound"}, o, error));
    EXPECT_EQ(o.level, "compound");
    ASSERT_TRUE(parse({"--level", "course", "--menu"}, o, error));
    EXPECT_EQ(o.level, "");
    // Debug lines are drawn only when asked for.
    EXPECT_FALSE(o.debugLines);
    ASSERT_TRUE(parse({"--debug-lines"}, o, error));
    EXPECT_TRUE(o.debugLines);
    // The data folder, in either of the engine's two forms; a headless run and a window with
    // --scripted are the pilots' runs, a window alone the player's.
    ASSERT_TRUE(parse({"--data-path", "build/demo-data"}, o, error));
    EXPECT_EQ(o.dataPath, "build/demo-data");
    EXPECT_TRUE(o.scriptedRun());
    ASSERT_TRUE(parse({"--window", "--data-path=saves"}, o, error));
    EXPECT_EQ(o.dataPath, "saves");
    EXPECT_FALSE(o.scriptedRun());
    ASSERT_TRUE(parse({"--window", "--scripted"}, o, error));
    EXPECT_EQ(o.dataPath, "");
    EXPECT_TRUE(o.scriptedRun());
}

TEST(DemoOptions, RefusesWhatItDoesNotUnderstand) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"200"}, "unexpected argument '200'"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--frames"}, "option '--frames' needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
        {{"--frames", "-5"}, "--frames needs a whole number of frames, not '-5'"},
        {{"--dt", "0"}, "--dt needs seconds above 0 and at most 1, not '0'"},
        {{"--dt", "nan"}, "--dt needs seconds above 0 and at most 1, not 'nan'"},
        {{"--screenshot-every", "10"}, "option '--screenshot-every' needs 2 values"},
        {{"--level"}, "option '--level' needs a value"},
        {{"--level", "--window"}, "--level needs the name of a level, not '--window'"},
        {{"--screenshot-every", "0", "dir"},
         "--screenshot-every needs a frame count of at least 1, not '0'"},
        {{"--touch"}, "--touch needs --window (it turns the window's mouse into a finger)"},
        {{"--window", "--size"}, "option '--size' needs a value"},
        {{"--size", "1280x720"}, "--size needs --window (it sets the window's size)"},
        {{"--data-path"}, "option '--data-path' needs a value"},
        {{"--data-path="}, "--data-path needs a folder, not ''"},
        {{"--data-path", "--window"}, "--data-path needs a folder, not '--window'"},
    };
    for (const Case& c : cases) {
        DemoOptions o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
    // A size is two whole numbers of pixels joined by an x, each within a window's reach.
    for (const char* size :
         {"1280", "1280x", "x720", "1280X720", "-1280x720", "+1280x720", "1280x720x2", "1280 x720",
          "1280x72O", "159x720", "1280x8193", "99999999999x720"}) {
        DemoOptions o;
        std::string error;
        EXPECT_FALSE(parse({"--window", "--size", size}, o, error)) << size;
        EXPECT_EQ(error,
                  "--size needs a width and a height in pixels, 160 to 8192 each, as in "
                  "1280x720, not '" +
                      std::string(size) + "'");
    }
}

// The window takes the size asked for, with or without touch; the limits are allowed.
TEST(DemoOptions, SizeSetsTheWindowsShape) {
    struct Case {
        std::vector<const char*> args;
        int width;
        int height;
    };
    const Case cases[] = {
        {{"--window", "--size", "960x720"}, 960, 720},
        {{"--window", "--touch", "--size", "1680x720"}, 1680, 720},
        {{"--window", "--size", "160x8192"}, 160, 8192},
        {{"--window", "--touch"}, 1560, 720},
        {{"--window"}, 1280, 720},
    };
    for (const Case& c : cases) {
        DemoOptions o;
        std::string error;
        ASSERT_TRUE(parse(c.args, o, error)) << error;
        EXPECT_EQ(o.windowWidth(), c.width);
        EXPECT_EQ(o.windowHeight(), c.height);
    }
}

// A window asked of a build without one is an error, never a quiet headless run; a touch run
// is a phone's 19.5:9.
TEST(DemoOptions, AWindowNeedsABuildWithOneAndTouchIsAPhonesShape) {
    DemoOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--window", "--touch"}, o, error)) << error;
    EXPECT_TRUE(o.touch);
    EXPECT_EQ(o.windowWidth(), 1560);
    EXPECT_EQ(o.windowHeight(), 720);
    EXPECT_TRUE(o.fitsBuild(true, error));
    EXPECT_FALSE(o.fitsBuild(false, error));
    EXPECT_EQ(error,
              "--window: this build has no window: SDL2 was not found when it was configured "
              "(install libsdl2-dev, then configure and build again)");
    ASSERT_TRUE(parse({"--frames", "10"}, o, error));
    EXPECT_EQ(o.windowWidth(), 1280);
    EXPECT_TRUE(o.fitsBuild(false, error));  // headless runs need no window
}

#include "app/screenshotRecorder.h"

TEST(ScreenshotRecorder, AFolderThatCannotBeMadeIsReportedAndNothingIsAttached) {
    std::string error;
    EXPECT_EQ(app::ScreenshotRecorder::create(10, "/proc/no-screenshots-here", error), nullptr);
    EXPECT_EQ(error.rfind("cannot make the screenshot folder /proc/no-screenshots-here", 0), 0u)
        << error;
}
