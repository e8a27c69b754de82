/*
 * Makes each call one fixed-size spend of the named stat, guarding against missing stats.
 */
#include "src/combat/firearm/weaponAmmoUsingPlayerStat.h"

#include "src/progression/playerStatsSystem.h"

void weaponAmmoUsingPlayerStat::useWeaponAmmo() {
    if (playerStatsSystem* stats = mainPlayerStatsSystem.get())
        stats->usePlayerStat(statToUseName, amountToUsePerShoot);
}
