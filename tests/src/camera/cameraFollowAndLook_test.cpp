// The follow loop and the look rotation: where the rig goes each frame, the death follow, the
// yaw per physics step, the pitch limits and the turn back behind the character.
#include <gtest/gtest.h>

#include "cameraScene.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Drives the rig built by addRig through simulated frames and reads the outcome from the
// transforms and from lookAngle. A test changes an input, moves the character or calls a camera
// method, then steps, because the rig reacts in its frame and physics updates. Yaw is read from
// the rig's root, while pitch is kept in lookAngle.y and shows on the pivot. Values the rig needs
// at creation go in through addRig's callback; later changes are made directly on camera.
class CameraFollowAndLook : public CameraScene {};

TEST_F(CameraFollowAndLook, theRegularFollowPlacesTheRigWithTheStateOffset) {
    // Entry 0 is "Third Person", the state the rig starts in, so its offset of 1 on x is added to
    // the character's x of 5 and gives 6 after a single step.
    addRig([](playerCamera& c) { c.playerCameraStates[0].pivotParentPositionOffset = {1, 0, 0}; });
    character->transform().setPosition(Vector3(5, 0, 2));
    stepPhysics(1);
    EXPECT_EQ(rigObject->transform().position(), Vector3(6, 0, 2));
}

TEST_F(CameraFollowAndLook, smoothFollowLeavesTheOffsetOutAndFirstPersonIgnoresIt) {
    addRig([](playerCamera& c) {
        c.playerCameraStates[0].pivotParentPositionOffset = {1, 0, 0};
        c.useSmoothCameraFollow = true;
        c.smoothCameraFollowSpeed = 0.05f;
        c.smoothCameraFollowMaxDistance = 100;
    });
    character->transform().setPosition(Vector3(5, 0, 0));
    stepPhysics(200);
    // The rig settles on the character's own x of 5, not on 6, which the state offset would give.
    EXPECT_NEAR(rigObject->transform().position().x, 5, 1e-3);

    camera->firstPersonActive = true;
    character->transform().setPosition(Vector3(0, 0, 3));
    stepPhysics(1);
    // One step is enough in first person although smooth follow is still switched on, and the
    // offset counts again: 0 + 1 on x.
    EXPECT_EQ(rigObject->transform().position(), Vector3(1, 0, 3));
}

TEST_F(CameraFollowAndLook, onDeathTheRigSinksBelowTheHipsAndComesBackOnRevival) {
    addRig();
    engine::Transform& hips = object("Hips", &character->transform()).transform();
    // The hips hang under the character at height 1, and the resting height expected below is
    // derived from that: 1 - 1 / 1.5, about 0.33.
    hips.setLocalPosition(Vector3(0, 1, 0));
    camera->setHipsTransform(&hips);
    camera->death(true, true);
    stepPhysics(150);
    EXPECT_NEAR(rigObject->transform().position().y, 1 - 1 / 1.5f, 1e-4);
    EXPECT_FALSE(camera->smoothGo);
    camera->death(false, false);
    stepPhysics(150);
    EXPECT_FALSE(camera->smoothReturn);
    // The comparison is exact, so the return has to end on the follow position itself and not just
    // close to it.
    EXPECT_EQ(rigObject->transform().position(), Vector3(0, 0, 0));
}

TEST_F(CameraFollowAndLook, aSwitchedOffPositionOffsetGoesAtTheNextFollow) {
    addRig();
    camera->setCameraPositionOffsetActiveState(true, Vector3(0, 1, 0), 0.5f);
    stepPhysics(1);
    EXPECT_NEAR(rigObject->transform().position().y, 0.5f, 1e-5);
    camera->setCameraPositionOffsetActiveState(false, Vector3::zero(), 0.5f);
    stepPhysics(1);
    // Switching off does not ease out: the 0.5 reached above is gone after one step.
    EXPECT_EQ(rigObject->transform().position(), Vector3(0, 0, 0));
    EXPECT_FALSE(camera->cameraPositionOffsetActive);
}

// A held input of 1 at speed 5 turns the rig 5 degrees per physics step, whatever the frame
// length; the pitch changes once per frame.
TEST_F(CameraFollowAndLook, yawIsAppliedPerPhysicsStepAndPitchPerFrame) {
    addRig();
    camera->axisValues = Vector2(1, 0);
    stepPhysics(3);  // the first frame's input is applied from the second step on
    // Two of the three steps turn the rig, 2 x 5 = 10 degrees.
    EXPECT_NEAR(yaw(rigObject->transform()), 10, 1e-3);
    step(2, 0.04f);  // two frames of two physics steps each
    // Four more physics steps add 4 x 5 = 20 degrees to the 10.
    EXPECT_NEAR(yaw(rigObject->transform()), 30, 1e-3);

    // The last yaw step is applied until the next frame's input replaces it.
    camera->axisValues = Vector2(0, -1);
    step(2, 0.04f);
    EXPECT_NEAR(camera->lookAngle.y, 10, 1e-4);
    // Only the first of the two frames still turns, with its two physics steps: 30 + 2 x 5 = 40.
    // The pitch gains 5 in each frame, hence 10.
    EXPECT_NEAR(yaw(rigObject->transform()), 40, 1e-3);
}

TEST_F(CameraFollowAndLook, pitchStaysWithinTheStateLimitsOrPlusMinus85WhenTheyAreOff) {
    addRig();
    camera->axisValues = Vector2(0, -1);
    // Thirty frames at 5 degrees would reach 150, so the value is certain to run into the limit of
    // 60.
    stepPhysics(30);
    EXPECT_EQ(camera->lookAngle.y, 60);
    EXPECT_NEAR(pivot->localEulerAngles().x, 60, 1e-3);
    camera->horizontalCameraLimitActiveOnGround = false;
    stepPhysics(30);
    EXPECT_EQ(camera->lookAngle.y, 85);
}

TEST_F(CameraFollowAndLook, leavingTheGroundReturnsAPitchBeyondTheLimitsAt250DegreesPerSecond) {
    addRig();
    camera->lookAngle.y = 82;
    camera->onGroundOrOnAir(false);
    // Landing straight away must not cancel the return that leaving the ground has started.
    camera->onGroundOrOnAir(true);
    stepPhysics(1);
    // One step of 0.02 s at 250 degrees per second takes off 5 degrees: 82 - 5 = 77.
    EXPECT_NEAR(camera->lookAngle.y, 77, 1e-4);
    stepPhysics(5);
    EXPECT_LT(camera->lookAngle.y, 60);
    EXPECT_FALSE(camera->adjustPivotAngle);
}

TEST_F(CameraFollowAndLook, noInputReachesTheAnglesWhileTheRigCannotRotateOrBeUsed) {
    addRig();
    camera->axisValues = Vector2(1, 1);
    camera->cameraCanBeUsed = false;
    stepPhysics(5);
    camera->cameraCanBeUsed = true;
    camera->cameraRotationInputEnabled = false;
    stepPhysics(5);
    EXPECT_EQ(yaw(rigObject->transform()), 0);
    EXPECT_EQ(camera->lookAngle.y, 0);
}

TEST_F(CameraFollowAndLook, theTurnBehindRunsOnlyWithSmoothRotationAndEndsAligned) {
    addRig([](playerCamera& c) {
        c.resetCameraRotationSpeed = 10;
        c.useSmoothCameraRotation = c.useSmoothCameraRotationThirdPerson = true;
    });
    rigObject->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    camera->resetCameraRotation();
    EXPECT_TRUE(camera->resetingCameraActive);
    stepPhysics(100);
    EXPECT_FALSE(camera->resetingCameraActive);
    EXPECT_LT(std::abs(engine::Mathf::deltaAngle(yaw(rigObject->transform()), 0)), 1.0f);

    camera->useSmoothCameraRotation = false;
    rigObject->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    // The request is repeated from the same 90 degrees with smooth rotation off, and the yaw has
    // to stay there.
    camera->resetCameraRotation();
    stepPhysics(20);
    EXPECT_NEAR(yaw(rigObject->transform()), 90, 1e-3);
}

TEST_F(CameraFollowAndLook, recoilAddsOneStepOrLastsItsDuration) {
    addRig();
    camera->setShotCameraNoiseWithDuration(Vector2(1, 0), 0);
    stepPhysics(3);
    const float afterOne = yaw(rigObject->transform());
    // A duration of 0 still gives one step of 1 x 5 degrees; the other two steps add nothing.
    EXPECT_NEAR(afterOne, 5, 1e-3);
    camera->setShotCameraNoiseWithDuration(Vector2(1, 0), 0.1f);
    stepPhysics(10);
    // 0.1 s spans about five physics steps, nominally 25 degrees; the bound of 15 leaves room for
    // where the duration starts and ends.
    EXPECT_GT(yaw(rigObject->transform()), afterOne + 15);
}

}  // namespace

namespace {

TEST_F(CameraFollowAndLook, aNoiseStateSwaysTheViewUntilSwitchedOff) {
    addRig([](playerCamera& c) {
        playerCamera::cameraNoiseState sway;
        sway.Name = "Sway";
        sway.noiseAmount = engine::Vector2(2, 2);
        sway.noiseSpeed = engine::Vector2(10, 10);
        sway.roughness = 3;
        c.cameraNoiseStateList = {sway};
    });
    camera->setCameraNoiseState("Unknown");
    EXPECT_FALSE(camera->cameraNoiseActive);
    camera->setCameraNoiseState("Sway");
    stepPhysics(100);
    const float swayed = yaw(rigObject->transform());
    EXPECT_NE(swayed, 0);
    camera->disableCameraNoiseState();
    // These steps let the last yaw step already computed run out before the settled angle is
    // taken.
    stepPhysics(3);
    const float settled = yaw(rigObject->transform());
    stepPhysics(20);
    EXPECT_EQ(yaw(rigObject->transform()), settled);
}

}  // namespace
