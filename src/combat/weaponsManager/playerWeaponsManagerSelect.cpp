// Selecting weapons by name, the draw and holster entries that the character's IK and computer
// brains call, the quick third-person paths, and the switches that choose a weapon's draw path.
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"

namespace {

// Looks only at the manager's own object, while getIKSystem() also tries the character's registry.
// The result can be null, so the callers below test it.
IKSystem* characterIKOf(const playerWeaponsManager& manager) {
    return manager.sceneObject().getComponent<IKSystem>();
}

}  // namespace

// The wheel has its own switch besides the general weapon input, and an action running on the
// character blocks it too. Without a controller the action test is passed over and the change goes
// ahead.
void playerWeaponsManager::inputNextOrPreviousWeapnByMouse(bool setNextWeapon) {
    if (!generalWeaponsInputActive || !changeWeaponsWithMouseWheelActive) return;
    if (playerController* motor = playerControllerManager.get(); motor && motor->isActionActive())
        return;
    setNextOrPreviousWeapon(setNextWeapon);
}

// Each view has its own carrying flag and only the one for the current view is read.
// isThirdPersonView is a stored value that checkTypeView() refreshes, so the answer is as recent
// as that call.
bool playerWeaponsManager::drawnInCurrentView() const {
    return isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson;
}

// A computer brain may repeat this request: once the weapon is drawn in the current view, further
// calls do nothing.
void playerWeaponsManager::drawWeaponAIInput() {
    if (!drawnInCurrentView()) drawOrKeepWeapon(true);
}

// The counterpart of drawWeaponAIInput(): it acts only while a weapon is drawn in the current
// view, so repeated requests do not start another holster.
void playerWeaponsManager::keepWeaponAIInput() {
    if (drawnInCurrentView()) drawOrKeepWeapon(false);
}

// Draws in one call, without the staged draw. The weapon, the firearm and the crouch are checked
// before any state changes, so an early return leaves the carrying flag and the HUD as they were,
// though the character may already have been asked to stand.
void playerWeaponsManager::quickDrawWeaponThirdPersonAction() {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!weapon || !firearm) return;
    // Where crouching and weapons do not go together the character stands up first, and does
    // not draw when it cannot.
    if (playerController* motor = playerControllerManager.get();
        motor && !motor->canCrouchWhenUsingWeaponsOnThirdPerson && motor->isCrouching()) {
        activateCrouch();
        if (motor->isCrouching()) return;
    }
    if (playerCamera* camera = getPlayerCamera()) camera->setOriginalRotationSpeed();
    // The carrying flag goes up before the HUD, the weapon and the IK are told. Methods here such
    // as weaponReadyToMove() and grabWeaponWithNoDrawHand() read it to tell a draw from a holster.
    setCarryingWeaponInThirdPersonState(true);
    getCurrentWeapon();
    enableOrDisableWeaponsHUD(true);
    updateWeaponHUDInfo();
    IKSystem* ik = characterIKOf(*this);
    // The IK learns that a pair is in use before quickDrawWeaponState() hands it the weapon's pose
    // data further down.
    if (usingDualWeapon && ik) ik->setUsingDualWeaponState(true);
    weapon->quickDrawWeaponThirdPerson();
    firearm->setPauseDrawKeepWeaponSound();
    firearm->setWeaponCarryState(true, false);
    if (ik) ik->quickDrawWeaponState(&weapon->thirdPersonWeaponInfo);
    enableOrDisableWeaponCursor(false);
    if (!usingDualWeapon) weapon->checkHandsPosition();
    checkShowWeaponSlotsParentWhenWeaponSelected(firearm->weaponSettings.numberKey);
}

// The reverse of the quick draw. The carrying flag drops first, then the HUD, the IK and the
// weapon, and last any third-person aim is taken down. Without both a weapon and its firearm
// nothing changes at all.
void playerWeaponsManager::quickKeepWeaponThirdPersonAction() {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!weapon || !firearm) return;
    setCarryingWeaponInThirdPersonState(false);
    enableOrDisableWeaponsHUD(false);
    firearm->enableHUD(false);
    // The IK lets go of the weapon before the weapon is put away, and its remaining weapon actions
    // are stopped only afterwards. A character without an IK component still gets the weapon put
    // away.
    if (IKSystem* ik = characterIKOf(*this)) {
        ik->setIKWeaponState(false, &weapon->thirdPersonWeaponInfo, false, weapon->getWeaponName());
        weapon->quickKeepWeaponThirdPersonAction();
        ik->stopIKWeaponsActions();
    } else {
        weapon->quickKeepWeaponThirdPersonAction();
    }
    firearm->setPauseDrawKeepWeaponSound();
    firearm->setWeaponCarryState(false, false);
    enableOrDisableWeaponCursor(false);
    if (playerCamera* camera = getPlayerCamera()) camera->setOriginalRotationSpeed();
    // Runs only when the weapon was holstered while aiming. Aim mode is ended while
    // aimingInThirdPerson is still true, and the jump check comes after the flag has been cleared.
    if (aimingInThirdPerson) {
        activateOrDeactivateAimMode(false);
        aimingInThirdPerson = false;
        checkPlayerCanJumpWhenAimingState();
        enableOrDisableGrabObjectsManager(false);
        firearm->setWeaponAimState(false, false);
        // The camera's own rotation speed again where the aimed weapon had lowered it.
        const bool lowered = fullBodyAwarenessActive ? weapon->useLowerRotationSpeedAimed
                                                     : weapon->useLowerRotationSpeedAimedThirdPerson;
        if (lowered)
            if (playerCamera* camera = getPlayerCamera()) camera->setOriginalRotationSpeed();
    }
    setAimAssistInThirdPersonState();
}

// Makes the whole change at once: holster the old weapon, let weaponChanged() switch, draw the new
// one. The choice must already be in choosedWeapon, as selectWeaponByName() leaves it. Both change
// flags end false, since a flag left up would make later selections by name return early.
void playerWeaponsManager::quicChangeWeaponThirdPersonAction() {
    drawOrKeepWeapon(false);
    weaponChanged();
    drawOrKeepWeapon(true);
    changingWeapon = false;
    keepingWeapon = false;
}

// The carrying flag gives the direction, true for a draw and false for a holster, so it must be
// set before this is called.
void playerWeaponsManager::weaponReadyToMove() {
    if (IKWeaponSystem* weapon = currentIKWeapon.get())
        weapon->drawOrKeepWeaponThirdPerson(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::weaponReadyToMoveDirectlyOnDrawHand() {
    // The weapon goes straight into the drawing hand and on to its walk pose (or back from the
    // hand to the holster).
    if (IKWeaponSystem* weapon = currentIKWeapon.get())
        weapon->placeWeaponDirectlyOnDrawHand(carryingWeaponInThirdPerson);
}

// Serves one hand of a pair. Both hands share the one third-person carrying flag, so each call
// moves its weapon the same way, and a hand without a weapon is ignored.
void playerWeaponsManager::dualWeaponReadyToMove(bool isRightWeapon) {
    IKWeaponSystem* weapon = isRightWeapon ? currentRightIKWeapon.get() : currentLeftIkWeapon.get();
    if (weapon) weapon->drawOrKeepWeaponThirdPerson(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon) {
    IKWeaponSystem* weapon = isRightWeapon ? currentRightIKWeapon.get() : currentLeftIkWeapon.get();
    if (weapon) weapon->placeWeaponDirectlyOnDrawHand(carryingWeaponInThirdPerson);
}

void playerWeaponsManager::activateCustomAction(const std::string& actionName) {
    if (playerController* motor = playerControllerManager.get())
        motor->activateCustomAction(actionName);
}

// Only the IK is told here, and the weapon itself gets no call. The carrying flag again decides
// between taking hold and letting go, and both the weapon and the IK component must exist.
void playerWeaponsManager::grabWeaponWithNoDrawHand() {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    IKSystem* ik = characterIKOf(*this);
    if (!weapon || !ik) return;
    ik->setIKWeaponState(carryingWeaponInThirdPerson, &weapon->thirdPersonWeaponInfo, false,
                         weapon->getWeaponName());
}

void playerWeaponsManager::setWeaponToStartGame(const std::string& weaponName) {
    setWeaponByName(weaponName);
}

// Marks the first enabled weapon in list order and clears the mark on all others. With entries
// disabled, enabled, enabled the marks become false, true, false. If none is enabled no weapon
// stays marked. Only the marks change; choosedWeapon and currentIKWeapon are not touched.
void playerWeaponsManager::setFirstWeaponAvailable() {
    bool marked = false;
    for (const Ref<IKWeaponSystem>& w : weaponsList) {
        if (!w) continue;
        const bool first = !marked && w->weaponEnabled;
        w->setCurrentWeaponState(first);
        marked = marked || first;
    }
}

// Searches upward by number key, not by list position, starting after the key of the weapon at
// currentIndex. An index without a weapon gives false. If two enabled weapons share a key, the
// earlier in the list is taken.
bool playerWeaponsManager::setNextWeaponAvailableToIndex(int currentIndex) {
    IKWeaponSystem* from = weaponAt(currentIndex);
    if (!from) return false;
    const int slots = weaponsSlotsAmount > 0 ? weaponsSlotsAmount : 1;
    int key = getWeaponSystemKeyNumber(*from);
    for (int tries = 0; tries <= 100; ++tries) {
        // Keys run from 1 to slots and wrap around: with 3 slots, key 2 leads to 3, and key 3
        // leads to 1. The search can therefore come back to the starting weapon.
        key = key + 1 > slots ? 1 : key + 1;
        for (const Ref<IKWeaponSystem>& w : weaponsList) {
            if (!w || !w->weaponEnabled || getWeaponSystemKeyNumber(*w) != key) continue;
            w->setCurrentWeaponState(true);
            return true;
        }
    }
    return true;
}

// Picks an enabled weapon by name. Nothing happens while a weapon is moving or a change is under
// way, so a selection cannot cut into a running one. With nothing drawn the switch is immediate;
// with a weapon drawn it goes through the quick or the staged change.
void playerWeaponsManager::selectWeaponByName(const std::string& weaponName,
                                              bool drawSelectedWeapon) {
    if (currentWeaponIsMoving() || changingWeapon || keepingWeapon) return;
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        IKWeaponSystem* w = weaponsList[i].get();
        if (!w || !w->weaponEnabled || w->getWeaponName() != weaponName) continue;
        // The weapon must be both the manager's current one and marked as current. If only one
        // holds, it is selected afresh.
        const bool selected = w == currentIKWeapon.get() && w->currentWeapon;
        if (selected && !drawSelectedWeapon) continue;
        // Already selected and in hand, so there is nothing to do. Selected but holstered goes on,
        // so that it can be drawn below.
        if (selected && isPlayerCarringWeapon()) return;
        // The index is stored before weaponChanged() or a change sequence starts, because neither
        // is handed the weapon to switch to.
        choosedWeapon = static_cast<int>(i);
        if (!selected) unmarkSelectedWeapon();
        const bool drawn = isPlayerCarringWeapon();
        if (!drawn) {
            weaponChanged();
            // Selecting while holstered draws only on request and only in weapons mode; otherwise
            // the weapon becomes current and stays put away.
            if (drawSelectedWeapon && weaponsModeActive) drawOrKeepWeapon(true);
        } else if (useQuickDrawWeapon && isThirdPersonView) {
            quicChangeWeaponThirdPersonAction();
        } else {
            // Only raises the flag; holstering the old weapon and drawing the new one are left to
            // the change sequence. drawSelectedWeapon is not asked here because a weapon is
            // already out.
            changingWeapon = true;
        }
        return;
    }
}

// Does no readiness check of its own; changeCurrentWeaponByNameCheckingIfReady() is the guarded
// entry. The loop does not stop at the first match, so each weapon with this name is passed on.
void playerWeaponsManager::changeCurrentWeaponByName(const std::string& weaponName) {
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        IKWeaponSystem* w = weaponsList[i].get();
        if (!w || w->getWeaponName() != weaponName) continue;
        const int key = getWeaponSystemKeyNumber(*w);
        checkWeaponToChangeByIndex(*w, key, key, static_cast<int>(i));
    }
}

// The request is dropped, not queued, when something stands in the way: no marked current weapon,
// a reload, a moving weapon, a paused game or a change under way. The caller has to ask again
// later.
void playerWeaponsManager::changeCurrentWeaponByNameCheckingIfReady(const std::string& weaponName) {
    if (!currentIKWeapon || !currentIKWeapon->currentWeapon) return;
    if (reloadingWithAnimationActive || currentWeaponIsMoving()) return;
    if (playerController* motor = playerControllerManager.get(); motor && motor->isGamePaused())
        return;
    if (currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) return;
    if (changingWeapon || keepingWeapon) return;
    if (engine::Time::time() < lastTimeReload + 0.5f) return;
    changeCurrentWeaponByName(weaponName);
}

// Does nothing unless picked weapons are stored in the inventory. The right weapon supplies the
// slot to highlight: with number key 4 on the right and 2 on the left, slot 4 is marked. Without a
// right firearm the names are still updated, but the marked slot stays.
void playerWeaponsManager::updateWeaponSlotInfo() {
    if (!storePickedWeaponsOnInventory || !mainInventoryManager) return;
    mainInventoryManager->updateDualWeaponSlotInfo(currentRighWeaponName, currentLeftWeaponName);
    const playerWeaponSystem* right = currentRightWeaponSystem.get();
    if (right) {
        chooseDualWeaponIndex = right->weaponSettings.numberKey;
        mainInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
    }
}

// Passes on the names of both hands' weapons, so they must still be in place when a pair is given
// up. The highlighted slot then comes from the single weapon's number key.
void playerWeaponsManager::updateSingleWeaponSlotInfo() {
    if (!storePickedWeaponsOnInventory || !mainInventoryManager) return;
    mainInventoryManager->updateSingleWeaponSlotInfo(currentRighWeaponName, currentLeftWeaponName);
    if (const playerWeaponSystem* firearm = currentWeaponSystem.get()) {
        chooseDualWeaponIndex = firearm->weaponSettings.numberKey;
        mainInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
    }
}

// Has to run while the three switches still hold their configured values. A later call would
// replace the recorded originals with whatever the switches hold by then.
void playerWeaponsManager::recordOriginalDrawPathSwitches() {
    originalUseQuickDrawWeapon = useQuickDrawWeapon;
    originalForceWeaponToUseQuickDrawKeepWeaponActive = forceWeaponToUseQuickDrawKeepWeaponActive;
    originalIgnoreUseDrawKeepWeaponAnimation = ignoreUseDrawKeepWeaponAnimation;
}

bool playerWeaponsManager::isUseDrawKeepWeaponAnimationActiveOnCurrentWeapon() const {
    const IKWeaponSystem* weapon = currentIKWeapon.get();
    return weapon && weapon->isUseDrawKeepWeaponAnimationActiveOnThisWeapon();
}
