// What the fire-weapon manager does with its weapons on death, on theft and in turn-based combat.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "src/prelude.h"

struct playerWeaponsManagerDeathState {
    bool turnBasedCombatActionActive = false;
    bool weaponsCanBeStolenFromCharacter = true;
    bool useEventOnWeaponStolen = false;
    Event<> eventOnWeaponStolen;
    bool dropCurrentWeaponWhenDie = false;
    bool dropAllWeaponsWhenDie = false;
    bool dropWeaponsOnlyIfUsing = false;
    bool ignoreDropWeaponOnDeath = false;
    bool drawWeaponWhenResurrect = false;
    // Each listed firearm's (reload-delay, ammunition) ignore flags before turn-based mode.
    std::vector<std::pair<bool, bool>> flagsBeforeTurnBasedCombat;

    bool isTurnBasedCombatActionActive() const { return turnBasedCombatActionActive; }
    bool canWeaponsBeStolenFromCharacter() const { return weaponsCanBeStolenFromCharacter; }
    void setCanWeaponsBeStolenFromCharacter(bool state) { weaponsCanBeStolenFromCharacter = state; }
    void checkEventOnWeaponStolen() {
        if (useEventOnWeaponStolen) eventOnWeaponStolen.invoke();
    }
    void setIgnoreDropWeaponOnDeathState(bool state) { ignoreDropWeaponOnDeath = state; }
    bool isDrawWeaponWhenResurrectActive() const { return drawWeaponWhenResurrect; }
};
