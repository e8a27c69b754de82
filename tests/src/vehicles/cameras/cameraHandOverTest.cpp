// The camera hand-over at the start of a game: a player who starts seated has the main camera
// in place in the vehicle camera at once, where a player who gets in later sees it glide there.
// A driver jumping out of a fast car rides on with it for the seat's jump delay, then lets go
// and has its view back in its own rig while the jump still plays.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Vector3;

namespace {

class CameraHandOver : public VehicleScene {
  protected:
    engine::SceneObject* hero = nullptr;
    engine::Transform* lens = nullptr;

    void SetUp() override {
        buildCar();
        hero = &character("Hero", Vector3(-2, 0.9f, 0));
        engine::SceneObject& rig = object("Hero Camera");
        rig.transform().setPosition(Vector3(-2, 2.5f, -3));
        auto& camera = rig.addComponent<playerCamera>();
        engine::SceneObject& holder = object("Hero Camera Holder", &rig.transform());
        engine::SceneObject& view = object("Hero Lens", &holder.transform());
        camera.mainCamera = &view.addComponent<engine::Camera>();
        camera.mainCameraTransform = &holder.transform();
        camera.playerControllerManager = hero->getComponent<playerController>();
        hero->getComponent<playerController>()->playerCameraManager = &camera;
        lens = &view.transform();
        steps(1);
    }
    // How far the lens is from its place in the vehicle camera, one frame after getting in.
    float offAfterOneFrame() {
        use(*hero);
        steps(1);
        EXPECT_TRUE(parts.rider->isPassengerAboard(hero));
        EXPECT_EQ(lens->parent(), parts.camera->getCurrentCameraTransform());
        return lens->localPosition().magnitude();
    }
};

TEST_F(CameraHandOver, AGameThatStartsSeatedPlacesTheCameraAtOnce) {
    parts.rider->startGameInThisVehicle = true;
    parts.rider->checkIfPlayerStartInVehicle = false;
    EXPECT_LT(offAfterOneFrame(), 1e-4f);
}

TEST_F(CameraHandOver, GettingInLaterGlidesTheCameraIntoPlace) {
    EXPECT_GT(offAfterOneFrame(), 0.1f);
    steps(40);
    EXPECT_LT(lens->localPosition().magnitude(), 1e-4f);
}

TEST_F(CameraHandOver, AJumpingDriverLetsGoAfterTheDelayWithItsViewBackInItsRig) {
    use(*hero);
    steps(40);
    ASSERT_EQ(lens->parent(), parts.camera->getCurrentCameraTransform());
    auto& seat = parts.rider->IKVehiclePassengersList[0].vehicleSeatInfo;
    seat.useActionSystemToEnterExitSeat = true;
    auto* motor = hero->getComponent<playerController>();
    parts.car->mainRigidbody->setVelocity(Vector3(0, 0, 15));  // 45 in the car's unit
    steps(1);
    motor->actionActive = true;  // the jump plays
    use(*hero);
    steps(20);  // 0.4 s of the 0.5 s delay: still carried
    EXPECT_TRUE(hero->transform().isChildOf(parts.root->transform()));
    EXPECT_EQ(lens->parent(), parts.camera->getCurrentCameraTransform());
    steps(6);
    EXPECT_EQ(hero->transform().parent(), nullptr);
    EXPECT_EQ(lens->parent(), motor->playerCameraManager->mainCameraTransform.get());
    EXPECT_TRUE(parts.rider->isPassengerAboard(hero)) << "the jump has not ended yet";
    steps(30);
    EXPECT_LT(lens->localPosition().magnitude(), 1e-4f);
    motor->actionActive = false;
    steps(3);
    EXPECT_FALSE(parts.rider->isPassengerAboard(hero));
}

}  // namespace
