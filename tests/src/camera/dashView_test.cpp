// An air dash widens the player's view and lets it ease back to the state's own field of view.
#include <gtest/gtest.h>

#include <algorithm>

#include "cameraScene.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"

namespace {

// The test drops a character from a great height, dashes in mid-air and follows the camera's field
// of view step by step. The motor reaches the view through playerCameraManager.
class DashView : public CameraScene {};

TEST_F(DashView, AnAirDashWidensTheViewAndItComesBack) {
    addRig();
    // The components are added and set up while the character is inactive, so the settings are in
    // place before it is activated.
    character->setActive(false);
    character->transform().setPosition(engine::Vector3(0, 50, 0));
    auto& body = character->addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    character->addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
    auto& motor = character->addComponent<playerController>();
    motor.playerCameraManager = camera;
    motor.airDashEnabled = true;
    motor.changeCameraFovOnDash = true;
    motor.cameraFovOnDash = 80;
    motor.cameraFovOnDashSpeed = 200;
    character->setActive(true);
    stepPhysics(40);
    ASSERT_FALSE(motor.playerOnGround);
    ASSERT_FLOAT_EQ(view->fieldOfView, 60);

    motor.inputAirDash();
    // The peak is kept over all 120 steps, since the last reading alone would show 60 again.
    float widest = 60;
    for (int i = 0; i < 120; ++i) {
        stepPhysics(1);
        widest = std::max(widest, view->fieldOfView);
    }
    EXPECT_FLOAT_EQ(widest, 80);
    EXPECT_FLOAT_EQ(view->fieldOfView, 60);
}

}  // namespace
