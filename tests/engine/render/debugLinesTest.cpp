// Debug lines: kept only while debug drawing is on, aged by game time at fixed frame steps (each
// line shown in at least one frame), forgotten on a level change.
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/render/debugLines.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// Draws one line in its first update, as game code does from its frame calls.
class LineDrawer : public Behaviour {
  public:
    explicit LineDrawer(float duration = 0) : duration(duration) {}
    float duration;
    bool drew = false;
    void update() override {
        if (drew) return;
        drew = true;
        DebugLines::drawLine(Vector3(0, 0, 0), Vector3(1, 0, 0), Color::red(), duration);
    }
};

class DebugLinesTest : public testing_support::SceneFixture {
  protected:
    // Frames (of `kStep`) after which the drawn line is still held, up to `limit`.
    int framesShown(int limit) {
        int frames = 0;
        for (int i = 0; i < limit; ++i) {
            step(1, kStep);
            if (DebugLines::lines().empty()) break;
            ++frames;
        }
        return frames;
    }
};

TEST_F(DebugLinesTest, LinesLastTheirDurationInGameTimeAndShowAtLeastOnce) {
    struct Case {
        float duration;
        int frames;  // at 0.02 s steps
    };
    const Case cases[] = {{0, 1}, {-1, 1}, {0.01f, 1}, {0.05f, 3}, {0.1f, 5}, {2, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration));
        Engine fresh;
        DebugLines::setEnabled(true);
        SceneObject::create("Drawer").addComponent<LineDrawer>(c.duration);
        int frames = 0;
        for (int i = 0; i < 200; ++i) {
            fresh.runFrame(kStep);
            if (DebugLines::lines().empty()) break;
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(DebugLinesTest, ALineKeepsWhatItWasGivenAndStandsStillWhileTheGameIsPaused) {
    DebugLines::setEnabled(true);
    object("Drawer").addComponent<LineDrawer>(0.05f);
    step(1, kStep);
    ASSERT_EQ(DebugLines::lines().size(), 1u);
    const DebugLine& line = DebugLines::lines().front();
    EXPECT_EQ(line.start, Vector3(0, 0, 0));
    EXPECT_EQ(line.end, Vector3(1, 0, 0));
    EXPECT_EQ(line.color, Color::red());
    EXPECT_FLOAT_EQ(line.duration, 0.05f);
    // Paused, game time does not move: the line stays; a one-frame line still goes.
    Time::setTimeScale(0);
    DebugLines::drawRay(Vector3(0, 1, 0), Vector3(0, 0, 2), Color::green());
    step(1, kStep);
    ASSERT_EQ(DebugLines::lines().size(), 2u);
    EXPECT_EQ(DebugLines::lines().back().end, Vector3(0, 1, 2));
    step(10, kStep);
    EXPECT_EQ(DebugLines::lines().size(), 1u);
    // Running again, the 0.05 s line shows the two frames it has left.
    Time::setTimeScale(1);
    EXPECT_EQ(framesShown(10), 2);
}

TEST_F(DebugLinesTest, NothingIsKeptWhileDebugDrawingIsOff) {
    EXPECT_FALSE(DebugLines::enabled());
    DebugLines::drawLine(Vector3(0, 0, 0), Vector3(0, 1, 0), Color::red(), 5);
    EXPECT_TRUE(DebugLines::lines().empty());
    DebugLines::setEnabled(true);
    DebugLines::drawLine(Vector3(0, 0, 0), Vector3(0, 1, 0), Color::red(), 5);
    EXPECT_EQ(DebugLines::lines().size(), 1u);
    // Switching off forgets what was held, so switching on again starts clean.
    DebugLines::setEnabled(false);
    EXPECT_TRUE(DebugLines::lines().empty());
    DebugLines::setEnabled(true);
    EXPECT_TRUE(DebugLines::lines().empty());
}

TEST_F(DebugLinesTest, ALevelChangeClearsTheLinesAndAnAddedSceneKeepsThem) {
    SceneManager::registerScene("First", [] {});
    SceneManager::registerScene("Extra", [] {});
    DebugLines::setEnabled(true);
    DebugLines::drawLine(Vector3(0, 0, 0), Vector3(0, 1, 0), Color::red(), 60);
    SceneManager::loadScene("Extra", LoadSceneMode::Additive);
    step(1, kStep);
    EXPECT_EQ(DebugLines::lines().size(), 1u);
    SceneManager::loadScene("First");
    step(1, kStep);
    EXPECT_TRUE(DebugLines::lines().empty());
    // Lines drawn in the new level are kept as before.
    DebugLines::drawLine(Vector3(0, 0, 0), Vector3(0, 1, 0), Color::red(), 60);
    step(2, kStep);
    EXPECT_EQ(DebugLines::lines().size(), 1u);
}

TEST_F(DebugLinesTest, TooManyLinesAtOnceDropTheOldestWithOneWarning) {
    DebugLines::setEnabled(true);
    for (std::size_t i = 0; i < DebugLineList::kMaxLines + 2; ++i)
        DebugLines::drawLine(Vector3(float(i), 0, 0), Vector3(float(i), 1, 0), Color::red(), 60);
    ASSERT_EQ(DebugLines::lines().size(), DebugLineList::kMaxLines);
    EXPECT_EQ(DebugLines::lines().front().start.x, 2.0f);
    int warnings = 0;
    for (const LogEntry& e : log.entries()) warnings += e.type == LogType::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(log.messages().back(),
              "DebugLines: more than 16384 lines at once; the oldest give way to new ones");
}

}  // namespace
