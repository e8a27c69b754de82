// The proving ground's crafting zone, played by the pilot through Keypad3 and F15 and a walk:
// east of the pad the placing starts and sets a campfire down; stepping onto the pad ends the
// placing and a press there starts nothing; off the pad it starts again and sets the second
// campfire down, both kits spent; the take-back key picks that last one up again and F15 sets it
// down anew.
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/workshopGround/provingCraftingZone.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/items/crafting/craftedObjectPlacedHelper.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCraftingZone : public ProvingStationFixture {
  protected:
    ProvingCraftingZone() : ProvingStationFixture("crafting zone") {}
};

TEST_F(ProvingCraftingZone, ThePadEndsThePlacingAndForbidsItOffThePadItStartsAgain) {
    playStation(content::kCraftingZoneEnd);
    expectInOrder({
        "the player carries 2 campfire kits",
        "press Keypad3 east of the pad",
        "placing starts at x -13",
        "press F15 to set the campfire down",
        "a campfire stands at x -135",
        "placing ends at x -1",
        "placing is forbidden here",
        "press Keypad3 on the pad",
        "on the pad the placing is off",
        "placing is allowed again",
        "press Keypad3 off the pad",
        "placing starts at x -137",
        "press F15 to set the second campfire down",
        "a campfire stands at x -139",
        "press Keypad0 to take the second campfire back",
        "the player carries 1 campfire kit; 1 campfire stands",
        "press F15 to set it down again",
        "a campfire stands at x -139",
        "placing ends",
        "the player carries 0 campfire kits",
        "back on the strip",
    });
    // The press on the pad started nothing: the placing next starts only after the step off.
    const int onPad = lineOf("crafting zone: press Keypad3 on the pad");
    EXPECT_GT(lineOf("crafting zone: placing starts", "crafting zone", onPad),
              lineOf("crafting zone: placing is allowed again"));
    // Two campfires stand, both east of the pad's edge at x -140.
    const auto fires = engine::findObjectsOfType<craftedObjectPlacedHelper>();
    ASSERT_EQ(fires.size(), 2u);
    for (craftedObjectPlacedHelper* fire : fires)
        EXPECT_GT(fire->transform().position().x, -140.0f);
    auto* placement = player->getComponent<craftingPlacementSystem>();
    ASSERT_NE(placement, nullptr);
    EXPECT_FALSE(placement->placementActive);
    EXPECT_FALSE(placement->isPlacementActivePaused());
    expectOnStrip(player->transform().position());
}

}  // namespace
