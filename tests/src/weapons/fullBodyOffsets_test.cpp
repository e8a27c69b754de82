// The held weapon's full-body-awareness offsets: refreshed per situation from the third-person
// record (zero outside that view), mirrored for the left weapon of a pair, replaced by a named
// aim set, and applied to the walk pose when the view is switched on.
#include <gtest/gtest.h>

#include "weaponScene.h"

namespace {

using engine::Vector3;

class FullBodyOffsets : public WeaponScene {};

TEST_F(FullBodyOffsets, RefreshesFollowTheViewThePairAndTheNamedAimSet) {
    build();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    third.FBAWalkPositionOffset = {0.3f, 1.5f, 0.2f};
    third.FBAAimPositionOffset = {0.15f, 1.5f, 0.25f};
    third.overrideFBAValuesForOffset = true;

    // Outside full-body awareness a refresh leaves zero and no override.
    pistol->currentFBAWalkPositionOffset = {9, 9, 9};
    pistol->checkIfAddFBAWalkPositionOffset();
    EXPECT_EQ(pistol->currentFBAWalkPositionOffset, Vector3::zero());
    EXPECT_FALSE(pistol->overrideFBAValuesForOffset);

    pistol->setFullBodyAwarenessActiveState(true);
    EXPECT_TRUE(pistolGun->fullBodyAwarenessActive);
    pistol->checkIfAddFBAWalkPositionOffset();
    EXPECT_EQ(pistol->currentFBAWalkPositionOffset, Vector3(0.3f, 1.5f, 0.2f));
    EXPECT_TRUE(pistol->overrideFBAValuesForOffset);

    // The left weapon of a pair: x becomes the negative square, whatever its sign; its aim uses
    // the walk offsets.
    pistol->usingDualWeapon = true;
    pistol->usingRightHandDualWeapon = false;
    for (float x : {0.3f, -0.3f}) {
        third.FBAWalkPositionOffset.x = x;
        pistol->checkIfAddFBAWalkPositionOffset();
        EXPECT_NEAR(pistol->currentFBAWalkPositionOffset.x, -0.09f, 1e-6f) << x;
    }
    pistol->checkIfAddFBAAimPositionOffset();
    EXPECT_NEAR(pistol->currentFBAAimPositionOffset.y, 1.5f, 1e-6f);
    EXPECT_NEAR(pistol->currentFBAAimPositionOffset.z, 0.2f, 1e-6f);
    pistol->usingDualWeapon = false;

    // A named aim set replaces the aim offsets; an unknown name keeps the set in use.
    IKWeaponSystem::FBAAimInfo scope;
    scope.Name = "Scope";
    scope.FBAAimPositionOffset = {0, 1.6f, 0.1f};
    third.FBAAimInfoList = {scope};
    pistol->setNewFBAAimInfo("Scope");
    pistol->setNewFBAAimInfo("Missing");
    pistol->checkIfAddFBAAimPositionOffset();
    EXPECT_EQ(pistol->currentFBAAimPositionOffset, Vector3(0, 1.6f, 0.1f));
    pistol->setRegularFBAAimInfo();
    pistol->checkIfAddFBAAimPositionOffset();
    EXPECT_EQ(pistol->currentFBAAimPositionOffset, Vector3(0.15f, 1.5f, 0.25f));

    // The edit-time reset keeps the run and obstacle offsets.
    third.FBARunPositionOffset = {1, 2, 3};
    third.FBAObstaclePositionOffset = {4, 5, 6};
    pistol->resetFBAValues();
    EXPECT_EQ(third.FBAWalkPositionOffset, Vector3::zero());
    EXPECT_EQ(third.FBARunPositionOffset, Vector3(1, 2, 3));
    EXPECT_EQ(third.FBAObstaclePositionOffset, Vector3(4, 5, 6));
}

TEST_F(FullBodyOffsets, SwitchingTheViewOnPutsTheWeaponExactlyAtItsWalkOffset) {
    build();
    drawAndWait();
    IKWeaponSystem* held = weapons->currentIKWeapon.get();
    IKWeaponSystem::IKWeaponInfo& third = held->thirdPersonWeaponInfo;
    third.FBAWalkPositionOffset = {0.25f, 1.56f, 0.3f};
    third.overrideFBAValuesForOffset = true;
    held->setFullBodyAwarenessActiveState(true);
    held->updateWeaponWalkPositionToFullBodyAwarenessState(true);
    step(10);
    EXPECT_LT(
        Vector3::distance(held->weaponTransformRef().localPosition(), Vector3(0.25f, 1.56f, 0.3f)),
        1e-4f);
    // Off again: the plain walk pose.
    held->setFullBodyAwarenessActiveState(false);
    held->updateWeaponWalkPositionToFullBodyAwarenessState(false);
    step(10);
    EXPECT_LT(Vector3::distance(held->weaponTransformRef().localPosition(),
                                third.walkPosition->localPosition()),
              1e-4f);
}

}  // namespace
