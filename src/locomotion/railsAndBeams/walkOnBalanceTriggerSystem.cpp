/*
 * Puts a character on the beam's path when it enters the volume and takes it off on exit.
 * checkTriggerInfo finds the balance behavior through the character's registry, gives it parent
 * and path, switches it, and then fires the remote events for that direction.
 */
#include "src/locomotion/railsAndBeams/walkOnBalanceTriggerSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/locomotion/groundModes/simpleWaypointSystem.h"
#include "src/locomotion/railsAndBeams/walkOnBalanceSystem.h"

void walkOnBalanceTriggerSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!movementZoneActive) return;
    SceneObject& object = other.sceneObject();
    if (!object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    auto* beam = registry ? dynamic_cast<walkOnBalanceSystem*>(
                                registry->getWalkOnBalanceExternaControllerBehavior())
                          : nullptr;
    if (!beam) return;
    if (isEnter) {
        // Without an assigned parent the trigger's own transform is used, and it is kept for later
        // entries.
        if (!playerParentTransform) playerParentTransform = &transform();
        beam->setSetPlayerAsChildStateState(setPlayerAsChild, playerParentTransform.get());
        // Parent and path come before activation, which checks the waypoints and refuses to start
        // without them.
        beam->setCurrentWaypoint(mainSimpleWaypointSystem.get());
        beam->setMovementSystemActivestate(true);
        if (setJumpOnEndState) beam->setJumpOnEndState(jumpOnEndState);
    } else {
        // Parenting is switched off first, so a character still on the beam is not handed back
        // to its previous parent here.
        beam->setSetPlayerAsChildStateState(false, nullptr);
        beam->setMovementSystemActivestate(false);
        beam->setCurrentWaypoint(nullptr);
        // Exit puts the end impulse back on, so a beam that does not set it starts from true.
        beam->setJumpOnEndState(true);
    }
    if (useRemoteEvents)
        if (remoteEventSystem* events = registry->mainRemoteEventSystem.get()) {
            // The events depend on crossing the volume, not on whether the walk really started.
            const auto& names = isEnter ? remoteEventNameListOnStart : remoteEventNameListOnEnd;
            if (isEnter ? useRemoteEventOnStart : useRemoteEventOnEnd)
                for (const std::string& name : names) events->callRemoteEvent(name);
        }
}
