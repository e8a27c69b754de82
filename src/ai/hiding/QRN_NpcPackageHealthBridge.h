// On a character of the NPC package: lets the game's weapons and attacks damage it. The game's
// damage reaches the package's health component as a whole number, with a head hit multiplied
// when head damage is on.
#pragma once

#include <string>

#include "src/combat/health/healthManagement.h"

namespace engine {
class NpcHealth;
}

class QRN_NpcPackageHealthBridge : public healthManagement {
  public:
    bool damageEnabled = true;
    float ragdollForce = 100;
    bool criticalHit = false;
    bool enableHeadshotDamage = false;
    float headshotMultiplier = 2;
    std::string headColliderName = "Head";
    Ref<engine::NpcHealth> mainNpcPackageHealth;

    void setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                                       SceneObject* attacker, SceneObject* projectile,
                                       bool damageConstant, bool searchClosestWeakSpot,
                                       bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked,
                                       bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
};
