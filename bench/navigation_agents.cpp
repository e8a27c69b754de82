// Navigation agents walking across an open 200 m square in two facing lines, as the fighters of
// the AI benchmark stand, each heading for a point behind the other line: one frame of agent
// updates (planning, steering, the crowd's avoidance, the transforms written back) for 10, 50
// and 200 agents. The cost per agent should stay flat as the crowd grows.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"

using namespace engine;

namespace {

void NavAgentsFrame(benchmark::State& state) {
    Engine engine;
    NavMeshGeometry geometry;
    geometry.addBox(Vector3(0, -0.5f, 0), Vector3(200, 1, 200));
    NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    engine.system<NavigationSystem>().setNavMeshData(NavMeshBuilder::build(geometry, settings));
    const int agents = static_cast<int>(state.range(0));
    std::vector<NavMeshAgent*> all;
    for (int i = 0; i < agents; ++i) {
        const int side = i % 2, rank = i / 2;
        const float x = 2.0f * static_cast<float>(rank) - static_cast<float>(agents) / 2.0f;
        SceneObject& o = SceneObject::create("Agent");
        o.transform().setPosition(Vector3(x, 0, side ? 8.0f : -8.0f));
        NavMeshAgent& a = o.addComponent<NavMeshAgent>();
        a.radius = 0.3f;
        all.push_back(&a);
    }
    engine.runFrames(2, 1.0f / 60.0f);
    for (int i = 0; i < agents; ++i) {
        const Vector3 p = all[static_cast<size_t>(i)]->transform().position();
        all[static_cast<size_t>(i)]->setDestination(Vector3(p.x, 0, -p.z * 6.0f));
    }
    engine.runFrames(30, 1.0f / 60.0f);
    for (auto _ : state) engine.runFrame(1.0f / 60.0f);
    state.counters["agents"] = agents;
    state.counters["us per agent"] = benchmark::Counter(
        static_cast<double>(agents) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(NavAgentsFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
