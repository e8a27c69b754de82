/*
 * Turns contact with a trigger volume into calls on the climber of the character that touched it.
 * Entry and exit share one method, which filters by the zone's switch and tag, finds the climber
 * through the character's component registry, then switches its climb check on or off. On entry,
 * the automatic grab comes only after the check is on.
 */
#include "src/locomotion/freeClimb/freeClimbZoneSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"

void freeClimbZoneSystem::checkTriggerInfo(Collider& col, bool isEnter) {
    if (!climbZoneActive) return;
    SceneObject& object = col.sceneObject();
    if (!object.compareTag(tagToCheck)) return;
    // Stored on exit as well and before the climber is looked up, so it is the last tagged object
    // to touch the zone, not proof that someone is inside.
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    auto* climber =
        registry
            ? dynamic_cast<freeClimbSystem*>(registry->getFreeClimbExternalControllerBehavior())
            : nullptr;
    if (!climber) return;
    if (isEnter) {
        if (!activateClimbCheckOnTriggerEnter) return;
        climber->setCheckIfDetectClimbActiveState(true);
        if (!activateClimbStateAutomaticallyOnEnter) return;
        playerController* motor = climber->mainPlayerController.get();
        // Without a controller the ground test is skipped and the grab goes ahead.
        if (climbAutomaticallyOnlyIfPlayerOnAir && motor && motor->isPlayerOnGround()) return;
        climber->activateGrabSurface();
    } else if (stopClimbOnTriggerExit) {
        climber->setCheckIfDetectClimbActiveState(false);
    }
}
