// Following past what the mesh does not show: jumps across navigation links, steering around
// obstacles added after the bake, and the probes' turn angles.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/navigation/navMeshAreas.h"
#include "engine/navigation/navMeshLinkData.h"
#include "tests/src/navigation/navScene.h"

using namespace nav_scene;

namespace {

// These tests drive the whole walk from a press to a null target, and gather what happened on the
// way in local flags, because states such as being on a link have passed by the time the player
// arrives.
class Steering : public NavScene {
  protected:
    // Two floors with a 2 m gap between x = 0 and x = 2, joined by a 3 m link.
    void addGapLevel() {
        // The near floor covers x from -10 to 0 and the far one from 2 to 12, both with their tops
        // at y = 0. The link's ends lie half a metre inside each edge, so that they rest on the
        // floors.
        box("Near Floor", {-5, -0.5f, 0}, {10, 1, 10});
        box("Far Floor", {7, -0.5f, 0}, {10, 1, 10});
        bake([](engine::NavMeshGeometry& g) {
            engine::NavMeshLinkData link;
            link.startPosition = Vector3(-0.5f, 0, 0);
            link.endPosition = Vector3(2.5f, 0, 0);
            link.area = engine::NavMeshAreas::jump;
            g.addLink(link);
        });
    }
};

TEST_F(Steering, ALinkAcrossAGapIsJumpedWithPowerFromItsLengthAndTheWalkGoesOn) {
    addGapLevel();
    addPlayer({-6, 0, 0});
    nav->minDistanceToSurface = 0.5f;
    nav->checkRaycastPositionWithVector3({8, 1, 0});
    ASSERT_NE(nav->targetToReach.get(), nullptr);

    bool jumped = false, leftGround = false;
    float jumpPower = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // The power is read once, on the first frame the flag is seen, so that later changes
            // to the controller's jump power cannot reach the check.
            if (nav->lookingPathAfterJump && !jumped) {
                jumped = true;
                jumpPower = motor->jumpPower;
            }
            // Being off the ground counts only after the jump was seen, and is remembered, since
            // the player has landed again before the loop ends.
            leftGround = leftGround || (jumped && !motor->playerOnGround);
            return nav->targetToReach.get() == nullptr;
        },
        25));
    EXPECT_TRUE(jumped);
    EXPECT_TRUE(leftGround);
    // The 3 is the link's length in metres, which gives an expected power of 7.5.
    EXPECT_NEAR(jumpPower, 6 + 3 * 0.5f, 0.05f);
    EXPECT_FALSE(nav->lookingPathAfterJump);
    EXPECT_LT(across(position(), {8, 0, 0}), 0.6f);
    EXPECT_NEAR(position().y, 0, 0.1f);  // on the far floor, not in the gap
}

TEST_F(Steering, ALinkThatIsNotJumpedIsWalkedAcrossByThePlayer) {
    // A ledge 1 m up, too high to step, with a link dropping from its edge to the floor below.
    box("Low Floor", {0, -0.5f, 0}, {20, 1, 20});
    // The ledge covers x from -10 to -2 with its top at y = 1. The link starts at x = -2.4, a
    // little inside the edge, and ends on the low floor at x = -1.
    box("Ledge", {-6, 0.5f, 0}, {8, 1, 8});
    bake([](engine::NavMeshGeometry& g) {
        engine::NavMeshLinkData link;
        link.startPosition = Vector3(-2.4f, 1, 0);
        link.endPosition = Vector3(-1, 0, 0);
        // The link leads down and not back up, matching a ledge too high to climb.
        link.bidirectional = false;
        g.addLink(link);
    });
    addPlayer({-7, 1, 0});
    // With link jumps off, the player must still get across. The flag gathered in the loop shows
    // that the link was used, and the final height near 0 shows that the player came down from y =
    // 1.
    nav->checkOffMeshLinkJumpsEnabled = false;
    nav->minDistanceToSurface = 0.5f;
    nav->checkRaycastPositionWithVector3({5, 1, 0});
    ASSERT_NE(nav->targetToReach.get(), nullptr);
    bool onLink = false;
    ASSERT_TRUE(runUntil(
        [&] {
            onLink = onLink || agent->isOnOffMeshLink();
            return nav->targetToReach.get() == nullptr;
        },
        25));
    EXPECT_TRUE(onLink);
    EXPECT_FALSE(nav->lookingPathAfterJump);
    EXPECT_LT(across(position(), {5, 0, 0}), 0.6f);
    EXPECT_NEAR(position().y, 0, 0.1f);
}

struct LinkCase {
    const char* name;
    bool checkDistance;  // with a minimum of 4 m, the 3 m link counts as short
    float maxPower;
    bool jumps;
    float power;  // the controller's jump power once on the link
};

class LinkChecks : public Steering, public ::testing::WithParamInterface<LinkCase> {};

// Both cases cross the same 3 m link with a minimum of 4 m set, but the minimum takes part only
// when checkDistance is true. The short link is then walked and the power reads 12. The other case
// jumps, and the 7.5 that the length would give is cut to 7.
TEST_P(LinkChecks, TheLinkIsJumpedUnlessShortAndThePowerIsCapped) {
    const LinkCase& c = GetParam();
    addGapLevel();
    addPlayer({-5, 0, 0});
    nav->checkDistanceOnOffMeshLink = c.checkDistance;
    nav->minDistanceOnOffMeshLink = 4;
    nav->maxJumpPower = c.maxPower;
    nav->checkRaycastPositionWithVector3({8, 1, 0});
    ASSERT_TRUE(runUntil([&] { return agent->isOnOffMeshLink(); }, 15));
    // The decision and the power are read a few frames after the agent reaches the link, which
    // gives the controller time to act on it.
    step(5);
    EXPECT_EQ(nav->lookingPathAfterJump, c.jumps);
    EXPECT_NEAR(motor->jumpPower, c.power, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkChecks,
                         ::testing::Values(LinkCase{"short, walked", true, 15, false, 12},
                                           LinkCase{"capped", false, 7, true, 7}),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so the comma
                             // and space in "short, walked" have to be cut off. The first five
                             // characters of the case names must stay different, because duplicate
                             // names are refused.
                             return std::string(info.param.name).substr(0, 5);
                         });

TEST_F(Steering, AnObstacleTheMeshDoesNotKnowIsSteeredAround) {
    addFloor();
    bake();
    box("Crate", {0, 1, 0}, {1, 2, 3}, obstacleLayer);  // after the bake: not in the mesh
    addPlayer({-6, 0, 0});
    nav->useDynamicObstacleDetection = true;
    nav->minDistanceToSurface = 0.5f;
    nav->checkRaycastPositionWithVector3({6, 1, 0});
    bool detected = false;
    float widest = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            detected = detected || nav->obstacleDetected;
            // The absolute value accepts a way round either end. The crate reaches from z = -1.5
            // to 1.5 across the straight path, so a larger value means the player's centre passed
            // beyond an end.
            widest = std::max(widest, std::fabs(position().z));
            return nav->targetToReach.get() == nullptr;
        },
        30));
    EXPECT_TRUE(detected);
    EXPECT_GT(widest, 1.5f);  // went round the crate's end
    EXPECT_LT(across(position(), {6, 0, 0}), 0.6f);
}

struct ProbeCase {
    const char* name;
    Vector3 pole;  // where a thin pole stands, at probe height
    float turn;    // degrees, positive to the right
};

class ProbeTurns : public Steering, public ::testing::WithParamInterface<ProbeCase> {};

// A single direct call to moveNavMesh is checked, with no frames run, so each result comes from
// one scan. The desired direction is +z and the pole is the one obstacle placed.
TEST_P(ProbeTurns, TheTurnAngleAndSideFollowTheProbesThatHit) {
    const ProbeCase& c = GetParam();
    addFloor();
    bake();
    box("Pole", c.pole, {0.1f, 2, 0.1f}, obstacleLayer);
    addPlayer({0, 0, 0}, false);
    nav->useDynamicObstacleDetection = true;
    nav->obstacleDetected = true;
    nav->avoidDirection = Vector3(0, 0, 1);
    nav->moveNavMesh(Vector3(0, 0, 1), false, false);
    // Angle 0 is +z and positive turns go toward +x, so x is the sine and z the cosine. A turn of
    // -85 degrees gives about (-0.996, 0.087), almost straight left.
    const float a = c.turn * 3.14159265f / 180;
    EXPECT_NEAR(nav->newMoveDirection.x, std::sin(a), 1e-3f);
    EXPECT_NEAR(nav->newMoveDirection.z, std::cos(a), 1e-3f);
    EXPECT_TRUE(nav->obstacleDetected);
    // The new direction blends in at rate 4 per second.
    EXPECT_NEAR(nav->getCurrentMovementDirection().magnitude(), 4 * engine::Time::deltaTime(),
                1e-3f);
}

// Splits 0.55 m evenly between x and z, about 0.389 each, so the pole stands 0.55 m away at 45
// degrees.
const float diagonal = 0.55f / std::sqrt(2.0f);
// The turn leads away from a pole on one side: left for one at the right, right for one at the
// left. Straight ahead it goes right, and more sharply when near: the poles' faces are 1.5 m and
// 2.5 m away, giving 65 and 45 degrees.
INSTANTIATE_TEST_SUITE_P(
    Probes, ProbeTurns,
    ::testing::Values(ProbeCase{"RightForwardNear", {diagonal, 1, diagonal}, -85},
                      ProbeCase{"AheadAt1_5", {0, 1, 1.55f}, 65},
                      ProbeCase{"AheadAt2_5", {0, 1, 2.55f}, 45},
                      ProbeCase{"LeftSideTurnsRight", {-3.5f, 1, 0}, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Steering, AClearScanEndsTheAvoidanceAndKeepsTheLastDirection) {
    addFloor();
    bake();
    addPlayer({0, 0, 0}, false);
    nav->useDynamicObstacleDetection = true;
    nav->obstacleDetected = true;
    // The old direction is set to +x, unlike the +z asked for below, so a scan that overwrote it
    // would be noticed.
    nav->newMoveDirection = Vector3(1, 0, 0);
    nav->moveNavMesh(Vector3(0, 0, 1), false, false);
    EXPECT_FALSE(nav->obstacleDetected);
    EXPECT_EQ(nav->newMoveDirection, Vector3(1, 0, 0));
}

}  // namespace
