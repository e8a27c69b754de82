/*
 * Holds a playable action's entries and the list of characters in reach of it, and passes requests
 * on to each character's own playerActionSystem, found through its playerComponentsManager. A
 * character is registered by setPlayerActionActive and released by setPlayerActionDeactivate,
 * which also fire the inside and outside events. The current entry is chosen by an index kept
 * within the list. The remaining methods fire optional events, remember how to put a moved object
 * back, or edit the entries.
 */
#include "src/actions/actionSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"

namespace {

playerComponentsManager* registryOf(SceneObject* character) {
    return character ? character->getComponent<playerComponentsManager>() : nullptr;
}

// Null when the character is null, has no registry, or the registry has no runner, so callers need
// a single test.
playerActionSystem* runnerOf(SceneObject* character) {
    playerComponentsManager* registry = registryOf(character);
    return registry ? registry->getPlayerActionSystem() : nullptr;
}

}  // namespace

const engine::MessageTable* actionSystem::messageTable() const {
    // Built once, on the first call, and shared by all instances. It starts from the base class's
    // table so that the inherited messages still work.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setPlayerActionActive", &actionSystem::setPlayerActionActive)
            .add("setPlayerActionDeactivate", &actionSystem::setPlayerActionDeactivate)
            .add("activateCustomAction", &actionSystem::activateCustomAction)
            .add("setIgnorePlayerListValue", &actionSystem::setIgnorePlayerListValue)
            .add("setCustomActionTransform", &actionSystem::setCustomActionTransform)
            .add("clearPlayerList", &actionSystem::clearPlayerList)
            .add("removePlayerFromList", &actionSystem::removePlayerFromList)
            .add("disableAction", &actionSystem::disableAction)
            .add("destroyAction", &actionSystem::destroyAction)
            .add("increaseCurrentActionInfoIndex", &actionSystem::increaseCurrentActionInfoIndex)
            .add("decreaseCurrentActionInfoIndex", &actionSystem::decreaseCurrentActionInfoIndex)
            .add("setCurrentActionInfoIndex", &actionSystem::setCurrentActionInfoIndex)
            .add("resetCurrentActionInfoIndex", &actionSystem::resetCurrentActionInfoIndex)
            .add("checkEventOnEnableActionObject", &actionSystem::checkEventOnEnableActionObject)
            .add("checkEventOnDisableActionObject", &actionSystem::checkEventOnDisableActionObject)
            .add("inputPlayCurrentAnimation",
                 static_cast<void (actionSystem::*)()>(&actionSystem::inputPlayCurrentAnimation))
            .add("inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList",
                 &actionSystem::inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList)
            .add("checkResetObjectPositionAndParentAfterAction",
                 &actionSystem::checkResetObjectPositionAndParentAfterAction);
    return &table;
}

// Null makes the next activation fall back to this object's own transform.
void actionSystem::setCustomActionTransform(Transform* newTransform) {
    actionTransform = newTransform;
}

bool actionSystem::isPlayerInList(SceneObject* player) const {
    // Null is turned away first, because an entry whose character is gone also reads as null and
    // would match.
    return player && std::any_of(playerList.begin(), playerList.end(),
                                 [player](const Ref<SceneObject>& p) { return p.get() == player; });
}

void actionSystem::removePlayerFromList(SceneObject* player) {
    // Passing null clears out the entries whose character is gone.
    std::erase_if(playerList, [player](const Ref<SceneObject>& p) { return p.get() == player; });
}

// Lists the character, then offers this action to its runner. A character without a registry or
// runner stays listed but is offered nothing. With ignorePlayerList set, the list and the inside
// event are skipped, so repeated calls reach the runner each time.
void actionSystem::setPlayerActionActive(SceneObject* playerDetected) {
    if (!playerDetected) return;
    if (!ignorePlayerList) {
        if (isPlayerInList(playerDetected)) return;
        // Fires for the first character to enter an empty list, before it is added, so a handler
        // still sees the list empty.
        if (useEventsOnPlayerInsideOutside && playerList.empty()) eventOnPlayerInside.invoke();
        playerList.emplace_back(playerDetected);
    }
    playerComponentsManager* registry = registryOf(playerDetected);
    if (!registry) return;
    // The fallback is stored, so later calls keep it until another transform is set.
    if (!actionTransform) actionTransform = &transform();
    playerActionSystem* runner = registry->getPlayerActionSystem();
    if (!runner) return;
    if (showDebugPrint) {
        Debug::log("Sending action to player action system " +
                       (actionInfoList.empty() ? std::string() : actionInfoList.front().Name),
                   this);
    }
    runner->setPlayerActionActive(this);
}

void actionSystem::setPlayerActionDeactivate(SceneObject* playerDetected) {
    if (!playerDetected) return;
    if (!ignorePlayerList) {
        if (!isPlayerInList(playerDetected)) return;
        // Removed before the runner is told: if the runner calls back here for the same character,
        // the list check above ends that call.
        removePlayerFromList(playerDetected);
    }
    if (playerActionSystem* runner = runnerOf(playerDetected))
        runner->setPlayerActionDeactivate(this);
    // Waits for the last one to leave: with two characters listed, the first release fires nothing
    // and the second fires the event.
    if (!ignorePlayerList && useEventsOnPlayerInsideOutside && playerList.empty())
        eventOnPlayerOutside.invoke();
}

void actionSystem::activateCustomAction(SceneObject* playerDetected) {
    // The flag stays on after this call, so later activations and releases bypass the list too,
    // until something turns it off.
    if (!disableIgnorePlayerListChange) ignorePlayerList = true;
    setPlayerActionActive(playerDetected);
}

// Takes this object off each listed character's devices, releases the character, and then turns
// the trigger collider off.
void actionSystem::disableAction() {
    // The list shrinks while each character is released: work on the characters listed when
    // the call began.
    const std::vector<Ref<SceneObject>> listed = playerList;
    for (const Ref<SceneObject>& ref : listed) {
        SceneObject* character = ref.get();
        if (!character) continue;
        if (auto* devices = character->getComponent<usingDevicesSystem>())
            devices->removeDeviceFromList(&sceneObject());
        setPlayerActionDeactivate(character);
    }
    // A character destroyed meanwhile cannot be released; it must not stay listed either.
    std::erase_if(playerList, [](const Ref<SceneObject>& p) { return !p; });
    // Looked up when not assigned, and kept for the next call. An object without a collider is
    // left as it is.
    if (!mainTrigger) mainTrigger = sceneObject().getComponent<Collider>();
    if (Collider* trigger = mainTrigger.get()) trigger->setEnabled(false);
}

void actionSystem::destroyAction() {
    for (actionInfo& entry : actionInfoList) {
        // Objects that an entry attaches to another parent may no longer sit below this one, so
        // they are destroyed by themselves. Entries without the flag keep their object.
        if (!entry.setObjectParent) continue;
        if (Transform* object = entry.objectToSetParent.get())
            engine::Object::destroy(&object->sceneObject());
    }
    engine::Object::destroy(&sceneObject());
}

// Returns a reference into the entry list, so it must not be held across calls that add entries,
// which can move the storage.
actionSystem::actionInfo& actionSystem::getCurrentactionInfo() {
    if (actionInfoList.empty()) {
        Debug::logWarning("WARNING: the action " + name() + " has no action entries", this);
        emptyActionInfo_ = actionInfo();
        return emptyActionInfo_;
    }
    // Scene data may set the field directly: read it clamped, and keep it clamped.
    setCurrentActionInfoIndex(currentActionInfoIndex);
    return actionInfoList[static_cast<size_t>(currentActionInfoIndex)];
}

void actionSystem::increaseCurrentActionInfoIndex() {
    setCurrentActionInfoIndex(currentActionInfoIndex + 1);
}

void actionSystem::decreaseCurrentActionInfoIndex() {
    setCurrentActionInfoIndex(currentActionInfoIndex - 1);
}

void actionSystem::setCurrentActionInfoIndex(int newIndex) {
    const int last = static_cast<int>(actionInfoList.size()) - 1;
    // With three entries, 5 becomes 2 and -1 becomes 0; stepping past either end stays there and
    // does not wrap. An empty list gives last = -1, and the max keeps the upper bound from falling
    // below the lower, which std::clamp does not allow. Index 0 then names no entry, so the list
    // must still be checked before use.
    currentActionInfoIndex = std::clamp(newIndex, 0, std::max(last, 0));
}

void actionSystem::checkEventBeforeStartAction() {
    if (useEventBeforeStartAction) eventBeforeStartAction.invoke();
}

void actionSystem::checkSendCurrentPlayerOnEvent(SceneObject* currentPlayer) {
    if (sendCurrentPlayerOnEvent) eventToSendCurrentPlayer.invoke(currentPlayer);
}

// Shares its switch with checkEventOnEndAction, so the start and end events are turned on
// together.
void actionSystem::checkEventOnStartAction() {
    if (useEventsOnStartEndAction) eventOnStartAction.invoke();
}

void actionSystem::checkEventOnEndAction() {
    if (useEventsOnStartEndAction) eventOnEndAction.invoke();
}

void actionSystem::checkEventAfterResumePlayer() {
    if (useEventAfterResumePlayer) eventAfterResumePlayer.invoke();
}

void actionSystem::checkEventOnEnableActionObject() {
    if (!useEventsToEnableDisableActionObject) return;
    if (showDebugPrint) Debug::log("checkEventOnEnableActionObject " + sceneObject().name(), this);
    eventToEnableActionObject.invoke();
}

void actionSystem::checkEventOnDisableActionObject() {
    if (useEventsToEnableDisableActionObject) eventToDisableActionObject.invoke();
}

// Asks the runner of each listed character to play, provided this is the action that runner
// currently holds.
void actionSystem::inputPlayCurrentAnimation(bool checkIfObjectOnDeviceList) {
    if (showDebugPrint) Debug::log("players detected " + std::to_string(playerList.size()), this);
    // A runner may take the player out of the list while it plays: walk a copy.
    const std::vector<Ref<SceneObject>> listed = playerList;
    for (const Ref<SceneObject>& ref : listed) {
        playerComponentsManager* registry = registryOf(ref.get());
        playerActionSystem* runner = registry ? registry->getPlayerActionSystem() : nullptr;
        if (!runner) continue;
        // Comes before the current-action test, so the device list is refreshed even for a
        // character whose runner holds another action.
        if (usingDevicesSystem* devices = registry->getUsingDevicesSystem())
            devices->updateClosestDeviceList();
        if (runner->getCurrentActionSystem() != this) continue;
        if (showDebugPrint) Debug::log("player with this action as current", this);
        if (checkIfObjectOnDeviceList) {
            runner->inputPlayCurrentAnimation();
        } else {
            runner->inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList();
        }
    }
}

void actionSystem::setPlayerParentDuringActionActiveValues(bool state, Transform* newParent) {
    setPlayerParentDuringActionActive = state;
    playerParentDuringAction = newParent;
}

void actionSystem::setUseMovingPlayerToPositionTargetValues(bool state, float newSpeed,
                                                            float newDelay) {
    // Changes the first entry alone, whatever the current index is.
    if (actionInfoList.empty()) return;
    actionInfo& first = actionInfoList.front();
    first.useMovingPlayerToPositionTarget = state;
    // Switching off leaves the old speed and delay in the entry.
    if (!state) return;
    first.movingPlayerToPositionTargetSpeed = newSpeed;
    first.movingPlayerToPositionTargetDelay = newDelay;
}

// Records the object with the parent and local pose to go back to; nothing moves until
// checkResetObjectPositionAndParentAfterAction is called.
void actionSystem::setObjectToSetParentInfo(Transform* object, const Vector3& localPosition,
                                            const Vector3& localEulerAngles, Transform* parent) {
    currentObjectToSetParent = object;
    objectToSetParentOriginalPosition = localPosition;
    objectToSetParentOriginalRotation = localEulerAngles;
    objectToSetParentOriginalParent = parent;
}

void actionSystem::checkResetObjectPositionAndParentAfterAction() {
    Transform* object = currentObjectToSetParent.get();
    if (!object) return;
    // The parent goes first because the stored position and angles are local to it. If that parent
    // is gone, null is passed. The record is not cleared, so a second call applies the same pose
    // again.
    object->setParent(objectToSetParentOriginalParent.get());
    object->setLocalPosition(objectToSetParentOriginalPosition);
    object->setLocalEulerAngles(objectToSetParentOriginalRotation);
}

void actionSystem::addNewAction() {
    actionInfo entry;
    entry.Name = "New Action";
    // Growing the list can move the entries, which ends the use of references and pointers taken
    // to them before.
    actionInfoList.push_back(std::move(entry));
}

void actionSystem::resetActionSystemReplaceInfo() {
    newAnimationIsMirror = false;
    newAnimationClip = nullptr;
    actionNameToReplace = "";
    mainAnimator = nullptr;
    activateAnimationReplace = false;
}

// Renames the object and fills in the first entry, creating it when the list is empty. With
// entries present, the first one is overwritten rather than a new one added.
void actionSystem::addNewActionFromEditor(const std::string& actionSystemName, float duration,
                                          float speed, bool useActionID, int actionID) {
    sceneObject().setName(actionSystemName);
    if (actionInfoList.empty()) addNewAction();
    actionInfo& first = actionInfoList.front();
    first.Name = actionSystemName;
    first.actionName = actionSystemName;
    first.animationDuration = duration;
    first.animationSpeed = speed;
    first.useActionID = useActionID;
    first.actionID = actionID;
    // ID and name are exclusive: useActionID true turns lookup by name off, and false turns it on.
    first.useActionName = !useActionID;
}

void actionSystem::addNewEvent(int entryIndex) {
    // An index outside the list is ignored, so an empty list accepts none.
    if (entryIndex < 0 || entryIndex >= static_cast<int>(actionInfoList.size())) return;
    actionInfoList[static_cast<size_t>(entryIndex)].eventInfoList.emplace_back();
}

void actionSystem::addNewEventFirstPerson(int entryIndex) {
    if (entryIndex < 0 || entryIndex >= static_cast<int>(actionInfoList.size())) return;
    actionInfoList[static_cast<size_t>(entryIndex)].firstPersonEventInfoList.emplace_back();
}

void actionSystem::duplicateThirdPersonEventsOnFirstPerson(int entryIndex) {
    if (entryIndex < 0 || entryIndex >= static_cast<int>(actionInfoList.size())) return;
    actionInfo& entry = actionInfoList[static_cast<size_t>(entryIndex)];
    // Replaces the first-person list instead of appending, so events entered there before are
    // lost, and repeating the call makes no duplicates. Entries added to one list later do not
    // appear in the other.
    entry.firstPersonEventInfoList = entry.eventInfoList;
}
