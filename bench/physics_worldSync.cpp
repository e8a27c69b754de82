// The sync a query makes after characters moved: a level of 4,000 static boxes and 50
// characters (a capsule on a kinematic body, one bone each) that cast down every frame. Clean
// casts nothing moved; the others move every character (and pose its bone) first, all at once
// or one before each cast. The moved cases, less the cost of the moves themselves, should stay
// within twice the clean casts. The clean casts start where the characters stand still, so they
// cross the level elsewhere than the moved ones: `WorldSyncSameRays` casts the moved cases' rays
// with nothing moved, the like-for-like baseline.
//
// `WorldSyncLimbs` is the same level with characters as the game animates them: a capsule on a
// kinematic body and twelve kinematic bodies without shapes on a chain of bones under it (the
// ragdoll limbs of an animated character), 13 bodies a character, every bone turned each frame.
// `WorldSyncHitBoxes` gives each of those twelve limbs a box: 650 kinematic bodies with
// shapes move every frame, and each one's pose, bounds and query leaf must be synced before the
// casts. `WorldSyncGroundMask` is that level with the characters and their limbs on a layer of
// their own, which the casts leave out as the game's ground rays do: the moved bodies are then
// none a cast can meet. No physics step runs in any of these; mode 4 of the last three adds one
// a frame after the casts, where the broadphase takes what the queries' syncs moved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

constexpr int kCharacters = 50;
constexpr int kCharacterLayer = 8;

struct Level {
    Engine engine;
    std::vector<Transform*> characters, bones;
    // `limbs`: kinematic bodies on a chain of bones under each character (0: a single bone
    // with no body), without shapes unless `limbBoxes`. `ownLayer`: the characters and their
    // bones are on kCharacterLayer, which the casts leave out.
    explicit Level(int limbs = 0, bool limbBoxes = false, bool ownLayer = false)
        : limbs_(limbs), mask_(ownLayer ? ~(1 << kCharacterLayer) : ~0) {
        for (int i = 0; i < 4000; ++i) {
            SceneObject& box = SceneObject::create("box");
            box.transform().setPosition(
                Vector3(float(i % 64) * 2.0f - 64, -0.5f, float(i / 64) * 2.0f - 64));
            box.addComponent<BoxCollider>(Vector3(1.9f, 1, 1.9f));
        }
        for (int i = 0; i < kCharacters; ++i) {
            SceneObject& c = SceneObject::create("character");
            if (ownLayer) c.setLayer(kCharacterLayer);
            c.transform().setPosition(Vector3(float(i) - 25, 1, 0));
            c.addComponent<CapsuleCollider>(0.4f, 1.8f);
            c.addComponent<Rigidbody>().setIsKinematic(true);
            characters.push_back(&c.transform());
            Transform* parent = &c.transform();
            for (int l = 0; l < std::max(limbs, 1); ++l) {
                SceneObject& bone = SceneObject::create("bone", parent);
                if (ownLayer) bone.setLayer(kCharacterLayer);
                if (limbs > 0) {
                    bone.transform().setLocalPosition(Vector3(0, 0.1f, 0));
                    bone.addComponent<Rigidbody>().setIsKinematic(true);
                    if (limbBoxes) bone.addComponent<BoxCollider>(Vector3(0.2f, 0.1f, 0.2f));
                }
                bones.push_back(&bone.transform());
                parent = &bone.transform();
            }
        }
        Physics::syncTransforms();
    }
    static Vector3 movedPosition(int i, int frame) {
        return Vector3(float(i) - 25, 1, float(frame % 100) * 0.1f - 5);
    }
    void move(int i, int frame) {
        characters[size_t(i)]->setPosition(movedPosition(i, frame));
        const int chain = std::max(limbs_, 1);
        for (int l = 0; l < chain; ++l)
            bones[size_t(i * chain + l)]->setLocalRotation(
                Quaternion::euler(0, float((frame + l) % 360), 0));
    }
    static bool castFrom(const Vector3& origin, int mask = ~0) {
        return Physics::raycast(origin, Vector3::down(), 3.0f, mask);
    }
    bool cast(int i) { return castFrom(characters[size_t(i)]->position(), mask_); }

  private:
    int limbs_;
    int mask_;
};

// mode 0: clean casts; 1: all moved, then all cast; 2: each moved, then cast; 3: the moves
// alone, no casts (what the moved cases spend outside the casts and their sync; a little more
// where the casts leave the moves, as a move left holds the later ones off the moved list).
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

// The level with 13 bodies a character. mode 0: clean casts; 1: all moved, then all cast; 2:
// each moved, then cast; 3: the moves alone; 4: as 1, then a physics step.
// One frame, kept out of line so that a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='*limbsFrame*').
[[gnu::noinline]] int limbsFrame(Level& level, int mode, int frame) {
    int hits = 0;
    if (mode == 1 || mode == 4)
        for (int i = 0; i < kCharacters; ++i) level.move(i, frame);
    for (int i = 0; i < kCharacters; ++i) {
        if (mode == 2 || mode == 3) level.move(i, frame);
        if (mode != 3) hits += level.cast(i) ? 1 : 0;
    }
    if (mode == 4) level.engine.system<PhysicsWorld>().physicsStep(0.02f);
    return hits;
}

void WorldSyncLimbs(benchmark::State& state) {
    Level level(12);
    const int mode = static_cast<int>(state.range(0));
    int frame = 0, hits = 0;
    for (auto _ : state) hits += limbsFrame(level, mode, ++frame);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(WorldSyncLimbs)
    ->ArgName("moved")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond);

// The level with a box on every limb; the modes as above.
void WorldSyncHitBoxes(benchmark::State& state) {
    Level level(12, true);
    const int mode = static_cast<int>(state.range(0));
    int frame = 0, hits = 0;
    for (auto _ : state) hits += limbsFrame(level, mode, ++frame);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(WorldSyncHitBoxes)
    ->ArgName("moved")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond);

// The level with a box on every limb, all on the characters' own layer, which the casts leave
// out; the modes as above.
void WorldSyncGroundMask(benchmark::State& state) {
    Level level(12, true, true);
    const int mode = static_cast<int>(state.range(0));
    int frame = 0, hits = 0;
    for (auto _ : state) hits += limbsFrame(level, mode, ++frame);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(WorldSyncGroundMask)
    ->ArgName("moved")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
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
