/*
 * Switches the character it is given to a named custom controller or, with setRegularCharacter on,
 * back to the regular one.
 */
#include "src/character/states/setCustomCharacterStateTriggerSystem.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/customCharacterControllerManager.h"

void setCustomCharacterStateTriggerSystem::checkCustomCharacterToActivate(SceneObject* character) {
    if (!triggerEnabled || !character) return;
    auto* registry = character->getComponent<playerComponentsManager>();
    if (!registry) return;
    customCharacterControllerManager* manager = registry->getCustomCharacterControllerManager();
    if (!manager) return;
    // The way back is requested only while a custom controller is active, so a regular character
    // is left untouched.
    if (!setRegularCharacter)
        manager->setCustomCharacterControllerState(customCharacterNameToConfigure);
    else if (manager->isCustomCharacterControllerActive())
        manager->disableCustomCharacterControllerState();
}
