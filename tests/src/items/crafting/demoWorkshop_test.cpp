// The workshop of the demo level run for fixed frames in the whole course: the player picks up
// a campfire kit and sets the campfire up from the inventory, sets a generator and a work lamp
// down beside it and links them with the link key, runs the smelter (ore extracted
// from the vein, an ingot made of three), takes the ingot, puts it into the socket and is back
// on the strip, which the area leaves clear.
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoWorkshop.h"
#include "engine/core/objectQueries.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/crafting/craftedObjectPlacedHelper.h"
#include "src/items/inventory/inventoryManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoWorkshop : public testing_support::DemoLevelFixture {};

TEST_F(DemoWorkshop, ThePlayerSetsUpACampfireSmeltsOreAndFillsTheSocket) {
    runUntil(content::kWorkshopEnd + 0.5f);
    // Looked up once the course has been built again by its save point's load.
    auto* inventory = player->getComponent<playerComponentsManager>()->getInventoryManager();
    ASSERT_NE(inventory, nullptr);
    const char* inOrder[] = {
        "stands at the campfire kit",
        "carries a campfire kit",
        "press the place key O",
        "the campfire stands at x 14.",
        "is handed a generator kit and a work lamp kit",
        "the Generator stands at x 13.",
        "the Work Lamp stands at x 14.",
        "press the link key at the generator",
        "press the link key at the work lamp",
        "the generator feeds the work lamp; the lamp is lit",
        "stands at the smelter",
        "the smelter runs",
        "the extractor took 3 ore from the vein; the furnace made 1 iron ingot of three",
        "took 1 iron ingot from the smelter",
        "stands at the socket",
        "the socket takes the ingot",
        "iron ingots carried: 0",
        "the workshop is cleared away",
    };
    int at = 0;
    for (const char* text : inOrder) {
        const int found = lineOf(text, "workshop", at);
        EXPECT_GE(found, at) << text;
        if (found >= 0) at = found;
    }
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kCampfireKit), -1);
    EXPECT_TRUE(engine::findObjectsOfType<craftedObjectPlacedHelper>().empty());
    EXPECT_EQ(engine::SceneObject::find("Smelter"), nullptr);
    expectOnStrip(player->transform().position());
}

}  // namespace
