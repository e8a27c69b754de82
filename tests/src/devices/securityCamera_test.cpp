// The security camera and its console: the view on while watched, the joystick drag turning
// the camera up to its limits, the zoom buttons and their limits, the console switched off, and
// remote control through the override input on the camera's object.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "src/devices/terminals/securityCamera.h"
#include "src/devices/terminals/securityCameraControl.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class SecurityCameras : public DevicesScene {
  protected:
    securityCamera* watched = nullptr;
    securityCameraControl* console = nullptr;
    engine::Camera* view = nullptr;
    SceneObject* yaw = nullptr;
    SceneObject* stick = nullptr;
    SceneObject* zoomInButton = nullptr;

    // A camera on its mount at (20, 5, 0); a console whose joystick and zoom-in button are
    // 1 m boxes on the floor in front of the main camera.
    void build() {
        SceneObject& mount = object("Security Camera");
        mount.transform().setPosition(Vector3(20, 5, 0));
        yaw = &object("Yaw", &mount.transform());
        SceneObject& pitch = object("Pitch", &yaw->transform());
        view = &object("Lens", &pitch.transform()).addComponent<engine::Camera>();
        watched = &mount.addComponent<securityCamera>();
        watched->baseY = yaw;
        watched->baseX = &pitch;
        watched->sensitivity = 2;
        watched->clampTiltY = Vector2(30, 30);
        watched->zoomLimit = Vector2(20, 70);
        watched->zoomSpeed = 60;

        SceneObject& desk = object("Console");
        stick = &object("Joystick", &desk.transform());
        stick->transform().setPosition(Vector3(0, 0, 0));
        stick->addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        zoomInButton = &object("Zoom In", &desk.transform());
        zoomInButton->transform().setPosition(Vector3(3, 0, 0));
        zoomInButton->addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        desk.setActive(false);
        console = &desk.addComponent<securityCameraControl>();
        console->securityCameraGameObject = &mount;
        console->joystick = stick;
        console->zoomInButton = zoomInButton;
        console->joystickAxisX = &object("Stick X", &stick->transform()).transform();
        console->clampTiltZ = Vector2(90, 90);
        console->setEnabled(false);
        desk.setActive(true);
        step();
        EXPECT_FALSE(view->enabled());  // not watched: the view does not render
    }

    Vector2 onScreen(SceneObject& o) {
        const Vector3 p = camera->worldToScreenPoint(o.transform().position());
        return Vector2(p.x, p.y);
    }
};

TEST_F(SecurityCameras, AJoystickDragTurnsTheCameraUpToItsLimit) {
    build();
    console->setEnabled(true);
    EXPECT_TRUE(view->enabled());
    const Vector2 grip = onScreen(*stick);
    scripted().moveMouse(grip);
    scripted().pressMouseButton(0);
    step();
    ASSERT_TRUE(console->touching);
    scripted().moveMouse(grip + Vector2(0.5f, 0));  // within the drag distance: the vector itself
    step();
    EXPECT_NEAR(console->currentAxisValue.x, 0.5f, 1e-4f);
    scripted().moveMouse(grip + Vector2(200, 0));  // beyond it: a unit vector
    step();
    EXPECT_NEAR(console->currentAxisValue.x, 1, 1e-4f);
    step(5);
    EXPECT_GT(watched->lookAngle.x, 10);  // 2 degrees a frame while held
    step(20);
    EXPECT_FLOAT_EQ(watched->lookAngle.x, 30);  // the yaw limit
    EXPECT_NEAR(yaw->transform().localRotation().eulerAngles().y, 30, 1e-3f);

    scripted().releaseMouseButton(0);
    step();
    EXPECT_FALSE(console->touching);
    EXPECT_EQ(console->currentAxisValue, Vector2::zero());
    step(30);
    EXPECT_GT(
        std::fabs(Quaternion::dot(console->joystickAxisX->localRotation(), Quaternion::identity())),
        0.99999f);
}

TEST_F(SecurityCameras, AHeldZoomButtonStopsAtTheLimitAndSwitchingOffRestoresTheView) {
    build();
    console->setEnabled(true);
    scripted().moveMouse(onScreen(*zoomInButton));
    scripted().pressMouseButton(0);
    step(30);
    EXPECT_TRUE(console->zoomIn);
    EXPECT_FLOAT_EQ(view->fieldOfView, 30);  // 60 degrees a second for 0.5 s
    step(30);
    EXPECT_FLOAT_EQ(view->fieldOfView, 20);
    scripted().releaseMouseButton(0);
    step();
    EXPECT_FALSE(console->zoomIn);
    console->setEnabled(false);
    EXPECT_FALSE(view->enabled());
    EXPECT_FLOAT_EQ(view->fieldOfView, 60);
}

// Remote control: the override input on the camera's object starts and stops the override
// through its lists; the player's movement axis plus his look axis then turn the camera up to
// its yaw limit, and stopping clears the angles. Before and after, the axes steer nothing.
TEST_F(SecurityCameras, RemoteControlTurnsTheCameraWithThePlayersAxes) {
    build();
    SceneObject& mount = watched->sceneObject();
    auto& remote = mount.addComponent<overrideInputManager>();
    remote.activateActionScreen = false;
    remote.startOverrideFunction.addPersistentListener(*watched, &securityCamera::startOverride);
    remote.stopOverrideFunction.addPersistentListener(*watched, &securityCamera::stopOverride);
    watched->inputRotationSpeed = 1;
    watched->overrideRotationSpeed = 60;  // a frame's blend reaches the target at 60 per second
    settle();                             // the router reads no axis in its first frames
    // The player's stick half right and his look a quarter right, as the pilot's router gives.
    router->manualControlActive = true;
    router->manualMovementHorizontalInput = 0.5f;
    router->manualMouseHorizontalInput = 0.25f;
    step(5);
    EXPECT_FALSE(watched->controlOverriden);
    EXPECT_FLOAT_EQ(watched->currentLookAngle.y, 0);  // not overridden: the axes do nothing

    remote.overrideControlState(true, player);
    ASSERT_TRUE(watched->controlOverriden);
    EXPECT_EQ(watched->overrideInput.get(), &remote);  // found on the camera's object
    EXPECT_FALSE(router->inputCurrentlyActive);        // the player's own actions rest
    step(10);
    EXPECT_FLOAT_EQ(watched->horizontalInput, 0.75f);
    EXPECT_EQ(watched->axisValues, Vector2(0.75f, 0));
    EXPECT_FLOAT_EQ(watched->currentLookAngle.y, 7.5f);  // 0.75 degrees a frame
    step(40);
    EXPECT_FLOAT_EQ(watched->currentLookAngle.y, 30);  // the yaw limit
    EXPECT_NEAR(yaw->transform().localRotation().eulerAngles().y, 30, 0.5f);

    router->manualMovementHorizontalInput = 0;
    router->manualMouseHorizontalInput = 0;
    router->manualMovementVerticalInput = 1;  // up on the stick looks up: the pitch falls
    step(5);
    EXPECT_FLOAT_EQ(watched->currentLookAngle.y, 30);  // the yaw holds where it was turned
    EXPECT_FLOAT_EQ(watched->currentLookAngle.x, -5);

    remote.overrideControlState(false, nullptr);
    EXPECT_FALSE(watched->controlOverriden);
    EXPECT_EQ(watched->currentLookAngle, Vector2::zero());
    EXPECT_EQ(watched->axisValues, Vector2::zero());
    router->manualMovementHorizontalInput = -1;
    step(10);
    EXPECT_NEAR(yaw->transform().localRotation().eulerAngles().y, 30, 0.5f);  // no longer steered
}

}  // namespace
