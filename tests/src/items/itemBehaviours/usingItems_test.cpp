// Using items through their behaviour (healing charged by what was taken), the quick-use keys,
// and removing units by slot and by name.
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/input/playerInputManager.h"
#include "content/ui/inventoryMenuCanvas.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/itemBehaviours/healthOnInventory.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Drives item use and removal through a hero's inventory and checks the results on health, unit
// counts, messages, stats and the menu. Each test starts from a stepped six-slot hero with 10
// units per slot. The health kit's settings sit on a behaviour object reached through the catalog,
// so a test changes them there and then uses the kit by name through the inventory. Other tests
// reach the same use through a number key, or skip use and remove plain records by name or by
// slot.
class UsingItems : public ItemsScene {
  protected:
    itemsCharacter hero;
    // The step comes last because the character's start-up runs on it; the tests can then use the
    // inventory at once.
    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        step(1);
    }
};

TEST_F(UsingItems, aHealthKitIsChargedByWhatTheWoundsTook) {
    struct Case {
        const char* label;
        float healthBefore;
        int chosen;
        bool onlyAmountNeeded;
        float healthAfter;
        int unitsLeft;  // of 5 held
    };
    // One kit restores 25, so 3 chosen offer 75. Missing 40 needs 40 / 25 = 1 whole kit plus one
    // for the remaining 15: 2 are charged and 3 of 5 stay. In the last row both chosen kits are
    // charged although 10 health was missing.
    const std::vector<Case> cases = {
        {"missing 40 of an offer of 75: 1 whole unit and 1 more", 60, 3, true, 100, 3},
        {"missing 80: the whole offer of 75", 20, 3, true, 95, 2},
        {"full: nothing used", 100, 1, true, 100, 5},
        {"charged as chosen when not only what is needed", 90, 2, false, 100, 3},
    };
    auto* behaviour = catalog
                          ->getInventoryObjectComponentByInventoryGameObject(
                              catalog->getInventoryMeshByName(content::kHealthKit))
                          ->mainObjectOnInventory.get();
    ASSERT_NE(behaviour, nullptr);
    for (const Case& c : cases) {
        // Emptying first gives every row exactly 5 kits, whatever the row before left behind.
        hero.inventory->removeAllObjectAmountFromInventoryByName(content::kHealthKit);
        hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 5);
        hero.life->updateHealthAmountWithoutUpdatingStatManager(0, c.healthBefore);
        // The flag is set on the catalog's behaviour, not on the held units, and has to be in
        // place before the use below.
        behaviour->useOnlyAmountNeeded = c.onlyAmountNeeded;
        hero.inventory->useInventoryObjectByName(content::kHealthKit, c.chosen);
        EXPECT_FLOAT_EQ(hero.life->healthAmount, c.healthAfter) << c.label;
        EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), c.unitsLeft)
            << c.label;
    }
    // Belongs to the last row, so it depends on the table's order. The message reports the offer
    // of 2 x 25 = 50, although health only rose from 90 to 100.
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Health Kit used: 50 health restored");
}

// A used kit raises its listed stats and, when asked, closes the open menu; a kit refused by a
// full health does neither.
TEST_F(UsingItems, aUsedKitRaisesItsStatsAndClosesTheMenu) {
    content::buildInventoryMenuCanvas(*hero.inventory, nullptr);
    auto& stats = hero.object->addComponent<playerStatsSystem>();
    playerStatsSystem::statInfo kitsUsed;
    kitsUsed.Name = "Kits Used";
    stats.statInfoList.push_back(kitsUsed);
    // The kit names a stat but holds no reference to a stats system; the one to raise is
    // registered on the user's components manager.
    hero.object->getComponent<playerComponentsManager>()->mainPlayerStatsSystem = &stats;
    step(1);
    auto* behaviour = catalog
                          ->getInventoryObjectComponentByInventoryGameObject(
                              catalog->getInventoryMeshByName(content::kHealthKit))
                          ->mainObjectOnInventory.get();
    ASSERT_NE(behaviour, nullptr);
    behaviour->useOnlyAmountNeeded = true;
    behaviour->closeInventoryOnObjectUsed = true;
    behaviour->increaseStatsValues = true;
    objectExperienceSystem::statInfo raise;
    // Must match the name of the entry pushed into statInfoList above, since the stat is
    // identified by name.
    raise.Name = "Kits Used";
    raise.statExtraValue = 1;
    behaviour->statsToIncreaseInfoList = {raise};
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 3);

    // The menu is opened before the refused use, so that the check after it shows the refusal left
    // it open.
    hero.inventory->openOrCloseInventory(true);
    hero.inventory->useInventoryObjectByName(content::kHealthKit, 1);  // full: refused
    EXPECT_TRUE(hero.inventory->isInventoryMenuOpened());
    EXPECT_FLOAT_EQ(stats.getStatValue("Kits Used"), 0);

    // Missing 50 makes the same call succeed: one kit is charged, leaving 2 of 3, and the stat
    // goes from 0 to 1.
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 50);
    hero.inventory->useInventoryObjectByName(content::kHealthKit, 1);
    EXPECT_FALSE(hero.inventory->isInventoryMenuOpened());
    EXPECT_FLOAT_EQ(stats.getStatValue("Kits Used"), 1);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 2);
}

TEST_F(UsingItems, usingTheLastUnitEmptiesTheSlotAndAFullHealthIsRefusedWithItsMessage) {
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 1);
    // Health has not been lowered yet, so this use is refused: the unit stays and the success flag
    // reads false.
    hero.inventory->useInventoryObjectByName(content::kHealthKit, 1);
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Health is already full");
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 1);
    EXPECT_FALSE(hero.inventory->wasLastObjectWasUsedSuccessfully());

    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 50);
    hero.inventory->useInventoryObjectByName(content::kHealthKit, 1);
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 75);
    EXPECT_TRUE(hero.inventory->wasLastObjectWasUsedSuccessfully());
    // An item that is no longer held reports -1, not 0, so callers cannot treat the result as a
    // plain count.
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), -1);
    EXPECT_TRUE(hero.inventory->isInventoryEmpty());
    // The slot itself remains in the list after its last unit is used; it turns into a placeholder
    // with this name.
    EXPECT_EQ(hero.inventory->inventoryList.front().Name, "Empty Slot");
}

TEST_F(UsingItems, theQuickUseKeyUsesTheListedItem) {
    auto& router = hero.object->addComponent<playerInputManager>();
    hero.inventory->playerInput = &router;
    // The position in this list decides the key: the first entry answers to Alpha1 and the second
    // to Alpha2.
    hero.inventory->usableInventoryObjectInfoList = {{content::kCannedFood, 1},
                                                     {content::kHealthKit, 1}};
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 2);
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 50);
    step(1);
    // Pressed for one step and then released, the key gives a single use: health goes from 50 to
    // 75 and one of 2 kits is left.
    engine::InputSystem::current()->scripted().pressKey(engine::KeyCode::Alpha2);
    step(1);
    engine::InputSystem::current()->scripted().releaseKey(engine::KeyCode::Alpha2);
    step(1);
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 75);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 1);
    // Key 1 stands for canned food, which is not held: nothing happens.
    engine::InputSystem::current()->scripted().pressKey(engine::KeyCode::Alpha1);
    step(2);
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 75);
}

TEST_F(UsingItems, removingUnitsBySlotAndByName) {
    // The refusal text is a setting of the inventory; a known value lets the table tell a refusal
    // from a silent no-op.
    hero.inventory->nonNeededAmountAvaliable = "Not enough";
    // Rebuilds two stacks of the same item, 10 in slot 0 and 5 in slot 1. The second is written
    // straight into the list as a copy of the first, which fixes the layout without relying on how
    // a pick-up splits units.
    auto fill = [&] {
        hero.inventory->removeAllObjectAmountFromInventoryByName("Bolt");
        inventoryInfo bolts = item("Bolt", 10);
        hero.inventory->tryToPickUpObject(bolts);
        hero.inventory->inventoryList[1] = hero.inventory->inventoryList[0];
        hero.inventory->inventoryList[1].amount = 5;
        // Cleared last, so that rows expecting no message are compared with an empty string and
        // not with text from an earlier action.
        hero.inventory->lastObjectMessageShown.clear();
    };
    struct Case {
        const char* label;
        int amount;
        std::vector<int> after;
        std::string message;
    };
    // Removal by name counts across stacks and is all or nothing. Taking 12 of 15 leaves 3, which
    // stand in slot 0 with nothing behind them; asking for 16 changes no slot and shows the
    // message.
    const std::vector<Case> cases = {
        {"12 by name from 10 and 5", 12, {3, 0, 0, 0, 0, 0}, ""},
        {"16 by name from 10 and 5: too few", 16, {10, 5, 0, 0, 0, 0}, "Not enough"},
        {"0 by name does nothing", 0, {10, 5, 0, 0, 0, 0}, ""},
        {"-4 by name does nothing", -4, {10, 5, 0, 0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        fill();
        hero.inventory->removeObjectAmountFromInventoryByName("Bolt", c.amount);
        EXPECT_EQ(amounts(*hero.inventory), c.after) << c.label;
        EXPECT_EQ(hero.inventory->lastObjectMessageShown, c.message) << c.label;
    }

    fill();
    // Removal by slot looks at that slot alone: 7 is refused because slot 1 holds 5, even though
    // slot 0 has 10 more of the same item.
    hero.inventory->removeObjectAmountFromInventory(1, 7);
    EXPECT_EQ(amounts(*hero.inventory), (std::vector<int>{10, 5, 0, 0, 0, 0}));
    EXPECT_EQ(hero.inventory->lastObjectMessageShown, "Not enough");
    // Taking exactly what the slot holds is accepted and leaves it at 0, with slot 0 untouched.
    hero.inventory->removeObjectAmountFromInventory(1, 5);
    EXPECT_EQ(amounts(*hero.inventory), (std::vector<int>{10, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName("Bolt"), 10);
}

}  // namespace
