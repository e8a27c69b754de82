// Camera collision: a wall between the pivot and the camera presses the camera in at once; once
// the wall is gone the camera eases back out at the movement speed.
#include <gtest/gtest.h>

#include "cameraScene.h"

namespace {

using engine::Vector3;

class CameraCollision : public CameraScene {
  protected:
    engine::SceneObject* wall = nullptr;
    void addWall(float z) {
        wall = &object("Wall");
        wall->addComponent<engine::BoxCollider>(Vector3(4, 4, 0.2f));
        wall->transform().setPosition(Vector3(0, 1.6f, z));
    }
};

TEST_F(CameraCollision, aWallBehindSnapsTheCameraInAndItEasesBackOut) {
    addRig([](playerCamera& c) { c.settings.layer = ~0; });
    addWall(-2);  // its near face is 1.9 m behind the pivot
    stepPhysics(1);
    EXPECT_TRUE(camera->collisionSurfaceFound);
    // The sphere (radius 0.1) stops with its centre 1.8 m from the pivot.
    EXPECT_NEAR(holder->localPosition().z, -1.8f, 1e-3);
    stepPhysics(10);
    EXPECT_NEAR(holder->localPosition().z, -1.8f, 1e-3);

    wall->transform().setPosition(Vector3(0, 1.6f, -20));
    stepPhysics(1);
    EXPECT_FALSE(camera->collisionSurfaceFound);
    // One step eases by movementLerpSpeed x the step: 10% of the 1.2 m left.
    EXPECT_NEAR(holder->localPosition().z, -1.92f, 1e-3);
    stepPhysics(150);
    EXPECT_NEAR(holder->localPosition().z, -3, 1e-3);
}

TEST_F(CameraCollision, aStateWithoutCollisionIgnoresTheWallUnlessCollisionIsAlwaysOn) {
    addRig([](playerCamera& c) {
        c.settings.layer = ~0;
        c.cameraCollisionAlwaysActive = false;
        c.playerCameraStates[0].cameraCollisionActive = false;
    });
    addWall(-2);
    stepPhysics(2);
    EXPECT_EQ(holder->localPosition(), Vector3(0, 0, -3));
    camera->cameraCollisionAlwaysActive = true;
    stepPhysics(1);
    EXPECT_NEAR(holder->localPosition().z, -1.8f, 1e-3);
}

TEST_F(CameraCollision, theCastOnlySeesTheLayersOfTheSettings) {
    addRig([](playerCamera& c) { c.settings.layer = 1 << 3; });
    addWall(-2);
    stepPhysics(2);
    EXPECT_EQ(holder->localPosition(), Vector3(0, 0, -3));
}

}  // namespace
