// Ammunition from outside the firearm: adds by name, to the current weapon or to all owned ones,
// reserves read from the inventory, and the change to the next weapon with ammunition when the
// current one runs dry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "src/items/inventory/inventoryManager.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class AmmoAdds : public WeaponScene {};

// An inventory whose item counts are set by the test (-1: the item is absent).
class CountingInventory : public inventoryManager {
  public:
    int count = -1;
    int getInventoryObjectAmountByName(const std::string&) override { return count; }
};

TEST_F(AmmoAdds, AddsGoByNameToTheCurrentOrToEveryOwnedWeaponInWholeUnits) {
    build();
    weaponInfo& p = pistolGun->weaponSettings;
    weaponInfo& r = rifleGun->weaponSettings;
    const int pistolReserve = p.remainAmmo, rifleReserve = r.remainAmmo;
    weapons->addAmmoToCurrentWeapon(2.9f);
    EXPECT_EQ(p.remainAmmo, pistolReserve + 2);
    EXPECT_EQ(r.remainAmmo, rifleReserve);

    // A listed weapon that is not owned still takes a named add, but not an add for all.
    rifle->weaponEnabled = false;
    weapons->AddAmmo(7, "Rifle");
    EXPECT_EQ(r.remainAmmo, rifleReserve + 7);
    weapons->AddAmmo(7, "rifle");  // names are exact here
    EXPECT_EQ(r.remainAmmo, rifleReserve + 7);
    weapons->addAmmoForAllWeapons(3.5f);
    EXPECT_EQ(p.remainAmmo, pistolReserve + 5);
    EXPECT_EQ(r.remainAmmo, rifleReserve + 7);

    // Queries answer only for owned weapons.
    r.useAmmoLimit = p.useAmmoLimit = true;
    EXPECT_FALSE(weapons->hasAmmoLimit("Rifle"));
    EXPECT_TRUE(weapons->hasAmmoLimit("Pistol"));
    EXPECT_EQ(weapons->getAmmoAmountToMaximumLimit("Rifle"), -1);
    EXPECT_EQ(weapons->getAllRemainAmmoOnWeapon("Rifle"), r.clipSize + r.remainAmmo);
    EXPECT_EQ(weapons->getAllRemainAmmoOnWeapon("Shotgun"), -1);
    p.ammoName = "Pistol Rounds";
    EXPECT_EQ(weapons->getWeaponNameByAmmoName("PISTOL ROUNDS"), "Pistol");
    EXPECT_EQ(weapons->getWeaponNameByAmmoName("Shells"), "");
}

TEST_F(AmmoAdds, AnAmountThatIsNotANumberAddsNothingAndAHugeOneFillsTheReserveWithoutWrapping) {
    build();
    weaponInfo& p = pistolGun->weaponSettings;
    const int reserve = p.remainAmmo;
    weapons->addAmmoToCurrentWeapon(std::nanf(""));
    weapons->addAmmoForAllWeapons(std::nanf(""));
    EXPECT_EQ(p.remainAmmo, reserve);
    weapons->addAmmoToCurrentWeapon(1e20f);
    EXPECT_EQ(p.remainAmmo, std::numeric_limits<int>::max());
    weapons->addAmmoForAllWeapons(1e20f);
    EXPECT_EQ(p.remainAmmo, std::numeric_limits<int>::max());
}

TEST_F(AmmoAdds, AnInventoryFedReserveIsTheItemCountAndNeverNegative) {
    build();
    auto& inventory = hero->addComponent<CountingInventory>();
    weapons->mainInventoryManager = &inventory;
    pistolGun->weaponSettings.useRemainAmmoFromInventory = true;
    for (const auto& [count, reserve] : {std::pair{14, 14}, std::pair{-1, 0}, std::pair{0, 0}}) {
        inventory.count = count;
        weapons->setWeaponRemainAmmoFromInventory(*pistolGun);
        EXPECT_EQ(pistolGun->weaponSettings.remainAmmo, reserve) << count;
    }
    // A firearm with its own reserve is left alone.
    const int own = rifleGun->weaponSettings.remainAmmo;
    weapons->setWeaponRemainAmmoFromInventory(*rifleGun);
    EXPECT_EQ(rifleGun->weaponSettings.remainAmmo, own);
    inventory.count = 9;
    EXPECT_EQ(weapons->getWeaponAmmoAmountFromInventory("Pistol"), 9);
    EXPECT_EQ(weapons->getWeaponAmmoAmountFromInventory("Shotgun"), -1);
}

TEST_F(AmmoAdds, AnEmptyWeaponChangesToTheNextKeyWithAmmunitionWrappingToOne) {
    build();
    weapons->weaponsSlotsAmount = 3;
    weapons->setNextOrPreviousWeapon(true);  // the rifle, on key 2
    drawAndWait();
    ASSERT_EQ(weapons->currentIKWeapon.get(), rifle);
    rifleGun->weaponSettings.clipSize = rifleGun->weaponSettings.remainAmmo = 0;

    // The pistol is empty too: the bounded search changes nothing.
    const int pistolMagazine = pistolGun->weaponSettings.clipSize;
    const int pistolReserve = pistolGun->weaponSettings.remainAmmo;
    pistolGun->weaponSettings.clipSize = pistolGun->weaponSettings.remainAmmo = 0;
    weapons->changeToNextWeaponWithAmmo();
    EXPECT_FALSE(weapons->changingWeapon);
    EXPECT_EQ(weapons->currentIKWeapon.get(), rifle);

    // Key 3 has no weapon; the search wraps to key 1, the pistol, and changes to it.
    pistolGun->weaponSettings.clipSize = pistolMagazine;
    pistolGun->weaponSettings.remainAmmo = pistolReserve;
    weapons->changeToNextWeaponWithAmmo();
    for (int i = 0; i < 300 && (weapons->changingWeapon || weapons->currentWeaponIsMoving()); ++i)
        step(1);
    EXPECT_EQ(weapons->currentIKWeapon.get(), pistol);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
}

TEST_F(AmmoAdds, AnEmptyWeaponCanRaiseItsCallbackInsteadOfChanging) {
    build();
    int raised = 0;
    weapons->useEventOnEmptyAmmoOnCurrentWeapon = true;
    weapons->eventOnEmptyAmmoOnCurrentWeapon.addListener([&] { ++raised; });
    weapons->changeToNextWeaponWithAmmo();
    weapons->checkWeaponStateOnEmptyAmmo();
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(weapons->changingWeapon);
    EXPECT_EQ(weapons->currentIKWeapon.get(), pistol);
}

}  // namespace
