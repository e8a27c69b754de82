// The depot's boxing ring played in its level: the player's first jab meets the bandit's guard
// and the bandit counters; the player straps on a round shield with no weapon in hand and its
// block stops the bandit's next blow outright; with the shield off the fists go up again until
// the bandit is down, and the pilot runs back onto the arrival strip with nobody left in the
// ring.
#include <string>
#include <vector>

#include "content/levels/depot/depotBoxingRing.h"
#include "content/levels/depot/depotLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/health.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DepotBoxingRingArea : public testing_support::DemoLevelFixture {
  protected:
    DepotBoxingRingArea() : DemoLevelFixture(content::kDepotLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"boxing ring"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(DepotBoxingRingArea, TheBanditBlocksAndCountersAndTheShieldStopsHisBlow) {
    const int start = static_cast<int>(lines.size());
    while (lineOf("back on the strip", "boxing ring", start) < 0 &&
           content::levelTime() < content::kBoxingRingEnd + 0.5f)
        step(1);
    const std::vector<std::string> order = {
        "boxing ring: the bandit squares up in the ring",
        "boxing ring: press Z, fists up",
        "boxing ring: the bandit's guard takes the jab",
        "boxing ring: the bandit counters: his Cross lands",
        "boxing ring: press H, strap on the round shield",
        "boxing ring: the round shield is on his arm, no weapon in hand",
        "boxing ring: hold O, raise the shield against the bandit's swing",
        "boxing ring: the round shield stops the bandit's ",
        "boxing ring: the shield held",
        "boxing ring: press H, take the shield off",
        "boxing ring: press Z, fists up again",
        "boxing ring: the bandit is down",
        "boxing ring: press Z, fists down",
        "boxing ring: back on the strip",
    };
    int at = start;
    for (const std::string& text : order) {
        SCOPED_TRACE(text);
        const int found = lineOf(text, {}, at);
        if (found < 0) {
            std::string journal;
            for (std::size_t i = static_cast<std::size_t>(start); i < lines.size(); ++i)
                if (lines[i].find("boxing ring") != std::string::npos) journal += lines[i] + "\n";
            FAIL() << "the area's journal:\n" << journal;
        }
        at = found;
    }
    // The guard let a quarter of the jab through: 5 of its 20.
    EXPECT_GE(lineOf("the bandit's guard takes the jab: 5 gets through", "boxing ring", start), 0);
    // The shield's block let nothing through: the health after the blow is the health before.
    const int before = lineOf("hold O, raise the shield", "boxing ring", start);
    const int held = lineOf("the shield held: health still ", "boxing ring", start);
    ASSERT_GE(held, 0);
    const int stopped = lineOf("the round shield stops the bandit's ", "boxing ring", before);
    ASSERT_GE(stopped, 0);
    const std::string& s = lines[static_cast<std::size_t>(stopped)];
    const std::string& h = lines[static_cast<std::size_t>(held)];
    EXPECT_EQ(s.substr(s.rfind(' ') + 1), h.substr(h.rfind(' ') + 1));
    EXPECT_LT(lineOf("out of time", "boxing ring", start), 0);
    EXPECT_EQ(engine::SceneObject::find("Ring Bandit"), nullptr);
    const engine::Vector3 p = player->transform().position();
    EXPECT_GE(p.x, -6.0f);
    EXPECT_LE(p.x, 6.0f);
    EXPECT_GE(p.z, -3.0f);
    EXPECT_LE(p.z, 3.0f);
    if (const auto* life = player->getComponent<health>()) {
        EXPECT_GT(life->healthAmount, 50);
    }
}

}  // namespace
