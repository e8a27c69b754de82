// The settings record of one shot. Every shooter fills one and hands it to a projectile, which
// keeps its own copy: a shooter may change its record while earlier shots are still in flight.
// The copy is shallow: the three string lists are shared (held by pointer), so a list is replaced
// by assigning another one, never edited in place. Data only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physicsTypes.h"
#include "src/combat/projectiles/shotSettings.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

// Flight, break-through, damage over time, sedation, push, shield, damage rules and slicing
// come from `shotSettings`, under the names the shooters use.
struct projectileInfo : shotSettings {
    using StringList = std::shared_ptr<std::vector<std::string>>;

    // ---- homing and seeking ----
    bool isHommingProjectile = false;
    bool isSeeker = false;
    bool targetOnScreenForSeeker = true;
    float waitTimeToSearchTarget = 0;

    // ---- tunnelling guard of physical projectiles ----
    bool useRaycastCheckingOnRigidbody = false;
    float customRaycastCheckingRate = 0;
    float customRaycastCheckingDistance = 0.1f;

    // ---- ray-cast shots ----
    bool useRayCastShoot = false;
    bool useRaycastShootDelay = false;
    float raycastShootDelay = 0;
    bool getDelayWithDistance = false;
    float delayWithDistanceSpeed = 0;
    float maxDelayWithDistance = 0;
    bool useFakeProjectileTrails = false;

    // ---- damage, speed and force ----
    float projectileDamage = 0;
    float projectileSpeed = 0;
    float impactForceApplied = 0;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    float forceMassMultiplier = 1;

    bool projectileWithAbility = false;

    // ---- sound, visuals and owner ----
    Ref<AudioClip> impactSoundEffect;
    Trelvik::Audio::AudioElement impactAudioElement;
    Ref<SceneObject> scorch;
    Ref<SceneObject> owner;
    Ref<SceneObject> projectileParticles;
    Ref<SceneObject> impactParticles;

    // ---- explosion ----
    bool isExplosive = false;
    bool isImplosive = false;
    float explosionForce = 0;
    float explosionRadius = 0;
    bool useExplosionDelay = false;
    float explosionDelay = 0;
    float explosionDamage = 0;
    bool pushCharacters = false;
    bool canDamageProjectileOwner = false;
    bool applyExplosionForceToVehicles = false;
    float explosionForceToVehiclesMultiplier = 0;
    bool searchClosestWeakSpot = false;
    bool killInOneShot = false;

    // ---- timers ----
    bool useDisableTimer = false;
    float noImpactDisableTimer = 0;
    float impactDisableTimer = 0;

    // ---- targets, scorch and decal ----
    bool useCustomIgnoreTags = false;
    StringList customTagsToIgnoreList = std::make_shared<std::vector<std::string>>();
    LayerMask targetToDamageLayer;
    LayerMask targetForScorchLayer;
    float scorchRayCastDistance = 0;
    int impactDecalIndex = 0;

    // ---- breaking through objects (beside the shared block) ----
    Vector3 forwardDirection;
    bool stopBreakThroughObjectsOnLayer = false;
    LayerMask layerToStopBreahtThroughObjects;

    // ---- mesh, remote events and damage options ----
    bool setProjectileMeshRotationToFireRotation = false;
    bool useRemoteEventOnObjectsFound = false;
    StringList remoteEventNameList = std::make_shared<std::vector<std::string>>();
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;

    // ---- pooling, owner damage and deflection ----
    bool projectilesPoolEnabled = false;
    int maxAmountOfPoolElementsOnWeapon = 0;
    bool allowDamageForProjectileOwner = false;

    // ---- slicing what is hit ----
    StringList bodyPartsSliceList = std::make_shared<std::vector<std::string>>();
    bool showSliceGizmo = false;
    bool activateRigidbodiesOnNewObjects = true;
    bool useGeneralProbabilitySliceObjects = false;
    float generalProbabilitySliceObjects = 0;
};
