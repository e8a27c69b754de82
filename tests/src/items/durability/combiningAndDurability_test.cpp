// Combining two inventory items into a result, durability wear and repair on a carried object
// and in its inventory slot.
#include "engine/ui/text.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeShieldObjectSystem.h"
#include "src/items/durability/durabilityInfo.h"
#include "src/items/durability/durabilityInfoOnMeleeShields.h"
#include "src/items/durability/durabilityInfoOnMeleeWeapons.h"
#include "tests/src/items/itemsScene.h"

namespace {

// The hero has two slots, so two carried items already fill the inventory. That lets the tests
// separate a combination that frees a slot for its result from one that frees none.
class Combining : public ItemsScene {
  protected:
    itemsCharacter hero;
    engine::SceneObject* resultTemplate = nullptr;
    inventoryInfo battery, can;
    void SetUp() override {
        buildCatalog();
        hero = character(2, 10);
        step(1);
        // A battery combines with a fuel can into a charged pack.
        resultTemplate = &engine::SceneObject::createTemplate("Charged Pack Pickup");
        auto& result = resultTemplate->addComponent<inventoryObject>();
        result.inventoryObjectInfo = item("Charged Pack", 1);
        // Records are changed through a reference, so the edits stay in the catalog. Every record
        // may be combined, which means a refusal comes from the pair or from the space, not from
        // this flag. Only the battery's record names a partner and a result.
        for (inventoryInfo& record : catalog->inventoryList) {
            record.canBeCombined = true;
            if (record.Name == content::kBattery) {
                record.objectToCombine = catalog->getInventoryMeshByName(content::kFuelCan);
                record.combinedObject = resultTemplate;
            }
        }
        // The two texts differ so that a test can tell from the message alone which rule refused
        // the pair.
        hero.inventory->unableToCombineMessage = "These do not fit together";
        hero.inventory->notEnoughSpaceToCombineMessage = "No room for the result";
    }
    // Selects slot `first`, starts combine mode and selects slot `second`.
    void combine(int first, int second) {
        // The order matters: the first item has to be selected before combine mode starts, because
        // the next selection is taken as its partner. No further call confirms the pair, so the
        // second selection itself performs or refuses the combination.
        hero.inventory->setObjectInfo(first);
        hero.inventory->setCombiningObjectsState(true);
        hero.inventory->setObjectInfo(second);
    }
    // Lists the slots in order, with "-" for a slot that holds no units whatever name it still
    // has. A finished combination reads "Charged Pack", "-".
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const inventoryInfo& slot : hero.inventory->inventoryList)
            out.push_back(slot.amount > 0 ? slot.Name : "-");
        return out;
    }
};

// Both slots are taken at the start, but each holds a single unit. Using up the pair empties them,
// so the result has a place. With two units each, neither slot would empty.
TEST_F(Combining, aMatchingPairBecomesTheResultEvenWithoutAFreeSlotWhenOneUnitIsLeft) {
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    hero.inventory->tryToPickUpObjectByName(content::kFuelCan, 1);
    combine(0, 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Charged Pack", "-"}));
    // Combine mode ends by itself after a success, so the next selection is an ordinary one.
    EXPECT_FALSE(hero.inventory->combiningObjects);
}

TEST_F(Combining, refusalsLeaveTheInventoryAsItWas) {
    struct Case {
        const char* label;
        int batteries, cans;
        int first, second;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"two units each and no free slot", 2, 2, 0, 1, "No room for the result"},
        {"the same slot twice", 2, 2, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // A refused pair stays in the inventory, so both items are removed before each case. The
        // battery is picked up first and lands in slot 0, the can in slot 1, which the indices of
        // the cases rely on.
        hero.inventory->removeAllObjectAmountFromInventoryByName(content::kBattery);
        hero.inventory->removeAllObjectAmountFromInventoryByName(content::kFuelCan);
        hero.inventory->tryToPickUpObjectByName(content::kBattery, c.batteries);
        hero.inventory->tryToPickUpObjectByName(content::kFuelCan, c.cans);
        // The second case expects no message at all. Without this reset it would still see "No
        // room for the result" from the first case.
        hero.inventory->lastObjectMessageShown.clear();
        combine(c.first, c.second);
        EXPECT_EQ(names(), (std::vector<std::string>{content::kBattery, content::kFuelCan}))
            << c.label;
        EXPECT_EQ(hero.inventory->lastObjectMessageShown, c.message) << c.label;
    }
    // Items whose records do not name each other.
    hero.inventory->removeAllObjectAmountFromInventoryByName(content::kFuelCan);
    // The can's removal has freed slot 1 for the food, while the batteries remain in slot 0.
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
    combine(0, 1);
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "These do not fit together");
}

// Combine refusals and the pair's own message go to the combine panel for its duration; the
// item message panel stays as it was.
TEST_F(Combining, combineMessagesUseTheCombinePanelForItsDuration) {
    // Builds a hidden panel with its text on a child object. Starting inactive matters: a panel
    // found active later must have been opened by a message.
    auto panel = [&](const char* name) {
        auto& shown = object(name);
        object("Text", &shown.transform()).addComponent<engine::Text>();
        shown.setActive(false);
        return &shown;
    };
    engine::SceneObject* combinePanel = panel("Combine Message");
    engine::SceneObject* itemPanel = panel("Item Message");
    hero.inventory->combinedObjectMessage = combinePanel;
    // The two panels get different times, so the wait below also shows which one applies. At 60
    // frames per second, 70 frames are about 1.17 seconds: past the combine panel's one second,
    // but short of the item panel's three.
    hero.inventory->combineObjectMessageTime = 1;
    hero.inventory->usedObjectMessage = itemPanel;
    hero.inventory->usedObjectMessageTime = 3;
    // Only the record of the can, the item selected second, carries the pair's own message.
    for (inventoryInfo& record : catalog->inventoryList)
        if (record.Name == content::kFuelCan) record.combinedObjectMessage = "The pack is charged";
    auto shownText = [&] { return combinePanel->getComponentInChildren<engine::Text>()->text; };

    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
    combine(0, 1);
    EXPECT_TRUE(combinePanel->activeSelf());
    EXPECT_EQ(shownText(), "These do not fit together");
    EXPECT_FALSE(itemPanel->activeSelf());
    step(70);
    EXPECT_FALSE(combinePanel->activeSelf()) << "hidden after one second";

    // The refusal consumed nothing, so the battery is still in slot 0 and the can takes the slot
    // freed here.
    hero.inventory->removeAllObjectAmountFromInventoryByName(content::kCannedFood);
    hero.inventory->tryToPickUpObjectByName(content::kFuelCan, 1);
    combine(0, 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Charged Pack", "-"}));
    EXPECT_TRUE(combinePanel->activeSelf());
    EXPECT_EQ(shownText(), "The pack is charged");
    EXPECT_FALSE(itemPanel->activeSelf());
}

// The same sword exists twice: as a record in slot 0 and as a durability component on an object
// under the hero. The tests check when a change on one side reaches the other and when it does
// not.
class Durability : public ItemsScene {
  protected:
    itemsCharacter hero;
    durabilityInfo* blade = nullptr;
    void SetUp() override {
        buildCatalog();
        hero = character(3, 10);
        step(1);
        inventoryInfo sword = item("Sword", 3);
        sword.useDurability = true;
        sword.durabilityAmount = 20;
        sword.maxDurabilityAmount = 100;
        // The record is written straight into the slot, with three units and a durability of 20
        // out of 100. The component below starts from the same values, so any later difference
        // comes from the test's own calls.
        hero.inventory->inventoryList[0] = sword;
        auto& carried = object("Sword In Hand", &hero.object->transform());
        blade = &carried.addComponent<durabilityInfo>();
        // The name links the component to its slot, so it has to equal the record's name.
        blade->objectName = "Sword";
        blade->maxDurabilityAmount = 100;
        blade->initializeDurabilityValue(20);
        blade->setMainCharacterGameObject(hero.object);
        blade->useEventOnEmptyDurability = true;
        blade->useEventOnRefilledDurability = true;
    }
    // Returns the inventory's own element, not a copy, so each call sees what the durability code
    // has written by then.
    inventoryInfo& slot() { return hero.inventory->inventoryList[0]; }
};

TEST_F(Durability, wearToZeroBreaksOnceWritesZeroAndARepairRestoresTheSlot) {
    int emptied = 0, refilled = 0;
    blade->eventOnEmptyDurability.addListener([&] { ++emptied; });
    blade->eventOnRefilledDurability.addListener([&] { ++refilled; });
    hero.inventory->setObjectsAsBrokenOnEmptyDurability = true;
    // 20 - 30 stops at 0 instead of going to -10. The second wear finds the amount already at 0
    // and must not raise the empty event again.
    blade->addOrRemoveDurabilityAmountToObjectByName(-30, false);
    blade->addOrRemoveDurabilityAmountToObjectByName(-10, false);
    EXPECT_FLOAT_EQ(blade->durabilityAmount, 0);
    EXPECT_EQ(emptied, 1);
    EXPECT_FLOAT_EQ(slot().durabilityAmount, 0);
    EXPECT_TRUE(hero.inventory->isObjectBroken(0));
    EXPECT_FALSE(hero.inventory->isObjectDurabilityComplete(0));

    // An addition clears the broken state but does not write the slot.
    blade->addOrRemoveDurabilityAmountToObjectByName(40, false);
    EXPECT_FALSE(blade->objectIsBroken);
    EXPECT_FLOAT_EQ(slot().durabilityAmount, 0);

    // The repair starts from the inventory's index and still reaches the carried object: the blade
    // goes from 40 and the slot from 0, both to 100.
    EXPECT_TRUE(hero.inventory->repairDurabilityObjectByIndex(0));
    EXPECT_FLOAT_EQ(blade->durabilityAmount, 100);
    EXPECT_FLOAT_EQ(slot().durabilityAmount, 100);
    EXPECT_FALSE(hero.inventory->isObjectBroken(0));
    // The addition to 40 and the full repair together raise the refill event once.
    EXPECT_EQ(refilled, 1);
    // A negative index counts as complete, so a caller without a selected slot is told there is
    // nothing to repair.
    EXPECT_TRUE(hero.inventory->isObjectDurabilityComplete(-1));
}

TEST_F(Durability, anEmptyDurabilityCanCostAUnitAndInvulnerabilityIgnoresEverything) {
    hero.inventory->destroyObjectsOnEmptyDurability = true;
    blade->breakFullDurability();
    // One of the three units is lost, and the slot keeps the other two with a durability of 0.
    EXPECT_EQ(slot().amount, 2);
    EXPECT_FLOAT_EQ(slot().durabilityAmount, 0);

    blade->initializeDurabilityValue(50);
    blade->setInvulnerabilityActiveState(true);
    // Wear would leave 20, a repair 100 and a break 0, so an amount of 50 shows that none of the
    // three calls got through.
    blade->addOrRemoveDurabilityAmountToObjectByName(-30, false);
    blade->repairObjectFully();
    blade->breakFullDurability();
    EXPECT_FLOAT_EQ(blade->durabilityAmount, 50);
}

TEST_F(Durability, aPauseInWearStartsARefillThatEndsFull) {
    blade->activateRegenerationAfterDelay = true;
    blade->delayToActivateRegeneration = 2;
    blade->initializeDurabilityValue(64);
    blade->addOrRemoveDurabilityAmountToObjectByName(-2, false);
    step(30);
    blade->addOrRemoveDurabilityAmountToObjectByName(-2, false);
    // The delay of two seconds is 120 frames. These 115 frames follow the second wear, but 145
    // have passed since the first, so a pause that was not restarted would already have begun the
    // refill.
    step(115);
    EXPECT_FLOAT_EQ(blade->durabilityAmount, 60) << "the second wear restarted the pause";
    // Five frames complete the pause, then 600 frames are ten seconds: 60 + 10 * 4 = 100.
    step(5 + 600);
    EXPECT_FLOAT_EQ(blade->durabilityAmount, 100) << "4 per second from 60";
    EXPECT_FLOAT_EQ(slot().durabilityAmount, 100);
    EXPECT_FALSE(blade->regenerationActive);
}

// A shield and a melee weapon find their carrier through their own component; without a
// carrier nothing is written, and the object given to another character writes to the new one.
TEST_F(Durability, aShieldAndAMeleeWeaponWriteToTheCharacterTheirComponentNames) {
    itemsCharacter other = character(3, 10);
    step(1);
    // Both characters now hold their own equal copy of the sword at 20, so a write shows up in one
    // inventory only.
    other.inventory->inventoryList[0] = slot();

    auto& shieldObject = object("Shield");
    auto& shield = shieldObject.addComponent<meleeShieldObjectSystem>();
    auto& shieldWear = shieldObject.addComponent<durabilityInfoOnMeleeShields>();
    auto& weaponObject = object("Mace");
    auto& weapon = weaponObject.addComponent<grabPhysicalObjectMeleeAttackSystem>();
    auto& weaponWear = weaponObject.addComponent<durabilityInfoOnMeleeWeapons>();
    // The list needs one common pointer type, hence the casts to the base class. Both components
    // take the name "Sword" and therefore aim at the same slot.
    for (durabilityInfo* wear : {static_cast<durabilityInfo*>(&shieldWear),
                                 static_cast<durabilityInfo*>(&weaponWear)}) {
        wear->setObjectName("Sword");
        wear->setMaxDurabilityAmount(100);
        wear->initializeDurabilityValue(20);
    }

    shieldWear.breakFullDurability();  // no carrier yet: the amount alone changes
    EXPECT_FLOAT_EQ(shieldWear.durabilityAmount, 0);
    EXPECT_FALSE(shieldWear.objectIsBroken);
    EXPECT_FLOAT_EQ(slot().durabilityAmount, 20);

    shield.setCurrentCharacter(hero.object);
    // The amount fell to 0 before there was a carrier. This call passes the existing amount on,
    // which sets the broken state and writes the slot.
    shieldWear.updateDurabilityAmountState();
    EXPECT_TRUE(shieldWear.objectIsBroken);
    EXPECT_FLOAT_EQ(slot().durabilityAmount, 0);

    weapon.setCurrentCharacter(hero.object);
    weaponWear.repairObjectFully();
    EXPECT_FLOAT_EQ(slot().durabilityAmount, 100);
    weapon.setCurrentCharacter(other.object);
    // The mace was repaired to 100 under the hero, so this wear takes it to 0. The write follows
    // the current carrier, and the former one keeps the 100 written earlier.
    weaponWear.addOrRemoveDurabilityAmountToObjectByName(-100, false);
    EXPECT_FLOAT_EQ(other.inventory->inventoryList[0].durabilityAmount, 0);
    EXPECT_FLOAT_EQ(slot().durabilityAmount, 100);
}

}  // namespace
