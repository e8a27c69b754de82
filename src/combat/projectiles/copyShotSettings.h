// The shot settings that fire weapons and powers both carry, under the same names, copied into
// a projectile record. Each caller adds what is its own (damage and its multipliers, the owner,
// target layers, remote events). Fields only one kind of source has are copied when the source
// has them.
#pragma once

#include <memory>

#include "src/combat/projectiles/projectileInfo.h"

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
    p.launchProjectile = w.launchProjectile;
    p.adhereToSurface = w.adhereToSurface;
    p.adhereToLimbs = w.adhereToLimbs;
    p.ignoreSetProjectilePositionOnImpact = w.ignoreSetProjectilePositionOnImpact;
    p.useGravityOnLaunch = w.useGravityOnLaunch;
    p.useGraivtyOnImpact = w.useGraivtyOnImpact;
    p.damageTypeID = w.damageTypeID;
    p.damageCanBeBlocked = w.damageCanBeBlocked;
    p.projectileCanBeDeflected = w.projectileCanBeDeflected;

    // Each optional block is copied only with its switch; without it the record keeps its
    // defaults.
    if (w.breakThroughObjects) {
        p.breakThroughObjects = true;
        p.numberOfImpacts = w.numberOfImpacts;
        p.infiniteNumberOfImpacts = w.infiniteNumberOfImpacts;
        p.canDamageSameObjectMultipleTimes = w.canDamageSameObjectMultipleTimes;
        if constexpr (requires { w.stopBreakThroughObjectsOnLayer; }) {
            p.stopBreakThroughObjectsOnLayer = w.stopBreakThroughObjectsOnLayer;
            p.layerToStopBreahtThroughObjects = w.layerToStopBreahtThroughObjects;
        }
        p.ignoreNewRotationOnProjectileImpact = w.ignoreNewRotationOnProjectileImpact;
        p.canBreakThroughArmorSurface = w.canBreakThroughArmorSurface;
        p.breakThroughArmorSurfacePriorityValue = w.breakThroughArmorSurfacePriorityValue;
    }
    if (w.damageTargetOverTime) {
        p.damageTargetOverTime = true;
        p.damageOverTimeDelay = w.damageOverTimeDelay;
        p.damageOverTimeDuration = w.damageOverTimeDuration;
        p.damageOverTimeAmount = w.damageOverTimeAmount;
        p.damageOverTimeRate = w.damageOverTimeRate;
        p.damageOverTimeToDeath = w.damageOverTimeToDeath;
        p.removeDamageOverTimeState = w.removeDamageOverTimeState;
    }
    if (w.sedateCharacters) {
        p.sedateCharacters = true;
        p.sedateDelay = w.sedateDelay;
        p.useWeakSpotToReduceDelay = w.useWeakSpotToReduceDelay;
        p.sedateUntilReceiveDamage = w.sedateUntilReceiveDamage;
        p.sedateDuration = w.sedateDuration;
    }
    if (w.pushCharacter) {
        p.pushCharacter = true;
        p.pushCharacterForce = w.pushCharacterForce;
        p.pushCharacterRagdollForce = w.pushCharacterRagdollForce;
    }
    if (w.ignoreShield) {
        p.ignoreShield = true;
        p.canActivateReactionSystemTemporally = w.canActivateReactionSystemTemporally;
        p.damageReactionID = w.damageReactionID;
    }
    if (w.sliceObjectsDetected) {
        p.sliceObjectsDetected = true;
        p.layerToSlice = w.layerToSlice;
        p.useBodyPartsSliceList = w.useBodyPartsSliceList;
        p.bodyPartsSliceList = std::make_shared<std::vector<std::string>>(w.bodyPartsSliceList);
        p.maxDistanceToBodyPart = w.maxDistanceToBodyPart;
        p.randomSliceDirection = w.randomSliceDirection;
        if constexpr (requires { w.generalProbabilitySliceObjects; }) {
            p.generalProbabilitySliceObjects = w.generalProbabilitySliceObjects;
            p.useGeneralProbabilitySliceObjects = w.useGeneralProbabilitySliceObjects;
            p.showSliceGizmo = w.showSliceGizmo;
            p.activateRigidbodiesOnNewObjects = w.activateRigidbodiesOnNewObjects;
        }
    }
}
