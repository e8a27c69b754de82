/*
 * Reacts to objects crossing the volume by changing the button activator and the remote activator
 * of the character they belong to. Both trigger callbacks go through checkTriggerInfo, which
 * filters the object by tag or layer, finds the activators through the character's components, and
 * then applies the enter or the exit settings.
 */
#include "src/actions/sharedActionZoneTrigger.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/actions/playerActionSystem.h"
#include "src/actions/sharedActionButtonActivator.h"
#include "src/actions/sharedActionSystemRemoteActivator.h"
#include "src/character/playerComponentsManager.h"

const engine::MessageTable* sharedActionZoneTrigger::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setSharedActionZoneTriggerEnabledState",
                 &sharedActionZoneTrigger::setSharedActionZoneTriggerEnabledState);
    return &table;
}

// Six significant digits at most: "push" with 2.5 seconds gives "push;2.5". The buffer holds only
// the number, so the length of the name does not matter.
std::string sharedActionZoneTrigger::offerString(const std::string& name, bool useTimer,
                                                 float seconds) {
    if (!useTimer) return name;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(seconds));
    return name + ";" + buffer;
}

void sharedActionZoneTrigger::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other.sceneObject(), true);
}

void sharedActionZoneTrigger::onTriggerExit(Collider& other) {
    checkTriggerInfo(other.sceneObject(), false);
}

void sharedActionZoneTrigger::checkTriggerInfo(SceneObject& object, bool isEnter) {
    if (!sharedActionZoneTriggerEnabled) return;
    // One matching filter is enough. With both filters switched off nothing passes, so the volume
    // ignores every object.
    const bool byTag =
        useTagList && std::find(tagList.begin(), tagList.end(), object.tag()) != tagList.end();
    // The mask has one bit per layer: layer 3 is tested with 1 << 3 = 8.
    const bool byLayer = useLayerMask && (layerMask.value & (1 << object.layer())) != 0;
    if (!byTag && !byLayer) return;
    auto* registry = object.getComponent<playerComponentsManager>();
    playerActionSystem* runner = registry ? registry->getPlayerActionSystem() : nullptr;
    sharedActionButtonActivator* button =
        runner ? runner->mainSharedActionButtonActivator.get() : nullptr;
    if (!button) return;
    sharedActionSystemRemoteActivator* remote = runner->mainSharedActionSystemRemoteActivator.get();
    const auto offer = [&](const std::string& name, bool useTimer, float seconds) {
        if (button->buttonActivatorEnabled) {
            button->buttonActive = true;
            button->eventOnEnableActivator.invoke();
        }
        // The name is stored even when the activator is disabled; only the activation and its
        // event depend on that flag.
        button->setSharedActionName(offerString(name, useTimer, seconds));
    };
    if (isEnter) {
        if (enableSharedActionRemoteActivatorOnTriggerEnter)
            offer(sharedActionZoneNameOnEnter, useSharedActionTimerOnEnter,
                  sharedActionTimerOnEnter);
        if (setCustomSharedActionNameOnEnter && remote)
            remote->setCustomSharedActionNameToUse(customSharedActionNameOnEnter);
        return;
    }
    if (setSharedActionZoneOnExit)
        offer(sharedActionZoneNameOnExit, useSharedActionTimerOnExit, sharedActionTimerOnExit);
    // Runs after the exit offer, so when both options are on the new name stays but the button
    // ends up inactive.
    if (disableSharedActionRemoteActivatorOnTriggerExit && button->buttonActivatorEnabled) {
        button->buttonActive = false;
        button->eventOnDisableActivator.invoke();
    }
    if (removeCustomSharedActionNameOnExit && remote) remote->removeCustomSharedActionName();
}
