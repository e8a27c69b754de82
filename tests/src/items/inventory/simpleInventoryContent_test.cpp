// The flat description of an inventory kept beside it: the starting content it gives at
// creation, the description and the starting list rebuilt from the slots, and the current
// weapon's entry.
#include <string>
#include <vector>

#include "src/items/inventory/simpleInventoryContentManager.h"
#include "tests/src/items/itemsScene.h"

namespace {

class SimpleInventoryContent : public ItemsScene {
  protected:
    void SetUp() override { buildCatalog(); }
};

TEST_F(SimpleInventoryContent, theDescriptionGivesTheStartingContentAndIsRebuiltFromTheSlots) {
    itemsCharacter hero = character(6, 10);
    // Added before the inventory's first frame, as scene data would have it.
    auto& simple = hero.object->addComponent<simpleInventoryContentManager>();
    simple.mainInventoryManager = hero.inventory;
    simple.setInitialInventoryListEnabled = true;
    simple.simpleInventoryInfoList = {{content::kHealthKit, 3, false, true, -1, false},
                                      {content::kBattery, 2, false, false, -1, false},
                                      {"No Such Thing", 1, false, true, -1, false},
                                      {content::kFuelCan, 1, false, true, -1, false}};
    simple.awake();
    ASSERT_EQ(simple.inventoryListManagerList.size(), 2u) << "skipped and unknown entries";
    step(1);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 3);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kBattery), -1);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kFuelCan), 1);

    hero.inventory->tryToPickUpObjectByName(content::kBattery, 2);
    simple.updateCurrentSimpleInventoryList();
    std::vector<std::string> names;
    for (const auto& entry : simple.simpleInventoryInfoList)
        names.push_back(entry.Name + " x" + std::to_string(entry.amount));
    EXPECT_EQ(names, (std::vector<std::string>{"Health Kit x3", "Fuel Can x1", "Battery x2"}));
    const std::vector<inventoryListElement>& list = simple.getCurrentInventoryList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].inventoryObjectName, content::kBattery);
    EXPECT_TRUE(list[2].addObjectToList);
    EXPECT_EQ(list[2].projectilesInMagazine, -1);

    // The current weapon: every entry of the name is marked, the last one is kept.
    simple.setCurrentWeaponObject(content::kFuelCan);
    EXPECT_TRUE(simple.currentWeaponInfoAssigned);
    EXPECT_EQ(simple.currentWeaponInfo.Name, content::kFuelCan);
    EXPECT_TRUE(simple.simpleInventoryInfoList[1].isCurrentWeapon);
    EXPECT_FALSE(simple.simpleInventoryInfoList[0].isCurrentWeapon);
    simple.updateCurrentWeaponRemainMagazine(7);
    EXPECT_EQ(simple.currentWeaponInfo.projectilesInMagazine, 7);
    simple.updateSimpleInventoryObjectInfo(content::kHealthKit, 1);
    EXPECT_EQ(simple.simpleInventoryInfoList[0].amount, 1);
    // Without a weapons manager the ammunition operations change nothing.
    simple.addAmmoToWeapon(0, 20);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 3);
}

}  // namespace
