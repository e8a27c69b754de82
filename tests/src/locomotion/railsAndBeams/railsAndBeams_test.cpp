// Rails and balance beams: getting on and the direction chosen from the facing, the advance at
// the rail's traversal time, turbo, the end impulses, the walk between waypoints with its
// reversal halt, falls, the re-entry wait, and the triggers and the portable beam.
#include <gtest/gtest.h>

#include <ostream>

#include "content/player/playerCameraRig.h"
#include "engine/core/time.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/BezierSpline.h"
#include "src/locomotion/groundModes/simpleWaypointSystem.h"
#include "src/locomotion/railsAndBeams/portableWalkOnBalanceTriggerSystem.h"
#include "src/locomotion/railsAndBeams/railSystem.h"
#include "src/locomotion/railsAndBeams/railTriggerSystem.h"
#include "src/locomotion/railsAndBeams/walkOnBalanceSystem.h"
#include "src/locomotion/railsAndBeams/walkOnBalanceTriggerSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class Rail : public MotorScene {
  protected:
    railSystem* rail = nullptr;
    BezierSpline* spline = nullptr;
    railTriggerSystem* trigger = nullptr;

    // A straight rail 10 m long along +z at 2 m height, a character beside its start facing
    // `facing`.
    void build(Vector3 at, Vector3 facing = Vector3::forward()) {
        addFloor();
        engine::SceneObject& railObject = object("Rail");
        spline = &railObject.addComponent<BezierSpline>();
        spline->points = {{0, 2, 0}, {0, 2, 3}, {0, 2, 7}, {0, 2, 10}};
        spline->modes = {BezierSpline::BezierControlPointMode::Free,
                         BezierSpline::BezierControlPointMode::Free};
        addCharacter(at, false);
        character->transform().setRotation(engine::Quaternion::lookRotation(facing));
        character->setTag("Player");
        rail = &character->addComponent<railSystem>();
        rail->mainPlayerController = motor;
        rail->lookDirectionSpeed = 10;
        rail->turboSpeed = 2;
        rail->endOfSurfaceImpulse = Vector3(0, 4, 6);
        rail->impulseOnJump = Vector3(0, 5, 0);
        auto& registry = character->addComponent<playerComponentsManager>();
        registry.railExternalControllerBehavior = rail;
        trigger = &object("Rail Trigger").addComponent<railTriggerSystem>();
        trigger->tagToCheck = "Player";
        trigger->railSpline = spline;
        trigger->bezierDuration = 5;
        step(2);
    }
    void enter() { trigger->checkTriggerInfo(*character->getComponent<engine::Collider>(), true); }
};

TEST_F(Rail, TriggerPutsTheCharacterOnTheRailAndItGrindsAtTheTraversalTime) {
    build({0.5f, 2.2f, 1});
    enter();
    ASSERT_TRUE(rail->railSystemActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), rail);
    EXPECT_TRUE(rail->movingForward);
    EXPECT_NEAR(rail->progress, 0.1f, 0.011f);
    step(60);  // onto the rail, then along it
    EXPECT_FALSE(rail->adjustingPlayerToRail);
    EXPECT_NEAR(character->transform().position().x, 0, 0.01f);
    EXPECT_NEAR(character->transform().position().y, 2, 0.01f);
    const float p = rail->progress;
    step(60);  // one second: a fifth of the rail
    EXPECT_NEAR(rail->progress - p, 0.2f, 0.01f);
}

TEST_F(Rail, FacingAgainstTheRailGrindsTowardItsStart) {
    build({0.5f, 2.2f, 5}, Vector3::back());
    enter();
    EXPECT_FALSE(rail->movingForward);
    EXPECT_FLOAT_EQ(rail->progressTarget, 0);
    step(60);
    EXPECT_LT(character->transform().position().z, 4.5f);
}

TEST_F(Rail, TheEndThrowsOffWithTheEndImpulseAndRunningIsTheTurbo) {
    build({0, 2, 8});
    enter();
    motor->running = true;  // turbo follows running even with turboEnabled off
    step(2);
    EXPECT_TRUE(rail->turboActive);
    int frames = 0;
    while (rail->railSystemActive && frames < 200) step(1), frames++;
    EXPECT_FALSE(rail->railSystemActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), nullptr);
    step(1);
    EXPECT_NEAR(body->velocity().y, 4, 1);
    EXPECT_NEAR(body->velocity().z, 6, 0.1f);
    EXPECT_TRUE(rail->currentSpline);  // only leaving the trigger clears it
}

TEST_F(Rail, JumpEndsTheRailAndLeavingTheTriggerClearsTheSpline) {
    build({0, 2, 3});
    enter();
    step(20);
    motor->setJumpActive(false);  // the rail does not take jumps unless it asks for them
    EXPECT_TRUE(rail->railSystemActive);
    rail->externalControllerJumpEnabled = true;
    motor->setJumpActive(false);
    EXPECT_FALSE(rail->railSystemActive);
    EXPECT_TRUE(rail->currentSpline);
    enter();
    ASSERT_TRUE(rail->railSystemActive);
    trigger->checkTriggerInfo(*character->getComponent<engine::Collider>(), false);
    EXPECT_FALSE(rail->railSystemActive);
    EXPECT_FALSE(rail->currentSpline);
}

// A capped impulse changes the velocity toward the impulse by the cap at most; uncapped it is
// the impulse itself.
TEST_F(Rail, TheImpulseOffTheRailIsCappedByTheMaximumVelocityChange) {
    build({0, 2, 3});
    body->setVelocity(Vector3(0, 0, 1));
    rail->setImpulseForce(Vector3(0, 4, 1), false);
    EXPECT_EQ(motor->velocityChange, Vector3(0, 4, 1));
    rail->maxVelocityChangeOnJump = 2;
    rail->setImpulseForce(Vector3(0, 4, 1), false);
    EXPECT_NEAR(motor->velocityChange.y, 2, 1e-5f);
    EXPECT_NEAR(motor->velocityChange.z, 0, 1e-5f);
}

// With a third-person state of its own the camera takes it on the rail and goes back to the one
// it had when the character leaves.
TEST_F(Rail, TheCameraTakesTheRailsStateAndGoesBackAfter) {
    build({0.5f, 2.2f, 1});
    playerCamera& camera = content::addPlayerCamera(*character);
    cameraStateInfo grind = camera.playerCameraStates[0];
    grind.Name = "Rail View";
    camera.playerCameraStates.push_back(grind);
    rail->mainPlayerCamera = &camera;
    rail->setNewCameraStateOnThirdPerson = true;
    rail->newCameraStateOnThirdPerson = "Rail View";
    step(2);
    const std::string before = camera.getCurrentStateName();
    ASSERT_NE(before, "Rail View");
    enter();
    EXPECT_EQ(camera.getCurrentStateName(), "Rail View");
    EXPECT_EQ(rail->previousCameraState, before);
    rail->setRailSystemActivestate(false);
    EXPECT_EQ(camera.getCurrentStateName(), before);
    EXPECT_TRUE(rail->previousCameraState.empty());
}

// The reversal input is taken after 0.8 s, halts for 0.5 s and reverses after 1 s.
TEST_F(Rail, ReversalHaltsThenTurnsBack) {
    build({0, 2, 3});
    rail->canChangeDirectionEnabled = true;
    enter();
    step(30);
    motor->currentForwardDirection = Vector3::forward();
    motor->unroutedRawMovementAxis = Vector2(0, -1);
    step(1);
    EXPECT_FALSE(rail->activateReverseDirectionActive);  // within 0.8 s of getting on
    int frames = 0;
    while (!rail->activateReverseDirectionActive && frames < 60) step(1), frames++;
    ASSERT_TRUE(rail->activateReverseDirectionActive);
    motor->unroutedRawMovementAxis = Vector2::zero();
    const float p = rail->progress;
    step(24);  // 0.4 s: halted
    EXPECT_FLOAT_EQ(rail->progress, p);
    EXPECT_TRUE(rail->movingForward);
    step(40);  // past 1 s: reversed
    EXPECT_FALSE(rail->movingForward);
    EXPECT_FALSE(rail->activateReverseDirectionActive);
    const float q = rail->progress;
    step(30);
    EXPECT_LT(rail->progress, q);
}

// Aiming stretches the traversal time: with a multiplier of 2 the 5 s rail takes 10 s, a tenth
// of the rail per second. A multiplier of 0 is refused with a warning and keeps the rail's pace.
struct AimCase {
    float multiplier;
    float perSecond;
};
void PrintTo(const AimCase& c, std::ostream* os) {
    *os << "multiplier " << c.multiplier;
}
class RailAim : public Rail, public testing::WithParamInterface<AimCase> {};

TEST_P(RailAim, AimingSlowsTheGrindByTheMultiplierAndAZeroMultiplierIsRefused) {
    const AimCase c = GetParam();
    build({0.5f, 2.2f, 1});
    rail->speedOnAimMultiplier = c.multiplier;
    enter();
    step(60);
    motor->enableOrDisableAimingInThirdPerson(true);
    step(1);
    const float p = rail->progress;
    step(60);
    EXPECT_NEAR(rail->progress - p, c.perSecond, 0.01f);
    EXPECT_EQ(log.contains("Rail speed on aim multiplier is not above 0; aiming keeps the rail's "
                           "speed"),
              c.multiplier <= 0);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, RailAim, testing::Values(AimCase{2, 0.1f}, AimCase{0, 0.2f}));

// The turbo divides the traversal time: with a turbo speed of 2 the 5 s rail takes 2.5 s, two
// fifths per second. A turbo speed of 0 (the default) is refused with a warning and keeps the
// rail's pace instead of stopping the grind.
class RailTurbo : public Rail, public testing::WithParamInterface<AimCase> {};

TEST_P(RailTurbo, TheTurboSpeedsTheGrindAndAZeroTurboSpeedIsRefused) {
    const AimCase c = GetParam();
    build({0.5f, 2.2f, 1});
    rail->turboSpeed = c.multiplier;
    enter();
    step(60);
    // The motor stops a run it has no input for, so the run is held each step.
    const auto runFor = [&](int frames) {
        for (int i = 0; i < frames; i++) motor->running = true, step(1);
    };
    runFor(1);
    ASSERT_TRUE(rail->turboActive);
    const float p = rail->progress;
    runFor(60);
    EXPECT_NEAR(rail->progress - p, c.perSecond, 0.01f);
    EXPECT_EQ(log.contains("Rail turbo speed is not above 0; the turbo keeps the rail's speed"),
              c.multiplier <= 0);
}

INSTANTIATE_TEST_SUITE_P(TurboSpeeds, RailTurbo,
                         testing::Values(AimCase{2, 0.4f}, AimCase{0, 0.2f}));

TEST_F(Rail, DeadCharacterCannotGetOn) {
    build({0, 2, 3});
    motor->isDead = true;
    enter();
    EXPECT_FALSE(rail->railSystemActive);
}

class Beam : public MotorScene {
  protected:
    walkOnBalanceSystem* beam = nullptr;
    simpleWaypointSystem* path = nullptr;
    walkOnBalanceTriggerSystem* trigger = nullptr;

    // A beam of waypoints along +z at 1 m height: z = 0, 4, 8.
    void build(Vector3 at, Vector3 facing = Vector3::forward()) {
        addFloor();
        engine::SceneObject& pathObject = object("Beam Path");
        path = &pathObject.addComponent<simpleWaypointSystem>();
        for (float z : {0.0f, 4.0f, 8.0f}) {
            engine::SceneObject& point = object("Waypoint", &pathObject.transform());
            point.transform().setPosition({0, 1, z});
            path->wayPoints.push_back(&point.transform());
        }
        addCharacter(at, false);
        character->transform().setRotation(engine::Quaternion::lookRotation(facing));
        character->setTag("Player");
        beam = &character->addComponent<walkOnBalanceSystem>();
        beam->mainPlayerController = motor;
        beam->lookDirectionSpeed = 10;
        beam->movementSpeed = 2;
        beam->endOfSurfaceImpulse = Vector3(0, 3, 2);
        auto& registry = character->addComponent<playerComponentsManager>();
        registry.walkOnBalanceExternaControllerBehavior = beam;
        trigger = &object("Beam Trigger").addComponent<walkOnBalanceTriggerSystem>();
        trigger->tagToCheck = "Player";
        trigger->mainSimpleWaypointSystem = path;
        step(2);
    }
    void touch(bool isEnter) {
        trigger->checkTriggerInfo(*character->getComponent<engine::Collider>(), isEnter);
    }
    void walk(float vertical) { motor->unroutedRawMovementAxis = Vector2(0, vertical); }
};

TEST_F(Beam, AtTheFirstWaypointTheFacingChoosesTheDirection) {
    build({0.2f, 1, 0.5f});
    touch(true);
    ASSERT_TRUE(beam->movementSystemActive);
    EXPECT_EQ(beam->currentWaypointIndex, 0);
    EXPECT_EQ(beam->nextTargetWaypointIndex, 1);
    EXPECT_FLOAT_EQ(beam->movementDirectionMultiplier, 1);
    EXPECT_EQ(character->transform().parent(), &trigger->transform());
    step(30);
    walk(1);
    step(60);  // 2 m/s for a second, no halt for the direction chosen on getting on
    EXPECT_NEAR(character->transform().position().z, 2.5f, 0.1f);
    EXPECT_NEAR(character->transform().position().x, 0, 0.05f);
}

// Aiming scales the walking speed (not a traversal time): a multiplier of 0 holds the character
// still, 0.5 walks it at half the pace.
class BeamAim : public Beam, public testing::WithParamInterface<AimCase> {};

TEST_P(BeamAim, AimingScalesTheWalkingSpeed) {
    build({0.2f, 1, 0.5f});
    beam->speedOnAimMultiplier = GetParam().multiplier;
    touch(true);
    step(30);
    motor->enableOrDisableAimingInThirdPerson(true);
    walk(1);
    step(1);
    const float z = character->transform().position().z;
    step(60);
    EXPECT_NEAR(character->transform().position().z - z, GetParam().perSecond, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, BeamAim, testing::Values(AimCase{0, 0}, AimCase{0.5f, 1}));

TEST_F(Beam, FacingAwayTheSameInputWalksBack) {
    build({0.2f, 1, 0.5f}, Vector3::back());
    touch(true);
    EXPECT_EQ(beam->nextTargetWaypointIndex, 0);
    EXPECT_FLOAT_EQ(beam->movementDirectionMultiplier, -1);
}

TEST_F(Beam, InTheMiddleTheFacingPicksTheNextOrThePreviousPoint) {
    build({0.1f, 1, 4.2f});
    touch(true);
    EXPECT_EQ(beam->currentWaypointIndex, 1);
    EXPECT_EQ(beam->nextTargetWaypointIndex, 2);
}

// The end comes about 0.4 m before the last waypoint, with the end impulse only when wanted.
TEST_F(Beam, EndsBeforeTheLastPointWithTheEndImpulseWhenWanted) {
    build({0, 1, 4.5f});
    trigger->setJumpOnEndState = true;
    trigger->jumpOnEndState = true;
    touch(true);
    step(10);
    walk(1);
    int frames = 0;
    while (beam->movementSystemActive && frames < 300) step(1), frames++;
    EXPECT_FALSE(beam->movementSystemActive);
    EXPECT_NEAR(8 - character->transform().position().z, 0.4f, 0.1f);
    EXPECT_NEAR(motor->velocityChange.y, 3, 1e-3f);
}

TEST_F(Beam, ReversingHaltsForAMomentAndFallsOffWhenStandingTooLong) {
    build({0, 1, 4.5f});
    beam->fallAfterDelayIfNotMoving = true;
    beam->delayToFallIfNotMoving = 1;
    beam->jumpOnEndState = true;
    touch(true);
    step(10);
    walk(1);
    step(30);
    walk(-1);
    const float z = character->transform().position().z;
    step(36);  // 0.6 s of the 0.7 s halt
    EXPECT_NEAR(character->transform().position().z, z, 0.01f);
    step(30);
    EXPECT_LT(character->transform().position().z, z - 0.3f);
    walk(0);
    step(50);
    EXPECT_TRUE(beam->movementSystemActive);
    step(20);
    EXPECT_FALSE(beam->movementSystemActive);
    EXPECT_EQ(motor->velocityChange, Vector3::zero());  // a fall: no impulse
}

TEST_F(Beam, ReentryWithinASecondDoesNotRestart) {
    build({0, 1, 4.5f});
    touch(true);
    ASSERT_TRUE(beam->movementSystemActive);
    touch(false);
    EXPECT_FALSE(beam->movementSystemActive);
    EXPECT_EQ(character->transform().parent(), &trigger->transform());  // still riding
    touch(true);
    EXPECT_TRUE(beam->movementSystemActive);  // the end cleared the start time
    beam->setMovementSystemActivestate(false);
    beam->lastTimeWalkOnBalanceActive = engine::Time::time();
    beam->setMovementSystemActivestate(true);
    EXPECT_FALSE(beam->movementSystemActive);
}

TEST_F(Beam, APathWithoutTwoPointsIsRefused) {
    build({0, 1, 4.5f});
    path->wayPoints.resize(1);
    touch(true);
    EXPECT_FALSE(beam->movementSystemActive);
    EXPECT_EQ(beam->currentWayPoints.size(), 1u);
}

TEST(BeamGeometry, ClosestPointToLineIsClampedToTheSegment) {
    const Vector3 a(0, 0, 0), b(0, 0, 4);
    EXPECT_EQ(walkOnBalanceSystem::getClosestPointToLine({1, 0, 2}, a, b), Vector3(0, 0, 2));
    EXPECT_EQ(walkOnBalanceSystem::getClosestPointToLine({1, 0, -3}, a, b), a);
    EXPECT_EQ(walkOnBalanceSystem::getClosestPointToLine({1, 0, 9}, a, b), b);
    EXPECT_EQ(walkOnBalanceSystem::getClosestPointToLine({1, 0, 9}, a, a), a);
}

TEST_F(Beam, PortableBeamSpansToTheNextSurface) {
    engine::SceneObject& wallA = object("Wall A");
    wallA.addComponent<engine::BoxCollider>(Vector3(4, 4, 1));
    wallA.transform().setPosition({0, 2, -0.5f});
    engine::SceneObject& wallB = object("Wall B");
    wallB.addComponent<engine::BoxCollider>(Vector3(4, 4, 1));
    wallB.transform().setPosition({0, 2, 3.6f});
    engine::SceneObject& beamObject = object("Portable Beam");
    beamObject.transform().setPosition({0, 2, 1});
    beamObject.transform().setRotation(engine::Quaternion::lookRotation(Vector3::back()));
    auto& portable = beamObject.addComponent<portableWalkOnBalanceTriggerSystem>();
    portable.maxRaycastDistance = 5;
    portable.raycastLayermask = ~0;
    portable.pivotTransform = &object("Pivot", &beamObject.transform()).transform();
    portable.startTransform = &object("Start").transform();
    portable.endTransform = &object("End").transform();
    step(1);
    portable.activateWalkOnBalanceTrigger();
    // Anchored 0.1 m out from the first wall, facing away from it, 3 m to the second.
    EXPECT_NEAR(beamObject.transform().position().z, 0.1f, 1e-3f);
    EXPECT_NEAR(portable.endTransform->position().z, 3.1f, 1e-3f);
    EXPECT_NEAR(portable.pivotTransform->localScale().z, 3.53f, 1e-3f);
}

}  // namespace
