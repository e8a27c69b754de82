/*
 * Marks the ability as available on the selection wheel and sets its cooldown multiplier to 1.
 */
#include "src/powers/abilities/playerGravitySystem.h"

playerGravitySystem::playerGravitySystem() {
    addAbilityToUIWheelActive = true;
    abilityVisibleOnWheelSelection = true;
    abilityCanBeShownOnWheelSelection = true;
    coolDownMultiplier = 1;
}
