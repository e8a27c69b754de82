// The shot record that a shooter fills and hands to a projectile. The projectile keeps a copy, so
// a shooter may reuse one record between shots.
#pragma once

#include "src/prelude.h"

struct projectileInfo {
    bool useRayCastShoot = false;
    bool useFakeProjectileTrails = false;
    float projectileDamage = 0;
    float projectileSpeed = 0;
    float impactForceApplied = 0;
    bool killInOneShot = false;
    bool searchClosestWeakSpot = false;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;
    int impactDecalIndex = 0;
    float forceMassMultiplier = 1;
    LayerMask targetToDamageLayer = ~0;
    Vector3 forwardDirection;
    // The character that fired: its own colliders are never damaged by its shots.
    Ref<SceneObject> owner;
};
