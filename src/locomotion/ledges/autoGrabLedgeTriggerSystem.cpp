/*
 * Passes a tagged collider's entry on to the climbLedgeSystem of the same character, together with
 * the transform to grab; a missing components manager or climber ends the call quietly.
 */
#include "src/locomotion/ledges/autoGrabLedgeTriggerSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"

void autoGrabLedgeTriggerSystem::checkTriggerInfo(Collider& col, bool isEnter) {
    if (!ledgeZoneActive) return;
    SceneObject& object = col.sceneObject();
    // An empty tag matches no one here, so an unconfigured trigger stays inert.
    if (tagToCheck.empty() || !object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    if (!registry) return;
    climbLedgeManager = registry->getClimbLedgeSystem();
    climbLedgeSystem* climber = climbLedgeManager.get();
    if (!climber) return;
    if (isEnter)
        climber->activateGrabToSurfaceActionExternally(true, ledgeTransform.get());
    else
        climber->activateGrabToSurfaceActionExternally(false, nullptr);
}
