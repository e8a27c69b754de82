// The proving ground's lift and closet, played by the pilot through the use key and the mouse:
// the lift's floor panel shows one button per floor and a click carries the player up to the
// deck and down again; the closet's doors show and hide what they hold, and its pouch, made on
// the first opening only, reaches the wallet.
#include <string>

#include "content/levels/proving/provingCloset.h"
#include "content/levels/proving/provingLift.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/vendors/currencySystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingLift : public ProvingStationFixture {
  protected:
    ProvingLift() : ProvingStationFixture("lift") {}
};

TEST_F(ProvingLift, ItsPanelsFloorButtonsCarryThePlayerUpToTheDeckAndDownAgain) {
    playStation(content::kLiftEnd);
    expectInOrder({
        "press E at the Lift Panel",
        "the panel shows 2 floor buttons",
        "click Floor - 2",
        "the panel is put away",
        "the cabin moves to floor 2 with the player in it",
        "the cabin stops at the deck; the player stands 4.",
        "on the deck, 4.",
        "press E at the Lift Panel",
        "click Floor - 1",
        "the cabin moves to floor 1 with the player in it",
        "the cabin is down again; the player stands 0.",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
    // He left the cabin: it carries him no more.
    EXPECT_EQ(player->transform().parent(), nullptr);
}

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
