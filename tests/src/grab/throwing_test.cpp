// Throwing a held object in the powers mode: an object's custom throw mass divides the charge,
// a ragdoll is thrown from the root of its joint chain, and a hard throw marks the object to
// damage what it hits; a charge outside a free 3D camera aims the body until the object goes.
#include <gtest/gtest.h>

#include "engine/physics/characterJoint.h"
#include "src/character/body/headTrack.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/powers/powerEffects/launchedObjects.h"
#include "tests/src/grab/grabScene.h"

namespace {

class ThrowingInPowersMode : public GrabScene {
  protected:
    void SetUp() override { makeHero(); }

    // Holds `object` until settled, charges the throw for `frames` frames and lets go.
    void holdAndThrow(engine::SceneObject& object, int frames) {
        step(1);
        grab->grabCurrenObject(&object);
        ASSERT_TRUE(grab->isGrabbedObject());
        step(40);
        ASSERT_TRUE(grab->grabbed);
        grab->inputHoldToLaunchObject();
        step(frames);
        grab->inputReleaseToLaunchObject();
        step(2);
    }
};

TEST_F(ThrowingInPowersMode, AChargeAimsTheBodyUntilTheObjectLeavesTheHold) {
    auto& head = hero->addComponent<headTrack>();
    head.setEnabled(false);
    hero->addComponent<playerComponentsManager>().mainHeadTrack = &head;
    grab->headTrackBodyWeightOnAim = 0.7f;
    engine::Rigidbody& body = crate({0, 1.6f, 2.5f});
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    step(40);
    grab->inputHoldToLaunchObject();
    step(5);
    ASSERT_TRUE(grab->checkBodyAimStateActive);
    EXPECT_TRUE(head.headTrackActiveWhileAiming);
    EXPECT_FLOAT_EQ(head.cameraBodyWeightTarget, 0.7f);
    grab->inputReleaseToLaunchObject();
    step(2);
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_FALSE(grab->checkBodyAimStateActive);
    EXPECT_FALSE(head.headTrackActiveWhileAiming);
}

TEST_F(ThrowingInPowersMode, ACustomThrowMassDividesTheCharge) {
    engine::Rigidbody& plain = crate({0, 1.6f, 2.5f}, "Plain Crate");
    holdAndThrow(plain.sceneObject(), 24);
    const float plainSpeed = plain.velocity().z;
    EXPECT_NE(plain.sceneObject().getComponent<launchedObjects>(), nullptr);

    plain.sceneObject().setActive(false);
    engine::Rigidbody& light = crate({0, 1.6f, 2.5f}, "Light Crate");
    auto& properties = light.sceneObject().addComponent<grabObjectProperties>();
    properties.useCustomMassToThrow = true;
    properties.customMassToThrow = 5;
    properties.customObjectMassDividerOnThrow = 1;
    holdAndThrow(light.sceneObject(), 24);
    // Mass x charge against charge / (custom mass x divider): 25 times less with 5 kg.
    EXPECT_GT(plainSpeed, 5);
    EXPECT_NEAR(light.velocity().z * 25, plainSpeed, plainSpeed * 0.2f);
}

TEST_F(ThrowingInPowersMode, ARagdollIsThrownFromTheRootOfItsJointChain) {
    engine::Rigidbody& root = crate({3, 1.6f, 2.5f}, "Hips", 5);
    engine::Rigidbody& limb = crate({0, 1.6f, 2.5f}, "Arm", 5);
    limb.sceneObject().addComponent<engine::CharacterJoint>().setConnectedBody(&root);
    holdAndThrow(limb.sceneObject(), 24);
    EXPECT_GT(root.velocity().magnitude(), limb.velocity().magnitude());
}

}  // namespace
