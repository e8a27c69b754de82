// The depot's loading bay played alone: the bandit shot down drops his loot and the player picks
// it up, the crate shot to pieces spills its contents, which he picks up too, the chest opened
// with the use key lays out its content, which he takes, and he runs back onto the strip.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/depot/depotLoadingBay.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DepotLoadingBayArea : public testing_support::DemoLevelFixture {
  protected:
    DepotLoadingBayArea() : DemoLevelFixture(content::kDepotLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"loading bay"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(DepotLoadingBayArea, LootFromTheBanditTheCrateAndTheChestIsPickedUp) {
    runUntil(content::kLoadingBayStart + 0.1f);
    auto* inventory = player->getComponent<inventoryManager>();
    ASSERT_NE(inventory, nullptr);
    const auto carried = [inventory](const char* name) {
        return std::max(0, inventory->getInventoryObjectAmountByName(name));
    };
    const int kits = carried(content::kHealthKit), ropes = carried(content::kRope);
    while (lineOf("loading bay: leaving") < 0 && content::levelTime() < content::kLoadingBayEnd)
        step(1);

    const std::vector<std::string> expected = {
        "loading bay: at the loading bay, the bandit and the crate ahead",
        "loading bay: the bandit is down and drops his loot",
        "loading bay: the bandit's loot lies by him: 3 pickups",
        "loading bay: the crate breaks and its contents fall out: 2 health kits",
        "loading bay: picked up the bandit's loot: 2 boxes of pistol cartridges",
        "loading bay: picked up the crate's contents: 2 health kits",
        "loading bay: press E at the chest",
        "loading bay: the chest opens: 2 things inside",
        "loading bay: took the chest's content: 1 battery, 2 coils of rope",
        "loading bay: leaving: the bay is cleared",
    };
    if (std::getenv("DEPOT_JOURNAL"))
        for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_EQ(carried(content::kHealthKit), kits + 2);
    EXPECT_EQ(carried(content::kRope), ropes + 2);

    runUntil(content::kLoadingBayEnd + 0.5f);
    EXPECT_GE(lineOf("loading bay: the loading bay is taken away (0 pickups were left lying)"), 0);
    EXPECT_EQ(engine::SceneObject::find("Loading Bay Bandit"), nullptr);
    EXPECT_EQ(engine::SceneObject::find("Loading Bay Chest"), nullptr);
    const engine::Vector3 at = player->transform().position();
    EXPECT_GE(at.x, -6.0f);
    EXPECT_LE(at.x, 6.0f);
    EXPECT_GE(at.z, -3.0f);
    EXPECT_LE(at.z, 3.0f);
    if (auto* life = player->getComponent<health>()) {
        EXPECT_FALSE(life->isDead());
    }
}

// The bay after the areas before it, as the level plays them: the boxing ring's shield strapped
// on and taken off leaves the player in the melee mode, and the motorbike's and the board's
// get-offs draw the melee weapon of that mode again. The shield's empty grip is no longer
// carried then, so nothing is drawn, and the pistol comes out at the bay on G.
class DepotLoadingBayAfterTheRing : public testing_support::DemoLevelFixture {
  protected:
    DepotLoadingBayAfterTheRing() : DemoLevelFixture(content::kDepotLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"boxing ring", "test track", "slipway", "loading bay"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(DepotLoadingBayAfterTheRing, ThePistolIsDrawnAtTheBayAfterTheShieldAndTheRides) {
    while (lineOf("loading bay: leaving") < 0 && content::levelTime() < content::kLoadingBayEnd)
        step(1);
    for (const char* line :
         {"boxing ring: press End, take the shield off", "test track: got off the motorbike",
          "slipway: the game resumes on the keyboard scheme",
          "loading bay: the bandit is down and drops his loot",
          "loading bay: leaving: the bay is cleared"}) {
        SCOPED_TRACE(line);
        EXPECT_GE(lineOf(line), 0);
    }
    // The shield's grip was dropped with the shield and never taken again.
    const int dropped = lineOf("melee: dropped Shield Grip");
    ASSERT_GE(dropped, 0);
    EXPECT_LT(lineOf("melee: grabbed Shield Grip", "", dropped), 0);
    EXPECT_LT(lineOf("loading bay: leaving: out of time"), 0);
}

}  // namespace
