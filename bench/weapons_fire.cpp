// 200 armed characters each fire one ray shot in the same frame at damageable targets: the fire
// gate, the camera ray, the pooled projectile and the damage call through the entry point.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/weapons/fireWeapons.h"
#include "engine/core/engine.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

using namespace engine;

namespace {

// The number of shooters and of targets, at one target each. The layout in the constructor lays
// them out in ten rows of twenty.
constexpr int kShooters = 200;

struct FiringRange {
    Engine engine;
    std::vector<health*> targets;

    FiringRange() {
        for (int i = 0; i < kShooters; ++i) {
            // Shooter 45 has 45 % 20 = 5 and 45 / 20 = 2, so it stands at x 15, z 60. Its target
            // is at z 70, straight ahead at the aim's height of 1.5 and 20 short of the next row.
            const float x = float(i % 20) * 3.0f, z = float(i / 20) * 30.0f;
            SceneObject& shooter = SceneObject::create("Shooter");
            shooter.transform().setPosition(Vector3(x, 0, z));
            SceneObject& aim = SceneObject::create("Aim", &shooter.transform());
            aim.transform().setLocalPosition(Vector3(0, 1.5f, 0));
            playerWeaponsManager& weapons = content::addFireWeapons(shooter, aim.transform());
            weapons.weaponsList[0]->weaponSystemManager->weaponSettings.fireRate = 0;
            SceneObject& target = SceneObject::create("Target");
            target.transform().setPosition(Vector3(x, 1.5f, z + 10));
            target.addComponent<BoxCollider>(Vector3(1, 1, 1));
            health& h = target.addComponent<health>();
            // The huge amount lets a target take the hits of very many iterations without dying,
            // which would change the work being timed.
            h.healthAmount = h.maxHealthAmount = 1e9f;
            targets.push_back(&h);
        }
        engine.runFrames(1, 1.0f / 60.0f);
    }
};

}  // namespace

static void BM_TwoHundredWeaponsFireOneRayShotEach(benchmark::State& state) {
    // Built ahead of the timed loop, so creating the characters does not count towards the result.
    FiringRange range;
    std::vector<playerWeaponSystem*> guns;
    for (playerWeaponsManager* m : findObjectsOfType<playerWeaponsManager>())
        guns.push_back(m->weaponsList[0]->weaponSystemManager.get());
    for (playerWeaponSystem* gun : guns) gun->weaponSettings.infiniteAmmo = true;
    for (auto _ : state) {
        for (playerWeaponSystem* gun : guns) {
            // No frame runs inside the loop, so the clip and the time of the last shot are put
            // back by hand before every shot; each iteration then starts from the same values.
            gun->weaponSettings.clipSize = 12;
            gun->lastShoot = -1;
            gun->shootWeapon(true, true, false);
        }
    }
    // Counts shots, not iterations: 200 guns over 50 iterations give 10,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(guns.size()));
    state.counters["shooters"] = static_cast<double>(guns.size());
}
BENCHMARK(BM_TwoHundredWeaponsFireOneRayShotEach)->Unit(benchmark::kMicrosecond);
