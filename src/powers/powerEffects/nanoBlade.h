// A blade projectile that sticks into what it hits (the nearest body part of a ragdolled
// character, the character or vehicle, or the object itself), then damages or kills it and
// pushes it.
#pragma once

#include "src/combat/projectiles/projectileSystem.h"

class nanoBlade : public projectileSystem {
  public:
    const engine::MessageTable* messageTable() const override;

    // The impact handed over by the projectile system (its ability function name).
    void checkObjectDetected(Collider* col);
    void resetProjectile() override { projectileSystem::resetProjectile(); }
};
