// The gunsmith of the demo level run for fixed frames in the whole course: the counter stands on
// the strip only during its window; the player sells his pistol there and buys two boxes of
// pistol ammunition with the money, which the HUD's corner shows, and ends on the strip.
#include <algorithm>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoGunsmith.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/vendors/currencySystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoGunsmith : public testing_support::DemoLevelFixture {};

TEST_F(DemoGunsmith, ThePlayerSellsThePistolAndBuysAmmunition) {
    // Earlier in the course (the clock steps over the time between windows, so the check is made
    // well before this one).
    runUntil(content::kGunsmithStart - 100);
    EXPECT_EQ(engine::SceneObject::find("Gunsmith Counter"), nullptr) << "not before its window";
    runUntil(content::kGunsmithStart + 2);
    EXPECT_NE(engine::SceneObject::find("Gunsmith Counter"), nullptr);
    // Looked up once the course has been built again by its save point's load.
    auto* registry = player->getComponent<playerComponentsManager>();
    inventoryManager* inventory = registry->getInventoryManager();
    currencySystem* wallet = registry->getCurrencySystem();
    ASSERT_TRUE(inventory && wallet);
    const int ammoBefore =
        std::max(0, inventory->getInventoryObjectAmountByName(content::kPistolAmmo));
    runUntil(content::kGunsmithEnd);
    const char* inOrder[] = {
        "stands at the gunsmith's counter",
        "press E at the gunsmith's counter",
        "click Sell",
        "pistols carried after the sale: 0",
        "click Buy goods",
        "boxes of pistol ammunition bought: 2",
        "the shop menu is closed",
        "the gunsmith's counter is taken away",
    };
    int at = 0;
    for (const char* text : inOrder) {
        const int found = lineOf(text, "gunsmith", at);
        EXPECT_GE(found, at) << text;
        if (found >= 0) at = found;
    }
    // Paid 20 for the pistol, spent 3 + 3 on cartridges.
    const int sold = lineOf("click Sell", "gunsmith");
    const int paid = lineOf("money", "gunsmith", sold);
    ASSERT_GE(paid, 0);
    EXPECT_GE(lineOf("money", "gunsmith", paid + 1), 0) << "and the cartridges cost money";
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kPistolAmmo), ammoBefore + 2);
    EXPECT_LT(inventory->getInventoryObjectAmountByName(content::kPistol), 1);
    EXPECT_EQ(engine::SceneObject::find("Gunsmith Counter"), nullptr) << "taken away at its end";
    EXPECT_EQ(engine::SceneObject::find("Gunsmith Money HUD"), nullptr) << "its HUD number too";
    expectOnStrip(player->transform().position());
}

}  // namespace
