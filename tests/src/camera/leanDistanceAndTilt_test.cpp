// Leaning around corners, moving the camera with the mouse wheel (with and without named
// distance states), and looking by tilting the device.
#include <gtest/gtest.h>

#include <cmath>

#include "cameraScene.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"

namespace {

using engine::Vector3;

// A signed roll in degrees from the engine's [0, 360) angle.
float roll(const engine::Transform& t) {
    // Without this a lean of 15 degrees to the right would read as 345. The result is 345 - 360 =
    // -15, while 15 stays 15.
    const float z = t.localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// Adds the two lean transforms to the rig and gives lean values to the third-person state alone.
// During a lean the camera pivot hangs below the lean child, so rolling the lean pivot carries the
// view with it, and afterwards the pivot returns to the rig root. The wheel and tilt tests need
// none of this and build their rigs with addRig directly.
class LeanAndDistance : public CameraScene {
  protected:
    engine::Transform* lean = nullptr;

    void addLeaningRig() {
        addRig([&](playerCamera& c) {
            lean = &object("Lean Pivot", &rigObject->transform()).transform();
            c.pivotLeanTransform = lean;
            c.pivotLeanChildTransform = &object("Lean Child", lean).transform();
            // Every layer bit is set, so the ray that looks for a surface beside the camera can
            // hit the test's wall.
            c.settings.layer = ~0;
            // Only this entry can lean. "Aim Right" keeps its defaults, and the test of refused
            // leans depends on that.
            cameraStateInfo& third = c.playerCameraStates[0];
            third.leanEnabled = true;
            third.maxLeanAngle = 15;
            third.leanSpeed = 10;
            third.leanRaycastDistance = 1;
            third.leanAngleOnSurfaceFound = 5;
            third.leanHeight = 0.5f;
        });
        stepPhysics(5);
    }
};

TEST_F(LeanAndDistance, ALeanRollsAboutAPointAboveThePivotAndSwitchesSidesInOnePress) {
    addLeaningRig();
    camera->inputToggleRightLean();
    EXPECT_TRUE(camera->leanToRightActive);
    EXPECT_EQ(pivot->parent(), camera->pivotLeanChildTransform.get());
    // The lean pivot is raised by leanHeight, 0.5, so the roll swings the camera about that point
    // and not about its own centre.
    EXPECT_EQ(lean->localPosition(), Vector3(0, 0.5f, 0));
    stepPhysics(60);
    EXPECT_NEAR(roll(*lean), -15, 0.1f);

    // Pressed while the right lean is still on. One press must end that side and begin the other,
    // taking the roll from -15 to 15.
    camera->inputToggleLeftLean();
    EXPECT_TRUE(camera->leanToLeftActive);
    EXPECT_FALSE(camera->leanToRightActive);
    stepPhysics(60);
    EXPECT_NEAR(roll(*lean), 15, 0.1f);

    // A wall close on the leaning side holds the roll at the smaller angle.
    engine::SceneObject& wall = object("Wall");
    // The wall is centred 0.7 m to the left, within the ray length of 1, so the limit falls from
    // maxLeanAngle 15 to leanAngleOnSurfaceFound 5.
    wall.transform().setPosition(Vector3(-0.7f, 1.6f, 0));
    wall.addComponent<engine::BoxCollider>(Vector3(0.2f, 4, 4));
    stepPhysics(60);
    EXPECT_NEAR(roll(*lean), 5, 0.1f);

    // Ending the lean returns to level and hangs the pivot back on the rig root.
    camera->inputToggleLeftLean();
    EXPECT_FALSE(camera->leanActive);
    // The two differ on purpose: leanActive is the wish and drops at once, while isLeanActive
    // stays true until the roll is level and the pivot is back.
    EXPECT_TRUE(camera->isLeanActive());
    // Waits for the return to finish, with a cap so that a lean that never ends fails the next
    // check and does not hang the test.
    for (int i = 0; i < 600 && camera->isLeanActive(); ++i) stepPhysics(1);
    EXPECT_FALSE(camera->isLeanActive());
    EXPECT_EQ(pivot->parent(), &rigObject->transform());
    EXPECT_EQ(lean->localRotation(), engine::Quaternion::identity());
}

TEST_F(LeanAndDistance, ALeanIsRefusedWhereTheStateHasNoneButEndingOneAlwaysWorks) {
    addLeaningRig();
    camera->setCameraState("Aim Right");
    stepPhysics(1);
    camera->inputToggleRightLean();
    EXPECT_FALSE(camera->leanActive);
    camera->setCameraState("Third Person");
    stepPhysics(30);
    camera->enableOrDisableRightLean(true);
    EXPECT_TRUE(camera->leanActive);
    // The state changes in the middle of a lean to one without leaning. Ending must still work
    // here, or the pivot would stay under the lean child.
    camera->setCameraState("Aim Right");
    stepPhysics(1);
    camera->enableOrDisableRightLean(false);
    EXPECT_FALSE(camera->leanActive);
    EXPECT_TRUE(camera->checkToRemoveMainCameraPivotFromLeanPivot);
    // Switched off input ignores the keys.
    camera->setCameraState("Third Person");
    camera->enableOrDisableLeanInput(false);
    camera->inputToggleLeftLean();
    EXPECT_FALSE(camera->leanToLeftActive);
}

TEST_F(LeanAndDistance, TheWheelMovesTheCameraWithinItsRangeAndSwitchesViewsAtTheEnds) {
    addRig([](playerCamera& c) { c.moveCameraPositionWithMouseWheelActive = true; });
    stepPhysics(5);
    // A reference, so each later check reads the live offset after the presses.
    float& z = camera->lerpState.camPositionOffset.z;
    // Farther: at most 1 m beyond the state's own -3.
    for (int i = 0; i < 5; ++i) camera->inputMoveCameraCloserOrFartherFromPlayer(true);
    EXPECT_FLOAT_EQ(z, -4);
    // Closer: never behind the state's own distance, first person once within 0.1 m.
    camera->inputMoveCameraCloserOrFartherFromPlayer(false);
    EXPECT_FLOAT_EQ(z, -3);
    // Nine presses from -3 are not yet close enough, and the tenth tips the rig over into first
    // person. One press outwards leaves it again.
    for (int i = 0; i < 9; ++i) camera->inputMoveCameraCloserOrFartherFromPlayer(false);
    EXPECT_FALSE(camera->firstPersonActive);
    camera->inputMoveCameraCloserOrFartherFromPlayer(false);
    EXPECT_TRUE(camera->firstPersonActive);
    camera->inputMoveCameraCloserOrFartherFromPlayer(true);
    EXPECT_FALSE(camera->firstPersonActive);

    // Switched off, the wheel does nothing.
    camera->setCameraPositionMouseWheelEnabledState(false);
    const float before = z;
    camera->inputMoveCameraCloserOrFartherFromPlayer(true);
    EXPECT_EQ(z, before);
}

TEST_F(LeanAndDistance, DistanceStatesSwitchTheCameraStateBothWays) {
    addRig([](playerCamera& c) {
        c.moveCameraPositionWithMouseWheelActive = true;
        c.useCameraMouseWheelStates = true;
        playerCamera::cameraMouseWheelStates near, far;
        near.Name = "Aim Right";
        near.cameraDistanceRange = {0, 2};
        far.Name = "Third Person";
        far.cameraDistanceRange = {2, 5};
        // Both entries may be entered from either side, otherwise the wheel would change the
        // distance without changing the state.
        for (auto* e : {&near, &far})
            e->changeCameraFromAboveStateWithName = e->changeCameraFromBelowStateWithName = true;
        c.cameraMouseWheelStatesList = {near, far};
    });
    stepPhysics(5);
    camera->updateCurrentMouseWheelCameraStateByDistance();
    // The state starts 3 m out, which falls in the range from 2 to 5, so the far entry, index 1,
    // is current.
    EXPECT_EQ(camera->currentMouseWheelStateIndex, 1);
    int belowEvents = 0;
    // Added to the entry in the list, because the list holds copies of the local near and far.
    camera->cameraMouseWheelStatesList[0].eventFromBelowCameraState.addListener(
        [&] { ++belowEvents; });

    for (int i = 0; i < 3; ++i) camera->inputMoveCameraCloserOrFartherFromPlayer(false);
    EXPECT_EQ(camera->currentStateName, "Third Person");
    // The fourth press is the one that takes the distance below 2. It fires the near entry's "from
    // below" event once and clears the far entry's current flag.
    camera->inputMoveCameraCloserOrFartherFromPlayer(false);
    EXPECT_EQ(camera->currentStateName, "Aim Right");
    EXPECT_EQ(camera->currentMouseWheelStateIndex, 0);
    EXPECT_EQ(belowEvents, 1);
    EXPECT_FALSE(camera->cameraMouseWheelStatesList[1].isCurrentCameraState);

    // And back out into the far state.
    for (int i = 0; i < 3; ++i) camera->inputMoveCameraCloserOrFartherFromPlayer(true);
    EXPECT_EQ(camera->currentStateName, "Third Person");
    EXPECT_EQ(camera->currentMouseWheelStateIndex, 1);

    // A first-person entry is skipped while view changes are paused.
    camera->cameraMouseWheelStatesList[0].isFirstPerson = true;
    camera->setPausePlayerCameraViewChangeState(true);
    // Eight presses are twice what crossed the border before, so staying in "Third Person" is due
    // to the pause and not to the distance.
    for (int i = 0; i < 8; ++i) camera->inputMoveCameraCloserOrFartherFromPlayer(false);
    EXPECT_EQ(camera->currentStateName, "Third Person");
}

TEST_F(LeanAndDistance, TiltTurnsTheCameraOnlyWhileAimingWithTouchControls) {
    playerController* controller = nullptr;
    addRig([&](playerCamera& c) {
        controller = &character->addComponent<playerController>();
        auto& router = character->addComponent<playerInputManager>();
        router.usingTouchControls = true;
        router.rightTouchSensitivity = 1;
        c.playerInput = &router;
        c.playerControllerManager = controller;
        c.settings.useAcelerometer = true;
    });
    stepPhysics(5);
    // The tilt stays at 0.5 for the whole test. What changes the outcome is aiming and the
    // reversed setting.
    engine::InputSystem::current()->scripted().setAcceleration(Vector3(0.5f, 0, 0));
    const float start = yaw(rigObject->transform());
    stepPhysics(10);
    EXPECT_NEAR(yaw(rigObject->transform()), start, 0.01f);

    struct Case {
        bool reversed;
        float sign;
    };
    for (const Case c : {Case{false, 1}, Case{true, -1}}) {
        camera->setReverseHorizontalAccelerometerState(c.reversed);
        controller->aimingInThirdPerson = true;
        const float before = yaw(rigObject->transform());
        stepPhysics(10);
        float turned = yaw(rigObject->transform()) - before;
        // Brings the difference into -180 to 180, so a turn across zero keeps its sign: from 350
        // to 10 gives -340, which becomes 20.
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        EXPECT_GT(turned * c.sign, 1) << "reversed " << c.reversed;
        // The stored tilt is 0.5 in both cases, so reversing acts on the turn and not on the
        // reading.
        EXPECT_FLOAT_EQ(camera->acelerationAxis.x, 0.5f);
        controller->aimingInThirdPerson = false;
    }
}

}  // namespace
