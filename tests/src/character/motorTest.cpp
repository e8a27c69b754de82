// The character motor stepped at fixed frames: move vector, navigation moves, ground test and
// landing, gravity and the fall-speed limit, jumps and the air dash, animator parameters.
#include <cmath>

#include "engine/core/time.h"
#include "src/ai/AINavMeshMoveInfo.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "tests/src/character/motorScene.h"

using engine::Vector2;
using engine::Vector3;

// Writes the motor's public fields in place of player input and scene data, steps a number of
// frames and reads back speeds, flags and positions. Tests of plain fields or direct calls put a
// bare motor on an object; the others use addCharacter, whose rigid body has its own gravity off,
// so a fall comes from the motor. Tests that start from the ground let the character settle first,
// because the ground state is found while stepping. Loops over cases destroy the character and
// floor and step once before building the next pair.
TEST_F(MotorScene, ConstructorDefaultsMatchTheSettingsTable) {
    playerController& m = objectWith<playerController>("Motor");
    EXPECT_FALSE(m.enabledRegularJump);
    EXPECT_TRUE(m.useRootMotionActive);
    EXPECT_FLOAT_EQ(m.jumpPower, 12);
    EXPECT_FLOAT_EQ(m.gravityForce, -9.8f);
    EXPECT_FLOAT_EQ(m.gravityMultiplier, 2);
    EXPECT_FLOAT_EQ(m.noRootCrouchRunMovementSpeed, 4);
    EXPECT_FLOAT_EQ(m.FBARunStrafeMovementSpeed, 9);
    EXPECT_FLOAT_EQ(m.quickTurnMovementDurationSprinting, 2.1f);
    EXPECT_EQ(m.damageTypeIDOnFallDamage, -1);
    EXPECT_TRUE(m.canMove);
    EXPECT_TRUE(m.canMoveAI);
    EXPECT_EQ(m.currentNormal, Vector3::up());
}

TEST_F(MotorScene, RegistryGettersReturnTheReferences) {
    playerComponentsManager& registry = objectWith<playerComponentsManager>("Registry");
    // A reference that was never set comes back as null, which callers have to expect.
    EXPECT_EQ(registry.getPlayerController(), nullptr);
    playerController& m = addCharacter({0, 0, 0}, false);
    registry.mainPlayerController = &m;
    EXPECT_EQ(registry.getPlayerController(), &m);
    EXPECT_EQ(registry.getFreeClimbExternalControllerBehavior(), nullptr);
}

TEST_F(MotorScene, FallingCharacterLandsOnceAndStaysGrounded) {
    addFloor();
    playerController& m = addCharacter({0, 2, 0}, false);
    int landings = 0;
    m.useEventOnLand = true;
    m.eventOnLand.addListener([&] { ++landings; });
    // The ground ray ends 0.1 m below the feet, so from 2 m up the floor is out of reach in the
    // first frame.
    step(1);
    EXPECT_FALSE(m.playerOnGround);
    // At the default 19.6 m/s² a fall of 2 m takes about 0.45 s; 90 frames are about 1.5 s.
    step(90);
    EXPECT_TRUE(m.playerOnGround);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(character->transform().position().y, 0, 0.06);
    // Another second at rest: a ground state that flickered would raise the landing count.
    step(60);
    EXPECT_EQ(landings, 1);
}

TEST_F(MotorScene, GravityInTheAirUsesTheMultiplier) {
    playerController& m = addCharacter({0, 50, 0}, false);
    m.maxVelocityChange = 100;
    step(31);  // about half a second of fall
    // Gravity plus the mass-free extra part: -9.8 - 9.8 x (2 - 1) per second at mass 1.
    const float t = engine::Time::time();
    // The tolerance is 0.06 s of this acceleration, about 1.2 m/s, because whole physics steps
    // need not match the frame time exactly.
    EXPECT_NEAR(body->velocity().y, -19.6f * t, 19.6f * 0.06f);
    EXPECT_FALSE(m.playerOnGround);
}

TEST_F(MotorScene, FallSpeedLimitClampsOnlyTheDownwardPart) {
    playerController& m = objectWith<playerController>("Motor");
    m.useMaxFallSpeed = true;
    m.maxFallSpeed = 20;
    m.currentVelocity = Vector3(3, -35, 0);
    // Called directly, without a step, so gravity and input cannot alter the numbers. The sideways
    // 3 must survive while -35 becomes -20.
    m.applyFallSpeedLimit();
    EXPECT_EQ(m.currentVelocity, Vector3(3, -20, 0));
    // With both limits set, the external 10 is the one applied, not maxFallSpeed's 20.
    m.customMaxFallSpeedExternally = 10;
    m.currentVelocity = Vector3(0, -35, 0);
    m.applyFallSpeedLimit();
    EXPECT_EQ(m.currentVelocity, Vector3(0, -10, 0));
    // Rising at 50 is beyond both limits and still stays untouched.
    m.currentVelocity = Vector3(0, 50, 0);
    m.applyFallSpeedLimit();
    EXPECT_EQ(m.currentVelocity, Vector3(0, 50, 0));
}

TEST_F(MotorScene, MoveVectorIsNormalisedOnlyWhenLongerThanOne) {
    struct Case {
        float walkSpeed;
        float length;
    };
    // Input (1, 1) at walk speed 1 has length 1.414 and is cut to 1; at 0.5 it becomes (0.5, 0.5),
    // length 0.7071, and is left alone. Normalising without the length test would turn the slow
    // walk into a full one.
    for (Case c : {Case{1.0f, 1.0f}, Case{0.5f, 0.7071f}}) {
        addFloor();
        playerController& m = addCharacter({0, 0.02f, 0}, false);
        m.walkSpeed = c.walkSpeed;
        m.unroutedMovementAxis = Vector2(1, 1);
        m.unroutedRawMovementAxis = Vector2(1, 1);
        step(2);
        EXPECT_NEAR(m.currentMoveInput.magnitude(), c.length, 1e-3) << c.walkSpeed;
        // The old pair has to go before the next round puts a new floor and character in the same
        // place.
        engine::Object::destroy(*character);
        engine::Object::destroy(*floor);
        step(1);
    }
}

TEST_F(MotorScene, NavigationMoveRescalesTheRecordAndHonoursCanMoveAI) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    m.usedByAI = true;
    AINavMeshMoveInfo info;
    info.moveInput = Vector3(2, 0, 0);
    // Move writes to the caller's record: (2, 0, 0) comes back as (1, 0, 0), so the record no
    // longer holds the requested length.
    m.Move(info);
    EXPECT_NEAR(info.moveInput.magnitude(), 1, 1e-5);
    step(2);
    EXPECT_NEAR(m.currentMoveInput.x, 1, 1e-5);
    EXPECT_FLOAT_EQ(m.horizontalInput, 1);
    EXPECT_TRUE(m.unroutedOverrideActive);

    // No new Move call follows, so the zero input shows that switching movement off also drops the
    // move already stored.
    m.setCanMoveAIState(false);
    step(2);
    EXPECT_EQ(m.currentMoveInput, Vector3::zero());
    EXPECT_FLOAT_EQ(m.turnAmount, 0);
}

TEST_F(MotorScene, PhysicsOnlyWalkMovesAlongTheCameraRelativeInput) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    // The expected speed is the product of these two, 1 x 2 = 2 m/s.
    m.noAnimatorSpeed = 1;
    m.noAnimatorWalkMovementSpeed = 2;
    m.maxVelocityChange = 10;
    m.unroutedMovementAxis = Vector2(0, 1);
    m.unroutedRawMovementAxis = Vector2(0, 1);
    step(60);
    EXPECT_NEAR(body->velocity().z, 2, 0.1);
    // One second at 2 m/s would give 2 m; 1.5 leaves room for the time spent getting up to speed.
    EXPECT_GT(character->transform().position().z, 1.5f);
    EXPECT_TRUE(m.playerOnGround);
}

TEST_F(MotorScene, PhysicsOnlyMovementWithZeroMaxVelocityChangeDoesNotMove) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    // Same set-up as the walk above except that maxVelocityChange keeps its default. With no
    // change of velocity allowed, held input never gets the body moving, so a character without an
    // animator needs this field set.
    m.noAnimatorSpeed = 1;
    m.noAnimatorWalkMovementSpeed = 2;
    m.unroutedMovementAxis = Vector2(0, 1);
    m.unroutedRawMovementAxis = Vector2(0, 1);
    step(30);
    EXPECT_NEAR(character->transform().position().z, 0, 1e-3);
}

TEST_F(MotorScene, ObstacleAheadZeroesTheMoveVector) {
    addFloor();
    engine::SceneObject& wall = object("Wall");
    wall.addComponent<engine::BoxCollider>(Vector3(4, 3, 0.2f));
    // The wall is 0.2 thick, so its near face is at z = 0.5, which leaves 0.2 m in front of a
    // capsule of radius 0.3.
    wall.transform().setPosition({0, 1.5f, 0.6f});
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    m.useObstacleDetectionToAvoidMovement = true;
    m.obstacleDetectionToAvoidMovementLayermask = ~0;
    m.unroutedMovementAxis = Vector2(0, 1);
    m.unroutedRawMovementAxis = Vector2(0, 1);
    step(10);
    EXPECT_TRUE(m.isObstacleToAvoidMovementFound());
    // The stick is still held forward, so the zero comes from the obstacle test and not from
    // missing input.
    EXPECT_EQ(m.currentMoveInput, Vector3::zero());
    EXPECT_FLOAT_EQ(m.forwardAmount, 0);
}

TEST_F(MotorScene, JumpNeedsTheSwitchAndTakesOffAtJumpPower) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    step(30);
    ASSERT_TRUE(m.playerOnGround);
    // The request is made from the ground, so nothing but the jump switch can refuse it.
    m.setJumpActive(false);
    step(1);
    EXPECT_TRUE(m.playerOnGround) << "jumping is off by default";

    m.enableOrDisableJump(true);
    int jumps = 0;
    m.useEventOnJump = true;
    m.eventOnJump.addListener([&] { ++jumps; });
    m.setJumpActive(false);
    step(1);
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(m.jump);
    // Take-off is at the default jumpPower of 12; the check asks for just over 10, since gravity
    // may already have slowed the first frame.
    EXPECT_GT(body->velocity().y, 10);
    step(10);
    EXPECT_FALSE(m.playerOnGround);
    // Up at 12 m/s and back down at 19.6 m/s² takes about 1.2 s, well inside these 2 s.
    step(120);
    EXPECT_TRUE(m.playerOnGround);
    EXPECT_FALSE(m.jump);
}

TEST_F(MotorScene, AirJumpsStopAtTheLimitUntilLanding) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    m.enableOrDisableJump(true);
    m.enableOrDisableDoubleJump(true);
    // The fraction is cut off, not rounded: 2.7 allows 2 jumps, not 3.
    m.setMaxNumberJumpsInAir(2.7f);
    EXPECT_EQ(m.maxNumberJumpsInAir, 2);
    step(30);
    m.setJumpActive(false);
    step(18);  // past readyToDoubleJumpTime
    // Three requests for two allowed jumps, so the last one must be refused.
    for (int i = 0; i < 3; ++i) {
        m.setJumpActive(false);
        step(2);
    }
    EXPECT_EQ(m.jumpsAmount, 2);
    step(300);
    EXPECT_TRUE(m.playerOnGround);
    // Landing clears the count; otherwise the next flight would start with its air jumps used up.
    EXPECT_EQ(m.jumpsAmount, 0);
}

TEST_F(MotorScene, AirDashGoesForwardWithoutInputAndRespectsItsLimit) {
    playerController& m = addCharacter({0, 50, 0}, false);
    m.airDashEnabled = true;
    m.useDashLimit = true;
    m.dashLimit = 2;
    // Without a cool-down the dashes can follow one frame apart, so a refusal can come from the
    // limit alone.
    m.airDashColdDown = 0;
    step(40);
    ASSERT_FALSE(m.playerOnGround);
    m.doAirDash();
    step(1);
    // With no input held, the dash goes along the character's forward axis, here +z.
    EXPECT_NEAR(body->velocity().z, 20, 1e-3);
    m.doAirDash();
    step(1);
    m.doAirDash();
    step(1);
    EXPECT_EQ(m.currentNumberOfDash, 2);
    // Dashes add up: two at 20 give 40, and a third that slipped past the limit would give 60.
    EXPECT_NEAR(body->velocity().z, 40, 1e-3);
}

TEST_F(MotorScene, ChangeScriptStateClearsJumpRequests) {
    playerController& m = objectWith<playerController>("Motor");
    m.jump = m.jumpInput = m.doubleJump = true;
    m.horizontalInput = 1;
    // No step follows, so the requests and inputs must be cleared within the call.
    m.changeScriptState(false);
    EXPECT_FALSE(m.canMove);
    EXPECT_FALSE(m.jump || m.jumpInput || m.doubleJump);
    EXPECT_FLOAT_EQ(m.horizontalInput, 0);
}

TEST_F(MotorScene, SmoothChangeScriptStateFadesTheInputs) {
    playerController& m = objectWith<playerController>("Motor");
    // A first frame before the fade lets the component start.
    step(1);
    m.horizontalInput = 1;
    m.verticalInput = -0.5f;
    m.smoothChangeScriptState(false);
    // After a quarter of a second 0.5 has run out but 1 has not; about a quarter of a second later
    // 1 is gone too. The inputs thus move towards zero by a steady amount, from either sign,
    // rather than by a share of what is left.
    step(15);
    EXPECT_FLOAT_EQ(m.verticalInput, 0);
    EXPECT_GT(m.horizontalInput, 0);
    step(16);
    EXPECT_FLOAT_EQ(m.horizontalInput, 0);
}

TEST_F(MotorScene, AnimatorGetsOnGroundOnceAndTheTurnClamp) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, true);
    step(20);
    engine::Animator* animator = character->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->getBool("OnGround"));
    // The override goes through the clamp as well: 1.3 comes out as 0.5.
    m.turnAmountClampValue = 0.5f;
    m.overrideTurnAmountActive = true;
    m.overrideTurnAmount = 1.3f;
    step(1);
    EXPECT_FLOAT_EQ(m.turnAmount, 0.5f);
}

TEST_F(MotorScene, ARoutedCharacterMovesByItsRoutersAxes) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    m.noAnimatorSpeed = 1;
    m.noAnimatorWalkMovementSpeed = 2;
    m.maxVelocityChange = 10;
    auto& router = character->addComponent<playerInputManager>();
    router.playerControllerManager = &m;
    m.playerInput = &router;
    m.unroutedMovementAxis = Vector2(1, 0);  // ignored: the router is the source
    // Manual control stands in for a device, so the router reports (0, 1) without a key being
    // pressed.
    router.manualControlActive = true;
    router.manualMovementVerticalInput = 1;
    step(90);  // past the router's initial wait
    EXPECT_EQ(router.getPlayerMovementAxis(), Vector2(0, 1));
    EXPECT_NEAR(body->velocity().z, 2, 0.1);
    EXPECT_NEAR(body->velocity().x, 0, 0.05);
}

TEST_F(MotorScene, NavigationStrafeFeedsTheInputsInTheBodysAxesOrAsForwardOnly) {
    struct Case {
        bool inputOnStrafe;
        float yaw;
        float horizontal;
        float vertical;
    };
    // The move is along world +x. At yaw 0 that is the body's right, so horizontal is 1; at yaw 90
    // the body faces +x, so the same move is vertical 1. With the flag off, the direction is
    // dropped and the length goes to vertical alone.
    for (Case c : {Case{true, 0, 1, 0}, Case{true, 90, 0, 1}, Case{false, 0, 0, 1}}) {
        addFloor();
        playerController& m = addCharacter({0, 0.02f, 0}, false);
        character->transform().setRotation(engine::Quaternion::euler(Vector3(0, c.yaw, 0)));
        m.usedByAI = true;
        step(2);
        AINavMeshMoveInfo info;
        info.moveInput = Vector3(1, 0, 0);
        info.strafeModeActive = true;
        info.AIEnableInputMovementOnStrafe = c.inputOnStrafe;
        m.Move(info);
        step(2);
        EXPECT_NEAR(m.horizontalInput, c.horizontal, 1e-4) << c.inputOnStrafe << " " << c.yaw;
        EXPECT_NEAR(m.verticalInput, c.vertical, 1e-4) << c.inputOnStrafe << " " << c.yaw;
        engine::Object::destroy(*character);
        engine::Object::destroy(*floor);
        step(1);
    }
}
