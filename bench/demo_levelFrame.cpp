// One headless frame of the demo level as its scripted pilot plays it: the level loaded straight
// (no menus), nothing drawn. After the first 10 s of game time each iteration is the next frame
// of the run, so the figure is the mean over the course's first minute.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void DemoLevelFrame(benchmark::State& state) {
    std::vector<std::string> journal;
    engine::Engine engine;
    content::registerDemoScenes(journal);
    engine::SceneManager::loadScene(content::kCourseLevel);
    engine.runFrames(600, kStep);
    for (auto _ : state) engine.runFrame(kStep);
    state.counters["journal lines"] = static_cast<double>(journal.size());
}
BENCHMARK(DemoLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
