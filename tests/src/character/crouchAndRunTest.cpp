// Crouching (capsule, get-up test, aim point) and running and walk speed (sprint values, the
// increase-speed and walk-run toggles) on a character standing on a floor.
#include "engine/physics/capsuleCollider.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/src/character/motorScene.h"

using engine::Vector3;

// Drives a playerController directly, by setting its public fields and calling its methods, and
// then reads back its state, its capsule and its body's velocity. Nearly every test begins with
// standing(), which builds the scene and lets the character settle; the crouch in the air places
// its own character instead. Changes made by a setter are checked at once, while slides, held runs
// and obstacle checks need step() to pass time, at 60 frames to the second. Movement input is fed
// through the two unrouted axis fields, which keep their value until the test changes them.
class CrouchAndRun : public MotorScene {
  protected:
    // Null until standing() has run, so a test that places its own character must not read it. It
    // points into the current character and goes stale when that character is destroyed.
    engine::CapsuleCollider* capsule = nullptr;

    // The character starts 0.02 above the floor and gets 20 frames, a third of a second, to come
    // down and be seen as grounded. Each call builds a new floor and character, so a test that
    // calls it twice has to destroy the first pair.
    playerController& standing() {
        addFloor();
        playerController& m = addCharacter({0, 0.02f, 0}, false);
        capsule = character->getComponent<engine::CapsuleCollider>();
        step(20);
        return m;
    }

    // The height is that of the underside: the box is 0.2 thick and its centre is raised by half
    // of that. For 1.4 the centre lies at 1.5 and the box fills 1.4 to 1.6.
    void addCeiling(float height) {
        engine::SceneObject& ceiling = object("Ceiling");
        ceiling.addComponent<engine::BoxCollider>(Vector3(4, 0.2f, 4));
        ceiling.transform().setPosition({0, height + 0.1f, 0});
    }
};

// Each centre is half its height (0.5 for 1, 0.9 for 1.8), so the capsule's bottom stays at the
// character's origin. The feet keep their place and only the top moves.
TEST_F(CrouchAndRun, CrouchScalesTheCapsuleAndStandingRestoresIt) {
    playerController& m = standing();
    ASSERT_TRUE(m.playerOnGround);
    m.setCrouchState(true);
    EXPECT_TRUE(m.crouching);
    EXPECT_FLOAT_EQ(capsule->height(), 1);
    EXPECT_EQ(capsule->center(), Vector3(0, 0.5f, 0));
    EXPECT_FLOAT_EQ(m.currentHeight, 1);
    m.setCrouchState(true);  // same state: no toggle
    EXPECT_TRUE(m.crouching);
    m.setCrouchState(false);
    EXPECT_FALSE(m.crouching);
    EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
    EXPECT_EQ(capsule->center(), Vector3(0, 0.9f, 0));
}

TEST_F(CrouchAndRun, CustomCapsuleCentresAreUsedWhenSet) {
    playerController& m = standing();
    m.setCustomCapsuleCenter = true;
    m.customCapsuleCenterOnCrouch = Vector3(0, 0.6f, 0.1f);
    m.customCapsuleCenter = Vector3(0, 1, 0);
    m.setCrouchState(true);
    EXPECT_EQ(capsule->center(), Vector3(0, 0.6f, 0.1f));
    m.setCrouchState(false);
    EXPECT_EQ(capsule->center(), Vector3(0, 1, 0));
}

// The 1.4 gap holds the crouched capsule of height 1 but not the standing one of 1.8. The request
// to stand is dropped without an error, so a caller has to read crouching to learn the result.
// Death goes through the same limit and does not force the character upright.
TEST_F(CrouchAndRun, LowCeilingKeepsTheCrouchAlsoAtDeath) {
    playerController& m = standing();
    m.setCrouchState(true);
    addCeiling(1.4f);
    step(1);
    EXPECT_FALSE(m.playerCanGetUpFromCrouch());
    m.setCrouchState(false);
    EXPECT_TRUE(m.crouching);
    EXPECT_FLOAT_EQ(capsule->height(), 1);
    m.setPlayerDeadState(true);
    EXPECT_TRUE(m.crouching);
}

// No floor is added, so nothing can ground the character. Both flags are checked because a refused
// crouch must not leave a crouch in the air pending either.
TEST_F(CrouchAndRun, CrouchInTheAirWithoutSlidingDoesNothing) {
    playerController& m = addCharacter({0, 20, 0}, false);
    step(5);
    ASSERT_FALSE(m.playerOnGround);
    m.setCrouchState(true);
    EXPECT_FALSE(m.crouching);
    EXPECT_FALSE(m.crouchingOnAir);
}

// The aim point is moved in local space, one unit down, and standing puts it back at zero rather
// than adding one. The health is attached by hand and gets one frame before its aim point is read.
TEST_F(CrouchAndRun, CrouchLowersTheAimPointOfTheHealth) {
    playerController& m = standing();
    health& h = character->addComponent<health>();
    m.healthManager = &h;
    step(1);
    ASSERT_NE(h.getPlaceToShoot(), nullptr);
    m.setCrouchState(true);
    EXPECT_EQ(h.getPlaceToShoot()->localPosition(), Vector3(0, -1, 0));
    m.setCrouchState(false);
    EXPECT_EQ(h.getPlaceToShoot()->localPosition(), Vector3::zero());
}

// In this mode crouch() only switches the slide and fires the events. The capsule crouch is left
// alone, which is why crouching stays false after the first call.
TEST_F(CrouchAndRun, ThirdPersonSlideBelongsToItsCallbacks) {
    playerController& m = standing();
    m.crouchSlidingEnabled = true;
    m.useCrouchSlidingOnThirdPersonEnabled = true;
    int starts = 0, ends = 0;
    m.eventOnCrouchSlidingThirdPersonStart.addListener([&] { ++starts; });
    m.eventOnCrouchSlidingThirdPersonEnd.addListener([&] { ++ends; });
    m.setRunnningState(true);
    m.crouch();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(m.crouching);
    m.crouch();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(m.slidindOnThirdPersonActive);
}

// The same crouch() call acts as a toggle: the first one, made during a run, starts the slide, and
// the second ends it. No frame passes in between, so the end event comes from the call and not
// from the slide's duration.
TEST_F(CrouchAndRun, FirstPersonSlideStartsFromARunAndEndsOnStanding) {
    playerController& m = standing();
    m.firstPersonActive = true;
    m.crouchSlidingEnabled = true;
    int starts = 0, ends = 0;
    m.eventOnCrouchSlidingStart.addListener([&] { ++starts; });
    m.eventOnCrouchSlidingEnd.addListener([&] { ++ends; });
    m.running = true;
    m.crouch();
    EXPECT_TRUE(m.crouchSlidingActive);
    EXPECT_EQ(starts, 1);
    m.crouch();
    EXPECT_FALSE(m.crouchSlidingActive);
    EXPECT_EQ(ends, 1);
}

TEST_F(CrouchAndRun, RunSwapsTheSprintValuesAndStoppingRestoresTheFirstFrameOnes) {
    playerController& m = standing();
    auto& weapons = character->addComponent<playerWeaponsManager>();
    m.weaponsManager = &weapons;
    m.weaponsManagerLocated = true;
    m.activateRun();
    EXPECT_TRUE(m.running);
    EXPECT_TRUE(weapons.running);
    EXPECT_FLOAT_EQ(m.jumpPower, 15);
    EXPECT_FLOAT_EQ(m.halfJumpPower, 7.5f);
    EXPECT_FLOAT_EQ(m.airSpeed, 20);
    EXPECT_FLOAT_EQ(m.airControl, 4);
    EXPECT_FLOAT_EQ(m.noAnimatorAirSpeed, 20);
    // Changed in mid-run to show where the restored value comes from: stopping gives 12, the
    // stored start value, and neither 30 nor the sprint's 15. The half jump power follows as 6,
    // half of 12.
    m.setJumpPower(30);
    m.stopSprint();
    EXPECT_FALSE(m.running);
    EXPECT_FALSE(weapons.running);
    EXPECT_FLOAT_EQ(m.jumpPower, 12);
    EXPECT_FLOAT_EQ(m.halfJumpPower, 6);
    EXPECT_FLOAT_EQ(m.airSpeed, 6);
    EXPECT_FLOAT_EQ(m.noAnimatorAirSpeed, 11);
}

TEST_F(CrouchAndRun, OriginalSprintSwitchIsRestoredAndAnOffSwitchStopsTheRun) {
    playerController& m = standing();
    m.setSprintEnabledState(false);
    m.setOriginalSprintEnabledValue();
    EXPECT_TRUE(m.sprintEnabled);

    // The stored start value is overwritten so that restoring it now means switching the sprint
    // off. That has to end the active run too, or the character would go on running with the
    // sprint disabled.
    m.originalSprintEnabledValue = false;
    m.activateRun();
    m.setOriginalSprintEnabledValue();
    EXPECT_FALSE(m.running);
    EXPECT_FALSE(m.sprintEnabled);
}

TEST_F(CrouchAndRun, WalkSpeedSettersClampAndRestore) {
    playerController& m = standing();
    struct Case {
        float value;
        float expected;
    };
    // The order matters: 1.5 is clamped to 1 and -1 to 0, and 0.3 comes last so that the walk
    // speed differs from 1 when the restore below is checked.
    for (Case c : {Case{1.5f, 1}, Case{-1, 0}, Case{0.3f, 0.3f}}) {
        m.setWalkSpeedValue(c.value);
        EXPECT_FLOAT_EQ(m.walkSpeed, c.expected) << c.value;
    }
    m.setOriginalWalkSpeed();
    EXPECT_FLOAT_EQ(m.walkSpeed, 1);
}

TEST_F(CrouchAndRun, IncreaseSpeedToggleAndItsSwitches) {
    playerController& m = standing();
    m.setIncreaseWalkSpeedEnabled(true);
    m.increaseWalkSpeedValue = 0.5f;
    m.inputCanBeUsed = true;
    m.inputSetIncreaseMovementSpeedState(true);
    EXPECT_FLOAT_EQ(m.walkSpeed, 0.5f);
    m.inputSetIncreaseMovementSpeedState(false);  // releases do not count in toggle mode
    EXPECT_FLOAT_EQ(m.walkSpeed, 0.5f);
    m.inputSetIncreaseMovementSpeedState(true);
    EXPECT_FLOAT_EQ(m.walkSpeed, 1);

    // A value below the start walk speed counts as already increased: the next press returns.
    m.setIncreaseWalkSpeedValue(0.5f);
    EXPECT_TRUE(m.increaseWalkSpeedActive);
    m.inputSetIncreaseMovementSpeedState(true);
    EXPECT_FLOAT_EQ(m.walkSpeed, 1);

    // Forced on so that the restore has something to clear; switching the feature off must also
    // drop its active state.
    m.increaseWalkSpeedActive = true;
    m.setOriginalIncreaseWalkSpeedEnabledValue();
    EXPECT_FALSE(m.increaseWalkSpeedEnabled);
    EXPECT_FALSE(m.increaseWalkSpeedActive);
    m.walkSpeed = 1;
    m.inputSetIncreaseMovementSpeedState(true);  // switched off now
    EXPECT_FLOAT_EQ(m.walkSpeed, 1);
}

// The first press also rewrites the stored original walk speed to 0.5, so a later restore of the
// original speed keeps the walking pace. The second press must therefore bring back the start
// values from somewhere other than that field.
TEST_F(CrouchAndRun, WalkRunToggleTwiceRestoresTheStartValues) {
    playerController& m = standing();
    m.inputToggleWalkAndRun();
    EXPECT_FLOAT_EQ(m.walkSpeed, 0.5f);
    EXPECT_FALSE(m.sprintEnabled);
    EXPECT_FLOAT_EQ(m.originalWalkSpeedValue, 0.5f);
    m.inputToggleWalkAndRun();
    EXPECT_FLOAT_EQ(m.walkSpeed, 1);
    EXPECT_TRUE(m.sprintEnabled);
    EXPECT_FLOAT_EQ(m.originalWalkSpeedValue, 1);
    EXPECT_FLOAT_EQ(m.increaseWalkSpeedValue, 1);
}

TEST_F(CrouchAndRun, ReleasingTheRunAfterAShortTapKeepsTheRun) {
    playerController& m = standing();
    m.unroutedMovementAxis = engine::Vector2(0, 1);
    m.unroutedRawMovementAxis = engine::Vector2(0, 1);
    step(2);
    m.inputStartToRun();
    ASSERT_TRUE(m.running);
    m.inputStopToRun();
    EXPECT_TRUE(m.running);
    // Holding the button is imitated by repeating the start call every frame. Forty frames are
    // about 0.67 s, long enough for the release to count as the end of a hold, while the first
    // release came with no frame in between.
    for (int i = 0; i < 40; ++i) {
        m.inputStartToRun();
        step(1);
    }
    m.inputStopToRun();
    EXPECT_FALSE(m.running);
}

TEST_F(CrouchAndRun, StatusIDResets) {
    playerController& m = standing();
    m.setPlayerStatusIDValue(3);
    m.resetPlayerStatusID();
    EXPECT_EQ(m.getPlayerStatusID(), 0);
}

TEST_F(CrouchAndRun, AutoCrouchUnderALowBarButNotBeforeAWall) {
    struct Case {
        float obstacleBottom;
        bool crouches;
    };
    for (Case c : {Case{1.4f, true}, Case{0, false}}) {
        playerController& m = standing();
        engine::SceneObject& rayOrigin = object("Auto Crouch Ray", &character->transform());
        rayOrigin.transform().setLocalPosition({0, 0.5f, 0});
        m.useAutoCrouch = true;
        m.autoCrouchRayPosition = &rayOrigin.transform();
        m.secondRaycastOffset = Vector3(0, 1.2f, 0);
        m.layerToCrouch = ~0;
        m.raycastDistanceToAutoCrouch = 1;
        engine::SceneObject& obstacle = object("Obstacle");
        // The top is fixed at 2.2, so the bar is 0.8 high and fills 1.4 to 2.2, while the wall
        // fills 0 to 2.2. The lower ray height of 0.5 passes under the bar and the upper one, 0.5
        // + 1.2 = 1.7, meets it; the wall blocks both. The near face at z 0.7 is within the ray
        // distance of 1.
        const float height = 2.2f - c.obstacleBottom;
        obstacle.addComponent<engine::BoxCollider>(Vector3(4, height, 0.2f));
        obstacle.transform().setPosition({0, c.obstacleBottom + height * 0.5f, 0.8f});
        step(3);
        EXPECT_EQ(m.crouching, c.crouches) << c.obstacleBottom;
        // Clears the scene for the next case, as standing() would otherwise add a second floor and
        // character beside the old obstacle.
        engine::Object::destroy(*character);
        engine::Object::destroy(*floor);
        engine::Object::destroy(obstacle);
        step(1);
    }
}

TEST_F(CrouchAndRun, FirstPersonSlideRunsFastThenEasesAndStandsUpAtTheEnd) {
    playerController& m = standing();
    m.firstPersonActive = true;
    m.crouchSlidingEnabled = true;
    m.getUpAfterCrouchSlidingEnd = true;
    m.noAnimatorSpeed = 1;
    m.maxVelocityChange = 100;
    m.noAnimatorCanRun = true;
    m.noAnimatorRunMovementSpeed = 4;
    m.noAnimatorRunCrouchMovementSpeed = 2;
    m.noAnimatorCrouchSlidingSpeed = 8;
    m.noAnimatorCrouchSlidingLerpDelay = 0.3f;
    m.noAnimatorCrouchSlidingLerpSpeed = 5;
    m.noAnimatorCrouchSlidingDuration = 1;
    m.unroutedMovementAxis = engine::Vector2(0, 1);
    m.unroutedRawMovementAxis = engine::Vector2(0, 1);
    step(3);
    m.activateRun();
    step(3);
    m.crouch();
    ASSERT_TRUE(m.crouchSlidingActive);
    step(12);  // 0.2 s: full slide speed
    EXPECT_NEAR(body->velocity().z, 8, 0.05f);
    // The slide is now 36 frames old, 0.3 s past the easing delay. The bounds leave room for the
    // curve: below 6 shows it has left 8, and above 2 that it has not yet reached the crouched
    // speed.
    step(24);  // 0.6 s: easing toward the crouched run speed
    EXPECT_LT(body->velocity().z, 6);
    EXPECT_GT(body->velocity().z, 2);
    step(30);  // past 1 s: the slide is over and the character stands
    EXPECT_FALSE(m.crouchSlidingActive);
    EXPECT_FALSE(m.crouching);
    // The speed is the run speed of 4 again, so the run outlives the slide.
    EXPECT_NEAR(body->velocity().z, 4, 0.05f);
}

TEST_F(CrouchAndRun, ARunStopsSoonAfterTheInputStopsButNotWhileAWallBlocksTheMove) {
    playerController& m = standing();
    m.noAnimatorCanRun = true;  // physics-only movement stops runs it does not allow
    m.unroutedMovementAxis = engine::Vector2(0, 1);
    m.unroutedRawMovementAxis = engine::Vector2(0, 1);
    step(2);
    m.activateRun();
    step(10);
    ASSERT_TRUE(m.running);

    // Pushing against a wall: the move vector is zero, the stick is not.
    engine::SceneObject& wall = object("Wall");
    wall.addComponent<engine::BoxCollider>(Vector3(4, 3, 0.2f));
    // With a depth of 0.2 the near face is 0.5 ahead of the character's centre.
    wall.transform().setPosition({0, 1.5f, character->transform().position().z + 0.6f});
    m.useObstacleDetectionToAvoidMovement = true;
    m.obstacleDetectionToAvoidMovementLayermask = ~0;
    step(40);
    EXPECT_EQ(m.currentMoveInput, Vector3::zero());
    EXPECT_TRUE(m.running);

    // The wall stays in place, so the released stick is the only change that can end the run.
    m.unroutedMovementAxis = engine::Vector2(0, 0);
    m.unroutedRawMovementAxis = engine::Vector2(0, 0);
    step(3);
    EXPECT_FALSE(m.running);
}
