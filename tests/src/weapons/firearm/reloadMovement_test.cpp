// The first-person reload movement: the weapon approaches its walk pose at one metre per second
// and then follows its reload curve; with the weapon animator the flags stay set until the
// animator's reload ends; a cancel without a reload changes nothing; a reload played as a
// character action counts as a reload.
#include <gtest/gtest.h>

#include "src/combat/firearm/weaponAnimatorSystem.h"
#include "src/core/utils/BezierSpline.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::Vector3;

class ReloadMovement : public WeaponScene {
  protected:
    BezierSpline* curve = nullptr;
    // Leaves the pistol drawn in first person with a reload curve ready, so each test can start a
    // reload at once. The view flags are set before the draw because the draw has to end in the
    // first-person carry state, which the assert confirms.
    void buildFirstPerson() {
        build();
        weapons->isThirdPersonView = false;
        weapons->firstPersonActive = true;
        drawAndWait();
        ASSERT_TRUE(weapons->carryingWeaponInFirstPerson);
        engine::SceneObject& path = object("Reload Curve");
        path.transform().setPosition({0, 1, 0.5f});
        curve = &path.addComponent<BezierSpline>();
        // The points are relative to the curve's object at (0, 1, 0.5). They run straight down, so
        // the last one lies at a world height of 1 - 0.3 = 0.7.
        curve->points = {{0, 0, 0}, {0, -0.1f, 0}, {0, -0.2f, 0}, {0, -0.3f, 0}};
        IKWeaponSystem::IKWeaponInfo& first = pistol->firstPersonWeaponInfo;
        first.useReloadMovement = true;
        first.reloadSpline = curve;
        // Half a second is 30 steps at 60 steps a second; the step counts in the tests rest on
        // this.
        first.reloadDuration = 0.5f;
    }
};

TEST_F(ReloadMovement, TheWeaponApproachesItsWalkPoseThenFollowsTheCurve) {
    buildFirstPerson();
    engine::Transform& weapon = pistol->weaponTransformRef();
    engine::Transform* walk = pistol->firstPersonWeaponInfo.walkPosition.get();
    ASSERT_NE(walk, nullptr);
    // Half a metre off the walk pose: the approach ends within its half-second duration.
    weapon.setPosition(walk->position() + Vector3(0.5f, 0, 0));
    pistol->reloadWeaponFirstPerson();
    // No step has run yet, so the reload call itself must set both flags.
    EXPECT_TRUE(pistol->reloadingWeapon && pistol->moving);
    EXPECT_TRUE(pistol->isReloadingWeapon());
    int approach = 0;
    // The cap of 60 steps ends the loop if the weapon never arrives, and the bound below then
    // fails.
    while (Vector3::distance(weapon.position(), walk->position()) > 0.015f && approach < 60) {
        step(1);
        ++approach;
    }
    // 0.5 m at one metre per second takes 0.5 s, or 30 steps, with one to spare.
    EXPECT_LE(approach, 31);
    // Then the curve for its half second, ending on its last point.
    int along = 0;
    for (; along < 120 && pistol->reloadingWeapon; ++along) step(1);
    // The curve takes about 30 steps. The tolerance allows 29 to 33, since the approach loop stops
    // up to 0.015 m short of the pose.
    EXPECT_NEAR(along, 31, 2);
    EXPECT_FALSE(pistol->reloadingWeapon || pistol->moving);
    EXPECT_LT(Vector3::distance(weapon.position(), Vector3(0, 0.7f, 0.5f)), 1e-3f);
}

TEST_F(ReloadMovement, WithTheAnimatorTheFlagsWaitForItsReloadToEnd) {
    buildFirstPerson();
    auto& animator = pistol->sceneObject().addComponent<weaponAnimatorSystem>();
    animator.mainIKWeaponSystem = pistol;
    animator.reloadWithAmmoDuration = 0.5f;
    animator.useReloadPosition = true;
    // The reload position is the weapon's own parent, so the zero local position set below puts
    // the weapon there already and leaves no distance to approach.
    animator.reloadPosition = pistol->weaponTransformRef().parent();
    pistol->useWeaponAnimatorFirstPerson = true;
    pistol->mainWeaponAnimatorSystem = &animator;
    step(1);
    pistol->weaponTransformRef().setLocalPosition(Vector3::zero());
    pistol->reloadWeaponFirstPerson();
    step(2);
    EXPECT_TRUE(pistol->reloadAnimatorActive && pistol->reloadingWeapon);
    EXPECT_EQ(animator.getLastStatePlayed(), "Reload With Ammo");
    // With the two steps above this makes 42 steps, or 0.7 s, which is past the animator's 0.5 s
    // reload.
    step(40);
    EXPECT_FALSE(pistol->reloadAnimatorActive || pistol->reloadingWeapon);
}

TEST_F(ReloadMovement, ACancelWithoutAReloadChangesNothingAndAnAnimatedReloadCounts) {
    buildFirstPerson();
    // The 3 is a marker: a cancel that does nothing leaves it, while one that ends a reload
    // overwrites it.
    pistol->lastTimeMoved = 3;
    pistol->cancelReloadIfActive();
    EXPECT_EQ(pistol->lastTimeMoved, 3);
    pistol->setReloadingWithAnimationActiveState(true);
    EXPECT_TRUE(pistol->isReloadingWeapon());
    EXPECT_TRUE(weapons->isReloadingWithAnimationActive());
    pistol->cancelReloadIfActive();
    EXPECT_FALSE(pistol->isReloadingWeapon());
    EXPECT_FALSE(weapons->isReloadingWithAnimationActive());
    EXPECT_NE(pistol->lastTimeMoved, 3);
}

TEST_F(ReloadMovement, TheEndOfTheActionEndsAnAnimatedReloadForTheManagerToo) {
    buildFirstPerson();
    pistol->setReloadingWithAnimationActiveState(true);
    ASSERT_TRUE(weapons->isReloadingWithAnimationActive());  // the manager refuses changes now
    // The action runner resumes the character.
    weapons->setActionActiveState(false);
    // The weapon, its firearm and the manager each answer for the animated reload, so all three
    // must be cleared by the one call on the manager.
    EXPECT_FALSE(pistol->isReloadingWeapon());
    EXPECT_FALSE(pistolGun->isReloadingWithAnimationActive());
    EXPECT_FALSE(weapons->isReloadingWithAnimationActive());
}

TEST_F(ReloadMovement, AReloadWhileAimingEndsTheAimAndReleasesTheAimInput) {
    buildFirstPerson();
    weapons->setAimModeInputPressedState(true);
    weapons->aimCurrentWeapon(true);
    step(30);
    ASSERT_TRUE(weapons->aimingInFirstPerson);
    ASSERT_TRUE(pistol->aiming);
    // The reload starts on the weapon, yet the manager's aim and input flags must drop within the
    // same call, before any step.
    pistol->reloadWeaponFirstPerson();
    EXPECT_FALSE(weapons->aimingInFirstPerson);
    EXPECT_FALSE(weapons->isAimModeInputPressed());
    EXPECT_TRUE(pistol->reloadingWeapon);
}

TEST_F(ReloadMovement, TheMagazineGoesToTheSupportingHand) {
    buildFirstPerson();
    engine::Transform& mount = object("Left Hand Mount").transform();
    pistol->leftHandMountPoint = &mount;
    engine::Transform& magazine = object("Magazine").transform();
    engine::Transform& inHand = object("Magazine In Hand").transform();
    inHand.setLocalPosition({0.02f, 0.01f, 0.05f});
    pistol->placeMagazineInPlayerHand(magazine, inHand);
    EXPECT_EQ(magazine.parent(), &mount);
    // The local position is compared because the magazine takes the offset of the in-hand
    // transform relative to its new parent, the mount.
    EXPECT_EQ(magazine.localPosition(), inHand.localPosition());
}

}  // namespace
