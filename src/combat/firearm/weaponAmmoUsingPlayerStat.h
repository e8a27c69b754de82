// A weapon that spends a character stat (energy, for example) per shot instead of ammunition:
// bound to the weapon's fire callbacks.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerStatsSystem;

class weaponAmmoUsingPlayerStat : public engine::Behaviour {
  public:
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    std::string statToUseName;
    float amountToUsePerShoot = 0;

    // Spends `amountToUsePerShoot` of the stat; nothing without the character's stats.
    void useWeaponAmmo();
};
