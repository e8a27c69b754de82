/*
 * Decides whether the switch button appears: without a character or a roster the answer is no.
 */
#include "src/ai/orders/customOrderBehaviorToSwitchCharacter.h"

#include "engine/core/transform.h"
#include "src/core/managers/playerCharactersManager.h"

bool customOrderBehaviorToSwitchCharacter::checkConditionToShowOrderButton(Transform* character) {
    if (!character) return false;
    playerCharactersManager* roster = mainPlayerCharactersManager.get();
    return roster && roster->isCharacterInList(&character->sceneObject());
}
