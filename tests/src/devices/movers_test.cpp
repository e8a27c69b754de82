// The camera moved to a device and the device moved to the camera: there and back, with the
// player's control taken while the device is used and returned after.
#include <gtest/gtest.h>

#include "src/devices/moveCameraToDevice.h"
#include "src/devices/moveDeviceToCamera.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class Movers : public DevicesScene {
  protected:
    SceneObject* rig = nullptr;

    void SetUp() override {
        DevicesScene::SetUp();
        // The camera sits on a rig that follows the player.
        rig = &object("Camera Rig");
        rig->transform().setPosition(Vector3(0, 3, -4));
        camera->transform().setParent(&rig->transform(), false);
        camera->transform().setLocalPosition(Vector3::zero());
        camera->transform().setLocalRotation(Quaternion::identity());
    }

    // A terminal answered by the adapter in camera mode, with a viewpoint 1 m in front of it.
    SceneObject& terminal(SceneObject*& viewpoint) {
        SceneObject& t = device("Terminal", Vector3(0, 1, 1.5f), 3);
        auto& d = t.addComponent<electronicDevice>();
        d.useMoveCameraToDevice = true;
        viewpoint = &object("Viewpoint", &t.transform());
        viewpoint->transform().setLocalPosition(Vector3(0, 0.5f, -1));
        viewpoint->transform().setLocalRotation(Quaternion::euler(10, 0, 0));
        t.addComponent<moveCameraToDevice>().cameraPosition = viewpoint;
        return t;
    }
};

TEST_F(Movers, TheCameraFliesToTheDeviceAndBackWithControlReturned) {
    SceneObject* viewpoint = nullptr;
    SceneObject& t = terminal(viewpoint);
    auto* mover = t.getComponent<moveCameraToDevice>();
    settle();
    ASSERT_EQ(selectedName(), "Terminal");
    ASSERT_TRUE(motor->canMove);

    pressUse();
    EXPECT_TRUE(motor->usingDevice);
    EXPECT_FALSE(motor->canMove);
    EXPECT_EQ(camera->transform().parent(), &viewpoint->transform());
    EXPECT_TRUE(mover->isCameraMoving());
    step(30);  // 0.5 s at the default speed
    EXPECT_FALSE(mover->isCameraMoving());
    EXPECT_EQ(camera->transform().position(), viewpoint->transform().position());
    EXPECT_GT(Quaternion::dot(camera->transform().rotation(), viewpoint->transform().rotation()),
              0.999999f);
    // While the device is in use the player takes no new devices and keeps this one.
    EXPECT_TRUE(devices->existInDeviceList(&t));

    pressUse();
    EXPECT_FALSE(motor->usingDevice);
    EXPECT_TRUE(motor->canMove);
    EXPECT_EQ(camera->transform().parent(), &rig->transform());
    step(30);
    EXPECT_EQ(camera->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(camera->transform().position(), Vector3(0, 3, -4));
    EXPECT_FALSE(mover->isCameraMoving());
}

TEST_F(Movers, ACameraAtTheSceneRootReturnsToItsOwnPose) {
    camera->transform().setParent(nullptr);
    camera->transform().setPosition(Vector3(2, 8, -6));
    const Quaternion look = Quaternion::euler(50, 10, 0);
    camera->transform().setRotation(look);
    SceneObject* viewpoint = nullptr;
    terminal(viewpoint);
    settle();
    pressUse();
    step(30);
    ASSERT_EQ(camera->transform().position(), viewpoint->transform().position());
    pressUse();
    step(30);
    EXPECT_EQ(camera->transform().parent(), nullptr);
    EXPECT_EQ(camera->transform().position(), Vector3(2, 8, -6));
    EXPECT_GT(Quaternion::dot(camera->transform().rotation(), look), 0.999999f);
}

TEST_F(Movers, ABrokenOffUseReturnsTheCameraAtOnce) {
    SceneObject* viewpoint = nullptr;
    SceneObject& t = terminal(viewpoint);
    auto* mover = t.getComponent<moveCameraToDevice>();
    settle();
    pressUse();
    step(10);
    mover->stopMovement();
    EXPECT_EQ(camera->transform().parent(), &rig->transform());
    EXPECT_EQ(camera->transform().position(), Vector3(0, 3, -4));
    EXPECT_FALSE(motor->usingDevice);
    EXPECT_EQ(mover->cameraParentTransform.get(), nullptr);
}

TEST_F(Movers, AnObjectComesBeforeTheCameraAndReturnsWithItsBodyRestored) {
    SceneObject& relic = device("Relic", Vector3(0, 0.2f, 1), 3);
    object("Relic Body", &relic.transform())
        .addComponent<engine::BoxCollider>(Vector3(0.4f, 0.4f, 0.4f));
    relic.transform().setRotation(Quaternion::euler(0, 45, 0));
    auto& body = relic.addComponent<engine::Rigidbody>();
    body.setIsKinematic(true);  // held still on its plinth until examined
    auto& d = relic.addComponent<electronicDevice>();
    d.useMoveCameraToDevice = true;
    auto& mover = relic.addComponent<moveDeviceToCamera>();
    mover.distanceFromCamera = 1.5f;
    mover.minZoomDistance = 1;
    mover.maxZoomDistance = 2;
    mover.zoomSpeed = 3;
    mover.objectHasActiveRigidbody = true;
    mover.deviceTrigger = relic.getComponent<engine::BoxCollider>();
    body.setIsKinematic(false);
    body.setUseGravity(true);
    // The body must not fall meanwhile: the plinth holds it.
    object("Plinth")
        .addComponent<engine::BoxCollider>(Vector3(1, 1, 1))
        .transform()
        .setPosition(Vector3(0, -0.5f, 1));
    settle();
    const Vector3 home = relic.transform().position();
    ASSERT_EQ(selectedName(), "Relic");

    pressUse();
    EXPECT_TRUE(motor->usingDevice);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(body.useGravity());
    step(30);
    EXPECT_EQ(relic.transform().parent(), &camera->transform());
    EXPECT_EQ(relic.transform().localPosition(), Vector3(0, 0, 1.5f));
    EXPECT_FALSE(mover.deviceTrigger->enabled());

    // Zooming restarts the travel while the body is frozen; the flags from before stay saved.
    for (int i = 0; i < 30; ++i) {
        mover.changeDeviceZoom(true);
        step();
    }
    EXPECT_LE(mover.distanceFromCamera, 2.0f);

    pressUse();
    EXPECT_FALSE(motor->usingDevice);
    step(31);
    EXPECT_EQ(relic.transform().parent(), nullptr);
    EXPECT_LT(Vector3::distance(relic.transform().position(), home), 0.01f);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(body.useGravity());
    EXPECT_TRUE(mover.deviceTrigger->enabled());
}

}  // namespace
