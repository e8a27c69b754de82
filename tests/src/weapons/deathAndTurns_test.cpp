// Death drops (all, the current one, or nothing while holstered with drop-only-if-using), the
// external drop that sticks for later deaths, turn-based mode's free shots with the firearms'
// own flags given back afterwards, and durability requests for weapons that are not owned.
#include <gtest/gtest.h>

#include "tests/src/weapons/weaponScene.h"

namespace {

class DeathAndTurns : public WeaponScene {};

TEST_F(DeathAndTurns, DeathDropsWhatItIsToldTo) {
    build();
    weapons->dropAllWeaponsWhenDie = true;
    weapons->dropWeaponsOnlyIfUsing = true;
    weapons->setDeadState(true);  // nothing drawn: nothing dropped
    EXPECT_TRUE(pistol->weaponEnabled);
    EXPECT_TRUE(rifle->weaponEnabled);
    weapons->setDeadState(false);
    weapons->dropWeaponsOnlyIfUsing = false;
    weapons->setIgnoreDropWeaponOnDeathState(true);
    weapons->setDeadState(true);
    EXPECT_TRUE(pistol->weaponEnabled);
    weapons->setIgnoreDropWeaponOnDeathState(false);
    weapons->setDeadState(false);
    weapons->setDeadState(true);
    EXPECT_TRUE(weapons->playerIsDead);
    EXPECT_FALSE(pistol->weaponEnabled);
    EXPECT_FALSE(rifle->weaponEnabled);
    EXPECT_EQ(weapons->getNumberOfWeaponsAvailable(), 0);
}

TEST_F(DeathAndTurns, AnExternalDropOfAllWeaponsStaysTheRuleForLaterDeaths) {
    build();
    weapons->dropAllWeaponsExternally();
    EXPECT_TRUE(weapons->dropAllWeaponsWhenDie);
    EXPECT_EQ(weapons->getNumberOfWeaponsAvailable(), 0);
}

TEST_F(DeathAndTurns, TurnBasedModeFiresFreelyAndGivesTheFlagsBack) {
    build();
    rifleGun->setIgnoreReloadAnimationAndDelayActiveState(true);  // set for another reason
    weapons->setTurnBasedCombatActionActiveState(true);
    EXPECT_TRUE(pistolGun->weaponSettings.infiniteAmmo);
    EXPECT_TRUE(pistolGun->ignoreUseAmmoActive);
    EXPECT_TRUE(pistolGun->ignoreReloadAnimationAndDelayActive);
    weapons->setTurnBasedCombatActionActiveState(false);
    EXPECT_FALSE(pistolGun->weaponSettings.infiniteAmmo);
    EXPECT_FALSE(pistolGun->ignoreUseAmmoActive);
    EXPECT_FALSE(pistolGun->ignoreReloadAnimationAndDelayActive);
    EXPECT_TRUE(rifleGun->ignoreReloadAnimationAndDelayActive);
    EXPECT_FALSE(rifleGun->ignoreUseAmmoActive);
}

TEST_F(DeathAndTurns, DurabilityRequestsNeedTheSwitchAndAnOwnedWeapon) {
    build();
    EXPECT_FLOAT_EQ(weapons->getDurabilityAmountStateOnObjectByName("Pistol"), -1);  // switch off
    weapons->checkDurabilityOnObjectEnabled = true;
    rifle->weaponEnabled = false;
    EXPECT_FLOAT_EQ(weapons->getDurabilityAmountStateOnObjectByName("Rifle"), -1);
    EXPECT_FLOAT_EQ(weapons->getDurabilityAmountStateOnObjectByName("Shotgun"), -1);
}

}  // namespace
