// A damaging laser beam of hostile devices: it hurts what its beam touches, at most once per
// `damageRate` seconds when that rate is used, and shows sparks and particles where it hits.
#pragma once

#include "src/devices/laser.h"
#include "src/prelude.h"

class enemyLaser : public laser {
  public:
    Ref<SceneObject> owner;
    LayerMask layer = ~(1 << 2);
    float laserDamage = 0.2f;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool useDamageRate = false;
    float damageRate = 0.3f;
    Ref<SceneObject> hitParticles, hitSparks;
    bool useCustomLaserPosition = false;
    Ref<Transform> customLaserPosition;

    void start() override;
    void update() override;
    void setOwner(SceneObject* newOwner) { owner = newOwner; }

  private:
    Ref<Transform> origin;
    bool damageDealt = false;
    float lastTimeDamage = 0;
};
