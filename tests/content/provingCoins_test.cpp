// The proving ground's coin trail, walked by the pilot: each coin goes into the player's coin
// pocket as he passes, the HUD counts them, and the wallet's money is left as it was.
#include <string>

#include "content/levels/proving/strip/provingCoins.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/items/vendors/coinPocketSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCoinTrail : public ProvingStationFixture {
  protected:
    ProvingCoinTrail() : ProvingStationFixture("coin trail") {}
};

TEST_F(ProvingCoinTrail, EachCoinWalkedOverGoesIntoThePocketAndTheHudCountsThem) {
    playStation(content::kCoinTrailEnd);
    expectInOrder({
        "5 coins on the trail, 0 money in the wallet",
        "a coin is picked up: the pocket holds 1",
        "a coin is picked up: the pocket holds 2",
        "a coin is picked up: the pocket holds 3",
        "a coin is picked up: the pocket holds 4",
        "a coin is picked up: the pocket holds 5",
        "0 coins left on the trail; the HUD shows \"5\", the wallet still 0",
        "back on the strip",
    });
    auto* pocket = player->getComponent<coinPocketSystem>();
    ASSERT_NE(pocket, nullptr);
    EXPECT_EQ(pocket->getCoinAmount(), 5);
    expectOnStrip(player->transform().position());
}

}  // namespace
