// A collider of a vehicle that can be hit: it scales arriving damage by its own multiplier (an
// armoured or a weak part) and forwards every damage call, heal, refill and query to the
// vehicle's state hub. A part may carry hit points of its own: emptied, it can destroy the whole
// vehicle or stop passing damage on.
#pragma once

#include "src/combat/health/healthManagement.h"
#include "src/prelude.h"

class vehicleHUDManager;

class vehicleDamageReceiver : public healthManagement {
  public:
    float damageMultiplier = 1;
    Ref<SceneObject> vehicle;
    Ref<vehicleHUDManager> hudManager;

    // Stores the vehicle and its hub; the hub's part builder calls it.
    void setVehicle(SceneObject* vehicleGameObject, vehicleHUDManager* currentVehicleHUDManager);
    vehicleHUDManager* getHUDManager() const { return hudManager.get(); }

    // ---- forwarders to the hub ----
    void setDamage(float amount, Vector3 fromDirection, Vector3 damagePos, SceneObject* bulletOwner,
                   SceneObject* projectile, bool damageConstant, bool searchClosestWeakSpot,
                   bool damageCanBeBlocked);
    void setHeal(float amount);
    // Forwarded to the hub: its solid colliders ignore the collider, or collide with it again.
    void ignoreCollisionWithSolidVehicleColliderList(Collider* colliderToIgnore, bool state);
    float getMaxHealthAmount();
    float getAuxHealthAmount();
    void addAuxHealthAmount(float amount);
    float getCurrentFuelAmount();
    float getMaxFuelAmount();
    void getFuel(float amount);
    void removeFuel(float amount);
    void getEnergy(float amount);
    void removeEnergy(float amount);
    float getCurrentEnergyAmount();
    float getMaxEnergyAmount();
    float getAuxEnergyAmount();
    void addAuxEnergyAmount(float amount);
    void destroyVehicle();
    bool isVehicleDestroyed();
    int getDecalImpactIndex();
    // Damage over time reaches the hub unscaled.
    void setDamageTargetOverTimeState(float delay, float duration, float amount, float rate,
                                      bool toDeath, int damageTypeID);
    void removeDamagetTargetOverTimeState();
    void setDamageTargetOverTimeStateWithHealthManagement(float delay, float duration, float amount,
                                                          float rate, bool toDeath,
                                                          int damageTypeID) override {
        setDamageTargetOverTimeState(delay, duration, amount, rate, toDeath, damageTypeID);
    }
    void removeDamagetTargetOverTimeStateWithHealthManagement() override {
        removeDamagetTargetOverTimeState();
    }

    // ---- the damage receiver's answers ----
    void setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                                       SceneObject* attacker, SceneObject* projectile,
                                       bool damageConstant, bool searchClosestWeakSpot,
                                       bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked,
                                       bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
    float getCurrentHealthAmount() override;
    bool checkIfDeadWithHealthManagement() override;
    bool checkIfMaxHealthWithHealthManagement() override;
    void setHealWithHealthManagement(float healAmount) override { setHeal(healAmount); }
    float getCurrentHealthAmountWithHealthManagement() override { return getCurrentHealthAmount(); }
    float getMaxHealthAmountWithHealthManagement() override { return getMaxHealthAmount(); }
    float getAuxHealthAmountWithHealthManagement() override { return getAuxHealthAmount(); }
    void addAuxHealthAmountWithHealthManagement(float amount) override {
        addAuxHealthAmount(amount);
    }
    float getHealthAmountToPickWithHealthManagement(float amount) override;
    void killCharacterWithHealthManagement(SceneObject*, Vector3, Vector3, SceneObject*,
                                           bool) override {
        destroyVehicle();
    }
    void killCharacterWithHealthManagement() override { destroyVehicle(); }
    Transform* getPlaceToShootWithHealthManagement() override;
    SceneObject* getPlaceToShootGameObjectWithHealthManagement() override;
    bool isVehicleWithHealthManagement() override;
    SceneObject* getCharacterOrVehicleWithHealthManagement() override { return vehicle.get(); }
    void setFuelWithHealthManagement(float amount) override { getFuel(amount); }
    void removeFuelWithHealthManagement(float amount) override { removeFuel(amount); }
    float getCurrentFuelAmountWithHealthManagement() override { return getCurrentFuelAmount(); }
    bool checkIfMaxFuelWithHealthManagement() override;
    SceneObject* getVehicleWithHealthManagement() override { return vehicle.get(); }
    vehicleHUDManager* getVehicleHUDManagerWithHealthManagement() override {
        return hudManager.get();
    }
    SceneObject* getVehicleDriverWithHealthManagement() override;
    void setEnergyWithHealthManagement(float amount) override { getEnergy(amount); }
    void removeEnergyWithHealthManagement(float amount) override { removeEnergy(amount); }
    float getCurrentEnergyAmountWithHealthManagement() override { return getCurrentEnergyAmount(); }
    bool checkIfMaxEnergyWithHealthManagement() override;
    int getDecalImpactIndexWithHealthManagement() override { return getDecalImpactIndex(); }
};
