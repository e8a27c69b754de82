// The traversal area of the demo level run for fixed frames: the player grabs and climbs the
// wall, swims in the pool and dives with the oxygen meter showing, flies the jetpack out of the
// water, fires the energy bolt at the target and ends back on the strip south of the course.
#include <algorithm>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/outskirts/demoTraversal.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/health/health.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTraversalArea : public testing_support::DemoLevelFixture {
  protected:
    DemoTraversalArea() : DemoLevelFixture(content::kOutskirtsLevel) {}
    // The first line from `from` on holding `text`, or lines.size() when there is none.
    std::size_t lineIndex(const std::string& text, std::size_t from = 0) const {
        const int at = lineOf(text, {}, static_cast<int>(from));
        return at < 0 ? lines.size() : static_cast<std::size_t>(at);
    }
};

TEST_F(DemoTraversalArea, ClimbSwimFlyFireAndBackToTheStrip) {
    runUntil(content::kTraversalStart);
    const std::size_t start = lines.size();
    runUntil(content::kTraversalEnd);
    const std::vector<std::string> order = {
        "traversal: grabbed the ledge",
        "traversal: climbed onto the wall",
        "traversal: in the pool",
        "traversal: under water: the oxygen meter shows",
        "traversal: jetpack on, swimming ended",
        "traversal: landed",
        "traversal: power fired: energy 100 -> 75, target health 70",
        "pilot: stop on the strip",
    };
    std::size_t at = start;
    for (const std::string& text : order) {
        SCOPED_TRACE(text);
        const std::size_t found = lineIndex(text, at);
        ASSERT_LT(found, lines.size());
        at = found;
    }
    // The walks in and out keep clear of the neighbouring planet, whose gravity volume would
    // turn the player and set off that area's show.
    for (std::size_t i = start; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].find("gravity: "), std::string::npos) << lines[i];
    const engine::Vector3 end = player->transform().position();
    EXPECT_LT(end.z, -1.0f);
    EXPECT_GT(end.z, -4.0f);
    EXPECT_GT(end.x, -6.0f);
    EXPECT_LT(end.x, 16.0f);
}

}  // namespace
