// The proving ground's condition booths, played by the pilot through his walk, the use key and
// the melee key: the money booth refuses him until he has taken the coin pouch, the vending
// booth takes its price at its use and refuses him once its one item is sold, and the sword
// booth opens while he holds a blade drawn.
#include <string>

#include "content/levels/proving/farNorth/provingConditionBooths.h"
#include "engine/core/sceneObject.h"
#include "src/core/events/QRNVendorConditionSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingConditionBooths : public ProvingStationFixture {
  protected:
    ProvingConditionBooths() : ProvingStationFixture("condition booths") {}
};

TEST_F(ProvingConditionBooths, EachBoothOpensOnlyForWhatThePlayerHasOrHolds) {
    playStation(content::kConditionBoothsEnd);
    expectInOrder({
        "in the booth: the money booth's door is shut, money 0, the condition held: the money "
        "booth's",
        "by the pouch: money 5000",
        "in the booth: the money booth's door is open, money 5000",
        "press E at the Vending Booth",
        // The use paid 150 of his 5000 and took the one item.
        "after the first use: the vending booth's door is open, money 4850, the condition held: "
        "the vending booth's, stock 0",
        "after the second use: the vending booth's door is shut, money 4850",
        // Sold out: refused, and it costs nothing, though he could pay.
        "after the third use: the vending booth's door is shut, money 4850, the condition held: "
        "the vending booth's, stock 0",
        "in the booth: the sword booth's door is shut",
        "press V, draw the sword",
        "with the sword drawn: the sword booth's door is open",
        "press V, sheathe the sword",
        "the sword sheathed: the sword booth's door is shut",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

// A booth with stock to spare sells again at the next use, and only walking in costs nothing.
TEST_F(ProvingConditionBooths, AVendingBoothWithoutStockLimitSellsAtEachUse) {
    engine::SceneObject::find("Vending Booth")
        ->getComponent<QRNVendorConditionSystem>()
        ->useInfiniteVendorAmount = true;
    playStation(content::kConditionBoothsEnd);
    expectInOrder({
        "after the first use: the vending booth's door is open, money 4850",
        "after the second use: the vending booth's door is shut, money 4850",
        "after the third use: the vending booth's door is open, money 4700",
    });
}

}  // namespace
