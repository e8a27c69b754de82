// A 200 m x 200 m level with 400 box obstacles: building its mesh, and 10,000 paths between
// random points through NavMesh::calculatePath and, side by side, the same queries issued to
// Detour directly (nearest polygons, polygon path, straight path).
#include <benchmark/benchmark.h>

#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/navigation/navMesh.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshDataState.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"

using namespace engine;

namespace {

constexpr int kQueries = 10000;

// The fixed seed gives each call the same level, so the build and path benchmarks work on
// identical geometry.
NavMeshGeometry level() {
    NavMeshGeometry g;
    // One unit thick and centred at y = -0.5, so the ground's top lies at y = 0, where the query
    // points are.
    g.addBox(Vector3(0, -0.5f, 0), Vector3(200, 1, 200));
    RandomGenerator random(1234);
    for (int i = 0; i < 400; ++i) {
        // Centre y = 1 with height 2 stands each box on the ground. At most 95 + 5 / 2 = 97.5 from
        // the middle, it stays within the ground's edge at 100.
        const Vector3 at(random.range(-95.0f, 95.0f), 1.0f, random.range(-95.0f, 95.0f));
        g.addBox(at, Vector3(random.range(1.0f, 5.0f), 2.0f, random.range(1.0f, 5.0f)));
    }
    return g;
}

// Query i runs from point 2i to point 2i + 1, hence two points per query. A point may fall inside
// an obstacle.
std::vector<Vector3> endpoints() {
    RandomGenerator random(99);
    std::vector<Vector3> points;
    for (int i = 0; i < kQueries * 2; ++i)
        points.emplace_back(random.range(-98.0f, 98.0f), 0.0f, random.range(-98.0f, 98.0f));
    return points;
}

void BM_BuildMesh(benchmark::State& state) {
    const NavMeshGeometry g = level();
    for (auto _ : state) {
        auto data = NavMeshBuilder::build(g, NavMeshBuildSettings{});
        benchmark::DoNotOptimize(data);
        // Set inside the loop because `data` ends with each iteration; the last one's counts
        // remain.
        state.counters["tiles"] = data->tileCount();
        state.counters["polygons"] = data->polygonCount();
    }
}
BENCHMARK(BM_BuildMesh)->Unit(benchmark::kMillisecond)->Iterations(3);

// `engine` is declared first and the mesh is set in the constructor body, once both members exist.
struct Paths {
    Engine engine;
    std::vector<Vector3> points = endpoints();
    Paths() {
        engine.system<NavigationSystem>().setNavMeshData(
            NavMeshBuilder::build(level(), NavMeshBuildSettings{}));
    }
};

// Built on the first call, which both path benchmarks make before their timed loops, so the mesh
// build isn't timed and both query the same mesh.
Paths& paths() {
    static Paths p;
    return p;
}

void BM_PathsEngine(benchmark::State& state) {
    Paths& p = paths();
    NavMeshPath path;
    int found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kQueries; ++i)
            found += NavMesh::calculatePath(p.points[i * 2], p.points[i * 2 + 1], NavMesh::allAreas,
                                            path);
    }
    state.counters["paths/s"] =
        benchmark::Counter(double(kQueries) * state.iterations(), benchmark::Counter::kIsRate);
    // Averaged per pass: 27,000 found over 3 iterations gives 9,000 of the 10,000 queries.
    state.counters["found"] = found / double(state.iterations());
}
BENCHMARK(BM_PathsEngine)->Unit(benchmark::kMillisecond);

void BM_PathsDetour(benchmark::State& state) {
    Paths& p = paths();
    const dtNavMesh* mesh = p.engine.system<NavigationSystem>().navMeshData()->state().mesh.get();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh, 4096);
    dtQueryFilter filter;
    // Half extents of the search box: 2 sideways, 4 up and down.
    const float reach[3] = {2, 4, 2};
    static dtPolyRef polys[2048];
    static float corners[512 * 3];
    int found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kQueries; ++i) {
            const Vector3& a = p.points[i * 2];
            const Vector3& b = p.points[i * 2 + 1];
            const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
            float sa[3], sb[3];
            dtPolyRef ra = 0, rb = 0;
            query->findNearestPoly(pa, reach, &filter, &ra, sa);
            query->findNearestPoly(pb, reach, &filter, &rb, sb);
            // A zero reference means no polygon within reach; the query still counts in paths/s.
            if (!ra || !rb) continue;
            int n = 0, c = 0;
            query->findPath(ra, rb, sa, sb, &filter, polys, &n, 2048);
            if (n == 0) continue;
            query->findStraightPath(sa, sb, polys, n, corners, nullptr, nullptr, &c, 512, 0);
            // Detour can return a partial path that ends at the polygon nearest the goal, so only
            // one whose last polygon is the goal's counts as found.
            found += c > 0 && polys[n - 1] == rb;
        }
    }
    dtFreeNavMeshQuery(query);
    state.counters["paths/s"] =
        benchmark::Counter(double(kQueries) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["found"] = found / double(state.iterations());
}
BENCHMARK(BM_PathsDetour)->Unit(benchmark::kMillisecond);

}  // namespace
