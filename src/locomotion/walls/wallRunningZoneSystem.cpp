/*
 * Applies the zone's wall running settings to a tagged character that enters the trigger, and on
 * leaving restores its enabled setting and turns both automatic options off.
 */
#include "src/locomotion/walls/wallRunningZoneSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/walls/wallRunningSystem.h"

void wallRunningZoneSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!wallRunningZoneActive) return;
    SceneObject& object = other.sceneObject();
    if (!object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    // The cast also gives null when the registered behaviour is of another type, and the character
    // is then left unchanged.
    auto* runner =
        registry
            ? dynamic_cast<wallRunningSystem*>(registry->getWallRunningExternalControllerBehavior())
            : nullptr;
    if (!runner) return;
    if (isEnter) {
        // With the zone's flag off, this also ends a run in progress with the stop impulse.
        runner->setWallRunningEnabledState(wallRunningEnabled);
        runner->setAutoUseDownMovementOnWallRunningActiveState(
            autoUseDownMovementOnWallRunningActive);
        runner->setAutoUseStopWallRunningAfterDelayState(autoUseStopWallRunnigAfterDelay);
    } else {
        // Leaving restores the scene's setting, not the state before entering.
        runner->setOriginalWallRunningEnabledState();
        runner->setAutoUseDownMovementOnWallRunningActiveState(false);
        runner->setAutoUseStopWallRunningAfterDelayState(false);
    }
}
