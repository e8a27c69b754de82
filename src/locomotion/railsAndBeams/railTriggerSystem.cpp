/*
 * Hands a rail to the character that enters the volume and takes it back on exit. Both trigger
 * callbacks run through checkTriggerInfo, which finds the character's rail behavior through its
 * component registry, switches it, then fires the remote events and sets the permission to
 * reverse.
 */
#include "src/locomotion/railsAndBeams/railTriggerSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/BezierSpline.h"
#include "src/locomotion/railsAndBeams/railSystem.h"

void railTriggerSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!railZoneActive) return;
    SceneObject& object = other.sceneObject();
    if (!object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    // The cast gives null when the registry holds a behavior of another type, and the character is
    // then left alone.
    auto* rail = registry ? dynamic_cast<railSystem*>(registry->getRailExternalControllerBehavior())
                          : nullptr;
    if (!rail) return;
    if (isEnter) {
        rail->setCurrentSpline(railSpline.get());
        rail->setCurrentBezierDuration(bezierDuration);
        // Spline and duration are handed over first, so the rail already has its path when it is
        // switched on.
        rail->setRailSystemActivestate(true);
    } else {
        rail->setRailSystemActivestate(false);
        rail->setCurrentSpline(nullptr);
    }
    if (useRemoteEvents)
        if (remoteEventSystem* events = registry->mainRemoteEventSystem.get()) {
            if (isEnter && useRemoteEventOnStart)
                for (const std::string& name : remoteEventNameListOnStart)
                    events->callRemoteEvent(name);
            if (!isEnter && useRemoteEventOnEnd)
                for (const std::string& name : remoteEventNameListOnEnd)
                    events->callRemoteEvent(name);
        }
    // Entry imposes this rail's setting, and exit restores the character's own stored one.
    if (setCanChangeDirectionEnabled) {
        if (isEnter)
            rail->setCanChangeDirectionEnabledState(canChangeDirectionEnabled);
        else
            rail->setOriginalCanChangeDirectionEnabled();
    }
}
