// The bank and vendor sections: one stock per slot whatever the player, empty entries kept, the
// vendor's prices saved and handed back as the starting stock.
#include <limits>

#include "src/items/bank/inventoryBankManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/vendors/vendorSystem.h"
#include "src/save/sections/saveInventoryBankInfo.h"
#include "src/save/sections/saveVendorInfo.h"
#include "tests/src/save/saveScene.h"

namespace {

// Fills the bank's and the vendor's starting lists by hand, saves them through their save sections
// and loads them back. A load puts its result in the separate inventoryListManagerList, so what
// came from the file can be told from what the test set. The bank test also reads the file
// directly to see how slots and players are laid out. The vendor tests add the save switch and the
// fallback to the catalog's prices. Save and load share one file, so a test must save a slot
// before it can expect anything back from it.
class StockSections : public SaveScene {
  protected:
    std::string bankFile() const { return saveFolder() + "Bank 3-01.txt"; }
    std::string vendorFile() const { return saveFolder() + "Vendor 3-01.txt"; }
};

TEST_F(StockSections, TheBankKeepsOneStockPerSlotForEveryPlayer) {
    auto& bank = objectWith<inventoryBankManager>("Bank");
    auto& section = objectWith<saveInventoryBankInfo>("Bank Save");
    section.mainInventoryBankManager = &bank;
    bank.bankInventoryList = {item("Gold", 5, 1, 0), item("Empty Crate", 0, 1, 1)};
    section.saveGameContent(2, 0, bankFile(), false, false);
    bank.bankInventoryList = {item("Gold", 9, 1, 0)};
    // The list has shrunk from two entries to one between the two saves into slot 2. The single
    // entry checked below therefore shows that the later stock replaced the earlier one and was
    // not added to it.
    section.saveGameContent(2, 1, bankFile(), false, false);  // the second player's save

    std::vector<persistanceInventoryListBySaveSlotInfo> slots;
    ASSERT_EQ(saveFileStore::readList(bankFile(), slots), saveFileStore::readState::loaded);
    ASSERT_EQ(slots.size(), 1u);
    ASSERT_EQ(slots[0].playerInventoryList.size(), 1u);
    // The last save was made for player 1, yet the stock is filed under ID 0, so the two saves
    // meet in one entry.
    EXPECT_EQ(slots[0].playerInventoryList[0].playerID, 0);
    ASSERT_EQ(slots[0].playerInventoryList[0].inventoryObjectList.size(), 1u);

    // The crate has an amount of 0, to show that an empty entry keeps its place and name through
    // the save and the load.
    bank.bankInventoryList = {item("Gold", 5, 1, 0), item("Empty Crate", 0, 1, 1)};
    section.saveGameContent(3, 0, bankFile(), false, false);
    section.loadGameContent(3, 7, bankFile(), false);  // any player gets the stock
    ASSERT_EQ(bank.inventoryListManagerList.size(), 2u);
    EXPECT_EQ(bank.inventoryListManagerList[1].Name, "Empty Crate");
    EXPECT_EQ(bank.inventoryListManagerList[1].amount, 0);
    EXPECT_EQ(bank.inventoryListManagerList[0].categoryIndex, 1);

    // A slot without a stock leaves the bank's starting list as it was.
    section.loadGameContent(8, 0, bankFile(), false);
    EXPECT_EQ(bank.inventoryListManagerList.size(), 2u);
}

TEST_F(StockSections, TheVendorSavesItsPrices) {
    auto& vendor = objectWith<vendorSystem>("Vendor");
    auto& section = objectWith<saveVendorInfo>("Vendor Save");  // finds the vendor itself
    inventoryInfo rope = item("Rope", 4, 0, 3);
    // The values are non-zero and the flags true, so a field lost on the way and read back as zero
    // or false would fail its check.
    rope.vendorPrice = 12.5f;
    rope.sellPrice = 6;
    rope.useMinLevelToBuy = true;
    rope.minLevelToBuy = 3;
    rope.spawnObject = true;
    vendor.vendorInventoryList = {rope};
    section.saveGameContent(0, 0, vendorFile(), false, false);
    section.loadGameContent(0, 0, vendorFile(), false);
    ASSERT_EQ(vendor.inventoryListManagerList.size(), 1u);
    const inventoryListElement& back = vendor.inventoryListManagerList[0];
    EXPECT_FLOAT_EQ(back.vendorPrice, 12.5f);
    EXPECT_FLOAT_EQ(back.sellPrice, 6);
    EXPECT_TRUE(back.useMinLevelToBuy);
    EXPECT_FLOAT_EQ(back.minLevelToBuy, 3);
    EXPECT_TRUE(back.spawnObject);
    EXPECT_EQ(back.elementIndex, 3);

    // The starting list is emptied along with the switch, so the entry counted after the load can
    // only come from the earlier save of the rope.
    vendor.saveCurrentVendorInventoryToSaveFile = false;
    vendor.vendorInventoryList.clear();
    section.saveGameContent(0, 0, vendorFile(), false, false);
    section.loadGameContent(0, 0, vendorFile(), false);
    EXPECT_EQ(section.persistanceInfoList.size(), 1u);  // the switch kept the file as it was
}

// Price, sell price and level are judged as a set: one bad value among them makes all three come
// from the catalog.
TEST_F(StockSections, AVendorPriceTheGameNeverSavesTakesTheCatalogs) {
    auto& catalog = objectWith<inventoryListManager>("Catalog");
    inventoryCategoryInfo tools;
    inventoryInfo rope = item("Rope", 1);
    // The catalog's 8, 3 and 1 differ from the cases' sound values of 12, 6 and 2, so each result
    // shows which side it came from.
    rope.vendorPrice = 8;
    rope.sellPrice = 3;
    rope.minLevelToBuy = 1;
    tools.inventoryList = {rope};
    catalog.inventoryCategoryInfoList = {tools};
    auto& vendor = objectWith<vendorSystem>("Vendor");
    vendor.mainInventoryManager = &catalog;
    auto& section = objectWith<saveVendorInfo>("Vendor Save");
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Bent prices and levels, each alone; the last entry is a price the game does save.
    const struct {
        float buy, sell, level;
        bool refused;
    } cases[] = {{kNaN, 6, 2, true},
                 {12, -kInf, 2, true},
                 {-4, 6, 2, true},
                 {12, 6, 1e30f, true},
                 {12, 6, 2, false}};
    for (const auto& c : cases) {
        inventoryInfo bent = item("Rope", 4);
        bent.vendorPrice = c.buy;
        bent.sellPrice = c.sell;
        bent.minLevelToBuy = c.level;
        vendor.vendorInventoryList = {bent};
        section.saveGameContent(0, 0, vendorFile(), false, false);
        // Cleared between the save and the load, so that the check on the warning sees only this
        // load. A warning left from a refused case would make the last, accepted one fail.
        log.clear();
        section.loadGameContent(0, 0, vendorFile(), false);
        ASSERT_EQ(vendor.inventoryListManagerList.size(), 1u);
        const inventoryListElement& back = vendor.inventoryListManagerList[0];
        // In the first case NaN, 6 and 2 go in and 8, 3 and 1 come back: the sound 6 and 2 are
        // given up with the NaN. The last case keeps its 12, 6 and 2.
        EXPECT_EQ(back.vendorPrice, c.refused ? 8 : 12) << c.buy;
        EXPECT_EQ(back.sellPrice, c.refused ? 3 : 6) << c.sell;
        EXPECT_EQ(back.minLevelToBuy, c.refused ? 1 : 2) << c.level;
        EXPECT_EQ(back.amount, 4);  // the rest of the entry loads
        EXPECT_EQ(warned("which the game never saves; it takes the catalog's 8, 3 and 1"),
                  c.refused);
    }
}

}  // namespace
