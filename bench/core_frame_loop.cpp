// Cost of the frame loop per behaviour against a plain loop of virtual calls over the same kind
// of objects, and the cost of cloning and searching.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace {

constexpr int behaviourCount = 10000;

struct Empty : engine::Behaviour {
    void fixedUpdate() override {}
    void update() override {}
    void lateUpdate() override {}
};

struct Payload : engine::Behaviour {
    int value = 0;
    engine::Ref<engine::Transform> link;
};
struct Other : engine::Behaviour {};

// One frame with exactly one physics step, so each behaviour gets fixedUpdate, update and
// lateUpdate once.
void FrameLoop(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < behaviourCount; ++i) engine::SceneObject::create("o").addComponent<Empty>();
    e.runFrame(0.02f);
    for (auto _ : state) e.runFrame(0.02f);
    state.counters["ns per behaviour"] = benchmark::Counter(
        static_cast<double>(behaviourCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameLoop)->Unit(benchmark::kMicrosecond);

// Most behaviours use one or two of the three phases. Here each class overrides only update, so
// fixedUpdate and lateUpdate are left empty; the behaviours are made in a shuffled order so the
// loop meets them scattered in memory, as in a level that grew over time.
struct UpdateOnly : engine::Behaviour {
    int frames = 0;
    void update() override { ++frames; }
};

void FrameLoopWithEmptyPhases(benchmark::State& state) {
    engine::Engine e;
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::SceneObject*> made;
    for (int i = 0; i < count * 2; ++i) made.push_back(&engine::SceneObject::create("o"));
    // Every other object gets the behaviour, the rest stay bare: the behaviours lie apart.
    for (int i = 0; i < count; ++i) made[(i * 7919) % (count * 2)]->addComponent<UpdateOnly>();
    e.runFrame(0.02f);
    for (auto _ : state) e.runFrame(0.02f);
    state.counters["ns per behaviour"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameLoopWithEmptyPhases)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// Posing skeletons: every bone of `skeletons` chains of 24 gets a new local rotation each frame,
// from the root down, as an animator writes a pose; one bone in four is watched (a ragdoll
// part's body). Marking a moved bone's subtree is the cost that grows with the scene's size.
void PoseSkeletons(benchmark::State& state) {
    engine::Engine e;
    const int skeletons = static_cast<int>(state.range(0));
    constexpr int bones = 24;
    std::vector<engine::Transform*> all;
    for (int s = 0; s < skeletons; ++s) {
        engine::Transform* parent = nullptr;
        for (int b = 0; b < bones; ++b) {
            engine::Transform& t = engine::SceneObject::create("bone", parent).transform();
            if (b % 4 == 0) t.addPoseWatcher();
            all.push_back(&t);
            parent = &t;
        }
    }
    std::vector<engine::Transform*> moved;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.5f;
        const engine::Quaternion q = engine::Quaternion::euler(angle, 0, 0);
        for (engine::Transform* t : all) t->setLocalRotation(q);
        e.takeMoved(moved);
        benchmark::DoNotOptimize(moved.data());
    }
    state.counters["ns per bone"] = benchmark::Counter(
        static_cast<double>(skeletons * bones),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PoseSkeletons)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same three virtual calls per object in a plain loop, for comparison.
void PlainVirtualLoop(benchmark::State& state) {
    engine::Engine e;
    std::vector<engine::Behaviour*> all;
    for (int i = 0; i < behaviourCount; ++i)
        all.push_back(&engine::SceneObject::create("o").addComponent<Empty>());
    for (auto _ : state) {
        for (auto* b : all) b->fixedUpdate();
        for (auto* b : all) b->update();
        for (auto* b : all) b->lateUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["ns per behaviour"] = benchmark::Counter(
        static_cast<double>(behaviourCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// A template of 100 objects with 5 components each (the transform and four behaviours).
void Instantiate(benchmark::State& state) {
    engine::Engine e;
    engine::SceneObject& root = engine::SceneObject::createTemplate("Root");
    for (int i = 0; i < 99; ++i) {
        auto& child = engine::SceneObject::createTemplate("Child", &root.transform());
        for (int k = 0; k < 4; ++k) child.addComponent<Payload>().link = root.transform();
    }
    for (int k = 0; k < 4; ++k) root.addComponent<Payload>();
    for (auto _ : state) {
        engine::SceneObject& copy = engine::instantiate(root);
        state.PauseTiming();
        engine::Object::destroyImmediate(&copy);
        e.applyDestruction();
        state.ResumeTiming();
    }
    state.counters["components per second"] =
        benchmark::Counter(500.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(Instantiate)->Unit(benchmark::kMicrosecond);

// Finding all components of one class: the cost follows the number found, not the scene size.
void FindObjectsOfType(benchmark::State& state) {
    engine::Engine e;
    const int wanted = static_cast<int>(state.range(0));
    for (int i = 0; i < behaviourCount; ++i) {
        auto& o = engine::SceneObject::create("o");
        if (i < wanted)
            o.addComponent<Other>();
        else
            o.addComponent<Payload>();
    }
    size_t found = 0;
    for (auto _ : state) {
        found = engine::findObjectsOfType<Other>().size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(FindObjectsOfType)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

namespace {

// Tearing a whole scene down: objects that each hold a behaviour, half of them children.
void Teardown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<engine::Engine>();
        for (int i = 0; i < count / 2; ++i) {
            auto& parent = engine::SceneObject::create("parent");
            parent.addComponent<Payload>();
            engine::SceneObject::create("child", &parent.transform()).addComponent<Payload>();
        }
        e->runFrame(0.02f);
        state.ResumeTiming();
        e.reset();
    }
}
BENCHMARK(Teardown)->Arg(16000)->Unit(benchmark::kMillisecond);

// A frame that creates one object and destroys one, in a scene of many: the cost of the frame
// beyond the behaviour calls must not follow the scene's size.
void CreateDestroyPerFrame(benchmark::State& state) {
    engine::Engine e;
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::SceneObject*> live;
    for (int i = 0; i < count; ++i) {
        auto& o = engine::SceneObject::create("o");
        o.addComponent<Payload>();
        live.push_back(&o);
    }
    e.runFrame(0.02f);
    size_t next = 0;
    for (auto _ : state) {
        auto& o = engine::SceneObject::create("o");
        o.addComponent<Payload>();
        engine::Object::destroy(live[next]);
        live[next] = &o;
        next = (next + 7919) % live.size();
        e.runStarts();
        e.applyDestruction();
    }
}
BENCHMARK(CreateDestroyPerFrame)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
