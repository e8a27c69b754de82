// The proving ground's pickup row, walked by the pilot: the multiplier doubles the orb's
// experience, which lifts the player to level 2; the charm raises his grab strength and the bag
// his carrying limit, which the inventory menu reads; each take posts its line on the HUD and
// leaves the level.
#include <string>

#include "content/levels/proving/bankGround/provingPickupRow.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/grab/grabObjects.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingPickupRow : public ProvingStationFixture {
  protected:
    ProvingPickupRow() : ProvingStationFixture("pickup row") {}
};

TEST_F(ProvingPickupRow, EachPickupWalkedIntoGivesWhatItsKindSaysAndLeavesTheLevel) {
    playStation(content::kPickupRowEnd);
    expectInOrder({
        "at the row: level 1 with 0 experience, grab strength 0, carrying limit 30",
        "the HUD shows \"Exp Multiplier x 2 during 60 seconds\"",
        "the HUD shows \"Experience increased in 60\"",
        "the HUD shows \"Grab Objects Strength + 20\"",
        "the HUD shows \"Inventory Weight Bag + 10\"",
        "past the row: level 2 with 120 experience, grab strength 20, carrying limit 40",
        "back on the strip",
    });
    for (const char* name :
         {"Experience Multiplier", "Experience Orb", "Strength Charm", "Weight Bag"})
        EXPECT_EQ(engine::SceneObject::find(name), nullptr) << name << " is still in the level";
    auto* experience = player->getComponent<playerExperienceSystem>();
    ASSERT_NE(experience, nullptr);
    EXPECT_EQ(experience->currentLevel, 2);
    expectOnStrip(player->transform().position());
}

}  // namespace
