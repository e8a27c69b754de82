// The rig's small switches that other subsystems call: the HUD canvas and a world point's icon
// position on it, the screen centre, the near clip plane and the view-change switches with
// their restore.
#include <gtest/gtest.h>

#include "engine/physics/sphereCollider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "src/character/controller/playerController.h"
#include "tests/src/camera/cameraScene.h"

using engine::Vector2;
using engine::Vector3;

// The tests share one pattern: addRig builds the rig, stepPhysics lets it run, a switch is called
// on camera, and the effect is read back from the rig's fields, the Camera component or a
// collider. Where a switch has a restore, the test changes the value first and then checks that
// the earlier one returns. The optional callback given to addRig sets fields on the playerCamera
// before the test body goes on.
TEST_F(CameraScene, CanvasInfoPlacesIconsAndTheScreenCentreFollowsTheCachedScreen) {
    addRig();
    stepPhysics(2);
    camera->setCanvasInfo(Vector2(800, 600), false, false);
    EXPECT_EQ(camera->getMainCanvasSizeDelta(), Vector2(800, 600));
    EXPECT_FALSE(camera->isUsingScreenSpaceCamera());
    // A point straight ahead of the camera lies at the viewport's centre: the canvas origin.
    const Vector3 ahead = holder->position() + holder->forward() * 10;
    const Vector2 icon = camera->getIconPosition(ahead);
    EXPECT_NEAR(icon.x, 0, 1e-2f);
    EXPECT_NEAR(icon.y, 0, 1e-2f);
    const Vector2 centre = camera->getScreenCenter();
    // The halving happens inside the cast, so whole-number sizes round down: a width of 801 would
    // give 400.
    EXPECT_FLOAT_EQ(centre.x, float(engine::Screen::width() / 2));
    EXPECT_FLOAT_EQ(centre.y, float(engine::Screen::height() / 2));

    camera->setNewNearClipPlaneValue(0.5f);
    EXPECT_FLOAT_EQ(view->nearClipPlane, 0.5f);
    camera->setDefaultNearClipPlaneValue();
    // The restored value is compared with the rig's own stored default, so the check holds
    // whatever near plane the scene was built with.
    EXPECT_FLOAT_EQ(view->nearClipPlane, camera->defaultNearClipPlane);
}

TEST_F(CameraScene, AllViewChangesSwitchOffTogetherAndComeBackAsAuthored) {
    addRig([](playerCamera& c) {
        c.changeCameraViewEnabled = true;
        c.moveCameraPositionWithMouseWheelActive = true;
        // The wheel switch has a live flag and a separate original; both are true here, so the
        // restore has true to come back to.
        c.originalMoveCameraPositionWithMouseWheelActive = true;
    });
    stepPhysics(1);
    camera->enableOrDisableAllChangeCameraEnabledView(false);
    EXPECT_FALSE(camera->changeCameraViewEnabled);
    EXPECT_FALSE(camera->moveCameraPositionWithMouseWheelActive);
    camera->setOriginalAllChangeCameraViewEnabledState();
    EXPECT_TRUE(camera->changeCameraViewEnabled);
    EXPECT_TRUE(camera->moveCameraPositionWithMouseWheelActive);
}

TEST_F(CameraScene, TheHeadColliderRadiusChangesOnlyWithAHeadColliderInUseAndComesBack) {
    addRig();
    auto& head = object("Head Collider");
    auto& sphere = head.addComponent<engine::SphereCollider>(0.2f);
    camera->headColliderOnFBA = &sphere;
    stepPhysics(1);
    camera->setHeadColliderRadiusOnFBA(0.5f);
    EXPECT_FLOAT_EQ(sphere.radius(), 0.2f);  // neither switch on
    camera->setUseHeadColliderOnFBAState(true);
    camera->setHeadColliderRadiusOnFBA(0.5f);
    // The same call with 0.5 left the radius at 0.2 while the state was off; it takes effect only
    // now.
    EXPECT_FLOAT_EQ(sphere.radius(), 0.5f);
    camera->setOriginalHeadColliderRadiusOnFBA();
    EXPECT_FLOAT_EQ(sphere.radius(), 0.2f);

    pivot->setLocalEulerAngles(Vector3(20, 15, 10));
    // Only the pitch survives: (20, 15, 10) becomes (20, 0, 0).
    camera->removeLeanRotationFromPivotCameraTransform();
    EXPECT_NEAR(pivot->localEulerAngles().x, 20, 1e-3f);
    EXPECT_NEAR(pivot->localEulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(pivot->localEulerAngles().z, 0, 1e-3f);
}

TEST_F(CameraScene, WithoutATargetTheLockOnInputStrafesAndThenStopsStrafing) {
    playerController* controller = nullptr;
    addRig([&](playerCamera& c) {
        // The pointer is captured by reference, so the test body can read the controller after
        // addRig returns.
        controller = &character->addComponent<playerController>();
        c.playerControllerManager = controller;
        c.activateStrafeModeIfNoTargetsToLookFound = true;
    });
    stepPhysics(1);
    camera->inputCheckActivateStrafeModeIfNoTargetsToLookFound();
    EXPECT_TRUE(camera->strafeModeActivateFromNoTargetsFoundActive);
    EXPECT_TRUE(controller->lookAlwaysInCameraDirection);
    // The input is a toggle, so the second call undoes the first and puts the look flag back to
    // its original value.
    camera->inputCheckActivateStrafeModeIfNoTargetsToLookFound();
    EXPECT_FALSE(camera->strafeModeActivateFromNoTargetsFoundActive);
    EXPECT_EQ(controller->lookAlwaysInCameraDirection,
              controller->originalLookAlwaysInCameraDirection);
    // In first person the input does nothing.
    camera->firstPersonActive = true;
    // The mode was left off, so a toggle that still worked would turn it on here.
    camera->inputCheckActivateStrafeModeIfNoTargetsToLookFound();
    EXPECT_FALSE(camera->strafeModeActivateFromNoTargetsFoundActive);
}
