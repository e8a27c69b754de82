// A drawn dual pair leaves both hands when a ledge is grabbed and is drawn again, as a pair,
// when the climb hands the motor back; a pistol drawn or still being drawn at the grab is put
// away and drawn again after the climb.
#include <gtest/gtest.h>

#include <string>

#include "content/weapons/fireWeapons.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/src/locomotion/ledgeScene.h"

namespace {

class LedgeWeapons : public LedgeScene {
  protected:
    playerWeaponsManager* weapons = nullptr;
    IKWeaponSystem* pistol = nullptr;
    IKWeaponSystem* rifle = nullptr;

    void settle() {
        auto busy = [this] {
            return weapons->changingWeapon || pistol->moving || rifle->moving ||
                   (weapons->currentIKWeapon && weapons->currentIKWeapon->moving);
        };
        for (int i = 0; i < 900 && busy(); ++i) step(1);
    }
    bool pairDrawn() const {
        return weapons->usingDualWeapon && pistol->carryingWeapon && rifle->carryingWeapon &&
               weapons->carryingWeaponInThirdPerson;
    }
};

TEST_F(LedgeWeapons, APairPutAwayOnTheGrabIsDrawnAgainAsAPairAfterTheClimb) {
    build(3.0f, 1.45f);
    // No ledge is looked for while the pair is drawn on the floor.
    climber->climbLedgeActive = false;
    engine::Transform& aim = object("Aim", &character->transform()).transform();
    aim.setLocalPosition({0, 1.5f, 0});
    weapons = &content::addFireWeapons(*character, aim);
    pistol = weapons->weaponsList[0].get();
    rifle = weapons->weaponsList[1].get();
    engine::Transform* parent = weapons->weaponsParent.get();
    engine::Transform& right = object("Right Hand Walk", parent).transform();
    right.setLocalPosition({0.3f, -0.1f, 0.35f});
    engine::Transform& left = object("Left Hand Walk", parent).transform();
    left.setLocalPosition({-0.3f, -0.1f, 0.35f});
    pistol->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.walkPosition = &right;
    rifle->thirdPersonWeaponInfo.leftHandDualWeaponInfo.walkPosition = &left;
    climber->weaponsManager = weapons;
    climber->keepWeaponsOnLedgeDetected = true;
    climber->drawWeaponsAfterClimbLedgeIfPreviouslyCarried = true;
    climber->autoClimbInThirdPerson = true;
    step(1);
    weapons->changeDualWeapons("Pistol", "Rifle");
    settle();
    ASSERT_TRUE(pairDrawn());

    // Back in the air in front of the wall, with the ledge search on.
    character->transform().setPosition({0, 1.45f, 0});
    body->setVelocity({0, 0, 0});
    climber->climbLedgeActive = true;
    for (int i = 0; i < 30 && !climber->climbingLedge; ++i) step(1);
    ASSERT_TRUE(climber->climbingLedge);
    // Both hands are empty at once, and the pair is remembered.
    EXPECT_FALSE(pistol->carryingWeapon || rifle->carryingWeapon);
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    EXPECT_TRUE(weapons->isUsingDualWeaponsPreviously());

    for (int i = 0; i < 400 && climber->climbingLedge; ++i) step(1);
    ASSERT_FALSE(climber->climbingLedge);
    settle();
    EXPECT_TRUE(pairDrawn());
    EXPECT_FALSE(weapons->isUsingDualWeaponsPreviously());
}

// Whether the pistol is in the hand or still on its way there when the ledge is grabbed, the
// character counts as using weapons: the grab puts it away and the climb's end draws it again.
class LedgeSinglePistol : public LedgeWeapons, public testing::WithParamInterface<bool> {};

TEST_P(LedgeSinglePistol, isPutAwayOnTheGrabAndDrawnAgainAfterTheClimb) {
    const bool stillDrawing = GetParam();
    build(3.0f, 1.45f);
    climber->climbLedgeActive = false;
    engine::Transform& aim = object("Aim", &character->transform()).transform();
    aim.setLocalPosition({0, 1.5f, 0});
    weapons = &content::addFireWeapons(*character, aim);
    pistol = weapons->weaponsList[0].get();
    rifle = weapons->weaponsList[1].get();
    climber->weaponsManager = weapons;
    climber->keepWeaponsOnLedgeDetected = true;
    climber->drawWeaponsAfterClimbLedgeIfPreviouslyCarried = true;
    climber->autoClimbInThirdPerson = true;
    step(1);

    character->transform().setPosition({0, 1.45f, 0});
    body->setVelocity({0, 0, 0});
    // A slow draw is still on its way when the character reaches the ledge.
    if (stillDrawing) pistol->thirdPersonWeaponInfo.drawWeaponMovementSpeed = 0.1f;
    weapons->inputDrawWeapon();
    if (!stillDrawing) settle();
    ASSERT_TRUE(weapons->carryingWeaponInThirdPerson);
    ASSERT_EQ(pistol->carryingWeapon, !stillDrawing);
    character->transform().setPosition({0, 1.45f, 0});
    body->setVelocity({0, 0, 0});
    climber->climbLedgeActive = true;
    for (int i = 0; i < 30 && !climber->climbingLedge; ++i) step(1);
    ASSERT_TRUE(climber->climbingLedge);
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    pistol->thirdPersonWeaponInfo.drawWeaponMovementSpeed = 2;

    for (int i = 0; i < 400 && climber->climbingLedge; ++i) step(1);
    ASSERT_FALSE(climber->climbingLedge);
    settle();
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    EXPECT_TRUE(pistol->carryingWeapon);
}

INSTANTIATE_TEST_SUITE_P(LedgeWeapons, LedgeSinglePistol, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "stillBeingDrawn" : "inTheHand");
                         });

}  // namespace
