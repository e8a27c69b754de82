// Choosing weapons by name and by list position, the quick third-person draw and change, the
// computer brains' draw and holster requests, and the draw-path switches restored to their
// first-frame values.
#include <gtest/gtest.h>

#include "tests/src/weapons/weaponScene.h"

namespace {

class SelectByName : public WeaponScene {
  protected:
    void waitStill() {
        for (int i = 0; i < 300 && weapons->currentWeaponIsMoving(); ++i) step(1);
    }
};

TEST_F(SelectByName, ANameSelectsDrawsOrChangesAndAnUnownedNameDoesNothing) {
    build();
    weapons->selectWeaponByName("Rifle", false);
    EXPECT_EQ(weapons->currentWeaponName, "Rifle");
    EXPECT_FALSE(weapons->isUsingWeapons());
    weapons->selectWeaponByName("Shotgun", true);
    EXPECT_EQ(weapons->currentWeaponName, "Rifle");
    pistol->weaponEnabled = false;
    weapons->selectWeaponByName("Pistol", true);  // listed, not owned
    EXPECT_EQ(weapons->currentWeaponName, "Rifle");
    pistol->weaponEnabled = true;

    // With drawing: the selected weapon is drawn.
    weapons->selectWeaponByName("Rifle", true);
    EXPECT_TRUE(weapons->isUsingWeapons());
    waitStill();
    // A drawn weapon: another name starts the change sequence, which ends with it drawn.
    weapons->selectWeaponByName("Pistol", false);
    EXPECT_TRUE(weapons->changingWeapon);
    for (int i = 0; i < 600 && weapons->changingWeapon; ++i) step(1);
    waitStill();
    EXPECT_EQ(weapons->currentWeaponName, "Pistol");
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
}

TEST_F(SelectByName, TheQuickChangeSwapsTheDrawnWeaponAtOnce) {
    build();
    weapons->setUseQuickDrawWeaponState(true);
    weapons->quickDrawWeaponThirdPersonAction();
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    EXPECT_TRUE(pistol->carryingWeapon);
    weapons->selectWeaponByName("Rifle", false);
    EXPECT_FALSE(weapons->changingWeapon);
    EXPECT_EQ(weapons->currentWeaponName, "Rifle");
    EXPECT_TRUE(rifle->carryingWeapon);
    EXPECT_FALSE(pistol->carryingWeapon);
    weapons->quickKeepWeaponThirdPersonAction();
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    EXPECT_FALSE(rifle->carryingWeapon);
    weapons->setOriginalUseQuickDrawWeaponState();
    EXPECT_FALSE(weapons->useQuickDrawWeapon);
}

TEST_F(SelectByName, BrainRequestsDrawOnlyWhatIsNotDrawnAndListPositionsPickByKey) {
    build();
    weapons->keepWeaponAIInput();  // nothing drawn: nothing to holster
    EXPECT_FALSE(weapons->isUsingWeapons());
    weapons->drawWeaponAIInput();
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    waitStill();
    weapons->drawWeaponAIInput();  // already drawn: stays
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    weapons->keepWeaponAIInput();
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    waitStill();

    EXPECT_FALSE(weapons->setNextWeaponAvailableToIndex(5));
    pistol->setCurrentWeaponState(false);
    EXPECT_TRUE(weapons->setNextWeaponAvailableToIndex(0));  // from key 1 to key 2
    EXPECT_TRUE(rifle->currentWeapon);
    weapons->setFirstWeaponAvailable();
    EXPECT_TRUE(pistol->currentWeapon);
    EXPECT_FALSE(rifle->currentWeapon);
}

}  // namespace
