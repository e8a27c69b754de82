// Developer aids: the on-screen log, newest line first and cut to keep the newest; the frame-rate
// text refreshed twice a second only when the rounded rate changes.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/ui/developer/SimpleFPSCounter.h"
#include "src/ui/developer/consoleLogOnScreenSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// Log lines go through the engine's global log into one static text that the component trims and
// shows, so these tests depend on state that outlives a scene.
class DeveloperAids : public testing_support::SceneFixture {
  protected:
    // Without this, lines logged by an earlier test in the same process would sit below the ones
    // checked here.
    void SetUp() override { consoleLogOnScreenSystem::clearLog(); }
};

TEST_F(DeveloperAids, theOnScreenLogShowsTheNewestLineFirstWithinItsLength) {
    auto& screenLog = objectWith<consoleLogOnScreenSystem>("Log");
    screenLog.consoleLogText = &objectWith<engine::Text>("Log Text");
    screenLog.maxTextLength = 20;
    screenLog.textLenghtToRemoveOnMaxAmount = 12;
    engine::Debug::log("first");
    engine::Debug::log("second");
    step(1);
    EXPECT_EQ(screenLog.consoleLogText->text, "second\nfirst\n");
    engine::Debug::log("third line");
    // The new line makes 11 + 13 = 24 characters, over the limit of 20, so 12 go from the old end.
    // The 12 left are "third line", its line break and the "s" of "second".
    EXPECT_EQ(consoleLogOnScreenSystem::myLog(), "third line\ns");
    screenLog.setEnabled(false);
    engine::Debug::log("unheard");
    EXPECT_EQ(screenLog.output, "third line");
}

TEST_F(DeveloperAids, theFrameRateTextChangesOnlyWithTheRoundedRate) {
    EXPECT_EQ(SimpleFPSCounter::cachedFpsStrings()[60], "16.7 ms (60)");
    // Entry 0 is a fixed zero, since 1000 / 0 has no value.
    EXPECT_EQ(SimpleFPSCounter::cachedFpsStrings()[0], "0.0 ms (0)");
    auto& counter = objectWith<SimpleFPSCounter>("FPS");
    counter.fpsText = &objectWith<engine::Text>("FPS Text");
    counter.deltaTime = 1.0f / 60;
    // 31 steps of 1/60 s pass the half-second refresh by one frame.
    step(31, 1.0f / 60);
    EXPECT_EQ(counter.fpsText->text, "16.7 ms (60)");
    counter.fpsText->text = "touched";
    step(30, 1.0f / 60);
    EXPECT_EQ(counter.fpsText->text, "touched");  // the same rate: not rewritten
    counter.enableOrDisableFPSCounter(false);
    EXPECT_FALSE(counter.fpsText->sceneObject().activeSelf());
}

}  // namespace
