/*
 * Passes a zone's settings to the climbing system of a character that enters the trigger, and puts
 * the defaults back when it leaves. The character is recognised by tag, and its climbing system is
 * reached through its component registry.
 */
#include "src/locomotion/ledges/ledgeZoneSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"

void ledgeZoneSystem::checkTriggerInfo(Collider& col, bool isEnter) {
    if (!ledgeZoneActive) return;
    SceneObject& object = col.sceneObject();
    // An empty tag matches nothing, so such a zone has no effect as a trigger.
    if (tagToCheck.empty() || !object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    if (!registry) return;
    climbLedgeManager = registry->getClimbLedgeSystem();
    climbLedgeSystem* climber = climbLedgeManager.get();
    if (!climber) return;
    // A zone that forbids grabbing switches only that setting; its ray lengths and other flags are
    // not applied.
    if (avoidPlayerGrabLedge) {
        climber->setAvoidPlayerGrabLedgeValue(isEnter);
        return;
    }
    if (isEnter) {
        climber->setLedgeZoneFoundState(true);
        climber->setNewRaycastDistance(climbLedgeForwardRayDistance, climbLedgeDownRayDistance,
                                       checkDownRaycastOffset);
        climber->setCanClimbCurrentLedgeZoneState(ledgeZoneCanBeClimbed);
        // Written directly, so unlike the ray distances these two apply even when the climber has
        // checkForLedgeZonesActive off.
        climber->canCheckForHangFromLedgeOnGround = canCheckForHangFromLedgeOnGround;
        climber->onlyHangFromLedgeIfPlayerIsNotMoving = onlyHangFromLedgeIfPlayerIsNotMoving;
        climber->setCanGrabAnySurfaceOnAirActiveState(canGrabAnySurfaceOnAirActive);
    } else {
        climber->setLedgeZoneFoundState(false);
        climber->setOriginalRaycastDistance();
        climber->setCanClimbCurrentLedgeZoneState(true);
        climber->canCheckForHangFromLedgeOnGround = true;
        climber->setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue();
        climber->setCanGrabAnySurfaceOnAirActiveState(true);
    }
}
