// Conditions on what the character owns (money, inventory) and on a vehicle's speed.
#include <gtest/gtest.h>

#include "src/core/events/QRNCurrencyConditionSystem.h"
#include "src/core/events/QRNInventoryConditionSystem.h"
#include "src/core/events/QRNVehicleConditionSystem.h"
#include "tests/src/conditions/conditionScene.h"

namespace {

using Lines = std::vector<std::string>;
using record = QRNInventoryConditionSystem::inventoryConditionInfo;

// The two flags are positional, equipped before weapon. A weapon that is merely carried therefore
// has to spell out false for the first: slot("Rifle", 1, false, true).
inventoryInfo slot(const std::string& name, int amount, bool equipped = false,
                   bool weapon = false) {
    inventoryInfo s;
    s.Name = name;
    s.amount = amount;
    s.isEquipped = equipped;
    s.isWeapon = weapon;
    return s;
}

// An inventory that records which items it was asked about.
struct askedInventory : inventoryManager {
    // Names are kept in the order they were asked, and the amount still comes from the real
    // inventory, so recording does not alter any result.
    std::vector<std::string> asked;
    int getInventoryObjectAmountByName(const std::string& name) override {
        asked.push_back(name);
        return inventoryManager::getInventoryObjectAmountByName(name);
    }
};

class ItemConditions : public ConditionScene {};

TEST_F(ItemConditions, moneyIsEnoughFromTheAmountAskedUpwards) {
    conditionCharacter hero = character("Hero", 25);
    auto& condition = volume<QRNCurrencyConditionSystem>();
    condition.setCurrentPlayer(hero.object);
    // The first element is written as std::pair to give the list its type; the bare braces after
    // it convert to that type. With 25 in the purse, 24 and 25 pass and 25.5 fails, so the
    // fraction counts.
    for (auto [amount, expected] : {std::pair{24.f, true}, {25.f, true}, {25.5f, false}}) {
        condition.amountToCheck = amount;
        EXPECT_EQ(condition.checkIfConditionCompleteAndReturnResult(), expected) << amount;
    }
    hero.registry->mainCurrencySystem = nullptr;
    condition.amountToCheck = 0;
    // A missing currency system is not treated as a purse holding 0. If it were, 0 against an
    // amount of 0 would pass.
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
}

TEST_F(ItemConditions, inventoryRecordsAmountsAndEquipState) {
    struct Case {
        const char* label;
        std::vector<inventoryInfo> slots;
        // A record holds the item name, the amount asked and whether the item must be equipped.
        std::vector<record> records;
        bool expected;
    };
    // Amounts of slots with the same name are added before the comparison: 10 + 4 = 14 meets 14,
    // while 10 + 3 = 13 does not. An amount of 0 passes even when the item is missing and the
    // record wants it equipped. All records must pass, so an empty list of records is true.
    const std::vector<Case> cases = {
        {"2 asked, 3 held", {slot("Medkit", 3)}, {{"Medkit", 2, false}}, true},
        {"held in two slots", {slot("Ammo", 10), slot("Ammo", 4)}, {{"Ammo", 14, false}}, true},
        {"one short", {slot("Ammo", 10), slot("Ammo", 3)}, {{"Ammo", 14, false}}, false},
        {"must be equipped, is not", {slot("Medkit", 3)}, {{"Medkit", 2, true}}, false},
        {"must be equipped, is", {slot("Medkit", 3, true)}, {{"Medkit", 2, true}}, true},
        {"missing item", {slot("Medkit", 3)}, {{"Key", 1, false}}, false},
        {"amount 0 passes a missing item", {}, {{"Key", 0, true}}, true},
        {"names are exact", {slot("medkit", 3)}, {{"Medkit", 1, false}}, false},
        {"every record must pass",
         {slot("Medkit", 3)},
         {{"Medkit", 1, false}, {"Key", 1, false}},
         false},
        {"no records", {}, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        conditionCharacter hero = character(std::string("Hero ") + test.label);
        hero.inventory->inventoryList = test.slots;
        // The volumes of all cases can share one position because nobody walks into them. The
        // characters stay at their waiting place and are handed over with setCurrentPlayer.
        auto& condition = volume<QRNInventoryConditionSystem>(test.label, Vector3(100, 0, 0));
        condition.inventoryConditionInfoList = test.records;
        condition.setCurrentPlayer(hero.object);
        EXPECT_EQ(condition.checkIfConditionCompleteAndReturnResult(), test.expected);
    }
}

TEST_F(ItemConditions, inventoryQuestionsStopAtTheFirstFailingRecord) {
    conditionCharacter hero = character("Hero");
    // The character already has a plain inventory from the scene helper. This second one takes
    // effect when the registry is pointed at it below, since the condition asks the registry's
    // inventory.
    auto& inventory = hero.object->addComponent<askedInventory>();
    inventory.inventoryList = {slot("Medkit", 1)};
    hero.registry->mainInventoryManager = &inventory;
    auto& condition = volume<QRNInventoryConditionSystem>();
    // One Medkit is held, so the first record passes. No Key is held, so 0 against 1 fails there,
    // and "Map" must not appear among the names asked. Reordering the records would change the
    // expected list.
    condition.inventoryConditionInfoList = {{"Medkit", 1}, {"Key", 1}, {"Map", 1}};
    condition.setCurrentPlayer(hero.object);
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
    EXPECT_EQ(inventory.asked, (Lines{"Medkit", "Key"}));
}

TEST_F(ItemConditions, inventoryEmptinessAndEquippedWeapons) {
    struct Case {
        const char* label;
        std::vector<inventoryInfo> slots;
        bool checkEmpty;
        bool checkWeapon;
        // This turns the weapon question around. True asks for an equipped weapon, false asks that
        // none is equipped; it matters when checkWeapon is on.
        bool weaponMustBeEquipped;
        bool expected;
    };
    // A slot with amount 0 counts as nothing, so a list holding just such slots is still empty.
    // For the weapon question one slot must be both a weapon and equipped: a carried rifle or worn
    // armor does not count, and the carried rifle even satisfies the case where no weapon is
    // wanted.
    const std::vector<Case> cases = {
        {"empty list is empty", {}, true, false, false, true},
        {"only empty slots is empty", {slot("Empty Slot", 0)}, true, false, false, true},
        {"one unit is not empty", {slot("Medkit", 1)}, true, false, false, false},
        {"equipped weapon wanted, held", {slot("Rifle", 1, true, true)}, false, true, true, true},
        {"equipped weapon wanted, only carried",
         {slot("Rifle", 1, false, true)},
         false,
         true,
         true,
         false},
        {"equipped non-weapon is no weapon",
         {slot("Armor", 1, true, false)},
         false,
         true,
         true,
         false},
        {"no weapon wanted, none", {slot("Rifle", 1, false, true)}, false, true, false, true},
        {"no weapon wanted, one equipped",
         {slot("Rifle", 1, true, true)},
         false,
         true,
         false,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        conditionCharacter hero = character(std::string("Hero ") + test.label);
        hero.inventory->inventoryList = test.slots;
        auto& condition = volume<QRNInventoryConditionSystem>(test.label, Vector3(100, 0, 0));
        condition.checkIfInventoryIsEmpty = test.checkEmpty;
        condition.checkIfAnyWeaponIsEquipped = test.checkWeapon;
        condition.anyWeaponMustBeEquipped = test.weaponMustBeEquipped;
        condition.setCurrentPlayer(hero.object);
        EXPECT_EQ(condition.checkIfConditionCompleteAndReturnResult(), test.expected);
    }
    // A character without an inventory has none of it.
    conditionCharacter bare = character("Bare");
    bare.registry->mainInventoryManager = nullptr;
    auto& condition = volume<QRNInventoryConditionSystem>("Bare volume", Vector3(100, 0, 0));
    condition.setCurrentPlayer(bare.object);
    // No question has been configured on this condition. With an inventory present, the "no
    // records" case above answers true, so the missing inventory alone makes this false.
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
}

TEST_F(ItemConditions, vehicleSpeedLimitsAndTheVolumeGuard) {
    SceneObject& car = object("Car", nullptr);
    // The car has a body of its own, so it is placed 50 above the volume at the origin, clear of
    // it.
    car.transform().setPosition(Vector3(0, 50, 0));
    auto& body = car.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    auto& condition = volume<QRNVehicleConditionSystem>();
    condition.mainVehicleRigidbody = &body;

    struct Case {
        float speed;
        bool checkOn;
        float maxOn;
        bool checkOff;
        float maxOff;
        bool expected;
    };
    // Each row gives the speed, the get-on check with its limit, the get-off check with its limit,
    // and the result. Limits are inclusive: 5 against 5 passes, 5.1 does not. A limit whose check
    // is off is ignored, so 5 against 1 passes in the first row. With both checks on both must
    // hold: 3 is within 4 but over 2, so the last row is false.
    const Case cases[] = {
        {5, false, 1, false, 1, true},    {5, true, 5, false, 0, true},
        {5.1f, true, 5, false, 0, false}, {5, false, 0, true, 5, true},
        {6, false, 0, true, 5, false},    {3, true, 4, true, 2, false},
    };
    for (const Case& test : cases) {
        body.setVelocity(Vector3(0, 0, test.speed));
        condition.checkMaxSpeedToGetOn = test.checkOn;
        condition.maxSpeedToGetOn = test.maxOn;
        condition.checkMaxSpeedToGetOff = test.checkOff;
        condition.maxSpeedToGetOff = test.maxOff;
        // No character is needed.
        EXPECT_EQ(condition.checkIfConditionCompleteAndReturnResult(), test.expected)
            << test.speed << " " << test.maxOn << " " << test.maxOff;
    }
    // The text is written out in full because it has to match the logged warning for its absence
    // to mean anything.
    EXPECT_FALSE(log.contains(
        "WARNING: no player controller has been assigned to the mission. Make sure to use a "
        "trigger to activate the mission or assign the player manually"));

    // The guard is the volume's own state: off or paused answers false without reacting.
    journal.clear();
    // With both speed checks off the question itself would be true, so the two false answers below
    // can come from nothing but the guard.
    condition.checkMaxSpeedToGetOn = false;
    condition.checkMaxSpeedToGetOff = false;
    condition.setCheckConditionPausedState(true);
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
    // The pause is lifted before the volume is switched off, so each half of the guard is tested
    // alone.
    condition.setCheckConditionPausedState(false);
    condition.conditionCheckEnabled = false;
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
    // A guarded question leaves no "not complete" line, unlike a question that was asked and
    // failed.
    EXPECT_TRUE(lines().empty());
    // Without a body the vehicle counts as slow enough.
    condition.conditionCheckEnabled = true;
    condition.mainVehicleRigidbody = nullptr;
    EXPECT_TRUE(condition.checkIfConditionCompleteAndReturnResult());
}

}  // namespace
