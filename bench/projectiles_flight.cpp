// 2,000 projectiles in flight at once, each made with a rigid body and a trigger sphere: the time
// of one frame holding exactly one physics step. Guarded shots fly without their bodies, moved and
// swept with one ray per step; unguarded ones are simulated bodies.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/combat/projectiles/projectileSystem.h"

using namespace engine;

namespace {

constexpr int kProjectiles = 2000;

struct Volley {
    Engine engine;
    std::vector<projectileSystem*> projectiles;

    explicit Volley(bool guard) {
        // A floor far below and walls far ahead: the guard rays have a world to look into.
        SceneObject& floor = SceneObject::create("Floor");
        floor.transform().setPosition(Vector3(0, -50, 0));
        floor.addComponent<BoxCollider>(Vector3(2000, 1, 2000));
        for (int i = 0; i < 40; ++i) {
            SceneObject& wall = SceneObject::create("Wall");
            wall.transform().setPosition(Vector3(float(i) * 6 - 120, 0, 5000));
            wall.addComponent<BoxCollider>(Vector3(5, 20, 1));
        }
        projectileInfo info;
        info.projectileSpeed = 60;
        info.targetToDamageLayer.value = ~(1 << 2);
        info.useRaycastCheckingOnRigidbody = guard;
        for (int i = 0; i < kProjectiles; ++i) {
            SceneObject& o = SceneObject::create("Projectile");
            o.setLayer(2);
            o.transform().setPosition(Vector3(float(i % 50) * 2 - 50, float(i / 50) * 0.5f, 0));
            o.addComponent<Rigidbody>().setUseGravity(false);
            o.addComponent<SphereCollider>(0.05f).setIsTrigger(true);
            auto& p = o.addComponent<projectileSystem>();
            p.checkToResetProjectile();
            p.setProjectileInfo(info);
            p.initializeProjectile();
            projectiles.push_back(&p);
        }
        // Started, and the guard has its first position.
        engine.runFrames(2, 0.02f);
    }
};

}  // namespace

// Argument 1: guarded shots flying swept (the figure that counts); 0: simulated bodies.
static void BM_TwoThousandProjectilesInFlightOnePhysicsStep(benchmark::State& state) {
    Volley volley(state.range(0) != 0);
    for (auto _ : state) volley.engine.runFrame(0.02f);
    state.counters["projectiles"] = kProjectiles;
}
BENCHMARK(BM_TwoThousandProjectilesInFlightOnePhysicsStep)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
