/*
 * Turns trigger contact with a zone into calls on the gravity wall run of the object that touched
 * it. Entry and exit both arrive in checkTriggerInfo, which filters by the zone flag and the tag,
 * reaches the wall run through the object's component registry, and then applies the entry or the
 * exit settings.
 */
#include "src/powers/gravityBoots/gravityWallRunTriggerSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/gravityBoots/gravityWallRunSystem.h"

const engine::MessageTable* gravityWallRunTriggerSystem::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable());
    return &table;
}

void gravityWallRunTriggerSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!wallRunningZoneActive) return;
    SceneObject& object = other.sceneObject();
    if (object.tag() != tagToCheck) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    gravityWallRunSystem* wallRun = registry ? registry->getGravityWallRunSystem() : nullptr;
    if (!wallRun) return;
    if (isEnter) {
        if (stopWallRunningOnEnter) {
            wallRun->enableOrDisableWalkWallExternally(false, false);
            return;
        }
        // The multiplier and the forced state are handed over before the switch-on, so the wall
        // run already has them when it is enabled.
        if (setNewAnimSpeedMultiplierOnWallRun)
            wallRun->setAnimSpeedMultiplierOnWallRunValue(animSpeedMultiplierOnWallRun);
        if (setForceWalkWallActiveExternally) wallRun->setForceWalkWallActiveExternallyState(true);
        wallRun->enableOrDisableWalkWallExternally(true, activateRunAction);
        return;
    }
    if (stopWallRunningOnExit) wallRun->enableOrDisableWalkWallExternally(false, false);
    if (setNewAnimSpeedMultiplierOnWallRun) wallRun->setOriginalAnimSpeedMultiplierOnWallRunValue();
    // Cleared on exit even when this zone did not set it.
    wallRun->setForceWalkWallActiveExternallyState(false);
}
