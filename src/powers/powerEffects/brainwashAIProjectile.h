// A power's projectile that brain-washes the character it hits: the character joins another
// faction, takes a new tag (and optionally a new name) and may take the shooter as its partner.
#pragma once

#include <string>

#include "src/combat/projectiles/projectileSystem.h"

class brainwashAIProjectile : public projectileSystem {
  public:
    std::string factionToConfigure = "Friend Soldiers";
    bool setNewName = false;
    std::string newName;
    bool AIIsFriend = false;
    std::string newTag = "friend";
    bool followPartnerOnTriggerEnabled = true;
    bool setPlayerAsPartner = true;
    bool useRemoteEvents = false;

    const engine::MessageTable* messageTable() const override;

    // The impact handed over by the projectile system (its ability function name).
    void checkObjectDetected(Collider* col);
    void resetProjectile() override { projectileSystem::resetProjectile(); }
};
