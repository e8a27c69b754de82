// A power's projectile that, on impact, opens the area effect it carries: every character the
// area affects receives a named remote event (by default the one that takes its gravity away).
#pragma once

#include <string>

#include "src/combat/projectiles/projectileSystem.h"

class applyEffectOnArea;

class removeGravityFromCharactersProjectile : public projectileSystem {
  public:
    std::string remoteEventName = "Remove Gravity From Character";
    Ref<applyEffectOnArea> mainAreaEffectOnArea;

    const engine::MessageTable* messageTable() const override;

    // The impact handed over by the projectile system (its ability function name).
    void checkObjectDetected(Collider* col);
    // Bound to the area effect's callback list: one object the area affects.
    void applyEffect(SceneObject* objectToAffect);
    void resetProjectile() override;
};
