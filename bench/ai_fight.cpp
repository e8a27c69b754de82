// Armed computer-run characters fighting in one level: two factions in facing lines 16 m apart
// on an open 200 m square, each character with its navigation driver and agent, perception,
// fire-weapons brain, motor, weapons manager and animator, firing real shots. Times one frame
// of game time (1/60 s) once the fight is under way, for 10, 50 and 200 characters. Health is
// made large so the number of fighters stays the same while it is measured. The cost per
// fighter should stay flat as the fight grows (the sight queries meet more neighbours in a
// denser crowd, which is the part that grows). BM_AIFightOutcome plays a fixed stretch of the
// same fight and reports a checksum of where it ends (every fighter's pose, hits taken, ammunition
// left and target), so a change meant to be only faster can be shown to keep the fight the same.
// The shared random generator is process-wide and a new engine does not reset it, so each fight
// starts it where the process started it: a case's checksum is the same alone or after others.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "engine/core/engine.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"
#include "engine/physics/boxCollider.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

using engine::Vector3;
using relation = factionSystem::relationInfo::relationType;

// Where the shared random generator stands when the process starts, before any fight draws.
const engine::RandomGenerator::State processStart = engine::Random::state();

std::vector<content::aiCharacterParts> buildLevel(int fighters) {
    engine::Random::setState(processStart);
    auto& ground = engine::SceneObject::create("Ground");
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(Vector3(200, 1, 200));
    engine::NavMeshGeometry geometry;
    geometry.addBox(Vector3(0, -0.5f, 0), Vector3(200, 1, 200));
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    engine::Engine::current()->system<engine::NavigationSystem>().setNavMeshData(
        engine::NavMeshBuilder::build(geometry, settings));

    auto& factions =
        engine::SceneObject::create(factionSystem::mainManagerName).addComponent<factionSystem>();
    factions.factionList = {{"Red", false, false, false, {{"Blue", 1, relation::enemy}}},
                            {"Blue", false, false, false, {{"Red", 0, relation::enemy}}}};
    std::vector<content::aiCharacterParts> built;
    // Lines along x, 2 m apart, facing each other across z.
    for (int i = 0; i < fighters; ++i) {
        const int side = i % 2, rank = i / 2;
        const Vector3 at(2.0f * rank - fighters / 2.0f, 0, side ? 8.0f : -8.0f);
        content::aiCharacterParts c =
            content::buildAICharacter((side ? "Blue " : "Red ") + std::to_string(rank),
                                      side ? "Blue" : "Red", side, at, side ? 180.0f : 0.0f);
        c.core->fovRadius = 20;
        c.life->healthAmount = c.life->maxHealthAmount = 1e9f;
        built.push_back(c);
    }
    return built;
}

// FNV-1a over the bytes of each value fed to it.
struct Checksum {
    std::uint64_t value = 1469598103934665603ull;
    template <typename T>
    void add(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) value = (value ^ b) * 1099511628211ull;
    }
};

void BM_AIFight(benchmark::State& state) {
    engine::Engine engine;
    const int fighters = static_cast<int>(state.range(0));
    buildLevel(fighters);
    // Three seconds to spot, draw, aim and start firing.
    engine.runFrames(180, 1.0f / 60.0f);
    int spotted = 0;
    for (auto _ : state) engine.runFrames(1, 1.0f / 60.0f);
    for (findObjectivesSystem* core : engine::findObjectsOfType<findObjectivesSystem>())
        spotted += core->onSpotted ? 1 : 0;
    state.counters["fighters"] = fighters;
    state.counters["spotted"] = spotted;
    state.counters["us per fighter"] = benchmark::Counter(
        static_cast<double>(fighters) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AIFight)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The frames whose outcome is checked, apart so a profiler can be pointed at them alone.
[[gnu::noinline]] void runCheckedFrames(engine::Engine& engine, int frames) {
    engine.runFrames(frames, 1.0f / 60.0f);
}

void BM_AIFightOutcome(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range(0));
    Checksum sum;
    int hits = 0;
    for (auto _ : state) {
        engine::Engine engine;
        std::vector<content::aiCharacterParts> built = buildLevel(fighters);
        auto hitsTaken = std::make_shared<std::vector<int>>(built.size(), 0);
        for (std::size_t i = 0; i < built.size(); ++i)
            built[i].life->eventOnDamage.addListener([hitsTaken, i] { ++(*hitsTaken)[i]; });
        engine.runFrames(180, 1.0f / 60.0f);
        runCheckedFrames(engine, 120);
        sum = {};
        hits = 0;
        for (std::size_t i = 0; i < built.size(); ++i) {
            const content::aiCharacterParts& c = built[i];
            const engine::Transform& at = c.body->transform();
            sum.add(at.position());
            sum.add(at.rotation());
            sum.add((*hitsTaken)[i]);
            hits += (*hitsTaken)[i];
            sum.add(c.life->lastDamageTime);
            sum.add(c.core->onSpotted);
            if (auto* weapons = c.body->getComponent<playerWeaponsManager>())
                if (playerWeaponSystem* w = weapons->getCurrentWeaponSystem()) {
                    sum.add(w->getWeaponClipSize());
                    sum.add(w->getRegularRemainAmmo());
                }
        }
    }
    state.counters["fighters"] = fighters;
    state.counters["hits"] = hits;
    // The low 48 bits, which a double holds exactly (read it whole with --benchmark_format=json).
    state.counters["checksum"] = static_cast<double>(sum.value & 0xffffffffffffull);
}
BENCHMARK(BM_AIFightOutcome)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
