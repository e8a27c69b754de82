/*
 * Applies the configured state, duration and amount through the characterPropertiesSystem that the
 * object's playerComponentsManager supplies; a null object, a disabled component or a failed
 * lookup ends the call with no effect.
 */
#include "src/character/states/setCharacterAffectedState.h"

#include "engine/core/sceneObject.h"
#include "src/character/characterPropertiesSystem.h"
#include "src/character/playerComponentsManager.h"

void setCharacterAffectedState::checkObjectDetected(SceneObject* objectToDamage) {
    if (!affectStateEnabled || !objectToDamage) return;
    playerComponentsManager* registry = objectToDamage->getComponent<playerComponentsManager>();
    if (!registry) return;
    characterPropertiesSystem* properties = registry->getCharacterPropertiesSystem();
    if (!properties) return;
    properties->activateStateAffected(characterStateAffectedName, stateDuration, stateAmount);
}
