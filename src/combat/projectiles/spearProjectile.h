// A projectile that impales what it hits. A character it kills is carried along as a ragdoll,
// flying on with the spear until a wall ahead pins it (or the spear drops after a while).
#pragma once

#include "engine/core/taskHandle.h"
#include "src/combat/projectiles/projectileSystem.h"

class ragdollActivator;

class spearProjectile : public projectileSystem {
  public:
    // ---- settings ----
    LayerMask layer;
    float rayDistance = 1;
    float carryingRagdollSpeedMultiplier = 3;
    float maxProjectileSpeedClamp = 30;
    float capsuleCastRadius = 2;
    float delayToDropSpearIfNotSurfaceFound = 10;
    bool useGeneralProbabilityToKillTargets = false;
    float generalProbabilityToKillTargets = 0;
    float extraDistanceRaycast = 5;

    // ---- run-time state ----
    bool surfaceFound = false;
    bool carryingRagdoll = false;
    bool firstSurfaceDetected = false;
    Vector3 surfacePoint;
    Ref<ragdollActivator> currentRagdoll;
    Ref<Transform> currentRagdollRootMotion;
    Vector3 previousVelocity;
    float lastTimeSpearCarryingRagdoll = 0;

    void resetProjectile() override;
    void checkObjectDetected(Collider* col);
    void stopUpdateCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task carryRagdoll();
    void pinRagdoll();
    engine::TaskHandle updateCoroutine;
};
