// A behaviour that runs test tasks and writes what happens, stamped with the frame number, into
// a shared trace ("f3 blink:resumed"). Frame 0 is before the first frame runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace tasks_test {

struct Trace {
    std::vector<std::string> lines;
    void add(const std::string& what) {
        lines.push_back("f" + std::to_string(engine::Time::frameCount()) + " " + what);
    }
};

// Counts its destruction: a local of a task, to see the task's frame go. The count is shared
// because a frame may outlive the test's body (the engine drops it at teardown).
using Count = std::shared_ptr<int>;
inline Count count() {
    return std::make_shared<int>(0);
}

struct Guard {
    Count destroyed;
    ~Guard() { ++*destroyed; }
};

class Probe : public engine::Behaviour {
  public:
    Probe(Trace* trace = nullptr, bool traceCalls = false) : trace(trace), traceCalls(traceCalls) {}

    Trace* trace;
    bool traceCalls;
    int fixedUpdates = 0;
    std::function<void(Probe&)> onUpdate;  // game code run in update

    void fixedUpdate() override {
        ++fixedUpdates;
        if (traceCalls) note("fixedUpdate");
    }
    void update() override {
        if (traceCalls) note("update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override {
        if (traceCalls) note("lateUpdate");
    }

    void note(const std::string& what) {
        if (trace) trace->add(what);
    }

    // Notes "label:start", awaits `wait` once, notes "label:resumed".
    template <typename Wait>
    engine::Task waitThen(Wait wait, std::string label) {
        note(label + ":start");
        co_await wait;
        note(label + ":resumed");
    }

    // Awaits `wait` forever, counting the resumes; `destroyed` counts the frame's end.
    template <typename Wait>
    engine::Task repeat(Wait wait, Count resumes, Count destroyed = count()) {
        Guard guard{destroyed};
        for (;;) {
            co_await wait;
            ++*resumes;
        }
    }

    engine::Task waitFrames(int frames, std::string label) {
        for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
        note(label + ":done");
    }
};

}  // namespace tasks_test
