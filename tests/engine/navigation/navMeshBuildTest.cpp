// Building from geometry: winding, areas, tile rebuilds, and saving and loading a built mesh.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/io/files.h"
#include "engine/navigation/navMesh.h"
#include "tests/engine/navigation/navLevel.h"

using engine::Matrix4x4;
using engine::NavMesh;
using engine::NavMeshBuilder;
using engine::NavMeshData;
using engine::NavMeshGeometry;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Quaternion;
using engine::Vector3;

namespace {

// There is no SetUp here: each test builds the geometry it needs and hands it to useLevel, which
// replaces the mesh that the static NavMesh queries answer from.
class NavMeshBuild : public nav_test::NavFixture {
  protected:
    // The 0.3 m reach covers the small height error of the mesh but is short enough that walkable
    // ground beside a blocked spot does not answer for it.
    bool walkableAt(const Vector3& p) {
        NavMeshHit hit;
        return NavMesh::samplePosition(p, hit, 0.3f, NavMesh::allAreas);
    }
    // One path of each kind: round the obstacle, over the link, to a point off the floor's edge
    // (partial) and to the island (invalid, without corners).
    std::vector<NavMeshPath> samplePaths() {
        const Vector3 pairs[][2] = {{{-5, 0, 0}, {5, 0, 0}},
                                    {{-8, 0, -4}, {15, 0, 3}},
                                    {{-5, 0, 0}, {-12, 0, 1}},
                                    {{-5, 0, 0}, {33, 0, 0}}};
        std::vector<NavMeshPath> paths;
        for (const auto& p : pairs) {
            paths.emplace_back();
            // The result is ignored on purpose, since a failed path is also part of what is
            // compared before and after saving.
            NavMesh::calculatePath(p[0], p[1], NavMesh::allAreas, paths.back());
        }
        return paths;
    }
};

TEST_F(NavMeshBuild, FloorWoundClockwiseFromAboveIsWalkableAndFlippedIsNot) {
    const std::vector<Vector3> quad = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    NavMeshGeometry up, down;
    // Winding decides which side is up. For 0, 1, 2 the edges are (0, 0, 10) and (10, 0, 10),
    // whose cross product is (0, 100, 0), pointing up. Swapping the last two indices of each
    // triangle, as below, turns it down.
    up.addMesh(Matrix4x4::identity(), quad, {0, 1, 2, 0, 2, 3});
    down.addMesh(Matrix4x4::identity(), quad, {0, 2, 1, 0, 3, 2});
    useLevel(up);
    EXPECT_TRUE(walkableAt(Vector3(0, 0, 0)));
    useLevel(down);
    EXPECT_FALSE(walkableAt(Vector3(0, 0, 0)));
}

TEST_F(NavMeshBuild, SlopesStepsAndBlockingAreasFollowTheSettings) {
    NavMeshGeometry g;
    g.addBox(Vector3(0, -0.5f, 0), Vector3(30, 1, 10));
    // A 30 degree ramp and a 60 degree one, rising from the floor.
    g.addPlane(Matrix4x4::TRS(Vector3(-8, 1.5f, 0), Quaternion::euler(-30, 0, 0), Vector3::one()),
               4, 6);
    g.addPlane(Matrix4x4::TRS(Vector3(0, 1.5f, 0), Quaternion::euler(-60, 0, 0), Vector3::one()), 4,
               6);
    g.addBox(Vector3(8, 0.15f, 0), Vector3(4, 0.3f, 4));  // a step below 0.4 m
    // The box rises only 5 cm above the floor, far below the step limit, so its area is what
    // blocks it. It covers z -4.75..-3.25, which keeps walkable floor 0.75 m or more from the
    // point tested.
    g.addBox(Vector3(8, 0, -4), Vector3(3, 0.1f, 1.5f), engine::NavMeshAreas::notWalkable);
    useLevel(g);
    EXPECT_TRUE(walkableAt(Vector3(-8, 1.5f, 0)));
    EXPECT_FALSE(walkableAt(Vector3(0, 1.5f, 0)));
    EXPECT_TRUE(walkableAt(Vector3(8, 0.3f, 0)));
    NavMeshPath path;
    // A mask of -1 has every bit set and so allows all areas.
    EXPECT_TRUE(NavMesh::calculatePath(Vector3(4, 0, 3), Vector3(8, 0.3f, 0), -1, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);  // walked up the step
    EXPECT_FALSE(walkableAt(Vector3(8, 0.05f, -4)));
}

TEST_F(NavMeshBuild, RebuildingTheTilesOfAChangeReroutesPaths) {
    NavMeshGeometry g = nav_test::level();
    useLevel(g);
    NavMeshPath before;
    ASSERT_TRUE(NavMesh::calculatePath(Vector3(-9, 0, -4), Vector3(-7, 0, -4), -1, before));
    ASSERT_EQ(before.corners.size(), 2u);  // straight across

    // A wall across the floor at x = -8, leaving a way round at its far end.
    const engine::Bounds wall(Vector3(-8, 1, -1), Vector3(0.4f, 2, 8));
    g.addBox(wall.center, wall.size());
    // The mesh in use is changed in place, so the queries below see the new tiles without another
    // setNavMeshData.
    NavMeshData& data = *navigation().navMeshData();
    const int tiles = data.tileCount();
    const std::uint64_t revision = data.revision();
    // The geometry must already hold the wall; the bounds only choose which tiles are built again
    // from it.
    const int rebuilt = NavMeshBuilder::rebuildTiles(data, g, wall);
    EXPECT_GT(rebuilt, 0);
    EXPECT_LT(rebuilt, tiles);
    EXPECT_GT(data.revision(), revision);
    NavMeshPath after;
    ASSERT_TRUE(NavMesh::calculatePath(Vector3(-9, 0, -4), Vector3(-7, 0, -4), -1, after));
    EXPECT_EQ(after.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(after.corners.size(), 2u);
}

TEST_F(NavMeshBuild, SavedMeshLoadsWithTheSamePaths) {
    useLevel();
    // Taken first, because loading replaces the mesh these paths come from.
    const std::vector<NavMeshPath> built = samplePaths();
    const std::string bytes = navigation().navMeshData()->toBytes();
    const std::string file = ::testing::TempDir() + "navmesh_saved.bin";
    ASSERT_TRUE(navigation().navMeshData()->save(file));

    navigation().setNavMeshData(NavMeshData::load(file));
    ASSERT_NE(navigation().navMeshData(), nullptr);
    EXPECT_EQ(navigation().navMeshData()->links().size(), 1u);
    const std::vector<NavMeshPath> loaded = samplePaths();
    ASSERT_EQ(loaded.size(), built.size());
    // Corners must match exactly, not nearly: the loaded mesh holds the same numbers, so the same
    // search gives the same result.
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(loaded[i].status, built[i].status);
        ASSERT_EQ(loaded[i].corners.size(), built[i].corners.size());
        for (size_t c = 0; c < built[i].corners.size(); ++c)
            EXPECT_TRUE(loaded[i].corners[c].equalsExactly(built[i].corners[c]));
    }
    std::remove(file.c_str());
}

TEST_F(NavMeshBuild, DamagedSavesAreRefusedWithAWarning) {
    useLevel();
    const std::string bytes = navigation().navMeshData()->toBytes();
    std::string flipped = bytes;
    // Changes a single bit and keeps the length, so a size check alone would not notice it.
    flipped[bytes.size() / 2] ^= 0x40;
    const std::string cases[] = {"", "NAVM", bytes.substr(0, bytes.size() / 2), flipped,
                                 "not a mesh at all, just text"};
    for (const std::string& c : cases) EXPECT_EQ(NavMeshData::fromBytes(c), nullptr);
    EXPECT_EQ(log.entries().size(), std::size(cases));
    // The undamaged bytes still load, which shows that the refusals above come from the damage.
    EXPECT_NE(NavMeshData::fromBytes(bytes), nullptr);
}

TEST_F(NavMeshBuild, BadGeometryIsSkippedWithAWarning) {
    NavMeshGeometry g;
    g.addMesh(Matrix4x4::identity(), {{0, 0, 0}, {0, 0, 1}, {NAN, 0, 0}, {1, 0, 0}},
              {0, 1, 2, 0, 1, 3, 0, 1, 9});
    // Only 0, 1, 3 survives: 0, 1, 2 uses the NaN vertex and 0, 1, 9 an index past the four
    // vertices. Both are reported in a single warning for the mesh.
    EXPECT_EQ(g.triangleCount(), 1);
    EXPECT_EQ(log.entries().size(), 1u);
    engine::NavMeshBuildSettings bad = nav_test::settings();
    bad.cellSize = 0;
    EXPECT_EQ(NavMeshBuilder::build(nav_test::level(), bad), nullptr);
}

}  // namespace
