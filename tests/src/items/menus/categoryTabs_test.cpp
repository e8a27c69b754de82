// Category tabs on the inventory menu: one category at a time or several, closing the panel
// shows every slot again, and a slot hidden on the menu never comes back through a filter.
#include <string>
#include <vector>

#include "content/ui/inventoryMenuCanvas.h"
#include "engine/ui/button.h"
#include "src/items/menus/playerInventoryCategoriesListManager.h"
#include "tests/src/items/itemsScene.h"

namespace {

class CategoryTabs : public ItemsScene {
  protected:
    itemsCharacter hero;
    playerInventoryCategoriesListManager* tabs = nullptr;
    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        content::buildInventoryMenuCanvas(*hero.inventory, nullptr);
        tabs = &objectWith<playerInventoryCategoriesListManager>("Tabs");
        tabs->mainInventoryManager = hero.inventory;
        tabs->categoryListPanel = &object("Tab Panel");
        for (const char* name : {"Consumables", "Keys", "Parts"}) {
            playerInventoryCategoriesListManager::categoryInfo tab;
            tab.Name = name;
            tab.categoryLowerIcon = &object(std::string(name) + " Mark");
            tabs->categoryInfoList.push_back(tab);
        }
        step(1);
        hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
        hero.inventory->tryToPickUpObjectByName(content::kDoorKey, 1);
        hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
        hero.inventory->inventoryList[2].hideSlotOnMenu = true;
        hero.inventory->openOrCloseInventory(true);
        tabs->enableCategoryListPanel();
    }
    // The names of the filled slots whose buttons are shown.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const inventoryInfo& slot : hero.inventory->inventoryList)
            if (slot.amount > 0 && slot.button && slot.button->sceneObject().activeSelf())
                out.push_back(slot.Name);
        return out;
    }
};

TEST_F(CategoryTabs, oneCategoryAtATimeOrSeveralAndClosingShowsEverySlot) {
    using names = std::vector<std::string>;
    tabs->selectInventoryCategory("Keys");
    tabs->selectInventoryCategory("Keys");
    EXPECT_EQ(shown(), names{content::kDoorKey}) << "the same tab twice keeps its filter";
    EXPECT_TRUE(tabs->categoryInfoList[1].categorySelected);

    tabs->enableSelectingMultipleCategories();
    tabs->selectInventoryCategory("Consumables");
    EXPECT_EQ(shown(), (names{content::kCannedFood, content::kDoorKey}));
    tabs->selectInventoryCategory("Keys");
    EXPECT_EQ(shown(), names{content::kCannedFood});
    // The battery is hidden on the menu: its category brings it back no more than closing.
    tabs->selectInventoryCategory("Parts");
    EXPECT_EQ(shown(), names{content::kCannedFood});

    tabs->disableCategoryListPanel();
    EXPECT_EQ(shown(), (names{content::kCannedFood, content::kDoorKey}));
    EXPECT_FALSE(tabs->selectingMultipleCategories);
    EXPECT_TRUE(tabs->categoriesStringList.empty());
    for (const auto& tab : tabs->categoryInfoList) {
        EXPECT_FALSE(tab.categorySelected) << tab.Name;
        EXPECT_FALSE(tab.categoryLowerIcon->activeSelf()) << tab.Name;
    }
}

}  // namespace
