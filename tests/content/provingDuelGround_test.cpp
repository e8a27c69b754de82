// The stations on the ground north of the bank's, built together as the level builds them: the
// duel's fighters, Vane and the caster keep out of each other's stations (each sleeps until his
// window, the duel's manager starts no fight outside its own, and Vane stays behind when told
// to), and each station ends with the player back on the strip.
#include <string>
#include <vector>

#include "content/levels/proving/duelGround/provingCompanionOrders.h"
#include "content/levels/proving/duelGround/provingPowerCaster.h"
#include "content/levels/proving/duelGround/provingTurnDuel.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class ProvingDuelGround : public testing_support::DemoLevelFixture {
  protected:
    ProvingDuelGround() : DemoLevelFixture(content::kProvingLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"turn duel", "companion orders", "power caster"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(ProvingDuelGround, EachStationPlaysOutWithItsNeighboursBuilt) {
    while (content::levelTime() < content::kPowerCasterEnd &&
           lineOf("power caster: back on the strip") < 0)
        step(1);
    int previous = -1;
    for (const char* line :
         {"turn duel: the combat is won", "turn duel: back on the strip",
          "companion orders: the bandit is hit, health 0, he is down",
          "companion orders: Vane waits where he stands", "companion orders: back on the strip",
          "power caster: the caster's energy is spent", "power caster: back on the strip"}) {
        SCOPED_TRACE(line);
        const int at = lineOf(line, "", previous + 1);
        EXPECT_GT(at, previous);
        if (at >= 0) previous = at;
    }
    // In the caster's station each of his five bolts hits the player: no companion draws them.
    int hits = 0;
    for (const std::string& line : lines)
        if (line.find("power caster: the player is hit") != std::string::npos) ++hits;
    EXPECT_EQ(hits, 5);
}

}  // namespace
