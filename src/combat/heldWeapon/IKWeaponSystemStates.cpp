// The held weapon's small state operations: minor states reset around movements, the weapon
// animator's locomotion states, the character's animator settings while drawn, the first-person
// arms and the dual hands, and the firearm's tag rules.
#include "engine/core/sceneObject.h"
#include "engine/render/renderer.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponAnimatorSystem.h"
#include "src/combat/firearm/weaponBuilder.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Looks for a builder on this weapon's own scene object and passes it the manager; a weapon
// without a builder is left as it is.
void IKWeaponSystem::checkWeaponBuilder() {
    if (auto* builder = sceneObject().getComponent<weaponBuilder>())
        builder->checkWeaponBuilder(weaponsManager.get());
}

void IKWeaponSystem::setCameraPositionMouseWheelEnabledState(bool state) {
    if (playerWeaponsManager* manager = weaponsManager.get())
        manager->setCameraPositionMouseWheelEnabledState(state);
}

// Clears the local flags only. Unlike resetOtherWeaponsStates it doesn't call the manager, so a
// run or hidden cursor known there is not undone by this. Passing true selects the sway record for
// normal movement instead of the running one.
void IKWeaponSystem::disableOtherWeaponsStates() {
    surfaceDetected = false;
    weaponInRunPosition = false;
    playerRunning = false;
    setCurrentSwayInfo(true);
    cursorHidden = false;
    meleeAtacking = false;
}

void IKWeaponSystem::checkIdleAnimatorState(bool state) {
    if (!useWeaponAnimatorFirstPerson) return;
    if (weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get())
        animator->setIdleState(state);
}

void IKWeaponSystem::checkWalkAnimatorState(bool state) {
    if (!useWeaponAnimatorFirstPerson) return;
    if (weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get())
        animator->setWalkState(state);
}

void IKWeaponSystem::checkRunAnimatorState(bool state) {
    if (!useWeaponAnimatorFirstPerson) return;
    if (weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get())
        animator->setRunState(state);
}

// Pushes this weapon's character animator settings to the manager, or takes them back, depending
// on the view and on whether the weapon is carried. It has to be called again after either
// changes, since nothing here follows them.
void IKWeaponSystem::checkIfSetNewAnimatorWeaponID() {
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager || manager->isIgnoreNewAnimatorWeaponIDSettings()) return;
    // The right weapon of a pair speaks for both.
    if (usingDualWeapon && !usingRightHandDualWeapon) return;
    // The settings apply only to a weapon carried in third person. A weapon with ID 5 sets 5
    // there; the same call in first person, or once it is no longer carried, sets 0 and restores
    // the original angles.
    const bool active = !managerInFirstPerson() && carrying;
    if (setNewAnimatorWeaponID) {
        if (active) {
            // A pair uses its own ID only if one is enabled; otherwise it falls back to the single
            // weapon's ID.
            manager->setCurrentWeaponID(usingDualWeapon && setNewAnimatorDualWeaponID
                                            ? newAnimatorDualWeaponID
                                            : newAnimatorWeaponID);
            manager->setUsingNewWeaponID(true);
        } else {
            manager->setCurrentWeaponID(0);
            manager->setUsingNewWeaponID(false);
        }
    }
    if (setNewAnimatorCrouchID) manager->setCurrentCrouchID(active ? newAnimatorCrouchID : 0);
    if (useNewMaxAngleDifference) {
        if (active) {
            manager->setHorizontalMaxAngleDifference(horizontalMaxAngleDifference);
            manager->setVerticalMaxAngleDifference(verticalMaxAngleDifference);
        } else {
            manager->setOriginalHorizontalMaxAngleDifference();
            manager->setOriginalVerticalMaxAngleDifference();
        }
    }
    // These two are copied whatever active says, so they also reach the manager when the weapon is
    // put away.
    manager->ignoreCrouchWhileWeaponActive = ignoreCrouchWhileWeaponActive;
    manager->pivotPointRotationActiveOnCurrentWeapon = pivotPointRotationActive;
}

// Shows either the shared arms or the hands of a pair, never both: whichever set isn't in use is
// switched off, even when state is true.
void IKWeaponSystem::enableOrDisableFirstPersonArms(bool state) {
    auto switchArms = [&](bool shown) {
        SceneObject* arms = firstPersonArms.get();
        if (!arms) return;
        // In mesh-only mode the arms object stays active and only its renderers are switched, so
        // whatever else sits on it goes on working. Otherwise the whole object is toggled, and
        // only on a real change.
        if (disableOnlyFirstPersonArmsMesh) {
            if (engine::Renderer* mesh = firstPersonArmsMesh.get()) mesh->setEnabled(shown);
            for (const Ref<engine::Renderer>& extra : extraFirstPersonArmsMeshes)
                if (extra) extra->setEnabled(shown);
        } else if (arms->activeSelf() != shown) {
            arms->setActive(shown);
        }
    };
    // A pair that is being broken up still counts as a pair, so the shared arms stay hidden until
    // disablingDualWeapon is cleared.
    if (!usingDualWeapon && !disablingDualWeapon) {
        switchArms(state);
        enableOrDisableFirstPersonArmsDualWeapons(false);
        return;
    }
    enableOrDisableFirstPersonArmsDualWeapons(state);
    switchArms(false);
}

void IKWeaponSystem::setNewFirstPersonArms(SceneObject* newArms) {
    firstPersonArms = newArms;
}

// This weapon shows at most the hand it is held in; the opposite hand is switched off even when
// state is true. With state false both go.
void IKWeaponSystem::enableOrDisableFirstPersonArmsDualWeapons(bool state) {
    auto show = [](SceneObject* hand, bool shown) {
        if (hand && hand->activeSelf() != shown) hand->setActive(shown);
    };
    show(firstPersonWeaponInfo.rightHandDualWeaopnInfo.firstPersonHandMesh.get(),
         state && usingRightHandDualWeapon);
    show(firstPersonWeaponInfo.leftHandDualWeaponInfo.firstPersonHandMesh.get(),
         state && !usingRightHandDualWeapon);
}

bool IKWeaponSystem::canWeaponAutoShootOnTag() const {
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    return firearm && firearm->weaponSettings.autoShootOnTag;
}

bool IKWeaponSystem::canWeaponAvoidShootAtTag() const {
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    return firearm && firearm->weaponSettings.avoidShootAtTag;
}

// Call it after aiming or carrying has changed, because it reads both flags. With neither set, the
// character gets its original speeds back.
void IKWeaponSystem::setPlayerControllerMovementValues() {
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager) return;
    if (!aiming && !carrying) {
        manager->setPlayerControllerMovementOriginalValues();
        return;
    }
    // The record of the current view is copied into the members on each call, so a change of view
    // takes effect only with the next call.
    const IKWeaponInfo& record = currentViewRecord();
    useNewCarrySpeed = record.useNewCarrySpeed;
    newCarrySpeed = record.newCarrySpeed;
    useNewAimSpeed = record.useNewAimSpeed;
    newAimSpeed = record.newAimSpeed;
    canRunWhileCarrying = record.canRunWhileCarrying;
    canRunWhileAiming = record.canRunWhileAiming;
    // Aiming wins when the weapon is both aimed and carried.
    if (aiming) {
        manager->setPlayerControllerMovementValues(useNewAimSpeed, newAimSpeed);
        manager->setPlayerControllerCanRunValue(canRunWhileAiming);
    } else {
        manager->setPlayerControllerMovementValues(useNewCarrySpeed, newCarrySpeed);
        manager->setPlayerControllerCanRunValue(canRunWhileCarrying);
    }
}
