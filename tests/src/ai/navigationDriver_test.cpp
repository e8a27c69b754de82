#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/lineRenderer.h"
#include "src/ai/AINavMesh.h"
#include "tests/engine/navigation/navLevel.h"

namespace {

using engine::Vector3;

// A character (a bare object the test moves) with its driver and a planning agent, on the
// navigation test level: floor x -10..10, z -5..5, a wall at x -1..1, z -3..3.
class Driver : public nav_test::NavFixture {
  protected:
    engine::SceneObject* body = nullptr;
    AINavMesh* nav = nullptr;
    engine::Transform* target = nullptr;

    void SetUp() override {
        useLevel();
        body = &object("Guard");
        body->transform().setPosition(Vector3(-8, 0, 4));
        auto& agentObject = object("Guard Agent");
        agentObject.transform().setPosition(body->transform().position());
        auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
        nav = &body->addComponent<AINavMesh>();
        nav->agent = &agent;
        target = &object("Target").transform();
        step();
    }

    void aimAt(Vector3 where, bool friendly = false, bool isObject = false) {
        target->setPosition(where);
        nav->setTarget(target);
        nav->setTargetType(friendly, isObject);
    }
    Vector3 move() { return nav->moveInfo().moveInput; }
};

TEST_F(Driver, ApproachesAnEnemyAtFullSpeedAndStopsAtTheStoppingDistance) {
    nav->minDistanceToEnemy = 3;
    aimAt(Vector3(-8, 0, -4));
    step(5);
    EXPECT_TRUE(nav->isFollowingTarget());
    EXPECT_FLOAT_EQ(nav->navSpeed, 1);
    EXPECT_GT(move().magnitude(), 0.5f);
    EXPECT_LT(move().z, 0) << "towards the target";
    body->transform().setPosition(Vector3(-8, 0, -1.5f));
    step();
    EXPECT_FALSE(nav->isFollowingTarget());
    EXPECT_EQ(move(), Vector3::zero());
    EXPECT_EQ(nav->getCurrentTarget(), target) << "a character target stays";
}

TEST_F(Driver, ObjectTargetIsDroppedOnArrivalAndFriendsAreApproachedSlowly) {
    nav->minDistanceToObjects = 1;
    aimAt(Vector3(-8, 0, 3.5f), false, true);
    step();
    EXPECT_EQ(nav->getCurrentTarget(), nullptr);
    nav->minDistanceToFriend = 1;
    aimAt(Vector3(2, 0, 4), true);  // 10 m away
    step(3);
    EXPECT_NEAR(nav->navSpeed, 0.5f, 0.01f);
}

TEST_F(Driver, BacksAwayFromATargetThatIsTooClose) {
    nav->minDistanceToEnemy = 3;
    nav->minDistanceToMoveBack = 2;
    body->transform().setPosition(Vector3(-4, 0, 4));
    aimAt(Vector3(-3, 0, 4));
    step(5);
    EXPECT_TRUE(nav->isFollowingTarget());
    // The goal lies beyond the character, 3 m from the target, on the far side.
    EXPECT_NEAR(nav->currentTargetPosition.x, -6, 0.01f);
    EXPECT_LT(move().x, 0);
}

TEST_F(Driver, HalfStoppingDistanceHoldsForOneFrame) {
    struct Case {
        float distance, expected;
    };
    for (Case c : {Case{6, 3}, Case{1, 1.5f}}) {
        nav->minDistanceToEnemy = c.distance;
        aimAt(Vector3(8, 0, 4));
        nav->enableHalfMinDistance();
        step();
        EXPECT_FLOAT_EQ(nav->currentMinDistance, c.expected);
        step();
        EXPECT_FLOAT_EQ(nav->currentMinDistance, c.distance);
    }
}

TEST_F(Driver, OffsetAfterReachingDelaysTheRestart) {
    nav->minDistanceToEnemy = 2;
    nav->useMinDistanceOffsetItTargetReached = true;
    nav->currentDistanceToTargetOffset = 1;
    aimAt(Vector3(-8, 0, 2.5f));
    step();
    EXPECT_TRUE(nav->rangeToTargetReached);
    target->setPosition(Vector3(-8, 0, 1.5f));  // 2.5 m: beyond 2, within 2 + 1
    step();
    EXPECT_FALSE(nav->isFollowingTarget());
    target->setPosition(Vector3(-8, 0, 0.5f));  // 3.5 m
    step();
    EXPECT_TRUE(nav->isFollowingTarget());
}

TEST_F(Driver, PartialPathEndingCloseGivesNoMoveAndUnreachable) {
    nav->getClosestPositionIfTargetCantBeReached = false;
    // Off the floor's south edge (z -5): the path ends at the edge, 1 m from the character.
    body->transform().setPosition(Vector3(-8, 0, -4));
    aimAt(Vector3(-8, 0, -9));
    step(5);
    EXPECT_EQ(nav->currentNavMeshPathStatus, engine::NavMeshPathStatus::PathPartial);
    EXPECT_FALSE(nav->getCanReachCurrentTargetValue());
    EXPECT_EQ(move(), Vector3::zero());
}

TEST_F(Driver, RemainingPathDistance) {
    EXPECT_FLOAT_EQ(nav->getRemainingPathDistanceToTarget(), -100) << "not following";
    nav->minDistanceToEnemy = 0.5f;
    aimAt(Vector3(4, 0, 4));  // around nothing: a straight path
    step(3);
    EXPECT_NEAR(nav->getRemainingPathDistanceToTarget(), 12, 0.3f);
    nav->pathCorners.resize(1);
    EXPECT_FLOAT_EQ(nav->getRemainingPathDistanceToTarget(), -100);
}

TEST_F(Driver, PausedAndDeadCharactersStay) {
    aimAt(Vector3(4, 0, 4));
    step(3);
    nav->pauseAI(true);
    EXPECT_TRUE(nav->navMeshPaused);
    EXPECT_EQ(move(), Vector3::zero());
    EXPECT_FALSE(nav->agent->enabled());
    nav->setAIStateToDead();
    nav->pauseAI(false);
    EXPECT_TRUE(nav->navMeshPaused) << "a dead character is not resumed";
    nav->setAIStateToAlive();
    nav->pauseAI(false);
    EXPECT_FALSE(nav->navMeshPaused);
    EXPECT_TRUE(nav->agent->enabled());
}

TEST_F(Driver, RunsAwayFromItsTarget) {
    nav->setAvoidTargetState(true);
    nav->minDistanceToRunFromTarget = 5;
    body->transform().setPosition(Vector3(-2, 0, 4));
    aimAt(Vector3(2, 0, 4));
    step(5);
    EXPECT_NEAR(nav->currentTargetPosition.x, -7, 0.01f);
    EXPECT_LT(move().x, 0);
}

TEST_F(Driver, PatrolSpeedAndPausedPatrol) {
    nav->setPatrolState(true);
    nav->setPatrolSpeed(0.25f);
    aimAt(Vector3(4, 0, 4));
    step(5);
    EXPECT_FLOAT_EQ(nav->navSpeed, 0.25f);
    nav->setPatrolPauseState(true);
    step();
    EXPECT_FLOAT_EQ(nav->navSpeed, 0);
    EXPECT_EQ(move(), Vector3::zero());
}

}  // namespace

namespace {

// The level's off-mesh link runs 3 m from (9.5, 0, 0) to (12.5, 0, 0), across the gap to the far
// floor. A character that reaches it jumps unless a length filter refuses the link.
TEST_F(Driver, JumpsOverAnOffMeshLinkUnlessItIsTooShort) {
    struct Case {
        bool checkLength;
        float minLength;
        bool jumps;
    };
    for (Case c : {Case{false, 0, true}, Case{true, 4, false}, Case{true, 2, true}}) {
        nav->jumpEnded();
        nav->checkDistanceOnOffMeshLink = c.checkLength;
        nav->minDistanceOnOffMeshLink = c.minLength;
        body->transform().setPosition(Vector3(9.2f, 0, 0));
        nav->agent->warp(Vector3(9.2f, 0, 0));
        aimAt(Vector3(15, 0, 0));
        // The warp dropped the agent's path: send the destination again at once.
        nav->recalculateSetAgentDestination();
        bool jumped = false;
        for (int i = 0; i < 30 && !jumped; ++i) {
            step();
            jumped = nav->lookingPathAfterJump;
        }
        EXPECT_EQ(jumped, c.jumps) << c.minLength;
        if (jumped) {
            EXPECT_TRUE(nav->moveInfo().jumpInput);
            EXPECT_NEAR(nav->currentNavmeshOffLinkEndPos.x, 12.5f, 0.3f);
        }
    }
}

}  // namespace

// Ray-cast avoidance: with a crate put in the way (not in the baked mesh), the move turns aside
// from straight at it; without avoidance it stays straight.
TEST_F(Driver, AvoidanceTurnsAsideFromAnObstacleAhead) {
    auto& crate = object("Crate");
    crate.transform().setPosition(Vector3(-8, 1, 6));
    crate.addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
    step();
    nav->useDynamicObstacleDetection = true;
    nav->dynamicObstacleLayer = ~0;
    nav->currentDistanceToTarget = 20;
    for (int i = 0; i < 60; ++i) nav->moveNavMesh(Vector3(0, 0, 1), false, false);
    EXPECT_TRUE(nav->obstacleDetected);
    EXPECT_GT(std::abs(move().x), 0.3f) << "turned aside";
    nav->useDynamicObstacleDetection = false;
    nav->moveNavMesh(Vector3(0, 0, 1), false, false);
    EXPECT_NEAR(move().x, 0, 1e-5f);
}

namespace {

// A guide leads its partner towards a place; a partner that falls out of range makes it ease
// to a stop, and with fetching on, one that falls far behind makes it turn back for him.
TEST_F(Driver, AGuideWaitsForAPartnerOutOfRangeAndFetchesOneFarBehind) {
    auto& partner = object("Partner").transform();
    partner.setPosition(Vector3(-7, 0, 4));
    nav->partnerFound(&partner);
    nav->maxDistanceToPartnerWhenGuidingHim = 5;
    nav->minDistanceToObjects = 0.5f;
    aimAt(Vector3(8, 0, 4), false, true);
    nav->setGuidingPartnerActiveState(true);
    EXPECT_EQ(nav->currentPositionTransformToGuide.get(), target);
    step(5);
    EXPECT_TRUE(nav->partnerToGuideOnRange);
    EXPECT_GT(move().magnitude(), 0.5f) << "partner in range: the guide goes on";

    // The partner lags 6 m behind: out of range, the move eases to nothing.
    partner.setPosition(Vector3(-14, 0, 4));
    step(30);
    EXPECT_FALSE(nav->partnerToGuideOnRange);
    EXPECT_LT(move().magnitude(), 0.05f);
    EXPECT_EQ(nav->getCurrentTarget(), target) << "no fetching without the switch";

    // With fetching on and the partner 9 m behind, the partner becomes the target.
    nav->returnToTargetToGuideWhenOutOfRange = true;
    nav->maxDistanceToReturnToTargetToGuide = 8;
    partner.setPosition(Vector3(-17, 0, 4));
    step(2);
    EXPECT_TRUE(nav->returningToTargetToGuideActive);
    EXPECT_EQ(nav->getCurrentTarget(), &partner);
    // Back near him, the guide leads on towards the place.
    partner.setPosition(Vector3(-9, 0, 4));
    step(2);
    EXPECT_FALSE(nav->returningToTargetToGuideActive);
    EXPECT_EQ(nav->getCurrentTarget(), target);
}

// A partner that comes closer than the set distance makes the follower step 3 m to his side,
// 1.5 m ahead of him, until it stands there.
TEST_F(Driver, AFollowerStepsAsideFromAPartnerThatComesTooClose) {
    auto& partner = object("Partner").transform();
    partner.setPosition(Vector3(-7, 0, 4));
    // Facing south, into the floor.
    partner.setRotation(engine::Quaternion::euler(Vector3(0, 180, 0)));
    nav->partnerFound(&partner);
    nav->setTargetType(true, false);
    nav->minDistanceToFriend = 2;
    nav->checkToLeaveSpaceToPartner = true;
    nav->minDistanceWithPartner = 1.5f;
    nav->maxDistanceToReturnWithPartner = 6;
    step(2);
    ASSERT_TRUE(nav->leavingSpaceToPartner);
    ASSERT_TRUE(nav->temporalTargetPositionTransform);
    const Vector3 aside = nav->temporalTargetPositionTransform->position();
    EXPECT_NEAR(std::fabs(aside.x - -7), 3, 0.01f);
    EXPECT_NEAR(aside.z, 2.5f, 0.01f);
    EXPECT_TRUE(nav->isFollowingTarget()) << "inside the stopping distance it still moves";
    EXPECT_GT(move().magnitude(), 0.1f);
    // Standing at the side point ends it.
    body->transform().setPosition(aside);
    step();
    EXPECT_FALSE(nav->leavingSpaceToPartner);
}

}  // namespace

namespace {

// The path line follows the corners and shows the path's status; a paused driver hides it and
// resuming shows it again.
TEST_F(Driver, ThePathLineShowsTheCornersColouredByStatusAndHidesWhilePaused) {
    nav->showPathRenderer = true;
    nav->firstFrameSetUp();
    auto* line = body->getComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->startWidth, 0.5f);
    nav->minDistanceToEnemy = 0.5f;
    aimAt(Vector3(4, 0, 4));
    step(3);
    EXPECT_TRUE(line->enabled());
    EXPECT_EQ(line->getPositions(), nav->pathCorners);
    EXPECT_EQ(line->startColor, engine::Color::white()) << "complete path";

    nav->getClosestPositionIfTargetCantBeReached = false;
    body->transform().setPosition(Vector3(-8, 0, -1));
    aimAt(Vector3(-8, 0, -9));  // off the floor: a partial path
    nav->recalculateSetAgentDestination();
    step(3);
    EXPECT_EQ(nav->currentNavMeshPathStatus, engine::NavMeshPathStatus::PathPartial);
    EXPECT_EQ(line->startColor, engine::Color(1, 0.92156863f, 0.015686275f, 1)) << "yellow";

    nav->pauseAI(true);
    step();
    EXPECT_FALSE(line->enabled());
    nav->pauseAI(false);
    EXPECT_TRUE(line->enabled());
}

// An obstacle found by the detection rays is steered around on the same step: the new move
// direction is already turned aside on the first call.
TEST_F(Driver, AnObstacleIsAvoidedOnTheStepThatDetectsIt) {
    auto& crate = object("Crate");
    crate.transform().setPosition(Vector3(-8, 1, 6));
    crate.addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
    step();
    nav->useDynamicObstacleDetection = true;
    nav->dynamicObstacleLayer = ~0;
    nav->currentDistanceToTarget = 20;
    nav->pathCorners.clear();
    nav->moveNavMesh(Vector3(0, 0, 1), false, false);
    ASSERT_TRUE(nav->obstacleDetected);
    EXPECT_TRUE(nav->obstacleOnForward);
    EXPECT_GT(std::abs(nav->newMoveDirection.x), 0.5f) << "turned on the detecting step";
}

// The diagnostic lines of a destination sent to the agent and of the move handed to the motor.
TEST_F(Driver, DestinationAndMoveInputDiagnosticsAreLoggedBehindTheirSwitches) {
    nav->minDistanceToEnemy = 0.5f;
    aimAt(Vector3(4, 0, 4));
    step(2);
    for (const std::string& m : log.messages())
        EXPECT_NE(m.rfind("setAgentDestination ", 0), 0u) << "switch off: " << m;
    nav->showSetAgentDestinationDebugPrint = true;
    nav->showMoveInputDebugPrint = true;
    log.clear();
    nav->recalculateSetAgentDestination();
    nav->moveNavMesh(Vector3(0, 0, 0.5f), false, false);
    bool destination = false;
    for (const std::string& m : log.messages())
        destination = destination || m.rfind("setAgentDestination ", 0) == 0;
    EXPECT_TRUE(destination);
    EXPECT_TRUE(log.contains(Vector3(0, 0, 0.5f).toString()));
}

}  // namespace
