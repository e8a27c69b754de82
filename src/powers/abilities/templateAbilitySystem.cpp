/*
 * Restates the base class's wheel flags and neutral cooldown multiplier at construction.
 */
#include "src/powers/abilities/templateAbilitySystem.h"

templateAbilitySystem::templateAbilitySystem() {
    addAbilityToUIWheelActive = true;
    abilityVisibleOnWheelSelection = true;
    abilityCanBeShownOnWheelSelection = true;
    coolDownMultiplier = 1;
}
