/*
 * Runs one named interaction per request and keeps track of the players inside the trigger.
 * activateInteraction picks an entry and passes its index to confirmActivateInteraction, directly
 * or through the delayedInteraction task, and confirmActivateInteraction fires the callbacks. The
 * trigger callbacks maintain playerList, which the disabling methods use to take the object off
 * the listed players' device lists. Two flags gate new requests: interactionPauseActive can be
 * switched both ways, while interactionEnabled, once cleared by disableEntireMultipleInteraction,
 * is not set again by a method of this class.
 */
#include "src/devices/multipleInteractionSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/physics/collider.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/usingDevicesSystem.h"

void multipleInteractionSystem::activateInteraction(const std::vector<std::string>& names,
                                                    SceneObject* character) {
    if (!interactionEnabled || interactionPauseActive) return;
    if (showDebugPrint) {
        Debug::log("Sending interaction signal from " +
                   (character ? character->name() : std::string()));
        for (const std::string& name : names) Debug::log(name);
    }
    for (std::size_t i = 0; i < interactionInfoList.size(); ++i) {
        const interactionInfo& info = interactionInfoList[i];
        // The order of interactionInfoList decides between several matches, not the order of
        // names: with entries Open and Lock and names {Lock, Open}, Open runs. A disabled entry is
        // passed over, so a later enabled match can still run.
        if (!info.interactionEnabled ||
            std::find(names.begin(), names.end(), info.Name) == names.end())
            continue;
        if (!info.useDelayOnInteraction) {
            confirmActivateInteraction(i, character);
        } else {
            // One handle holds the pending delay, so a new delayed request replaces a waiting one
            // and its delay starts from zero.
            stopActivateInteractionCoroutine();
            delayCoroutine = startTask(delayedInteraction(i, character));
        }
        return;
    }
}

// The character is taken by value because the task outlives the call that started it, and a
// coroutine keeps its own copy of such a parameter across the wait.
engine::Task multipleInteractionSystem::delayedInteraction(std::size_t interaction,
                                                           Ref<SceneObject> character) {
    co_await engine::waitForSeconds(interactionInfoList[interaction].delayToActivateInteraction);
    confirmActivateInteraction(interaction, character.get());
}

void multipleInteractionSystem::confirmActivateInteraction(std::size_t interaction,
                                                           SceneObject* character) {
    // The list is public and can change during a delay, so the index is checked before use.
    if (interaction >= interactionInfoList.size()) return;
    interactionInfo& info = interactionInfoList[interaction];
    info.eventToSendCharacter.invoke(character);
    info.eventOnInteraction.invoke();
    if (showDebugPrint) Debug::log("Sending interaction signal for " + info.Name);
    usingDevicesSystem* user = character ? character->getComponent<usingDevicesSystem>() : nullptr;
    // disableDeviceTrigger takes precedence and includes the removal from the device list, so
    // removeDeviceFromUsingDeviceSystemOnUse matters only when it is off. This step touches the
    // acting character's list alone, not those of other players in playerList.
    if (info.disableDeviceTrigger) {
        if (Collider* c = mainCollider.get()) c->setEnabled(false);
        if (mainInteractionObject) mainInteractionObject->setTag("Untagged");
        if (user) user->removeDeviceFromList(mainInteractionObject.get());
    } else if (info.removeDeviceFromUsingDeviceSystemOnUse && user) {
        user->removeDeviceFromList(mainInteractionObject.get());
    }
    if (info.useRemoteEventsOnCharacter && character)
        if (auto* remote = character->getComponent<remoteEventSystem>())
            for (const std::string& name : info.remoteEventNameList) remote->callRemoteEvent(name);
}

void multipleInteractionSystem::stopActivateInteractionCoroutine() {
    stopTask(delayCoroutine);
}

void multipleInteractionSystem::onTriggerEnter(Collider& other) {
    SceneObject* o = &other.sceneObject();
    if (!o->compareTag(playerTag)) return;
    const bool listed = std::any_of(playerList.begin(), playerList.end(),
                                    [&](const Ref<SceneObject>& p) { return p.get() == o; });
    // A repeated entry neither adds a second element nor fires the event again, which is why
    // onTriggerExit needs to erase just one.
    if (listed) return;
    playerList.push_back(o);
    if (useEventOnTriggerEnter) eventOnTriggerEnter.invoke(o);
}

void multipleInteractionSystem::onTriggerExit(Collider& other) {
    SceneObject* o = &other.sceneObject();
    if (!o->compareTag(playerTag)) return;
    const auto found = std::find_if(playerList.begin(), playerList.end(),
                                    [&](const Ref<SceneObject>& p) { return p.get() == o; });
    if (found == playerList.end()) return;
    playerList.erase(found);
    if (useEventOnTriggerExit) eventOnTriggerExit.invoke(o);
}

void multipleInteractionSystem::removeDeviceFromPlayerList() {
    for (const Ref<SceneObject>& player : playerList)
        if (player)
            if (auto* user = player->getComponent<usingDevicesSystem>())
                user->removeDeviceFromList(mainInteractionObject.get());
}

void multipleInteractionSystem::setMainColliderEnabledState(bool state) {
    if (Collider* c = mainCollider.get(); c && c->enabled() != state) c->setEnabled(state);
}

void multipleInteractionSystem::enableOrDisableInteraction(bool state) {
    // Once interactionEnabled is false this does nothing, so a pause can be lifted here but a full
    // shutdown cannot.
    if (!interactionEnabled) return;
    interactionPauseActive = !state;
    if (!state) removeDeviceFromPlayerList();
    setMainColliderEnabledState(state);
    if (showDebugPrint)
        Debug::log(std::string("enableOrDisableInteraction ") + (state ? "True" : "False"));
}

void multipleInteractionSystem::disableInteractionIfActive() {
    if (!interactionPauseActive) enableOrDisableInteraction(false);
}

void multipleInteractionSystem::removeDeviceFromListAndDisableInteraction() {
    removeDeviceFromPlayerList();
    // The tag changed here is that of the object carrying this component, whereas
    // confirmActivateInteraction retags mainInteractionObject.
    sceneObject().setTag("Untagged");
}

void multipleInteractionSystem::disableEntireMultipleInteraction() {
    if (!interactionEnabled) return;
    // This must come before interactionEnabled is cleared: enableOrDisableInteraction returns at
    // once when the flag is false, and the main collider would stay on.
    enableOrDisableInteraction(false);
    interactionEnabled = false;
    removeDeviceFromListAndDisableInteraction();
}

const engine::MessageTable* multipleInteractionSystem::messageTable() const {
    using self = multipleInteractionSystem;
    // Built once, on the first call, from the base class table plus these entries; being static,
    // it stays valid behind the returned pointer.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("stopActivateInteractionCoroutine", &self::stopActivateInteractionCoroutine)
            .add("setInteractionPauseActiveState", &self::setInteractionPauseActiveState)
            .add("removeDeviceFromPlayerList", &self::removeDeviceFromPlayerList)
            .add("setMainColliderEnabledState", &self::setMainColliderEnabledState)
            .add("enableOrDisableInteraction", &self::enableOrDisableInteraction)
            .add("disableInteractionIfActive", &self::disableInteractionIfActive)
            .add("removeDeviceFromListAndDisableInteraction",
                 &self::removeDeviceFromListAndDisableInteraction)
            .add("disableEntireMultipleInteraction", &self::disableEntireMultipleInteraction);
    return &table;
}
