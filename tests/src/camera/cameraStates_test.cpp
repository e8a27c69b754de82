// Named camera states: which record becomes the target, how the live values blend towards it,
// the state events and the field of view a new state brings.
#include <gtest/gtest.h>

#include "cameraScene.h"

namespace {

using engine::Vector3;

// Switches a rig between the named records that addRig lists and checks three things: lerpState,
// the target; currentState, the live values that follow it; and the camera's field of view.
// setCameraState picks the target at once, while offsets and field of view need steps to get
// there. Tests that need other records or events add them in addRig's callback, before the rig is
// created.
class CameraStates : public CameraScene {};

TEST_F(CameraStates, theRigStartsInItsNamedStateWithCameraAndPivotPlaced) {
    addRig();
    EXPECT_EQ(camera->currentStateName, "Third Person");
    EXPECT_EQ(camera->currentState.Name, "Third Person");
    // No frame has been stepped yet, so creation alone must put the camera and pivot in place.
    EXPECT_EQ(holder->localPosition(), Vector3(0, 0, -3));
    EXPECT_EQ(pivot->localPosition(), Vector3(0, 1.6f, 0));
}

TEST_F(CameraStates, aMissingStartStateFallsBackToTheFirstWithAWarning) {
    addRig([](playerCamera& c) { c.currentStateName = "Nowhere"; });
    EXPECT_EQ(camera->currentStateName, "Third Person");
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(
        log.messages()[0],
        "The camera state Nowhere doesn't exist; the camera starts in the state Third Person");
}

TEST_F(CameraStates, duplicateNamesTakeTheLaterStateAndUnknownNamesKeepTheTarget) {
    // The list already holds an "Aim Right" at (0.6, 0, -1.5); the one appended here comes later
    // and wins.
    addRig([](playerCamera& c) { c.playerCameraStates.push_back(state("Aim Right", {1, 1, -1})); });
    camera->setCameraState("Aim Right");
    EXPECT_EQ(camera->lerpState.camPositionOffset, Vector3(1, 1, -1));
    camera->setCameraState("No Such State");
    EXPECT_EQ(camera->currentStateName, "Aim Right");
    EXPECT_EQ(camera->lerpState.camPositionOffset, Vector3(1, 1, -1));
}

TEST_F(CameraStates, theBlendMovesOffsetsByAFixedFractionPerStepAndCopiesTheRestAtOnce) {
    addRig([](playerCamera& c) {
        c.smoothBetweenState = 0.1f;
        c.playerCameraStates.push_back(state("Near", {0, 0, -2}));
        c.playerCameraStates.back().cameraCollisionActive = false;
    });
    camera->setCameraState("Near");
    stepPhysics(1);
    EXPECT_NEAR(camera->currentState.camPositionOffset.z, -2.9f, 1e-5);
    EXPECT_FALSE(camera->currentState.cameraCollisionActive);
    stepPhysics(1);
    // Each step covers a tenth of what is left: -3 moves 0.1 towards -2, then 0.09 of the
    // remaining 0.9, giving -2.81.
    EXPECT_NEAR(camera->currentState.camPositionOffset.z, -2.81f, 1e-5);
}

TEST_F(CameraStates, switchGuardedValuesStayUntilTheTargetTurnsTheirSwitchOn) {
    addRig([](playerCamera& c) {
        c.playerCameraStates[0].useCustomMovementLerpSpeed = true;
        c.playerCameraStates[0].movementLerpSpeed = 9;
    });
    camera->setCameraState("First Person");
    stepPhysics(1);
    // "First Person" leaves the switch off, so the live speed keeps the 9 from the earlier state
    // although the switch itself is copied as off.
    EXPECT_EQ(camera->currentState.movementLerpSpeed, 9);
    EXPECT_FALSE(camera->currentState.useCustomMovementLerpSpeed);
}

TEST_F(CameraStates, settingTheSameStateAgainUndoesAConfiguredTarget) {
    addRig();
    camera->configureCurrentLerpState(Vector3(0, 2, 0), Vector3(0, 0, -8));
    // The name is already current, yet the call must still reload the record, bringing z back from
    // -8 to -3.
    camera->setCameraState("Third Person");
    EXPECT_EQ(camera->lerpState.camPositionOffset, Vector3(0, 0, -3));
}

TEST_F(CameraStates, theEndEventMatchesAnyCaseAndTheStartEventOnlyTheExactName) {
    std::vector<std::string> calls;
    addRig([](playerCamera& c) {
        c.useEventsOnCameraStateChange = true;
        c.cameraStateEventInfoList.resize(3);
        c.cameraStateEventInfoList[0].Name = "THIRD PERSON";
        c.cameraStateEventInfoList[1].Name = "first person";
        c.cameraStateEventInfoList[2].Name = "First Person";
    });
    auto& events = camera->cameraStateEventInfoList;
    events[0].eventOnCameraEnd.addListener([&] { calls.push_back("third person ended"); });
    events[1].eventOnCameraStart.addListener([&] { calls.push_back("lower-case start"); });
    events[2].eventOnCameraStart.addListener([&] { calls.push_back("first person started"); });
    camera->setCameraState("First Person");
    // The old state's end event comes before the new state's start event, and "first person" in
    // lower case stays silent.
    EXPECT_EQ(calls, (std::vector<std::string>{"third person ended", "first person started"}));
}

TEST_F(CameraStates, aNewStateChangesTheFieldOfViewGraduallyAtItsSpeed) {
    addRig();
    view->fieldOfView = 60;
    camera->setCameraState("Aim Right");  // 50 degrees at 10 degrees per second
    stepPhysics(25);                      // 0.5 s
    EXPECT_NEAR(view->fieldOfView, 55, 1e-3);
    // 0.8 s allows 8 degrees for the 5 that are left, so the change has to stop exactly on 50.
    stepPhysics(40);
    EXPECT_EQ(view->fieldOfView, 50);
    EXPECT_FALSE(camera->isFOVChanging());
}

TEST_F(CameraStates, aNewerFieldOfViewRequestReplacesTheRunningOne) {
    addRig();
    camera->setMainCameraFov(90, 100);
    stepPhysics(5);
    // The request for 90 is still running after 0.1 s; if it survived, the two would pull the view
    // in opposite directions.
    camera->setMainCameraFov(40, 100);
    stepPhysics(50);
    EXPECT_EQ(view->fieldOfView, 40);
    camera->changeCameraFov(true);  // the state's raised field of view
    // The speed changes between two identical requests, so the second has to take over from the
    // first. At 1000 degrees per second, five steps allow 100 degrees, ample for the 30 from 40 to
    // 70.
    camera->fovChangeSpeed = 1000;
    camera->changeCameraFov(true);
    stepPhysics(5);
    EXPECT_EQ(view->fieldOfView, 70);
}

}  // namespace
