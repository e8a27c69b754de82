// The third-person draw and holster along a curve and by the character's animation, and the
// weapon's container leaving the body while the weapon is holstered.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/core/utils/BezierSpline.h"
#include "src/character/controller/playerController.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class DrawWays : public WeaponScene {
  protected:
    Transform& weaponOf(IKWeaponSystem& w) { return w.transform(); }
    // Runs frames until the weapon has another parent (at most `frames`); that parent.
    Transform* nextParent(IKWeaponSystem& w, int frames) {
        Transform* before = weaponOf(w).parent();
        for (int i = 0; i < frames && weaponOf(w).parent() == before; ++i) step(1);
        return weaponOf(w).parent();
    }
    // Runs frames until the weapon's movement has ended (at most five seconds).
    void settle(IKWeaponSystem& w) {
        for (int i = 0; i < 300 && w.moving; ++i) step(1);
    }
};

TEST_F(DrawWays, ACurvedDrawFollowsTheSplineAndEndsOnTheWalkPose) {
    build();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    // A curve from the holster out to the right side and up to the walk pose, in the weapons
    // parent's frame.
    Transform& parent = *weapons->weaponsParent;
    SceneObject& curveObject = object("Pistol Draw Curve", &parent);
    auto& curve = curveObject.addComponent<BezierSpline>();
    const Vector3 start = parent.inverseTransformPoint(weaponOf(*pistol).position());
    const Vector3 end = third.walkPosition->localPosition();
    curve.points = {start, start + Vector3(0.6f, 0, 0), end + Vector3(0.6f, 0, 0), end};
    curve.modes = {BezierSpline::BezierControlPointMode::Free,
                   BezierSpline::BezierControlPointMode::Free};
    SceneObject& look = object("Pistol Draw Look", &curveObject.transform());
    look.transform().setLocalRotation(third.walkPosition->localRotation());
    SceneObject& lookEnd = object("Pistol Draw Look End", &curveObject.transform());
    lookEnd.transform().setLocalPosition(end);
    lookEnd.transform().setLocalRotation(third.walkPosition->localRotation());
    curve.lookDirectionList = {&look.transform(), &lookEnd.transform()};
    third.useBezierCurve = true;
    third.spline = &curve;
    third.bezierDuration = 0.5f;
    step(1);
    pistol->drawOrKeepWeaponThirdPerson(true);
    step(15);
    // Half way along the curve the weapon is well out to the side of the straight line.
    const Vector3 half = parent.inverseTransformPoint(weaponOf(*pistol).position());
    EXPECT_GT(half.x, std::max(start.x, end.x) + 0.2f);
    EXPECT_NEAR(Vector3::distance(weaponOf(*pistol).position(), curve.GetPoint(0.5f)), 0, 0.05f);
    settle(*pistol);
    EXPECT_TRUE(pistol->carryingWeapon);
    EXPECT_LT(Vector3::distance(weaponOf(*pistol).localPosition(), end), 0.01f);
    // Holstering runs the curve back and ends in the holster at the keep pose.
    pistol->drawOrKeepWeaponThirdPerson(false);
    settle(*pistol);
    EXPECT_FALSE(pistol->carryingWeapon);
    EXPECT_EQ(weaponOf(*pistol).parent(), pistol->holsterParent.get());
    EXPECT_LT(
        Vector3::distance(weaponOf(*pistol).localPosition(), third.keepPosition->localPosition()),
        0.01f);
}

TEST_F(DrawWays, AnAnimatedDrawHandsTheWeaponOverAfterItsDelays) {
    build();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    SceneObject& hand = object("Right Hand Mount", &hero->transform());
    hand.transform().setLocalPosition({0.3f, 1.1f, 0.1f});
    pistol->rightHandMountPoint = &hand.transform();
    third.useDrawKeepWeaponAnimation = true;
    third.drawWeaponActionName = "Draw Pistol";
    third.keepWeaponActionName = "Holster Pistol";
    third.delayToPlaceWeaponOnHandOnDrawAnimation = 0.3f;
    third.delayToPlaceWeaponOnKeepAnimation = 0.3f;
    ASSERT_TRUE(pistol->isUseDrawKeepWeaponAnimationActive());
    const float drawnAt = now();
    pistol->drawOrKeepWeaponThirdPerson(true);
    // The character's hand reaches the holster first: the weapon stays there until the delay,
    // then goes into the hand.
    step(12);
    EXPECT_EQ(weaponOf(*pistol).parent(), pistol->holsterParent.get());
    EXPECT_EQ(nextParent(*pistol, 20), &hand.transform());
    EXPECT_GE(now() - drawnAt, 0.3f);
    // Once the action is over both hands hold it on the walk pose.
    settle(*pistol);
    EXPECT_TRUE(pistol->carryingWeapon);
    EXPECT_EQ(weaponOf(*pistol).parent(), pistol->drawnParent.get());
    EXPECT_LT(
        Vector3::distance(weaponOf(*pistol).localPosition(), third.walkPosition->localPosition()),
        0.01f);
    // Holstering: the hand holds it half a second, then the holster takes it at the delay.
    const float holsteredAt = now();
    pistol->drawOrKeepWeaponThirdPerson(false);
    EXPECT_EQ(weaponOf(*pistol).parent(), pistol->drawnParent.get());
    EXPECT_EQ(nextParent(*pistol, 60), &hand.transform());
    EXPECT_NEAR(now() - holsteredAt, 0.5f, 0.02f);
    EXPECT_EQ(nextParent(*pistol, 60), pistol->holsterParent.get());
    EXPECT_NEAR(now() - holsteredAt, 0.8f, 0.02f);
    settle(*pistol);
    EXPECT_FALSE(pistol->carryingWeapon);
    EXPECT_EQ(weaponOf(*pistol).localPosition(), third.keepPosition->localPosition());
    // With the quick holster the hand lets go without the half second.
    third.useQuickDrawKeepWeapon = true;
    pistol->drawOrKeepWeaponThirdPerson(true);
    settle(*pistol);
    pistol->drawOrKeepWeaponThirdPerson(false);
    step(2);
    EXPECT_EQ(weaponOf(*pistol).parent(), &hand.transform());
}

TEST_F(DrawWays, AHolsteredWeaponsContainerLeavesTheBodyAndComesBackToBeDrawn) {
    build();
    // A weapon whose container is not the moving weapon itself.
    SceneObject& holderOutside = object("Weapon Parts");
    weapons->temporalParentForWeapons = &holderOutside.transform();
    SceneObject& container = object("Carbine", weapons->weaponsParent.get());
    SceneObject& carbine = object("Carbine Weapon", &container.transform());
    SceneObject& holster = object("Carbine Holster", &hero->transform());
    SceneObject& keep = object("Carbine Keep", &holster.transform());
    keep.transform().setLocalPosition({0.1f, 0, 0});
    keep.transform().setLocalRotation(Quaternion::euler(0, 0, 90));
    auto& held = container.addComponent<IKWeaponSystem>();
    held.weaponsManager = weapons;
    held.weaponTransform = &carbine.transform();
    held.holsterParent = &holster.transform();
    held.thirdPersonWeaponInfo.keepPosition = &keep.transform();
    held.weaponEnabled = true;
    step(1);
    held.setWeaponParent(false);
    step(2);
    EXPECT_EQ(carbine.transform().parent(), &holster.transform());
    EXPECT_EQ(carbine.transform().localPosition(), keep.transform().localPosition());
    EXPECT_EQ(container.transform().parent(), &holderOutside.transform());
    EXPECT_EQ(container.transform().localPosition(), Vector3::zero());
    // In use the container is back under the weapons parent.
    held.setWeaponParent(true);
    EXPECT_EQ(container.transform().parent(), weapons->weaponsParent.get());
    // The manager may keep every container on the body; so may the weapon.
    weapons->ignoreParentWeaponOutsidePlayerBodyWhenNotActive = true;
    held.setWeaponParent(false);
    step(2);
    EXPECT_EQ(container.transform().parent(), weapons->weaponsParent.get());
    weapons->ignoreParentWeaponOutsidePlayerBodyWhenNotActive = false;
    held.parentWeaponOutsidePlayerBodyWhenNotActive = false;
    held.setWeaponParent(false);
    step(2);
    EXPECT_EQ(container.transform().parent(), weapons->weaponsParent.get());
    // The demo's weapons are their own containers: a holster leaves them in the holster.
    pistol->drawOrKeepWeaponThirdPerson(true);
    settle(*pistol);
    pistol->drawOrKeepWeaponThirdPerson(false);
    settle(*pistol);
    step(2);
    EXPECT_EQ(weaponOf(*pistol).parent(), pistol->holsterParent.get());
}

TEST_F(DrawWays, AHolsterTellsTheHandIKTheWeaponsAreGoingAndThatTheHandsLetGo) {
    build();
    IKSystem& ik = hero->addComponent<IKSystem>();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    // Both hands take the weapon out, so the plain holster's end lets both go.
    for (auto& hand : third.handsInfo) hand.usedToDrawWeapon = true;
    pistol->drawOrKeepWeaponThirdPerson(true);
    settle(*pistol);
    ik.quickDrawWeaponState(&third);
    ASSERT_TRUE(third.handsInPosition);
    // The plain holster ends with the record's hands out of position: the fire gate reads it.
    pistol->drawOrKeepWeaponThirdPerson(false);
    settle(*pistol);
    ASSERT_FALSE(pistol->carryingWeapon);
    EXPECT_FALSE(third.handsInPosition);

    // The animated holster marks the single and the pair weapon states as being switched off.
    third.useDrawKeepWeaponAnimation = true;
    third.delayToPlaceWeaponOnHandOnDrawAnimation = third.delayToPlaceWeaponOnKeepAnimation = 0.1f;
    pistol->drawOrKeepWeaponThirdPerson(true);
    settle(*pistol);
    ik.disableWeapons = ik.disablingDualWeapons = false;
    pistol->drawOrKeepWeaponThirdPerson(false);
    step(1);
    EXPECT_TRUE(ik.disableWeapons);
    EXPECT_TRUE(ik.disablingDualWeapons);
    settle(*pistol);
    EXPECT_FALSE(third.handsInPosition);
}

}  // namespace

namespace {

class AimWaitsForTheHands : public WeaponScene {};

TEST_F(AimWaitsForTheHands, AThirdPersonAimStartsOnlyWithTheHandsInTheirAimPlace) {
    build();
    hero->addComponent<IKSystem>();
    drawAndWait();
    auto& hands = pistol->thirdPersonWeaponInfo.handsInfo;
    ASSERT_EQ(hands.size(), 2u);
    for (auto& hand : hands) hand.handInPositionToAim = false;
    hands[0].handInPositionToAim = true;
    weapons->inputAimWeapon();
    EXPECT_FALSE(weapons->aimingInThirdPerson);  // one hand is still on its way

    hands[1].handInPositionToAim = true;
    weapons->inputStartOrStopAimWeapon(true);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    // Stopping never waits for the hands.
    for (auto& hand : hands) hand.handInPositionToAim = false;
    weapons->inputStartOrStopAimWeapon(false);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    // Outside weapons mode no aim starts, whoever asks.
    for (auto& hand : hands) hand.handInPositionToAim = true;
    weapons->weaponsModeActive = false;
    weapons->aimCurrentWeapon(true);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
}

// Where crouching and weapons do not mix, drawing stands a crouching character up first.
TEST_F(AimWaitsForTheHands, ADrawStandsACrouchingCharacterUpWhereWeaponsForbidCrouching) {
    build();
    engine::SceneObject& b = object("Body");
    auto* body = &b.addComponent<playerController>();
    body->setEnabled(false);
    body->playerOnGround = true;
    weapons->playerControllerManager = body;
    body->canCrouchWhenUsingWeaponsOnThirdPerson = false;
    body->crouching = true;
    drawAndWait();
    EXPECT_FALSE(body->isCrouching());
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
}

TEST_F(AimWaitsForTheHands, AThirdPersonShotWaitsForTheHandsOnTheWeapon) {
    build();
    hero->addComponent<IKSystem>();
    drawAndWait();
    for (auto& hand : pistol->thirdPersonWeaponInfo.handsInfo) hand.handInPositionToAim = true;
    weapons->inputAimWeapon();
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    const int full = pistolGun->weaponSettings.clipSize;
    pistol->thirdPersonWeaponInfo.handsInPosition = false;
    weapons->inputHoldOrReleaseShootWeapon(true);
    weapons->inputHoldOrReleaseShootWeapon(false);
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, full);
    step(30);
    pistol->thirdPersonWeaponInfo.handsInPosition = true;
    weapons->inputHoldOrReleaseShootWeapon(true);
    weapons->inputHoldOrReleaseShootWeapon(false);
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, full - 1);
}

}  // namespace
