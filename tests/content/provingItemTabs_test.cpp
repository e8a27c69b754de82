// The proving ground's item tabs, played by the pilot with the inventory key and clicks on the
// menu's own buttons: Categories opens the row of tabs and moves the slot grid down under it; a
// tab shows only its category's slots, pressed again it keeps them; with Combine on, the tabs
// pressed add up and a second press takes one off; Categories again closes the row, shows every
// slot and leaves no tab selected.
#include <set>
#include <string>

#include "content/levels/proving/strip/provingItemTabs.h"
#include "engine/core/sceneObject.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/playerInventoryCategoriesListManager.h"
#include "tests/content/provingStation.h"

namespace {

using engine::SceneObject;
using testing_support::ProvingStationFixture;

class ProvingItemTabs : public ProvingStationFixture {
  protected:
    ProvingItemTabs() : ProvingStationFixture("item tabs") {}

    // The items of `categories` the player carries, in slot order, as the journal names them.
    std::string carried(const std::set<std::string>& categories) const {
        std::string names;
        for (const inventoryInfo& slot :
             player->getComponent<inventoryManager>()->getInventoryList())
            if (slot.amount > 0 && (categories.empty() || categories.count(slot.categoryName)))
                names += (names.empty() ? "" : ", ") + slot.Name;
        return names.empty() ? "nothing" : names;
    }
};

TEST_F(ProvingItemTabs, TabsFilterTheInventorysSlotsByCategoryAndCombineAddsThemUp) {
    playStation(content::kItemTabsEnd);
    const std::string all = carried({});
    const std::string food = carried({"Consumables"});
    const std::string parts = carried({"Parts"});
    const std::string both = carried({"Consumables", "Parts"});
    EXPECT_EQ(food, "Canned Food, Water Bottle");
    EXPECT_EQ(parts, "Battery");
    ASSERT_NE(both, all) << "the player carries items of other categories too";
    expectInOrder({
        "food, water, a battery and a flashlight lie along the strip",
        "press I, the inventory",
        "the menu shows " + all,
        "click Categories",
        "the tabs open: the slot list at y 122, 188 high",
        "the menu shows " + all + "; tabs selected: none",
        "click the Consumables tab",
        "the menu shows " + food + "; tabs selected: Consumables",
        "click the Parts tab",
        "the menu shows " + parts + "; tabs selected: Parts",
        "click the Parts tab again",
        "the menu shows " + parts + "; tabs selected: Parts",
        "click Combine",
        "the menu shows " + parts + "; tabs selected: Parts, combined",
        "click the Consumables tab",
        "the menu shows " + both + "; tabs selected: Consumables, Parts, combined",
        "click the Parts tab again",
        "the menu shows " + food + "; tabs selected: Consumables, combined",
        "click Categories",
        "the tabs close: the slot list at y 150, 244 high",
        "the menu shows " + all + "; tabs selected: none",
        "press I, close it",
        "back on the strip",
    });
    SceneObject* panel = player->getComponent<inventoryManager>()->inventoryPanel.get();
    ASSERT_NE(panel, nullptr);
    auto* tabs = panel->getComponent<playerInventoryCategoriesListManager>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(tabs->selectingMultipleCategories);
    EXPECT_TRUE(tabs->categoriesStringList.empty());
}

}  // namespace
