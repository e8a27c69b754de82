// The proving ground's screen readings, played by the pilot through the developer console's
// keys: "fps true" shows the frame rate in the corner, "log true" the run's log newest line
// first, a word other than true or false is refused with the command's own answer, and "fps
// false" and "log false" hide both again.
#include <string>
#include <utility>
#include <vector>

#include "content/levels/proving/lookout/provingScreenStats.h"
#include "content/scenes/levelKit.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingScreenStats : public ProvingStationFixture {
  protected:
    ProvingScreenStats() : ProvingStationFixture("screen stats") {}
};

TEST_F(ProvingScreenStats, TheConsoleShowsAndHidesTheFrameRateAndTheLogOfTheRun) {
    // What the engine logs, with the clock's reading: the on-screen log must show the newest
    // line first.
    std::vector<std::pair<float, std::string>> heard;
    const int token = engine::Debug::addListener([&heard](const engine::LogEntry& e) {
        heard.emplace_back(content::levelTime(), e.message);
    });
    playStation(content::kScreenStatsEnd);
    engine::Debug::removeListener(token);

    expectInOrder({
        "at the start: the frame rate hidden, the log hidden",
        "press `: the console",
        "press Return: \"fps true\"",
        "the console answers: frame rate set",
        "press Return: \"log true\"",
        // The test steps 60 frames a second.
        "a moment later: the frame rate \"16.7 ms (60)\", the log shown, newest first:",
        "press Return: \"fps maybe\"",
        "the console answers: fps takes true or false",
        "press Return: \"fps false\"",
        "press Return: \"log false\"",
        "after switching them off: the frame rate hidden, the log hidden",
        "back on the strip",
    });
    const std::string shown = lineWith("a moment later");
    ASSERT_FALSE(heard.empty());
    ASSERT_FALSE(shown.empty());
    const float at = std::stof(shown);
    std::string newest;
    for (const auto& [when, message] : heard)
        if (when < at) newest = message.substr(0, message.find('\n'));
    EXPECT_NE(shown.find("newest first: \"" + newest + "\""), std::string::npos)
        << shown << "\nthe newest line logged: " << newest;
    // He walked on the lookout's ground and back, never off it.
    EXPECT_NEAR(player->transform().position().y, 0, 0.3f);
    expectOnStrip(player->transform().position());
}

}  // namespace
