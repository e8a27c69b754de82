/*
 * Unlocks the ability named by abilityName for the finding character. The check requires an
 * abilities system, reached through the character's playerComponentsManager; the confirmation
 * looks it up again, enables the ability, marks the skill and removes the pickup.
 */
#include "src/items/pickupKinds/abilityPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"

namespace {

playerAbilitiesSystem* abilitiesOf(SceneObject* character) {
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getPlayerAbilitiesSystem() : nullptr;
}

}  // namespace

bool abilityPickup::checkIfCanBePicked() {
    // Nothing is reserved here, so repeating the check has no effect on the pickup.
    canPickCurrentObject = mainPickupObject && abilitiesOf(characterFinder()) != nullptr;
    return canPickCurrentObject;
}

void abilityPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    SceneObject* character = characterFinder();
    // The abilities system answers the enable request by name; one without that ability ignores
    // it.
    if (playerAbilitiesSystem* abilities = abilitiesOf(character))
        abilities->sceneObject().sendMessage("enableAbilityByName", abilityName);
    if (character) QRN_Utils::setUnlockStateOnSkill(&character->transform(), abilityName, true);
    // Other characters unlock silently; for the player, an ability named Dash reads "Dash
    // Unlocked".
    if (finderIsPlayer) announce(abilityName + " Unlocked");
    mainPickupObject->removePickupFromLevel();
}
