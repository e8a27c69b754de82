// Turning and jump timing: the quick 180-degree turn after a long full input, the 2.5D side
// turn, the delayed ground jump, zero-gravity vertical movement, and the vehicle and visibility
// state.
#include <cmath>

#include "src/locomotion/modes/externalControllerBehavior.h"
#include "tests/src/character/motorScene.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// A locomotion behaviour that counts the motor's calls into it.
class countingBehaviour : public externalControllerBehavior {
  public:
    int jumps = 0;
    int updates = 0;
    // Counts the request without acting on it, so no movement comes from the behaviour itself.
    void setJumpActiveForExternalForce() override { ++jumps; }
    void updateControllerBehavior() override { ++updates; }
};

}  // namespace

class TurnAndJump : public MotorScene {
  protected:
    // Gives each test a character on the floor whose first-frame set-up is over. Speeds and flags
    // changed after this call therefore do not become start values.
    playerController& standing(bool withAnimator = false) {
        addFloor();
        playerController& m = addCharacter({0, 0.02f, 0}, withAnimator);
        // Past the first second: a quick turn waits 1 s after the last action (none = time 0).
        step(70);
        return m;
    }

    // Writes the smoothed and the raw axis together, as for a stick held steady. A test that needs
    // the two to differ has to set the fields itself.
    void setInput(playerController& m, Vector2 axis) {
        m.unroutedMovementAxis = axis;
        m.unroutedRawMovementAxis = axis;
    }
};

TEST_F(TurnAndJump, QuickTurnFiresOnlyAfterTheFullInputWasHeldLongEnough) {
    struct Case {
        float heldSeconds;
        bool fires;
    };
    // Each pass builds its own scene, since a quick turn or its timer left from the first case
    // would affect the second.
    for (Case c : {Case{1.9f, false}, Case{2.1f, true}}) {
        playerController& m = standing();
        m.checkQuickMovementTurn180DegreesOnRun = true;
        setInput(m, Vector2(0, 1));
        // 1.9 s gives 114 frames and 2.1 s gives 126, one on each side of the hold time. Rounding
        // guards against a float product that falls just below a whole number.
        const int frames = static_cast<int>(std::round(c.heldSeconds * 60));
        step(frames);
        // Holds for both cases, so the different outcome comes from the length of the hold and not
        // from the watch being off.
        ASSERT_TRUE(m.checkingQuickMovementDirectionActive) << c.heldSeconds;
        setInput(m, Vector2(0, -1));
        step(2);  // at least one physics step
        EXPECT_EQ(m.pausePlayerTransformExtraRotationActive, c.fires) << c.heldSeconds;
        if (c.fires) {
            // Walk speed 1 without a run is the sprinting class with its own body rotation.
            EXPECT_FLOAT_EQ(m.quickTurnMovementDuration, 2.1f);
            EXPECT_TRUE(m.activateExtraRotationInQuickTurnMovement);
        }
        // Character and floor both go, because standing() adds new ones on the next pass. The step
        // lets the removal take effect first.
        engine::Object::destroy(*character);
        engine::Object::destroy(*floor);
        step(1);
    }
}

TEST_F(TurnAndJump, ReleasingTheStickPastHalfTheDurationEndsTheQuickTurn) {
    playerController& m = standing();
    m.checkQuickMovementTurn180DegreesOnRun = true;
    // At 0.5 the turn takes 1 s, against 2.1 s at walk speed 1, which puts the halfway point
    // checked below at 0.5 s.
    m.walkSpeed = 0.5f;  // walking class: 1 s
    setInput(m, Vector2(0, 1));
    // 130 frames are about 2.17 s, long enough to arm the turn.
    step(130);
    setInput(m, Vector2(0, -1));
    step(2);
    ASSERT_TRUE(m.pausePlayerTransformExtraRotationActive);
    EXPECT_FLOAT_EQ(m.quickTurnMovementDuration, 1);
    setInput(m, Vector2(0, 0));
    // With the two frames before it this makes at most 22 frames, about 0.37 s and short of the
    // half. The 15 after that bring it to about 0.6 s, where the released stick ends the turn.
    step(20);  // a third of the duration: the turn goes on
    EXPECT_TRUE(m.pausePlayerTransformExtraRotationActive);
    step(15);
    EXPECT_FALSE(m.pausePlayerTransformExtraRotationActive);
}

TEST_F(TurnAndJump, QuickTurnWhileRunningWritesTheRunningSpeedClass) {
    // Needs an animator, because the direction ID is read back from its parameters.
    playerController& m = standing(true);
    m.checkQuickMovementTurn180DegreesOnRun = true;
    engine::Animator* animator = character->getComponent<engine::Animator>();
    m.walkSpeed = 1;
    // The run decides the class here: the same walk speed of 1 without running gives 2.1 s, with
    // it 0.8 s.
    m.setRunnningState(true);
    setInput(m, Vector2(0, 1));
    step(130);
    // A sharp turn to the right of the body.
    m.addExtraRotationPaused = true;
    // The 0.2 to the side puts the new direction about 169 degrees to the right. Straight back
    // would be 180 degrees, where left and right cannot be told apart.
    setInput(m, Vector2(0.2f, -1));
    step(2);
    ASSERT_TRUE(m.pausePlayerTransformExtraRotationActive);
    EXPECT_EQ(animator->getInteger("Quick Turn Direction ID"), 2);
    EXPECT_FLOAT_EQ(m.quickTurnMovementDuration, 0.8f);
}

TEST_F(TurnAndJump, A2_5dSideInputTurnsTheBodyTowardTheCameraSide) {
    playerController& m = standing(true);
    engine::SceneObject& camera = object("Locked Camera");
    m.mainCameraTransform = &camera.transform();  // camera right = +x
    m.lockedCameraActive = true;
    m.lockedPlayerMovement = playerController::lockedPlayerMovementMode::world2_5d;
    // The turn amount is in radians, and 90 degrees is 1.57. A clamp of 4 lies well above that, so
    // the checks see the real angle and not the limit.
    m.setTurnAmountClampValue(4);
    // Half input on purpose: this side turn belongs to partial input, as the full input further
    // down shows.
    setInput(m, Vector2(0.5f, 0));
    step(2);
    EXPECT_TRUE(m.rotatingPlayerIn2_5dToRight);
    EXPECT_GT(m.turnAmount, 1.0f);  // the camera side is 90 degrees to the right
    EXPECT_LE(m.turnAmount, 90 * 0.017453292f);
    // Full input hands the turn to the regular move-direction turn.
    setInput(m, Vector2(1, 0));
    step(2);
    EXPECT_FALSE(m.rotatingPlayerIn2_5dToRight || m.rotatingPlayerIn2_5dToRLeft);
}

TEST_F(TurnAndJump, A2_5dVerticalInputCrouchesAndStandsWhenEnabled) {
    playerController& m = standing();
    engine::SceneObject& camera = object("Locked Camera");
    m.mainCameraTransform = &camera.transform();
    m.lockedCameraActive = true;
    m.lockedPlayerMovement = playerController::lockedPlayerMovementMode::world2_5d;
    // With the crouch option off, the downward input is thrown away and the move input ends up as
    // zero, so the character does not walk along the blocked axis either.
    setInput(m, Vector2(0, -1));
    step(2);
    EXPECT_FALSE(m.crouching) << "the vertical input is discarded on the ground";
    EXPECT_EQ(m.currentMoveInput, Vector3::zero());
    // The stick is still held down from above, so turning the option on is enough to make the
    // character crouch.
    m.crouchVerticalInput2_5dEnabled = true;
    step(2);
    EXPECT_TRUE(m.crouching);
    setInput(m, Vector2(0, 1));
    step(2);
    EXPECT_FALSE(m.crouching);
}

TEST_F(TurnAndJump, ADelayedGroundJumpWaitsWhenStandingAndGoesAtOnceWhenMoving) {
    playerController& m = standing();
    m.enableOrDisableJump(true);
    m.enableOrDisableUseDelayOnGroundJumpState(true, 0.5f);
    // Limits the delay to a standing character. The last part of the test relies on this.
    m.useDelayOnGroundJumpOnlyIfNotMoving = true;
    int delays = 0;
    m.useEventOnDelayOnGroundJump = true;
    m.eventOnDelayOnGroundJump.addListener([&] { ++delays; });
    m.setJumpActive(false);
    // Two frames are enough to start the delay and raise its event, but the jump flag has to stay
    // off until the delay has run out.
    step(2);
    EXPECT_EQ(delays, 1);
    EXPECT_TRUE(m.waitingToActivateJumpInputWithDelay);
    EXPECT_FALSE(m.jump);
    // A request during the wait is no air jump (and restarts the delay).
    m.enableOrDisableDoubleJump(true);
    m.setJumpActive(false);
    EXPECT_FALSE(m.doubleJump);
    EXPECT_TRUE(log.contains("cancel jump on air"));
    step(20);
    EXPECT_FALSE(m.jump) << "0.37 s into a 0.5 s delay";
    // 20 + 15 = 35 frames after the second request, about 0.58 s, so the 0.5 s delay has run out
    // even though it was restarted.
    step(15);
    EXPECT_TRUE(m.jump);
    EXPECT_FALSE(m.waitingToActivateJumpInputWithDelay);

    // Waits until the character has landed and the jump flag is cleared. The limit of 200 frames
    // keeps a failed landing from looping for ever.
    for (int i = 0; i < 200 && !(m.playerOnGround && !m.jump); ++i) step(1);
    step(30);
    // Without an animator the walking speed comes from these fields. They are set so that the
    // stick really moves the character and isMoving becomes true.
    m.noAnimatorSpeed = 1;
    m.noAnimatorWalkMovementSpeed = 2;
    m.maxVelocityChange = 10;
    setInput(m, Vector2(0, 1));
    step(2);
    ASSERT_TRUE(m.isMoving);
    m.setJumpActive(false);
    step(2);
    EXPECT_TRUE(m.jump);
    // Both counted events come from the standing requests, the first one and the one that
    // restarted the delay.
    EXPECT_EQ(delays, 2) << "the moving jump took off without a delay";
}

TEST_F(TurnAndJump, ZeroGravityVerticalMovementFollowsTheCameraUp) {
    // No floor is added, and the character starts high up so that nothing touches it while it
    // floats.
    playerController& m = addCharacter({0, 10, 0}, false);
    engine::SceneObject& pivot = object("Pivot");
    m.playerCameraTransform = &pivot.transform();
    m.zeroGravityModeOn = true;
    m.zeroGravityMovementSpeed = 3;
    m.zeroGravityControlSpeed = 1000;  // reach the target in one step
    m.canMoveVerticallyOnZeroGravity = true;
    step(2);
    m.inputCanBeUsed = true;
    step(1);
    m.inputSetMoveVerticallyState(true);
    ASSERT_TRUE(m.movingVertically);
    setInput(m, Vector2(0, 1));
    step(3);
    // Vertical only: (vertical input x pivot up) x vertical speed x movement speed.
    EXPECT_NEAR(m.currentVelocity.y, 2 * 3, 1e-3);
    // The same stick input would normally drive forward. While vertical movement is active it is
    // taken over completely, hence 0.
    EXPECT_NEAR(m.currentVelocity.z, 0, 1e-3);

    // Now one input of 1 drives both directions: 1 x 2 x 3 = 6 upward and 1 x 3 = 3 forward, as
    // the vertical factor of 2 does not apply to the horizontal part.
    m.canMoveVerticallyAndHorizontalZG = true;
    step(3);
    EXPECT_NEAR(m.currentVelocity.y, 6, 1e-3);
    EXPECT_NEAR(m.currentVelocity.z, 3, 1e-3) << "horizontal movement kept alongside";

    // With the zero-gravity switch off the request moves nothing vertically any more.
    m.canMoveVerticallyOnZeroGravity = false;
    step(3);
    EXPECT_FALSE(m.canMoveVertically);
    EXPECT_NEAR(m.currentVelocity.y, 0, 1e-3);
}

TEST_F(TurnAndJump, DrivingKeepsTheVehicleAndItsCameraAndStealthHides) {
    playerController& m = objectWith<playerController>("Motor");
    engine::SceneObject& car = object("Car");
    engine::SceneObject& rig = object("Car Camera");
    step(1);
    m.setDrivingState(true, &car, "Car", &rig.transform());
    EXPECT_TRUE(m.isPlayerDriving());
    EXPECT_EQ(m.getCurrentVehicle(), &car);
    EXPECT_EQ(m.getCurrentVehicleName(), "Car");
    EXPECT_GE(m.getLastTimeDriving(), 0);
    // The vehicle is passed in again but is cleared with its name, because the state is false. The
    // camera transform is kept, so it can still be read after leaving.
    m.setDrivingState(false, &car, "Car", &rig.transform());
    EXPECT_EQ(m.getCurrentVehicle(), nullptr);
    EXPECT_EQ(m.getCurrentVehicleName(), "");
    EXPECT_EQ(m.getCurrentVehicleCameraControllerTransform(), &rig.transform());

    m.setCanDriveState(true);
    // Goes back to the start value, which is false, and not to the value set just before.
    m.setOriginalCanDriveState();
    EXPECT_FALSE(m.canCharacterDrive());

    EXPECT_TRUE(m.isCharacterVisibleToAI());
    m.setStealthModeActiveState(true);
    // Despite its name, this returns true while the character is hidden, the opposite of
    // isCharacterVisibleToAI.
    EXPECT_TRUE(m.isCharacterInVisibleState());
    EXPECT_FALSE(m.isCharacterVisibleToAI());
}

TEST_F(TurnAndJump, FullBodyViewSwapsInItsSpeedsAndLeavingRestoresTheStartValues) {
    playerController& m = standing();
    m.noRootRunMovementSpeed = 3;  // changed after the first frame: leaving restores the start 0
    // Turns on camera facing, turns off root motion and replaces the speeds used without root
    // motion, here with 8 for running and 9 for strafing at a run.
    m.setFullBodyAwarenessActiveState(true);
    EXPECT_TRUE(m.lookAlwaysInCameraDirection);
    EXPECT_FALSE(m.useRootMotionActive);
    EXPECT_FLOAT_EQ(m.noRootRunMovementSpeed, 8);
    EXPECT_FLOAT_EQ(m.noRootRunStrafeMovementSpeed, 9);
    m.setFullBodyAwarenessActiveState(false);
    EXPECT_FALSE(m.lookAlwaysInCameraDirection);
    EXPECT_TRUE(m.useRootMotionActive);
    // The 3 written before the switch is lost, so a caller who changes these speeds has to set
    // them again after leaving the view.
    EXPECT_FLOAT_EQ(m.noRootRunMovementSpeed, 0);
    EXPECT_FLOAT_EQ(m.noRootCrouchRunMovementSpeed, 4);
}

TEST_F(TurnAndJump, LeavingALockedCameraKeepsItsAxesUntilTheStickIsPressedAgain) {
    playerController& m = standing();
    engine::SceneObject& lockedCamera = object("Locked Camera");
    // A yaw of 90 degrees makes this camera look along +x, while the free one looks along +z. The
    // direction that reads 1 therefore tells which camera's axes are in use.
    lockedCamera.transform().setRotation(engine::Quaternion::euler(Vector3(0, 90, 0)));
    engine::SceneObject& pivot = object("Pivot");  // the free camera looks along +z
    m.playerCameraTransform = &pivot.transform();
    m.mainCameraTransform = &lockedCamera.transform();
    m.setLockedCameraState(true, false, false, false);
    setInput(m, Vector2(0, 1));
    step(2);
    EXPECT_NEAR(m.getCurrentForwardDirection().x, 1, 1e-4) << "locked camera looks along +x";

    m.mainCameraTransform = &pivot.transform();
    // The stick is still held forward across the change. Taking the new axes at once would turn
    // the walking direction by 90 degrees under the player's thumb.
    m.setLockedCameraState(false, false, false, false);
    step(2);
    EXPECT_NEAR(m.getCurrentForwardDirection().x, 1, 1e-4) << "old axes kept while held";
    // Released: the raw axis is 0 while the smoothed one eases off.
    m.unroutedMovementAxis = Vector2(0, 0.5f);
    m.unroutedRawMovementAxis = Vector2(0, 0);
    step(2);
    EXPECT_TRUE(m.inputNotPressed);
    // Letting go does not switch the axes yet. It only marks the stick as released, and the next
    // press brings in the free camera.
    EXPECT_TRUE(m.checkCameraDirectionFromLockedToFree);
    setInput(m, Vector2(0, 1));
    step(2);
    EXPECT_FALSE(m.checkCameraDirectionFromLockedToFree);
    EXPECT_NEAR(m.getCurrentForwardDirection().z, 1, 1e-4) << "free camera axes again";
}

TEST_F(TurnAndJump, AnActiveLocomotionBehaviourTakesTheJumpAndItsUpdates) {
    playerController& m = standing();
    m.enableOrDisableJump(true);
    countingBehaviour& b = character->addComponent<countingBehaviour>();
    // The behaviour is hooked up by three settings: the motor's pointer, the motor's own flag and
    // the flag on the behaviour.
    m.currentExternalControllerBehavior = &b;
    m.externalControllBehaviorActive = true;
    b.behaviorCurrentlyActive = true;
    step(3);
    EXPECT_GT(b.updates, 0);
    m.setJumpActive(false);
    EXPECT_EQ(b.jumps, 0) << "a behaviour without jumps leaves the jump to the motor";
    EXPECT_TRUE(m.jumpInput);
    // Cleared by hand, so that the check after the next request shows whether the motor took that
    // one as well.
    m.jumpInput = false;
    // With this flag on, the behaviour gets the jump in place of the motor: its counter goes up
    // and jumpInput stays false.
    b.externalControllerJumpEnabled = true;
    m.setJumpActive(false);
    EXPECT_EQ(b.jumps, 1);
    EXPECT_FALSE(m.jumpInput);
}

TEST_F(TurnAndJump, FloatingInZeroGravityTheBodyFollowsTheCameraPivot) {
    playerController& m = addCharacter({0, 10, 0}, true);
    engine::SceneObject& pivot = object("Pivot");
    pivot.transform().setRotation(engine::Quaternion::euler(Vector3(0, 90, 0)));
    m.playerCameraTransform = &pivot.transform();
    m.zeroGravityModeOn = true;
    // Sets how fast the body eases toward the pivot when not aiming. The gap starts at 90 degrees,
    // and after three frames it must be smaller than that but not closed, so the checks rule out
    // both no turn and a snap.
    m.zeroGravityLookCameraSpeed = 5;
    step(3);
    const float eased =
        engine::Quaternion::angle(character->transform().rotation(), pivot.transform().rotation());
    EXPECT_GT(eased, 1) << "not aiming: eased toward the pivot";
    EXPECT_LT(eased, 89);
    // Aiming closes the remaining gap within three frames, to less than 0.1 degrees, so the body
    // lines up with the view instead of lagging behind it.
    m.aimingInThirdPerson = true;
    step(3);
    EXPECT_NEAR(
        engine::Quaternion::angle(character->transform().rotation(), pivot.transform().rotation()),
        0, 0.1f);
}
