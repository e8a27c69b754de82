// The shot settings every shooter and the projectile record carry under the same names: a fire
// weapon, a power, a vehicle weapon, and the record a shot hands to its projectile. Each concern
// is a block of its own, so that a transfer that copies a block only with its switch copies the
// whole block in one assignment. What is one shooter's own (the string lists, whose type the
// record shares by pointer, and the explosion settings, whose defaults differ) stays with it.
// Data only.
#pragma once

#include "src/prelude.h"

// How the shot flies and what it sticks to.
struct shotFlightSettings {
    bool launchProjectile = false;
    bool adhereToSurface = false;
    bool adhereToLimbs = false;
    bool ignoreSetProjectilePositionOnImpact = false;
    bool useGravityOnLaunch = false;
    bool useGraivtyOnImpact = false;
};

// Breaking through what is hit (used only with `breakThroughObjects`).
struct shotBreakThroughSettings {
    bool breakThroughObjects = false;
    bool infiniteNumberOfImpacts = false;
    int numberOfImpacts = 0;
    bool canDamageSameObjectMultipleTimes = false;
    bool ignoreNewRotationOnProjectileImpact = false;
    bool canBreakThroughArmorSurface = false;
    int breakThroughArmorSurfacePriorityValue = -1;
};

// Damage over time (used only with `damageTargetOverTime`).
struct shotDamageOverTimeSettings {
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;
    float damageOverTimeDuration = 0;
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;
};

// Sedation (used only with `sedateCharacters`).
struct shotSedationSettings {
    bool sedateCharacters = false;
    float sedateDelay = 0;
    bool useWeakSpotToReduceDelay = false;
    bool sedateUntilReceiveDamage = false;
    float sedateDuration = 0;
};

// Pushing the character hit (used only with `pushCharacter`).
struct shotPushSettings {
    bool pushCharacter = false;
    float pushCharacterForce = 0;
    float pushCharacterRagdollForce = 0;
};

// Damage through a shield and the reaction it may trigger (used only with `ignoreShield`).
struct shotShieldSettings {
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
};

// The damage's type and what may stop it.
struct shotDamageRules {
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool projectileCanBeDeflected = true;
};

// Slicing what is hit (used only with `sliceObjectsDetected`); the body part list stays with
// each carrier.
struct shotSliceSettings {
    bool sliceObjectsDetected = false;
    LayerMask layerToSlice;
    bool useBodyPartsSliceList = false;
    float maxDistanceToBodyPart = 0;
    bool randomSliceDirection = false;
};

struct shotSettings : shotFlightSettings,
                      shotBreakThroughSettings,
                      shotDamageOverTimeSettings,
                      shotSedationSettings,
                      shotPushSettings,
                      shotShieldSettings,
                      shotDamageRules,
                      shotSliceSettings {};
