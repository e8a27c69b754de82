// A trigger volume that tracks one occupant (the player, a vehicle or a computer-run
// character) and, at fixed rates while it stays inside, gives it or takes from it health,
// fuel or energy through the damage entry point.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class damageOrHealTrigger : public engine::Behaviour {
  public:
    bool useWithPlayer = false;
    bool useWithVehicles = false;
    bool useWithCharacters = false;
    std::vector<std::string> tagToAffectList;
    bool addAmountEnabled = false;
    bool removeAmountEnabled = false;
    bool canHeal = false;
    float healRate = 0;
    float healtAmount = 0;
    bool canRefillEnergy = false;
    float energyRate = 0;
    float energyAmount = 0;
    bool canRefillFuel = false;
    float fuelRate = 0;
    float fuelAmount = 0;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool applyValueAtOnce = false;

    // ---- run-time state ----
    Ref<SceneObject> player;
    Ref<SceneObject> objectWithHealth;
    bool objectInside = false;
    // The time of the last health tick (and the time tracking began).
    float lastTime = 0;
    float valueToAdd = 0;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void update() override;

    void changeTriggerState(bool inside, SceneObject* obj, float time);
    bool isInTagToAffectList(SceneObject* objectToCheck) const;

  private:
    // Each resource keeps its own clock and its own end: a tick of health does not hold back
    // the fuel, and a full tank does not stop the healing.
    float lastTimeFuel = 0;
    float lastTimeEnergy = 0;
    bool healthDone = false, fuelDone = false, energyDone = false;
    bool accepted(SceneObject& o) const;
    void stopTracking();
    void checkAllDone();
};
