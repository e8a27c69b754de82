// An area that damages what it detects through the damage entry point and can leave damage
// over time on an object that leaves it.
#pragma once

#include "src/combat/damage/applyEffectOnArea.h"

class applyDamageOnArea : public applyEffectOnArea {
  public:
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool damageObjectOverTimeOnExit = false;
    float damageOverTimeOnExitAmount = 0;
    float damageOverTimeOnExitDuration = 0;
    float damageOverTimeOnExitRate = 0;
    bool damageOverTimeOnExitUntilDeath = false;
    // Credited with the damage; the area's own object when not set.
    Ref<SceneObject> attacker;
    bool attackerAssigned = false;

    void applyEffect(SceneObject* objectToAffect) override;
    void checkApplyEffectOnExit(SceneObject* objectToAffect) override;
};
