// The shot settings that fire weapons and powers both carry, under the same names, copied into
// a projectile record. The blocks of `shotSettings` go over whole (an optional one only with its
// switch); the rest field by field. Each caller adds what is its own (damage and its multipliers,
// the owner, target layers, remote events). Fields only one kind of source has are copied when
// the source has them.
#pragma once

#include <memory>

#include "src/combat/projectiles/projectileInfo.h"
#include "src/combat/projectiles/shotSettings.h"

template <class Source>
void copyShotSettings(const Source& w, projectileInfo& p) {
    p.isHommingProjectile = w.isHommingProjectile;
    p.isSeeker = w.isSeeker;
    p.targetOnScreenForSeeker = w.targetOnScreenForSeeker;
    p.waitTimeToSearchTarget = w.waitTimeToSearchTarget;
    p.useRayCastShoot = w.useRayCastShoot;
    // The tunnelling guard: a fast physical shot checks its path with rays (and flies without
    // its body).
    p.useRaycastCheckingOnRigidbody = w.useRaycastCheckingOnRigidbody;
    p.customRaycastCheckingRate = w.customRaycastCheckingRate;
    p.customRaycastCheckingDistance = w.customRaycastCheckingDistance;
    p.impactSoundEffect = w.impactSoundEffect;
    p.impactAudioElement = w.impactAudioElement;
    p.impactForceApplied = w.impactForceApplied;
    p.forceMode = static_cast<engine::ForceMode>(w.forceMode);
    p.applyImpactForceToVehicles = w.applyImpactForceToVehicles;
    p.impactForceToVehiclesMultiplier = w.impactForceToVehiclesMultiplier;
    p.projectileWithAbility = w.projectileWithAbility;
    p.projectileSpeed = w.projectileSpeed;
    p.scorch = w.scorch;
    p.scorchRayCastDistance = w.scorchRayCastDistance;
    p.projectileParticles = w.projectileParticles;
    p.impactParticles = w.impactParticles;
    p.isExplosive = w.isExplosive;
    p.isImplosive = w.isImplosive;
    p.explosionForce = w.explosionForce;
    p.explosionRadius = w.explosionRadius;
    p.useExplosionDelay = w.useExplosionDelay;
    p.explosionDelay = w.explosionDelay;
    p.explosionDamage = w.explosionDamage;
    p.pushCharacters = w.pushCharacters;
    if constexpr (requires { w.canDamageProjectileOwner; })
        p.canDamageProjectileOwner = w.canDamageProjectileOwner;
    p.applyExplosionForceToVehicles = w.applyExplosionForceToVehicles;
    p.explosionForceToVehiclesMultiplier = w.explosionForceToVehiclesMultiplier;
    p.searchClosestWeakSpot = w.searchClosestWeakSpot;
    p.killInOneShot = w.killInOneShot;
    p.useDisableTimer = w.useDisableTimer;
    p.noImpactDisableTimer = w.noImpactDisableTimer;
    p.impactDisableTimer = w.impactDisableTimer;
    static_cast<shotFlightSettings&>(p) = w;
    static_cast<shotDamageRules&>(p) = w;

    // Each optional block is copied only with its switch; without it the record keeps its
    // defaults.
    if (w.breakThroughObjects) {
        static_cast<shotBreakThroughSettings&>(p) = w;
        if constexpr (requires { w.stopBreakThroughObjectsOnLayer; }) {
            p.stopBreakThroughObjectsOnLayer = w.stopBreakThroughObjectsOnLayer;
            p.layerToStopBreahtThroughObjects = w.layerToStopBreahtThroughObjects;
        }
    }
    if (w.damageTargetOverTime) static_cast<shotDamageOverTimeSettings&>(p) = w;
    if (w.sedateCharacters) static_cast<shotSedationSettings&>(p) = w;
    if (w.pushCharacter) static_cast<shotPushSettings&>(p) = w;
    if (w.ignoreShield) static_cast<shotShieldSettings&>(p) = w;
    if (w.sliceObjectsDetected) {
        static_cast<shotSliceSettings&>(p) = w;
        p.bodyPartsSliceList = std::make_shared<std::vector<std::string>>(w.bodyPartsSliceList);
        if constexpr (requires { w.generalProbabilitySliceObjects; }) {
            p.generalProbabilitySliceObjects = w.generalProbabilitySliceObjects;
            p.useGeneralProbabilitySliceObjects = w.useGeneralProbabilitySliceObjects;
            p.showSliceGizmo = w.showSliceGizmo;
            p.activateRigidbodiesOnNewObjects = w.activateRigidbodiesOnNewObjects;
        }
    }
}
