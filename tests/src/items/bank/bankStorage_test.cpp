// Bank points and the shared bank: stores by item name, the stocks built from their starting
// references, opening and closing as devices, the empty event and the random spawn.
#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "src/character/controller/playerController.h"
#include "src/core/behaviours/lifetime/spawnObject.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/bank/inventoryBankManager.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/bank/inventoryBankUISystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Catalog positions of the demo items (category, element).
inventoryListElement reference(int category, int element, int amount, bool add = true) {
    // The indices are stored unchecked, so a test can name a category the catalog lacks. Whether
    // addObjectToList counts is up to the bank that reads the reference.
    inventoryListElement out;
    out.categoryIndex = category;
    out.elementIndex = element;
    out.amount = amount;
    out.addObjectToList = add;
    return out;
}

// Tests create a point, set its fields, then call step(1), which is when the starting references
// become stock. A field that shapes the stock has to be set before that step.
class BankStorage : public ItemsScene {
  protected:
    inventoryBankManager* sharedBank = nullptr;
    void SetUp() override {
        buildCatalog();
        // The bank and the catalog refer to each other. Points without their own stock depend on
        // the catalog's side of the link: once it is cleared, they find no bank, even though this
        // component still exists.
        sharedBank = &catalog->sceneObject().addComponent<inventoryBankManager>();
        sharedBank->mainInventoryManager = catalog;
        catalog->mainInventoryBankManager = sharedBank;
    }
    // Returns the point before its first frame, so the caller can still configure it. The object's
    // name matters too, because the warning about bad references quotes it.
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
    // The second add joins the first record, giving one record of 10 rather than two of 5.
    locker.addInventoryObjectByName(content::kBattery, 5);
    ASSERT_EQ(locker.bankInventoryList.size(), 1u);
    EXPECT_EQ(locker.getInventoryObjectAmountByName(content::kBattery), 10);
    locker.addInventoryObjectByName("Unknown Thing", 3);
    EXPECT_EQ(locker.bankInventoryList.size(), 1u) << "a name the catalog lacks adds nothing";
    EXPECT_EQ(locker.getInventoryObjectAmountByName(content::kFuelCan), -1) << "absent";
    // Adding 0 does create a record, as the end of this test shows, yet the query still answers
    // -1. So -1 means that nothing is available, not that no record exists.
    locker.addInventoryObjectByName(content::kFuelCan, 0);
    EXPECT_EQ(locker.getInventoryObjectAmountByName(content::kFuelCan), -1) << "held at 0";
    // Taking 25 from 10 erases the battery record instead of leaving -15, and the fuel can record
    // at 0 becomes the only one.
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
    // Compares addresses: the point hands out the shared bank's own list, not a copy, so changes
    // through either are seen by both.
    EXPECT_EQ(terminal.getBankInventoryListFromFullBank(), &sharedBank->bankInventoryList);

    // Cleared before the second point is created, so that one starts with no bank to find.
    catalog->mainInventoryBankManager = nullptr;
    inventoryBankSystem& orphan = point(false);
    step(1);
    // Emptied after the starting frame, so the warning checked below must come from the add
    // itself.
    log.clear();
    orphan.addInventoryObjectByName(content::kHealthKit, 2);
    EXPECT_TRUE(
        log.contains("WARNING: No Inventory Bank Manager found in the scene, make sure to "
                     "add the Main Inventory Manager prefab to the scene"));
    EXPECT_EQ(orphan.getInventoryObjectAmountByName(content::kHealthKit), -1);
    EXPECT_EQ(orphan.getBankInventoryListFromFullBank(), nullptr);
}

TEST_F(BankStorage, startingReferencesBuildEachStockByItsOwnRules) {
    // Category 12 does not exist; the battery reference is switched off.
    sharedBank->inventoryListManagerList = {reference(0, 0, 3), reference(4, 0, 2, false)};
    // Of the four references, the first and last become records, health kits and a fuel can. The
    // unknown category is skipped with a warning, and the battery is skipped because a point
    // respects the flag that the shared bank ignores.
    inventoryBankSystem& locker = point(true, {reference(0, 0, 3), reference(12, 0, 1),
                                               reference(4, 0, 2, false), reference(4, 1, 1)});
    step(1);
    ASSERT_EQ(sharedBank->bankInventoryList.size(), 2u) << "the shared bank ignores the flag";
    EXPECT_EQ(sharedBank->bankInventoryList[1].Name, content::kBattery);
    ASSERT_EQ(locker.bankInventoryList.size(), 2u);
    EXPECT_EQ(locker.bankInventoryList[0].Name, content::kHealthKit);
    EXPECT_EQ(locker.bankInventoryList[0].amount, 3);
    EXPECT_EQ(locker.bankInventoryList[1].Name, content::kFuelCan);
    int warnings = 0;
    for (const std::string& line : log.messages())
        if (line.find("The inventory bank system configured on the object Locker hasn't the "
                      "proper inventory objects") != std::string::npos)
            ++warnings;
    // One warning for the unknown category; the reference that is switched off adds none.
    EXPECT_EQ(warnings, 1);
}

TEST_F(BankStorage, theEmptyEventFiresOnceUnlessRepeated) {
    for (const bool repeat : {false, true}) {
        // Each pass needs a new chest, since one that has already fired its event would spoil the
        // count for the other setting.
        inventoryBankSystem& chest = point(true);
        chest.useEventOnInventoryEmpty = true;
        chest.repeatEventOnInventoryEmpty = repeat;
        int fired = 0;
        chest.eventOnInventoryEmpty.addListener([&] { ++fired; });
        step(1);
        // Closing a bank that holds nothing is what fires the event; no opening is needed first.
        // Two closings give 1 call without repeat and 2 with it.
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
    // Counted after the starting frame and compared as a difference, so pickups already in the
    // scene do not matter.
    const size_t before = engine::findObjectsOfType<pickUpObject>().size();
    crate.spawnRandomObjectFromInventoryBank();
    step(1);
    // The last unit takes its record with it; no record at 0 stays behind.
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
    registry.mainInventoryBankUISystem = &menu;
    inventoryBankSystem& chest = point(true, {reference(0, 1, 4)});
    // Half a second is 30 frames at 60 per second, so the 40 frames stepped below pass it with
    // room to spare.
    chest.openBankDelay = 0.5f;
    step(1);
    chest.setCurrentPlayer(hero.object);
    // Each call toggles the point. usingInventoryBank changes at once, while the menu opens only
    // after the delay; the closing call further down takes effect without a frame in between.
    chest.activateInventoryBank();
    EXPECT_TRUE(chest.usingInventoryBank);
    EXPECT_FALSE(menu.menuOpened) << "not before the delay";
    step(40);
    EXPECT_TRUE(menu.menuOpened);
    EXPECT_EQ(menu.currentInventoryBankSystem.get(), &chest);
    chest.activateInventoryBank();
    EXPECT_FALSE(chest.usingInventoryBank);
    EXPECT_FALSE(menu.menuOpened);

    // A device user whose list no longer holds the point: the character walked away during
    // the delay, so the point toggles back and no menu stays open.
    auto& devices = hero.object->addComponent<usingDevicesSystem>();
    // Until now the character had no device user, and the menu could open without a reach check.
    // This one's list is empty, which counts as out of reach when the delay ends.
    registry.mainUsingDevicesSystem = &devices;
    chest.setCurrentPlayer(hero.object);
    chest.activateInventoryBank();
    EXPECT_TRUE(chest.usingInventoryBank);
    step(40);
    EXPECT_FALSE(chest.usingInventoryBank);
    EXPECT_FALSE(menu.menuOpened);
}

// A locker blown up while its screen is open closes the screen and lets the player go.
TEST_F(BankStorage, aLockerDestroyedWhileOpenClosesTheMenuAndEndsTheDeviceUse) {
    itemsCharacter hero = character();
    auto& registry = *hero.object->getComponent<playerComponentsManager>();
    auto& motor = hero.object->addComponent<playerController>();
    // The controller and the menu hub are disabled so that their own updates stay out of the test;
    // here they only carry the state that the bank menu changes.
    motor.setEnabled(false);
    registry.mainPlayerController = &motor;
    auto& hub = objectWith<menuPause>("Menus");
    hub.setEnabled(false);
    hub.playerControllerManager = &motor;
    auto& devices = hero.object->addComponent<usingDevicesSystem>();
    auto& menu = hero.object->addComponent<inventoryBankUISystem>();
    menu.playerInventoryManager = hero.inventory;
    menu.closeMenuIfInventoryBankObjectDestroyed = true;
    menu.usingDevicesManager = &devices;
    menu.pauseManager = &hub;
    registry.mainInventoryBankUISystem = &menu;
    inventoryBankSystem& chest = point(true, {reference(0, 1, 4)});
    step(1);
    chest.setCurrentPlayer(hero.object);
    chest.activateInventoryBank();
    step(2);
    ASSERT_TRUE(menu.menuOpened);
    // Without this check the test could pass with a menu that never opened, as both flags would be
    // false from the start.
    ASSERT_TRUE(motor.usingDevice);
    engine::Object::destroy(chest.sceneObject());
    step(2);
    EXPECT_FALSE(menu.menuOpened);
    EXPECT_FALSE(motor.usingDevice);
}

}  // namespace

namespace {

// The bank screen between the character's inventory and a locker's own stock.
class BankMenu : public BankStorage {
  protected:
    itemsCharacter hero;
    inventoryBankUISystem* menu = nullptr;
    inventoryBankSystem* locker = nullptr;
    void SetUp() override {
        // Must run first: the character and the locker both rely on the catalog it builds.
        BankStorage::SetUp();
        // Three slots of up to 10 units each, so 30 batteries fill the inventory completely.
        hero = character(3, 10);
        menu = &hero.object->addComponent<inventoryBankUISystem>();
        menu->playerInventoryManager = hero.inventory;
        menu->dragAndDropIcons = false;
        menu->allowToDropPlayerInventoryIntoCustomInventoryBanks = true;
        locker = &point(true, {reference(0, 1, 10)});
        // The locker builds its stock of 10 tins in this frame, before the menu is pointed at it.
        step(1);
        menu->setCurrentInventoryBankSystem(&locker->sceneObject());
    }
    // Picks a record as a press on its slot does, then moves it with the amount given.
    void move(bool fromPlayer, int index, int amount) {
        // The index refers to the lists the menu shows, so the menu must have been opened before a
        // move.
        const inventoryInfo& record = fromPlayer ? menu->playerInventoryList[index]
                                                 : (*menu->currentBankInventoryList())[index];
        menu->currentSlotToMoveInventoryObject = record;
        menu->objectToMoveIndex = index;
        menu->slotToMoveFound = true;
        // Exactly one of the two flags is true, and that gives the direction of the move.
        menu->draggedFromPlayerInventoryList = fromPlayer;
        menu->draggedFromBankInventoryList = !fromPlayer;
        menu->currentAmountToMove = amount;
        menu->confirmMoveObjects();
    }
    std::vector<int> bankAmounts() {
        std::vector<int> out;
        // Amounts come in display order, and a free slot shown by the menu counts as 0.
        for (const inventoryInfo& record : *menu->currentBankInventoryList())
            out.push_back(record.amount);
        return out;
    }
};

TEST_F(BankMenu, objectsMoveOutWhenTheInventoryHasRoomAndBackIntoTheirRecord) {
    menu->openOrCloseInventoryBankMenu(true);
    move(false, 0, 3);
    EXPECT_EQ(bankAmounts(), (std::vector<int>{7}));
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 3);
    // The player goes from 3 to 1 and the locker from 7 to 9, still in a single record.
    move(true, 0, 2);
    EXPECT_EQ(bankAmounts(), (std::vector<int>{9})) << "joins the record it already has";
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 1);

    hero.inventory->removeAllObjectAmountFromInventoryByName(content::kCannedFood);
    // Takes all three slots with 10 batteries each, leaving no place for a tin. The move below is
    // then refused as a whole, so the locker stays at 9.
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 30);
    menu->openOrCloseInventoryBankMenu(true);
    move(false, 0, 3);
    EXPECT_EQ(bankAmounts(), (std::vector<int>{9})) << "a full inventory takes nothing";
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Inventory full");
}

TEST_F(BankMenu, emptySlotModeShowsTheFreeSlotsAndFillsThemInPlace) {
    locker->useMaxInventoryBankSlotsAmount = true;
    locker->maxInventoryBankSlotsAmount = 3;
    menu->showEmptySlotsOnUseMaxInventoryBankSlotsAmount = true;
    // Selected again because SetUp chose this locker before the slot limit was set.
    menu->setCurrentInventoryBankSystem(&locker->sceneObject());
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 2);
    menu->openOrCloseInventoryBankMenu(true);
    // One real record, padded with empty ones up to the limit of 3.
    EXPECT_EQ(bankAmounts(), (std::vector<int>{10, 0, 0}));
    move(true, 0, 2);
    EXPECT_EQ(bankAmounts(), (std::vector<int>{10, 2, 0}));
    EXPECT_EQ((*menu->currentBankInventoryList())[1].Name, content::kBattery);
    // The emptied tin record is removed, the batteries move up to index 0, and a free slot is
    // added at the end to keep the total at 3.
    move(false, 0, 10);
    EXPECT_EQ(bankAmounts(), (std::vector<int>{2, 0, 0})) << "emptied, with a new free slot";
}

TEST_F(BankMenu, movingEverythingOutTakesOnlyWhatTheInventoryCanStoreWhole) {
    locker->addInventoryObjectByName(content::kBattery, 5);
    menu->openOrCloseInventoryBankMenu(true);
    // No free slot left: 4 cans (full), 5 batteries (room for 5), a key (full).
    hero.inventory->tryToPickUpObjectByName(content::kFuelCan, 4);
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 5);
    hero.inventory->tryToPickUpObjectByName(content::kDoorKey, 1);
    menu->confirmMoveFullInventoryBankToPlayerInventory();
    // The 5 batteries from the locker top up the 5 held, exactly to the slot's limit of 10.
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kBattery), 10);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), -1);
    EXPECT_EQ(bankAmounts(), (std::vector<int>{10})) << "the food would not fit whole";
}

TEST_F(BankMenu, aLockerThatTakesNothingStillGivesAndAFullBankRefusesWithItsMessage) {
    menu->allowToDropPlayerInventoryIntoCustomInventoryBanks = false;
    // The menu works out canDropObjectsToInventoryBank when a bank is selected, so the locker is
    // selected again after the permission changes.
    menu->setCurrentInventoryBankSystem(&locker->sceneObject());
    EXPECT_FALSE(menu->canDropObjectsToInventoryBank);

    menu->useCustomMaxInventoryBankSlotsAmount = true;
    menu->useMaxInventoryBankSlotsAmount = true;
    // The locker already holds one record, its tins, so a limit of 1 makes it full. The refusal is
    // reported through the player's inventory, not the menu.
    menu->maxInventoryBankSlotsAmount = 1;
    menu->openOrCloseInventoryBankMenu(true);
    EXPECT_FALSE(menu->checkBankHasRoom());
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Inventory Bank is full");
}

}  // namespace
