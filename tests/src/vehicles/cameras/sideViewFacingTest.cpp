// The side view's facing while the stick is held fully over: the vehicle turns once, and the
// facing it reports keeps up with the view's right axis when the view turns.
#include <gtest/gtest.h>

#include "src/vehicles/cameras/vehicleCameraController.h"
#include "tests/src/vehicles/vehicleScene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class SideViewFacing : public VehicleScene {};

TEST_F(SideViewFacing, AHeldPushTurnsOnceAndTheFacingFollowsTheView) {
    buildCar();
    engine::SceneObject& view = object("Side View Camera");
    view.transform().setPositionAndRotation(Vector3(0, 2, -12), Quaternion::identity());
    parts.camera->currentLockedCameraTransform = &view.transform();
    parts.camera->moveInXAxisOn2_5d = true;
    parts.car->moveInXAxisOn2_5d = true;
    parts.car->playerMovingOn3dWorld = false;
    parts.car->rawAxisValues = engine::Vector2(1, 0);
    parts.car->update2_5DState();
    const float turnedAt = parts.car->lastTimeRotatedToLeftOrRight;
    EXPECT_NEAR(parts.root->transform().eulerAngles().y, 90, 0.5f);
    // The view swings round; the held push turns nothing more but reports the new right.
    view.transform().setRotation(Quaternion::euler(0, 30, 0));
    steps(1);
    parts.car->rawAxisValues = engine::Vector2(1, 0);
    parts.car->update2_5DState();
    EXPECT_FLOAT_EQ(parts.car->lastTimeRotatedToLeftOrRight, turnedAt);
    const Vector3 facing = parts.car->getLastLookingInRightDirectionOn2_5d();
    EXPECT_NEAR((facing - view.transform().right()).magnitude(), 0, 1e-4f);
}

}  // namespace
