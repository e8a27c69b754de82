// Loading a slot's missions into the mission log: 2,000 and 8,000 saved missions of another
// scene, each becoming a log entry with its widgets, as a slot load brings them back. The time
// per mission stays flat when loading is linear.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/missions/objectiveMenuIconElement.h"

namespace {

void BM_LoadSavedMissions(benchmark::State& state) {
    const int missions = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Engine engine;
            auto& player = engine::SceneObject::create("Player");
            auto& log = player.addComponent<objectiveLogSystem>();
            auto& entry = engine::SceneObject::createTemplate("Mission Entry");
            auto& icons = entry.addComponent<objectiveMenuIconElement>();
            icons.objectiveNameText = &engine::SceneObject::create("Name", &entry.transform())
                                           .addComponent<engine::Text>();
            log.objectiveSlotPrefab = &entry;
            log.objectiveListContent = &engine::SceneObject::create("List").transform();
            log.initializeMissionValues();
            state.ResumeTiming();
            for (int id = 0; id < missions; ++id) {
                objectiveLogSystem::savedSlot saved;
                saved.missionID = id;
                saved.missionScene = 3;
                saved.objectiveName = "Job " + std::to_string(id);
                saved.missionComplete = id % 3 == 0;
                log.loadSavedSlot(saved);
            }
            benchmark::DoNotOptimize(log.objectiveSlotInfoList.data());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["us_per_mission"] = benchmark::Counter(
        static_cast<double>(missions) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadSavedMissions)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
