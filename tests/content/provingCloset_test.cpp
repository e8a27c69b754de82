// The proving ground's closet, played by the pilot through the use key: its doors show and hide
// what they hold, and its pouch, made on the first opening only, reaches the wallet.
#include <string>

#include "content/levels/proving/strip/provingCloset.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/vendors/currencySystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCloset : public ProvingStationFixture {
  protected:
    ProvingCloset() : ProvingStationFixture("closet") {}
};

TEST_F(ProvingCloset, ItsDoorsShowWhatTheyHoldUntilBothAreShutAndItsPouchComesOnce) {
    playStation(content::kClosetEnd);
    expectInOrder({
        "press E at the Closet Left Door",
        "the left door used: left open, right shut; 1 pouch on the shelf, the blanket shows",
        "the player has 10 coins",
        "press E at the Closet Right Door",
        "the right door used: left open, right open; 0 pouch on the shelf, the blanket shows",
        "the right door used again: left open, right shut; 0 pouch on the shelf, the blanket "
        "shows",
        "the left door used again: left shut, right shut; 0 pouch on the shelf, the blanket is "
        "hidden",
        "the left door used a third time: left open, right shut; 0 pouch on the shelf, the "
        "blanket shows",
        "back on the strip",
    });
    auto* wallet = player->getComponent<playerComponentsManager>()->getCurrencySystem();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->getCurrentMoneyAmount(), 10);
    expectOnStrip(player->transform().position());
}

}  // namespace
