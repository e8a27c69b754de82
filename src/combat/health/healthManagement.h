// The damage receiver: what characters, body-part colliders, vehicles and other damageable things
// answer when something damages, heals or asks about them. Every operation has a neutral default,
// so a receiver overrides only what applies to it. The base also owns one mechanism of its own:
// a one-shot damage pool per receiver.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleHUDManager;
class health;
struct healthWeakSpot;

class healthManagement : public engine::Behaviour {
  public:
    // The receiver's own damage pool.
    bool useHealthAmountOnSpot = false;
    float healhtAmountOnSpot = 0;
    bool killCharacterOnEmtpyHealthAmountOnSpot = false;
    // Destroys this receiver component when the pool runs out: the collider then takes no damage.
    bool removeComponentOnEmptyHealth = false;
    bool ignoreUseHealthAmountOnSpot = false;
    Event<> eventOnEmtpyHealthAmountOnSpot;
    bool healthAmountOnSpotEmpty = false;

    // ---- damage, healing, kills ----
    virtual void setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection,
                                               Vector3 damagePos, SceneObject* attacker,
                                               SceneObject* projectile, bool damageConstant,
                                               bool searchClosestWeakSpot, bool ignoreShield,
                                               bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                               bool canActivateReactionSystemTemporally,
                                               int damageReactionID, int damageTypeID) {}
    virtual float getCurrentHealthAmount() { return -1; }
    virtual bool isUseShieldActive() { return false; }
    virtual float getCurrentShieldAmount() { return 0; }
    virtual bool checkIfDeadWithHealthManagement() { return false; }
    virtual bool checkIfMaxHealthWithHealthManagement() { return false; }
    virtual void setDamageTargetOverTimeStateWithHealthManagement(
        float damageOverTimeDelay, float damageOverTimeDuration, float damageOverTimeAmount,
        float damageOverTimeRate, bool damageOverTimeToDeath, int damageTypeID) {}
    virtual void removeDamagetTargetOverTimeStateWithHealthManagement() {}
    virtual void sedateCharacterithHealthManagement(Vector3 position, float sedateDelay,
                                                    bool useWeakSpotToReduceDelay,
                                                    bool sedateUntilReceiveDamage,
                                                    float sedateDuration) {}
    virtual void setHealWithHealthManagement(float healAmount) {}
    virtual void setShieldWithHealthManagement(float shieldAmount) {}
    virtual float getCurrentHealthAmountWithHealthManagement() { return 0; }
    virtual float getMaxHealthAmountWithHealthManagement() { return 0; }
    virtual float getAuxHealthAmountWithHealthManagement() { return 0; }
    virtual void addAuxHealthAmountWithHealthManagement(float amount) {}
    virtual float getHealthAmountToPickWithHealthManagement(float amount) { return 0; }
    virtual void killCharacterWithHealthManagement(SceneObject* projectile, Vector3 direction,
                                                   Vector3 position, SceneObject* attacker,
                                                   bool damageConstant) {}
    virtual void killCharacterWithHealthManagement() {}

    // ---- what the receiver is and belongs to ----
    virtual Transform* getPlaceToShootWithHealthManagement() { return nullptr; }
    virtual SceneObject* getPlaceToShootGameObjectWithHealthManagement() { return nullptr; }
    // The short forms are what the receivers of other subsystems override; the long forms
    // answer them unless a receiver overrides the long form itself.
    virtual bool isCharacter() { return false; }
    virtual bool isCharacterWithHealthManagement() { return isCharacter(); }
    virtual bool isVehicle() { return false; }
    virtual bool isVehicleWithHealthManagement() { return isVehicle(); }
    virtual std::vector<healthWeakSpot>* getCharacterWeakSpotListWithHealthManagement() {
        return nullptr;
    }
    virtual bool isCharacterInRagdollState() { return false; }
    virtual Transform* getCharacterRootMotionTransform() { return nullptr; }
    virtual SceneObject* getCharacterOrVehicleWithHealthManagement() { return nullptr; }
    virtual void setFuelWithHealthManagement(float fuelAmount) {}
    virtual void removeFuelWithHealthManagement(float fuelAmount) {}
    virtual float getCurrentFuelAmountWithHealthManagement() { return 0; }
    virtual bool checkIfMaxFuelWithHealthManagement() { return false; }
    virtual SceneObject* getCharacter() { return nullptr; }
    virtual SceneObject* getCharacterWithHealthManagement() { return getCharacter(); }
    virtual SceneObject* getVehicle() { return nullptr; }
    virtual SceneObject* getVehicleWithHealthManagement() { return getVehicle(); }
    virtual vehicleHUDManager* getVehicleHUDManager() { return nullptr; }
    virtual vehicleHUDManager* getVehicleHUDManagerWithHealthManagement() {
        return getVehicleHUDManager();
    }
    virtual SceneObject* getVehicleDriverWithHealthManagement() { return nullptr; }
    virtual bool isVehicleBeingDrivenWithHealthManagement() { return false; }
    virtual bool checkIfDetectSurfaceBelongToVehicleWithHealthManagement(Collider* surfaceFound) {
        return false;
    }
    virtual bool checkIfWeakSpotListContainsTransform(Transform* transformToCheck) { return false; }
    virtual bool checkIfWeakSpotListContainsTransformWithHealthManagement(
        Transform* transformToCheck) {
        return checkIfWeakSpotListContainsTransform(transformToCheck);
    }
    virtual void setEnergyWithHealthManagement(float energyAmount) {}
    virtual void removeEnergyWithHealthManagement(float energyAmount) {}
    virtual float getCurrentEnergyAmountWithHealthManagement() { return 0; }
    virtual bool checkIfMaxEnergyWithHealthManagement() { return false; }
    virtual int getDecalImpactIndexWithHealthManagement() { return -1; }

    // ---- aim point, block, reactions ----
    // The aim point attackers aim at, lowered while the character crouches.
    virtual void changePlaceToShootPosition(bool state) {}
    virtual void setPlaceToShootPositionOffset(float newValue) {}
    virtual void setPlaceToShootLocalPosition(Vector3 newValue) {}
    virtual bool isDead() { return false; }
    virtual void setBlockDamageActiveState(bool state) {}
    virtual bool isBlockDamageActiveState() { return false; }
    virtual void setBlockDamageProtectionAmount(float newValue) {}
    virtual void setBlockDamageRangleAngleState(bool useMaxBlockRangeAngleValue,
                                                float maxBlockRangeAngleValue) {}
    virtual void setHitReactionBlockIDValue(int newBlockID) {}
    virtual void updateSliderOffset(float value) {}
    virtual void updateOriginalSliderOffset() {}
    virtual void setIgnoreParryActiveState(bool state) {}

    // ---- weak spots ----
    virtual bool characterHasWeakSpotListWithHealthManagement() { return false; }
    virtual bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
        Vector3 collisionPosition, const std::vector<std::string>& weakSpotNameList,
        float maxDistanceToWeakSpot) {
        return false;
    }
    virtual Vector3 getClosestWeakSpotPositionToPositionWithHealthManagement(
        Vector3 positionToCheck, const std::vector<std::string>& weakListNameToCheck,
        bool checkWeakListName, float maxDistanceToBodyPart) {
        return Vector3(-1, -1, -1);
    }

    // ---- the receiver's own pool ----
    // Once its pool ran out with `removeComponentOnEmptyHealth`, the receiver takes nothing
    // more and the entry point looks past it, also in the frame before it is gone.
    bool isBeingRemoved() const { return removeComponentOnEmptyHealth && healthAmountOnSpotEmpty; }
    // Takes `damageAmount` from the pool; when it runs out (once): the event, the empty mark,
    // the kill and the removal of this component, as configured.
    virtual void checkHealthAmountOnSpot(float damageAmount);
    virtual void setUseHealthAmountOnSpotState(bool state) { useHealthAmountOnSpot = state; }
    virtual void setIgnoreUseHealthAmountOnSpot(bool state) { ignoreUseHealthAmountOnSpot = state; }

    // ---- character state ----
    virtual void killCharacterIfCurrentlyDrivingVehicle() {}
    virtual void explodeVehicleIfCharacterCurrentlyDriving() {}
    virtual void setPlayerMenuActiveState(bool state) {}
    // Pauses or resumes the hit reactions of the receiver's character.
    virtual void setDamageReactionPausedState(bool state) {}
    virtual std::vector<Collider*>* getDamageReceiverColliderList() { return nullptr; }
    virtual void setIgnoreWeakSpotsActiveState(bool state) {}
};
