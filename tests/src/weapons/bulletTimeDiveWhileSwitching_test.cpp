// The bullet-time dive asked for with a firearm in hand waits while the weapons change, and
// starts once the new weapon is in hand.
#include <gtest/gtest.h>

#include "src/character/body/bulletTimeFiringSystem.h"
#include "src/character/controller/playerController.h"
#include "weaponScene.h"

namespace {

// Checks that a bullet-time dive limited to firearm use is refused on every frame of a weapon
// change and accepted afterwards. The fixture links the controller, the weapons manager and the
// dive to each other, then draws the first weapon, so the dive's firearm condition is met before
// the change starts.
class DiveWhileSwitching : public WeaponScene {
  protected:
    playerController* body = nullptr;
    bulletTimeFiringSystem* dive = nullptr;

    void SetUp() override {
        build();
        body = &hero->addComponent<playerController>();
        // With the controller disabled, the grounded state is given by hand.
        body->setEnabled(false);
        body->playerOnGround = true;
        body->weaponsManager = weapons;
        weapons->playerControllerManager = body;
        dive = &hero->addComponent<bulletTimeFiringSystem>();
        dive->setEnabled(false);
        dive->mainPlayerController = body;
        dive->mainPlayerWeaponsManager = weapons;
        dive->useOnlyWhenUsingFireWeapons = true;
        drawAndWait();
        ASSERT_TRUE(body->isPlayerUsingWeapons());
    }
};

TEST_F(DiveWhileSwitching, TheDiveWaitsForTheWeaponChangeToEnd) {
    weapons->inputNextWeapon();
    step(1);
    ASSERT_TRUE(weapons->weaponsAreMoving());
    // The limit of 300 steps, five seconds at 60 a second, makes a change that never ends fail the
    // test instead of hanging it.
    for (int i = 0; i < 300 && weapons->weaponsAreMoving(); ++i) {
        dive->inputSetTimeBullettFiring();
        ASSERT_FALSE(dive->movementActive) << "refused while the weapons change";
        step(1);
    }
    // The change can be over while the new weapon is still moving into the hand, so this second
    // wait comes before the last request.
    for (int i = 0; i < 300 && weapons->currentWeaponIsMoving(); ++i) step(1);
    ASSERT_TRUE(rifle->carryingWeapon);
    dive->inputSetTimeBullettFiring();
    EXPECT_TRUE(dive->movementActive) << "the new weapon is in hand";
}

}  // namespace
