// The motor's movement-value setters and their reset, the key-button jump platform, the
// pass-throughs to the action system, and the camera effects of a sprint and a crouch.
#include "engine/render/camera.h"
#include "src/actions/playerActionSystem.h"
#include "src/camera/playerCamera.h"
#include "tests/src/character/motorScene.h"

// Each test puts one character on or above a floor, calls the motor's public methods directly and
// reads back its public fields. The action system, camera rig and AI object are assigned to the
// motor by hand, so a test decides which collaborators exist and when. Simulation steps come
// before checks that depend on the motor having run, and the order of calls within a test matters
// because later checks start from the state left by earlier ones.
class ControllerOperations : public MotorScene {};

TEST_F(ControllerOperations, MovementValuesAreSetTogetherAndRestoredFromTheirStartValues) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    step(1);
    m.setPlayerControllerMovementValues(2, 3, 20, 9, 5);
    EXPECT_EQ(m.moveSpeedMultiplier, 2);
    EXPECT_EQ(m.animSpeedMultiplier, 3);
    EXPECT_EQ(m.jumpPower, 20);
    // Half the jump power is derived, not passed in: 20 gives 10 here, and the reset brings back
    // 12 and 6.
    EXPECT_EQ(m.halfJumpPower, 10);
    EXPECT_EQ(m.airSpeed, 9);
    // One argument, 9, fills both air speeds, but they start out different (6 and 11), so the
    // reset has to restore each from its own start value.
    EXPECT_EQ(m.noAnimatorAirSpeed, 9);
    EXPECT_EQ(m.airControl, 5);
    m.resetPlayerControllerMovementValues();
    EXPECT_EQ(m.moveSpeedMultiplier, 1);
    EXPECT_EQ(m.animSpeedMultiplier, 1);
    EXPECT_EQ(m.jumpPower, 12);
    EXPECT_EQ(m.halfJumpPower, 6);
    EXPECT_EQ(m.airSpeed, 6);
    EXPECT_EQ(m.noAnimatorAirSpeed, 11);
    EXPECT_EQ(m.airControl, 2);

    m.useJumpPlatformWithKeyButton(true, 30);
    EXPECT_EQ(m.jumpPower, 30);
    EXPECT_EQ(m.halfJumpPower, 15);
    // When switching off, the 30 is ignored and the jump power returns to its start value of 12.
    m.useJumpPlatformWithKeyButton(false, 30);
    EXPECT_EQ(m.jumpPower, 12);
    EXPECT_EQ(m.halfJumpPower, 6);
}

TEST_F(ControllerOperations, ActionPassThroughsReachTheActionSystemOrDoNothingWithoutOne) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    step(1);
    // Without an action system: empty answers, nothing happens.
    EXPECT_EQ(m.getCurrentActionName(), "");
    // These two calls have no assertion of their own; the test only needs them to return without a
    // system to act on.
    m.stopAllActionsOnActionSystem();
    m.setCurrentCustomActionCategoryID(3);

    playerActionSystem& actions = character->addComponent<playerActionSystem>();
    m.mainPlayerActionSystem = &actions;
    // The action is marked active by setting the fields directly, so no animation or trigger is
    // needed.
    actions.actionActive = true;
    actions.currentActionName = "Open Door";
    actions.currentActionCategoryActive = "Doors";
    // "Open Door" is a custom action of the runner's table; "Climb" is not.
    actions.customActionStateCategoryInfoList.emplace_back().Name = "Doors";
    actions.customActionStateCategoryInfoList[0].actionStateInfoList.emplace_back().Name =
        "Open Door";
    // Runs after the table is filled, so that the update sees the new entry.
    actions.updateActionList(true);
    EXPECT_EQ(m.getCurrentActionName(), "Open Door");
    EXPECT_EQ(m.getCurrentActionCategoryActive(), "Doors");
    m.setCurrentCustomActionCategoryID(3);
    EXPECT_EQ(actions.currentCustomActionCategoryID, 3);
    // The name that does not match goes first, while an action is still active; after a successful
    // stop this check would prove nothing.
    m.stopCustomAction("Climb");
    EXPECT_TRUE(actions.actionActive) << "another action's name stops nothing";
    m.stopCustomAction("Open Door");
    EXPECT_FALSE(actions.actionActive);

    engine::SceneObject& elements = object("AI Elements");
    m.AIElements = &elements;
    m.setAIElementsEnabledState(false);
    EXPECT_FALSE(elements.activeSelf());
    m.setAIElementsEnabledState(true);
    EXPECT_TRUE(elements.activeSelf());
}

TEST_F(ControllerOperations, ASprintWidensTheCameraViewAndShakesItInThirdPerson) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    engine::Camera& view = objectWith<engine::Camera>("View");
    playerCamera& rig = objectWith<playerCamera>("Rig");
    rig.mainCamera = &view;
    rig.fovChangeSpeed = 30;
    rig.currentState.initialFovValue = 60;
    rig.currentState.maxFovValue = 70;
    rig.settings.enableMoveAwayInAir = true;
    // Starts at the rig's initial value, so the later move to 70 can only come from the sprint.
    view.fieldOfView = 60;
    m.playerCameraManager = &rig;
    m.updateHeadbobState = true;
    // A run needs movement, and the physics-only motor its own run switch.
    m.noAnimatorCanRun = true;
    m.unroutedMovementAxis = engine::Vector2(0, 1);
    m.unroutedRawMovementAxis = engine::Vector2(0, 1);
    // Lets the motor take in the movement input before the run is requested.
    step(1);
    m.setRunnningState(true);
    EXPECT_TRUE(rig.settings.shakingCameraActive);
    EXPECT_EQ(rig.currentCameraShakeStateName, "Sprint Shake");
    EXPECT_TRUE(m.setHeadbodStatesPaused) << "the shake stands in for the head bob";
    step(120);
    EXPECT_NEAR(view.fieldOfView, 70, 0.01f);
    // Ending the run must undo all three effects: the shake, the paused head bob and the widened
    // view.
    m.setRunnningState(false);
    EXPECT_FALSE(rig.settings.shakingCameraActive);
    EXPECT_FALSE(m.setHeadbodStatesPaused);
    step(120);
    EXPECT_NEAR(view.fieldOfView, 60, 0.01f);

    m.setCrouchState(true);
    EXPECT_TRUE(rig.crouching) << "the rig takes its crouch view";
}

TEST_F(ControllerOperations, ZeroGravityAndFreeFloatingModesPushAndPauseTheGroundCheck) {
    addFloor();
    // Starting 3 m up keeps the character airborne after two steps, which the pause below depends
    // on.
    playerController& m = addCharacter({0, 3, 0}, false);
    m.pauseCheckOnGroundStateZG = true;
    step(2);
    ASSERT_FALSE(m.playerOnGround);
    m.setZeroGravityModeOnState(true);
    EXPECT_TRUE(m.isPlayerOnZeroGravityMode());
    EXPECT_TRUE(m.checkOnGroundStatePausedFFOrZG) << "off the ground, the check pauses";
    m.setOnGroundState(true);
    EXPECT_FALSE(m.playerOnGround) << "a paused check keeps the character in the air";
    m.setZeroGravityModeOnState(false);
    EXPECT_FALSE(m.checkOnGroundStatePausedFFOrZG);

    // The free-floating speed-up swaps the speed factor in and out.
    m.setfreeFloatingModeOnState(true);
    m.inputSetChangeFreeFloatingMovementSpeeState(true);
    EXPECT_FLOAT_EQ(m.currentFreeFloatingSpeedMultiplier, 1.4f);
    EXPECT_TRUE(m.isMovementSpeedIncreased());
    m.inputSetChangeFreeFloatingMovementSpeeState(false);
    EXPECT_FLOAT_EQ(m.currentFreeFloatingSpeedMultiplier, 1);
    m.setfreeFloatingModeOnState(false);
    // The same request that gave 1.4 above, now made after the mode has ended.
    m.inputSetChangeFreeFloatingMovementSpeeState(true);
    EXPECT_FALSE(m.isMovementSpeedIncreased()) << "refused outside the mode";

    m.setGravityMultiplierValue(false, 3);
    EXPECT_EQ(m.gravityMultiplier, 3);
    // With true the passed 0 is ignored and the multiplier returns to 2.
    m.setGravityMultiplierValue(true, 0);
    EXPECT_EQ(m.gravityMultiplier, 2);
    m.setAvoidListOfExternalControllerStatesActiveState(true, {"Swim", "Fly"});
    EXPECT_TRUE(m.checkIfInsideExternalControllerToAvoidList("Fly"));
    // Names are matched with case, so "fly" does not match the listed "Fly".
    EXPECT_FALSE(m.checkIfInsideExternalControllerToAvoidList("fly"));
}
