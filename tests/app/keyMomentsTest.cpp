// The key moments of the scripted run: each journal line marks its moment once, and the
// recorder writes a named picture on the frame after it is asked, outside its interval.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/keyMoments.h"
#include "app/screenshotRecorder.h"

TEST(KeyMoments, EachMomentIsMarkedOnceByTheFirstLineThatHoldsIt) {
    app::KeyMomentWatcher watcher({{"ai: both bandits are down", "bandits-down"},
                                   {"saved to slot", "slot-saved"},
                                   {"slot", "any-slot"}});
    EXPECT_TRUE(watcher.marked("  12.00 s  pilot: walk to the save point").empty());
    EXPECT_EQ(watcher.marked(" 120.00 s  save: saved to slot 2"),
              (std::vector<std::string>{"slot-saved", "any-slot"}));
    EXPECT_TRUE(watcher.marked(" 121.00 s  save: saved to slot 2").empty());
    EXPECT_EQ(watcher.marked(" 260.00 s  ai: both bandits are down"),
              std::vector<std::string>{"bandits-down"});
}

TEST(KeyMoments, AMomentUnderTheFadeInWaitsItsFramesOthersNone) {
    const app::KeyMomentWatcher watcher(
        {{"mission started", "mission-given", 150}, {"saved to slot", "slot-saved"}});
    EXPECT_EQ(watcher.afterFrames("mission-given"), 150);
    EXPECT_EQ(watcher.afterFrames("slot-saved"), 0);
    EXPECT_EQ(watcher.afterFrames("unknown"), 0);
}

// Names are unique: a moment listed twice is shot twice on one frame, and only the first
// entry's wait counts.
TEST(KeyMoments, EveryDemoMomentHasAFileNameOfItsOwn) {
    std::set<std::string> names;
    for (const app::KeyMoment& m : app::demoKeyMoments()) {
        EXPECT_FALSE(std::string(m.line).empty());
        EXPECT_FALSE(std::string(m.name).empty());
        EXPECT_EQ(std::string(m.name).find_first_of("/\\. "), std::string::npos) << m.name;
        EXPECT_TRUE(names.insert(m.name).second) << m.name << " is listed twice";
    }
}

// Lines as the whole game's run writes them: what a level carries in from the ones before
// (more weapons, say) must not hide its moments.
TEST(KeyMoments, TheDemoMomentsAreMarkedByTheLinesOfTheWholeRun) {
    const struct {
        const char* line;
        const char* name;
    } cases[] = {
        {"134.87 s  fitting shop: the weapon wheel is open with 4 weapons", "weapon-wheel"},
        {" 93.10 s  fitting shop: the weapon wheel is open with 3 weapons", "weapon-wheel"},
        {"120.82 s  save: saved to slot 2 at (23.8, 0.0, -2.0) with Canned Food x2", "slot-saved"},
        {"126.02 s  save: slot 2 loaded: position (23.8, 0.0, -2.0), inventory Canned Food x2",
         "slot-loaded"},
        {"614.14 s  special weapons: the arrow sticks in the Bow Target at height 1.6",
         "arrow-stuck"},
        {"394.70 s  test track: the target car is destroyed", "target-car-destroyed"},
    };
    for (const auto& c : cases) {
        app::KeyMomentWatcher watcher(app::demoKeyMoments());
        EXPECT_EQ(watcher.marked(c.line), std::vector<std::string>{c.name}) << c.line;
    }
}

TEST(KeyMoments, TheRecorderWritesANamedShotOnTheNextFrameOnly) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / "key-moment-shots").string();
    std::filesystem::remove_all(folder);
    std::string error;
    auto recorder = app::ScreenshotRecorder::create(1000, folder, error);
    if (!recorder) GTEST_SKIP() << "no OpenGL context: " << error;
    recorder->renderFrame({});
    EXPECT_EQ(recorder->written(), 0);
    recorder->shootNext("bandits-down");
    recorder->renderFrame({});
    recorder->renderFrame({});
    EXPECT_EQ(recorder->written(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder + "/bandits-down.png"));
    std::filesystem::remove_all(folder);
}
