/*
 * Presets three wheel flags to true and a cooldown multiplier of 1.
 */
#include "src/powers/templateAbilitySystem.h"

templateAbilitySystem::templateAbilitySystem() {
    addAbilityToUIWheelActive = true;
    abilityVisibleOnWheelSelection = true;
    abilityCanBeShownOnWheelSelection = true;
    coolDownMultiplier = 1;
}
