// Scene givers and takers trading items with a character outside the menu, and the coin pocket
// with its coins.
#include <algorithm>
#include <string>

#include "engine/core/objectQueries.h"

#include "src/items/inventory/getInventoryObjectSystem.h"
#include "src/items/inventory/getObjectFromInventorySystem.h"
#include "src/items/vendors/coinPocketSystem.h"
#include "src/items/vendors/simpleCoinPickup.h"
#include "tests/src/items/itemsScene.h"

namespace {

// These tests trade items and coins by calling scene components directly, with no menu open. The
// fixture builds the catalog first, then a character with two slots of ten, and runs one frame
// before a test begins. A giver or taker is told which character it serves before it is asked to
// give or use anything, while a coin is handed the character in the call itself. Results are read
// back from the inventory, the pocket, the scene and the counters or strings that event listeners
// fill.
class GiversAndTakers : public ItemsScene {
  protected:
    itemsCharacter hero;
    void SetUp() override {
        buildCatalog();
        hero = character(2, 10);
        step(1);
    }
    // An item that is not carried reads as -1, not 0. Tests expect -1 for none and clamp it to 0
    // before doing arithmetic with it.
    int held(const std::string& name) {
        return hero.inventory->getInventoryObjectAmountByName(name);
    }
};

TEST_F(GiversAndTakers, aGiverGivesOnceItsItemsAndDropsWhatDoesNotFit) {
    auto& giver = objectWith<getInventoryObjectSystem>("Crate Of Parts");
    giver.inventoryObjectName = content::kBattery;
    giver.objectAmount = 25;
    // With this flag the second give below adds nothing; a repeat would leave more than the single
    // pickup of 25.
    giver.disableGetObjectAfterObtained = true;
    int stored = 0;
    giver.useEventIfObjectStored = true;
    giver.eventIfObjectStored.addListener([&] { ++stored; });
    giver.getCurrentPlayer(hero.object);
    giver.giveObjectToPlayer();
    giver.giveObjectToPlayer();
    // Two slots of 10: the 25 do not fit, so they lie in the world as one pickup.
    EXPECT_EQ(held(content::kBattery), -1);
    // Dropping is not storing, so the event stays silent although the giver did hand out its
    // items.
    EXPECT_EQ(stored, 0);
    ASSERT_EQ(engine::findObjectsOfType<pickUpObject>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<pickUpObject>()[0]->amount, 25);

    // List mode still needs a name, and gives every entry in order.
    auto& list = objectWith<getInventoryObjectSystem>("Supply Drop");
    list.giveInventoryObjectList = true;
    list.inventoryElementInfoList.resize(2);
    list.inventoryElementInfoList[0].Name = content::kBattery;
    list.inventoryElementInfoList[0].inventoryObjectAmount = 3;
    list.inventoryElementInfoList[1].Name = content::kDoorKey;
    list.inventoryElementInfoList[1].inventoryObjectAmount = 1;
    list.inventoryElementInfoList[1].useEventIfObjectStored = true;
    list.inventoryElementInfoList[1].eventIfObjectStored.addListener([&] { ++stored; });
    // This first give runs with the name still empty: it logs the warning and hands out nothing.
    list.getCurrentPlayer(hero.object);
    list.giveObjectToPlayer();
    EXPECT_TRUE(
        log.contains("WARNING: Make sure to configure an inventory object name in order "
                     "to find its info on the inventory list manager"));
    EXPECT_EQ(held(content::kBattery), -1);
    // A filled name is enough to pass the check. What is given still comes from the list entries,
    // 3 batteries and 1 key.
    list.inventoryObjectName = "list";
    list.giveObjectToPlayer();
    EXPECT_EQ(held(content::kBattery), 3);
    EXPECT_EQ(held(content::kDoorKey), 1);
    // Only the second entry switches its event on, so the counter shared with the crate rises to
    // just 1.
    EXPECT_EQ(stored, 1);
}

TEST_F(GiversAndTakers, aTakerAnswersFromTheInventoryItsExtraUnitsOrAnEndlessOne) {
    auto& taker = objectWith<getObjectFromInventorySystem>("Socket");
    taker.inventoryObjectName = content::kBattery;
    std::string answers;
    taker.eventOnObjectFoundOnInventory.addListener([&] { answers += "found "; });
    taker.eventOnObjectNotFoundOnInventory.addListener([&] { answers += "missing "; });
    taker.eventOnAmountAvailable.addListener([&] { answers += "used "; });
    taker.eventOnAmountNotAvailable.addListener([&] { answers += "short "; });
    // This early call returns false and raises no event either, since the string checked below
    // begins with the later "missing".
    EXPECT_FALSE(taker.useInventoryObjectAndGetResult(1)) << "no inventory known yet";
    taker.setCurrentPlayer(hero.object);
    taker.checkIfObjectFoundOnInventory();
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 2);
    taker.checkIfObjectFoundOnInventory();
    EXPECT_TRUE(taker.useInventoryObjectAndGetResult(2));
    EXPECT_EQ(held(content::kBattery), -1);
    EXPECT_EQ(answers, "missing found used ");

    // An endless supply stands for one unit per request: with no extra units, asking for 1
    // succeeds and asking for 2 fails, even with a battery carried. In the last case 3 extra units
    // cover a request for 3.
    struct Case {
        bool infinite;
        int extra, amount;
        bool result;
    } cases[] = {{true, 0, 1, true}, {true, 0, 2, false}, {false, 3, 3, true}};
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    for (const Case& c : cases) {
        taker.useInfiniteObjects = c.infinite;
        taker.extraInventoryObjectAmount = c.extra;
        // Brings the carried count back to one whatever the previous case left: -1 clamps to 0 and
        // adds 1, while 1 adds 0.
        hero.inventory->tryToPickUpObjectByName(content::kBattery,
                                                1 - std::max(0, held(content::kBattery)));
        EXPECT_EQ(taker.useInventoryObjectAndGetResult(c.amount), c.result) << c.extra;
    }
    EXPECT_EQ(held(content::kBattery), 1) << "extra units are used before any carried one";
    taker.extraInventoryObjectAmount = 2;
    taker.addExtraInventoryObjectAmount(-5);
    // 2 - 5 would be -3; the extra amount stops at 0.
    EXPECT_EQ(taker.extraInventoryObjectAmount, 0);
}

TEST_F(GiversAndTakers, aCoinGoesOnlyIntoAPocketThatTakesCoins) {
    auto& coin = objectWith<simpleCoinPickup>("Coin");
    coin.coinAmount = 7;
    coin.coinPickupGameObject = &coin.sceneObject();
    coin.checkToPickCoin(hero.object);
    // The pocket sits on a child of the character, yet the coin is still handed the character's
    // own object and has to find the pocket from there.
    auto& pocket = object("Pocket", &hero.object->transform()).addComponent<coinPocketSystem>();
    pocket.setPickCoinsEnabledState(false);
    coin.checkToPickCoin(hero.object);
    // Neither the try without a pocket nor the one with a closed pocket used up the coin, as the
    // third try still brings all 7.
    EXPECT_EQ(pocket.getCoinAmount(), 0);
    pocket.setPickCoinsEnabledState(true);
    coin.checkToPickCoin(hero.object);
    step(1);
    EXPECT_EQ(pocket.getCoinAmount(), 7);
    EXPECT_EQ(engine::SceneObject::find("Coin"), nullptr);

    // Starting at -1 shows that the 7 came through the event. The second drop finds the pocket
    // empty and raises neither event.
    int dropped = -1, drops = 0;
    pocket.eventToSetAmountOfCoins.addListener([&](int n) { dropped = n; });
    pocket.eventOnDropAllCoins.addListener([&] { ++drops; });
    pocket.dropAllCoins();
    pocket.dropAllCoins();
    EXPECT_EQ(dropped, 7);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(pocket.getCoinAmount(), 0);
}

}  // namespace
