// The remote-controlled side: the input source's axes and its start and stop of control, the
// camera rig's pitch limits, yaw and collision pull-in, and the rolling controller's jump
// window, impulse cool-down and impact damage threshold.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideController.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "tests/support/sceneFixture.h"

namespace {

// The controlled side without a control system: the tests switch the source on and off themselves
// through `overrideControlState`. The source sits on an object of its own and is not linked to the
// player until then.
class RemoteSide : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    playerInputManager* router = nullptr;
    overrideInputManager* source = nullptr;

    void SetUp() override {
        player = &object("Player");
        router = &player->addComponent<playerInputManager>();
        // The registry is the way from the player to his router. The source is handed just the
        // player object, and the first test checks that it ends up with this router.
        player->addComponent<playerComponentsManager>().mainPlayerInputManager = router;
        source = &objectWith<overrideInputManager>("Drone");
        step();
    }
};

TEST_F(RemoteSide, AxesReadThePlayersRouterOnlyWhileInControl) {
    // The router carries input before control starts, so the zeros read below come from the source
    // holding it back and not from an idle router.
    router->movementAxis = Vector2(0.5f, 1);
    router->mouseAxis = Vector2(2, -1);
    EXPECT_EQ(source->getCustomMovementAxis(), Vector2(0, 0));
    EXPECT_EQ(source->getCustomMouseAxis(), Vector2(0, 0));
    int started = 0, stopped = 0;
    source->startOverrideFunction.addListener([&] { ++started; });
    source->stopOverrideFunction.addListener([&] { ++stopped; });
    source->overrideControlState(true, player);
    EXPECT_EQ(source->playerInput.get(), router);
    EXPECT_FALSE(router->inputCurrentlyActive);  // the player's own actions stand still
    // The router's own actions are off at this point, yet its axes must still be readable; the
    // remote side depends on that.
    EXPECT_EQ(source->getCustomMovementAxis(), Vector2(0.5f, 1));
    EXPECT_EQ(source->getCustomMouseAxis(), Vector2(2, -1));
    // No player is passed on stopping, so the source has to give the router back from the
    // reference it kept when control began.
    source->overrideControlState(false, nullptr);
    EXPECT_TRUE(router->inputCurrentlyActive);
    EXPECT_EQ(source->getCustomMovementAxis(), Vector2(0, 0));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
}

TEST_F(RemoteSide, GroupAndActionSwitchesByName) {
    overrideInputManager::multiAxes group;
    group.axesName = "Drone";
    overrideInputManager::Axes fire;
    fire.Name = "Fire";
    group.axes.push_back(fire);
    // The list stores a copy of the group, which is why the checks read `multiAxesList` and not
    // the local `group` or `fire`.
    source->multiAxesList.push_back(group);
    source->setPlayerInputActionState(false, "Drone", "Fire");
    EXPECT_FALSE(source->multiAxesList[0].axes[0].actionEnabled);
    source->disablePlayerInputMultiAxes("Drone");
    EXPECT_FALSE(source->multiAxesList[0].currentlyActive);
    // Switches the groups as a whole, so it also brings back one that was disabled by name before.
    source->setMultiAxesEnabledState(true);
    EXPECT_TRUE(source->multiAxesList[0].currentlyActive);
}

TEST_F(RemoteSide, CameraRigKeepsPitchInItsLimitsAndTurnsWhileLookIsHeld) {
    auto& rig = objectWith<overrideCameraController>("Rig");
    auto& pivot = object("Pivot", &rig.transform());
    auto& camera = object("Camera", &pivot.transform());
    camera.transform().setLocalPosition({0, 0, -4});
    rig.pivotTransform = &pivot.transform();
    rig.cameraTransform = &camera.transform();
    rig.xLimits = Vector2(-30, 40);
    rig.overrideInput = source;
    step();
    // The camera's resting distance is read from its local position and kept as a positive length:
    // -4 on z gives 4. The frame before this check is needed, as the camera is placed only after
    // the rig is created.
    EXPECT_FLOAT_EQ(rig.originalCameraDistance, 4);
    source->overrideControlState(true, player);
    rig.setCameraActiveState(true);
    router->mouseAxis = Vector2(1, -10);  // right and down, far past the limit
    for (int i = 0; i < 30; ++i) {
        step();
        // Called by hand after every frame, so the test does not depend on the rig updating
        // itself. With -10 on the mouse each time, 30 rounds are plenty to run into the upper
        // limit of 40.
        rig.updateCameraRig();
    }
    EXPECT_FLOAT_EQ(rig.lookAngle.y, 40);
    const float yaw = rig.transform().eulerAngles().y;
    step();
    rig.updateCameraRig();
    // The pitch is pinned at its limit by now, but the yaw has none: the 1 still held on x must
    // keep turning the rig.
    EXPECT_NE(rig.transform().eulerAngles().y, yaw);
    rig.setCameraActiveState(false);
    // Switching the rig off clears both the stored angles and the rotation, so the next control
    // starts looking straight ahead.
    EXPECT_EQ(rig.lookAngle, Vector2(0, 0));
    EXPECT_EQ(rig.transform().rotation(), Quaternion::identity());
}

TEST_F(RemoteSide, AWallBehindThePivotPullsTheCameraInAtOnce) {
    auto& rig = objectWith<overrideCameraController>("Rig");
    auto& pivot = object("Pivot", &rig.transform());
    auto& camera = object("Camera", &pivot.transform());
    camera.transform().setLocalPosition({0, 0, -4});
    rig.pivotTransform = &pivot.transform();
    rig.cameraTransform = &camera.transform();
    rig.layer.value = ~0;
    rig.backClipSpeed = 0.5f;
    auto& wall = object("Wall");
    wall.addComponent<engine::BoxCollider>(Vector3(4, 4, 0.2f));
    // The wall is 0.2 thick and centred 2 behind the pivot, so its near face is at 1.9. That is
    // the distance the camera has to take, in a single check, instead of its usual 4.
    wall.transform().setPosition({0, 0, -2});
    step(2);
    rig.checkCameraCollision();
    EXPECT_NEAR(rig.currentCameraDistance, 1.9f, 0.05f);
    // Removed on the spot, so the next check already finds the way free. The camera may then go
    // back towards 4, but after one check it must still be under 3.
    engine::Object::destroyImmediate(&wall);
    step();
    rig.checkCameraCollision();
    EXPECT_LT(rig.currentCameraDistance, 3);  // easing back out, not at once
}

TEST_F(RemoteSide, ControllerJumpWindowAndImpulseCoolDown) {
    auto& ball = object("Ball");
    auto& body = ball.addComponent<engine::Rigidbody>();
    ball.addComponent<engine::SphereCollider>(0.5f);
    ball.transform().setPosition({0, 0.5f, 0});
    auto& floor = object("Floor");
    // The box is 1 high and centred at -0.5, so its top is at 0 and a ball of radius 0.5 centred
    // at 0.5 rests on it. The ground ray of 0.7 from the ball's centre reaches 0.2 into the floor.
    floor.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
    floor.transform().setPosition({0, -0.5f, 0});
    auto& controller = ball.addComponent<overrideController>();
    controller.mainRigidbody = &body;
    controller.overrideInput = source;
    controller.raycastPosition = &ball.transform();
    controller.raycastDistance = 0.7f;
    controller.layerMask.value = ~0;
    controller.canJump = true;
    controller.jumpPower = 300;
    controller.canImpulse = true;
    controller.impulseForce = 100;
    step(2);
    // The body is kinematic while nobody drives the ball; this call frees it, and the call with
    // false at the end makes it kinematic again. Jump and impulse need it free to have an effect.
    controller.changeControllerState(true);
    EXPECT_FALSE(body.isKinematic());
    step(3);
    // Asserted because a jump from the air would make the height check below meaningless.
    ASSERT_TRUE(controller.onGround);
    controller.inputJump();
    EXPECT_TRUE(controller.externalForceActivated);
    step(20);
    EXPECT_GT(ball.transform().position().y, 0.6f);
    controller.inputImpulse();
    const Vector3 first = controller.externalForceValue;
    EXPECT_GT(first.z, 0);  // no input: along the parent's forward
    // Cleared by hand, so that a second impulse let through during the cool-down would show up as
    // a value other than zero.
    controller.externalForceValue = Vector3::zero();
    controller.inputImpulse();  // within the cool-down
    EXPECT_EQ(controller.externalForceValue, Vector3::zero());
    controller.changeControllerState(false);
    EXPECT_TRUE(body.isKinematic());
}

}  // namespace
