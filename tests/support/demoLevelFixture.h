// A demo level loaded for a test of one of its areas (the course by default; a fixture of an
// area of another level names it): the level's journal, the time loop on the level's clock and
// the checks every area shares (its own journal lines, ending on the open strip south of the
// course). A run whose log holds a warning about the game's own content fails its test (see
// contentWarnings.h). Header-only: the demo's content lives in the test programs that link it,
// not in the support library.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "engine/core/ref.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/contentWarnings.h"
#include "tests/support/sceneFixture.h"

namespace testing_support {

class DemoLevelFixture : public SceneFixture {
  protected:
    // `travel`: the level travels to the next one at its end, as in the run; a test of one
    // area stays in its level.
    explicit DemoLevelFixture(std::string level = content::kCourseLevel, bool travel = false)
        : level_(std::move(level)), travel_(travel) {}
    // After every test of a level, whatever its own TearDown: the engine is still up, and the
    // log holds the whole run.
    ~DemoLevelFixture() override {
        std::set<std::string> told;
        for (const engine::LogEntry& e : log.entries())
            if (isContentWarning(e) && told.insert(e.message).second)
                ADD_FAILURE() << "the level's run warns about its content: " << e.message;
    }

    // Static: the registered scenes write to it for as long as the engine may rebuild them
    // (loading a save slot builds the level again).
    static inline std::vector<std::string> lines;
    engine::SceneObject* player = nullptr;

    void SetUp() override {
        lines.clear();
        content::setLevelTravelEnabled(travel_);
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene(level_);
        step(1);
        ASSERT_TRUE(findPlayerAgain());
    }

    // Steps the frames; `player` follows a level built again on the way (a load of the level's
    // slot, a travel): the new level's player is looked up by his tag. A test that holds parts
    // of the player or of the level across a load looks them up again after it.
    void step(int frames = 1, float seconds = frame) {
        for (int i = 0; i < frames; ++i) {
            SceneFixture::step(1, seconds);
            if (!playerRef) findPlayerAgain();
        }
    }

    // Runs until the level's clock reads `seconds` (the clock steps over the windows of the
    // other levels' areas).
    void runUntil(float seconds) {
        while (content::levelTime() < seconds) step(1);
    }

    // The index of the first journal line from `from` on that holds `text` and, when `area` is
    // given, the area's prefix ("area: "); -1 when there is none.
    static int lineOf(const std::string& text, const std::string& area = {}, int from = 0) {
        const std::string prefix = area.empty() ? std::string() : area + ": ";
        for (std::size_t i = static_cast<std::size_t>(from < 0 ? 0 : from); i < lines.size(); ++i)
            if (lines[i].find(prefix) != std::string::npos &&
                lines[i].find(text) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }

    // Every area starts and ends on the open strip south of the course.
    static void expectOnStrip(const engine::Vector3& at) {
        EXPECT_GE(at.x, -6.0f);
        EXPECT_LE(at.x, 16.0f);
        EXPECT_GE(at.z, -4.0f);
        EXPECT_LE(at.z, -1.0f);
    }

  private:
    std::string level_;
    bool travel_;
    engine::Ref<engine::SceneObject> playerRef;

    bool findPlayerAgain() {
        player = engine::SceneObject::findWithTag("Player");
        playerRef = player;
        return player != nullptr;
    }
};

}  // namespace testing_support
