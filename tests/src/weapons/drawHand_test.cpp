// Placing the weapon straight into the drawing hand, the side pose before a draw and the hand
// weight setters.
#include <gtest/gtest.h>

#include "src/character/body/IKSystem.h"
#include "weaponScene.h"

namespace {

using engine::Vector3;
using Hand = IKWeaponSystem::IKWeaponsPosition;

// Drives a pistol through the draw that places it straight into the drawing hand, then through the
// matching holster, and reads back the parent, pose and IK weights after every stage. In
// handsInfo, index 0 is the right hand, which draws here, and index 1 the left. Tests call build()
// first and hang mounts, followers and poses on the hero before the call under test needs them.
// The calls set targets and parents at once, while the movement itself runs over the frames that
// follow, so checks come in two rounds: straight after the call and after `moving` has dropped.
class DrawHand : public WeaponScene {
  protected:
    // Stops after 300 frames, five seconds, so a movement that never ends shows up in the caller's
    // check of `moving` instead of hanging the run.
    void runUntilStill() {
        for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    }
};

TEST_F(DrawHand, DrawGoesThroughTheHandToTheWalkPoseAndHolsterWaitsForTheHandsToLetGo) {
    build();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    engine::Transform& mount = object("Right Hand Mount", &hero->transform()).transform();
    mount.setLocalPosition(Vector3(0.3f, 1.0f, 0.1f));
    pistol->rightHandMountPoint = &mount;
    engine::Transform& follower = object("Follower", &hero->transform()).transform();
    engine::Transform& elbowHome = object("Elbow Home", &hero->transform()).transform();
    third.handsInfo[0].waypointFollower = &follower;
    third.handsInfo[1].elbowInfo.elbowOriginalPosition = &elbowHome;
    engine::Transform& inHand = object("In Hand Pose", &hero->transform()).transform();
    inHand.setLocalPosition(Vector3(0, 0.02f, 0.05f));
    third.weaponPositionInHandForDeactivateIK = &inHand;
    // With the character's IK present the holster waits for the hand weights to fall; the next
    // test leaves it out and gets the immediate release.
    hero->addComponent<IKSystem>();

    pistol->placeWeaponDirectlyOnDrawHand(true);
    EXPECT_TRUE(pistol->carrying);
    EXPECT_TRUE(pistol->moving);
    // The target is already the walk pose before a single frame has run; the weapon has yet to
    // travel there.
    EXPECT_EQ(pistol->currentDrawPositionTransform.get(), third.walkPosition.get());
    // Hand IK resumes on the drawing hand at once and the hint goes home.
    Hand& drawing = third.handsInfo[0];
    EXPECT_EQ(drawing.HandIKWeight, 1);
    EXPECT_EQ(drawing.transformFollowByHand.get(), drawing.position.get());
    EXPECT_EQ(third.handsInfo[1].elbowInfo.position->parent(), &elbowHome);
    runUntilStill();
    EXPECT_FALSE(pistol->moving);
    EXPECT_TRUE(pistol->carryingWeapon);
    EXPECT_EQ(pistol->transform().parent(), pistol->drawnParent.get());
    // The movement may stop a little short of the pose, hence the tolerance of 0.011; the
    // holster's end is compared for equality instead.
    EXPECT_LT(
        Vector3::distance(pistol->transform().localPosition(), third.walkPosition->localPosition()),
        0.011f);
    EXPECT_EQ(drawing.elbowInfo.targetValue, 1);

    // Holstering: the drawing hand lets go onto its mount point, which holds the weapon until
    // both hands' weights are gone; then it is put away.
    third.handsInfo[0].HandIKWeight = third.handsInfo[1].HandIKWeight = 0.5f;
    pistol->placeWeaponDirectlyOnDrawHand(false);
    EXPECT_FALSE(pistol->aiming);
    EXPECT_TRUE(pistol->moving);
    EXPECT_EQ(pistol->transform().parent(), &mount);
    EXPECT_EQ(drawing.transformFollowByHand.get(), &follower);
    // Nothing in the test moves the follower, so the call itself brought it to the grip: the hand
    // starts letting go from where it was, without a jump.
    EXPECT_EQ(follower.position(), drawing.position->position());
    EXPECT_EQ(drawing.targetValue, 0);
    // Zeroing both weights, 0.5 until now, ends the wait in the mount, and the weapon can go on to
    // the holster.
    pistol->setIKWeight(0, 0);
    step(2);
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_FALSE(pistol->moving);
    EXPECT_FALSE(pistol->carryingWeapon);
    EXPECT_EQ(pistol->transform().parent(), pistol->holsterParent.get());
    EXPECT_EQ(pistol->transform().localPosition(), third.keepPosition->localPosition());
}

TEST_F(DrawHand, HolsteringANeverDrawnWeaponOnlyStopsAndWithoutIKTheHandsLetGoAtOnce) {
    build();
    // The pistol is still holstered, so there is nothing to move and `moving` must be false
    // without any frame run.
    pistol->placeWeaponDirectlyOnDrawHand(false);
    EXPECT_FALSE(pistol->moving);
    EXPECT_FALSE(pistol->carryingWeapon);

    pistol->placeWeaponDirectlyOnDrawHand(true);
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    ASSERT_TRUE(pistol->carryingWeapon);
    // Without the character's IK nobody lowers the weights: they drop at once, and the holster
    // ends in the same frame.
    pistol->placeWeaponDirectlyOnDrawHand(false);
    step(2);
    EXPECT_FALSE(pistol->moving);
    EXPECT_FALSE(pistol->carryingWeapon);
    EXPECT_EQ(pistol->transform().parent(), pistol->holsterParent.get());
}

TEST_F(DrawHand, WeightSettersAndTheSideKeepPose) {
    build();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    // The arguments go left then right, while handsInfo holds the right hand first: 0.75, the
    // second argument, lands in element 0.
    pistol->setIKWeight(0.25f, 0.75f);
    EXPECT_EQ(third.handsInfo[0].HandIKWeight, 0.75f);  // limb 3, the right hand
    EXPECT_EQ(third.handsInfo[1].HandIKWeight, 0.25f);
    // One of a pair: only the side's own hand.
    Hand sideHand;
    // The list takes a copy of sideHand, so the check further down has to read the list's element;
    // sideHand itself stays unchanged.
    third.leftHandDualWeaponInfo.handsInfo = {sideHand};
    pistol->usingDualWeapon = true;
    pistol->usingRightHandDualWeapon = false;
    // The pistol is now the left one of a pair, so 0.4 goes to the left record's hand. The 0.9 for
    // the right is not stored: the two-handed record keeps its earlier 0.75.
    pistol->setIKWeight(0.4f, 0.9f);
    EXPECT_EQ(third.leftHandDualWeaponInfo.handsInfo[0].HandIKWeight, 0.4f);
    EXPECT_EQ(third.handsInfo[0].HandIKWeight, 0.75f);
    // Three different numbers for the same hand show that no setter writes into another's field.
    pistol->setHandTargetValue(third.handsInfo[1], 0.3f);
    pistol->setElbowTargetValue(third.handsInfo[1], 0.6f);
    pistol->setHandIKWeightValue(third.handsInfo[1], 0.1f);
    EXPECT_EQ(third.handsInfo[1].targetValue, 0.3f);
    EXPECT_EQ(third.handsInfo[1].elbowInfo.targetValue, 0.6f);
    EXPECT_EQ(third.handsInfo[1].HandIKWeight, 0.1f);

    // The side keep pose before a draw: nothing unless the side's record asks for it.
    engine::Transform& sideKeep = object("Left Side Keep", &hero->transform()).transform();
    sideKeep.setLocalPosition(Vector3(-0.4f, 0.9f, 0));
    third.leftHandDualWeaponInfo.keepPosition = &sideKeep;
    const Vector3 before = pistol->transform().position();
    pistol->checkWeaponSidePosition();
    EXPECT_EQ(pistol->transform().position(), before);
    third.leftHandDualWeaponInfo.placeWeaponOnKeepPositionSideBeforeDraw = true;
    pistol->checkWeaponSidePosition();
    // The side is still the left one, so the left record's pose becomes the target, and the weapon
    // sits on it with no frame run in between.
    EXPECT_EQ(pistol->currentDrawPositionTransform.get(), &sideKeep);
    EXPECT_LT(Vector3::distance(pistol->transform().position(), sideKeep.position()), 1e-5f);
}

TEST_F(DrawHand, WithHandIKOffWhileNotAimingAnEditHandsTheWeaponToTheHandsAndBack) {
    build();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    engine::Transform& mount = object("Right Hand Mount", &hero->transform()).transform();
    engine::Transform& follower = object("Follower", &hero->transform()).transform();
    pistol->rightHandMountPoint = &mount;
    third.handsInfo[0].waypointFollower = &follower;
    // The weapon is drawn before the IKSystem is added and the switch set, so the edit starts from
    // an ordinary finished draw.
    drawAndWait();
    hero->addComponent<IKSystem>();
    third.deactivateIKIfNotAiming = true;
    ASSERT_TRUE(pistol->isDeactivateIKIfNotAimingActive());
    Hand& drawing = third.handsInfo[0];

    pistol->enableOrDisableEditAttachment(true);
    EXPECT_TRUE(pistol->editingAttachments);
    EXPECT_EQ(drawing.HandIKWeight, 1);
    EXPECT_EQ(drawing.targetValue, 1);
    EXPECT_EQ(drawing.transformFollowByHand.get(), drawing.position.get());
    for (int i = 0; i < 120 && pistol->moving; ++i) step(1);

    pistol->enableOrDisableEditAttachment(false);
    for (int i = 0; i < 120 && pistol->moving; ++i) step(1);
    // The loop runs no frame at all if `moving` is already false; this step guarantees at least
    // one before the parent is read.
    step(1);
    EXPECT_FALSE(pistol->editingAttachments);
    // With hand IK off outside aiming, the weapon rests in the hand's mount after the edit, and
    // the hand goes back to its follower with target 0.
    EXPECT_EQ(pistol->transform().parent(), &mount);
    EXPECT_EQ(drawing.transformFollowByHand.get(), &follower);
    EXPECT_EQ(drawing.targetValue, 0);
    EXPECT_EQ(drawing.elbowInfo.targetValue, 0);
}

}  // namespace
