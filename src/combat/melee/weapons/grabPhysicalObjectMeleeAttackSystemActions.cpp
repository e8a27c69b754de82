// The melee weapon's extra actions (selected in turn, activated by the holder), its damage-type
// buffs with their timer, and the sheathed copy's custom place.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/core/events/remoteEventSystem.h"

// ---- extra actions ----

void grabPhysicalObjectMeleeAttackSystem::setNextExtraActionOnMeleeWeapon(
    remoteEventSystem* holderEvents) {
    // With extra actions off or an empty list nothing is selected. The empty check also protects
    // the modulo below from dividing by zero.
    if (!useExtraActions) return;
    const int count = static_cast<int>(extraActionMeleeWeaponInfoList.size());
    if (count == 0) return;
    int index = currentExtraActionIndex;
    for (int steps = 0; steps < 3 * count + 1; ++steps) {
        // The modulo wraps the walk past the end. With three entries and index 2 current, the
        // first candidate is 0; if 0 is disabled, the walk goes on to 1. When only the current
        // action is enabled, the walk comes back to it and setNewExtraActionByIndex returns
        // without firing events.
        index = (index + 1) % count;
        if (extraActionMeleeWeaponInfoList[static_cast<std::size_t>(index)].actionEnabled) break;
    }
    setNewExtraActionByIndex(index, holderEvents);
}

// Moves the selection to newIndex, turning the old action off before the new one on. It doesn't
// look at actionEnabled; skipping disabled entries is left to setNextExtraActionOnMeleeWeapon. A
// null holderEvents drops the remote events, but the selection still changes.
void grabPhysicalObjectMeleeAttackSystem::setNewExtraActionByIndex(
    int newIndex, remoteEventSystem* holderEvents) {
    const int count = static_cast<int>(extraActionMeleeWeaponInfoList.size());
    // Choosing the current index again stops here, so its disable and enable events don't fire a
    // second time.
    if (!useExtraActions || newIndex == currentExtraActionIndex || newIndex < 0 ||
        newIndex >= count)
        return;
    // The current index may lie outside the list, for example at -1; then there is no previous
    // action to switch off.
    if (currentExtraActionIndex >= 0 && currentExtraActionIndex < count) {
        extraActionMeleeWeaponInfo& previous =
            extraActionMeleeWeaponInfoList[static_cast<std::size_t>(currentExtraActionIndex)];
        previous.isCurrentAction = false;
        if (previous.useRemoteEventToDisableAction && holderEvents)
            holderEvents->callRemoteEvent(previous.remoteEventToDisableAction);
    }
    currentExtraActionIndex = newIndex;
    extraActionMeleeWeaponInfo& next =
        extraActionMeleeWeaponInfoList[static_cast<std::size_t>(newIndex)];
    next.isCurrentAction = true;
    if (next.useRemoteEventToEnableAction && holderEvents)
        holderEvents->callRemoteEvent(next.remoteEventToEnableAction);
}

// Returns null when extra actions are off, when the current index is outside the list, or when the
// action uses no icon, so callers must handle null.
Texture* grabPhysicalObjectMeleeAttackSystem::getActionIconTexture() const {
    if (!useExtraActions || currentExtraActionIndex < 0 ||
        currentExtraActionIndex >= static_cast<int>(extraActionMeleeWeaponInfoList.size()))
        return nullptr;
    const extraActionMeleeWeaponInfo& current =
        extraActionMeleeWeaponInfoList[static_cast<std::size_t>(currentExtraActionIndex)];
    return current.useActionIcon ? current.actionIcon.get() : nullptr;
}

void grabPhysicalObjectMeleeAttackSystem::activateCurrentExtraActionOnMeleeWeapon(
    remoteEventSystem* holderEvents) {
    if (!useExtraActions || currentExtraActionIndex < 0 ||
        currentExtraActionIndex >= static_cast<int>(extraActionMeleeWeaponInfoList.size()))
        return;
    extraActionMeleeWeaponInfo& current =
        extraActionMeleeWeaponInfoList[static_cast<std::size_t>(currentExtraActionIndex)];
    // The remote event goes to the holder first and needs both a name and a receiver. The weapon's
    // own event below doesn't depend on the holder, so it fires even when holderEvents is null.
    if (!current.remoteEventToActivateAction.empty() && holderEvents)
        holderEvents->callRemoteEvent(current.remoteEventToActivateAction);
    if (current.useEventOnActivateAction) current.eventOnActivateAction.invoke();
}

// Reports the current action's own setting and false when there is no valid current action; it
// doesn't test whether the weapon is being carried.
bool grabPhysicalObjectMeleeAttackSystem::checkIfCarryingMeleeWeaponToActivateAction() const {
    if (!useExtraActions || currentExtraActionIndex < 0 ||
        currentExtraActionIndex >= static_cast<int>(extraActionMeleeWeaponInfoList.size()))
        return false;
    return extraActionMeleeWeaponInfoList[static_cast<std::size_t>(currentExtraActionIndex)]
        .checkIfCarryingMeleeWeaponToActivateAction;
}

void grabPhysicalObjectMeleeAttackSystem::enableOrDisableExtraActionByName(
    const std::string& actionName, bool state) {
    for (extraActionMeleeWeaponInfo& action : extraActionMeleeWeaponInfoList)
        if (action.Name == actionName) {
            // Only the first entry with this name changes, and an unknown name changes nothing.
            // The current selection is left alone, so an action disabled while current stays
            // current.
            action.actionEnabled = state;
            return;
        }
}

// ---- damage-type buffs ----

bool grabPhysicalObjectMeleeAttackSystem::setDamageTypeAndReactionInfo(
    const std::string& newBuffObjectName) {
    int found = -1;
    for (std::size_t i = 0; i < damageTypeAndReactionInfoList.size(); ++i)
        if (damageTypeAndReactionInfoList[i].buffObjectName == newBuffObjectName) {
            found = static_cast<int>(i);
            break;
        }
    // An unknown name leaves the active buff, the damage type id and the timer untouched.
    if (found < 0) return false;
    for (std::size_t i = 0; i < damageTypeAndReactionInfoList.size(); ++i) {
        damageTypeAndReactionInfo& other = damageTypeAndReactionInfoList[i];
        // The chosen entry is skipped, so reapplying an active buff doesn't fire its deactivate
        // event, though its activate event fires again below.
        if (static_cast<int>(i) == found || !other.effectCurrentlyActive) continue;
        other.effectCurrentlyActive = false;
        if (other.useEventToDeactivateDamageType) other.eventToDeactivateDamageType.invoke();
    }
    damageTypeAndReactionInfo& buff =
        damageTypeAndReactionInfoList[static_cast<std::size_t>(found)];
    buff.effectCurrentlyActive = true;
    generalDamageTypeID = buff.damageTypeID;
    if (buff.useEventToActivateDamageType) buff.eventToActivateDamageType.invoke();
    if (buff.useDamageTypeDuration) {
        // The earlier timer is stopped before a new one starts, so reapplying a 10 second buff
        // after 4 seconds gives it a full 10 more.
        stopDamageTypeAndReactionInfoCoroutine();
        damageTypeInfoCoroutine = startTask(damageTypeTimer(found, buff.damageTypeDuration));
    }
    return true;
}

void grabPhysicalObjectMeleeAttackSystem::stopDamageTypeAndReactionInfoCoroutine() {
    if (!damageTypeInfoCoroutine.empty()) stopTask(damageTypeInfoCoroutine);
}

// Carries the entry's index across the wait rather than a reference, because a reference into the
// list could dangle if the list is resized before the task resumes.
engine::Task grabPhysicalObjectMeleeAttackSystem::damageTypeTimer(int entryIndex, float duration) {
    co_await engine::waitForSeconds(duration);
    // The list may have changed meanwhile; the damage type id keeps its value.
    if (entryIndex >= static_cast<int>(damageTypeAndReactionInfoList.size())) co_return;
    damageTypeAndReactionInfo& buff =
        damageTypeAndReactionInfoList[static_cast<std::size_t>(entryIndex)];
    buff.effectCurrentlyActive = false;
    if (buff.useEventToDeactivateDamageType) buff.eventToDeactivateDamageType.invoke();
}

// ---- the sheathed copy's place ----

void grabPhysicalObjectMeleeAttackSystem::setUseCustomReferencePositionToKeepObjectMesh(
    bool state, Transform* newTransform) {
    useCustomReferencePositionToKeepObjectMesh = state;
    // A null transform still updates the flag above and keeps the place stored earlier.
    if (!newTransform) return;
    // Position and angles are local, so they are relative to the transform's parent, not to the
    // world.
    customReferenceToKeepObjectMeshPosition = newTransform->localPosition();
    customReferenceToKeepObjectMeshEuler = newTransform->localEulerAngles();
}
