// The inventory section talks to the inventory only through its save interface: it has the
// carried objects write their durability back before it reads the slots, and on a load it hands
// the saved list and values over in order, through operations an inventory of any kind answers.
#include <string>
#include <vector>

#include "tests/src/save/saveScene.h"

namespace {

// An inventory that answers from values of its own (not the base's fields) and notes each call.
class spyInventory : public inventoryManagerInfo {
  public:
    std::vector<std::string> calls;
    std::vector<inventoryInfo> slots;
    std::vector<inventoryListElement> handedOver;
    int slotAmount = 8;
    bool infinite = true;
    bool takesInfiniteFromSaves = true;
    std::string weapon = "Rifle";
    // What the carried rifle's durability is now; written into its slot on request.
    float carriedDurability = 12;

    bool isSaveCurrentPlayerInventoryToSaveFileActive() const override { return true; }
    bool isLoadCurrentPlayerInventoryFromSaveFileActive() const override { return true; }
    void updateDurabilityAmountStateOnAllInventoryObjects() override {
        calls.push_back("durability");
        for (inventoryInfo& slot : slots)
            if (slot.useDurability) slot.durabilityAmount = carriedDurability;
    }
    int getInventorySlotAmount() const override { return slotAmount; }
    void setInventorySlotAmountValue(int value) override {
        calls.push_back("slots " + std::to_string(value));
        slotAmount = value;
    }
    bool isInfiniteSlotsActive() const override { return infinite; }
    void setInfiniteSlotsState(bool state) override {
        calls.push_back(std::string("infinite ") + (state ? "on" : "off"));
        infinite = state;
    }
    bool isSetInfiniteSlotValuesOnSaveLoadActive() const override { return takesInfiniteFromSaves; }
    std::string getLastWeaponCarriedOnHandsName() const override { return weapon; }
    void setLastWeaponCarriedOnHandsName(const std::string& name) override {
        calls.push_back("weapon " + name);
        weapon = name;
    }
    std::vector<inventoryInfo>& getInventoryList() override {
        calls.push_back("list");
        return slots;
    }
    void initializeInventoryValues() override {
        calls.push_back(std::string("initialize") + (isLoadingGameState() ? " loading" : ""));
    }
    void setNewInventoryListManagerList(const std::vector<inventoryListElement>& list) override {
        calls.push_back("hand over " + std::to_string(list.size()));
        handedOver = list;
    }
};

class InventorySection : public SaveScene {
  protected:
    spyInventory* spy = nullptr;
    savePlayerInventoryInfo* section = nullptr;

    void SetUp() override {
        SaveScene::SetUp();
        SceneObject& hero = object("Hero");
        spy = &hero.addComponent<spyInventory>();
        section = &hero.addComponent<savePlayerInventoryInfo>();
        section->mainInventoryManager = spy;
        inventoryInfo rifle = item("Rifle", 1, 2, 0);
        rifle.isWeapon = true;
        rifle.useDurability = true;
        rifle.durabilityAmount = 50;
        rifle.maxDurabilityAmount = 50;
        spy->slots = {rifle, item("Empty", 0), item("Medkit", 3)};
    }
};

TEST_F(InventorySection, aSaveWritesTheCarriedDurabilityAndTheInterfacesValues) {
    section->saveGameContent(1, 0, inventoryFile(), false, false);
    ASSERT_GE(spy->calls.size(), 2u);
    EXPECT_EQ(spy->calls[0], "durability");  // before the slots are read
    EXPECT_EQ(spy->calls[1], "list");

    const auto file = readInventory();
    ASSERT_EQ(file.size(), 1u);
    const persistanceInventoryListByPlayerInfo& saved = file[0].playerInventoryList[0];
    EXPECT_EQ(saved.inventorySlotAmount, 8);
    EXPECT_TRUE(saved.infiniteSlots);
    EXPECT_EQ(saved.lastWeaponCarriedOnHandsName, "Rifle");
    ASSERT_EQ(saved.inventoryObjectList.size(), 2u);
    EXPECT_FLOAT_EQ(saved.inventoryObjectList[0].durabilityAmount, 12);
    EXPECT_EQ(saved.inventoryObjectList[1].Name, "Medkit");
}

TEST_F(InventorySection, aLoadHandsTheListAndValuesOverInOrder) {
    section->saveGameContent(1, 0, inventoryFile(), false, false);
    spy->slotAmount = 20;
    spy->infinite = false;
    spy->weapon.clear();
    spy->calls.clear();
    section->loadGameContent(1, 0, inventoryFile(), false);
    EXPECT_EQ(spy->calls, (std::vector<std::string>{"initialize loading", "hand over 2", "slots 8",
                                                    "infinite on", "weapon Rifle"}));
    ASSERT_EQ(spy->handedOver.size(), 2u);
    EXPECT_EQ(spy->handedOver[0].Name, "Rifle");
    EXPECT_FLOAT_EQ(spy->handedOver[0].durabilityAmount, 12);
    EXPECT_TRUE(spy->handedOver[0].addInventoryObject);
    EXPECT_TRUE(spy->handedOver[0].addObjectToList);

    // An inventory that keeps its own infinite-slot flag is not told the saved one; a second
    // apply without a new load hands the list over again but no stale values.
    spy->takesInfiniteFromSaves = false;
    spy->calls.clear();
    section->loadGameContent(1, 0, inventoryFile(), false);
    EXPECT_EQ(spy->calls, (std::vector<std::string>{"initialize loading", "hand over 2", "slots 8",
                                                    "weapon Rifle"}));
    spy->calls.clear();
    section->loadInfoOnMainComponent();
    EXPECT_EQ(spy->calls, (std::vector<std::string>{"initialize loading", "hand over 2"}));
}

TEST_F(InventorySection, aSaveWithNoObjectsHandsNothingOver) {
    spy->slots = {item("Empty", 0)};
    section->saveGameContent(1, 0, inventoryFile(), false, false);
    spy->calls.clear();
    section->loadGameContent(1, 0, inventoryFile(), false);
    EXPECT_EQ(spy->calls, (std::vector<std::string>{"initialize loading", "slots 8", "infinite on",
                                                    "weapon Rifle"}));
    EXPECT_TRUE(spy->handedOver.empty());
}

}  // namespace
