// Ammunition that arrives from outside the firearm: adds by weapon name, to the current weapon
// or to all of them, reserves kept in the inventory, quick-access selection, and what an empty
// current weapon does (change to the next one with ammunition, drop it, or raise a callback).
#include <cmath>

#include "engine/core/time.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/roundCount.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"

namespace {
// The inventory's quick-access slot of a weapon is its number key minus 1.
void refreshQuickAccessSlotOf(inventoryManager* inventory, const playerWeaponSystem& firearm) {
    // A weapon without a key has no slot (slot -1 would name the bar's last one).
    if (inventory && firearm.weaponSettings.numberKey >= 1)
        inventory->updateQuickAccesSlotAmount(firearm.weaponSettings.numberKey - 1);
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes. The text is taken by value, so the caller's string
// stays as it was.
std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void playerWeaponsManager::setWeaponRemainAmmoFromInventory(playerWeaponSystem& weapon) {
    // The reserve of an inventory-fed weapon is the count of its ammunition item (-1: none).
    if (!weapon.isUseRemainAmmoFromInventoryActive() || !mainInventoryManager) return;
    // The count is looked up by ammunition name, so weapons that share an ammoName read the same
    // stock.
    const int amount =
        mainInventoryManager->getInventoryObjectAmountByName(weapon.weaponSettings.ammoName);
    // The negative "none" answer is turned into 0 here, so the firearm's reserve cannot go below
    // zero.
    weapon.setRemainAmmoAmount(amount < 0 ? 0 : amount);
}

// Does nothing while no weapon is carried in either view. With a pair in use both hands are
// refreshed on their own and currentWeaponSystem is not consulted.
void playerWeaponsManager::checkIfWeaponUseAmmoFromInventory() {
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    if (usingDualWeapon) {
        for (playerWeaponSystem* firearm :
             {currentRightWeaponSystem.get(), currentLeftWeaponSystem.get()})
            if (firearm) setWeaponRemainAmmoFromInventory(*firearm);
        return;
    }
    if (playerWeaponSystem* firearm = currentWeaponSystem.get())
        setWeaponRemainAmmoFromInventory(*firearm);
}

// Compares names exactly, case included, and does not look at weaponEnabled, so weapons not yet
// owned are found too. The first entry with the name decides: if it has no firearm system the
// result is null, and later entries are not tried.
playerWeaponSystem* playerWeaponsManager::getWeaponSystemByName(
    const std::string& weaponName) const {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->getWeaponName() == weaponName) return w->weaponSystemManager.get();
    return nullptr;
}

// Takes whole rounds as they are, with no roundCount conversion, and ignores a name that is not in
// the list.
void playerWeaponsManager::AddAmmo(int amount, const std::string& weaponName) {
    // Owned or not: a pickup may fill a weapon the character has yet to pick up.
    if (playerWeaponSystem* firearm = getWeaponSystemByName(weaponName)) {
        firearm->getAmmo(amount);
        refreshQuickAccessSlotOf(mainInventoryManager.get(), *firearm);
        updateAmmo();
    }
}

void playerWeaponsManager::addAmmoToCurrentWeapon(float amount) {
    // The amount is converted once, before the hands are told apart, so both halves of a pair are
    // given the same number of rounds. Each gets the full number; it is not split between them.
    const int units = roundCount::fromAmount(amount);
    if (usingDualWeapon) {
        for (playerWeaponSystem* firearm :
             {currentRightWeaponSystem.get(), currentLeftWeaponSystem.get()})
            if (firearm) firearm->getAmmo(units);
        // A second pass on purpose: slot amounts are refreshed only after both firearms have taken
        // their rounds.
        for (playerWeaponSystem* firearm :
             {currentRightWeaponSystem.get(), currentLeftWeaponSystem.get()})
            if (firearm) refreshQuickAccessSlotOf(mainInventoryManager.get(), *firearm);
    } else if (playerWeaponSystem* firearm = currentWeaponSystem.get()) {
        firearm->getAmmo(units);
        refreshQuickAccessSlotOf(mainInventoryManager.get(), *firearm);
    } else {
        // With no weapon in use nothing has changed, so updateAmmo is skipped.
        return;
    }
    updateAmmo();
}

// Fills enabled weapons only, unlike AddAmmo, which reaches a weapon by name whether it is enabled
// or not. updateAmmo runs once after the loop, not once per weapon.
void playerWeaponsManager::addAmmoForAllWeapons(float amount) {
    const int units = roundCount::fromAmount(amount);
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled && w->weaponSystemManager) {
            w->weaponSystemManager->getAmmo(units);
            refreshQuickAccessSlotOf(mainInventoryManager.get(), *w->weaponSystemManager);
        }
    updateAmmo();
}

// Looks at enabled weapons only. False therefore has two meanings: the weapon has no limit, or no
// enabled weapon has that name.
bool playerWeaponsManager::hasAmmoLimit(const std::string& weaponName) const {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled && w->weaponSystemManager && w->getWeaponName() == weaponName)
            return w->weaponSystemManager->hasAmmoLimit();
    return false;
}

// As with hasAmmoLimit, an unknown or disabled weapon also answers false, so false alone does not
// prove there is room for more.
bool playerWeaponsManager::hasMaximumAmmoAmount(const std::string& weaponName) const {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled && w->weaponSystemManager && w->getWeaponName() == weaponName)
            return w->weaponSystemManager->hasMaximumAmmoAmount();
    return false;
}

// Gives -1 when no enabled weapon has that name; test for it before using the result as a number
// of rounds.
int playerWeaponsManager::getAmmoAmountToMaximumLimit(const std::string& weaponName) const {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled && w->weaponSystemManager && w->getWeaponName() == weaponName)
            return w->weaponSystemManager->ammoAmountToMaximumLimit();
    return -1;
}

// Disabled weapons are included, so a weapon enabled later already carries the state.
void playerWeaponsManager::setKillInOneShootToAllWeaponsState(bool state) {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponSystemManager) w->weaponSystemManager->setKillOneShotState(state);
}

// Disabled weapons are counted as well, since the lookup goes through getWeaponSystemByName; -1
// means the name is not in the list.
int playerWeaponsManager::getAllRemainAmmoOnWeapon(const std::string& weaponName) const {
    playerWeaponSystem* firearm = getWeaponSystemByName(weaponName);
    return firearm ? firearm->getAllRemainAmmoOnWeapon() : -1;
}

// An unknown weapon gives -1 and a character without an inventory gives 0. Otherwise the
// inventory's count is passed on without the clamp of setWeaponRemainAmmoFromInventory, so a
// negative result can also mean the ammunition item was not found.
int playerWeaponsManager::getWeaponAmmoAmountFromInventory(const std::string& weaponName) const {
    playerWeaponSystem* firearm = getWeaponSystemByName(weaponName);
    if (!firearm) return -1;
    if (!mainInventoryManager) return 0;
    return mainInventoryManager->getInventoryObjectAmountByName(firearm->weaponSettings.ammoName);
}

// Ignores case, unlike the lookups by weapon name. When several weapons take the same ammunition,
// the first in list order is the one named.
std::string playerWeaponsManager::getWeaponNameByAmmoName(const std::string& ammoName) const {
    const std::string wanted = lowered(ammoName);
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponSystemManager &&
            lowered(w->weaponSystemManager->weaponSettings.ammoName) == wanted)
            return w->getWeaponName();
    return "";
}

void playerWeaponsManager::useAmmoFromInventory(const std::string& ammoName, int amount) {
    if (mainInventoryManager) mainInventoryManager->useAmmoFromInventory(ammoName, amount);
}

// Returns true only if checkWeaponToChangeByIndex accepted the change. A reload, a moving weapon,
// a paused game or a change already under way refuses the selection; the request is not queued.
bool playerWeaponsManager::checkWeaponToSelectOnQuickAccessSlots(
    const std::string& weaponName, bool changeToWeaponWithoutDoubleSelection) {
    playerWeaponSystem* current = currentWeaponSystem.get();
    const playerController* motor = playerControllerManager.get();
    if ((current && current->isReloadingWithAnimationActive()) || currentWeaponIsMoving() ||
        (motor && motor->isGamePaused()) || (current && current->isWeaponReloading()) ||
        changingWeapon || keepingWeapon)
        return false;
    // A selection is refused until more than half a second after the last reload: with
    // lastTimeReload at 12.0 it is accepted once the time passes 12.5. Zero counts as no reload so
    // far and skips the wait.
    if (lastTimeReload != 0 && engine::Time::time() <= lastTimeReload + 0.5f) return false;
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        IKWeaponSystem* w = weaponsList[i].get();
        if (!w || !w->weaponEnabled || w->getWeaponName() != weaponName) continue;
        const int key = getWeaponSystemKeyNumber(*w);
        // The member flag is raised only around this one call and lowered again whether or not the
        // change was taken, so it cannot leak into a later selection.
        changeToWeaponWithoutDoubleSelectionActive = changeToWeaponWithoutDoubleSelection;
        const bool taken = checkWeaponToChangeByIndex(*w, key, key, static_cast<int>(i));
        changeToWeaponWithoutDoubleSelectionActive = false;
        // A refused weapon does not end the search; a later enabled entry with the same name is
        // still tried.
        if (taken) return true;
    }
    return false;
}

// Removal takes priority: when the weapon is dropped, the event is not raised even if it is
// enabled too. The counter rises on each call, whichever outcome follows.
void playerWeaponsManager::checkWeaponStateOnEmptyAmmo() {
    ++emptyAmmoChecks;
    if (removeCurrentWeaponAsNotUsableIfAmmoEmptyEnabled) {
        dropCurrentWeapon(currentIKWeapon.get(), true, true, true, true);
        return;
    }
    if (useEventOnEmptyAmmoOnCurrentWeapon) eventOnEmptyAmmoOnCurrentWeapon.invoke();
}

void playerWeaponsManager::changeToNextWeaponWithAmmo() {
    if (usingDualWeapon) return;
    // With either option on, an empty weapon is dealt with by checkWeaponStateOnEmptyAmmo and no
    // replacement is searched for.
    if (removeCurrentWeaponAsNotUsableIfAmmoEmptyEnabled || useEventOnEmptyAmmoOnCurrentWeapon) {
        checkWeaponStateOnEmptyAmmo();
        return;
    }
    // The next number key first, wrapping to 1; a key is tried at most 100 times over.
    const int slots = weaponsSlotsAmount > 0 ? weaponsSlotsAmount : 1;
    // With 5 slots and key 5 in hand, 6 is past the end and the search starts at 1. With no weapon
    // in hand the start is 0, so key 1 is tried first.
    const int startKey = currentIKWeapon ? getWeaponSystemKeyNumber(*currentIKWeapon) : 0;
    int key = startKey + 1 > slots ? 1 : startKey + 1;
    int chosen = -1;
    // Each step looks at one key, so with 10 slots the 100 steps go round ten times. Starting from
    // key 3 the order is 4 to 10, then 1, 2 and 3, which makes the weapon in hand the last
    // candidate of a round. Weapons sharing a key are tried in list order.
    for (int scan = 0; scan < 100 && chosen < 0; ++scan) {
        for (size_t i = 0; i < weaponsList.size() && chosen < 0; ++i) {
            IKWeaponSystem* w = weaponsList[i].get();
            if (!w || !w->weaponEnabled || !w->weaponSystemManager ||
                getWeaponSystemKeyNumber(*w) != key)
                continue;
            if (w->weaponSystemManager->hasAnyAmmo()) {
                chosen = static_cast<int>(i);
            } else if (w->isWeaponConfiguredAsDualWeapon()) {
                // An empty half of a pair hands over to its partner when that one has rounds.
                const int linked = getWeaponIndexByName(w->getLinkedDualWeaponName());
                IKWeaponSystem* partner = weaponAt(linked);
                if (partner && partner->weaponSystemManager &&
                    partner->weaponSystemManager->hasAnyAmmo())
                    chosen = linked;
            }
        }
        key = key + 1 > slots ? 1 : key + 1;
    }
    // Nothing has been written to the manager up to here, so a failed search leaves the current
    // selection as it was.
    if (chosen < 0) return;
    // No null test is needed: both places that set chosen have already checked the weapon behind
    // that index.
    IKWeaponSystem* next = weaponAt(chosen);
    choosedWeapon = chosen;
    if (next->isWeaponConfiguredAsDualWeapon()) {
        // A weapon set up as half of a pair is handed to checkIfChangeWeapon, which reads the
        // choice from choosedWeapon, so that must be set first.
        checkIfChangeWeapon(false);
        return;
    }
    unmarkSelectedWeapon();
    if (useQuickDrawWeapon && isThirdPersonView)
        quicChangeWeaponThirdPersonAction();
    else
        changingWeapon = true;
}

void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(
    int currentWeaponNumberKey) {
    if (!storePickedWeaponsOnInventory || !mainInventoryManager) return;
    const playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!firearm || !firearm->weaponSettings.weaponUsesAmmo) return;
    // Only a bar that stays on screen shows the count between selections.
    if (!mainInventoryManager->isShowWeaponSlotsAlwaysActive()) return;
    // Key 3 updates slot 2. A weapon without a key (0) has no slot and is skipped.
    if (currentWeaponNumberKey >= 1)
        mainInventoryManager->updateQuickAccesSlotAmount(currentWeaponNumberKey - 1);
}

void playerWeaponsManager::checkToUpdateInventoryWeaponAmmoText() {
    if (const playerWeaponSystem* firearm = currentWeaponSystem.get())
        checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(firearm->weaponSettings.numberKey);
}

// The index is forwarded as it comes, without the minus 1 that is applied to number keys.
void playerWeaponsManager::checkShowWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex) {
    if (!storePickedWeaponsOnInventory || !mainInventoryManager) return;
    mainInventoryManager->showWeaponSlotsParentWhenWeaponSelected(weaponSlotIndex);
}
