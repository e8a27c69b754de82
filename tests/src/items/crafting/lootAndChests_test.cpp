// Loot drops from a catalogue copy (by index, at random, by chance, as a blueprint's pieces)
// and chests that spawn their content in a grid, end their use or close and refill.
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/objectQueries.h"
#include "engine/math/random.h"
#include "engine/physics/boxCollider.h"
#include "src/items/containers/chestSystem.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/fullCraftingBlueprintInfoTemplateData.h"
#include "src/items/pickups/dropPickUpSystem.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/save/sections/savePlayerInventoryInfo.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Runs dropPickUpSystem and chestSystem in a small scene and checks what they put there. Both get
// a copy of the same one-category catalogue, whose indexes choose the item. The drop tests build a
// dropper, change its settings, step once, ask for the drop, then step again and compare the
// pickup count with one taken before. The chest tests reuse that catalogue and look at the
// children of the chest's objectsParent instead. The last test carries chest content on through an
// inventory, a save file and a second character.
class Loot : public ItemsScene {
  protected:
    // The position in pickUpTypeList is the index the entries use: 0 is the health kit, 1 the
    // canned food, 2 the battery. Reordering the names in SetUp changes what the tests drop.
    std::vector<pickUpElementInfo> catalogue;
    void SetUp() override {
        buildCatalog();
        // A fixed seed makes the random picks and ranges below come out the same on each run.
        engine::Random::initState(7);
        pickUpElementInfo consumables;
        consumables.pickUpType = "Consumables";
        for (const char* name : {content::kHealthKit, content::kCannedFood, content::kBattery})
            consumables.pickUpTypeList.push_back(
                {name, catalog->getInventoryPrefabByName(name), nullptr, false, nullptr});
        catalogue.push_back(consumables);
    }
    // Counts pickups that are active in the scene, adding each bool as 0 or 1. Pickups from
    // earlier rounds stay in the count, so the tests compare it with a value read just before.
    int pickupCount() {
        int count = 0;
        for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
            count += pickup->sceneObject().activeInHierarchy();
        return count;
    }
    // Makes a new dropper object per call and hands it back before its first step, so a test can
    // still set delay, chance or range options on it. Calling createDropPickUpObjects is left to
    // the test.
    dropPickUpSystem& dropper(std::vector<dropPickUpSystem::dropPickUpTypeElementInfo> entries,
                              bool randomFromList = false) {
        auto& drop = objectWith<dropPickUpSystem>("Bandit Loot");
        drop.managerPickUpList = catalogue;
        dropPickUpSystem::dropPickUpElementInfo element;
        // Selects the one category in the catalogue; nameIndex then counts inside it.
        element.typeIndex = 0;
        element.dropPickUpTypeList = std::move(entries);
        element.dropRandomObjectFromList = randomFromList;
        drop.dropPickUpList = {element};
        return drop;
    }
};

// The amount is how many pickups appear and the quantity is how many units each one holds:
// entry(0, 2, 3) gives two health kits of 3 units.
dropPickUpSystem::dropPickUpTypeElementInfo entry(int nameIndex, int amount, int quantity) {
    dropPickUpSystem::dropPickUpTypeElementInfo out;
    out.nameIndex = nameIndex;
    out.amount = amount;
    out.quantity = quantity;
    return out;
}

TEST_F(Loot, aListDropWaitsItsDelaySetsTheAmountsAndSkipsBadIndexes) {
    const int before = pickupCount();
    // Index 7 lies outside the three catalogue items, so that entry has to be passed over without
    // stopping the one after it: 2 + 1 = 3 pickups.
    auto& drop = dropper({entry(0, 2, 3), entry(7, 1, 1), entry(2, 1, 5)});
    drop.dropDelay = 0.5f;
    drop.destroyAfterDropping = true;
    step(1);
    drop.createDropPickUpObjects();
    // Twenty steps must stay short of the 0.5 s delay and forty must pass it, which holds for a
    // step between about 0.0125 and 0.025 s. A change of the step length outside that range breaks
    // both checks.
    step(20);
    EXPECT_EQ(pickupCount(), before) << "not before the delay";
    step(20);
    EXPECT_EQ(pickupCount(), before + 3);
    std::vector<int> amounts;
    for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
        amounts.push_back(pickup->amount);
    // Sorted because the order in which the search returns the pickups is not part of what is
    // tested.
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, (std::vector<int>{3, 3, 5}));
    step(1);
    EXPECT_EQ(engine::findObjectOfType<dropPickUpSystem>(), nullptr) << "destroyed after";
}

TEST_F(Loot, aRandomPickFromTheListDropsExactlyOneAndTheChanceTestCanStopEverything) {
    for (int round = 0; round < 5; ++round) {
        const int before = pickupCount();
        // Each entry asks for 4 pickups, yet the random mode is expected to give one pickup in
        // total, not 4 of the chosen kind.
        auto& drop = dropper({entry(0, 4, 1), entry(1, 4, 1), entry(2, 4, 1)}, true);
        step(1);
        drop.createDropPickUpObjects();
        step(2);
        EXPECT_EQ(pickupCount(), before + 1) << round;
    }
    const int before = pickupCount();
    auto always = entry(0, 1, 1);
    always.ignoreProbabilityDropObjects = true;
    // The entry of three goes through the chance test and is expected to drop nothing with the
    // value at 100; the flagged one skips the test. The count therefore rises by 1, not by 4.
    auto& drop = dropper({entry(1, 3, 1), always});
    drop.useGeneralProbabilityDropObjects = true;
    drop.generalProbabilityDropObjects = 100;
    step(1);
    drop.createDropPickUpObjects();
    step(2);
    EXPECT_EQ(pickupCount(), before + 1) << "only the entry outside the chance test";
}

TEST_F(Loot, randomAmountsStayInsideTheirRangesAndBlueprintPiecesDrop) {
    // Amount and quantity are zero here, so whatever drops must have taken its numbers from the
    // two ranges.
    auto ranged = entry(0, 0, 0);
    ranged.amountLimits = Vector2(2, 3);
    ranged.quantityLimits = Vector2(1, 5);
    for (int round = 0; round < 4; ++round) {
        const int before = pickupCount();
        auto& drop = dropper({ranged});
        drop.randomContent = true;
        step(1);
        drop.createDropPickUpObjects();
        step(2);
        const int spawned = pickupCount() - before;
        EXPECT_TRUE(spawned == 2 || spawned == 3) << spawned;
    }
    // Looks at the pickups of all four rounds together. The quantity range is given as 1 to 5 but
    // checked as 1 to 4: the upper limit itself is not expected.
    for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>()) {
        EXPECT_GE(pickup->amount, 1);
        EXPECT_LE(pickup->amount, 4);
    }

    // A pistol breaks into 2 batteries and a can of food.
    craftingBlueprintInfoTemplate pistol;
    pistol.Name = content::kPistol;
    pistol.disassembleIngredientObjectInfoList = {{content::kBattery, 2},
                                                  {content::kCannedFood, 1}};
    craftingBlueprintInfoTemplateData weapons;
    // The lists hold addresses, so pistol, weapons and all have to stay in scope until the drop
    // has been made.
    weapons.craftingBlueprintInfoTemplateList = {&pistol};
    fullCraftingBlueprintInfoTemplateData all;
    all.craftingBlueprintInfoTemplateDataList = {&weapons};
    catalog->mainFullCraftingBlueprintInfoTemplateData = &all;
    // Index and amount say nothing for this entry; the blueprint's name decides what falls.
    auto pieces = entry(0, 0, 0);
    pieces.dropCraftingBlueprintIngredients = true;
    pieces.blueprintName = content::kPistol;
    const int before = pickupCount();
    auto& drop = dropper({pieces});
    step(1);
    drop.createDropPickUpObjects();
    step(2);
    // One pickup per kind of ingredient, not per unit: the batteries come as one pickup and the
    // food as another, so 2 and not 3.
    EXPECT_EQ(pickupCount(), before + 2);
}

// Adds a chest at the origin to the catalogue fixture. Its objectsParent is not assigned here, so
// the tests rely on the chest having set it by the end of SetUp's step.
class Chests : public Loot {
  protected:
    chestSystem* chest = nullptr;
    void SetUp() override {
        Loot::SetUp();
        auto& body = object("Chest");
        body.setTag("device");
        object("Content", &body.transform());
        chest = &body.addComponent<chestSystem>();
        chest->managerPickUpList = catalogue;
        chest->pickUpScale = 1;
        // Two rows (x) of three (y) make a layer of 6. With a spacing of 1, object 3 starts the
        // second row and object 6 the second layer.
        chest->amount = Vector2(2, 3);
        chest->space = Vector3(1, 1, 1);
        chestSystem::chestPickUpElementInfo consumables;
        // Seven health kits of 2 units, 14 in all; the second entry has an amount of 0 and must
        // add nothing to the seven.
        consumables.chestPickUpTypeList = {{"kits", 7, 2, {}, {}, 0}, {"none", 0, 1, {}, {}, 1}};
        chest->chestPickUpList = {consumables};
        step(1);
    }
    // Returns world positions in child order, which the tests read as the order of laying out.
    // They equal the grid offsets because the chest stands at the origin.
    std::vector<Vector3> contentPositions() {
        std::vector<Vector3> out;
        const Transform& parent = chest->objectsParent->transform();
        for (int i = 0; i < parent.childCount(); ++i) out.push_back(parent.getChild(i)->position());
        return out;
    }
};

TEST_F(Chests, openingLaysTheContentOutInRowsAndLayersAndEndsTheUseForGood) {
    // Opens by message name, while the second attempt below calls the method directly; both have
    // to meet the same state.
    chest->sceneObject().sendMessage("activateDevice");
    EXPECT_TRUE(chest->opened);
    EXPECT_EQ(chest->numberOfObjects, 7);
    const std::vector<Vector3> at = contentPositions();
    ASSERT_EQ(at.size(), 7u);
    // Rows of 3 along right (x); the second row one step back (-z); the 7th a layer up.
    EXPECT_EQ(at[2], Vector3(2, 0, 0));
    EXPECT_EQ(at[3], Vector3(0, 0, -1));
    EXPECT_EQ(at[6], Vector3(0, 1, 0));
    EXPECT_EQ(chest->sceneObject().tag(), "Untagged");
    chest->openOrCloseChest();
    EXPECT_EQ(contentPositions().size(), 7u) << "a chest opens once";
}

TEST_F(Chests, anEmptiedRefillingChestClosesAndOpensAgainOnlyWhenClosed) {
    chest->refillChestAfterDelay = true;
    chest->timeOpenedAfterEmpty = 1;
    chest->refilledTime = 0.5f;
    chest->openOrCloseChest();
    const Transform& parent = chest->objectsParent->transform();
    // The immediate destroy takes the child off the parent inside the loop. A destroy put off to
    // the end of the frame would leave childCount unchanged and the loop would not end.
    while (parent.childCount() > 0)
        engine::Object::destroyImmediate(&parent.getChild(0)->sceneObject());
    // Two steps are enough for the chest to notice it is empty and drop its opened flag, though it
    // is not yet ready to be used again.
    step(2);
    EXPECT_FALSE(chest->opened);
    chest->openOrCloseChest();
    EXPECT_TRUE(contentPositions().empty()) << "still closing: no second content";
    // Gives the closing and refill times room to run out; the tag going back to "device" marks the
    // chest as usable.
    step(100);
    EXPECT_EQ(chest->sceneObject().tag(), "device");
    chest->openOrCloseChest();
    EXPECT_EQ(contentPositions().size(), 7u);
}

TEST_F(Chests, aLockedChestKeepsItsColliderOffAndCanOpenWhenUnlocked) {
    auto& collider = chest->sceneObject().addComponent<engine::BoxCollider>();
    chest->mainCollider = &collider;
    chest->setLockedState(true);
    EXPECT_FALSE(collider.enabled());
    chest->setLockedState(false);
    EXPECT_TRUE(collider.enabled());
    chest->setLockedState(true);
    chest->openWhenUnlocked = true;
    // The collider ends up off again here because the chest has opened, not because it is locked.
    chest->unlockChest();
    EXPECT_TRUE(chest->opened);
    EXPECT_FALSE(collider.enabled());
}

// The chest's map marker is given its icon again on every lock and unlock.
TEST_F(Chests, lockingAndUnlockingGiveTheChestsMapMarkerItsIconAgain) {
    auto& creator = object("Map Creator").addComponent<mapCreator>();
    auto& marker = chest->sceneObject().addComponent<mapObjectInformation>();
    marker.mapCreatorManager = &creator;
    chest->mapObjectInformationManager = &marker;
    for (bool locked : {true, false}) {
        // Set anew in each pass, so that locking and unlocking each have to bring the marker back
        // by themselves.
        marker.mapObjectRemoved = true;
        chest->setLockedState(locked);
        EXPECT_FALSE(marker.mapObjectRemoved) << locked;
        EXPECT_EQ(marker.mapObject.get(), &chest->sceneObject());
    }
}

}  // namespace

namespace {

// What a chest gave is the inventory's like anything else: it is saved with it and comes back on
// a load into a character that starts from the save.
TEST_F(Chests, theContentTakenFromAChestIsSavedAndRestoredWithTheInventory) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "chestContentSaveTest.txt").string();
    // A file left by an earlier run must not feed the load; removing a missing file is no error.
    std::filesystem::remove(path);
    itemsCharacter hero = character(6, 10);
    // The middle of the content's lower layer, which spans x 0 to 2 and z 0 to -1, so the pickups
    // come up around the character.
    hero.object->transform().setPosition(Vector3(1, 0, -0.5f));
    hero.inventory->saveCurrentPlayerInventoryToSaveFile = true;
    step(1);
    chest->setPickupsAsGetByTriggerTypeEnabled = true;
    chest->setIgnoreExaminePickupObject = true;
    chest->openOrCloseChest();
    ASSERT_EQ(chest->numberOfObjects, 7);
    step(180);
    EXPECT_EQ(chest->objectsParent->transform().childCount(), 0) << "all taken";
    ASSERT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 14);
    auto& section = hero.object->addComponent<savePlayerInventoryInfo>();
    section.mainInventoryManager = hero.inventory;
    section.saveGame(1, 0, path, false, false);

    itemsCharacter heir = character(6, 10);
    heir.object->setName("Heir");
    heir.inventory->loadCurrentPlayerInventoryFromSaveFile = true;
    auto& load = heir.object->addComponent<savePlayerInventoryInfo>();
    load.mainInventoryManager = heir.inventory;
    // Loaded before the heir's first step, because the inventory has to find the saved content
    // when it starts.
    load.loadGame(1, 0, path, false);
    step(1);
    EXPECT_EQ(heir.inventory->getInventoryObjectAmountByName(content::kHealthKit), 14);
    const std::vector<inventoryInfo>& slots = heir.inventory->inventoryList;
    ASSERT_EQ(slots.size(), 6u);
    // Slot by slot as they were saved.
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i].amount, hero.inventory->inventoryList[i].amount);
        // For an empty slot the amount alone is compared; its name is left open.
        if (slots[i].amount > 0) {
            EXPECT_EQ(slots[i].Name, content::kHealthKit);
        }
    }
    std::filesystem::remove(path);
}

}  // namespace
