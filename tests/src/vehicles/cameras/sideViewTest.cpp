// The side view of a vehicle: held on the view's plane (a small offset is left alone), turned to
// face the view's right or left only by a full push of the stick, its yaw drift corrected from
// 0.6 s after a turn, and its last facing reported before any turn by the plane's axis.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "tests/src/vehicles/vehicleScene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class SideView : public VehicleScene {
  protected:
    engine::SceneObject* view = nullptr;

    void SetUp() override {
        buildCar();
        // The view looks north at the plane z = 0, which runs along world x.
        view = &object("Side View Camera");
        view->transform().setPositionAndRotation(Vector3(0, 2, -12), Quaternion::identity());
        parts.camera->currentLockedCameraTransform = &view->transform();
        parts.camera->moveInXAxisOn2_5d = true;
        parts.car->moveInXAxisOn2_5d = true;
        parts.car->playerMovingOn3dWorld = false;
    }
    void face(float yaw) {
        const Quaternion q = Quaternion::euler(0, yaw, 0);
        parts.root->transform().setRotation(q);
        parts.car->mainRigidbody->setRotation(q);
    }
    float yaw() const { return parts.root->transform().eulerAngles().y; }
};

TEST_F(SideView, BeforeAnyTurnTheLastFacingIsThePlanesAxis) {
    EXPECT_EQ(parts.car->getLastLookingInRightDirectionOn2_5d(), Vector3(1, 0, 0));
    parts.car->moveInXAxisOn2_5d = false;
    EXPECT_EQ(parts.car->getLastLookingInRightDirectionOn2_5d(), Vector3(0, 0, 1));
}

TEST_F(SideView, OnlyAFullPushTurnsTheVehicleToFaceThatWay) {
    face(-90);
    parts.car->rawAxisValues = engine::Vector2(0.9f, 0);
    parts.car->update2_5DState();
    EXPECT_NEAR(yaw(), 270, 0.5f) << "an analogue push below full does not turn it";
    EXPECT_FALSE(parts.car->rotatingVehicleIn2_5dToRight);
    parts.car->rawAxisValues = engine::Vector2(1, 0);
    parts.car->update2_5DState();
    EXPECT_NEAR(yaw(), 90, 0.5f);
    EXPECT_TRUE(parts.car->rotatingVehicleIn2_5dToRight);
    EXPECT_EQ(parts.car->getLastLookingInRightDirectionOn2_5d(), Vector3(1, 0, 0));
    parts.car->rawAxisValues = engine::Vector2(-1, 0);
    parts.car->update2_5DState();
    EXPECT_NEAR(yaw(), 270, 0.5f);
    EXPECT_TRUE(parts.car->rotatingVehicleIn2_5dToRLeft);
    EXPECT_FALSE(parts.car->rotatingVehicleIn2_5dToRight);
}

TEST_F(SideView, TheYawDriftIsCorrectedFromSixTenthsOfASecondAfterATurn) {
    face(-90);
    parts.car->rawAxisValues = engine::Vector2(1, 0);
    parts.car->update2_5DState();
    parts.car->rawAxisValues = engine::Vector2(0, 0);
    face(80);
    parts.car->update2_5DState();
    EXPECT_NEAR(yaw(), 80, 0.5f) << "too soon after the turn";
    parts.car->lastTimeRotatedToLeftOrRight = engine::Time::time() - 0.6f;
    parts.car->update2_5DState();
    EXPECT_NEAR(yaw(), 90, 0.5f) << "facing right again";
    face(-100);
    parts.car->update2_5DState();
    EXPECT_NEAR(yaw(), 270, 0.5f) << "facing left again";
    face(-88);
    parts.car->update2_5DState();
    EXPECT_NEAR(yaw(), 272, 0.5f) << "within 3 degrees: left alone";
}

TEST_F(SideView, TheVehicleIsHeldOnThePlaneBeyondASmallOffset) {
    const auto placeAt = [&](float z) {
        const Vector3 at(0, 0.8f, z);
        parts.root->transform().setPosition(at);
        parts.car->mainRigidbody->setPosition(at);
        parts.car->update2_5DState();
        steps(1);
        return parts.root->transform().position().z;
    };
    EXPECT_NEAR(placeAt(0.25f), 0.25f, 0.02f);
    EXPECT_NEAR(placeAt(2), 0, 0.02f);
    EXPECT_NEAR(placeAt(-2), 0, 0.02f);
}

}  // namespace
