#include "src/items/durability/durabilityInfoOnMeleeWeapons.h"

#include "engine/core/sceneObject.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"

void durabilityInfoOnMeleeWeapons::getMainCharacterGameObject() {
    SceneObject* carrier = nullptr;
    if (auto* attack = sceneObject().getComponent<grabPhysicalObjectMeleeAttackSystem>())
        carrier = attack->currentCharacter.get();
    // A weapon grabbed but not yet drawn by a melee runner knows its holder only as the grabbed
    // object's player.
    if (!carrier)
        if (auto* physical = sceneObject().getComponent<grabPhysicalObjectSystem>())
            carrier = physical->currentPlayer.get();
    if (carrier) mainCharacterGameObject = carrier;
}
