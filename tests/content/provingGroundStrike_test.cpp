// The proving ground's ground strikes, played by the pilot through the use key and the attack
// button: each slash of the rack's blade looks for the surface at the player's feet, and meets
// the stone slab on the slab and the wooden deck on the deck.
#include <string>

#include "content/levels/proving/brawlGround/provingGroundStrike.h"

#include "engine/core/sceneObject.h"
#include "src/combat/melee/attacks/searchMeleeSurfaceSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingGroundStrike : public ProvingStationFixture {
  protected:
    ProvingGroundStrike() : ProvingStationFixture("ground strikes") {}
};

TEST_F(ProvingGroundStrike, EachSlashMeetsTheSurfaceUnderThePlayer) {
    playStation(content::kGroundStrikeEnd);
    expectInOrder({
        "press E at the Strike Blade Rack",
        "the strike blade is in hand",
        "left mouse button, strike",
        "the strike meets the stone slab",
        "left mouse button, strike",
        "the strike meets the wooden deck",
        "press V, sheathe the blade",
        "back on the strip",
    });
    auto* search = player->getComponent<searchMeleeSurfaceSystem>();
    ASSERT_NE(search, nullptr);
    ASSERT_NE(search->lastSurfaceDetected.get(), nullptr);
    EXPECT_EQ(search->lastSurfaceDetected->name(), "Strike Wooden Deck");
    expectOnStrip(player->transform().position());
}

}  // namespace
