// The trade post of the demo level run for fixed frames: the pilot examines an item in the
// inventory menu, buys three batteries at the counter, stores everything in the bank chest and
// takes it back, crafts a health kit in time at the workbench, repairs the worn pistol there
// and returns to the open strip.
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoTradePost.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventoryManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTradePost : public testing_support::DemoLevelFixture {};

// Off while the trade post is out of the course's area list (see courseLevel.cpp).
TEST_F(DemoTradePost, DISABLED_ThePlayerExaminesBuysBanksCraftsAndRepairs) {
    auto* inventory = player->getComponent<playerComponentsManager>()->getInventoryManager();
    ASSERT_NE(inventory, nullptr);
    runUntil(content::kTradeEnd);
    EXPECT_GE(lineOf("the examine panel shows", "trade"), 0);
    EXPECT_GE(lineOf("carries 3 batteries", "trade"), 0);
    EXPECT_GE(lineOf("the chest holds 3 batteries, the player 0", "trade"), 0);
    EXPECT_GE(lineOf("took back: 3 batteries", "trade"), 0);
    EXPECT_GE(lineOf("health kits crafted: 1", "trade"), 0);
    EXPECT_GE(lineOf("the pistol's durability is 100, repaired", "trade"), 0);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kBattery), -1);
    expectOnStrip(player->transform().position());
}

}  // namespace
