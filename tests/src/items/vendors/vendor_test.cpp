// The scene vendor's stock and the shop screen: prices, stock limits, levels, the category and
// object slots, the amount chooser, buying and selling and the sold objects joining the stock.
#include "engine/core/objectQueries.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/vendors/currencySystem.h"
#include "src/items/vendors/vendorCategorySlotPanelInfo.h"
#include "src/items/vendors/vendorObjectSlotPanelInfo.h"
#include "src/items/vendors/vendorSystem.h"
#include "src/items/vendors/vendorUISystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// These tests run a vendor's stock, the counter in front of it, the shop screen and the customer's
// wallet and inventory as one chain. References such as the one filled here name an item by its
// category and element position in the catalog; the first frame turns them into stock records. A
// typical test steps once, adjusts a record, opens the menu, selects an item, sets an amount and
// confirms. The effects are then read from the stock, the wallet and the inventory, which have to
// agree with each other.
inventoryListElement stockLine(int category, int element, int amount, float buy, float sell) {
    inventoryListElement out;
    out.categoryIndex = category;
    out.elementIndex = element;
    out.amount = amount;
    out.vendorPrice = buy;
    out.sellPrice = sell;
    return out;
}

// Catalog positions of the demo items.
constexpr int kConsumables = 0, kAmmunition = 1, kWeapons = 3, kParts = 4;

// SetUp wires the objects together but runs no frame, so a test can still replace the references
// or the catalog prices before its first step builds the stock from them.
class Vendor : public ItemsScene {
  protected:
    itemsCharacter hero;
    vendorSystem* shop = nullptr;
    inventoryBankSystem* counter = nullptr;
    vendorUISystem* menu = nullptr;
    currencySystem* wallet = nullptr;
    playerExperienceSystem* experience = nullptr;

    void SetUp() override {
        buildCatalog();
        hero = character(4, 10);
        auto& registry = *hero.object->getComponent<playerComponentsManager>();
        wallet = &hero.object->addComponent<currencySystem>();
        experience = &hero.object->addComponent<playerExperienceSystem>();
        menu = &hero.object->addComponent<vendorUISystem>();
        menu->playerInventoryManager = hero.inventory;
        menu->mainCurrencySystem = wallet;
        menu->mainPlayerExperienceSystem = experience;
        menu->categorySlotsParent = &object("Categories");
        menu->objectSlotsParent = &object("Objects");
        menu->categorySlotPrefab = &categorySlotTemplate();
        menu->objectSlotPrefab = &objectSlotTemplate();
        // The menu and the wallet are also entered in the character's registry, besides the direct
        // links between them above.
        registry.mainVendorUISystem = menu;
        registry.mainCurrencySystem = wallet;

        shop = &objectWith<vendorSystem>("Vendor");
        shop->mainInventoryManager = catalog;
        // The order matters: ammunition, kits and pistol become records 0, 1 and 2, and tests
        // below read object slots by these positions. It differs from the catalog's order, where
        // consumables come before ammunition.
        shop->inventoryListManagerList = {stockLine(kAmmunition, 0, 5, 2.7f, 1),
                                          stockLine(kConsumables, 0, 7, 20, 5),
                                          stockLine(kWeapons, 0, 1, 50, 30)};
        counter = &objectWith<inventoryBankSystem>("Counter");
        counter->useAsVendorSystem = true;
        counter->setCurrentPlayer(hero.object);
    }

    static engine::SceneObject& categorySlotTemplate() {
        auto& slot = engine::SceneObject::createTemplate("Category Slot");
        auto& info = slot.addComponent<vendorCategorySlotPanelInfo>();
        info.button = &slot.addComponent<engine::Button>();
        info.categoryNameText = &slot.addComponent<engine::Text>();
        return slot;
    }
    static engine::SceneObject& objectSlotTemplate() {
        auto& slot = engine::SceneObject::createTemplate("Object Slot");
        auto& info = slot.addComponent<vendorObjectSlotPanelInfo>();
        info.button = &slot.addComponent<engine::Button>();
        // The stock and price texts sit on child objects of the slot, so they belong to the
        // template from which the menu makes its slots.
        info.objectAmountAvailableText =
            &engine::SceneObject::createTemplate("Stock", &slot.transform())
                 .addComponent<engine::Text>();
        info.objectPriceText = &engine::SceneObject::createTemplate("Price", &slot.transform())
                                    .addComponent<engine::Text>();
        return slot;
    }

    // The menu is given its counter before it opens. It opens in buy mode, so a test that sells
    // has to call setSellMode afterwards.
    void open() {
        menu->setCurrentInventoryBankSystem(&counter->sceneObject());
        menu->openOrCloseVendorMenu(true);
    }
    // Selects the shown record of that name through its slot's button.
    void select(const std::string& name) {
        // Records and object slots run in parallel: the slot at index i shows record i, so the
        // index found by name also picks the button to press.
        for (size_t i = 0; i < menu->vendorInventoryList.size(); ++i)
            if (menu->vendorInventoryList[i].Name == name) {
                vendorObjectSlotPanelInfo* slot = menu->vendorObjectSlotPanelInfoList[i].get();
                menu->getCategoryPressedButton(nullptr);
                for (const auto& category : menu->vendorCategorySlotPanelInfoList)
                    if (category->Name == slot->categoryName)
                        menu->getCategoryPressedButton(&category->button->sceneObject());
                menu->getObjectPressedButton(&slot->button->sceneObject());
                return;
            }
        // FAIL leaves only this helper. The calling test carries on, with whatever was selected
        // before.
        FAIL() << "no shown record " << name;
    }
    // Returns a pointer into the shop's own list, so a write through it changes the live stock, or
    // null when no record has the name. The tests look a record up again for each use instead of
    // keeping the pointer, which would dangle if the list were reallocated.
    inventoryInfo* stock(const std::string& name) {
        for (inventoryInfo& record : shop->vendorInventoryList)
            if (record.Name == name) return &record;
        return nullptr;
    }
    void setAmount(int amount) {
        // Presses + until the amount is reached or + stops counting.
        menu->resetNumberOfObjectsToUse();
        // Counting starts at 1 because the reset already leaves 1 when there is stock: an amount
        // of 3 takes two presses and an amount of 1 takes none.
        for (int press = 1; press < amount; ++press) menu->addObjectToUse();
    }
};

// One reference is priced in two ways. The shop takes the catalog's 10 and 4 and applies its
// factors, 10 * 1.5 = 15 and 4 * 0.5 = 2. The counter, told to use its own stock, keeps the
// reference's 3 and 0.
TEST_F(Vendor, theStockTakesPricesFromItsReferencesOrTheCatalogTimesTheFactors) {
    catalog->inventoryCategoryInfoList[kParts].inventoryList[0].vendorPrice = 10;
    catalog->inventoryCategoryInfoList[kParts].inventoryList[0].sellPrice = 4;
    // The prices were written into the category lists, so the catalog is refreshed before the
    // frame that builds both stocks.
    catalog->updateInventoryList();
    inventoryListElement unlimited = stockLine(kParts, 0, 1, 3, 0);
    unlimited.infiniteVendorAmountAvailable = true;
    shop->inventoryListManagerList = {unlimited};
    shop->useGeneralBuyPriceMultiplier = true;
    shop->generalBuyPriceMultiplayerPercentage = 1.5f;
    shop->generalSellPriceMultiplayerPercentage = 0.5f;
    counter->useInventoryFromThisBank = true;
    counter->inventoryListManagerList = {unlimited};
    step(1);
    ASSERT_EQ(shop->vendorInventoryList.size(), 1u);
    EXPECT_FLOAT_EQ(shop->vendorInventoryList[0].vendorPrice, 15);
    EXPECT_FLOAT_EQ(shop->vendorInventoryList[0].sellPrice, 2);
    EXPECT_TRUE(shop->vendorInventoryList[0].infiniteVendorAmountAvailable);
    ASSERT_EQ(counter->bankInventoryList.size(), 1u);
    EXPECT_FALSE(counter->bankInventoryList[0].infiniteVendorAmountAvailable)
        << "a counter's own stock does not read the reference's own unlimited flag";
    EXPECT_FLOAT_EQ(counter->bankInventoryList[0].vendorPrice, 3) << "the reference's price";
    EXPECT_FLOAT_EQ(counter->bankInventoryList[0].sellPrice, 0);
}

TEST_F(Vendor, openingShowsCategorySlotsByCatalogPositionAndStartsInBuyMode) {
    step(1);
    // Leaves the menu in the wrong mode on purpose, to show that opening it sets buy mode again.
    menu->buyingObjects = false;
    menu->sellingObjects = true;
    open();
    EXPECT_TRUE(menu->buyingObjects);
    std::vector<std::string> names;
    // A category slot is numbered by its catalog position plus one: positions 0, 1 and 3 give 1, 2
    // and 4. Categories without goods get no slot, which leaves the gap at 3.
    for (const auto& slot : menu->vendorCategorySlotPanelInfoList)
        names.push_back(slot->sceneObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Vendor Category-1", "Vendor Category-2",
                                               "Vendor Category-4"}));
    ASSERT_EQ(menu->vendorObjectSlotPanelInfoList.size(), 3u);
    // Object slots follow the shop's order instead, so the first one is the ammunition with its 5
    // boxes.
    EXPECT_EQ(menu->vendorObjectSlotPanelInfoList[0]->sceneObject().name(), "Vendor Object-1");
    EXPECT_EQ(menu->vendorObjectSlotPanelInfoList[0]->objectAmountAvailableText->text,
              "Available: 5");
    menu->openOrCloseVendorMenu(false);
    // Closing empties the list of slots, so a slot taken from it must be looked up again after the
    // next opening.
    EXPECT_TRUE(menu->vendorObjectSlotPanelInfoList.empty());
}

TEST_F(Vendor, theAmountChooserStopsAtTheStockOr99) {
    step(1);
    // The pistol record holds just 1, so the 99 reached below comes from the unlimited flag and
    // not from its amount.
    stock(content::kPistol)->infiniteVendorAmountAvailable = true;
    open();
    select(content::kHealthKit);
    // 19 presses are made, but the count stays at 7, the kits in stock.
    setAmount(20);
    EXPECT_EQ(menu->numberOfObjectsToUse, 7);
    menu->resetNumberOfObjectsToUse();
    menu->removeObjectToUse();
    EXPECT_EQ(menu->numberOfObjectsToUse, 1) << "- at 1 keeps 1";
    select(content::kPistol);
    setAmount(120);
    EXPECT_EQ(menu->numberOfObjectsToUse, 99);
    EXPECT_EQ(menu->vendorObjectSlotPanelInfoList[2]->objectAmountAvailableText->text,
              "Available: Inf");
    // The shop's record is emptied while the menu is open; selecting the kit again makes the
    // chooser start at 0 instead of 1.
    stock(content::kHealthKit)->amount = 0;
    select(content::kHealthKit);
    EXPECT_EQ(menu->numberOfObjectsToUse, 0) << "out of stock";
    menu->addObjectToUse();
    EXPECT_EQ(menu->numberOfObjectsToUse, 0);
}

// A held + steps once right away, then once per 0.4 s, and once per 0.1 s after a second of
// holding; releasing stops it and the next press steps at once again.
TEST_F(Vendor, aHeldButtonStepsByTheRateAndFasterAfterASecond) {
    step(60);  // the game clock past the first rate
    open();
    select(content::kHealthKit);  // 7 in stock
    menu->startToAddObjectToUse();
    step(2);
    EXPECT_EQ(menu->numberOfObjectsToUse, 2) << "the first step comes at once";
    step(30);  // 0.5 s: one more step at 0.4 s
    EXPECT_EQ(menu->numberOfObjectsToUse, 3);
    EXPECT_FALSE(menu->useFasterNumberObjectsToUseRateActive);
    // The button has now been held for 2 + 30 + 42 = 74 frames, about 1.2 s at 60 frames a second.
    step(42);  // past a second of holding: the faster rate
    EXPECT_TRUE(menu->useFasterNumberObjectsToUseRateActive);
    // Another half second has room for about five fast steps, more than the stock allows, so it is
    // the limit of 7 that ends the count and not the time.
    step(30);
    EXPECT_EQ(menu->numberOfObjectsToUse, 7) << "at most the stock";
    menu->stopToAddObjectToUse();
    EXPECT_FALSE(menu->useFasterNumberObjectsToUseRateActive);
    // The time of the last step returns to 0, so the next press is already past the rate and
    // counts at once. A clock still below 0.4 s would break that, hence the 60 frames run at the
    // start.
    EXPECT_FLOAT_EQ(menu->lastTimeAddObjectToUse, 0);
    menu->startToRemoveObjectToUse();
    step(2);
    EXPECT_EQ(menu->numberOfObjectsToUse, 6);
    menu->stopToRemoveObjectToUse();
    step(30);
    EXPECT_EQ(menu->numberOfObjectsToUse, 6);
}

TEST_F(Vendor, buyingIsRefusedWithoutStockLevelOrMoneyAndChargesWholeUnits) {
    std::vector<std::string> journalOf;
    menu->eventOnNotEnoughMoney.addListener([&] { journalOf.push_back("money"); });
    menu->eventOnObjectOutOfStock.addListener([&] { journalOf.push_back("stock"); });
    menu->eventOnNotEnoughLevel.addListener([&] { journalOf.push_back("level"); });
    menu->eventOnPurchase.addListener([&] { journalOf.push_back("bought"); });
    step(1);
    open();
    select(content::kPistolAmmo);
    setAmount(3);
    // 3 boxes at 2.7 come to 8.1, charged as 8. With 7 the purchase is refused and the stock keeps
    // its 5; with 10 it goes through and leaves 2.
    wallet->initializeMoneyAmount(7);
    menu->confirmBuyObject();
    EXPECT_EQ(stock(content::kPistolAmmo)->amount, 5);
    wallet->initializeMoneyAmount(10);
    menu->confirmBuyObject();
    EXPECT_EQ(stock(content::kPistolAmmo)->amount, 2);
    EXPECT_EQ(wallet->currentMoneyAmount, 2) << "3 at 2.7 cost 8";
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kPistolAmmo), 3);

    stock(content::kPistol)->useMinLevelToBuy = true;
    stock(content::kPistol)->minLevelToBuy = 5;
    experience->currentLevel = 3;
    // 500 is far above the pistol's price of 50 and one is in stock, so the level, 3 against the
    // required 5, is the only ground for refusal.
    wallet->initializeMoneyAmount(500);
    select(content::kPistol);
    menu->confirmBuyObject();
    stock(content::kPistolAmmo)->amount = 0;
    select(content::kPistolAmmo);
    menu->confirmBuyObject();
    // Each of the four attempts raised exactly one event, so a refusal neither reports a second
    // reason nor counts as a purchase.
    EXPECT_EQ(journalOf, (std::vector<std::string>{"money", "bought", "level", "stock"}));
    EXPECT_EQ(wallet->currentMoneyAmount, 500);
}

TEST_F(Vendor, aFullOrPartlyFullInventoryKeepsTheStockAndPaysOnlyForWhatItTook) {
    step(1);
    // 3 of 4 slots full, the last holds 3 of its 5 kits: room for 2 more kits.
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 30);
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 3);
    open();
    select(content::kHealthKit);
    setAmount(4);
    // 100 covers the whole order of 4 * 20 = 80, so only the free space limits it: 2 kits fit, 40
    // is charged and 60 remains.
    wallet->initializeMoneyAmount(100);
    menu->confirmBuyObject();
    EXPECT_EQ(stock(content::kHealthKit)->amount, 5) << "the stock lost the 2 taken";
    EXPECT_EQ(wallet->currentMoneyAmount, 60) << "2 kits at 20, not the 4 ordered";
    setAmount(1);
    menu->confirmBuyObject();
    EXPECT_EQ(stock(content::kHealthKit)->amount, 5);
    EXPECT_EQ(wallet->currentMoneyAmount, 60);
    // The remaining 60 would pay for one more kit, so this refusal comes from the inventory, and
    // it costs neither stock nor money.
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Inventory full");
}

TEST_F(Vendor, anUnlimitedRecordHoldsOneAfterEveryPurchase) {
    step(1);
    stock(content::kHealthKit)->infiniteVendorAmountAvailable = true;
    open();
    select(content::kHealthKit);
    wallet->initializeMoneyAmount(100);
    for (int round = 0; round < 2; ++round) {
        setAmount(2);
        menu->confirmBuyObject();
        // The record is set to 1 and not to 7 - 2 = 5. The second round can still order 2, since
        // an unlimited record does not limit the chooser by its amount.
        EXPECT_EQ(stock(content::kHealthKit)->amount, 1);
    }
    // Two rounds of 2 kits at 20 cost 80 of the 100.
    EXPECT_EQ(wallet->currentMoneyAmount, 20);
    EXPECT_EQ(menu->vendorObjectSlotPanelInfoList[1]->objectAmountAvailableText->text,
              "Available: Inf");
}

TEST_F(Vendor, sellingPartOfAStackAndSellingTheRestReturnsOneRecordToTheStock) {
    step(1);
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 6);
    open();
    menu->setSellMode();
    ASSERT_TRUE(menu->sellingObjects);
    select(content::kBattery);
    // The price is set on the selected record itself, and the second sale uses it too without a
    // new select.
    menu->currentInventoryObject->sellPrice = 2.5f;
    setAmount(2);
    menu->confirmSellObject();
    setAmount(3);
    menu->confirmSellObject();
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kBattery), 1);
    // 2 * 2.5 = 5 and 3 * 2.5 = 7.5, paid as 7, which makes 12.
    EXPECT_EQ(wallet->currentMoneyAmount, 12) << "5 and 7.5, each truncated";
    // Both sales were joined into one sold entry of 2 + 3 = 5.
    ASSERT_EQ(menu->soldObjectList.size(), 1u);
    EXPECT_EQ(menu->soldObjectList[0].amount, 5);

    // The last unit empties the only Parts slot: its slot and category go, and with no other
    // category left the screen returns to buy mode, where the sold batteries are for sale.
    menu->confirmSellObject();
    // No amount was set for the last sale; with one battery left, it sells that one.
    EXPECT_TRUE(menu->buyingObjects);
    ASSERT_NE(stock(content::kBattery), nullptr);
    // 2 + 3 + 1: all the units sold are back in the shop's stock.
    EXPECT_EQ(stock(content::kBattery)->amount, 6);
    // Counts the records of that name, since a sold item must join one record on the screen and
    // not appear once per sale.
    int shown = 0;
    for (const inventoryInfo& record : menu->vendorInventoryList)
        shown += record.Name == content::kBattery;
    EXPECT_EQ(shown, 1);
}

TEST_F(Vendor, levelLockedGoodsAreHiddenOnlyWhenAsked) {
    step(1);
    stock(content::kPistol)->useMinLevelToBuy = true;
    stock(content::kPistol)->minLevelToBuy = 5;
    experience->currentLevel = 3;
    // The menu is closed and opened again for each setting, so the slots are built anew under it.
    for (const bool showHigher : {true, false}) {
        menu->showObjectsWithHigherLevelThanPlayer = showHigher;
        open();
        for (const auto& category : menu->vendorCategorySlotPanelInfoList)
            if (category->Name == "Weapons")
                menu->getCategoryPressedButton(&category->button->sceneObject());
        // The locked pistol keeps its slot at index 2 in both cases and only its active state
        // changes, so slots and records stay aligned.
        EXPECT_EQ(menu->vendorObjectSlotPanelInfoList[2]->sceneObject().activeSelf(), showHigher);
        menu->openOrCloseVendorMenu(false);
    }
}

TEST_F(Vendor, recordsOfOneNameJoinWhateverTheirAmounts) {
    step(1);
    // The list is set directly, without opening the menu. The rope amounts differ and the nail
    // amounts are equal, which shows that only the name decides.
    menu->vendorInventoryList = {item("Rope", 4), item("Rope", 6), item("Nail", 4),
                                 item("Nail", 4)};
    menu->joinSameInventoryObjectsAmount();
    // Four records shrink to two: 4 + 6 = 10 and 4 + 4 = 8, each at the place of its name's first
    // appearance.
    ASSERT_EQ(menu->vendorInventoryList.size(), 2u);
    EXPECT_EQ(menu->vendorInventoryList[0].amount, 10);
    EXPECT_EQ(menu->vendorInventoryList[1].amount, 8);
}

}  // namespace
