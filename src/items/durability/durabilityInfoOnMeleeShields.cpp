#include "src/items/durability/durabilityInfoOnMeleeShields.h"

#include "engine/core/sceneObject.h"
#include "src/combat/melee/weapons/meleeShieldObjectSystem.h"

// A shield put away keeps the carrier it was given last, so its write-back still reaches that
// character's inventory.
void durabilityInfoOnMeleeShields::getMainCharacterGameObject() {
    auto* shield = sceneObject().getComponent<meleeShieldObjectSystem>();
    if (shield && shield->currentCharacter) mainCharacterGameObject = shield->currentCharacter;
}
