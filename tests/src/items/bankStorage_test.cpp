// Bank points and the shared bank: stores by item name, the stocks built from their starting
// references, opening and closing as devices, the empty event and the random spawn.
#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/core/behaviours/spawnObject.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventoryBankManager.h"
#include "src/items/inventoryBankSystem.h"
#include "src/items/inventoryBankUISystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Catalog positions of the demo items (category, element).
inventoryListElement reference(int category, int element, int amount, bool add = true) {
    // The element carries indices, an amount and the flag, but no name. A test that reads Name
    // from a built stock therefore shows the lookup by position: (0, 0) comes out as kHealthKit,
    // (4, 0) as kBattery and (4, 1) as kFuelCan.
    inventoryListElement out;
    out.categoryIndex = category;
    out.elementIndex = element;
    out.amount = amount;
    out.addObjectToList = add;
    return out;
}

// Puts the catalog and one shared bank on the same object and builds bank points beside them.
// Stocks are built when a component starts, so a test fills the starting lists first and then
// calls step(1) before it reads a stock.
class BankStorage : public ItemsScene {
  protected:
    inventoryBankManager* sharedBank = nullptr;
    void SetUp() override {
        buildCatalog();
        sharedBank = &catalog->sceneObject().addComponent<inventoryBankManager>();
        // The link is needed in both directions: the bank resolves its references through the
        // catalog, and a point without its own stock reaches the bank through the catalog.
        sharedBank->mainInventoryManager = catalog;
        catalog->mainInventoryBankManager = sharedBank;
    }
    // Returns a point that has not started yet, so a caller can still set further fields before
    // its first step. The name "Locker" matters, because the warning counted further down contains
    // it.
    inventoryBankSystem& point(bool ownStock, std::vector<inventoryListElement> start = {}) {
        auto& bank = objectWith<inventoryBankSystem>("Locker");
        bank.useInventoryFromThisBank = ownStock;
        bank.inventoryListManagerList = std::move(start);
        return bank;
    }
};

TEST_F(BankStorage, storesByNameMergeCountAndRemoveWithoutNegativeAmounts) {
    inventoryBankSystem& locker = point(true);
    step(1);
    EXPECT_EQ(locker.getInventoryObjectAmountByName(content::kBattery), -1) << "empty stock";
    locker.addInventoryObjectByName(content::kBattery, 5);
    locker.addInventoryObjectByName(content::kBattery, 5);
    // The second addition raises the amount of the existing entry, 5 + 5 = 10, instead of adding a
    // second one.
    ASSERT_EQ(locker.bankInventoryList.size(), 1u);
    EXPECT_EQ(locker.getInventoryObjectAmountByName(content::kBattery), 10);
    locker.addInventoryObjectByName("Unknown Thing", 3);
    EXPECT_EQ(locker.bankInventoryList.size(), 1u) << "a name the catalog lacks adds nothing";
    EXPECT_EQ(locker.getInventoryObjectAmountByName(content::kFuelCan), -1) << "absent";
    // Adding 0 units still creates an entry, though the amount lookup answers -1 for it just as
    // for an absent item. That entry is the one found at index 0 at the end.
    locker.addInventoryObjectByName(content::kFuelCan, 0);
    EXPECT_EQ(locker.getInventoryObjectAmountByName(content::kFuelCan), -1) << "held at 0";
    // Asks for 25 of the 10 held. The entry is dropped instead of going to -15, and since -1 alone
    // could also mean an entry left at 0, the list itself is checked as well.
    locker.removeObjectAmountFromInventory(content::kBattery, 25);
    EXPECT_EQ(locker.getInventoryObjectAmountByName(content::kBattery), -1);
    ASSERT_EQ(locker.bankInventoryList.size(), 1u);
    EXPECT_EQ(locker.bankInventoryList[0].Name, content::kFuelCan);
}

TEST_F(BankStorage, aPointWithoutOwnStockUsesTheSharedBankAndWarnsWhenThereIsNone) {
    inventoryBankSystem& terminal = point(false);
    step(1);
    terminal.addInventoryObjectByName(content::kHealthKit, 2);
    EXPECT_EQ(sharedBank->getInventoryObjectAmountByName(content::kHealthKit), 2);
    // Compares addresses: the point hands out the shared bank's own list, so a change made through
    // that pointer reaches the shared stock.
    EXPECT_EQ(terminal.getBankInventoryListFromFullBank(), &sharedBank->bankInventoryList);

    // Cleared before the second point is created, so that the point finds no shared bank when it
    // starts.
    catalog->mainInventoryBankManager = nullptr;
    inventoryBankSystem& orphan = point(false);
    step(1);
    // Drops whatever was logged during the start, so the warning found below comes from the
    // addition itself.
    log.clear();
    orphan.addInventoryObjectByName(content::kHealthKit, 2);
    EXPECT_TRUE(
        log.contains("WARNING: No Inventory Bank Manager found in the scene, make sure to "
                     "add the Main Inventory Manager prefab to the scene"));
    EXPECT_EQ(orphan.getInventoryObjectAmountByName(content::kHealthKit), -1);
    EXPECT_EQ(orphan.getBankInventoryListFromFullBank(), nullptr);
}

TEST_F(BankStorage, startingReferencesBuildEachStockByItsOwnRules) {
    // Category 7 does not exist; the battery reference is switched off.
    sharedBank->inventoryListManagerList = {reference(0, 0, 3), reference(4, 0, 2, false)};
    // Of the four references two survive: (0, 0) with 3 units and (4, 1) with 1. The missing
    // category and the switched-off battery are left out, and the entries kept close up in their
    // original order.
    inventoryBankSystem& locker = point(true, {reference(0, 0, 3), reference(7, 0, 1),
                                               reference(4, 0, 2, false), reference(4, 1, 1)});
    step(1);
    ASSERT_EQ(sharedBank->bankInventoryList.size(), 2u) << "the shared bank ignores the flag";
    EXPECT_EQ(sharedBank->bankInventoryList[1].Name, content::kBattery);
    ASSERT_EQ(locker.bankInventoryList.size(), 2u);
    EXPECT_EQ(locker.bankInventoryList[0].Name, content::kHealthKit);
    EXPECT_EQ(locker.bankInventoryList[0].amount, 3);
    EXPECT_EQ(locker.bankInventoryList[1].Name, content::kFuelCan);
    // Two references were left out but one warning is expected, so the lines are counted; a plain
    // search would also pass if the message were repeated.
    int warnings = 0;
    for (const std::string& line : log.messages())
        if (line.find("The inventory bank system configured on the object Locker hasn't the "
                      "proper inventory objects") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(BankStorage, theEmptyEventFiresOnceUnlessRepeated) {
    for (const bool repeat : {false, true}) {
        // A new point for each pass, so the mark left by a fired event cannot carry over from the
        // first pass to the second.
        inventoryBankSystem& chest = point(true);
        chest.useEventOnInventoryEmpty = true;
        chest.repeatEventOnInventoryEmpty = repeat;
        int fired = 0;
        chest.eventOnInventoryEmpty.addListener([&] { ++fired; });
        step(1);
        // The stock is empty from the start, so ending the use twice gives the event two chances:
        // one firing without repeat, two with it.
        chest.setUsingInventoryBankState(false);
        chest.setUsingInventoryBankState(false);
        EXPECT_EQ(fired, repeat ? 2 : 1) << "repeat " << repeat;
    }
}

TEST_F(BankStorage, theRandomSpawnTakesTheLastUnitAndCreatesItsTemplate) {
    inventoryBankSystem& crate = point(true, {reference(4, 0, 1)});
    auto& spawner = crate.sceneObject().addComponent<spawnObject>();
    crate.mainSpawnObject = &spawner;
    step(1);
    // Counted after the stock is built and before the spawn, so the difference of one is the
    // spawned pickup alone.
    const size_t before = engine::findObjectsOfType<pickUpObject>().size();
    crate.spawnRandomObjectFromInventoryBank();
    step(1);
    // Taking the last unit removes the entry; it does not stay behind with amount 0.
    EXPECT_TRUE(crate.bankInventoryList.empty());
    EXPECT_EQ(engine::findObjectsOfType<pickUpObject>().size(), before + 1);
}

// The point opens the character's bank menu after its delay and closes it again when the
// character has walked out of reach in the meantime.
TEST_F(BankStorage, openingWaitsTheDelayAndClosesWhenThePlayerLeftTheReach) {
    itemsCharacter hero = character();
    auto& registry = *hero.object->getComponent<playerComponentsManager>();
    auto& menu = hero.object->addComponent<inventoryBankUISystem>();
    menu.playerInventoryManager = hero.inventory;
    // The point is handed just the character object, so it reaches the menu through this registry
    // entry.
    registry.mainInventoryBankUISystem = &menu;
    inventoryBankSystem& chest = point(true, {reference(0, 1, 4)});
    // At 60 steps a second 0.5 s is 30 steps, so the 40 steps below pass the delay with some
    // margin.
    chest.openBankDelay = 0.5f;
    step(1);
    chest.setCurrentPlayer(hero.object);
    chest.activateInventoryBank();
    EXPECT_TRUE(chest.usingInventoryBank);
    EXPECT_FALSE(menu.menuOpened) << "not before the delay";
    step(40);
    EXPECT_TRUE(menu.menuOpened);
    EXPECT_EQ(menu.currentInventoryBankSystem.get(), &chest);
    // A second activation toggles the point off. Closing has no delay: the menu is already shut
    // without another step.
    chest.activateInventoryBank();
    EXPECT_FALSE(chest.usingInventoryBank);
    EXPECT_FALSE(menu.menuOpened);

    // A device user whose list no longer holds the point: the character walked away during
    // the delay, so the point toggles back and no menu stays open.
    auto& devices = hero.object->addComponent<usingDevicesSystem>();
    // Registered only now, because the first half relies on there being no device list to check.
    // The new list is empty, so after the delay the point counts as out of reach.
    registry.mainUsingDevicesSystem = &devices;
    chest.setCurrentPlayer(hero.object);
    chest.activateInventoryBank();
    EXPECT_TRUE(chest.usingInventoryBank);
    step(40);
    EXPECT_FALSE(chest.usingInventoryBank);
    EXPECT_FALSE(menu.menuOpened);
}

}  // namespace
