// The proving ground's extraction station, played by the pilot with the use key: switched on,
// it takes the deposit's six ore two at a time into its store, its display counting the deposit
// down and its energy against its maximum, stops by itself once the deposit is empty, and a
// second use hands the ore to the player's inventory.
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/workshopGround/provingExtraction.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/stations/materialsZoneSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingExtraction : public ProvingStationFixture {
  protected:
    ProvingExtraction() : ProvingStationFixture("extraction") {}
};

TEST_F(ProvingExtraction, TheDisplayCountsTheDepositDownAndTheOreReachesTheInventory) {
    playStation(content::kExtractionEnd);
    expectInOrder({
        "at the station: the store holds 0 iron ore; the player carries 0",
        "the station runs",
        "the display reads: zones 1 | Material Zones Located Info;Station 1 : 4 | energy 10/9",
        "the display reads: zones 1 | Material Zones Located Info;Station 1 : 2",
        "the display reads: zones 1 | Material Zones Located Info;Station 1 : 0",
        "the station stops",
        "the station has stopped: the store holds 6 iron ore; the player carries 0",
        "after the second use: the store holds 0 iron ore; the player carries 6",
        "back on the strip",
    });
    // Stopped by the empty deposit, not by its energy: some is left, and the display's last
    // energy reading is written as it stops.
    const std::string last = lineWith("Station 1 : 0");
    EXPECT_EQ(last.find("energy 10/0"), std::string::npos) << last;
    // The second use neither switched the station on again nor took anything more.
    EXPECT_LT(lineOf("extraction: the station stops"), lineOf("extraction: after the second use"));
    EXPECT_EQ(lineOf("extraction: the station runs", "extraction",
                     lineOf("extraction: the station stops")),
              -1);
    engine::SceneObject* deposit = engine::SceneObject::find("Iron Deposit");
    ASSERT_NE(deposit, nullptr);
    auto* zone = deposit->getComponent<materialsZoneSystem>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isMaterialsZoneEmpty());
    auto* inventory = player->getComponent<inventoryManager>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kIronOre), 6);
    expectOnStrip(player->transform().position());
}

}  // namespace
