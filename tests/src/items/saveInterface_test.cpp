// The inventory's save interface as the save section sees it, through the base class: the
// values it reads, the starting list it hands over before the first frame, and the defaults.
#include <string>
#include <vector>

#include "src/items/inventoryManagerInfo.h"
#include "tests/src/items/itemsScene.h"

namespace {

class SaveInterface : public ItemsScene {
  protected:
    void SetUp() override { buildCatalog(); }
    static inventoryListElement saved(const std::string& name, int category, int element,
                                      int amount) {
        inventoryListElement e;
        e.Name = name;
        e.categoryIndex = category;
        e.elementIndex = element;
        e.amount = amount;
        return e;
    }
};

// A saved inventory of 3 objects loads into a 20-slot inventory as the 3 in saved order and 17
// empty slots.
TEST_F(SaveInterface, aHandedOverListBecomesTheSlotsInSavedOrderOnTheFirstFrame) {
    itemsCharacter hero = character(20, 10);
    inventoryManagerInfo& info = *hero.inventory;
    EXPECT_TRUE(info.isSaveCurrentPlayerInventoryToSaveFileActive());
    EXPECT_TRUE(info.isLoadCurrentPlayerInventoryFromSaveFileActive());
    EXPECT_TRUE(info.isSetInfiniteSlotValuesOnSaveLoadActive());
    info.setIsLoadingGameState(true);
    info.initializeInventoryValues();
    // Fuel cans, the battery and the health kit: parts 1 and 0, consumables 0.
    info.setNewInventoryListManagerList({saved(content::kFuelCan, 4, 1, 2),
                                         saved(content::kBattery, 4, 0, 1),
                                         saved(content::kHealthKit, 0, 0, 3)});
    info.setInventorySlotAmountValue(20);
    info.setLastWeaponCarriedOnHandsName("Pistol");
    ASSERT_EQ(info.getCurrentInventoryListManagerList()->size(), 3u);
    step(1);
    const std::vector<inventoryInfo>& slots = info.getInventoryList();
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_EQ(slots[0].Name, content::kFuelCan);
    EXPECT_EQ(slots[1].Name, content::kBattery);
    EXPECT_EQ(slots[2].Name, content::kHealthKit);
    EXPECT_EQ(slots[2].amount, 3);
    for (size_t i = 3; i < slots.size(); ++i) EXPECT_EQ(slots[i].amount, 0) << i;
    EXPECT_EQ(info.getInventorySlotAmount(), 20);
    EXPECT_EQ(info.getLastWeaponCarriedOnHandsName(), "Pistol");
    EXPECT_TRUE(info.isLoadingGameState());
}

// The base answers for an inventory of another kind: no starting list, its own values.
TEST_F(SaveInterface, theBaseKeepsItsOwnValuesAndHasNoStartingList) {
    auto& other = objectWith<inventoryManagerInfo>("Worn Pieces");
    EXPECT_EQ(other.getCurrentInventoryListManagerList(), nullptr);
    other.setNewInventoryListManagerList({saved(content::kBattery, 4, 0, 1)});
    other.setInfiniteSlotsState(true);
    EXPECT_TRUE(other.isInfiniteSlotsActive());
    EXPECT_TRUE(other.getInventoryList().empty());
    other.updateDurabilityAmountStateOnAllInventoryObjects();
    EXPECT_FALSE(other.isLoadingGameState());
}

}  // namespace
