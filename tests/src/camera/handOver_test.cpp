// Control hand-over: the AI camera and taking control back in the chosen view, pausing, the
// extra half turn and the levelling after a moving body, which never leaves the rig paused.
#include <gtest/gtest.h>

#include "cameraScene.h"
#include "src/character/controller/playerController.h"

namespace {

using engine::Vector3;

class HandOver : public CameraScene {};

TEST_F(HandOver, theAICameraSwitchesTheSceneCameraOffAndControlPicksTheView) {
    addRig([](playerCamera& c) {
        c.playerCameraStates.push_back(state("AI Camera", {0, 2, -6}));
        c.setNewCharacterAlwaysInThirdPerson = true;
        c.setNewCharacterAlwaysInFirstPerson = true;
    });
    camera->changeCameraView();
    camera->enableAICamera();
    EXPECT_FALSE(view->enabled());
    EXPECT_FALSE(camera->isFirstPersonActive());
    EXPECT_EQ(camera->currentStateName, "AI Camera");
    EXPECT_EQ(holder->localPosition(), Vector3(0, 2, -6));

    // Coming from a third-person AI camera with both switches set ends in first person.
    camera->disableAICamera();
    EXPECT_TRUE(view->enabled());
    EXPECT_TRUE(camera->isFirstPersonActive());
    EXPECT_EQ(camera->currentStateName, "First Person");
}

TEST_F(HandOver, resumingStampsTheRotationTimeAndTheToggleNeedsCameraActions) {
    addRig();
    camera->pauseOrPlayCamera(false);
    EXPECT_FALSE(camera->cameraCanBeUsedActive());
    stepPhysics(10);
    camera->pauseOrPlayCamera(true);
    EXPECT_FLOAT_EQ(camera->lastTimeCameraRotated, engine::Time::time());
    camera->setCameraActionsInputEnabledState(false);
    camera->inputToogleCameraRotationInputState();
    EXPECT_TRUE(camera->cameraRotationInputEnabled);
    camera->setCameraActionsInputEnabledState(true);
    camera->inputToogleCameraRotationInputState();
    EXPECT_FALSE(camera->cameraRotationInputEnabled);
}

TEST_F(HandOver, theExtraRotationTurnsTheRigHalfRoundAndResumesIt) {
    addRig();
    camera->inputSetExtraCameraRotation();
    EXPECT_FALSE(camera->cameraCanBeUsed);
    stepPhysics(150);
    EXPECT_NEAR(yaw(rigObject->transform()), 180, 1.0f);
    EXPECT_TRUE(camera->cameraCanBeUsed);
    EXPECT_TRUE(camera->cameraCanRotate);
}

TEST_F(HandOver, stoppingTheLevellingRestoresTheRigsSwitches) {
    addRig();
    rigObject->transform().setRotation(engine::Quaternion::euler(0, 0, 30));
    camera->setMovingInsideVehicleState(false);
    EXPECT_TRUE(camera->resetingCameraFromMovingInsideVehicleActive);
    EXPECT_FALSE(camera->cameraCanBeUsed);
    stepPhysics(2);
    camera->setMovingInsideVehicleState(true);  // stops the levelling part way
    EXPECT_FALSE(camera->resetingCameraFromMovingInsideVehicleActive);
    EXPECT_TRUE(camera->cameraCanBeUsed);
    EXPECT_TRUE(camera->cameraCanRotate);

    camera->setMovingInsideVehicleState(false);
    stepPhysics(200);
    EXPECT_LT(Vector3::angle(rigObject->transform().up(), Vector3::up()), 0.05f);
    EXPECT_TRUE(camera->cameraCanBeUsed);
}

TEST_F(HandOver, endingAnOverrideOrATurretPutsTheDefaultStateBackAtItsStartOffset) {
    for (int ending = 0; ending < 2; ++ending) {
        SCOPED_TRACE(ending == 0 ? "stopOverride" : "overrideTurretControlState");
        addRig();
        // A controlled turret moved the default state's camera out to its own place.
        camera->playerCameraStates[0].camPositionOffset = Vector3(0, 3, -9);
        camera->setCameraState("Aim Right");
        camera->resetCurrentCameraStateAtOnce();
        holder->setLocalPosition({0, 3, -9});
        if (ending == 0) {
            camera->startOverride();
            camera->stopOverride();
        } else {
            camera->overrideTurretControlState(true);
            camera->overrideTurretControlState(false);
        }
        EXPECT_TRUE(camera->usedByAI);
        EXPECT_EQ(camera->playerCameraStates[0].camPositionOffset, Vector3(0, 0, -3));
        EXPECT_EQ(camera->currentStateName, "Third Person");
        EXPECT_EQ(holder->localPosition(), Vector3(0, 0, -3));
        stepPhysics(5);
        EXPECT_NEAR(Vector3::distance(holder->localPosition(), Vector3(0, 0, -3)), 0, 1e-3f);
    }
}

TEST_F(HandOver, theOverrideOffsetCanBeTheHoldersPlaceAtCreation) {
    addRig();
    camera->setOverrideCameraPosition(false);
    // The holder sat at the origin of the pivot before the rig placed it.
    EXPECT_EQ(camera->playerCameraStates[0].camPositionOffset, Vector3::zero());
    EXPECT_EQ(holder->localPosition(), Vector3::zero());
}

}  // namespace
