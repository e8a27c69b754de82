// The weapons manager's hooks for situations other subsystems drive: durability requests routed
// by weapon name, the turn-based fight mode, and the character's death and revival.
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Routes durability requests to the listed weapons, switches the whole list into and out of
// turn-based combat, and handles death and revival. Most by-name calls find their weapon through
// this lookup, which takes the first owned entry (weaponEnabled) and gives null when there is
// none; the full repair walks the list itself. The durability calls share one gate,
// checkDurabilityOnObjectEnabled, and change nothing while it is off. Turn-based mode saves flags
// per weapon on entry and gives them back on exit.
IKWeaponSystem* firstOwnedNamed(const std::vector<Ref<IKWeaponSystem>>& list,
                                const std::string& name) {
    for (const Ref<IKWeaponSystem>& w : list)
        if (w && w->weaponEnabled && w->getWeaponName() == name) return w.get();
    return nullptr;
}

}  // namespace

void playerWeaponsManager::updateDurabilityAmountStateOnAllObjects() {
    if (!checkDurabilityOnObjectEnabled) return;
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled) w->updateDurabilityAmountState();
}

void playerWeaponsManager::updateDurabilityAmountStateOnObjectByName(
    const std::string& weaponName) {
    if (!checkDurabilityOnObjectEnabled) return;
    if (IKWeaponSystem* w = firstOwnedNamed(weaponsList, weaponName))
        w->updateDurabilityAmountState();
}

float playerWeaponsManager::getDurabilityAmountStateOnObjectByName(const std::string& weaponName) {
    // A result of -1 means no reading: the caller gets it both while durability checking is off
    // and when no owned weapon has this name.
    if (!checkDurabilityOnObjectEnabled) return -1;
    IKWeaponSystem* w = firstOwnedNamed(weaponsList, weaponName);
    return w ? w->getDurabilityAmount() : -1;
}

void playerWeaponsManager::initializeDurabilityValue(float newAmount, const std::string& weaponName,
                                                     int currentObjectIndex) {
    if (!checkDurabilityOnObjectEnabled) return;
    if (IKWeaponSystem* w = firstOwnedNamed(weaponsList, weaponName))
        w->initializeDurabilityValue(newAmount, currentObjectIndex);
}

void playerWeaponsManager::setInventoryObjectIndex(const std::string& weaponName,
                                                   int currentObjectIndex) {
    if (!checkDurabilityOnObjectEnabled) return;
    if (IKWeaponSystem* w = firstOwnedNamed(weaponsList, weaponName))
        if (playerWeaponSystem* firearm = w->weaponSystemManager.get())
            firearm->setInventoryObjectIndex(currentObjectIndex);
}

void playerWeaponsManager::repairObjectFully(const std::string& weaponName) {
    if (!checkDurabilityOnObjectEnabled) return;
    // Owned or not: a weapon taken from another character is repaired before it is owned.
    for (const Ref<IKWeaponSystem>& w : weaponsList) {
        if (!w || w->getWeaponName() != weaponName) continue;
        if (playerWeaponSystem* firearm = w->weaponSystemManager.get())
            firearm->repairObjectFully();
        // The first entry with the name ends the search, even one without a firearm to repair, so
        // a second entry of that name is left as it was.
        return;
    }
}

void playerWeaponsManager::breakFullDurabilityOnCurrentWeapon() {
    if (!checkDurabilityOnObjectEnabled || !weaponsModeActive || !isPlayerCarringWeapon()) return;
    if (IKWeaponSystem* weapon = currentIKWeapon.get())
        weapon->breakFullDurabilityOnCurrentWeapon();
}

void playerWeaponsManager::setTurnBasedCombatActionActiveState(bool state) {
    // Both edges are worked out before the stored state is overwritten, since afterwards a
    // repeated call could not be told from a real change. A second true is neither edge: it
    // applies the overrides again but leaves the saved flags alone, which would otherwise be
    // replaced by the mode's own values.
    const bool entering = state && !turnBasedCombatActionActive;
    const bool leaving = !state && turnBasedCombatActionActive;
    turnBasedCombatActionActive = state;
    if (state)
        enableOrDisableInfiniteAmmoOnAllWeapons(true);
    else
        setOriginalInfiniteAmmo();
    // The two ignore flags are kept from before the mode and given back when it ends, so that a
    // weapon set to skip reload delays for another reason keeps doing so.
    if (entering) {
        flagsBeforeTurnBasedCombat.clear();
        for (const Ref<IKWeaponSystem>& w : weaponsList) {
            const playerWeaponSystem* f = w ? w->weaponSystemManager.get() : nullptr;
            // A null entry, or one without a firearm, still pushes a (false, false) pair, so that
            // saved index i keeps matching weaponsList index i on the way out.
            flagsBeforeTurnBasedCombat.push_back(
                {f && f->ignoreReloadAnimationAndDelayActive, f && f->ignoreUseAmmoActive});
        }
    }
    if (!leaving) {
        setIgnoreReloadAnimationAndDelayActiveStateOnAllWeapons(state);
        setIgnoreUseAmmoActiveStateOnAllWeapons(state);
        return;
    }
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        playerWeaponSystem* f =
            weaponsList[i] ? weaponsList[i]->weaponSystemManager.get() : nullptr;
        if (!f) continue;
        // Weapons added at the end since entry have no saved pair: with 3 pairs and 4 weapons,
        // index 3 is not known and that firearm gets both flags false.
        const bool known = i < flagsBeforeTurnBasedCombat.size();
        f->setIgnoreReloadAnimationAndDelayActiveState(known &&
                                                       flagsBeforeTurnBasedCombat[i].first);
        f->setIgnoreUseAmmoActiveState(known && flagsBeforeTurnBasedCombat[i].second);
    }
    flagsBeforeTurnBasedCombat.clear();
}

void playerWeaponsManager::enableOrDisableInfiniteAmmoOnAllWeapons(bool value) {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponSystemManager) w->weaponSystemManager->setInfiniteAmmoValue(value);
}

void playerWeaponsManager::setOriginalInfiniteAmmo() {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponSystemManager) w->weaponSystemManager->setOriginalInfiniteAmmo();
}

void playerWeaponsManager::setIgnoreReloadAnimationAndDelayActiveStateOnAllWeapons(bool state) {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponSystemManager)
            w->weaponSystemManager->setIgnoreReloadAnimationAndDelayActiveState(state);
}

void playerWeaponsManager::setIgnoreUseAmmoActiveStateOnAllWeapons(bool state) {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponSystemManager) w->weaponSystemManager->setIgnoreUseAmmoActiveState(state);
}

void playerWeaponsManager::setDeadState(bool state) {
    playerIsDead = state;
    if (state) {
        stopAllCoroutinesOnDeath();
        if (!cursorLocked) lockOrUnlockCursor(true);
        dropWeaponWhenPlayerDies();
        return;
    }
    if (checkIfWeaponsAvailable() && currentIKWeapon)
        getCurrentWeaponRotation(currentIKWeapon.get());
    // On revival the current extra yaw starts again from 0 instead of from where it stood at
    // death.
    extraRotation = 0;
}

void playerWeaponsManager::dropWeaponWhenPlayerDies() {
    if (ignoreDropWeaponOnDeath || (!dropCurrentWeaponWhenDie && !dropAllWeaponsWhenDie)) return;
    if (!weaponsModeActive) return;
    // With dropWeaponsOnlyIfUsing set, a weapon that is selected but drawn in neither view stays
    // with the character, and this check holds back the drop-all option below as well.
    if (dropWeaponsOnlyIfUsing && !carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson)
        return;
    if (dropAllWeaponsWhenDie) {
        // The list is copied: a drop may change the selection and the owned flags.
        const std::vector<Ref<IKWeaponSystem>> listed = weaponsList;
        for (const Ref<IKWeaponSystem>& w : listed)
            if (w && w->weaponEnabled) dropCurrentWeapon(w.get(), true, true, false, false);
        return;
    }
    // Reached only when dropCurrentWeaponWhenDie is set without drop-all, which has already
    // returned above.
    if (IKWeaponSystem* weapon = currentIKWeapon.get(); weapon && weapon->weaponEnabled)
        dropCurrentWeapon(weapon, true, true, false, false);
}

void playerWeaponsManager::dropAllWeaponsExternally() {
    if (!weaponsModeActive) return;
    // Both options stay set after this call, so a later death takes the drop-all path too. The
    // drop still passes the same conditions as on death, ignoreDropWeaponOnDeath and
    // dropWeaponsOnlyIfUsing included.
    dropCurrentWeaponWhenDie = true;
    dropAllWeaponsWhenDie = true;
    dropWeaponWhenPlayerDies();
}
