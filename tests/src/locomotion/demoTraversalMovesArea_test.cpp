// The second traversal show of the demo level run for fixed frames: the sprint runs the stamina
// meter dry and the run stops, the lift's ledge carries the hanging player up, the player drops
// into the basin, climbs out of the water over its west wall and ends on the strip.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/outskirts/demoTraversalMoves.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTraversalMovesArea : public testing_support::DemoLevelFixture {
  protected:
    DemoTraversalMovesArea() : DemoLevelFixture(content::kOutskirtsLevel) {}
    // The first line from `from` on holding `text`, or lines.size() when there is none.
    std::size_t lineIndex(const std::string& text, std::size_t from = 0) const {
        const int at = lineOf(text, {}, static_cast<int>(from));
        return at < 0 ? lines.size() : static_cast<std::size_t>(at);
    }
};

TEST_F(DemoTraversalMovesArea, SprintRunsDryLedgeCarriesClimbOutOfTheWaterAndBack) {
    runUntil(content::kTraversalMovesStart);
    const std::size_t start = lines.size();
    // Sprinting elsewhere in the level never touched the meter.
    EXPECT_EQ(lineIndex("stamina ran dry"), lines.size());
    runUntil(content::kTraversalMovesEnd);
    // 50 of stamina at 20 a second: it runs dry after some 2.5 s of sprinting (a frame or so
    // either way, as the sprint starts).
    const std::size_t dry = lineIndex("traversal moves: stamina ran dry after ", start);
    ASSERT_LT(dry, lines.size());
    float seconds = 0;
    const std::string& dryLine = lines[dry];
    ASSERT_EQ(std::sscanf(dryLine.c_str() + dryLine.find("after ") + 6, "%f", &seconds), 1);
    EXPECT_NEAR(seconds, 2.5f, 0.15f);
    EXPECT_NE(dryLine.find("s of sprinting: the run stops"), std::string::npos);
    const std::vector<std::string> order = {
        "traversal moves: grabbed the lift's ledge, hands at height 2.3",
        "traversal moves: lifted with the ledge: hands from 2.3",
        "traversal moves: climbed onto the lift, standing at height 3.",
        "traversal moves: dropped into the basin",
        "traversal moves: climbing out: hanging from the edge at height 2.2",
        "traversal moves: climbed out of the water onto the wall, at height 2.2",
        "traversal moves: back on the strip west of the basin",
    };
    std::size_t at = dry;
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
