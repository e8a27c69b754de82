// The settings record of one firearm. Its `clipSize`, `remainAmmo` and `auxRemainAmmo` are also
// the live magazine, reserve and reserve shadow. Values come from scene data; the defaults are
// what a new record holds.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

struct weaponInfo {
    // ---- identity ----
    std::string Name;
    int numberKey = 0;

    // ---- shot kind and aim rays ----
    bool useRayCastShoot = false;
    bool useInfiniteRaycastDistance = true;
    float maxRaycastDistance = 200;
    bool checkIfSurfacesCloseToWeapon = false;
    float minDistanceToCheck = 2;
    bool useFakeProjectileTrails = false;
    bool fireWeaponForward = false;

    // ---- ammunition ----
    bool weaponUsesAmmo = true;
    int ammoPerClip = 0;
    bool removePreviousAmmoOnClip = false;
    bool infiniteAmmo = false;
    bool useRemainAmmoFromInventory = false;
    int remainAmmo = 0;
    int clipSize = 0;
    bool startWithEmptyClip = false;
    bool useAmmoLimit = false;
    int ammoLimit = 0;
    int auxRemainAmmo = 0;
    std::string ammoName;
    bool ignoreAnyWaitTimeOnReload = false;

    // ---- projectile kind and damage tags ----
    bool shootAProjectile = false;
    bool launchProjectile = false;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool searchClosestWeakSpot = false;
    bool killInOneShot = false;
    float impactForceApplied = 0;

    // ---- fire mode and projectile ----
    bool automatic = false;
    bool useBurst = false;
    int burstAmount = 0;
    float fireRate = 0;
    float projectileDamage = 0;
    float projectileSpeed = 0;
    int projectilesPerShoot = 0;

    // ---- spread (maximum scatter angles in degrees) ----
    bool useProjectileSpread = false;
    float thirdPersonSpreadAmountAiming = 0;
    float thirdPersonSpreadAmountNoAiming = 0;
    float firstPersonSpreadAmountAiming = 0;
    float firstPersonSpreadAmountNoAiming = 0;

    // ---- muzzles and shot push ----
    std::vector<Ref<engine::Transform>> projectilePosition;
    bool checkCrossingSurfacesOnCameraDirection = true;
    bool applyForceAtShoot = false;
    Vector3 forceDirection;
    float forceAmount = 0;

    // ---- mesh and animation ----
    Ref<SceneObject> weaponMesh;
    bool useFireAnimation = true;

    // ---- reload ----
    bool autoReloadWhenClipEmpty = true;
    float reloadTimeThirdPerson = 1;
    float reloadTimeFirstPerson = 1;
    bool useReloadDelayThirdPerson = false;
    float reloadDelayThirdPerson = 0;
    bool useReloadDelayFirstPerson = false;
    float reloadDelayFirstPerson = 0;
    bool usePreReloadDelayThirdPerson = false;
    float preReloadDelayThirdPerson = 0;
    bool usePreReloadDelayFirstPerson = false;
    float preReloadDelayFirstPerson = 0;

    // ---- callback lists ----
    bool useStartDrawAction = false;
    Event<> startDrawAction;
    bool useStopDrawAction = false;
    Event<> stopDrawAction;
    bool useStartDrawActionThirdPerson = false;
    Event<> startDrawActionThirdPerson;
    bool useStopDrawActionThirdPerson = false;
    Event<> stopDrawActionThirdPerson;
    bool useStartAimActionThirdPerson = false;
    Event<> startAimActionThirdPerson;
    bool useStopAimActionThirdPerson = false;
    Event<> stopAimActionThirdPerson;
    bool useReloadEvent = false;
    bool useReloadEventThirdPerson = false;
    Event<> reloadSingleWeaponThirdPersonEvent;
    bool useEventOnCancelReload = false;
    Event<> eventOnCancelReload;
};
