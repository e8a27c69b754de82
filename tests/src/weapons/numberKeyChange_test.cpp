// Another weapon's number key with nothing drawn: a plain key press only selects that weapon, a
// quick-access slot (a single press draws) selects and draws it.
#include <gtest/gtest.h>

#include "tests/src/weapons/weaponScene.h"

namespace {

class NumberKeyChange : public WeaponScene {};

TEST_F(NumberKeyChange, AnotherWeaponsKeyWithNothingDrawnSelectsItAndAQuickSlotDrawsIt) {
    build();
    ASSERT_TRUE(pistol->currentWeapon);
    ASSERT_TRUE(weapons->selectWeaponByNumberKey(2));
    EXPECT_TRUE(rifle->currentWeapon);
    EXPECT_FALSE(pistol->currentWeapon);
    EXPECT_FALSE(weapons->changingWeapon);
    step(30);
    EXPECT_FALSE(weapons->isUsingWeapons());

    // Back to the pistol by its quick slot: the change draws it.
    weapons->changeToWeaponWithoutDoubleSelectionActive = true;
    ASSERT_TRUE(weapons->selectWeaponByNumberKey(1));
    weapons->changeToWeaponWithoutDoubleSelectionActive = false;
    EXPECT_TRUE(weapons->changingWeapon);
    for (int i = 0; i < 300 && weapons->changingWeapon; ++i) step(1);
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_TRUE(pistol->currentWeapon);
    EXPECT_TRUE(pistol->carryingWeapon);
    EXPECT_FALSE(rifle->carryingWeapon);
}

}  // namespace
