// Shields kept by the melee weapons manager: equipping by name (made from the template when not
// carried yet), switching and unequipping with their events, showing and hiding all shields,
// the protection handed to the attack runner, and block durability.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weapons/meleeShieldObjectSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/items/durability/durabilityInfo.h"
#include "src/items/itemBehaviours/meleeShieldOnInventory.h"
#include "src/items/pickupKinds/meleeShieldPickup.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/pickUpObject.h"
#include "tests/src/melee/meleeScene.h"

using engine::SceneObject;
using engine::Vector3;

class Shields : public MeleeScene {
  protected:
    meleeWeaponsGrabbedManager* manager = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        makeHero();
        manager = &hero->addComponent<meleeWeaponsGrabbedManager>();
        manager->playerGameObject = hero;
        manager->mainGrabObjects = grab;
        manager->mainGrabbedObjectMeleeAttackSystem = runner;
        runner->mainMeleeWeaponsGrabbedManager = manager;
        runner->shieldLeftHandMountPoint = &object("Left Hand", &hero->transform()).transform();
        runner->shieldBackMountPoint = &object("Back", &hero->transform()).transform();
        manager->shieldGrabbedInfoList.reserve(4);
    }

    // A shield template with its own protection values and a durability of 3.
    meleeShieldObjectSystem& shieldTemplate(const std::string& name, float protection) {
        SceneObject& t = SceneObject::createTemplate(name);
        auto& shield = t.addComponent<meleeShieldObjectSystem>();
        shield.blockDamageProtectionAmount = protection;
        shield.reducedBlockDamageProtectionAmount = protection / 2;
        shield.maxBlockRangeAngle = 120;
        shield.useObjectDurabilityOnBlock = true;
        auto& durability = t.addComponent<durabilityInfo>();
        durability.maxDurabilityAmount = durability.durabilityAmount = 3;
        meleeWeaponsGrabbedManager::shieldPrefabInfo prefab;
        prefab.Name = name;
        prefab.shieldPrefab = &t;
        prefab.shieldPrefabIndex = static_cast<int>(manager->shieldPrefabInfoList.size());
        manager->shieldPrefabInfoList.push_back(prefab);
        return shield;
    }

    // Records the equip and unequip events of a carried shield.
    void watch(const std::string& name) {
        for (auto& entry : manager->shieldGrabbedInfoList)
            if (entry.Name == name) {
                entry.useEventsOnEquipShieldChangeState = true;
                entry.eventOnEquipShield.addListener(
                    [this, name] { events.push_back("equip " + name); });
                entry.eventOnUnequippShield.addListener(
                    [this, name] { events.push_back("unequip " + name); });
            }
    }

    meleeWeaponsGrabbedManager::shieldGrabbedInfo& entry(const std::string& name) {
        for (auto& e : manager->shieldGrabbedInfoList)
            if (e.Name == name) return e;
        ADD_FAILURE() << "no carried shield " << name;
        return manager->shieldGrabbedInfoList.front();
    }
};

TEST_F(Shields, EquippingMakesTheShieldFromItsTemplateAndHandsItsValuesToTheRunner) {
    shieldTemplate("Round Shield", 0.8f);
    step(1);
    EXPECT_FALSE(manager->equipShield("Tower Shield"));
    EXPECT_TRUE(manager->shieldGrabbedInfoList.empty());

    ASSERT_TRUE(manager->equipShield("Round Shield"));
    ASSERT_EQ(manager->shieldGrabbedInfoList.size(), 1u);
    auto& e = entry("Round Shield");
    EXPECT_TRUE(e.isCurrentShield);
    EXPECT_TRUE(e.carryingShield);
    EXPECT_TRUE(e.mainMeleeShieldObjectSystemLocated);
    ASSERT_TRUE(e.shieldStored);
    EXPECT_TRUE(e.shieldStored->activeSelf());
    EXPECT_EQ(e.mainMeleeShieldObjectSystem->getCurrentCharacter(), hero);
    EXPECT_EQ(manager->getCurrentShieldName(), "Round Shield");
    EXPECT_TRUE(runner->carryingShield);
    EXPECT_EQ(runner->currentShieldName, "Round Shield");
    EXPECT_FLOAT_EQ(runner->shieldBlockDamageProtectionAmount, 0.8f);
    EXPECT_FLOAT_EQ(runner->shieldReducedBlockDamageProtectionAmount, 0.4f);
    EXPECT_FLOAT_EQ(runner->shieldMaxBlockRangeAngle, 120);

    // The same shield again: one entry, no events.
    watch("Round Shield");
    EXPECT_TRUE(manager->equipShield("Round Shield"));
    EXPECT_EQ(manager->shieldGrabbedInfoList.size(), 1u);
    EXPECT_TRUE(events.empty());
}

TEST_F(Shields, SwitchingAndUnequippingFireTheEventsOfBothShieldsInListOrder) {
    shieldTemplate("A", 1);
    shieldTemplate("B", 1);
    step(1);
    ASSERT_TRUE(manager->equipShield("A"));
    ASSERT_TRUE(manager->setShieldActiveState(false, "B"));
    ASSERT_TRUE(manager->equipShield("A"));
    watch("A");
    watch("B");

    // B while A is current: A's unequip, then B's equip; A hidden.
    ASSERT_TRUE(manager->equipShield("B"));
    EXPECT_EQ(events, (std::vector<std::string>{"unequip A", "equip B"}));
    EXPECT_FALSE(entry("A").shieldStored->activeSelf());
    EXPECT_TRUE(entry("B").shieldStored->activeSelf());

    // Unequipping the current shield: no event of its own (it was current), entry kept.
    events.clear();
    ASSERT_TRUE(manager->unequipeShield("B"));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(entry("B").carryingShield);
    EXPECT_FALSE(entry("B").isCurrentShield);
    EXPECT_EQ(manager->shieldGrabbedInfoList.size(), 2u);
    EXPECT_EQ(manager->getCurrentShieldName(), "");

    // Unequipping B that is not current while A is: A's unequip, then B's unequip.
    ASSERT_TRUE(manager->equipShield("A"));
    events.clear();
    ASSERT_TRUE(manager->unequipeShield("B"));
    EXPECT_EQ(events, (std::vector<std::string>{"unequip A", "unequip B"}));
    EXPECT_TRUE(entry("A").carryingShield);
    EXPECT_FALSE(entry("A").isCurrentShield);
    EXPECT_FALSE(entry("A").shieldStored->activeSelf());
    EXPECT_FALSE(entry("B").carryingShield);
    EXPECT_FALSE(manager->unequipeShield("C"));
}

TEST_F(Shields, HidingAllShieldsHidesTheCurrentOneShowingAllShowsOnlyTheOthers) {
    shieldTemplate("A", 1);
    shieldTemplate("B", 1);
    step(1);
    manager->equipShield("A");
    manager->equipShield("B");
    manager->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(false);
    EXPECT_FALSE(entry("A").shieldStored->activeSelf());
    EXPECT_FALSE(entry("B").shieldStored->activeSelf());
    manager->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(true);
    EXPECT_TRUE(entry("A").shieldStored->activeSelf());
    EXPECT_FALSE(entry("B").shieldStored->activeSelf());
}

TEST_F(Shields, BlockDurabilityWearsTheCurrentShieldByTheMultiplier) {
    shieldTemplate("A", 1);
    step(1);
    // Block durability off: the queries answer -1 and nothing wears.
    manager->equipShield("A");
    EXPECT_FLOAT_EQ(manager->getDurabilityAmountStateOnObjectShieldByName("A"), -1);
    runner->checkDurabilityOnBlockEnabled = true;
    EXPECT_FLOAT_EQ(manager->getDurabilityAmountStateOnObjectShieldByName("A"), 3);
    EXPECT_FLOAT_EQ(manager->getDurabilityAmountStateOnObjectShieldByName("B"), -1);

    EXPECT_FALSE(manager->checkDurabilityOnBlockWithShield(2));
    EXPECT_FLOAT_EQ(manager->getDurabilityAmountStateOnObjectShieldByName("A"), 1);
    EXPECT_TRUE(manager->checkDurabilityOnBlockWithShield(2));
    EXPECT_FLOAT_EQ(manager->getDurabilityAmountStateOnObjectShieldByName("A"), 0);

    manager->repairObjectShieldFully("A");
    EXPECT_FLOAT_EQ(manager->getDurabilityAmountStateOnObjectShieldByName("A"), 3);
    manager->initializeDurabilityValueOnShield(2, "A", 5);
    EXPECT_FLOAT_EQ(manager->getDurabilityAmountStateOnObjectShieldByName("A"), 2);
    EXPECT_EQ(entry("A").mainMeleeShieldObjectSystem->mainDurabilityInfo->inventoryObjectIndex, 5);
}

TEST_F(Shields, WithAWeaponThatTakesAShieldTheBlockUsesTheShieldsProtection) {
    shieldTemplate("A", 0.9f);
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = "Sword";
    profile.weaponCanUseShield = true;
    runner->grabbedWeaponInfoList = {profile};
    auto& sword = makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.4f)});
    sword.weaponInfoName = "Sword";
    sword.canUseBlock = true;
    sword.blockDamageProtectionAmount = 0.5f;
    health& own = hero->addComponent<health>();
    runner->mainHealth = &own;
    arm(sword);

    manager->toggleDrawOrSheatheShield("A");
    EXPECT_TRUE(runner->shieldActive);
    EXPECT_EQ(entry("A").shieldStored->transform().parent(),
              runner->shieldLeftHandMountPoint.get());
    runner->inputActivateBlock();
    ASSERT_TRUE(runner->isBlockActive());
    EXPECT_FLOAT_EQ(own.blockDamageProtectionAmount, 0.9f);

    // Toggling again sheathes the raised shield: on the back, the block lowered.
    manager->toggleDrawOrSheatheShield("A");
    EXPECT_FALSE(runner->shieldActive);
    EXPECT_FALSE(runner->isBlockActive());
    EXPECT_EQ(entry("A").shieldStored->transform().parent(), runner->shieldBackMountPoint.get());
}

// The inventory's shield item: equipping it equips the shield of its pickup's name on the
// character's manager, unequipping takes it off; without a components registry nothing happens.
TEST_F(Shields, TheInventorysShieldItemEquipsAndUnequipsThroughTheManager) {
    shieldTemplate("Round Shield", 0.8f);
    SceneObject& item = object("Round Shield Item");
    auto& pickup = item.addComponent<meleeShieldPickup>();
    pickup.shieldName = "Round Shield";
    auto& behaviour = item.addComponent<meleeShieldOnInventory>();
    behaviour.mainMeleeShieldPickup = &pickup;
    step(1);
    EXPECT_FALSE(behaviour.setObjectEquippedStateOnInventory(hero, true));
    EXPECT_TRUE(manager->shieldGrabbedInfoList.empty());

    auto& registry = hero->addComponent<playerComponentsManager>();
    registry.mainMeleeWeaponsGrabbedManager = manager;
    ASSERT_TRUE(behaviour.setObjectEquippedStateOnInventory(hero, true));
    EXPECT_EQ(manager->getCurrentShieldName(), "Round Shield");
    EXPECT_TRUE(runner->carryingShield);
    EXPECT_TRUE(behaviour.setObjectEquippedStateOnInventory(hero, false));
    EXPECT_FALSE(entry("Round Shield").carryingShield);
    EXPECT_FALSE(runner->carryingShield);
    pickup.shieldName = "Tower Shield";
    EXPECT_FALSE(behaviour.setObjectEquippedStateOnInventory(hero, true));
}

// A shield pickup found by a player whose manager does not keep picked weapons in the inventory:
// the manager equips the shield at once and the whole pickup is taken and leaves the level; a
// player without a manager takes it too; a character that is not the player cannot.
TEST_F(Shields, AShieldPickupIsEquippedAtOnceWhenPickedWeaponsAreNotStored) {
    shieldTemplate("Round Shield", 0.8f);
    auto& registry = hero->addComponent<playerComponentsManager>();
    registry.mainMeleeWeaponsGrabbedManager = manager;
    manager->storePickedWeaponsOnInventory = false;
    step(1);
    const auto makePickup = [this](const std::string& name) {
        SceneObject& o = object(name);
        auto& p = o.addComponent<pickUpObject>();
        p.amount = 2;
        p.inventoryObjectManager = &o.addComponent<inventoryObject>();
        auto& kind = o.addComponent<meleeShieldPickup>();
        kind.shieldName = "Round Shield";
        kind.mainPickupObject = &p;
        return &kind;
    };
    meleeShieldPickup* kind = makePickup("Shield Pickup");
    kind->finderIsPlayer = true;
    kind->player = hero;
    ASSERT_TRUE(kind->checkIfCanBePicked());
    EXPECT_EQ(kind->amountTaken, 2);
    EXPECT_FALSE(kind->storePickedShieldsOnInventory);
    EXPECT_EQ(manager->getCurrentShieldName(), "Round Shield");
    EXPECT_TRUE(runner->carryingShield);
    const Ref<meleeShieldPickup> taken = kind;
    kind->confirmTakePickup();
    step(1);
    EXPECT_FALSE(taken);  // removed from the level

    SceneObject& stranger = object("Stranger");
    meleeShieldPickup* other = makePickup("Other Pickup");
    other->finderIsPlayer = true;
    other->player = &stranger;
    EXPECT_TRUE(other->checkIfCanBePicked());
    other->finderIsPlayer = false;
    EXPECT_FALSE(other->checkIfCanBePicked());
}

// With no weapon in hand, raising the shield arms the invisible shield-only weapon; taking the
// shield off puts that weapon away and leaves the hands empty (it is not armed again).
TEST_F(Shields, TakingOffAShieldHeldWithoutAWeaponLeavesTheHandsEmpty) {
    shieldTemplate("Round Shield", 1);
    grabPhysicalObjectMeleeAttackSystem& grip = makeSword({});
    grip.weaponName = "Shield Grip";
    grip.weaponInfoName = "Shield Grip";
    grip.canUseBlock = true;
    grip.sceneObject().setActive(false);
    manager->meleeWeaponPrefabInfoList.push_back({"Shield Grip", &grip.sceneObject(), 0});
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = "Shield Grip";
    profile.isEmptyWeaponToUseOnlyShield = true;
    profile.weaponCanUseShield = true;
    runner->grabbedWeaponInfoList = {profile};
    runner->shieldCanBeUsedWithoutMeleeWeapon = true;
    step(1);
    manager->toggleDrawOrSheatheShield("Round Shield");
    step(30);
    ASSERT_TRUE(runner->carryingObject);
    EXPECT_TRUE(runner->shieldActive);
    ASSERT_NE(runner->getCurrentGrabPhysicalObjectMeleeAttackSystem(), nullptr);
    EXPECT_EQ(runner->getCurrentGrabPhysicalObjectMeleeAttackSystem()->weaponName, "Shield Grip");

    EXPECT_TRUE(manager->unequipeShield("Round Shield"));
    step(30);
    EXPECT_FALSE(runner->carryingObject);
    EXPECT_FALSE(runner->carryingShield);
    EXPECT_FALSE(runner->shieldActive);
}
