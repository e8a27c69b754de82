// The melee weapons manager's inventory hooks: an equip of a weapon not carried yet records it
// parked and undrawn while another weapon is in hand; an equip with the hand free draws it; an
// unequip takes the weapon out of the hand, leaves it in the world or hides it, keeps the entry
// not carried and moves the current index to the highest carried entry.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/sceneObject.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "tests/src/melee/meleeScene.h"

using engine::SceneObject;

class MeleeInventoryHooks : public MeleeScene {
  protected:
    meleeWeaponsGrabbedManager* manager = nullptr;

    void SetUp() override {
        makeHero();
        manager = &hero->addComponent<meleeWeaponsGrabbedManager>();
        manager->playerGameObject = hero;
        manager->mainGrabObjects = grab;
        manager->mainGrabbedObjectMeleeAttackSystem = runner;
        runner->mainMeleeWeaponsGrabbedManager = manager;
        manager->meleeWeaponGrabbedInfoList.reserve(8);
        for (const char* name : {"Sword", "Axe"}) {
            SceneObject& t = SceneObject::createTemplate(name);
            t.addComponent<engine::Rigidbody>().setIsKinematic(true);
            t.addComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 1));
            auto& weapon = t.addComponent<grabPhysicalObjectMeleeAttackSystem>();
            weapon.weaponName = name;
            weapon.attackInfoList = {attack("Regular", 10, 0.5f, 0.1f, 0.4f)};
            auto& physical = t.addComponent<grabPhysicalObjectSystem>();
            physical.mainGrabPhysicalObjectMeleeAttackSystem = &weapon;
            physical.isMeleeWeapon = true;
            physical.IKSystemEnabled = false;
            manager->meleeWeaponPrefabInfoList.push_back(
                {name, &t, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
        }
        step(1);
    }

    meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo* entry(const std::string& name) {
        for (auto& e : manager->meleeWeaponGrabbedInfoList)
            if (e.Name == name) return &e;
        return nullptr;
    }
};

TEST_F(MeleeInventoryHooks, EquippingRecordsOrDrawsAndUnequippingKeepsTheEntryNotCarried) {
    EXPECT_FALSE(manager->equipMeleeWeapon("Mace", true));
    EXPECT_FALSE(manager->equipMeleeWeapon("Mace", false));
    EXPECT_FALSE(manager->equipMeleeWeaponPaused);

    // Nothing carried: the sword is recorded, parked and not drawn.
    ASSERT_TRUE(manager->equipMeleeWeapon("Sword", false));
    ASSERT_NE(entry("Sword"), nullptr);
    EXPECT_FALSE(entry("Sword")->weaponStored->activeSelf());
    EXPECT_FALSE(runner->carryingObject);
    // Equipped again with the hand free: drawn, and the flag stays set.
    ASSERT_TRUE(manager->equipMeleeWeapon("Sword", true));
    step(2);
    EXPECT_TRUE(runner->carryingObject);
    EXPECT_TRUE(manager->equipMeleeWeaponPaused);

    // The axe while the sword is in hand: recorded, not switched to.
    ASSERT_TRUE(manager->equipMeleeWeapon("Axe", false));
    step(2);
    ASSERT_NE(entry("Axe"), nullptr);
    EXPECT_EQ(manager->getCurrentWeaponName(), "Sword");
    EXPECT_EQ(manager->meleeWeaponGrabbedInfoList.size(), 2u);

    // Unequipping the sword in hand with the object left in the world.
    SceneObject* sword = entry("Sword")->weaponStored.get();
    ASSERT_TRUE(manager->unEquipMeleeWeapon("Sword", true));
    EXPECT_FALSE(runner->carryingObject);
    EXPECT_TRUE(sword->activeSelf());
    EXPECT_FALSE(entry("Sword")->carryingWeapon);
    EXPECT_FALSE(manager->isCurrentMeleeWeaponSheathedOrCarried());
    EXPECT_EQ(manager->currentWeaponIndex, 1);

    // Unequipping the axe hides it; with nothing carried the index is the last one.
    ASSERT_TRUE(manager->unEquipMeleeWeapon("Axe", false));
    EXPECT_FALSE(entry("Axe")->weaponStored->activeSelf());
    EXPECT_EQ(manager->currentWeaponIndex, 1);
    EXPECT_FALSE(manager->unEquipMeleeWeapon("Mace", false));
}
