/*
 * Keeps the list of devices the character can reach, from trigger contact to removal. Entering a
 * trigger filters the object, copies its prompt's rules into an entry and lists it; leaving drops
 * the entry and selects again among the rest. Two parallel lists, the selected index and the
 * selected object are shared with the selection, button and prompt code, so removals pass through
 * helpers that keep them in step. When the last entry goes, the selection is cleared and the
 * prompt hidden. A background task started at the beginning repeats the list sweep.
 */
#include "src/devices/usingDevicesSystem.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/devices/deviceStringAction.h"
#include "src/ui/localization/languageChangeMessage.h"

// ---- lifecycle ----

void usingDevicesSystem::start() {
    // The icon's starting place is remembered once. The rect transform is preferred, with the
    // plain object's transform as the fallback.
    if (engine::RectTransform* icon = iconButtonRectTransform.get())
        originalDeviceIconPosition = icon->position();
    else if (SceneObject* icon = iconButton.get())
        originalDeviceIconPosition = icon->transform().position();
    updateScreenSizeCache();
    touchButtonLocated = static_cast<bool>(touchButton);
    // A camera assigned beforehand is kept; otherwise the character's camera rig supplies it.
    if (!mainCamera) {
        if (playerCamera* rig = playerCameraManager.get()) mainCamera = rig->getMainCamera();
    }
    selfHealTask = startTask(selfHealLoop());
    // The text is a message name and has to match the entry in messageTable, or a change of
    // language would not reach the prompt.
    languageChangeMessage::ensureOn(sceneObject(), "updatePromptLanguage");
}

void usingDevicesSystem::onDisable() {
    if (iconButtonActive) setIconButtonState(false);
}

void usingDevicesSystem::onTriggerEnter(Collider& other) {
    playerController* motor = controller();
    // New contacts are ignored while a device is in use. Exits have no such check, so a device
    // left during use is still dropped.
    if (motor && motor->usingDevice) return;
    checkTriggerInfo(other, true);
}

void usingDevicesSystem::onTriggerExit(Collider& other) {
    checkTriggerInfo(other, false);
}

playerController* usingDevicesSystem::controller() const {
    return playerControllerManager.get();
}

engine::Task usingDevicesSystem::selfHealLoop() {
    while (true) {
        // The sweep runs before the wait, so the first one comes when the task starts and not half
        // a second later.
        selfHealDeviceList();
        co_await engine::waitForSeconds(0.5f);
    }
}

// ---- the device list ----

bool usingDevicesSystem::isInTagsForDevicesList(SceneObject* objectToCheck) const {
    // Tags are compared whole. With an empty tag list no object qualifies.
    if (!objectToCheck) return false;
    return std::find(tagsForDevices.begin(), tagsForDevices.end(), objectToCheck->tag()) !=
           tagsForDevices.end();
}

bool usingDevicesSystem::objectIgnored(SceneObject* objectToCheck) const {
    // Entries on the ignore list have no effect until useGameObjectListToIgnore is on.
    if (!useGameObjectListToIgnore || !objectToCheck) return false;
    for (const Ref<SceneObject>& ignored : gameObjectListToIgnore)
        if (ignored.get() == objectToCheck) return true;
    return false;
}

bool usingDevicesSystem::existInDeviceList(SceneObject* objectToCheck) {
    if (!objectToCheck || deviceGameObjectList.empty()) return false;
    for (const Ref<SceneObject>& listed : deviceGameObjectList)
        if (listed.get() == objectToCheck) return true;
    return false;
}

void usingDevicesSystem::checkTriggerInfo(Collider& col, bool isEnter) {
    SceneObject* device = &col.sceneObject();
    // Trigger contacts come from all sorts of colliders, so untagged and ignored objects are
    // turned away before any list is touched.
    if (!isInTagsForDevicesList(device) || objectIgnored(device)) return;
    if (isEnter) {
        // These conditions block additions only. An exit still goes through below, so the list can
        // shrink while device use is off or an AI is in control.
        if (!canUseDevices || driving || usedByAI) return;
        // An object with several trigger colliders can enter more than once; it must be listed a
        // single time.
        if (existInDeviceList(device)) return;
        addDeviceToList(device);
        deviceStringManager = device->getComponent<deviceStringAction>();
        // One such prompt is enough to turn the camera-ray search on. Turning it off again needs a
        // look at the whole list, which recomputeSearchingDevicesWithRaycast does.
        if (deviceStringAction* prompt = deviceStringManager.get();
            prompt && prompt->useRaycastToDetectDeviceParts)
            searchingDevicesWithRaycast = true;
        return;
    }
    if (existInDeviceList(device)) {
        // The driven vehicle stays listed while driving.
        if (driving && device == currentVehicle.get()) return;
        removeDeviceFromList(device);
        checkIfSetOriginalShaderToPreviousDeviceFound(device);
    }
    if (!driving) enableOrDisableTouchButton(false);
    // This also covers an exit by an object that was not listed, where no removal has cleared the
    // state.
    if (deviceList.empty()) emptyListState();
}

void usingDevicesSystem::fillEntryFromPrompt(deviceInfo& entry, deviceStringAction& prompt) {
    // The values are copied, so a later change on the prompt reaches the entry only when it is
    // filled again. With separate anchors, the one for the view active at this moment is chosen.
    entry.useSeparatedTransformForEveryView = prompt.useSeparatedTransformForEveryViewEnabled();
    if (entry.useSeparatedTransformForEveryView)
        entry.positionToIcon = firstPersonActive ? prompt.getTransformForIconFirstPerson()
                                                 : prompt.getTransformForIconThirdPerson();
    else
        entry.positionToIcon = prompt.getRegularTransformForIcon();
    entry.useTransformForStringAction = prompt.useTransformForStringAction;
    entry.actionOffset = prompt.actionOffset;
    entry.useLocalOffset = prompt.useLocalOffset;
    entry.useCustomMinDistanceToUseDevice = prompt.useCustomMinDistanceToUseDevice;
    entry.customMinDistanceToUseDevice = prompt.customMinDistanceToUseDevice;
    entry.ignoreDistanceToDevice = prompt.ignoreDistanceToDevice;
    entry.useCustomMinAngleToUse = prompt.useCustomMinAngleToUse;
    entry.customMinAngleToUseDevice = prompt.customMinAngleToUseDevice;
    entry.useRelativeDirectionBetweenPlayerAndObject =
        prompt.useRelativeDirectionBetweenPlayerAndObject;
    entry.ignoreUseOnlyDeviceIfVisibleOnCamera = prompt.ignoreUseOnlyDeviceIfVisibleOnCamera;
    entry.useCustomDeviceTransformPosition = prompt.useCustomDeviceTransformPosition;
    entry.customDeviceTransformPosition = prompt.customDeviceTransformPosition;
    entry.useFixedDeviceIconPosition = prompt.useFixedDeviceIconPosition;
    entry.checkIfObstacleBetweenDeviceAndPlayer = prompt.checkIfObstacleBetweenDeviceAndPlayer;
}

void usingDevicesSystem::addDeviceToList(SceneObject* deviceToAdd) {
    if (!deviceToAdd || objectIgnored(deviceToAdd)) return;
    deviceInfo entry;
    entry.deviceGameObject = deviceToAdd;
    entry.deviceTransform = &deviceToAdd->transform();
    // An object without a prompt component is still listed and keeps the defaults of deviceInfo.
    if (deviceStringAction* prompt = deviceToAdd->getComponent<deviceStringAction>())
        fillEntryFromPrompt(entry, *prompt);
    // Both lists grow together so that one index means the same device in each. removeEntryAt
    // relies on this. No check for an existing entry is made here.
    deviceList.push_back(entry);
    deviceGameObjectList.push_back(deviceToAdd);
    deviceListContainsElements = true;
}

void usingDevicesSystem::removeEntryAt(size_t index) {
    if (index >= deviceList.size()) return;
    // The entry holds the reference to its on-screen marker, so the marker has to be destroyed
    // before the entry is erased.
    if (SceneObject* marker = deviceList[index].deviceIcon.get()) destroy(marker);
    deviceList.erase(deviceList.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < deviceGameObjectList.size())
        deviceGameObjectList.erase(deviceGameObjectList.begin() +
                                   static_cast<std::ptrdiff_t>(index));
    // Erasing shifts later entries down by one. With index 3 selected, removing 1 makes it 2,
    // removing 3 makes it -1, and removing 5 leaves it alone.
    if (currentDeviceInfoIndex == static_cast<int>(index))
        currentDeviceInfoIndex = -1;
    else if (currentDeviceInfoIndex > static_cast<int>(index))
        --currentDeviceInfoIndex;
}

void usingDevicesSystem::emptyListState() {
    // Resets the selection but does not empty the lists; callers use it once deviceList is already
    // empty.
    objectToUse = nullptr;
    currentDeviceInfoIndex = -1;
    usingSecondaryDeviceInfo = false;
    deviceListContainsElements = false;
    hideIconIfShown();
}

void usingDevicesSystem::hideIconIfShown() {
    if (iconButtonActive) setIconButtonState(false);
}

void usingDevicesSystem::removeDeviceFromList(SceneObject* objectToRemove) {
    if (!objectToRemove) return;
    // Walking backward keeps the positions still to be visited unchanged by an erase, and going
    // through the whole list also removes repeated entries of the object.
    for (size_t i = deviceList.size(); i-- > 0;) {
        if (deviceList[i].deviceGameObject.get() != objectToRemove) continue;
        removeEntryAt(i);
        // A hold in progress is ended when its device leaves the list, so it cannot finish on a
        // device that is no longer reachable.
        if (holdingInteractionButtonActive &&
            currentDeviceToUseHoldInteraction.get() == objectToRemove)
            disableHoldInteractionButtonState();
    }
    // The removed device may have been the last one that needed the camera-ray search.
    recomputeSearchingDevicesWithRaycast();
    if (!deviceList.empty())
        getclosestDevice(false);
    else
        emptyListState();
}

void usingDevicesSystem::removeDeviceFromListExternalCall(SceneObject* objectToRemove) {
    // Each call keeps its own handle, so a second removal requested during the wait does not
    // replace the first.
    removeDeviceTasks.push_back(startTask(removeDeviceAfterDelay(objectToRemove)));
}

engine::Task usingDevicesSystem::removeDeviceAfterDelay(Ref<SceneObject> objectToRemove) {
    co_await engine::waitForSeconds(0.01f);
    // If the reference is empty after the wait, removeDeviceFromList receives null and returns
    // without changing the list.
    removeDeviceFromList(objectToRemove.get());
    checkIfSetOriginalShaderToPreviousDeviceFound(objectToRemove.get());
}

void usingDevicesSystem::removeDeviceFromListUsingParent(SceneObject* parentObject) {
    if (!parentObject) return;
    const Transform& parent = parentObject->transform();
    // Matches are gathered first because removeDeviceFromList erases entries and selects again,
    // which would disturb a walk over deviceList. The parent itself counts as a match.
    std::vector<Ref<SceneObject>> doomed;
    for (size_t i = deviceList.size(); i-- > 0;) {
        Transform* t = deviceList[i].deviceTransform.get();
        if (t && (t == &parent || t->isChildOf(parent)))
            doomed.push_back(deviceList[i].deviceGameObject);
    }
    for (const Ref<SceneObject>& o : doomed) removeDeviceFromList(o.get());
}

void usingDevicesSystem::clearDeviceList() {
    for (deviceInfo& entry : deviceList)
        if (SceneObject* marker = entry.deviceIcon.get()) destroy(marker);
    // The lists are emptied before the selection is reset, so that nothing reads an entry whose
    // marker has been destroyed.
    deviceList.clear();
    deviceGameObjectList.clear();
    emptyListState();
}

void usingDevicesSystem::clearDeviceListButOne(SceneObject* objectToKeep) {
    for (size_t i = deviceList.size(); i-- > 0;) {
        SceneObject* listed = deviceList[i].deviceGameObject.get();
        if (listed == objectToKeep) continue;
        if (holdingInteractionButtonActive && currentDeviceToUseHoldInteraction.get() == listed)
            disableHoldInteractionButtonState();
        // Entries are erased directly and not through removeDeviceFromList, which would select a
        // new device after each removal.
        removeEntryAt(i);
    }
    // Reached with an empty list when the object to keep was not listed; the selection and the
    // prompt are then reset as well.
    if (deviceList.empty()) clearDeviceList();
}

void usingDevicesSystem::setObjectToRemoveAferStopUse(SceneObject* objectToRemove) {
    objectToRemoveAferStopUse = objectToRemove;
}

void usingDevicesSystem::checkIfRemoveDeviceFromList() {
    playerController* motor = controller();
    if (motor && motor->usingDevice) return;
    SceneObject* current = objectToUse.get();
    // The marked object is removed only if it is also the selected one. Otherwise the mark stays
    // for a later call.
    if (!current || current != objectToRemoveAferStopUse.get()) return;
    removeDeviceFromList(current);
    objectToRemoveAferStopUse = nullptr;
    getclosestDevice(false);
}

void usingDevicesSystem::addGameObjectToIgnore(SceneObject* objectToIgnore) {
    if (!objectToIgnore) return;
    // Refusing duplicates means that the single erase in removeGameObjectFromIgnoreList is enough
    // to stop an object from being ignored.
    for (const Ref<SceneObject>& o : gameObjectListToIgnore)
        if (o.get() == objectToIgnore) return;
    gameObjectListToIgnore.push_back(objectToIgnore);
}

void usingDevicesSystem::removeGameObjectFromIgnoreList(SceneObject* objectToRemove) {
    auto& list = gameObjectListToIgnore;
    const auto found = std::find_if(list.begin(), list.end(), [&](const Ref<SceneObject>& o) {
        return o.get() == objectToRemove;
    });
    if (found == list.end()) return;
    list.erase(found);
    gameObjectListToRemove.push_back(objectToRemove);
}

void usingDevicesSystem::clearGameObjectListToIgnore() {
    gameObjectListToIgnore.clear();
}

void usingDevicesSystem::recomputeSearchingDevicesWithRaycast() {
    // The answer is rebuilt from nothing, so the flag falls when no listed prompt asks for the
    // ray.
    searchingDevicesWithRaycast = false;
    for (const Ref<SceneObject>& listed : deviceGameObjectList) {
        SceneObject* o = listed.get();
        deviceStringAction* prompt = o ? o->getComponent<deviceStringAction>() : nullptr;
        if (prompt && prompt->useRaycastToDetectDeviceParts) searchingDevicesWithRaycast = true;
    }
}

usingDevicesSystem::deviceInfo* usingDevicesSystem::getCurrentDeviceInfo() {
    // The camera-ray entry comes first, even when a listed device is selected. A pointer into
    // deviceList is good only until that list next changes, so callers should not store it.
    if (usingSecondaryDeviceInfo) return &secondaryDeviceInfo;
    if (currentDeviceInfoIndex < 0 || currentDeviceInfoIndex >= static_cast<int>(deviceList.size()))
        return nullptr;
    return &deviceList[static_cast<size_t>(currentDeviceInfoIndex)];
}

bool usingDevicesSystem::hasDeviceToUse() {
    return static_cast<bool>(objectToUse);
}

const engine::MessageTable* usingDevicesSystem::messageTable() const {
    using self = usingDevicesSystem;
    // The strings are the names other objects send, so renaming a method must leave its string
    // alone. The table is built on the first call and shared by all instances.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputActivateDevice", &self::inputActivateDevice)
            .add("inputActivateDeviceByName", &self::inputActivateDeviceByName)
            .add("inputHoldToPickObjectsAround", &self::inputHoldToPickObjectsAround)
            .add("inputReleaseToPickObjectsAround", &self::inputReleaseToPickObjectsAround)
            .add("useDevice", &self::useDevice)
            .add("useCurrentDevice", &self::useCurrentDevice)
            .add("checkIfStopUseDevice", &self::checkIfStopUseDevice)
            .add("removeDeviceFromList", &self::removeDeviceFromList)
            .add("addDeviceToList", &self::addDeviceToList)
            .add("clearDeviceList", &self::clearDeviceList)
            .add("setUseDeviceButtonEnabledState", &self::setUseDeviceButtonEnabledState)
            .add("setPauseUseDeviceButtonForDurationState",
                 &self::setPauseUseDeviceButtonForDurationState)
            .add("setCanUseDevicesState", &self::setCanUseDevicesState)
            .add("checkDeviceName", &self::checkDeviceName)
            .add("updatePromptLanguage", &self::updatePromptLanguage)
            .add("stopShowObjectMessage", &self::stopShowObjectMessage)
            .add("inputActivateDeviceByInteractionNameText",
                 &usingDevicesSystem::inputActivateDeviceByInteractionNameText);
    return &table;
}
