// 20 humanoid characters on a floor, each with the eleven-part ragdoll on its bones. Times one
// physics step while all 20 fall limp onto the floor (the first 1.2 s), while they land and
// settle (the next 1.2 s) and once they lie there, against the same scene with the characters
// animated instead (their kinematic bone bodies following the locomotion clips, moved by the
// animator between steps, outside the timing). The engine's worker pool has one thread (the
// step runs alone), except in the `threads` variants, which take its thread count as argument
// and solve the ragdolls' simulation islands side by side (Physics::setParallelIslands).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "content/scenes/playerBody.h"
#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/core/workerPool.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/rigidbody.h"
#include "src/character/body/humanoidRagdoll.h"
#include "src/character/ragdoll/ragdollActivator.h"

using namespace engine;

namespace {

constexpr int kCharacters = 20;
constexpr float kStep = 0.02f;

enum class Mode { animated, falling, settling, resting };

// A digest of every part's pose bits: two builds that step alike report the same.
std::uint32_t poseDigest(const std::vector<ragdollActivator*>& ragdolls) {
    std::uint32_t h = 2166136261u;
    auto mix = [&h](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xffu)) * 16777619u;
    };
    for (ragdollActivator* r : ragdolls)
        for (const auto& b : r->rigidbodyBodyParts) {
            const Vector3 p = b->transform().position();
            const Quaternion q = b->transform().rotation();
            for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
        }
    return h;
}

// `articulated`: the world takes articulations (Physics::setArticulatedRagdolls), so the limp
// ragdolls' limbs are solved as one reduced-coordinate body each. `threads`: the engine's
// worker pool's thread count.
void characters(benchmark::State& state, Mode mode, bool articulated = false, int threads = 1) {
    const bool ragdolled = mode != Mode::animated;
    Physics::setArticulatedRagdolls(articulated);
    Physics::setParallelIslands(threads > 1);
    Engine engine;
    engine.workers().setThreadCount(threads);
    const std::string folder = std::string(PROJECT_SOURCE_DIR) + "/content/animation";
    const AnimationLibrary lib = AnimationLibrary::loadFolder(folder);
    const SkeletonDescription* skeleton = lib.skeleton("humanoid");
    if (!skeleton || !lib.controller("locomotion") || !lib.avatar("humanoid")) {
        state.SkipWithError(("the animation assets are missing from " + folder).c_str());
        return;
    }
    SceneObject& floor = SceneObject::create("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>(Vector3(100, 1, 100));

    std::vector<ragdollActivator*> ragdolls;
    std::vector<Animator*> animators;
    for (int i = 0; i < kCharacters; ++i) {
        SceneObject& root = SceneObject::create("Character " + std::to_string(i));
        root.transform().setPosition({float(i % 5) * 2.0f, 1.0f, float(i / 5) * 2.0f});
        root.addComponent<CapsuleCollider>(0.3f, 1.8f).setCenter({0, 0.9f, 0});
        SceneObject& model = SceneObject::create("Model", &root.transform());
        content::addPlayerBody(model, *skeleton);
        Animator& animator = model.addComponent<Animator>(lib.controller("locomotion"));
        animator.setAvatar(lib.avatar("humanoid"));
        animator.setFloat("Forward", 0.5f);
        auto& ragdoll = root.addComponent<ragdollActivator>();
        ragdoll.mainAnimator = &animator;
        humanoidRagdoll::build(ragdoll, model);
        ragdolls.push_back(&ragdoll);
        animators.push_back(&animator);
    }
    engine.runFrames(2, kStep);
    if (ragdolled)
        for (ragdollActivator* r : ragdolls) r->pushCharacterWithoutForce();

    PhysicsWorld& world = engine.system<PhysicsWorld>();
    // The fall's first 1.2 s in game frames, to time the landing and settling after them.
    if (mode == Mode::settling) engine.runFrames(60, kStep);
    if (mode == Mode::resting) {
        // Ten seconds of game frames to land and settle (the ragdolls' own update puts a body
        // that lies still to sleep).
        engine.runFrames(500, kStep);
        int sleeping = 0;
        for (ragdollActivator* r : ragdolls)
            for (const auto& b : r->rigidbodyBodyParts) sleeping += b->isSleeping() ? 1 : 0;
        state.counters["sleeping parts"] = sleeping;
    }
    for (auto _ : state) {
        if (!ragdolled) {
            state.PauseTiming();
            for (Animator* a : animators) a->update(kStep);
            state.ResumeTiming();
        }
        world.physicsStep(kStep);
    }
    state.counters["characters"] = kCharacters;
    state.counters["pose digest"] = double(poseDigest(ragdolls));
    Physics::setArticulatedRagdolls(false);
    Physics::setParallelIslands(false);
}

}  // namespace

BENCHMARK_CAPTURE(characters, animated, Mode::animated)->Unit(benchmark::kMicrosecond);
// The first 1.2 s after going limp: the fall from standing and the landing, every part awake.
BENCHMARK_CAPTURE(characters, ragdolls_falling, Mode::falling)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);
// The next 1.2 s: landed, coming to rest, falling asleep.
BENCHMARK_CAPTURE(characters, ragdolls_settling, Mode::settling)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);
// The same two with the pool's thread count as argument.
void threadedCharacters(benchmark::State& state, Mode mode) {
    characters(state, mode, false, static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(threadedCharacters, ragdolls_falling_threads, Mode::falling)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(threadedCharacters, ragdolls_settling_threads, Mode::settling)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);
// Lying on the floor after they settled.
BENCHMARK_CAPTURE(characters, ragdolls_resting, Mode::resting)->Unit(benchmark::kMicrosecond);
// The same on a world that takes articulations.
BENCHMARK_CAPTURE(characters, animated_articulated, Mode::animated, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(characters, ragdolls_falling_articulated, Mode::falling, true)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(characters, ragdolls_settling_articulated, Mode::settling, true)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(characters, ragdolls_resting_articulated, Mode::resting, true)
    ->Unit(benchmark::kMicrosecond);
