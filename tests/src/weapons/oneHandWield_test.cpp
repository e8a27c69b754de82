// Switching the drawn weapon between a two-hand and a one-hand grip.
#include <gtest/gtest.h>

#include "weaponScene.h"

namespace {

using engine::Vector3;

class OneHandWield : public WeaponScene {};

TEST_F(OneHandWield, TheFreeHandLetsGoAndTheWeaponMovesToTheGripHandsPoseAndBack) {
    build();
    IKWeaponSystem::IKWeaponInfo& info = rifle->thirdPersonWeaponInfo;
    engine::Transform& oneHandWalk =
        object("One Hand Walk", weapons->weaponsParent.get()).transform();
    oneHandWalk.setLocalPosition(Vector3(0.35f, -0.1f, 0.3f));
    info.rightHandDualWeaopnInfo.walkPosition = &oneHandWalk;
    IKWeaponSystem::IKWeaponsPosition right, left;
    right.limb = 3;
    right.usedToDrawWeapon = true;
    left.limb = 2;
    // The order fixes the indices read below: [0] is the right hand, limb 3, and [1] the left,
    // limb 2. Only the right one is marked as the drawing hand, and it is the one that keeps its
    // grip.
    info.handsInfo = {right, left};
    int rightEvents = 0;
    rifleGun->useEventOnSetDualWeapon = true;
    rifleGun->eventOnSetRightWeapon.addListener([&] { ++rightEvents; });

    weapons->selectWeaponByNumberKey(2);
    // At most 300 steps, so a weapon that never comes to rest ends the loop instead of hanging the
    // test.
    for (int i = 0; i < 300 && (weapons->changingWeapon || rifle->moving); ++i) step(1);
    drawAndWait();
    ASSERT_EQ(weapons->currentIKWeapon.get(), rifle);

    weapons->inputSetCurrentWeaponAsOneOrTwoHandsWield();
    // No step has run since the input, so the flags, the event and the hand targets must change
    // within the call. Only the move to the new pose needs frames.
    EXPECT_TRUE(rifle->usingWeaponAsOneHandWield);
    EXPECT_TRUE(rifle->usingDualWeapon);
    EXPECT_TRUE(rifle->usingRightHandDualWeapon);
    EXPECT_TRUE(rifleGun->usingDualWeapon);
    EXPECT_EQ(rightEvents, 1);
    EXPECT_TRUE(info.handsInfo[1].ignoreIKWeight);
    EXPECT_FALSE(info.handsInfo[0].ignoreIKWeight);
    // Only the first component drops, from 1 to 0, as the left hand lets go; it is back at 1 once
    // both hands hold the rifle.
    EXPECT_EQ(rifle->handsIKTarget, engine::Vector2(0, 1));
    step(60);
    EXPECT_LT(Vector3::distance(rifle->transform().localPosition(), oneHandWalk.localPosition()),
              0.011f);
    // Aiming in one hand uses the same hand's pose set where it has one.
    EXPECT_EQ(rifle->currentDualWeaponInfo(), &info.rightHandDualWeaopnInfo);

    // The same input toggles back, again without a step for the flags.
    weapons->inputSetCurrentWeaponAsOneOrTwoHandsWield();
    EXPECT_FALSE(rifle->usingWeaponAsOneHandWield);
    EXPECT_FALSE(rifle->usingDualWeapon);
    EXPECT_FALSE(info.handsInfo[1].ignoreIKWeight);
    step(60);
    EXPECT_LT(
        Vector3::distance(rifle->transform().localPosition(), info.walkPosition->localPosition()),
        0.001f);
    EXPECT_EQ(rifle->handsIKTarget, engine::Vector2(1, 1));
    EXPECT_TRUE(info.handsInfo[1].handInPositionToAim);

    // Not while aiming.
    weapons->inputAimWeapon();
    // The rifle is already held in two hands here, so a flag that stays false means the toggle was
    // refused.
    weapons->inputSetCurrentWeaponAsOneOrTwoHandsWield();
    EXPECT_FALSE(rifle->usingWeaponAsOneHandWield);
}

}  // namespace
