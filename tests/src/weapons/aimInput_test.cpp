// The aim handlers: their gates (no new aim in the air where that is not allowed, though an aim
// can always end there) and the aim input that brings an undrawn weapon out aimed.
#include <gtest/gtest.h>

#include "weaponScene.h"

namespace {

class AimInput : public WeaponScene {};

TEST_F(AimInput, InTheAirAnAimCannotStartButCanEnd) {
    build();
    weapons->canAimOnAirThirdPerson = false;
    drawAndWait();
    weapons->playerOnGround = false;
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold ? "hold to aim" : "aim toggle");
        if (hold)
            weapons->inputStartOrStopAimWeapon(true);
        else
            weapons->inputAimWeapon();
        EXPECT_FALSE(weapons->aimingInThirdPerson);
        EXPECT_FALSE(weapons->aimModeInputPressed);
    }
    // Aimed on the ground, the aim still ends in the air.
    weapons->playerOnGround = true;
    weapons->inputAimWeapon();
    step(30);
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    weapons->playerOnGround = false;
    weapons->inputAimWeapon();
    EXPECT_FALSE(weapons->aimingInThirdPerson);
}

TEST_F(AimInput, WithNothingDrawnTheAimInputDrawsAndAimsOnlyWhereAllowed) {
    build();
    weapons->inputAimWeapon();
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
    EXPECT_FALSE(weapons->aimingInThirdPerson);

    weapons->drawAndAimWeaponIfFireButtonPressed = true;
    weapons->aimModeInputPressed = false;
    weapons->inputAimWeapon();
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    EXPECT_TRUE(weapons->aimModeInputPressed);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
}

}  // namespace
