// The weapons manager and the character's hand IK hand the weapon to each other: an animated
// draw starts the weapon's movement only when the drawing hand has reached the weapon, and a
// change of weapon waits until the hand IK has let the old weapon go.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "src/character/body/IKSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class HandIKHandoff : public WeaponScene {
  protected:
    IKSystem* ik = nullptr;

    // The character's hand IK, started so that it knows the weapons manager.
    void buildWithHandIK() {
        build();
        ik = &hero->addComponent<IKSystem>();
        step(1);
        ASSERT_EQ(ik->weaponsManager.get(), weapons);
    }
};

TEST_F(HandIKHandoff, AnAnimatedDrawWaitsForTheDrawingHandToReachTheWeapon) {
    buildWithHandIK();
    // The drawing hand's target travels 1 m at 2 m/s; the hand bone, which no IK pass moves
    // here, never arrives, so the hand counts as there 0.5 s after the travel's end.
    IKWeaponSystem::IKWeaponsPosition& hand = pistol->thirdPersonWeaponInfo.handsInfo[0];
    ASSERT_TRUE(hand.usedToDrawWeapon);
    hand.handTransform = &object("Hand Bone").transform();
    hand.waypointFollower = &object("Hand Follower").transform();
    engine::Transform& way = object("Hand Way").transform();
    way.setPosition({0, 0, 1});
    hand.wayPoints = {&way};
    hand.handMovementSpeed = 2;

    const float start = now();
    weapons->inputDrawWeapon();
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    EXPECT_FALSE(pistol->moving);
    int frames = 0;
    for (; frames < 300 && !pistol->moving; ++frames) step(1);
    ASSERT_TRUE(pistol->moving) << "the hand never called the weapon on";
    EXPECT_GE(now() - start, 0.95f);
    EXPECT_TRUE(hand.handInPositionToAim);
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_TRUE(pistol->carryingWeapon);
}

TEST_F(HandIKHandoff, AHandThatNeedNotTravelHandsTheWeaponOnAtOnce) {
    buildWithHandIK();
    // No path: the drawing hand is at the weapon in the same call.
    weapons->inputDrawWeapon();
    EXPECT_TRUE(pistol->moving);
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_TRUE(pistol->carryingWeapon);
}

TEST_F(HandIKHandoff, AChangeWaitsUntilTheHandIKHasLetTheOldWeaponGo) {
    buildWithHandIK();
    // The hand IK runs its pass on the body's animator: only such a hub ever lets hands go.
    engine::Avatar avatar("Body");
    engine::AnimatorController controller;
    controller.addLayer("Base");
    auto& body = hero->addComponent<engine::Animator>();
    body.setController(&controller);
    body.setAvatar(&avatar);
    body.rebind();
    ik->animator = &body;
    drawAndWait();
    ASSERT_TRUE(pistol->carryingWeapon);

    ASSERT_TRUE(weapons->selectWeaponByNumberKey(2));
    ASSERT_TRUE(weapons->changingWeapon);
    // The hands keep hold of the weapon well past the end of its holster movement.
    for (int i = 0; i < 180; ++i) {
        ik->usingWeapons = true;
        ik->disableWeapons = false;
        step(1);
    }
    EXPECT_FALSE(pistol->moving);
    EXPECT_TRUE(weapons->changingWeapon);
    EXPECT_FALSE(rifle->currentWeapon);
    EXPECT_FALSE(rifle->carryingWeapon);

    // Once they have let go, the new weapon is selected and drawn.
    ik->usingWeapons = false;
    for (int i = 0; i < 300 && !rifle->carryingWeapon; ++i) step(1);
    EXPECT_FALSE(weapons->changingWeapon);
    EXPECT_TRUE(rifle->currentWeapon);
    EXPECT_TRUE(rifle->carryingWeapon);
    EXPECT_FALSE(pistol->carryingWeapon);
    body.setController(nullptr);
}

}  // namespace
