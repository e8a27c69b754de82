// A projectile that slows what it hits: the target's own slow effect, or the hit character's
// status effect of the configured name, starts a slow-down with this projectile's values.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "src/combat/projectiles/projectileSystem.h"

class slowObject;

class slowDownTarget : public projectileSystem {
  public:
    std::string characterStateAffectedName = "Character Freeze Velocity";
    float slowDownDuration = 6;
    float slowValue = 0.2f;
    bool useSlowObjectColor = true;
    Color slowObjectsColor{0, 0, 1, 1};

    void resetProjectile() override { projectileSystem::resetProjectile(); }
    void onTriggerEnter(Collider& other) override;

    // The slow effect that serves this target, or none.
    slowObject* findSlowComponent(SceneObject& target) const;
};
