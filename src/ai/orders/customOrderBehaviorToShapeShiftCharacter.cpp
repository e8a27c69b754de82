/*
 * Turns the order into a single call on the character's controller manager, found through its
 * component registry; setRegularCharacter decides the direction.
 */
#include "src/ai/orders/customOrderBehaviorToShapeShiftCharacter.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/customCharacterControllerManager.h"

void customOrderBehaviorToShapeShiftCharacter::activateOrder(Transform* character) {
    if (!changeEnabled || !character) return;
    auto* registry = character->sceneObject().getComponent<playerComponentsManager>();
    customCharacterControllerManager* shapes =
        registry ? registry->getCustomCharacterControllerManager() : nullptr;
    if (!shapes) return;
    if (!setRegularCharacter)
        shapes->setCustomCharacterControllerState(customCharacterNameToConfigure);
    else if (shapes->isCustomCharacterControllerActive())
        shapes->disableCustomCharacterControllerState();
}
