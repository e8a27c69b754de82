// Timed tasks: 10,000 tasks each waiting for the next frame in a loop, resumed once per frame.
// ResumeFrame times the task phase alone; FrameWithTasks times a whole (otherwise empty) frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/taskScheduler.h"

namespace {

constexpr int taskCount = 10000;

class Ticker : public engine::Behaviour {
  public:
    std::int64_t ticks = 0;
    engine::Task tick() {
        for (;;) {
            co_await engine::nextFrame();
            ++ticks;
        }
    }
};

Ticker& startTickers() {
    auto& ticker = engine::SceneObject::create("Ticker").addComponent<Ticker>();
    for (int i = 0; i < taskCount; ++i) ticker.startTask(ticker.tick());
    return ticker;
}

void ResumeFrame(benchmark::State& state) {
    engine::Engine engine;
    Ticker& ticker = startTickers();
    for (auto _ : state) {
        ++engine.clock().frameCount;  // a new frame, so the waits are due
        engine.tasks().resumeFrame();
    }
    if (ticker.ticks != static_cast<std::int64_t>(state.iterations()) * taskCount)
        state.SkipWithError("not every task resumed once per frame");
    state.SetItemsProcessed(state.iterations() * taskCount);
}
BENCHMARK(ResumeFrame)->Unit(benchmark::kMicrosecond);

void FrameWithTasks(benchmark::State& state) {
    engine::Engine engine;
    Ticker& ticker = startTickers();
    for (auto _ : state) engine.runFrame(1.0f / 60.0f);
    if (ticker.ticks != static_cast<std::int64_t>(state.iterations()) * taskCount)
        state.SkipWithError("not every task resumed once per frame");
    state.SetItemsProcessed(state.iterations() * taskCount);
}
BENCHMARK(FrameWithTasks)->Unit(benchmark::kMicrosecond);

}  // namespace
