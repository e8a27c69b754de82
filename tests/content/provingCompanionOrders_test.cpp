// The proving ground's companion orders, played by the pilot's walk up to Vane and his clicks on
// the companion menu: Vane joins the player, the attack order finds the bandit Vane cannot see
// and Vane fights him until he is down, and the loan of his weapon makes Vane drop his pistol
// (he takes up his rifle) where the player can take it.
#include <string>

#include "content/levels/proving/duelGround/provingCompanionOrders.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCompanionOrders : public ProvingStationFixture {
  protected:
    ProvingCompanionOrders() : ProvingStationFixture("companion orders") {}
};

TEST_F(ProvingCompanionOrders, TheAttackOrderFindsTheBanditAndTheLoanDropsThePistol) {
    playStation(content::kCompanionOrdersEnd);
    expectInOrder({
        "Vane waits at the ground's west side, a bandit stands at its far end",
        "Vane joins the player's companions",
        "press Enter on the keypad, the companion menu opens",
        "click Attack on Vane's row",
        "the attack order's target: Far Bandit",
        "press Enter on the keypad, the companion menu closes",
        "the bandit is hit, health",
        "the bandit is hit, health 0, he is down",
        "press Enter on the keypad, the companion menu opens",
        "click Lend Weapon on Vane's row",
        "Vane now holds Rifle",
        "Vane's pistol lies on the ground",
        "the dropped pistol is taken",
        "click Wait on Vane's row",
        "Vane waits where he stands",
        "back on the strip",
    });
    // Vane fights only once ordered: nothing hits the bandit before the order.
    EXPECT_LT(lineOf("click Attack on Vane's row"), lineOf("the bandit is hit, health"));
}

}  // namespace
