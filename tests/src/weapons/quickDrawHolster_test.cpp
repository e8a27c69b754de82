// The quick third-person draw and holster: through the manager's quick actions the weapon is in
// the hands or in its holster at once; a quick holster lets go only the hands that hold the
// weapon (the side's own hand for one of a pair), and from an action the hands drop their
// weights where they are.
#include <gtest/gtest.h>

#include "weaponScene.h"

namespace {

using engine::Vector3;
using Hand = IKWeaponSystem::IKWeaponsPosition;

class QuickDrawHolster : public WeaponScene {
  protected:
    Vector3 local() const { return pistol->weaponTransformRef().localPosition(); }
};

TEST_F(QuickDrawHolster, WithQuickDrawTheWeaponIsInTheHandsAndBackInItsHolsterAtOnce) {
    build();
    weapons->useQuickDrawWeapon = true;
    const IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    weapons->inputDrawWeapon();
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    EXPECT_TRUE(pistol->carryingWeapon);
    EXPECT_FALSE(pistol->moving);
    EXPECT_EQ(pistol->currentDrawPositionTransform.get(), third.walkPosition.get());
    EXPECT_LT(Vector3::distance(local(), third.walkPosition->localPosition()), 1e-5f);
    EXPECT_TRUE(pistolGun->carryingWeaponInThirdPerson);

    weapons->inputDrawWeapon();
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    EXPECT_FALSE(pistol->carryingWeapon);
    EXPECT_EQ(pistol->weaponTransformRef().parent(), pistol->holsterParent.get());
    EXPECT_LT(Vector3::distance(local(), third.keepPosition->localPosition()), 1e-5f);
    for (const Hand& hand : third.handsInfo) {
        EXPECT_FALSE(hand.handInPositionToAim);
        EXPECT_EQ(hand.targetValue, 0);
    }
}

TEST_F(QuickDrawHolster, AQuickHolsterOfALeftPairWeaponLetsOnlyItsOwnHandGo) {
    build();
    drawAndWait();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    engine::Transform& mount = object("Left Mount", &hero->transform()).transform();
    mount.setLocalPosition(Vector3(-0.3f, 1.1f, 0.2f));
    pistol->leftHandMountPoint = &mount;
    engine::Transform& follower = object("Left Follower", &hero->transform()).transform();
    Hand pairHand;
    pairHand.limb = 2;
    pairHand.usedToDrawWeapon = true;
    pairHand.waypointFollower = &follower;
    pairHand.HandIKWeight = 1;
    pairHand.handInPositionToAim = true;
    third.leftHandDualWeaponInfo.handsInfo = {pairHand};
    for (Hand& hand : third.handsInfo) hand.handInPositionToAim = true;
    pistol->setUsingDualWeaponState(true);
    pistol->setUsingRightHandDualWeaponState(false);

    pistol->quickKeepWeaponThirdPerson();
    const Hand& left = third.leftHandDualWeaponInfo.handsInfo[0];
    EXPECT_FALSE(left.handInPositionToAim);
    EXPECT_EQ(left.transformFollowByHand.get(), &follower);
    EXPECT_LT(Vector3::distance(follower.position(), mount.position()), 1e-5f);
    for (const Hand& hand : third.handsInfo) EXPECT_TRUE(hand.handInPositionToAim);

    // From an action: the weight drops where the hand is, and the explicit pause ends.
    third.leftHandDualWeaponInfo.handsInfo[0].handInPositionToAim = true;
    third.leftHandDualWeaponInfo.handsInfo[0].HandIKWeight = 1;
    follower.setPosition(Vector3(5, 5, 5));
    pistol->IKPausedOnHandsActive = true;
    pistol->quickKeepWeaponThirdPersonAction();
    EXPECT_FALSE(left.handInPositionToAim);
    EXPECT_EQ(left.HandIKWeight, 0);
    EXPECT_EQ(follower.position(), Vector3(5, 5, 5));
    EXPECT_FALSE(pistol->IKPausedOnHandsActive);
}

}  // namespace
