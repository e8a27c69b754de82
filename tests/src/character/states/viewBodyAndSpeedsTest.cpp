// The motor's view states (aiming, strafe settings, the timed turn of computer-run characters),
// its body operations (capsule, colliders, head scale, aim point) and its speed changes (the
// timed animation-speed window, no-animator speed factors, platforms), plus the clearing of a
// character before a takeover.
#include "engine/physics/physics.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/health/healthManagement.h"
#include "tests/src/character/motorScene.h"

namespace {

// Records the aim-point calls the motor makes.
class aimPointSpy : public healthManagement {
  public:
    // Both overrides write to one list, so a test can check the order between the two kinds of
    // call.
    std::vector<std::string> calls;
    void changePlaceToShootPosition(bool state) override {
        calls.push_back(state ? "lower" : "reset");
    }
    void setPlaceToShootPositionOffset(float newValue) override {
        // The offset is logged in hundredths: 0.4 becomes "offset 40".
        calls.push_back("offset " + std::to_string(static_cast<int>(newValue * 100)));
    }
};

}  // namespace

class ViewBodyAndSpeeds : public MotorScene {};

TEST_F(ViewBodyAndSpeeds, AimingInTheAirSwapsTheAirborneIDUnlessAFloatingModeKeepsIt) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    step(1);
    // The swap depends on the current ID being the regular airborne one. Here that is -1, so
    // aiming replaces it with regularAirID, 0, and the end of aiming puts -1 back.
    m.regularAirboneID = -1;
    m.regularAirID = 0;
    m.currentAirID = -1;
    m.enableOrDisableAiminig(true);
    EXPECT_TRUE(m.aimingInThirdPerson);
    EXPECT_TRUE(m.playerIsAiming);
    EXPECT_EQ(m.currentAirID, 0);
    m.enableOrDisableAiminig(false);
    EXPECT_EQ(m.currentAirID, -1);
    EXPECT_FALSE(m.playerIsAiming);

    // Zero gravity keeps its own air ID when aiming stops, and the swap is forgotten.
    m.enableOrDisableAiminig(true);
    // Switched on in mid-aim, after the swap to 0 was made. Ending the aim must now leave 0 in
    // place and also clear the note that a swap is pending, or a later aim could restore -1 in a
    // floating mode.
    m.zeroGravityModeOn = true;
    m.enableOrDisableAiminig(false);
    EXPECT_EQ(m.currentAirID, 0);
    EXPECT_FALSE(m.regularAirboneIDActivePreviously);

    // A different air ID in place is left alone.
    m.zeroGravityModeOn = false;
    // 3 is not the regular airborne ID of -1, so aiming has nothing to swap.
    m.currentAirID = 3;
    m.enableOrDisableAimingInThirdPerson(true);
    EXPECT_EQ(m.currentAirID, 3);
}

TEST_F(ViewBodyAndSpeeds, StrafeSettingsRestoreTheirStartValuesExceptInTheFullBodyView) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    // Set before the first step so that true counts as the start value the strafe reset goes back
    // to.
    m.lookOnlyIfMoving = true;
    step(1);
    m.activateOrDeactivateStrafeMode(true);
    EXPECT_TRUE(m.lookAlwaysInCameraDirection);
    EXPECT_FALSE(m.lookOnlyIfMoving);
    EXPECT_TRUE(m.strafeModeActivatedExternally);
    m.activateOrDeactivateStrafeMode(false);
    EXPECT_FALSE(m.lookAlwaysInCameraDirection);
    EXPECT_TRUE(m.lookOnlyIfMoving);

    // In the full-body view the character keeps facing the camera.
    m.fullBodyAwarenessActive = true;
    // Strafe mode off must not write in this view, so the pair is set to the opposite of what the
    // full-body view uses. Any forced camera facing would show at once.
    m.lookAlwaysInCameraDirection = false;
    m.lookOnlyIfMoving = true;
    m.activateOrDeactivateStrafeMode(false);
    EXPECT_FALSE(m.lookAlwaysInCameraDirection) << "neither setting changes";
    EXPECT_TRUE(m.lookOnlyIfMoving);
    // Unlike the call above, this one does write in the full-body view: it forces camera facing
    // and turns off looking only while moving.
    m.deactivateStrafeMode();
    EXPECT_TRUE(m.lookAlwaysInCameraDirection);
    EXPECT_FALSE(m.lookOnlyIfMoving);
    // The start value is true, yet the reset leaves false here because the full-body view is still
    // active.
    m.setOriginalLookOnlyIfMovingState();
    EXPECT_FALSE(m.lookOnlyIfMoving);
}

TEST_F(ViewBodyAndSpeeds, LookingInCameraDirectionFollowsAimFreeFireAndFirstPerson) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    step(1);
    EXPECT_FALSE(m.isLookingInCameraDirection());
    // The flags pile up from here on without being reset, so each check also shows which one wins.
    // Free fire without its facing setting beats aiming, the ignore flag beats that setting, and
    // first person beats them all.
    m.aimingInThirdPerson = true;
    EXPECT_TRUE(m.isLookingInCameraDirection());
    m.usingFreeFireMode = true;
    m.lookInCameraDirectionOnFreeFire = false;
    EXPECT_FALSE(m.isLookingInCameraDirection()) << "free fire without its facing setting";
    m.setIgnoreLookInCameraDirectionOnFreeFireActiveState(true);
    m.lookInCameraDirectionOnFreeFire = true;
    EXPECT_FALSE(m.isLookingInCameraDirection());
    m.firstPersonActive = true;
    EXPECT_TRUE(m.isLookingInCameraDirection());
}

TEST_F(ViewBodyAndSpeeds, TurnTaskPassesClampedTurnAmountsAndGivesMovementBackAFrameLater) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    step(1);
    engine::SceneObject& direction = object("Noise");
    // The body stays at its start rotation and the target is turned instead, which makes the
    // signed angle exactly the yaw given here.
    direction.transform().setRotation(engine::Quaternion::euler(0, 90, 0));

    // The arguments are the angle in degrees at which the turn is done, then the smallest and
    // largest turn amount. 90 degrees is 1.57 in radians, so the maximum of 1 cuts it.
    m.rotateCharacterTowardDirection(&direction.transform(), 5, 0.1f, 1);
    // The first step runs inside the call: movement is off at once.
    EXPECT_FALSE(m.canMove);
    EXPECT_TRUE(m.actionActive);
    EXPECT_TRUE(m.overrideTurnAmountActive);
    EXPECT_FLOAT_EQ(m.overrideTurnAmount, 1) << "90 degrees is above the maximum amount";

    // The task reads the angle again each frame (the direction turns here instead of the body).
    const struct {
        float angle;
        float expected;
    } cases[] = {{-30, -30 * 0.017453292f}, {4, 0.1f}};
    // -30 degrees is about -0.52 in radians. Its size lies between 0.1 and 1, so it passes
    // unchanged and keeps its sign.
    direction.transform().setRotation(engine::Quaternion::euler(0, cases[0].angle, 0));
    step(1);
    EXPECT_NEAR(m.overrideTurnAmount, cases[0].expected, 1e-5f);
    // 5.5 degrees is still outside the 5 degree limit but comes to only 0.096 in radians, just
    // under the minimum of 0.1. Without that minimum the last part of a turn would slow down more
    // and more.
    direction.transform().setRotation(engine::Quaternion::euler(0, 5.5f, 0));
    step(1);
    EXPECT_NEAR(m.overrideTurnAmount, 0.1f, 1e-5f) << "pushed up to the minimum amount";

    direction.transform().setRotation(engine::Quaternion::euler(0, cases[1].angle, 0));
    // The turn ends over two frames. This one drops the override while movement stays off, and the
    // next one returns movement, clears the action flag and ends the coroutine.
    step(1);
    EXPECT_FALSE(m.overrideTurnAmountActive) << "within 5 degrees the override is cleared";
    EXPECT_FALSE(m.canMove);
    step(1);
    EXPECT_TRUE(m.canMove);
    EXPECT_FALSE(m.actionActive);
    EXPECT_FALSE(m.rotateCharacterCoroutine.running());
}

TEST_F(ViewBodyAndSpeeds, CapsuleCollidersAndHeadAreReshapedAndReset) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    // Assigned before the first step, so the resets below have the capsule's start height of 1.8
    // and radius of 0.3 to return to.
    m.mainCollider = character->getComponent<engine::CapsuleCollider>();
    step(1);
    engine::CapsuleCollider& c = *character->getComponent<engine::CapsuleCollider>();
    m.setPlayerColliderCapsuleScale(1.2f);
    EXPECT_FLOAT_EQ(c.height(), 1.2f);
    // The centre moves to half the new height, 1.2 / 2 = 0.6, which keeps the bottom of the
    // capsule at the character's origin instead of lifting it or sinking it into the floor.
    EXPECT_EQ(c.center(), engine::Vector3(0, 0.6f, 0));
    EXPECT_FLOAT_EQ(m.currentHeight, 1.2f);
    m.setPlayerCapsuleColliderRadius(0.5f);
    // Radius and height have separate resets, so both calls are needed to get the whole start
    // shape back.
    m.setOriginalPlayerCapsuleColliderRadius();
    m.setOriginalPlayerColliderCapsuleScale();
    EXPECT_FLOAT_EQ(c.height(), 1.8f);
    EXPECT_FLOAT_EQ(c.radius(), 0.3f);
    EXPECT_FLOAT_EQ(m.getCharacterHeight(), 1.8f);

    // Colliders of the character and the ignore pairs with an outside one.
    engine::SceneObject& shield = object("Shield");
    // The shield is an object of its own and not a child of the character. Its collider counts as
    // part of the character only once it is added to the extra list.
    engine::SphereCollider& extra = shield.addComponent<engine::SphereCollider>(0.2f);
    engine::SphereCollider& door = object("Door").addComponent<engine::SphereCollider>(0.5f);
    EXPECT_FALSE(m.isColliderPartOfCharacter(&extra));
    m.addOrRemoveExtraColliders(&extra, true);
    EXPECT_TRUE(m.isColliderPartOfCharacter(&extra));
    EXPECT_TRUE(m.isColliderPartOfCharacter(&c));
    EXPECT_FALSE(m.isColliderPartOfCharacter(nullptr));
    // Sets the ignore pair for the main collider and for the colliders in the extra list. The call
    // with false further down undoes just the extra part, so the door still ignores the capsule.
    m.setIgnoreCollisionOnExternalCollider(&door, true);
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(door, c));
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(door, extra));
    m.setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(&door, false);
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(door, c)) << "the main collider is left out";
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(door, extra));

    m.setMainColliderTriggerState(true);
    EXPECT_TRUE(c.isTrigger());
    m.setMainColliderTriggerState(false);
    m.reactivateColliderIfPossible();
    EXPECT_TRUE(m.isMainColliderEnabled());
    // With ragdoll movement off, a request to disable the collider still works but a request to
    // enable it is held back. reactivateColliderIfPossible obeys the same rule, so it cannot be
    // used to get round it.
    m.setCanRagdollMoveState(false);
    m.setMainColliderState(false);
    m.setMainColliderState(true);
    EXPECT_FALSE(m.isMainColliderEnabled()) << "enabling waits until the ragdoll lets go";
    m.reactivateColliderIfPossible();
    EXPECT_FALSE(m.isMainColliderEnabled());

    // The head hides by scale, except in the full-body view.
    engine::SceneObject& head = object("Head", &character->transform());
    // A child object stands in for the head bone, and its local scale is what the motor changes:
    // zero to hide, one to show.
    m.head = &head.transform();
    m.changeHeadScale(true);
    EXPECT_EQ(head.transform().localScale(), engine::Vector3::zero());
    EXPECT_TRUE(m.isHeadScaleChanged());
    m.changeHeadScale(false);
    EXPECT_EQ(head.transform().localScale(), engine::Vector3::one());
    // Turned on while the head is at full scale. The request to hide is then ignored, and the
    // changed flag stays false to match what is on screen.
    m.fullBodyAwarenessActive = true;
    m.changeHeadScale(true);
    EXPECT_EQ(head.transform().localScale(), engine::Vector3::one());
    EXPECT_FALSE(m.isHeadScaleChanged());
}

TEST_F(ViewBodyAndSpeeds, AimPointFollowsTheOffsetOrGoesBackToItsStartAndCrouchKeepsTheCapsule) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    aimPointSpy& spy = character->addComponent<aimPointSpy>();
    // The motor makes its aim-point calls through this pointer, so the spy sees them.
    m.healthManager = &spy;
    step(1);
    m.setPlaceToShootPositionOffset(0.4f);
    // An offset of 0 is passed on as a reset to the start position and not as "offset 0".
    m.setPlaceToShootPositionOffset(0);
    // While crouching, the next two calls add one "lower" entry between them, and the height of 1
    // survives the conditional reset. Once the flag is cleared, the same reset brings back 1.8.
    m.crouching = true;
    m.setPlayerColliderCapsuleScale(1);
    m.setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive();
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"offset 40", "reset", "lower"}));
    EXPECT_FLOAT_EQ(character->getComponent<engine::CapsuleCollider>()->height(), 1);
    m.crouching = false;
    m.setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive();
    EXPECT_FLOAT_EQ(character->getComponent<engine::CapsuleCollider>()->height(), 1.8f);
}

TEST_F(ViewBodyAndSpeeds, SwitchingMeshesOffTwiceFiresTheDisableCallbacksTwice) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    engine::SceneObject& mesh = object("Mesh", &character->transform());
    m.setCharacterMeshGameObject(&mesh);
    m.useEventsOnEnableDisableCharacterMeshes = true;
    int disabled = 0;
    // Counts calls, not changes of state.
    m.eventOnDisableCharacterMeshes.addListener([&] { ++disabled; });
    step(1);
    m.setCharacterMeshGameObjectState(false);
    // The mesh is already off here, but the request is not filtered out, so listeners must cope
    // with being told twice.
    m.setCharacterMeshGameObjectState(false);
    EXPECT_EQ(disabled, 2);
    EXPECT_FALSE(mesh.activeSelf());
    m.firstPersonActive = true;
    // In first person the request to show is dropped, and the mesh keeps the hidden state from the
    // calls above.
    m.setCharacterMeshGameObjectStateOnlyIfThirdPersonActive(true);
    EXPECT_FALSE(mesh.activeSelf()) << "first person keeps the meshes hidden";
}

TEST_F(ViewBodyAndSpeeds, SpeedWindowRunsForItsDurationThenRestoresSpeedAndAIMovement) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    step(1);
    m.usedByAI = true;
    // Movement is switched off by hand first, so that the later check for true can only come from
    // the end of the window.
    m.setCanMoveAIState(false);
    // This sets the slow speed. The timed window started next keeps it for 2 s and then returns
    // the multiplier to 1.
    m.setReducedVelocity(0.3f);
    m.setNewAnimSpeedMultiplierDuringXTime(2);
    EXPECT_TRUE(m.overrideAnimationSpeedActive);
    EXPECT_TRUE(m.isAnimSpeedMultiplierChangedDuringXTimeActive());
    // One second of the first window passes here, which leaves that window one second to run if it
    // were not restarted.
    step(60);
    // Starting it again restarts the wait.
    m.setNewAnimSpeedMultiplierDuringXTime(2);
    // After these 90 frames, 2.5 s have passed since the first start. Without a restart the speed
    // would already be back at 1.
    step(90);
    EXPECT_FLOAT_EQ(m.animSpeedMultiplier, 0.3f) << "1.5 s into the restarted window";
    EXPECT_FALSE(m.canMoveAI);
    // 90 + 32 = 122 frames, about 2.03 s, which is just past the end of the restarted window.
    step(32);
    EXPECT_FLOAT_EQ(m.animSpeedMultiplier, 1);
    EXPECT_FALSE(m.overrideAnimationSpeedActive);
    EXPECT_TRUE(m.canMoveAI);

    // Stopping keeps the reduced speed; the regular reset restores it only during a window.
    m.setReducedVelocity(0.5f);
    m.setNewAnimSpeedMultiplierDuringXTime(2);
    // Stopping cancels the wait together with the restore at its end, so whoever stops a window
    // has to set the speed back.
    m.stopSetNewAnimSpeedMultiplierDuringXTimeCoroutine();
    EXPECT_FLOAT_EQ(m.animSpeedMultiplier, 0.5f);
    // No window is running any more, so this changes nothing and 0.5 stays.
    m.setRegularAnimSpeedMultiplier();
    EXPECT_FLOAT_EQ(m.animSpeedMultiplier, 0.5f);
}

TEST_F(ViewBodyAndSpeeds, SpeedFactorsApplyToStartValuesAndSettersKeepTheirLimits) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    // Both speeds are set before the first step, which makes 4 and 2 the start values that the
    // factors below are applied to.
    m.noAnimatorWalkMovementSpeed = 4;
    m.noAnimatorStrafeBackwardMovementSpeed = 2;
    step(1);
    m.setNoAnimatorWalkMovementSpeed(0.5f, false);
    m.setNoAnimatorWalkMovementSpeed(0.5f, false);
    EXPECT_FLOAT_EQ(m.noAnimatorWalkMovementSpeed, 2) << "half the start value, not a quarter";
    // The general setter works from the start values as well: 4 x 3 = 12 and 2 x 3 = 6, even
    // though the walk speed stood at 2 just before.
    m.setNoAnimatorGeneralMovementSpeed(3, false);
    EXPECT_FLOAT_EQ(m.noAnimatorWalkMovementSpeed, 12);
    EXPECT_FLOAT_EQ(m.noAnimatorStrafeBackwardMovementSpeed, 6);
    // With the last argument true, the factor of 3 is ignored and the start value of 4 returns.
    m.setNoAnimatorGeneralMovementSpeed(3, true);
    EXPECT_FLOAT_EQ(m.noAnimatorWalkMovementSpeed, 4);

    // The second argument asks for the start value, which is true, so the false in front of it has
    // no say. In the next call that false is applied.
    m.setAnimatorCanRunState(false, true);
    EXPECT_TRUE(m.canRunThirdPersonActive);
    m.setAnimatorCanRunState(false, false);
    EXPECT_FALSE(m.canRunThirdPersonActive);
    // The walk speed is capped: a request for 3 ends at 1.
    m.setAnimatorGeneralMovementSpeed(3, false);
    EXPECT_FLOAT_EQ(m.walkSpeed, 1);
    // The seventh value ends up in the run-strafe speed. The reset then restores the start values,
    // 0 for that one and 4 for the crouch run.
    m.setNoRootMotionValues(1, 2, 3, 4, 5, 6, 7);
    EXPECT_FLOAT_EQ(m.noRootRunStrafeMovementSpeed, 7);
    m.setOriginalNoRootMotionValues();
    EXPECT_FLOAT_EQ(m.noRootCrouchRunMovementSpeed, 4);
    EXPECT_FLOAT_EQ(m.noRootRunStrafeMovementSpeed, 0);

    // An extra velocity counts only while the ragdoll lets the body move.
    m.setExtraCharacterVelocity({1, 0, 0});
    EXPECT_TRUE(m.addExtraCharacterVelocityActive);
    // After this, a new velocity is refused and the one set earlier is gone too: the flag is false
    // and the stored vector is zero.
    m.setCanRagdollMoveState(false);
    m.setExtraCharacterVelocity({1, 0, 0});
    EXPECT_FALSE(m.addExtraCharacterVelocityActive);
    EXPECT_EQ(m.currentExtraCharacterVelocity, engine::Vector3::zero());
}

TEST_F(ViewBodyAndSpeeds, APlatformCarriesTheCharacterUntilReleased) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    step(1);
    engine::SceneObject& platform = object("Platform");
    // Makes the platform the character's transform parent, so moving the platform carries the
    // character at once, without a step in between.
    m.setPlayerAndCameraParent(&platform.transform());
    EXPECT_TRUE(m.isPlayerSetAsChildOfParent());
    EXPECT_EQ(character->transform().parent(), &platform.transform());
    platform.transform().setPosition({3, 0, 0});
    EXPECT_NEAR(character->transform().position().x, 3, 1e-4f);
    // Null releases the character: it has no transform parent afterwards, and the stored temporary
    // parent is cleared.
    m.setPlayerAndCameraParent(nullptr);
    EXPECT_FALSE(m.isPlayerSetAsChildOfParent());
    EXPECT_EQ(m.getCurrentTemporalPlayerParent(), nullptr);
    EXPECT_EQ(character->transform().parent(), nullptr);
}

TEST_F(ViewBodyAndSpeeds, TakeoverClearingStopsTheRunAndReturnsToTheRegularControlMode) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    playerStatesManager& states = character->addComponent<playerStatesManager>();
    states.playerManager = &m;
    std::vector<std::string> order;
    // Sized once before the entries are filled in, so they do not move in memory while the
    // listeners are being added.
    states.playerControlList.resize(2);
    states.playerControlList[0].Name = "Regular Mode";
    states.playerControlList[0].activateControlModeEvent.addListener(
        [&] { order.push_back("regular"); });
    states.playerControlList[1].Name = "Turret";
    states.playerControlList[1].deactivateControlModeEvent.addListener(
        [&] { order.push_back("turret off"); });
    step(1);
    states.setCurrentControlMode("Turret");
    // Whatever the switch to "Turret" logged is dropped, so the list holds the events of the
    // clearing alone.
    order.clear();
    m.running = true;
    // Stops the run and selects the regular mode. That mode's activate event comes before the
    // deactivate event of the mode being left, so listeners of the two must not rely on the
    // opposite order.
    states.checkPlayerStates();
    EXPECT_FALSE(m.running);
    EXPECT_EQ(states.currentControlStateName, "Regular Mode");
    EXPECT_EQ(order, (std::vector<std::string>{"regular", "turret off"}));

    // A control mode that forbids the regular one stays.
    states.playerControlList[1].avoidToSetRegularModeWhenActive = true;
    states.setCurrentControlMode("Turret");
    states.checkPlayerStates(false, false, false, false, false, false, false, true);
    EXPECT_EQ(states.currentControlStateName, "Turret");
}
