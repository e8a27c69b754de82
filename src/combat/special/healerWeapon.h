// A beam weapon that works on the character or vehicle under the crosshair while fire is held.
// Heal mode gives health, fuel or energy (paid from the magazine when gathering is on); drain
// mode takes them (damage, fuel, energy), and with gathering puts what it took into the
// weapon's ammunition. One resource at a time; all four share one action clock.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class playerWeaponSystem;

class healerWeapon : public engine::Behaviour {
  public:
    // ---- settings ----
    LayerMask layer;
    bool canHeal = false;
    float healRate = 0;
    float healtAmount = 0;
    bool canDamage = false;
    float damageRate = 0;
    float damageAmount = 0;
    bool canRefillEnergy = false;
    float energyRate = 0;
    float energyAmount = 0;
    bool canRefillFuel = false;
    float fuelRate = 0;
    float fuelAmount = 0;
    bool canGatherHealth = false;
    bool canGatherEnergy = false;
    bool canGatherFuel = false;
    bool useWithVehicles = false;
    bool useWithCharacters = false;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    bool showDebugPrint = false;
    Ref<playerWeaponSystem> weaponManager;
    // The aim; the carrying weapon's camera when left empty.
    Ref<Transform> mainCameraTransform;

    // ---- run-time state ----
    bool searchingTargets = false;
    bool targetFound = false;
    Ref<SceneObject> currentHealthElement;
    Ref<SceneObject> currentObjectToCheck;
    bool healModeActive = true;
    float lastTime = 0;

    void downButtonAction();
    void upButtonAction();
    void changeMode();
    void setHealModeActiveState(bool state) { healModeActive = state; }
    void setCanHealState(bool state);
    void setCanDamageState(bool state);
    void setCanRefillEnergyState(bool state);
    void setCanRefillFuelState(bool state);
    void setCanGatherHealthState(bool state) { canGatherHealth = state; }
    void setCanGatherEnergyState(bool state) { canGatherEnergy = state; }
    void setCanGatherFuelState(bool state) { canGatherFuel = state; }
    void checkTarget(SceneObject* target);
    void changeTriggerState(bool found, SceneObject* target, float time);
    void stopUpdateCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task updateCoroutine();
    void initializeComponents();
    // One physics step: aim, then the action of the switched-on resource.
    void healStep();
    void aim();
    void healTarget();
    void drainTarget();
    void loseTarget() { changeTriggerState(false, nullptr, 0); }
    bool magazineEmpty() const;
    void pay(float amount);
    void refill(float amount);
    void setOnlySwitch(bool* chosen, bool state);
    engine::TaskHandle updateTask;
    bool componentsInitialized = false;
};
