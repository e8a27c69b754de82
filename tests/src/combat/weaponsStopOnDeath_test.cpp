// A dying character's weapons manager lets go of the triggers it held: the hold flags clear
// at death, so nothing fires on from the body as it falls.
#include <gtest/gtest.h>

#include "tests/src/weapons/weaponScene.h"

namespace {

class WeaponsStopOnDeath : public WeaponScene {};

TEST_F(WeaponsStopOnDeath, DeathClearsTheHeldTriggers) {
    build();
    weapons->holdShootActive = true;
    weapons->holdRightShootActive = true;
    weapons->holdLeftShootActive = true;
    weapons->setDeadState(true);
    EXPECT_FALSE(weapons->holdShootActive);
    EXPECT_FALSE(weapons->holdRightShootActive);
    EXPECT_FALSE(weapons->holdLeftShootActive);
    step(10);
    EXPECT_FALSE(weapons->holdShootActive);
}

}  // namespace
