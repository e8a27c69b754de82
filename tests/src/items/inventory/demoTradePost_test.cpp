// The trade post of the demo level run for fixed frames in the whole course: the pilot examines
// an item in the inventory menu, buys three batteries at the counter, stores everything in the
// bank chest and takes it back, crafts a health kit in time at the workbench, repairs the worn
// pistol there and returns to the open strip. The player enters the window wherever the areas
// before it left him on the strip; the walk in takes as long as that makes it, and every device
// is worked only once he stands at it.
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoTradePost.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

// Where the player stands as the window opens: as the course's areas leave him, or moved to
// the strip's far west end (the longest walk in).
struct Start {
    const char* name;
    bool moved;
};

class DemoTradePost : public testing_support::DemoLevelFixture,
                      public testing::WithParamInterface<Start> {};

TEST_P(DemoTradePost, ThePlayerExaminesBuysBanksCraftsAndRepairs) {
    if (GetParam().moved) {
        runUntil(content::kTradeStart - 1);
        player->transform().setPosition(engine::Vector3(-6, 0.02f, -3.5f));
    }
    runUntil(content::kTradeEnd);
    // Looked up once the course has been built again by its save point's load.
    auto* inventory = player->getComponent<playerComponentsManager>()->getInventoryManager();
    ASSERT_NE(inventory, nullptr);
    // In order: each device is worked once the player stands at it.
    const char* inOrder[] = {
        "stands at the counter",
        "the examine panel shows",
        "press E at the counter",
        "carries 3 batteries",
        "stands at the bank chest",
        "press E at the bank chest",
        "the chest holds 3 batteries, the player 0",
        "took back: 3 batteries",
        "stands at the workbench",
        "press E at the workbench",
        "health kits crafted: 1",
        "the pistol's durability is 100, repaired",
    };
    int at = 0;
    for (const char* text : inOrder) {
        const int found = lineOf(text, "trade", at);
        EXPECT_GE(found, at) << text;
        if (found >= 0) at = found;
    }
    EXPECT_LT(lineOf("out of time", "trade"), 0);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kBattery), -1);
    expectOnStrip(player->transform().position());
}

INSTANTIATE_TEST_SUITE_P(Starts, DemoTradePost,
                         testing::Values(Start{"AsTheCourseLeavesHim", false},
                                         Start{"AtTheStripsWestEnd", true}),
                         [](const testing::TestParamInfo<Start>& info) { return info.param.name; });

}  // namespace
