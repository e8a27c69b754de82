// A shot's kick and its return: two movements at their own speeds; in full-body awareness the
// kick takes the offset of the aim-recoil or walk-recoil situation, its random part scaled by the
// record's multipliers, and the return lands on the matching carry offset; an aimed first-person
// kick keeps only the sway record's aiming share of its random part.
#include <gtest/gtest.h>

#include <algorithm>

#include "weaponScene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class RecoilKick : public WeaponScene {
  protected:
    Vector3 local() const { return pistol->weaponTransformRef().localPosition(); }
    // Steps until the kick and its return are over; the nearest approach to `pose` and the
    // number of frames it took.
    int runRecoil(Vector3 pose, float& nearest) {
        nearest = 1e9f;
        int frames = 0;
        for (; frames < 300 && pistol->weaponOnRecoil; ++frames) {
            step(1);
            nearest = std::min(nearest, Vector3::distance(local(), pose));
        }
        return frames;
    }
};

TEST_F(RecoilKick, TheReturnIsAMovementOfItsOwnAfterTheKick) {
    build();
    drawAndAim();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    const Vector3 aimPose = third.aimPosition->localPosition();
    engine::Transform& kick = object("Kick", third.aimPosition->parent()).transform();
    kick.setLocalPosition(aimPose + Vector3(0, 0.04f, -0.12f));
    third.aimRecoilPosition = &kick;
    // With recoil speed 5 the kick lasts 0.1 s; with return speed 4 the return 0.125 s.
    pistol->startRecoil(true);
    EXPECT_TRUE(pistol->weaponOnRecoil);
    float nearest = 0;
    const int frames = runRecoil(kick.localPosition(), nearest);
    EXPECT_LT(nearest, 1e-3f);
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 16);
    EXPECT_FALSE(pistol->weaponOnRecoil);
    EXPECT_LT(Vector3::distance(local(), aimPose), 1e-4f);
    // The return runs on its own speed and toward the aim pose.
    pistol->startRecoil(true);
    step(7);
    EXPECT_TRUE(pistol->weaponOnRecoil);
    EXPECT_EQ(pistol->currentRecoilSpeed, third.endRecoilSpeed);
    EXPECT_EQ(pistol->currentAimRecoilPositionTransform.get(), third.aimPosition.get());
    runRecoil(aimPose, nearest);

    // A second shot during the kick starts over from where the weapon is.
    pistol->startRecoil(true);
    step(3);
    const Vector3 midKick = local();
    pistol->startRecoil(true);
    EXPECT_EQ(pistol->currentRecoilSpeed, third.recoilSpeed);
    EXPECT_LT(Vector3::distance(local(), midKick), Vector3::distance(aimPose, midKick));
    runRecoil(aimPose, nearest);
    EXPECT_LT(Vector3::distance(local(), aimPose), 1e-4f);
}

TEST_F(RecoilKick, InFullBodyAwarenessTheKickTakesTheRecoilOffsetsAndScalesItsRandomPart) {
    build();
    drawAndWait();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    pistol->setFullBodyAwarenessActiveState(true);
    third.overrideFBAValuesForOffset = true;
    third.FBAAimRecoilPositionOffset = Vector3(0.1f, 1.5f, 0.2f);
    third.FBAAimPositionOffset = Vector3(0.1f, 1.5f, 0.25f);
    third.FBAWalkRecoilPositionOffset = Vector3(0.2f, 1.4f, 0.3f);
    third.FBAWalkPositionOffset = Vector3(0.2f, 1.4f, 0.35f);
    third.useExtraRandomRecoil = true;
    third.extraRandomRecoilPosition = Vector3(0.05f, 0.05f, 0.05f);
    third.extraRandomRecoilRotation = Vector3(5, 5, 5);
    third.FBARandomRecoilAimPositionMultiplier = 0;
    third.FBARandomRecoilWalkPositionMultiplier = 0.5f;

    // The aim input held: the aim-recoil offset placed outright, nothing random left.
    weapons->setAimModeInputPressedState(true);
    pistol->startRecoil(true);
    EXPECT_EQ(pistol->recoilExtraPosition, third.extraRandomRecoilPosition);
    EXPECT_EQ(pistol->recoilRandomPosition, Vector3::zero());
    EXPECT_EQ(pistol->weaponPositionTarget, third.FBAAimRecoilPositionOffset);
    EXPECT_LT(Quaternion::angle(pistol->weaponRotationTarget, Quaternion::identity()), 1e-3f);
    float nearest = 0;
    runRecoil(third.FBAAimRecoilPositionOffset, nearest);
    EXPECT_LT(nearest, 1e-3f);
    EXPECT_LT(Vector3::distance(local(), third.FBAAimPositionOffset), 1e-4f);

    // Without it: the walk-recoil offset, the random part at half its ranges (back and up).
    weapons->setAimModeInputPressedState(false);
    for (int shot = 0; shot < 12; ++shot) {
        pistol->startRecoil(true);
        const Vector3 r = pistol->recoilRandomPosition;
        EXPECT_LE(std::abs(r.x), 0.025f);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.y, 0.025f);
        EXPECT_LE(r.z, 0);
        EXPECT_GE(r.z, -0.025f);
        EXPECT_LE(pistol->recoilRandomRotation.x, 0);
        EXPECT_GE(pistol->recoilRandomRotation.x, -2.5f);
        EXPECT_EQ(pistol->weaponPositionTarget, third.FBAWalkRecoilPositionOffset + r);
        step(2);
    }
    runRecoil(third.FBAWalkPositionOffset, nearest);
    EXPECT_LT(Vector3::distance(local(), third.FBAWalkPositionOffset), 1e-4f);
}

TEST_F(RecoilKick, AnAimedFirstPersonKickKeepsOnlyTheSwayRecordsAimingShareOfItsRandomPart) {
    build();
    weapons->isThirdPersonView = false;
    weapons->firstPersonActive = true;
    drawAndWait();
    ASSERT_TRUE(weapons->carryingWeaponInFirstPerson);
    IKWeaponSystem::IKWeaponInfo& first = pistol->firstPersonWeaponInfo;
    engine::Transform& kick = object("First Kick", first.aimPosition->parent()).transform();
    kick.setLocalPosition(first.aimPosition->localPosition() + Vector3(0, 0, -0.1f));
    first.aimRecoilPosition = &kick;
    first.useExtraRandomRecoil = true;
    first.extraRandomRecoilPosition = Vector3(0.05f, 0.05f, 0.05f);
    first.extraRandomRecoilRotation = Vector3(4, 4, 4);
    pistol->currentSwayInfo.swayPositionPercentageAiming = 0;
    pistol->currentSwayInfo.swayRotationPercentageAiming = 0;
    pistol->aimOrDrawWeaponFirstPerson(true);
    step(30);
    pistol->startRecoil(false);
    EXPECT_EQ(pistol->recoilRandomPosition, Vector3::zero());
    EXPECT_EQ(pistol->weaponPositionTarget, kick.localPosition());
    EXPECT_LT(Quaternion::angle(pistol->weaponRotationTarget, kick.localRotation()), 1e-3f);
    // A share of a half keeps half of what was drawn.
    pistol->currentSwayInfo.swayPositionPercentageAiming = 0.5f;
    pistol->startRecoil(false);
    const Vector3 r = pistol->recoilRandomPosition;
    EXPECT_LE(std::abs(r.x), 0.025f);
    EXPECT_LE(r.y, 0.025f);
    EXPECT_GE(r.z, -0.025f);
    EXPECT_EQ(pistol->weaponPositionTarget, kick.localPosition() + r);
}

}  // namespace
