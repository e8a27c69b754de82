// The shot record of a power: built from the power's settings on its first shot and reused by
// later ones, so each shot hands the projectile the same record with only the aim renewed.
#include <memory>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/powers/otherPowers.h"

namespace {

// Copies the list into storage of its own, so later edits to the source list do not reach a record
// that is already built.
projectileInfo::StringList shared(const std::vector<std::string>& list) {
    return std::make_shared<std::vector<std::string>>(list);
}

}  // namespace

// Works on the current power and does nothing without one. While newProjectileInfoCreated stays
// true, a changed setting does not reach the record: a power damage of 20 built under a multiplier
// of 1.5 is stored as 30 and stays 30 on later calls.
void otherPowers::setProjectileInfo() {
    Powers* power = getCurrentPower();
    if (!power) return;
    // A reference, so the writes below land in the power's own record and last until the next
    // shot.
    projectileInfo& p = power->newProjectileInfo;
    if (!power->newProjectileInfoCreated) {
        // A read-only view of the same power: settings are read through w and the record is
        // written through p, so a swapped assignment fails to compile.
        const Powers& w = *power;
        // Starts from defaults, so a rebuild keeps nothing from an earlier build in a group whose
        // switch is now off.
        p = projectileInfo{};
        p.isHommingProjectile = w.isHommingProjectile;
        p.isSeeker = w.isSeeker;
        p.targetOnScreenForSeeker = w.targetOnScreenForSeeker;
        p.waitTimeToSearchTarget = w.waitTimeToSearchTarget;
        p.useRayCastShoot = w.useRayCastShoot;
        p.useRaycastCheckingOnRigidbody = w.useRaycastCheckingOnRigidbody;
        p.customRaycastCheckingRate = w.customRaycastCheckingRate;
        p.customRaycastCheckingDistance = w.customRaycastCheckingDistance;
        // The cast does no range check, so the power's value has to correspond to an
        // engine::ForceMode.
        p.forceMode = static_cast<engine::ForceMode>(w.forceMode);
        p.impactForceApplied = w.impactForceApplied;
        p.impactForceToVehiclesMultiplier = w.impactForceToVehiclesMultiplier;
        p.applyImpactForceToVehicles = w.applyImpactForceToVehicles;
        p.projectileWithAbility = w.projectileWithAbility;
        p.impactSoundEffect = w.impactSoundEffect;
        p.impactAudioElement = w.impactAudioElement;
        p.projectileSpeed = w.projectileSpeed;
        p.scorch = w.scorch;
        p.scorchRayCastDistance = w.scorchRayCastDistance;
        p.projectileParticles = w.projectileParticles;
        p.impactParticles = w.impactParticles;
        p.isExplosive = w.isExplosive;
        p.isImplosive = w.isImplosive;
        p.useExplosionDelay = w.useExplosionDelay;
        p.explosionDelay = w.explosionDelay;
        p.pushCharacters = w.pushCharacters;
        p.explosionForce = w.explosionForce;
        p.explosionRadius = w.explosionRadius;
        p.explosionDamage = w.explosionDamage;
        p.canDamageProjectileOwner = w.canDamageProjectileOwner;
        p.applyExplosionForceToVehicles = w.applyExplosionForceToVehicles;
        p.explosionForceToVehiclesMultiplier = w.explosionForceToVehiclesMultiplier;
        p.searchClosestWeakSpot = w.searchClosestWeakSpot;
        p.killInOneShot = w.killInOneShot;
        p.useDisableTimer = w.useDisableTimer;
        p.noImpactDisableTimer = w.noImpactDisableTimer;
        p.impactDisableTimer = w.impactDisableTimer;
        p.impactDecalIndex = w.impactDecalIndex;
        p.launchProjectile = w.launchProjectile;
        p.adhereToSurface = w.adhereToSurface;
        p.adhereToLimbs = w.adhereToLimbs;
        p.ignoreSetProjectilePositionOnImpact = w.ignoreSetProjectilePositionOnImpact;
        p.useGravityOnLaunch = w.useGravityOnLaunch;
        p.useGraivtyOnImpact = w.useGraivtyOnImpact;
        p.damageTypeID = w.damageTypeID;
        p.damageCanBeBlocked = w.damageCanBeBlocked;
        p.projectileCanBeDeflected = w.projectileCanBeDeflected;
        // The multiplier in force when the record is built.
        p.projectileDamage = w.projectileDamage * generalAttackDamageMultiplier;
        // The owner is the object carrying this component. blackHoleProjectile reads the owner
        // from its projectileInfo when it deals damage.
        p.owner = &sceneObject();
        // The target layer and ignore tags come from the component's shoot settings and not from
        // the power, so they do not vary with the power selected.
        p.targetToDamageLayer = shootsettings.targetToDamageLayer;
        p.useCustomIgnoreTags = shootsettings.useCustomIgnoreTags;
        p.customTagsToIgnoreList = shared(shootsettings.customTagsToIgnoreList);
        p.targetForScorchLayer = targetForScorchLayer;
        p.projectilesPoolEnabled = projectilesPoolEnabled;
        p.maxAmountOfPoolElementsOnWeapon = maxAmountOfPoolElementsOnWeapon;
        // The groups below keep the record's own defaults unless their switch is on.
        if (w.breakThroughObjects) {
            p.breakThroughObjects = true;
            p.infiniteNumberOfImpacts = w.infiniteNumberOfImpacts;
            p.numberOfImpacts = w.numberOfImpacts;
            p.canDamageSameObjectMultipleTimes = w.canDamageSameObjectMultipleTimes;
            p.ignoreNewRotationOnProjectileImpact = w.ignoreNewRotationOnProjectileImpact;
            p.canBreakThroughArmorSurface = w.canBreakThroughArmorSurface;
            p.breakThroughArmorSurfacePriorityValue = w.breakThroughArmorSurfacePriorityValue;
        }
        // With the switch off, the delay, duration, amount and rate set on the power are not
        // copied, and editing them leaves the record unchanged.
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
        // This switch is separate from pushCharacters, which is copied above without a condition.
        if (w.pushCharacter) {
            p.pushCharacter = true;
            p.pushCharacterForce = w.pushCharacterForce;
            p.pushCharacterRagdollForce = w.pushCharacterRagdollForce;
        }
        if (w.useRemoteEventOnObjectsFound) {
            p.useRemoteEventOnObjectsFound = true;
            p.remoteEventNameList = shared(w.remoteEventNameList);
        }
        // Independent of the previous switch: a power can use either event, both or neither. This
        // one carries a single name, so no shared list is needed.
        if (w.useRemoteEventOnObjectsFoundOnExplosion) {
            p.useRemoteEventOnObjectsFoundOnExplosion = true;
            p.remoteEventNameOnExplosion = w.remoteEventNameOnExplosion;
        }
        // The reaction fields hang on this switch too: damageReactionID reaches the record only
        // when the shield is ignored.
        if (w.ignoreShield) {
            p.ignoreShield = true;
            p.canActivateReactionSystemTemporally = w.canActivateReactionSystemTemporally;
            p.damageReactionID = w.damageReactionID;
        }
        // The body part list is copied only for slicing powers; for others the record keeps its
        // default and no list is allocated.
        if (w.sliceObjectsDetected) {
            p.sliceObjectsDetected = true;
            p.layerToSlice = w.layerToSlice;
            p.useBodyPartsSliceList = w.useBodyPartsSliceList;
            p.bodyPartsSliceList = shared(w.bodyPartsSliceList);
            p.maxDistanceToBodyPart = w.maxDistanceToBodyPart;
            p.randomSliceDirection = w.randomSliceDirection;
        }
        // Set once all groups are copied. Clearing it elsewhere makes the next call rebuild the
        // whole record from the settings.
        power->newProjectileInfoCreated = true;
    }
    // Outside the build block, so the aim is renewed on reused records as well. Without a camera
    // transform the direction already in the record stays.
    if (engine::Transform* camera = mainCameraTransform.get())
        p.forwardDirection = camera->forward();
}
