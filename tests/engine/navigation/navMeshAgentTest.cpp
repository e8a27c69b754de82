// Agents stepped with fixed frames: planning, steering, links, avoidance, the position switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/navigation/navMesh.h"
#include "engine/navigation/navMeshAgent.h"
#include "tests/engine/navigation/navLevel.h"

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;
using engine::Vector3;
using nav_test::across;

namespace {

// SetUp lays the standard level before each test, so agents have a mesh to stand on. A test makes
// its agent with agentAt, gives it a destination and then drives frames with step or stepUntil.
// Planning and movement happen only while frames are stepped.
class NavMeshAgents : public nav_test::NavFixture {
  protected:
    void SetUp() override { useLevel(); }

    // The position is set before the component is added, because the agent takes its place on the
    // mesh when it is added: isOnNavMesh already answers without a step. Agents in one test get
    // different names.
    NavMeshAgent& agentAt(const Vector3& p, const char* name = "Agent") {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(p);
        return o.addComponent<NavMeshAgent>();
    }
    // Steps until `done` holds or `frames` pass; true when it held.
    template <typename F>
    bool stepUntil(F&& done, int frames) {
        // The condition is tested before each step, so one that already holds costs no frame.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            step();
        }
        // Tests once more after the last step, so a condition met on the final frame still counts.
        return done();
    }
};

TEST_F(NavMeshAgents, PathIsPendingUntilTheNextUpdateThenWalkedToTheEnd) {
    NavMeshAgent& agent = agentAt(Vector3(-5, 0, 0));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), engine::Mathf::infinity);
    // Only records the request. The path is planned in the next step, and until then the remaining
    // distance stays infinite, so a wait for a small distance cannot end before planning.
    ASSERT_TRUE(agent.setDestination(Vector3(5, 0, 0)));
    EXPECT_TRUE(agent.pathPending());
    EXPECT_EQ(agent.remainingDistance(), engine::Mathf::infinity);
    EXPECT_LT(across(agent.destination(), Vector3(5, 0, 0)), 1e-4f);
    step();
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(agent.remainingDistance(), 10.0f);  // round the obstacle, longer than 10 m
    // Start, end and at least one turn at each of the two obstacle corners passed. With the 0.5 m
    // radius the way is about 4.95 + 3 + 4.95 = 12.9 m, against 10 m straight.
    EXPECT_GE(agent.path().corners.size(), 4u);

    ASSERT_TRUE(stepUntil([&] { return agent.remainingDistance() < 0.05f; }, 600));
    // Half a second more lets the agent brake, since the wait above ends while it may still be
    // moving.
    step(30);
    EXPECT_LT(across(agent.transform().position(), Vector3(5, 0, 0)), 0.1f);
    EXPECT_LT(agent.velocity().magnitude(), 0.05f);
    EXPECT_TRUE(agent.hasPath());  // arrived: the path stays until reset
    agent.resetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), engine::Mathf::infinity);
}

TEST_F(NavMeshAgents, StoppingDistanceAndSpeedLimitTheWalk) {
    // At z = 4 the straight line clears the obstacle, which ends at z = 3 and reaches 3.5 with the
    // agent's radius. The distance left is therefore simply 5 - x.
    NavMeshAgent& agent = agentAt(Vector3(-5, 0, 4));
    agent.speed = 2.0f;
    agent.stoppingDistance = 1.0f;
    agent.setDestination(Vector3(5, 0, 4));
    float fastest = 0;
    // 9 m at 2 m/s takes about 270 frames, so 600 leave ample time to speed up, brake and settle
    // at x = 4, the stopping distance short of the target.
    for (int i = 0; i < 600; ++i) {
        step();
        fastest = std::max(fastest, agent.velocity().magnitude());
    }
    EXPECT_LE(fastest, 2.0f + 1e-3f);
    EXPECT_NEAR(agent.remainingDistance(), 1.0f, 0.1f);
    EXPECT_NEAR(agent.transform().position().x, 4.0f, 0.1f);
}

TEST_F(NavMeshAgents, WithUpdatePositionOffTheAgentSteersButNeverMovesItsObject) {
    NavMeshAgent& agent = agentAt(Vector3(-5, 0, 0));
    agent.updatePosition = false;
    agent.updateRotation = false;
    agent.setDestination(Vector3(5, 0, 0));
    step(10);
    EXPECT_TRUE(agent.transform().position() == Vector3(-5, 0, 0));
    ASSERT_GE(agent.path().corners.size(), 3u);
    // Corner 0 is the start, so corner 1 is the first turn and gives the direction to steer in.
    const Vector3 corner = agent.path().corners[1];
    Vector3 toCorner = corner - Vector3(-5, 0, 0);
    // Mesh corners lie slightly above the ground, so height is dropped before the angles are
    // compared.
    toCorner.y = 0;
    const Vector3 desired = agent.desiredVelocity();
    EXPECT_GT(desired.magnitude(), 1.0f);
    EXPECT_LT(Vector3::angle(desired, toCorner), 5.0f);
    // The simulated position runs ahead by at most one frame's step from the transform.
    EXPECT_LT(across(agent.nextPosition(), Vector3(-5, 0, 0)), agent.speed / 60.0f + 1e-3f);

    // The game moves its character along the desired velocity; the agent follows it.
    for (int i = 0; i < 900 && agent.remainingDistance() > 0.05f; ++i) {
        Vector3 v = agent.desiredVelocity();
        // The transform moves before the step, so the agent plans each frame from where the game
        // has put the character.
        agent.transform().setPosition(agent.transform().position() + v * frame);
        step();
    }
    EXPECT_LT(across(agent.transform().position(), Vector3(5, 0, 0)), 0.15f);
}

TEST_F(NavMeshAgents, ReachingTheLinkReportsItsEndsAndCompletingItCrosses) {
    NavMeshAgent& agent = agentAt(Vector3(6, 0, 0));
    // With automatic crossing off, the agent stops at the link's start until completeOffMeshLink
    // is called.
    agent.autoTraverseOffMeshLink = false;
    agent.setDestination(Vector3(15, 0, 0));
    ASSERT_TRUE(stepUntil([&] { return agent.isOnOffMeshLink(); }, 300));
    const engine::OffMeshLinkData& link = agent.currentOffMeshLinkData();
    EXPECT_TRUE(link.valid);
    EXPECT_TRUE(link.activated);
    EXPECT_EQ(link.linkType, engine::OffMeshLinkType::LinkTypeManual);
    EXPECT_LT(across(link.startPos, Vector3(9.5f, 0, 0)), 0.05f);
    EXPECT_LT(across(link.endPos, Vector3(12.5f, 0, 0)), 0.05f);
    // Waiting on the link: no move wanted, the agent stays.
    const Vector3 waiting = agent.transform().position();
    step(20);
    EXPECT_TRUE(agent.isOnOffMeshLink());
    EXPECT_TRUE(agent.transform().position() == waiting);
    EXPECT_EQ(agent.desiredVelocity().magnitude(), 0.0f);

    // Puts the agent at the link's far end at once, with no step between. It then walks the last
    // 2.5 m of the same path without a new setDestination.
    agent.completeOffMeshLink();
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_FALSE(agent.currentOffMeshLinkData().valid);
    EXPECT_LT(across(agent.transform().position(), Vector3(12.5f, 0, 0)), 0.05f);
    ASSERT_TRUE(stepUntil([&] { return agent.remainingDistance() < 0.05f; }, 300));
    EXPECT_LT(across(agent.transform().position(), Vector3(15, 0, 0)), 0.1f);
}

TEST_F(NavMeshAgents, LinksAreCrossedByThemselvesWhenAutomatic) {
    NavMeshAgent& agent = agentAt(Vector3(6, 0, 0));
    agent.setDestination(Vector3(15, 0, 0));
    bool sawLink = false;
    // A plain loop instead of stepUntil, because the link must be looked for after every frame; by
    // arrival the agent has left it.
    for (int i = 0; i < 600 && !(agent.hasPath() && agent.remainingDistance() < 0.05f); ++i) {
        step();
        sawLink = sawLink || agent.isOnOffMeshLink();
    }
    EXPECT_TRUE(sawLink);
    EXPECT_LT(across(agent.transform().position(), Vector3(15, 0, 0)), 0.1f);
}

TEST_F(NavMeshAgents, TwoAgentsCrossingStepAsideAndBothArrive) {
    // An open floor, so only the other agent is in the way.
    engine::NavMeshGeometry open;
    // This floor replaces the level from SetUp and must be in place before the agents are added,
    // as they are placed on the current mesh.
    open.addBox(Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    useLevel(open);
    NavMeshAgent& a = agentAt(Vector3(-5, 0, 0), "A");
    NavMeshAgent& b = agentAt(Vector3(5, 0, 0), "B");
    a.setDestination(Vector3(5, 0, 0));
    b.setDestination(Vector3(-5, 0, 0));
    float closest = 100, aside = 0;
    for (int i = 0; i < 600; ++i) {
        step();
        closest = std::min(closest, across(a.transform().position(), b.transform().position()));
        // Both agents start and end on z = 0, so any sideways distance comes from avoidance.
        aside = std::max(aside, std::fabs(a.transform().position().z));
    }
    EXPECT_GT(closest, 0.9f);  // radii 0.5 + 0.5, a little overlap at most
    EXPECT_GT(aside, 0.3f);
    EXPECT_LT(across(a.transform().position(), Vector3(5, 0, 0)), 0.2f);
    EXPECT_LT(across(b.transform().position(), Vector3(-5, 0, 0)), 0.2f);
}

TEST_F(NavMeshAgents, BadRequestsAreRefusedWithAWarning) {
    NavMeshAgent& agent = agentAt(Vector3(-5, 0, 0));
    EXPECT_FALSE(agent.setDestination(Vector3(NAN, 0, 0)));
    agent.setEnabled(false);
    EXPECT_FALSE(agent.setDestination(Vector3(5, 0, 0)));
    EXPECT_FALSE(agent.isOnNavMesh());
    // One warning for the NaN target and one for the disabled agent; asking isOnNavMesh logs
    // nothing. The count is taken before the second agent adds its own.
    EXPECT_EQ(log.entries().size(), 2u);

    // Off the mesh: not placed; placed once warped onto it.
    NavMeshAgent& lost = agentAt(Vector3(0, 0, 50), "Lost");
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_FALSE(lost.setDestination(Vector3(5, 0, 0)));
    // The floor ends at z = 5, so z = 40 finds no mesh and the warp is refused. The next one
    // starts 0.3 m above the floor and snaps down to it.
    EXPECT_FALSE(lost.warp(Vector3(0, 0, 40)));
    EXPECT_TRUE(lost.warp(Vector3(-5, 0.3f, 2)));
    EXPECT_TRUE(lost.isOnNavMesh());
    EXPECT_LT(across(lost.transform().position(), Vector3(-5, 0, 2)), 0.01f);
}

TEST_F(NavMeshAgents, UnreachableDestinationGivesAnInvalidPathAndNoMove) {
    NavMeshAgent& agent = agentAt(Vector3(-5, 0, 0));
    // The request is accepted although no way exists: the island has mesh of its own, and the
    // verdict comes only with the planning step.
    ASSERT_TRUE(agent.setDestination(Vector3(33, 0, 0)));
    step(10);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_LT(across(agent.transform().position(), Vector3(-5, 0, 0)), 1e-3f);
}

TEST_F(NavMeshAgents, CopiesShareNothingAndStopHolds) {
    NavMeshAgent& agent = agentAt(Vector3(-5, 0, 4));
    agent.setDestination(Vector3(5, 0, 4));
    step();
    // The copy takes settings such as speed but neither the path nor the place on the mesh.
    NavMeshAgent copy(agent);
    EXPECT_FALSE(copy.hasPath());
    EXPECT_FALSE(copy.isOnNavMesh());
    EXPECT_EQ(copy.speed, agent.speed);

    agent.setIsStopped(true);
    // A second to brake to a halt, so that the position recorded next is a resting one.
    step(60);
    const Vector3 held = agent.transform().position();
    step(10);
    EXPECT_TRUE(agent.transform().position() == held);
    // The path was kept while stopped, so the walk goes on without a new destination.
    agent.setIsStopped(false);
    step(10);
    EXPECT_GT(agent.transform().position().x, held.x);
}

}  // namespace
