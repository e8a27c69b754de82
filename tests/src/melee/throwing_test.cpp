// Throwing a held object: the launch action charges a throw while held; a release above the
// threshold throws along the aim (every mass gets the same change of speed), a short press
// only drops, and the press that grabbed cannot throw.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "tests/src/melee/meleeScene.h"

class Throwing : public MeleeScene {
  protected:
    engine::Rigidbody* ball = nullptr;

    // A loose ball of `mass` kg held floating in front of the hero, settled.
    void holdBall(float mass) {
        makeHero();
        engine::SceneObject& b = object("Ball");
        b.transform().setPosition({0, 1.5f, 3});
        b.addComponent<engine::SphereCollider>(0.2f);
        ball = &b.addComponent<engine::Rigidbody>();
        ball->setMass(mass);
        ball->setUseGravity(false);
        step(1);
        ASSERT_TRUE(grab->grabThisObject(&b));
        step(60);
        ASSERT_TRUE(grab->grabbed);
    }

    // Holds the launch action for `frames` frames and lets go.
    void launchAfter(int frames) {
        grab->inputHoldToLaunchObject();
        step(frames);
        grab->inputReleaseToLaunchObject();
        step(1);
    }
};

TEST_F(Throwing, AReleaseAfterAChargeThrowsAlongTheAim) {
    holdBall(2);
    // Half a second at 1500 per second: a charge of 750, thrown with 760 x the mass as a force
    // over one physics step of 0.02 s: 15.2 m/s whatever the mass.
    launchAfter(30);
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_NEAR(ball->velocity().z, 15.2f, 0.5f);
    EXPECT_FLOAT_EQ(grab->getLastHoldTimer(), 0);
}

TEST_F(Throwing, EveryMassGetsTheSameChangeOfSpeed) {
    holdBall(8);
    launchAfter(30);
    EXPECT_NEAR(ball->velocity().z, 15.2f, 0.5f);
}

TEST_F(Throwing, AShortPressOnlyDrops) {
    holdBall(2);
    launchAfter(6);  // a charge of 150
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_LT(ball->velocity().z, 3);
}

TEST_F(Throwing, TheChargeStopsGrowingAtTheMaximum) {
    holdBall(2);
    grab->inputHoldToLaunchObject();
    step(60 * 4);
    EXPECT_GE(grab->getLastHoldTimer(), 3500);
    EXPECT_LT(grab->getLastHoldTimer(), 3500 + 1500.0f / 60 + 1);
}

TEST_F(Throwing, TheLaunchInputsWaitAfterTheGrabInput) {
    holdBall(2);
    grab->lastTimeGrabbedObjectInput = now();
    grab->inputHoldToLaunchObject();
    EXPECT_FALSE(grab->holdingLaunchInputActive);
    step(19);
    grab->inputHoldToLaunchObject();
    EXPECT_TRUE(grab->holdingLaunchInputActive);
}
