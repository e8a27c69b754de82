// The player of every level, built without its areas: the weapons manager reads inventory-fed
// reserves through the player's own inventory, while the pistol and the rifle keep their own
// reserves (only the depot's armoury feeds the pistol from the inventory, for its stay there).
#include <gtest/gtest.h>

#include "content/items/demoItemCatalog.h"
#include "content/levels/compound/compoundLevel.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "content/scenes/levelBuilder.h"
#include "content/weapons/fireWeapons.h"
#include "engine/physics/physicsTypes.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObjectGiver.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class PlayerWeaponsInventory : public testing_support::DemoLevelFixture,
                               public testing::WithParamInterface<const char*> {
  protected:
    PlayerWeaponsInventory() : DemoLevelFixture(GetParam()) {}
    void SetUp() override {
        // No area of the level is built: only the player and the ground.
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        // The inventory sets its slots up on its first frame, after the level's.
        step(10);
        weapons = player->getComponent<playerWeaponsManager>();
        auto* registry = player->getComponent<playerComponentsManager>();
        inventory = registry ? registry->getInventoryManager() : nullptr;
        ASSERT_NE(weapons, nullptr);
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
    int carried() const { return inventory->getInventoryObjectAmountByName(content::kPistolAmmo); }

    playerWeaponsManager* weapons = nullptr;
    inventoryManager* inventory = nullptr;
};

TEST_P(PlayerWeaponsInventory, AnInventoryFedPistolCountsAndSpendsTheCarriedCartridges) {
    EXPECT_EQ(weapons->mainInventoryManager.get(), inventory);
    playerWeaponSystem* pistol = weapons->getWeaponSystemByName(content::kPistolWeapon.name);
    playerWeaponSystem* rifle = weapons->getWeaponSystemByName(content::kRifleWeapon.name);
    ASSERT_NE(pistol, nullptr);
    ASSERT_NE(rifle, nullptr);
    // Both weapons keep their own reserves: the level's ammunition is as it was.
    for (playerWeaponSystem* gun : {pistol, rifle})
        EXPECT_FALSE(gun->isUseRemainAmmoFromInventoryActive());
    EXPECT_EQ(pistol->weaponSettings.remainAmmo, content::kPistolWeapon.reserve);
    EXPECT_EQ(rifle->weaponSettings.remainAmmo, content::kRifleWeapon.reserve);

    // Fed from the inventory, the pistol's reserve is the carried count: none at first, then
    // two boxes, and a reload takes its rounds out of the boxes.
    weaponInfo& w = pistol->weaponSettings;
    w.ammoName = content::kPistolAmmo;
    w.useRemainAmmoFromInventory = true;
    weapons->setWeaponRemainAmmoFromInventory(*pistol);
    EXPECT_EQ(w.remainAmmo, 0);
    ASSERT_TRUE(inventoryObjectGiver::giveInventoryObjectToCharacter(
        player, content::kPistolAmmo, 24, nullptr, 0, 0, engine::ForceMode::Impulse, 0, false,
        false, false));
    weapons->setWeaponRemainAmmoFromInventory(*pistol);
    EXPECT_EQ(w.remainAmmo, 24);
    w.clipSize = 4;
    pistol->checkRemainAmmo();
    EXPECT_EQ(w.clipSize, content::kPistolWeapon.magazine);
    EXPECT_EQ(w.remainAmmo, 16);
    EXPECT_EQ(carried(), 16);
}

TEST_P(PlayerWeaponsInventory, TheInventoryEquipsFireWeaponsThroughThePlayersWeaponsManager) {
    EXPECT_EQ(inventory->weaponsManager.get(), weapons);
    // A pistol carried in the inventory and equipped from it is the manager's pistol.
    ASSERT_TRUE(inventoryObjectGiver::giveInventoryObjectToCharacter(
        player, content::kPistol, 1, nullptr, 0, 0, engine::ForceMode::Impulse, 0, false, false,
        false));
    inventory->equipObjectByNameWithoutCheckIfEquipped(content::kPistol);
    EXPECT_EQ(inventory->currentIKWeaponSystem.get(),
              weapons->getIKWeaponSystem(content::kPistolWeapon.name));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlayerWeaponsInventory,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel));

}  // namespace
