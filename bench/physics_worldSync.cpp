// The sync a query makes after characters moved: a level of 4,000 static boxes and 50
// characters (a capsule on a kinematic body, one bone each) that cast down every frame. Clean
// casts nothing moved; the others move every character (and pose its bone) first, all at once
// or one before each cast. The moved cases, less the cost of the moves themselves, should stay
// within twice the clean casts. The clean casts start where the characters stand still, so they
// cross the level elsewhere than the moved ones: `WorldSyncSameRays` casts the moved cases' rays
// with nothing moved, the like-for-like baseline.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

constexpr int kCharacters = 50;

struct Level {
    Engine engine;
    std::vector<Transform*> characters, bones;
    Level() {
        for (int i = 0; i < 4000; ++i) {
            SceneObject& box = SceneObject::create("box");
            box.transform().setPosition(
                Vector3(float(i % 64) * 2.0f - 64, -0.5f, float(i / 64) * 2.0f - 64));
            box.addComponent<BoxCollider>(Vector3(1.9f, 1, 1.9f));
        }
        for (int i = 0; i < kCharacters; ++i) {
            SceneObject& c = SceneObject::create("character");
            c.transform().setPosition(Vector3(float(i) - 25, 1, 0));
            c.addComponent<CapsuleCollider>(0.4f, 1.8f);
            c.addComponent<Rigidbody>().setIsKinematic(true);
            characters.push_back(&c.transform());
            bones.push_back(&SceneObject::create("bone", &c.transform()).transform());
        }
        Physics::syncTransforms();
    }
    static Vector3 movedPosition(int i, int frame) {
        return Vector3(float(i) - 25, 1, float(frame % 100) * 0.1f - 5);
    }
    void move(int i, int frame) {
        characters[size_t(i)]->setPosition(movedPosition(i, frame));
        bones[size_t(i)]->setLocalRotation(Quaternion::euler(0, float(frame % 360), 0));
    }
    static bool castFrom(const Vector3& origin) {
        return Physics::raycast(origin, Vector3::down(), 3.0f);
    }
    bool cast(int i) { return castFrom(characters[size_t(i)]->position()); }
};

// mode 0: clean casts; 1: all moved, then all cast; 2: each moved, then cast; 3: the moves
// alone, no casts (what the moved cases spend outside the casts and their sync).
void WorldSyncCasts(benchmark::State& state) {
    Level level;
    const int mode = static_cast<int>(state.range(0));
    int frame = 0, hits = 0;
    for (auto _ : state) {
        ++frame;
        if (mode == 1)
            for (int i = 0; i < kCharacters; ++i) level.move(i, frame);
        for (int i = 0; i < kCharacters; ++i) {
            if (mode >= 2) level.move(i, frame);
            if (mode != 3) hits += level.cast(i) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(WorldSyncCasts)
    ->ArgName("moved")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);

// The moved cases' rays (from where each character is moved to) with nothing moved.
void WorldSyncSameRays(benchmark::State& state) {
    Level level;
    int frame = 0, hits = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kCharacters; ++i)
            hits += Level::castFrom(Level::movedPosition(i, frame)) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(WorldSyncSameRays)->Unit(benchmark::kMicrosecond);

}  // namespace
