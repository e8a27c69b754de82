// A projectile carried by a shot. Ray shots are resolved at once: the projectile moves to the hit,
// hands the damage to the damage entry point and goes back to its pool. Physical projectiles fly
// along their forward axis at the record's speed and resolve the first collider their path
// crosses.
#pragma once

#include "engine/core/behaviour.h"
#include "src/combat/projectileInfo.h"
#include "src/prelude.h"

class projectileSystem : public engine::Behaviour {
  public:
    Ref<Rigidbody> mainRigidbody;
    Vector3 projectileLocalRotation;
    // Seconds a flying projectile lives before it returns to its pool.
    float noImpactDisableTimer = 5;

    // Run-time state.
    projectileInfo currentProjectileInfo;
    bool projectileUsed = false;
    bool rayShot = false;
    bool flying = false;
    Vector3 startPosition;
    // The last object this projectile damaged (inspection for tests and the demo).
    Ref<SceneObject> lastObjectDamaged;

    // A projectile taken again from the pool clears what its previous flight left.
    void checkToResetProjectile();
    virtual void setProjectileSpecialActionActiveState(bool state) { (void)state; }
    void setProjectileInfo(const projectileInfo& info);
    void setEnemy(SceneObject* enemy) { target = enemy; }
    void initializeProjectile();
    // Places the projectile at the hit and resolves it.
    void rayCastShoot(Collider* surface, Vector3 point, Vector3 direction);
    void creatFakeProjectileTrail(Vector3 endPoint) { trailEnd = endPoint; }
    void setFakeProjectileTrailSpeedMultiplier(float value) { trailSpeedMultiplier = value; }
    void setDestroyTrailAfterTimeState(bool state) { destroyTrailAfterTime = state; }
    // Back to the pool when the record pools, else destroyed.
    void destroyProjectile();

    void fixedUpdate() override;

  private:
    Ref<SceneObject> target;
    Vector3 trailEnd;
    float trailSpeedMultiplier = 1;
    bool destroyTrailAfterTime = false;
    float firedTime = 0;
    void resolveHit(Collider& surface, Vector3 point, Vector3 direction);
};
