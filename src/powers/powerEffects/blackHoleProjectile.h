// A power's black hole: after flying a moment the projectile stops, opens a black hole that
// draws in and damages the tagged characters, vehicles and objects around it, then throws them
// out and disappears. One black hole at a time.
#pragma once

#include <string>
#include <vector>

#include "src/combat/projectiles/projectileSystem.h"

class blackHoleProjectile : public projectileSystem {
  public:
    float getObjectsRadius = 40;
    float blackHoleAttractionForce = 150;
    Ref<SceneObject> openingBlackHoleParticles;
    Ref<SceneObject> closingBlackHoleParticles;
    std::vector<std::string> tagToLocate;
    float minDistanceToStopAttraction = 4;
    float damageRate = 0.5f;
    float stopBulletTimer = 1;
    float blackHoleDuration = 10;
    float timeToOpenBlackHoleAfterShoot = 0.5f;
    float timeToActivateOpenParticles = 3.5f;
    float timeToActivateCloseParticles = 4;
    float timeToCloseBlackHole = 0.5f;
    float timeToDestroyParticles = 10;

    // Run-time state.
    bool abilityActivated = false;
    bool stopBullet = false;
    bool openingBlackHoleParticlesCreated = false;
    bool closingBlackHoleParticlesCreated = false;
    bool openParticlesActivated = false;
    bool objectsStored = false;
    bool blackHoleActivated = false;
    bool blackHoleCloseActivated = false;
    float lastTimeProjectileFired = 0;
    float lastTimeBlackHoleActive = 0;
    float lastTimeDamage = 0;
    bool canDamage = false;
    Vector3 currentPosition;
    Vector3 blackHoleDirection;
    Vector3 blackHoleScale;
    std::vector<Ref<SceneObject>> elementsToAbsorve;
    std::vector<Ref<Rigidbody>> rigidbodiesToAbsorve;
    Ref<Rigidbody> currentRigidbody;

    void update() override;
    void onTriggerEnter(Collider& other) override;
    const engine::MessageTable* messageTable() const override;

    void activateProjectileAbility();
    void stopBlackHole() { stopBullet = true; }
    SceneObject* createParticles(SceneObject* particles, float timeToDestroy);
    void dropBlackHoleObjects();
    void resetProjectile() override;

  private:
    Ref<SceneObject> openingEffect;
    bool stopDelayStarted = false;
    void checkBlackHoleContact(Collider& other);
    void searchObjects();
    void pull();
    void release();
};
