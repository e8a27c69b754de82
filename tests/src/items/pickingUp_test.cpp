// Start-up of the slots and picking up: merging into the item's slot, splitting by capacity,
// what finds no room, bad amounts, and the weight limit.
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Adds nothing to ItemsScene and only names the suite. Each test sets up what it needs: some build
// a character and step the scene, others work on a bare inventoryManager or
// inventoryWeightManager.
class PickingUp : public ItemsScene {};

// The list is assigned before the first step, since start-up turns it into slots during that step.
// Six slots of 10 are on offer, yet the kits are cut by their own capacity of 5, so 12 units need
// three slots.
TEST_F(PickingUp, startingListIsSplitByItsOwnCapacityAndBadEntriesAreSkipped) {
    buildCatalog();
    itemsCharacter hero = character(6, 10);
    inventoryListElement kits;
    kits.Name = content::kHealthKit;  // own capacity 5
    kits.amount = 12;
    inventoryListElement outOfRange;
    outOfRange.Name = "Ghost";
    // No category has this index, so the entry yields a warning and no slot, and start-up carries
    // on with the rest.
    outOfRange.categoryIndex = 9;
    inventoryListElement skipped;
    skipped.Name = content::kDoorKey;
    skipped.categoryIndex = 2;
    skipped.amount = 1;
    skipped.addInventoryObject = false;
    hero.inventory->inventoryListManagerList = {kits, outOfRange, skipped};
    step(1);
    // The cut copies come first, the element's own record last.
    EXPECT_EQ(amounts(*hero.inventory), (std::vector<int>{5, 2, 5, 0, 0, 0}));
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 12);
    // Slot 3 is the first one behind the kits, so this also shows that neither the ghost nor the
    // key took a slot. A free slot carries this placeholder name, not an empty one.
    EXPECT_EQ(hero.inventory->inventoryList[3].Name, "Empty Slot");
    // Three entries were assigned, so start-up shortens the list itself and does not merely pass
    // over an entry while filling slots.
    EXPECT_EQ(hero.inventory->inventoryListManagerList.size(), 2u);
    EXPECT_TRUE(log.contains(
        "WARNING: The inventory system is trying to load an inventory object with an index higher "
        "than the count of the inventory list for the object called Ghost. Make sure to configure "
        "the initial inventory properly"));
}

// A pick-up returns the units taken, which may be fewer than asked. The item's own slot is filled
// first, then empty slots: 7 onto 8 makes 15, so the slot ends at 10 and 5 move on. With a single
// slot just the 2 missing units are taken.
TEST_F(PickingUp, unitsMergeSplitByCapacityAndWhatFindsNoRoomIsNotTaken) {
    struct Case {
        const char* label;
        int slots;
        int held;         // units of the item already held (0: none)
        int ownCapacity;  // 0: the inventory's 10 per slot
        int picked;
        int taken;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {"7 onto 8: the slot is cut to 10, 5 go to an empty slot", 3, 8, 0, 7, 7, {10, 5, 0}},
        {"7 onto 8 without an empty slot", 1, 8, 0, 7, 2, {10}},
        {"30 of own capacity 10 into two empty slots", 2, 0, 10, 30, 20, {10, 10}},
        {"exactly the free room", 2, 4, 0, 16, 16, {10, 10}},
        {"a full inventory takes nothing", 1, 10, 0, 3, 0, {10}},
        {"zero units are refused", 2, 0, 0, 0, 0, {0, 0}},
        {"negative units are refused", 2, 3, 0, -5, 0, {3, 0}},
    };
    for (const Case& c : cases) {
        inventoryManager inventory;
        inventory.inventorySlotAmount = c.slots;
        inventory.amountPerSlot = 10;
        // Nothing steps this inventory, so the empty slots must be made by hand; without the call
        // there would be no inventoryList[0] to write the held units into.
        inventory.checkRemainigEmptyInventorySlots();
        inventoryInfo record = item("Bolt", c.picked, c.ownCapacity);
        if (c.held > 0) {
            // Copying the record keeps everything but the amount the same, so the pick-up
            // recognises the slot as holding the same item and merges into it.
            inventoryInfo held = record;
            held.amount = c.held;
            inventory.inventoryList[0] = held;
        }
        EXPECT_EQ(inventory.tryToPickUpObject(record), c.taken) << c.label;
        EXPECT_EQ(amounts(inventory), c.after) << c.label;
        EXPECT_EQ(record.amount, c.picked) << c.label << ": the caller's record is not changed";
    }
}

TEST_F(PickingUp, infiniteSlotsGrowAndTheRoomCheckTakesAnExactFit) {
    inventoryManager inventory;
    inventory.infiniteSlots = true;
    inventory.amountPerSlot = 10;
    // No slots were prepared: they are added as the units need them, and 25 units at 10 per slot
    // make three.
    EXPECT_EQ(inventory.tryToPickUpObject(item("Bolt", 25, 10)), 25);
    EXPECT_EQ(amounts(inventory), (std::vector<int>{10, 10, 5}));

    inventoryManager bounded;
    bounded.inventorySlotAmount = 2;
    bounded.amountPerSlot = 10;
    bounded.checkRemainigEmptyInventorySlots();
    const inventoryInfo bolt = item("Bolt", 4);
    bounded.tryToPickUpObject(bolt);
    // 6 free in the slot and 10 in the empty one: 16 fits exactly, 17 does not.
    EXPECT_TRUE(bounded.checkIfObjectCanBeStored(bolt.inventoryGameObject.get(), 16));
    EXPECT_FALSE(bounded.checkIfObjectCanBeStored(bolt.inventoryGameObject.get(), 17));
    // Only the item's own slot counts here, 10 - 4 = 6, not the empty slot beside it. The -1 below
    // means that no slot holds the item, which differs from a full slot.
    EXPECT_EQ(bounded.freeSpaceInSlot(bolt.inventoryGameObject.get()), 6);
    EXPECT_EQ(bounded.freeSpaceInSlot(item("Nut", 1).inventoryGameObject.get()), -1);
}

TEST_F(PickingUp, byNameUsesTheCatalogAndUnknownNamesAddNothing) {
    buildCatalog();
    itemsCharacter hero = character();
    step(1);
    EXPECT_EQ(hero.inventory->tryToPickUpObjectByName(content::kPistolAmmo, 4), 4);
    // The catalog has no item under this spelling. The answer is -1, whereas a known item that
    // finds no room gives 0.
    EXPECT_EQ(hero.inventory->tryToPickUpObjectByName("Pistol ammo", 4), -1);
    // The fraction is cut, not rounded, so 2.9 becomes 2. The pick-up without an amount uses this
    // value once and then puts it back to 1.
    hero.inventory->setCustomAmountToUse(2.9f);
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 2);
    EXPECT_EQ(hero.inventory->customAmountToUse, 1);
    EXPECT_EQ(hero.inventory->getLastInventoryObjectPickedName(), content::kCannedFood);
    EXPECT_TRUE(hero.inventory->isInventoryFull() == false);
}

// The answer is the whole units that fit in the remaining weight, no more than asked and not below
// 0: (100 - 90) / 3 = 3.33 gives 3, while a carried 90 against a limit of 80 gives 0.
TEST_F(PickingUp, theWeightManagerAnswersHowManyUnitsStillFit) {
    struct Case {
        const char* label;
        float limit, carried, unitWeight;
        int amount;
        int fits;
    };
    const std::vector<Case> cases = {
        {"105 is not below 100: 3.33 units fit", 100, 90, 3, 5, 3},
        {"100 exactly: both units fit", 100, 90, 5, 2, 2},
        {"0.5 kg left for a 1 kg unit", 100, 99.5f, 1, 1, 0},
        {"already past a lowered limit", 80, 90, 1, 4, 0},
        {"everything fits below the limit", 100, 10, 2, 5, 5},
        {"a limit of 0 refuses what weighs", 0, 0, 1, 1, 0},
    };
    inventoryWeightManager weight;
    for (const Case& c : cases) {
        weight.inventoryWeightLimit = c.limit;
        weight.currentTotalWeight = c.carried;
        EXPECT_EQ(weight.checkIfCanCarryObjectWeight(item("Brick", c.amount, 0, c.unitWeight)),
                  c.fits)
            << c.label;
    }
    weight.useInventoryWeightEnabled = false;
    // With the weight system off the answer is -1, meaning no limit applies; a caller must not
    // take it for a number of units.
    EXPECT_EQ(weight.checkIfCanCarryObjectWeight(item("Brick", 3, 0, 50)), -1);
    EXPECT_TRUE(weight.checkIfCanCarrySingleObjectWeight(item("Brick", 1, 0, 50)));
    weight.useInventoryWeightEnabled = true;
    weight.useMaxObjectWeightToPick = true;
    weight.maxObjectWeightToPick = 20;
    // The maximum itself is still allowed. The last case left the limit at 0, so this check looks
    // at the unit's own weight and not at the room left.
    EXPECT_TRUE(weight.checkIfCanCarrySingleObjectWeight(item("Anvil", 1, 0, 20)));
    EXPECT_FALSE(weight.checkIfCanCarrySingleObjectWeight(item("Anvil", 1, 0, 20.01f)));
}

// A bag raises the limit and the stat that mirrors it; without stats only the limit moves.
TEST_F(PickingUp, aBagRaisesTheWeightLimitAndItsStat) {
    itemsCharacter hero = character();
    auto& weight = hero.object->addComponent<inventoryWeightManager>();
    weight.mainInventoryManager = hero.inventory;
    weight.inventoryWeightLimit = 40;
    step(1);
    weight.increaseInventoryBagWeight(10);
    EXPECT_FLOAT_EQ(weight.inventoryWeightLimit, 50);
    EXPECT_FALSE(weight.hasPlayerStatsManager);

    auto& stats = hero.object->addComponent<playerStatsSystem>();
    playerStatsSystem::statInfo limit;
    limit.Name = "Inventory Weight Limit";
    // Set to the limit as the first bag left it, 40 + 10 = 50, so that stat and limit start level
    // and both reach 65 with the next 15.
    limit.currentValue = 50;
    stats.statInfoList.push_back(limit);
    weight.playerStatsManager = &stats;
    step(1);
    weight.increaseInventoryBagWeight(15);
    EXPECT_FLOAT_EQ(weight.inventoryWeightLimit, 65);
    EXPECT_TRUE(weight.hasPlayerStatsManager);
    EXPECT_FLOAT_EQ(stats.getStatValue("Inventory Weight Limit"), 65);
}

TEST_F(PickingUp, theWeightLimitCutsOrRefusesAPickUpWithItsMessage) {
    itemsCharacter hero = character(6, 10);
    auto& weight = hero.object->addComponent<inventoryWeightManager>();
    weight.inventoryWeightLimit = 10;
    weight.useInventoryWeightLimit = true;
    // The two managers refer to each other, and both links are set by hand: the weight manager
    // reads the slots, and the inventory asks it before taking anything.
    weight.mainInventoryManager = hero.inventory;
    hero.inventory->mainInventoryWeightManager = &weight;
    hero.inventory->checkWeightLimitToPickObjects = true;
    hero.inventory->weightLimitReachedMessage = "Too heavy to carry more";
    engine::SceneObject& barObject = object("Weight Bar");
    barObject.addComponent<engine::RectTransform>();
    auto& bar = barObject.addComponent<engine::Slider>();
    weight.totalInventoryWeightSlider = &bar;
    auto& total = object("Total Weight").addComponent<engine::Text>();
    weight.totalInventoryWeightText = &total;
    step(1);

    // Five bricks of 3 kg would weigh 15. Under the limit of 10 only 10 / 3 = 3.33, so 3 bricks,
    // are taken.
    EXPECT_EQ(hero.inventory->tryToPickUpObject(item("Brick", 5, 0, 3)), 3);
    step(2);
    EXPECT_FLOAT_EQ(weight.currentTotalWeight, 9);
    EXPECT_EQ(total.text, "9.0 / 10 Kg");
    EXPECT_FLOAT_EQ(bar.maxValue(), 10);
    EXPECT_FLOAT_EQ(bar.value(), 9);
    // With 9 kg carried, 1 kg is left for a 2 kg stone, so no unit fits. The pick-up returns 0 and
    // shows the message, and the stone's amount stays -1 because no slot was given to it.
    EXPECT_EQ(hero.inventory->tryToPickUpObject(item("Stone", 1, 0, 2)), 0);
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Too heavy to carry more");
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Stone"), -1);
}

}  // namespace
