/*
 * Turns trigger contacts into starting and stopping the swim of the character that touched the
 * zone. Entry registers the zone with the character's swim component and activates it; exit
 * removes the zone and stops the swim once the component's list is empty. Optional remote events
 * on the character follow either change.
 */
#include "src/locomotion/swimTriggerSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/physics/waterSurfaceSystem.h"
#include "src/locomotion/swimSystem.h"

void swimTriggerSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!swimZoneActive) return;
    SceneObject& object = other.sceneObject();
    // A zone with no tag set reacts to nobody.
    if (tagToCheck.empty() || !object.compareTag(tagToCheck)) return;
    auto* registry = object.getComponent<playerComponentsManager>();
    // The cast gives null when the registered behaviour is of another type, and the contact is
    // then ignored.
    auto* swimmer = registry
                        ? dynamic_cast<swimSystem*>(registry->getSwimExternalControllerBehavior())
                        : nullptr;
    if (!swimmer) return;
    currentPlayer = &object;
    if (!mainTrigger) mainTrigger = sceneObject().getComponent<Collider>();
    Collider* trigger = mainTrigger.get();
    if (isEnter) {
        // The zone's data is handed over before activation, because starting to swim works out the
        // depth from it.
        swimmer->addSwimTrigger(trigger);
        swimmer->setSwimZoneTransform(swimZoneTransform.get());
        swimmer->setSwimTrigger(trigger);
        if (updateSurfaceTransformDynamically)
            swimmer->setCurrentWaterSurfaceSystem(mainWaterSurfaceSystem.get());
        swimmer->setSwimSystemActivestate(true);
    } else {
        swimmer->removeSwimTrigger(trigger);
        // Overlapping zones keep the character swimming until it has left all of them.
        if (swimmer->isSwimTriggerListEmpty()) {
            // The swim is stopped while the zone references are still set; they are cleared
            // afterwards.
            swimmer->setSwimSystemActivestate(false);
            swimmer->setSwimZoneTransform(nullptr);
            swimmer->setSwimTrigger(nullptr);
            swimmer->setCurrentWaterSurfaceSystem(nullptr);
        }
    }
    // Raised for each zone left, even when another zone keeps the character swimming.
    checkRemoteEvents(isEnter, object);
}

void swimTriggerSystem::checkRemoteEvents(bool state, SceneObject& object) {
    if (!useRemoteEvents) return;
    if (state ? !useRemoteEventOnSwimStart : !useRemoteEventOnSwimEnd) return;
    auto* remote = object.getComponent<remoteEventSystem>();
    if (!remote) return;
    for (const auto& name : state ? remoteEventNameListOnSwimStart : remoteEventNameListOnSwimEnd)
        remote->callRemoteEvent(name);
}
