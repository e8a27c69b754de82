// The static damage facade that every attacker calls: it finds the target's damage receiver
// (the first `healthManagement` on that very object) and hands it the hit, kill or query.
// A target without a receiver is not an error: the operation returns its neutral answer.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

class vehicleHUDManager;
class healthManagement;
class playerController;
class playerWeaponsManager;
class vehicleWeaponSystem;
struct healthWeakSpot;
namespace engine {
class AudioSource;
}

class applyDamage {
  public:
    // ---- damage, kill, damage over time, sedation ----
    static void checkHealth(SceneObject* projectile, SceneObject* objectToDamage,
                            float damageAmount, Vector3 direction, Vector3 position,
                            SceneObject* projectileOwner, bool damageConstant,
                            bool searchClosestWeakSpot, bool ignoreShield,
                            bool ignoreDamageInScreen, bool damageCanBeBlocked,
                            bool canActivateReactionSystemTemporally, int damageReactionID,
                            int damageTypeID);
    // The same; true when a receiver was found.
    static bool checkCanBeDamaged(SceneObject* projectile, SceneObject* objectToDamage,
                                  float damageAmount, Vector3 direction, Vector3 position,
                                  SceneObject* projectileOwner, bool damageConstant,
                                  bool searchClosestWeakSpot, bool ignoreShield,
                                  bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                  bool canActivateReactionSystemTemporally, int damageReactionID,
                                  int damageTypeID);
    // Damage from the outside NPC package: world forward, at the character's position.
    static void checkToDamageQRNCharacterExternally(float damageAmount,
                                                    SceneObject* characterToDamage,
                                                    SceneObject* attacker);
    static void killCharacter(SceneObject* projectile, SceneObject* objectToDamage,
                              Vector3 direction, Vector3 position, SceneObject* attacker,
                              bool damageConstant);
    static void killCharacter(SceneObject* objectToDamage);
    static void setDamageTargetOverTimeState(SceneObject* objectToDamage, float damageOverTimeDelay,
                                             float damageOverTimeDuration,
                                             float damageOverTimeAmount, float damageOverTimeRate,
                                             bool damageOverTimeToDeath, int damageTypeID);
    static void removeDamagetTargetOverTimeState(SceneObject* objectToDamage);
    static void sedateCharacter(SceneObject* objectToDamage, Vector3 position, float sedateDelay,
                                bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage,
                                float sedateDuration);

    // ---- queries answered by the receiver ----
    static bool checkIfDead(SceneObject* objectToCheck);
    static bool checkIfDeadOnObjectChilds(SceneObject* objectToCheck);
    static bool checkIfMaxHealth(SceneObject* objectToCheck);
    static float getCurrentHealthAmount(SceneObject* character);
    static float getMaxHealthAmount(SceneObject* character);
    static float getAuxHealthAmount(SceneObject* character);
    static void addAuxHealthAmount(SceneObject* character, float amount);
    static healthManagement* getHealthManagement(SceneObject* objectToDamage);
    static bool objectCanBeDamaged(SceneObject* objectToCheck);
    static Transform* getPlaceToShoot(SceneObject* objectToDamage);
    static SceneObject* getPlaceToShootGameObject(SceneObject* objectToDamage);
    static bool isCharacter(SceneObject* objectToCheck);
    static bool isVehicle(SceneObject* objectToCheck);
    static SceneObject* getCharacterOrVehicle(SceneObject* objectToCheck);
    static SceneObject* getCharacter(SceneObject* objectToCheck);
    static SceneObject* getVehicle(SceneObject* objectToCheck);
    static vehicleHUDManager* getVehicleHUDManager(SceneObject* objectToCheck);
    static SceneObject* getVehicleDriver(SceneObject* objectToCheck);
    static std::vector<healthWeakSpot>* getCharacterWeakSpotList(SceneObject* objectToCheck);
    static bool characterHasWeakSpotList(SceneObject* objectToCheck);
    // Whether the object's damage receiver lists `weakSpot` as a weak spot; false without one.
    static bool checkIfWeakSpotListContainsTransform(SceneObject* objectToCheck,
                                                     Transform* weakSpot);
    static bool checkIfDamagePositionIsCloseEnoughToWeakSpotByName(
        SceneObject* objectToCheck, Vector3 collisionPosition,
        const std::vector<std::string>& weakSpotNameList, float maxDistanceToWeakSpot);
    static Vector3 getClosestWeakSpotPositionToPosition(
        SceneObject* objectToCheck, Vector3 positionToCheck,
        const std::vector<std::string>& weakListNameToCheck, bool checkWeakListName,
        float maxDistanceToBodyPart);
    static bool isCharacterInRagdollState(SceneObject* character);
    static Transform* getCharacterRootMotionTransform(SceneObject* character);
    static float getCurrentFuelAmount(SceneObject* vehicle);
    static bool checkIfMaxFuel(SceneObject* vehicle);

    // ---- character operations that do not use the receiver ----
    static playerController* getPlayerControllerComponent(SceneObject* objectToCheck);
    // -1 without a character controller.
    static float getCharacterHeight(SceneObject* objectToCheck);
    static bool isUsingGenericModelActive(SceneObject* objectToCheck);
    // Only for a dead character with a registry.
    static void resurrectCharacter(SceneObject* character);
    static void killCharacterIfCurrentlyDrivingVehicle(SceneObject* objectToCheck);
    static void activateGetOffFromVehicleIfDriving(SceneObject* objectToCheck);
    static void explodeVehicleIfCharacterCurrentlyDriving(SceneObject* objectToCheck);
    // Player cameras locked on a target that just died release it.
    static void checkIfPlayerIsLookingAtDeadTarget(Transform* deadTarget, Transform* placeToShoot);
    static SceneObject* getCharacterFromPlaceToShoot(Transform* placeToShoot);

    // ---- characters around, sounds, grabbed objects (applyDamageCharacters.cpp) ----
    // A character's or a vehicle's named sound source; null for a null object or an unknown
    // name.
    static engine::AudioSource* getAudioSource(SceneObject* objectToCheck,
                                               const std::string& audioSourceName);
    // Calls the player's remote event of that name with the target's transform.
    static void sendCharacterAroundToAdd(SceneObject* currentPlayer, Transform* targetToAdd,
                                         const std::string& sendCharacterAroundToAddName);
    static void sendCharacterAroundToRemove(SceneObject* currentPlayer, Transform* targetToRemove,
                                            const std::string& sendCharacterAroundToRemoveName);
    // An object let go by a holder standing in a zero-gravity room stays in that room: it is
    // registered with it and floats (its body's gravity off).
    static void checkGravityRoomForGrabbedObject(SceneObject* grabbedObject,
                                                 SceneObject* playerControllerGameObject);

    // ---- vehicle commands (applyDamageCharacters.cpp) ----
    // Each finds the vehicle's central component and, when there is one, passes the command on.
    static void ejectAllPassengersFromVehicle(SceneObject* objectToCheck);
    static void setVehicleInteractionTriggerState(SceneObject* objectToCheck, bool state);
    static void activateSelfDestructionOnVehicleExternally(SceneObject* objectToCheck,
                                                           float newSelfDestructDelayTime);
    static void setNewVehicleGravityForce(SceneObject* objectToCheck, float newGravityForce);
    static void setOriginalGravityForce(SceneObject* objectToCheck);
    static void setReducedVehicleSpeed(SceneObject* objectToCheck,
                                       float reducedVehicleSpeedMultiplier);
    // The radius of the vehicle component on the object itself; -1 without one.
    static float getVehicleRadius(SceneObject* objectToCheck);

    // ---- pushes, impact bodies and sticking (applyDamagePush.cpp) ----
    // The body an impact on the object pushes: never a living player's limb, an enemy's or
    // friend's limb only while in ragdoll, a vehicle part's vehicle; null when none.
    static Rigidbody* applyForce(SceneObject* objectToCheck);
    static bool canApplyForce(SceneObject* objectToCheck);
    static bool isRagdollActive(SceneObject* objectToCheck);
    static bool checkIfCharacterCanBePushedOnExplosions(SceneObject* character);
    static void pushCharacter(SceneObject* character, Vector3 direction);
    static void pushCharacterWithoutForce(SceneObject* character);
    // Down until released: the character's get-up is paused.
    static void pushCharacterWithoutForceAndPauseGetUp(SceneObject* character);
    static void pushRagdoll(SceneObject* character, Vector3 direction);
    static void pushAnyCharacter(SceneObject* character, float pushCharacterForce,
                                 float pushCharacterRagdollForce, Vector3 direction);
    // The layers of the ragdoll's body colliders in list order; null without a ragdoll.
    static std::vector<int>* getBodyColliderLayerList(SceneObject* character);
    static void setBodyColliderLayerList(SceneObject* character,
                                         const std::vector<int>& newLayerList);
    static void setBodyColliderLayerList(SceneObject* character, int newLayer);
    // Whether the object was attached to a body part.
    static bool attachObjectToSurfaceFound(Transform* surfaceFound, Transform* objectToAttach,
                                           Vector3 positionToCheck, bool checkRagdoll,
                                           Vector3 customObjectToAttachPosition);
    static void checkParentToAssign(Transform* objectToCheck, Transform* newParent);
    static bool setObjectParentOnDetectedSurface(Transform* objectToSet, bool attachToLimbs,
                                                 Transform* surfaceDetected,
                                                 bool ignoreCollisionsOnObjects);

    // ---- inventory (applyDamageInventory.cpp) ----
    // Gives a catalogue item to the character's inventory. What does not fit is dropped as
    // pickups at the position (scattered within `maxRadiusToInstantiate`, pushed by `forceAmount`
    // away from it) when `spawnObjectIfNotEnoughSpaceOnInventory` is set and either
    // `spawnAllInventoryObjects` is set or the inventory is not full. With
    // `onlyRefillCertainAmountOfInventoryObjectAmount` only what is missing up to the amount is
    // given. A missing character or name is a warning.
    // True when the object was stored.
    static bool giveInventoryObjectToCharacter(
        SceneObject* character, const std::string& inventoryObjectName, int inventoryObjectAmount,
        Transform* positionToInstantiateInventoryObjectPickup, float forceAmount,
        float maxRadiusToInstantiate, engine::ForceMode inventoryObjectForceMode, float forceRadius,
        bool spawnAllInventoryObjects, bool onlyRefillCertainAmountOfInventoryObjectAmount,
        bool spawnObjectIfNotEnoughSpaceOnInventory);
    // True when the slots were added; false (with a warning) without a character.
    static bool addInventoryExtraSpace(SceneObject* character, int amount);

    // ---- resources given and taken (applyDamageResources.cpp) ----
    // Each looks its component up on the given object (or through its registry where a
    // character's part answers); a missing component does nothing or answers 0.
    static void setHeal(float healAmount, SceneObject* objectToHeal);
    static void setShield(float shieldAmount, SceneObject* objectToAddAmount);
    static void setEnergy(float energyAmount, SceneObject* objectToRecharge);
    static void removeEnergy(float energyAmount, SceneObject* objectToRecharge);
    static void setFuel(float fuelAmount, SceneObject* vehicle);
    static void removeFuel(float fuelAmount, SceneObject* vehicle);
    static void setStamina(float staminaAmount, SceneObject* objectToAddAmount,
                           bool refillFullStamina);
    static void setOxygen(float oxygenAmount, SceneObject* objectToAddAmount);
    static void refillFullOxygen(SceneObject* character);
    static void setMoney(float moneyAmount, SceneObject* objectToAddAmount,
                         bool useMoneyRandomRange, Vector2 moneyRandomRange);
    static void setExperience(float experienceAmount, SceneObject* objectToAddAmount,
                              Transform* objectTransform, bool useExperienceRandomRange,
                              Vector2 experienceRandomRange);
    static void setExperienceMultiplier(float experienceMultiplierAmount,
                                        SceneObject* objectToAddAmount,
                                        float experienceMultiplierDuration);
    static void setSkillPoints(float skillPointsAmount, SceneObject* objectToAddAmount);
    static void increaseInventoryBagWeight(float weightToIncrease, SceneObject* objectToAddAmount);
    static void increaseStrengthAmountAndUpdateStat(float strengthToIncrease,
                                                    SceneObject* objectToAddAmount);
    static float getCurrentEnergyAmount(SceneObject* character);
    static float getMaxEnergyAmount(SceneObject* character);
    static float getAuxEnergyAmount(SceneObject* character);
    static void addAuxEnergyAmount(SceneObject* character, float amount);
    static bool checkIfMaxEnergy(SceneObject* character);
    static float getMaxFuelAmount(SceneObject* vehicle);
    static float getAuxFuelAmount(SceneObject* vehicle);
    static void addAuxFuelAmount(SceneObject* vehicle, float amount);

    // Amount to pick: how much of `amount` the owner still has room for. That much is reserved
    // at once in the owner's auxiliary counter (so a second offer in the same frame sees less
    // room) and returned; 0 when nothing fits.
    static float getHealthAmountToPick(SceneObject* character, float amount);
    static float getShieldAmountToPick(SceneObject* character, float amount);
    static float getStaminaAmountToPick(SceneObject* character, float amount);
    static float getOxygenAmountToPick(SceneObject* character, float amount);
    static float getEnergyAmountToPick(SceneObject* character, float amount);
    static float getFuelAmountToPick(SceneObject* vehicle, float amount);
    static int getPlayerWeaponAmmoAmountToPick(playerWeaponsManager* weaponsManager,
                                               const std::string& weaponName, int ammoAmuntToAdd);
    static int getVehicleWeaponAmmoAmountToPick(vehicleWeaponSystem* weaponsManager,
                                                const std::string& weaponName, int ammoAmuntToAdd);

    // ---- explosions and noise (applyDamageExplosion.cpp, applyDamageNoise.cpp) ----
    static void setExplosion(
        Vector3 explosionPosition, float explosionRadius, bool userLayerMask,
        LayerMask layerToSearch, SceneObject* explosionOwner, bool canDamageProjectileOwner,
        SceneObject* projectileGameObject, bool killObjectsInRadius, bool isExplosive,
        bool isImplosive, float explosionDamage, bool pushCharacters,
        bool applyExplosionForceToVehicles, float explosionForceToVehiclesMultiplier,
        float explosionForce, engine::ForceMode forceMode, bool checkObjectsInsideExplosionOwner,
        Transform* explosionOwnerTransform, bool ignoreShield, bool checkForRemoteEventsOnObject,
        const std::string& remoteEventNameToActivate, int damageTypeID, bool damageTargetOverTime,
        float damageOverTimeDelay, float damageOverTimeDuration, float damageOverTimeAmount,
        float damageOverTimeRate, bool damageOverTimeToDeath, bool removeDamageOverTimeState,
        bool damageCanBeBlocked, bool searchClosestWeakSpot);
    static void sendNoiseSignal(float noiseRadius, Vector3 noisePosition, LayerMask noiseLyaer,
                                float noiseDecibels, bool forceNoiseDetection,
                                bool showNoiseDetectionGizmo, int noiseID);
    static SceneObject* sendNoiseSignalToClosestAI(float noiseRadius, Vector3 noisePosition,
                                                   LayerMask noiseLyaer, float noiseDecibels,
                                                   bool forceNoiseDetection,
                                                   bool showNoiseDetectionGizmo, int noiseID);
    // The target a seeker shot homes on: the closest living candidate of the tags, on screen when
    // asked, with nothing standing between the shot and its aim point; null when none is left.
    static SceneObject* setSeekerProjectileInfo(
        Vector3 shootPosition, const std::vector<std::string>& tagToLocate,
        bool usingScreenSpaceCamera, bool targetOnScreenForSeeker, Camera* mainCamera,
        LayerMask targetToDamageLayer, Vector3 attackerPosition,
        bool checkIfAttackerLocatedOnRaycast, Collider* attackerCollider);
};
