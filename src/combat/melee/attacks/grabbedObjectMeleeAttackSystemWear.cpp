// The melee attack runner's contact reports beyond the surface step: the profile's callbacks for
// hits by attack id, the second blade's reports, the weapon's wear by hits, and the cutting mode.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/core/events/remoteEventSystem.h"

using engine::Debug;

// Looks through the current weapon profile's entries for attackId and stops at the first match, so
// of two entries with the same id only the earlier one fires. Without a profile, or with its
// events switched off, nothing happens.
void grabbedObjectMeleeAttackSystem::checkEventsOnDamageDetected(int attackId) {
    grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    if (!profile || !profile->useEventsOnDamageDetected) return;
    for (eventOnDamageInfo& entry : profile->eventOnDamageInfoList) {
        if (entry.damageInfoID != attackId) continue;
        entry.eventOnDamageDetected.invoke();
        if (entry.useRemoteEvent) {
            // The remote events go to the object last touched by the blade that reported: the
            // second blade's trigger while the dual wield flag is up, the main one otherwise.
            hitCombat* trigger = checkingDamageDetectionOnDualWieldTriggerActive
                                     ? dualWieldHitCombat.get()
                                     : currentHitCombat.get();
            SceneObject* hit = trigger ? trigger->getLastSurfaceDetected() : nullptr;
            if (hit) {
                if (showDebugPrint) Debug::log("object detected to set remote event", this);
                // The layer test applies only when the profile asks for it; otherwise a hit object
                // on any layer receives the events, provided it has a remoteEventSystem.
                if (!profile->checkObjectsToUseRemoteEventsOnDamage ||
                    profile->layerToUseRemoteEventsOnDamage.contains(hit->layer()))
                    if (auto* remote = hit->getComponent<remoteEventSystem>()) {
                        if (showDebugPrint) Debug::log(hit->name(), this);
                        for (const std::string& name : entry.remoteEventNameList)
                            remote->callRemoteEvent(name);
                    }
            }
        }
        return;
    }
}

// The flag is up only around the shared handler, so that code run during the call can tell the
// second blade from the first. Leaving it up would send later main blade events to the second
// blade's surface.
void grabbedObjectMeleeAttackSystem::setDamageDetectedOnDualWieldTriggerById(int attackId) {
    checkingDamageDetectionOnDualWieldTriggerActive = true;
    checkingNoDamageDetectionOnDualWieldTriggerActive = true;
    setDamageDetectedOnTriggerById(attackId);
    checkingDamageDetectionOnDualWieldTriggerActive = false;
}

void grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnDualWieldTriggerById(
    SceneObject* objectDeteted) {
    checkingNoDamageDetectionOnDualWieldTriggerActive = true;
    setNoDamageDetectedOnTriggerById(objectDeteted);
}

void grabbedObjectMeleeAttackSystem::checkDurabilityOnAttackOnCurrentWeapon(
    bool ignoreDurability, float extraDurabilityMultiplier) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!checkDurabilityOnAttackEnabled || ignoreDurability || !weapon) return;
    // Zero means "not set" and counts as 1, since multiplying by it would remove all wear. With a
    // general multiplier of 2, an extra of 0 gives 2 and an extra of 1.5 gives 3.
    const float extra = extraDurabilityMultiplier == 0 ? 1 : extraDurabilityMultiplier;
    // Both empty-durability events below depend on a true result; the system's own is raised
    // before the profile's.
    if (!weapon->checkDurabilityOnAttack(generalAttackDurabilityMultiplier * extra)) return;
    if (useEventOnDurabilityEmptyOnMeleeWeapon) eventOnDurabilityEmptyOnMeleeWeapon.invoke();
    if (const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo())
        if (profile->useEventOnEmptyDurability) profile->eventOnEmptyDurability.invoke();
}

void grabbedObjectMeleeAttackSystem::repairObjectFully(const std::string& weaponName) {
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->repairObjectFully(weaponName);
}

void grabbedObjectMeleeAttackSystem::addEventOnDamageInfoList(const std::string& weaponTypeName) {
    for (grabbedWeaponInfo& profile : grabbedWeaponInfoList) {
        if (profile.Name != weaponTypeName) continue;
        eventOnDamageInfo entry;
        // The id is the list size before the push, so a profile with three entries gets a new one
        // with id 3.
        entry.damageInfoID = static_cast<int>(profile.eventOnDamageInfoList.size());
        profile.eventOnDamageInfoList.push_back(std::move(entry));
        return;
    }
}

// ---- cutting mode ----

void grabbedObjectMeleeAttackSystem::inputEnableOrDisableCuttingMode() {
    const grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    // Switching in either direction needs a carried weapon that supports cutting and no throw,
    // block or attack under way.
    if (!carryingObject || !weapon || !canUseWeaponsInput() || objectThrown || blockActive ||
        attackInProcess || !weapon->canActivateCuttingMode)
        return;
    enableOrDisableCuttingMode(!cuttingModeActive);
}

// With an active shield, the shield goes to the back while cutting.
void grabbedObjectMeleeAttackSystem::enableOrDisableCuttingMode(bool state) {
    if (!cuttingModeEnabled) return;
    // Set before the events so that listeners already read the new mode.
    cuttingModeActive = state;
    if (state)
        eventOnCuttingModeStart.invoke();
    else
        eventOnCuttingModeEnd.invoke();
    if (shieldActive) setShieldParentState(!state);
}
