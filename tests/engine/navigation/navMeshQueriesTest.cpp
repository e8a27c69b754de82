// Building the mesh from geometry and querying it: paths, statuses, samples, rays, edges.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/navMesh.h"
#include "tests/engine/navigation/navLevel.h"

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;
using nav_test::across;

namespace {

// Each test starts with the full level, link included, set as the current mesh. The static NavMesh
// calls then answer from it, with no agent or stepped frame involved.
class NavMeshQueries : public nav_test::NavFixture {
  protected:
    void SetUp() override { useLevel(); }
};

TEST_F(NavMeshQueries, BuildsEveryTileOfTheLevel) {
    engine::NavMeshData* data = navigation().navMeshData();
    ASSERT_NE(data, nullptr);
    // The level spans x -10..36, about nine columns of 5.33 m tiles, so more than four shows that
    // it really was split.
    EXPECT_GT(data->tileCount(), 4);
    EXPECT_GT(data->polygonCount(), 0);
}

// Distance across from the obstacle's footprint (x -1..1, z -3..3).
float clearance(const Vector3& p) {
    // Each axis counts only what lies outside the footprint, so a point within it gives 0. For
    // (-1.5, 0, 0) the parts are 0.5 and 0, giving 0.5; for (-1.5, 0, 3.5) they are 0.5 and 0.5,
    // giving 0.71.
    const float dx = std::max(std::fabs(p.x) - 1.0f, 0.0f);
    const float dz = std::max(std::fabs(p.z) - 3.0f, 0.0f);
    return std::hypot(dx, dz);
}

TEST_F(NavMeshQueries, PathGoesRoundTheObstacleByItsCorners) {
    NavMeshPath path;
    ASSERT_TRUE(
        NavMesh::calculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::allAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 4u);
    ASSERT_LE(path.corners.size(), 5u);  // the grown corners are bevelled: one or two each
    EXPECT_LT(across(path.corners.front(), Vector3(-5, 0, 0)), 0.05f);
    EXPECT_LT(across(path.corners.back(), Vector3(5, 0, 0)), 0.05f);
    // Between start and end the corners hug the obstacle at the agent's radius (0.5), all on
    // one side, from its near corner to its far one.
    const float side = path.corners[1].z > 0 ? 1.0f : -1.0f;
    // Visits only the turns, leaving out the start and end, which lie far from the obstacle.
    for (size_t i = 1; i + 1 < path.corners.size(); ++i) {
        const Vector3& c = path.corners[i];
        EXPECT_NEAR(clearance(c), 0.5f, 0.2f) << c.toString();
        EXPECT_GT(c.z * side, 3.0f) << c.toString();
        EXPECT_NEAR(c.y, 0.0f, 0.15f);
    }
    EXPECT_LT(path.corners[1].x, -1.0f);
    EXPECT_GT(path.corners[path.corners.size() - 2].x, 1.0f);
}

TEST_F(NavMeshQueries, StatusFollowsWhereTheTargetLies) {
    // The target is what the query asks for, while end is where the path should stop; they differ
    // when the target is off the mesh.
    struct Case {
        const char* what;
        Vector3 target;
        NavMeshPathStatus status;
        Vector3 end;  // expected last corner
    };
    // The obstacle blocks x -1.5..1.5 once the radius is added, so from x = -0.2 the west side is
    // nearer (1.3 m against 1.7 m). The floor's edge at x = -10 likewise moves in to -9.5.
    const Case cases[] = {
        {"inside the obstacle", Vector3(-0.2f, 0, 0), NavMeshPathStatus::PathPartial,
         Vector3(-1.5f, 0, 0)},
        {"beyond the floor's edge", Vector3(-12, 0, 1), NavMeshPathStatus::PathPartial,
         Vector3(-9.5f, 0, 1)},
        {"across the link", Vector3(15, 0, 0), NavMeshPathStatus::PathComplete, Vector3(15, 0, 0)},
        {"a point above the floor", Vector3(5, 1, 2), NavMeshPathStatus::PathComplete,
         Vector3(5, 0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        // A partial path also returns true, so only the status tells it from a complete one.
        EXPECT_TRUE(NavMesh::calculatePath(Vector3(-5, 0, 0), c.target, NavMesh::allAreas, path));
        EXPECT_EQ(path.status, c.status);
        ASSERT_FALSE(path.corners.empty());
        EXPECT_LT(across(path.corners.back(), c.end), 0.2f);
    }
}

TEST_F(NavMeshQueries, UnreachableIslandOrStartOffTheMeshIsInvalid) {
    NavMeshPath path;
    // The far floor ends at x = 20 and the island begins at x = 30 with no link between them.
    // Unlike a target off the mesh, this gives no partial path: the corners stay empty.
    EXPECT_FALSE(
        NavMesh::calculatePath(Vector3(-5, 0, 0), Vector3(33, 0, 0), NavMesh::allAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(
        NavMesh::calculatePath(Vector3(-5, 0, 50), Vector3(5, 0, 0), NavMesh::allAreas, path));
    EXPECT_FALSE(
        NavMesh::calculatePath(Vector3(NAN, 0, 0), Vector3(5, 0, 0), NavMesh::allAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshQueries, LinkAreaMaskAndCostDecideTheWayAcross) {
    NavMeshPath path;
    // Without the Jump area in the mask the far floor cannot be reached.
    const int noJump = NavMesh::allAreas & ~(1 << engine::NavMeshAreas::jump);
    EXPECT_FALSE(NavMesh::calculatePath(Vector3(5, 0, 0), Vector3(15, 0, 0), noJump, path));
    ASSERT_TRUE(
        NavMesh::calculatePath(Vector3(5, 0, 0), Vector3(15, 0, 0), NavMesh::allAreas, path));
    // The path crosses the link: its two ends are corners.
    bool start = false, end = false;
    for (const Vector3& c : path.corners) {
        start = start || across(c, Vector3(9.5f, 0, 0)) < 0.1f;
        end = end || across(c, Vector3(12.5f, 0, 0)) < 0.1f;
    }
    EXPECT_TRUE(start && end);
}

TEST_F(NavMeshQueries, AreaTable) {
    EXPECT_EQ(NavMesh::getAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::getAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::getAreaFromName("Jump"), 2);
    // An unknown name gives -1 and logs nothing, which the count of warnings at the end relies on.
    EXPECT_EQ(NavMesh::getAreaFromName("Water"), -1);
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(2), 2.0f);
    NavMesh::setAreaCost(3, 5.0f);
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(3), 5.0f);
    // Costs below 1 are not accepted, and the area ends up at 1 rather than keeping the 5 set
    // before.
    NavMesh::setAreaCost(3, 0.25f);  // would make paths that are not the shortest
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(3), 1.0f);
    // Areas are bits of an int mask, so index 40 does not exist. Setting it is refused, and
    // reading it gives 0 with a warning.
    NavMesh::setAreaCost(40, 2.0f);
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(40), 0.0f);
    EXPECT_EQ(log.entries().size(), 3u);  // the two refusals and the bad read
}

TEST_F(NavMeshQueries, SamplePositionSnapsAPointAboveTheFloor) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::samplePosition(Vector3(-5, 0.5f, 2), hit, 1.0f, NavMesh::allAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_LT(across(hit.position, Vector3(-5, 0, 2)), 0.01f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    // The point is straight above the floor, so the distance is its height, 0.5, less the few
    // centimetres the mesh lies above the ground.
    EXPECT_NEAR(hit.distance, 0.5f, 0.15f);
    EXPECT_GT(hit.normal.y, 0.99f);
    // The mask names the one area that was hit, not the mask asked for: walkable is area 0, so the
    // value is 1.
    EXPECT_EQ(hit.mask, 1 << engine::NavMeshAreas::walkable);
    // Too far for the distance allowed, or not in the mask.
    EXPECT_FALSE(NavMesh::samplePosition(Vector3(-5, 0.5f, 2), hit, 0.3f, NavMesh::allAreas));
    // A failed query clears the flag even though the same object held a hit from the call before.
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(NavMesh::samplePosition(Vector3(-5, 0.5f, 2), hit, 1.0f, 1 << 3));
}

TEST_F(NavMeshQueries, RaycastStopsAtTheObstacleAndEdgeIsFound) {
    NavMeshHit hit;
    // True means the ray was blocked. It stops at x = -1.5, 3.5 m from the start, and the normal
    // points back towards it.
    EXPECT_TRUE(NavMesh::raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, NavMesh::allAreas));
    EXPECT_NEAR(hit.position.x, -1.5f, 0.2f);
    EXPECT_NEAR(hit.distance, 3.5f, 0.2f);
    EXPECT_LT(hit.normal.x, -0.9f);
    // At z = 4 the way is clear, so the result is false and the position is the ray's end.
    EXPECT_FALSE(NavMesh::raycast(Vector3(-5, 0, 4), Vector3(5, 0, 4), hit, NavMesh::allAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_LT(across(hit.position, Vector3(5, 0, 4)), 0.01f);

    ASSERT_TRUE(NavMesh::findClosestEdge(Vector3(-5, 0, 4), hit, NavMesh::allAreas));
    EXPECT_NEAR(hit.position.z, 4.5f, 0.2f);  // the floor's edge at z = 5, less the radius
    // The obstacle's grown side is about 3.5 m away, so the floor's edge at 0.5 m is the closest.
    EXPECT_NEAR(hit.distance, 0.5f, 0.2f);
}

TEST_F(NavMeshQueries, RandomPointsLieOnTheMesh) {
    // The points are random, so several rounds are tried.
    for (int i = 0; i < 20; ++i) {
        Vector3 p;
        ASSERT_TRUE(NavMesh::randomPointAround(Vector3(-5, 0, 0), 3.0f, p));
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::calculatePath(Vector3(-5, 0, 0), p, NavMesh::allAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        // This point may fall on any part of the mesh, the island included, so it is checked by
        // sampling and not by a path from the main floor.
        ASSERT_TRUE(NavMesh::randomPoint(p));
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::samplePosition(p, hit, 0.01f, NavMesh::allAreas));
    }
}

TEST_F(NavMeshQueries, NoMeshMeansNoAnswers) {
    // Takes away the level laid by SetUp; queries must then return false rather than use a missing
    // mesh.
    navigation().setNavMeshData(nullptr);
    NavMeshPath path;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::calculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), -1, path));
    EXPECT_FALSE(NavMesh::samplePosition(Vector3(-5, 0, 0), hit, 1.0f, -1));
    EXPECT_FALSE(NavMesh::raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, -1));
}

}  // namespace
