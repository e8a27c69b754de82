// The second traversal show of the demo level run for fixed frames: the sprint runs the stamina
// meter dry and the run stops, the lift's ledge carries the hanging player up, the player drops
// into the basin, climbs out of the water over its west wall and ends on the strip.
#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/demoLevel.h"
#include "content/scenes/demoTraversalMoves.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoTraversalMovesArea : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;
    engine::SceneObject* player = nullptr;

    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene("DemoLevel");
        step(1);
        player = engine::SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
    }
    void runUntil(float seconds) {
        while (engine::Time::time() < seconds) step(1);
    }
    std::size_t lineIndex(const std::string& text, std::size_t from = 0) const {
        auto it = std::find_if(
            lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return static_cast<std::size_t>(it - lines.begin());
    }
};

TEST_F(DemoTraversalMovesArea, SprintRunsDryLedgeCarriesClimbOutOfTheWaterAndBack) {
    runUntil(content::kTraversalMovesStart);
    const std::size_t start = lines.size();
    // Sprinting elsewhere in the level never touched the meter.
    EXPECT_EQ(lineIndex("stamina ran dry"), lines.size());
    runUntil(content::kTraversalMovesEnd);
    const std::vector<std::string> order = {
        "traversal moves: stamina ran dry after 2.5 s of sprinting: the run stops",
        "traversal moves: grabbed the lift's ledge, hands at height 2.3",
        "traversal moves: lifted with the ledge: hands from 2.3",
        "traversal moves: climbed onto the lift, standing at height 3.",
        "traversal moves: dropped into the basin",
        "traversal moves: climbing out: hanging from the edge at height 2.2",
        "traversal moves: climbed out of the water onto the wall, at height 2.2",
        "traversal moves: back on the strip west of the basin",
    };
    std::size_t at = start;
    for (const std::string& text : order) {
        SCOPED_TRACE(text);
        const std::size_t found = lineIndex(text, at);
        ASSERT_LT(found, lines.size());
        at = found;
    }
    // The lift and the basin are switched off again once the player is out.
    EXPECT_EQ(engine::SceneObject::find("Basin Water"), nullptr);
    const engine::Vector3 end = player->transform().position();
    EXPECT_LT(end.z, -1.0f);
    EXPECT_GT(end.z, -4.0f);
    EXPECT_GT(end.x, -6.0f);
    EXPECT_LT(end.x, 16.0f);
}

}  // namespace
