/*
 * Turns range attack requests for the melee weapon in hand into trigger calls on one of the
 * character's shooters. Switching the manager on reads the weapon's range entries and picks a
 * shooter by range ID; the calls that take an ID pick the shooter again, give it that entry's
 * muzzles and go on to the plain fire calls. A held shot also replaces the character's strafe and
 * crouch state where the shooter entry asks for it, and the stop puts it back, so each start needs
 * a stop. Fire and aim inputs are ignored while the manager is off.
 */
#include "src/combat/melee/weapons/meleeWeaponRangeAttacksManager.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeWeaponRangeAttacksSystem.h"

// Built on the first call and shared by all instances. It starts from the base class's table and
// adds the handlers that can be called by name.
const engine::MessageTable* meleeWeaponRangeAttacksManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("fireCurrentRangeWeapon", &meleeWeaponRangeAttacksManager::fireCurrentRangeWeapon)
            .add("startFireCurrentRangeWeapon",
                 &meleeWeaponRangeAttacksManager::startFireCurrentRangeWeapon)
            .add("stopFireCurrentRangeWeapon",
                 &meleeWeaponRangeAttacksManager::stopFireCurrentRangeWeapon)
            .add("inputToggleAimState", &meleeWeaponRangeAttacksManager::inputToggleAimState)
            .add("inputSetAimState", &meleeWeaponRangeAttacksManager::inputSetAimState);
    return &table;
}

meleeWeaponRangeAttacksManager::rangeWeaponSystemInfo*
meleeWeaponRangeAttacksManager::currentEntry() {
    // The index is -1 until a shooter is chosen, and the list is public and may shrink, so both
    // ends are checked: with three entries only 0 to 2 give a result. The pointer leads into the
    // vector, so it must not be kept across a change to the list.
    if (currentRangeWeaponSystemInfo < 0 ||
        currentRangeWeaponSystemInfo >= static_cast<int>(rangeWeaponSystemInfoList.size()))
        return nullptr;
    return &rangeWeaponSystemInfoList[currentRangeWeaponSystemInfo];
}

void meleeWeaponRangeAttacksManager::setMeleeWeaponRangeAttackManagerActiveState(bool state) {
    // A repeated request is dropped, so this call reads a newly held weapon only after the manager
    // has been switched off and on again.
    if (state == rangeAttacksActive) return;
    rangeAttacksActive = state;
    if (state) {
        grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
        grabPhysicalObjectMeleeAttackSystem* weapon =
            runner ? runner->currentMeleeWeapon.get() : nullptr;
        // Without a weapon in hand the manager stays marked on, with nothing to fire.
        if (!weapon) return;
        // Stays empty when the weapon has no range component; the check below then returns before
        // a shooter is chosen.
        currentMeleeWeaponRangeAttacksSystem =
            weapon->sceneObject().getComponent<meleeWeaponRangeAttacksSystem>();
        currentRangeWeaponInfo = 0;
        meleeWeaponRangeAttacksSystem* ranges = currentMeleeWeaponRangeAttacksSystem.get();
        if (!ranges || ranges->rangeWeaponInfoList.empty()) return;
        currentRangeWeaponID = ranges->rangeWeaponInfoList.front().rangeWeaponID;
        // Must come before the muzzles are handed over, because this call sets
        // `currentSimpleWeaponSystem`. If the weapon's first entry has ID 4, the shooter with ID 4
        // is switched on and receives that entry's muzzles.
        setCurrentRangeWeaponSystemByID(currentRangeWeaponID);
        if (simpleWeaponSystem* shooter = currentSimpleWeaponSystem.get())
            shooter->setCustomprojectilePosition(
                ranges->rangeWeaponInfoList.front().projectilePosition);
        return;
    }
    // The forced stop is needed because `rangeAttacksActive` is already false, which makes the
    // normal stop return at once. It runs before the shooter is disabled, so the trigger is
    // released while the shooter is still enabled.
    if (aimingActive || firingCurrentSimpleWeaponSystem) forceStopFireCurrentRangeWeapon();
    if (simpleWeaponSystem* shooter = currentSimpleWeaponSystem.get()) shooter->setEnabled(false);
    aimingActive = false;
    if (callEventsOnDisableRangeAttacksState) checkEventsOnStateChange(false);
}

// One pass switches on the shooter asked for and switches off the one marked current before. With
// IDs 1, 2, 3 and 2 current, asking for 3 disables the second entry, enables the third and sets
// the index to 2. If several entries share the ID, all of them are enabled and the last becomes
// current.
void meleeWeaponRangeAttacksManager::setCurrentRangeWeaponSystemByID(int rangeWeaponID) {
    for (size_t i = 0; i < rangeWeaponSystemInfoList.size(); ++i) {
        rangeWeaponSystemInfo& entry = rangeWeaponSystemInfoList[i];
        if (entry.rangeWeaponID == rangeWeaponID) {
            currentRangeWeaponSystemInfo = static_cast<int>(i);
            entry.isCurrentWeapon = true;
            currentSimpleWeaponSystem = entry.mainSimpleWeaponSystem;
            if (simpleWeaponSystem* shooter = entry.mainSimpleWeaponSystem.get())
                shooter->setEnabled(true);
            currentSimpleWeaponSystemAssigned = true;
        } else if (entry.isCurrentWeapon) {
            if (simpleWeaponSystem* shooter = entry.mainSimpleWeaponSystem.get())
                shooter->setEnabled(false);
            entry.isCurrentWeapon = false;
        }
    }
}

void meleeWeaponRangeAttacksManager::checkEventOnCurrentRangeEntry() {
    meleeWeaponRangeAttacksSystem* ranges = currentMeleeWeaponRangeAttacksSystem.get();
    // An index outside the weapon's list only skips the callback; the callers still go on to the
    // shot.
    if (!ranges || currentRangeWeaponInfo < 0 ||
        currentRangeWeaponInfo >= static_cast<int>(ranges->rangeWeaponInfoList.size()))
        return;
    meleeWeaponRangeAttacksSystem::rangeWeaponInfo& entry =
        ranges->rangeWeaponInfoList[currentRangeWeaponInfo];
    if (entry.useEventOnRangeWeapon) entry.eventOnRangeWeapon.invoke();
}

// The shooter takes the muzzles of the weapon's first entry with this ID.
bool meleeWeaponRangeAttacksManager::giveMuzzlesOfID(int id) {
    meleeWeaponRangeAttacksSystem* ranges = currentMeleeWeaponRangeAttacksSystem.get();
    meleeWeaponRangeAttacksSystem::rangeWeaponInfo* entry = ranges ? ranges->findByID(id) : nullptr;
    // A weapon without range attacks counts as an unknown ID. Nothing has changed at this point,
    // and the callers take false as the sign not to fire.
    if (!entry) return false;
    currentRangeWeaponInfo = id;
    if (simpleWeaponSystem* shooter = currentSimpleWeaponSystem.get())
        shooter->setCustomprojectilePosition(entry->projectilePosition);
    return true;
}

void meleeWeaponRangeAttacksManager::fireCurrentRangeWeapon() {
    if (!rangeAttacksActive) return;
    checkEventOnCurrentRangeEntry();
    if (simpleWeaponSystem* shooter = currentSimpleWeaponSystem.get()) {
        // Press and release in one call make a single tap of the trigger.
        // `firingCurrentSimpleWeaponSystem` is not touched, so no stop has to follow.
        shooter->inputShootWeaponOnPressDown();
        shooter->inputShootWeaponOnPressUp();
    }
}

void meleeWeaponRangeAttacksManager::fireCurrentRangeWeaponByAttackRangeID(int newRangeID) {
    if (!rangeAttacksActive) return;
    // The shooter is chosen first because `giveMuzzlesOfID` writes to whichever shooter is
    // current.
    setCurrentRangeWeaponSystemByID(newRangeID);
    if (!giveMuzzlesOfID(newRangeID)) return;
    fireCurrentRangeWeapon();
}

void meleeWeaponRangeAttacksManager::startFireCurrentRangeWeapon() {
    if (!rangeAttacksActive) return;
    checkEventOnCurrentRangeEntry();
    if (simpleWeaponSystem* shooter = currentSimpleWeaponSystem.get())
        shooter->inputHoldOrReleaseShootWeapon(true);
    // `forceStopFireCurrentRangeWeapon` returns early without this flag, and the trigger, strafe,
    // crouch and aiming changes made here would then stay in place.
    firingCurrentSimpleWeaponSystem = true;
    if (showDebugPrint) engine::Debug::log("Star fire current range weapon", this);
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (rangeWeaponSystemInfo* entry = currentEntry(); entry && runner) {
        // The state before the first hold is kept until the release restores it.
        if (entry->useStrafeMode && entry->previousStrafeID == -1) {
            // Both values are read before the runner is changed. With strafe ID 2 active and 5 in
            // the entry, the first start stores 2 and sets 5; a second start without a stop finds
            // 2 stored and does not overwrite it with 5.
            entry->previousStrafeMode = runner->isStrafeModeActive();
            entry->previousStrafeID = runner->getCurrentStrafeID();
            runner->setStrafeModeState(true, entry->strafeIDUsed);
        }
        if (entry->setNewCrouchID && entry->previousCrouchID == -1) {
            entry->previousCrouchID = runner->getCurrentCrouchID();
            runner->setCurrentCrouchIDValue(entry->crouchIDUsed);
        }
    }
    if (playerController* controller = mainPlayerController.get())
        controller->enableOrDisableAiminig(true);
    if (headTrack* head = mainHeadTrack.get()) {
        head->setHeadTrackActiveWhileAimingState(true);
        // A weight of 0 leaves the camera's body weight alone. The stop tests the same field, so
        // changing it to or from 0 during a hold would leave the two calls unmatched.
        if (aimingActiveBodyWeight != 0) head->setCameraBodyWeightValue(aimingActiveBodyWeight);
    }
}

void meleeWeaponRangeAttacksManager::startFireCurrentRangeWeaponByAttackRangeID(int newRangeID) {
    if (!rangeAttacksActive) return;
    setCurrentRangeWeaponSystemByID(newRangeID);
    if (showDebugPrint)
        engine::Debug::log(
            "Start Fire Current Range Weapon By Attack Range ID " + std::to_string(newRangeID),
            this);
    // When the weapon does not offer this ID, no hold begins and the aiming state is left as it
    // was.
    if (!giveMuzzlesOfID(newRangeID)) return;
    if (showDebugPrint) engine::Debug::log("Range ID detected " + std::to_string(newRangeID), this);
    startFireCurrentRangeWeapon();
}

void meleeWeaponRangeAttacksManager::stopFireCurrentRangeWeapon() {
    if (rangeAttacksActive) forceStopFireCurrentRangeWeapon();
}

void meleeWeaponRangeAttacksManager::forceStopFireCurrentRangeWeapon() {
    // A second stop finds the firing flag cleared and returns, so the restore below runs once per
    // hold.
    if (!currentSimpleWeaponSystemAssigned || !firingCurrentSimpleWeaponSystem) return;
    if (simpleWeaponSystem* shooter = currentSimpleWeaponSystem.get())
        shooter->inputHoldOrReleaseShootWeapon(false);
    firingCurrentSimpleWeaponSystem = false;
    if (showDebugPrint) engine::Debug::log("Stop fire current range weapon", this);
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (rangeWeaponSystemInfo* entry = currentEntry(); entry && runner) {
        if (entry->useStrafeMode) {
            // Nothing stored means strafe mode is simply turned off with ID 0. With strafe on and
            // ID 2 stored, the runner gets exactly that pair back.
            if (entry->previousStrafeID == -1)
                runner->setStrafeModeState(false, 0);
            else
                runner->setStrafeModeState(entry->previousStrafeMode, entry->previousStrafeID);
            entry->previousStrafeMode = false;
            // Emptying the store lets the next start record the state afresh.
            entry->previousStrafeID = -1;
        }
        if (entry->setNewCrouchID) {
            // Falls back to crouch ID 0 when nothing was stored; a stored 3 brings back 3.
            runner->setCurrentCrouchIDValue(
                entry->previousCrouchID == -1 ? 0 : entry->previousCrouchID);
            entry->previousCrouchID = -1;
        }
    }
    if (playerController* controller = mainPlayerController.get())
        controller->enableOrDisableAiminig(false);
    if (headTrack* head = mainHeadTrack.get()) {
        head->setHeadTrackActiveWhileAimingState(false);
        if (aimingActiveBodyWeight != 0) head->setOriginalCameraBodyWeightValue();
    }
}

void meleeWeaponRangeAttacksManager::checkEventsOnStateChange(bool state) {
    if (!useEventsOnAim) return;
    if (state)
        eventOnStartAiming.invoke();
    else
        eventOnStopAiming.invoke();
}

void meleeWeaponRangeAttacksManager::inputSetAimState(bool state) {
    // Asking for the state already held is dropped here, so the aim events do not repeat.
    // `setAimState` has no such check and runs them on each call.
    if (!rangeAttacksActive || aimingActive == state) return;
    setAimState(state);
}

void meleeWeaponRangeAttacksManager::setAimState(bool state) {
    aimingActive = state;
    checkEventsOnStateChange(state);
}

void meleeWeaponRangeAttacksManager::inputToggleAimState() {
    if (!rangeAttacksActive) return;
    setAimState(!aimingActive);
}

// The reticle calls do not look at `rangeAttacksActive`, so a reticle can be shown or removed
// while the manager is off.
void meleeWeaponRangeAttacksManager::enableCustomReticle(const std::string& reticleName) {
    if (playerCamera* camera = mainPlayerCamera.get())
        camera->enableOrDisableCustomReticle(true, reticleName);
}

void meleeWeaponRangeAttacksManager::disableCustomReticle(const std::string& reticleName) {
    if (playerCamera* camera = mainPlayerCamera.get())
        camera->enableOrDisableCustomReticle(false, reticleName);
}

void meleeWeaponRangeAttacksManager::disableAllCustomReticle() {
    if (playerCamera* camera = mainPlayerCamera.get()) camera->disableAllCustomReticle();
}
