// The grappling hook: attach range, the two-step removal, the straight pull to the tip and its
// end, the momentum kept on release, the stuck check, the modes paused or ended around a hook,
// and the swing on its rope joint (refused points below, the automatic pull, a short rope).
#include <gtest/gtest.h>

#include "engine/physics/sphereCollider.h"
#include "engine/physics/springJoint.h"
#include "src/locomotion/flight/flySystem.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

// A character, a wall on a layer of its own and an aim object that serves as the camera make up
// the scene. A throw attaches or is refused within the call, along the direction set by aimAt,
// while the pull, the stuck check and the swing need frames to run. The tests then check that the
// hook gives back what it took: the motor's gravity, the other modes and the tip's parent.
// GrapplingSwing adds a second body on a spring joint, which the character follows while it
// swings.
class GrapplingHook : public MotorScene {
  protected:
    grapplingHookSystem* hook = nullptr;
    engine::SceneObject* aim = nullptr;
    engine::SceneObject* wall = nullptr;
    // Used for both the wall and the hook's mask; if the two differed, no throw would find the
    // wall.
    static constexpr int wallLayer = 9;

    void build(Vector3 wallPosition) {
        addFloor();
        addCharacter({0, 0, 0}, true);
        wall = &object("Wall");
        // The wall is 1 deep, so the face that is hit lies half a metre before its centre: a wall
        // at z 30 is hit at 29.5.
        wall->addComponent<engine::BoxCollider>(Vector3(4, 4, 1));
        wall->transform().setPosition(wallPosition);
        wall->setLayer(wallLayer);
        aim = &object("Aim");
        aim->transform().setPosition({0, 1.5f, 0});
        hook = &character->addComponent<grapplingHookSystem>();
        hook->mainPlayerController = motor;
        hook->mainCameraTransform = &aim->transform();
        hook->layerToCheckSurfaces.value = 1 << wallLayer;
        step(3);
    }
    void aimAt(Vector3 point) {
        aim->transform().setRotation(
            Quaternion::lookRotation(point - aim->transform().position(), Vector3::up()));
    }
};

TEST_F(GrapplingHook, AttachesOnlyWithinTheRayLength) {
    build({0, 1.5f, 30});
    // The face at 29.5 is out of reach at 20 and within reach at 100. The refused throw must leave
    // nothing behind that blocks the second.
    hook->maxRaycastDistance = 20;
    aimAt({0, 1.5f, 30});
    hook->inputThrowGrapplingHook();
    EXPECT_FALSE(hook->grapplingHookActive);
    hook->maxRaycastDistance = 100;
    hook->inputThrowGrapplingHook();
    ASSERT_TRUE(hook->grapplingHookActive);
    EXPECT_NEAR(hook->grapplingHookTipTransform->position().z, 29.5f, 0.01f);
    // As a child of the wall the tip moves with it; removing the hook hands it back to the
    // character.
    EXPECT_EQ(hook->grapplingHookTipTransform->parent(), &wall->transform());
}

TEST_F(GrapplingHook, TheFirstRemovalRequestOnlyArms) {
    build({0, 1.5f, 30});
    aimAt({0, 1.5f, 30});
    hook->inputThrowGrapplingHook();
    // Removal by input takes two requests after a throw, whereas removeHook ends the hook in one
    // call.
    hook->inputRemoveGrapplingHook();
    EXPECT_TRUE(hook->grapplingHookActive);
    hook->inputRemoveGrapplingHook();
    EXPECT_FALSE(hook->grapplingHookActive);
    EXPECT_EQ(hook->grapplingHookTipTransform->parent(), &character->transform());
}

TEST_F(GrapplingHook, PullsToTheTipAndReleasesThere) {
    build({0, 1.5f, 12});
    aimAt({0, 1.5f, 12});
    hook->inputThrowGrapplingHook();
    ASSERT_TRUE(hook->grapplingHookActive);
    EXPECT_TRUE(motor->isGravityForcePaused());
    step(30);
    EXPECT_GT(character->transform().position().z, 2.0f);
    step(150);
    EXPECT_FALSE(hook->grapplingHookActive);
    // The face is at 11.5, so the release has to come within 2 m of it.
    EXPECT_GT(character->transform().position().z, 9.5f);
    EXPECT_FALSE(motor->isGravityForcePaused());
}

TEST_F(GrapplingHook, ReleaseKeepsTheClampedMomentum) {
    build({0, 20, 30});
    hook->applySpeedOnHookStop = true;
    aimAt({0, 20, 29.5f});
    hook->inputThrowGrapplingHook();
    step(30);                                     // well off the ground
    // Set after the last pulling frame and right before the release, so no frame in between can
    // replace it.
    hook->lastVelocityAdded = Vector3(0, 0, 15);  // 15 x 4 = 60, clamped to 40
    hook->removeHook();
    step();
    // Above the 15 put in, so the factor was applied, with some room below the limit of 40.
    EXPECT_GT(body->velocity().z, 30);
}

TEST_F(GrapplingHook, AStuckPullIsReleased) {
    build({0, 1.5f, 30});
    aimAt({0, 1.5f, 30});
    hook->regularMovementSpeed = 0;  // nothing brings the character closer
    hook->inputThrowGrapplingHook();
    // 110 frames are about 1.8 s, still inside the limit, and 30 more make 2.3 s.
    step(110);
    EXPECT_TRUE(hook->grapplingHookActive);
    step(30);  // past 2 s
    EXPECT_FALSE(hook->grapplingHookActive);
}

TEST_F(GrapplingHook, ListedModesArePausedAndUnlistedOnesEnded) {
    build({0, 1.5f, 30});
    auto& fly = character->addComponent<flySystem>();
    fly.mainPlayerController = motor;
    step();
    fly.enableOrDisableFlyingMode(true);
    aimAt({0, 1.5f, 30});
    hook->inputThrowGrapplingHook();
    EXPECT_FALSE(fly.flyModeActive);  // unlisted: ended
    hook->removeHook();
    fly.enableOrDisableFlyingMode(true);
    // With the list in use, a mode entered in it stays active and only its forces pause until the
    // hook is gone. Setting the entry's Name is enough for that.
    hook->checkExternalControllerStatesToIgnore = true;
    grapplingHookSystem::otherExternalControllerInfo entry;
    entry.Name = "Fly";
    hook->otherExternalControllerInfoList.push_back(std::move(entry));
    hook->inputThrowGrapplingHook();
    EXPECT_TRUE(fly.flyModeActive);
    EXPECT_TRUE(fly.flyForcesPaused);
    hook->removeHook();
    EXPECT_FALSE(fly.flyForcesPaused);
}

// Adds the body, collider and joint that the swing runs on and turns the swing on in place of the
// straight pull.
class GrapplingSwing : public GrapplingHook {
  protected:
    engine::Rigidbody* swing = nullptr;
    void buildSwing(Vector3 wallPosition) {
        build(wallPosition);
        auto& body = object("Swing Body");
        swing = &body.addComponent<engine::Rigidbody>();
        swing->setUseGravity(false);
        hook->mainSwingCollider = &body.addComponent<engine::SphereCollider>(0.3f);
        auto& joint = body.addComponent<engine::SpringJoint>();
        joint.spring = 200;
        hook->swingJoint = &joint;
        hook->mainSwingRigidbody = swing;
        hook->useSwingForcesActive = true;
        // The body rests inactive between swings: a throw switches it on and the end of the hook
        // switches it off.
        body.setActive(false);
    }
};

TEST_F(GrapplingSwing, APointBelowAndCloseIsRefusedAndOneFartherAccepted) {
    // The ray drops 1.4 m on its way to the aimed point and meets the face at z 3.5, about 0.28 m
    // up. With the wall moved to 6.5 it meets it at z 6, about 0.21 m up, so the distance decides
    // and not the height.
    buildSwing({0, -0.4f, 4});
    aimAt({0, 0.1f, 4});
    hook->inputThrowGrapplingHook();
    EXPECT_FALSE(hook->grapplingHookActive);
    wall->transform().setPosition({0, -0.4f, 6.5f});
    step();
    aimAt({0, 0.1f, 6.5f});
    hook->inputThrowGrapplingHook();
    EXPECT_TRUE(hook->grapplingHookActive);
}

TEST_F(GrapplingSwing, SwingsOnItsJointPullsInAtFirstAndShortRopeEndsIt) {
    buildSwing({0, 12, 10});
    // Raised so that the body has room to swing below a point some 10 m up.
    character->transform().setPosition({0, 8, 0});
    step();
    aimAt({0, 10, 9.5f});
    hook->inputThrowGrapplingHook();
    ASSERT_TRUE(hook->grapplingHookActive);
    EXPECT_TRUE(swing->sceneObject().activeSelf());
    step(3);
    EXPECT_TRUE(hook->automaticPullActive);
    // During a swing the character goes where the swing body goes.
    EXPECT_NEAR(character->transform().position().x, swing->position().x, 1e-3f);
    step(240);
    EXPECT_FALSE(hook->automaticPullActive);
    hook->swingJoint->maxDistance = 1;  // reel the rope in under 3 m
    // The minimum is lowered too, so that it stays below the new maximum of 1.
    hook->swingJoint->minDistance = 0.5f;
    step(240);
    EXPECT_FALSE(hook->grapplingHookActive);
    EXPECT_FALSE(swing->sceneObject().activeSelf());
}

}  // namespace
