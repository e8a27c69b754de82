// The selections of quickPlayerModeChangeSystem: cycling, enabling by name, the empty-ammunition
// advance, the weapon choice and the start-up detection.
#include <string>

#include "engine/core/debug.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/character/controller/playerController.h"
#include "src/character/states/playerStatesManager.h"
#include "src/character/states/quickPlayerModeChangeSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/powers/energyPowers/otherPowers.h"

// The pointer leads into the list itself, so it must not be kept across anything that adds or
// removes entries. It is null while nothing has been selected or when the index is past the end.
quickPlayerModeChangeSystem::selectionInfo* quickPlayerModeChangeSystem::currentSelectionInfo() {
    if (currentSelectionInfoIndex < 0 ||
        currentSelectionInfoIndex >= static_cast<int>(selectionInfoList.size()))
        return nullptr;
    return &selectionInfoList[currentSelectionInfoIndex];
}

bool quickPlayerModeChangeSystem::weaponWithoutAmmo(const selectionInfo& s) const {
    // Melee weapons, and entries that do not ask for the check, count as usable. So does
    // everything when there is no weapons manager.
    if (!s.selectionIsWeapon || s.selectionIsMelee || !s.checkIfWeaponHasRemainAmmo) return false;
    const playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return false;
    // Both counts have to be empty: 0 rounds on the weapon with 12 in the inventory still makes it
    // selectable.
    return weapons->getAllRemainAmmoOnWeapon(s.weaponName) < 1 &&
           weapons->getWeaponAmmoAmountFromInventory(s.weaponName) < 1;
}

std::string quickPlayerModeChangeSystem::heldWeaponOrModeName() const {
    const playerController* c = mainPlayerController.get();
    // Tried in the order melee weapon, fire weapon, player mode. If a weapon is in use but its
    // manager is missing, the search goes on to the next source.
    if (c && c->playerUsingMeleeWeapons)
        if (const meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get())
            return melee->getCurrentWeaponName();
    if (c && c->isPlayerUsingWeapons())
        if (const playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
            return weapons->currentWeaponName;
    if (const playerStatesManager* states = mainPlayerStatesManager.get())
        return states->getCurrentPlayersModeName();
    return {};
}

void quickPlayerModeChangeSystem::inputSetNextOrPreviousSelectionInfo(bool next) {
    if (!selectionInfoEnabled || changeOfModeInProcess || !canUseInput()) return;
    const float now = engine::Time::time();
    // A negative time means that no change has happened yet, so the first input does not wait.
    // With a wait of 0.5 and a change at 10.0, inputs before 10.5 are ignored.
    if (lastTimeSelectionInfoChanged >= 0 &&
        now < lastTimeSelectionInfoChanged + minWaitTimeToChangeSelection)
        return;
    // Stamped before the step, so the wait also applies when the step ends on the entry that was
    // current already.
    lastTimeSelectionInfoChanged = now;
    stepSelection(next);
}

// Does the selection without the input and wait checks, which belong to
// inputSetNextOrPreviousSelectionInfo; checkInitialSelection relies on this to select at start-up.
void quickPlayerModeChangeSystem::stepSelection(bool next) {
    const int count = static_cast<int>(selectionInfoList.size());
    if (count == 0) return;
    // On the first step, or while no index is set, the list is lined up with what the character
    // really holds, so that next and previous are counted from there.
    if (!initialSelectioInfoChecked || currentSelectionInfoIndex < 0) {
        initialSelectioInfoChecked = true;
        const playerController* c = mainPlayerController.get();
        const bool byMode = !(c && (c->playerUsingMeleeWeapons || c->isPlayerUsingWeapons()));
        const std::string held = heldWeaponOrModeName();
        if (!held.empty())
            for (int i = 0; i < count; ++i) {
                selectionInfo& s = selectionInfoList[i];
                // The held name is a mode name or a weapon name depending on byMode, so it has to
                // be compared with the matching field. The first match is taken, even if that
                // entry is disabled, because it is just the starting point.
                if ((byMode ? s.playerModeToSelect : s.weaponName) == held) {
                    currentSelectionInfoIndex = i;
                    s.isCurrentSelection = true;
                    break;
                }
            }
    }
    auto advance = [&](int index) {
        // Adding count before the remainder keeps the index from going negative: with four
        // entries, going back from 0 gives (0 - 1 + 4) % 4 = 3.
        return next ? (index + 1) % count : (index - 1 + count) % count;
    };
    // With no current entry, the start is chosen so that the step lands on an end of the list:
    // forward from -1 gives 0, and backward from 0 gives count - 1.
    int index =
        advance(currentSelectionInfoIndex < 0 ? (next ? -1 : 0) : currentSelectionInfoIndex);
    // An enabled weapon without ammunition is passed by one more step in the same direction,
    // before the test for disabled entries.
    if (selectionInfoList[index].selectionEnabled && weaponWithoutAmmo(selectionInfoList[index]))
        index = advance(index);
    if (!selectionInfoList[index].selectionEnabled) {
        int probe = index;
        // The limit guarantees an end when no entry is both enabled and supplied with ammunition;
        // index then keeps its value.
        for (int steps = 0; steps < 101; ++steps) {
            probe = advance(probe);
            const selectionInfo& s = selectionInfoList[probe];
            if (s.selectionEnabled && !weaponWithoutAmmo(s)) {
                index = probe;
                break;
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        selectionInfo& s = selectionInfoList[i];
        if (i == index || !s.isCurrentSelection) continue;
        // Lets go of the trigger of the selection being left, since the release input would
        // otherwise reach the new one. Powers need this only while aimed, and melee weapons have
        // nothing to release here.
        if (s.selectionIsWeapon && !s.selectionIsMelee) {
            if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
                weapons->inputHoldOrReleaseShootWeapon(false);
        } else if (s.selectionIsPower) {
            if (otherPowers* powers = mainOtherPowers.get(); powers && powers->isAimingPower())
                powers->inputHoldOrReleaseShootPower(false);
        }
        // Clearing the flag on the others keeps a single current entry, which
        // checkToSelectNextSelectionOnWeaponAmmoEmpty relies on.
        s.isCurrentSelection = false;
    }
    currentSelectionInfoIndex = index;
    selectionInfo& chosen = selectionInfoList[index];
    chosen.isCurrentSelection = true;
    // Coming back to the same entry, for example when it is the only enabled one, must not draw
    // the weapon or set the mode again. An empty current name means there is nothing to compare
    // with, so the selection goes ahead.
    if (!currentSelectionInfoName.empty() && chosen.Name == currentSelectionInfoName) {
        print("selection already current one, cancelling");
    } else {
        selectionInfoActive = false;
        setSelectionInfo(chosen);
    }
    currentSelectionInfoName = chosen.Name;
}

void quickPlayerModeChangeSystem::setSelectionInfo(selectionInfo& selection) {
    if (!selection.selectionIsWeapon) {
        quickDrawOn();
        // The mode is asked for before the power. The states manager may refuse it, for instance
        // while a power is aimed, and the power is set regardless.
        if (selection.setModeToSelect)
            if (playerStatesManager* states = mainPlayerStatesManager.get())
                states->setPlayerModeByName(selection.playerModeToSelect);
        if (selection.selectionIsPower && selection.setNewPower)
            if (otherPowers* powers = mainOtherPowers.get())
                powers->setCurrentPowerByName(selection.powerNameToUse);
        // Modes and powers are done at this point; the change task further down is started for
        // weapons only.
        return;
    }
    // Has to run before the branches below, which decide by the weapon mode and by what is being
    // carried.
    classify(selection.selectionIsMelee);
    if (selection.selectionIsMelee) {
        quickDrawForMelee();
        if (playerIsOnWeaponModeToUse) {
            const meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
            // The wanted melee weapon is already in hand, so neither a selection nor a change task
            // is started.
            if (currentlyCarringMeleeWeapon && melee &&
                melee->getCurrentWeaponName() == selection.weaponName)
                return;
        } else if (currentlyCarryingFireWeapon) {
            // Outside the weapon mode, a carried fire weapon is handled before the melee weapon is
            // selected.
            quickDrawForFireWeapons();
        }
        selectMeleeWeapon(nullptr, &selection);
    } else {
        quickDrawForFireWeapons();
        // The mirror of the melee branch: a carried melee weapon is handled too before a fire
        // weapon is selected from another mode.
        if (!playerIsOnWeaponModeToUse && currentlyCarringMeleeWeapon) quickDrawForMelee();
        selectFireWeapon(nullptr, &selection);
    }
    startChangeTask(false, selection.selectionIsMelee, selection.selectionIsWeapon,
                    selection.selectionIsBow);
}

// Serves quick modes and selections alike. One of the two pointers must be set: with a null mode,
// the name is read from selection without a test.
void quickPlayerModeChangeSystem::selectMeleeWeapon(const quickModeInfo* mode,
                                                    const selectionInfo* selection) {
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    inventoryQuickAccessSlotsSystem* slots = mainInventoryQuickAccessSlotsSystem.get();
    // The bar is used only if it is both switched on and present, so a character with the option
    // set but no slots component takes the path without slots.
    const bool useSlots = useInventoryQuickAccessSlotsSystem && slots;
    const std::string wanted = mode ? mode->weaponNameToUse : selection->weaponName;
    // Here the configured weapon name plays no part; the melee manager draws or keeps what it
    // already has.
    if (mode && mode->useCurrentWeaponIfAlreadyCarriedOnSameMode) {
        if (melee) melee->inputDrawOrKeepMeleeWeapon();
        return;
    }
    // The melee manager cannot name its first bow or regular weapon yet: the first-found form
    // selects nothing.
    if (mode && mode->useFirstWeaponTypeEquippedFound) return;
    if (useSlots) {
        // Set before the slot is requested, so that it is in place for this change. Quick modes
        // leave it alone.
        if (selection) slots->setOverrideChangeToWeaponWithoutDoubleSelectionState(true);
        slots->checkQuickAccessSlotToSelectByName(wanted);
        return;
    }
    if (quickModeInfo* current = currentQuickModeInfo())
        checkQuickAccessSlotToSelectMeleeByNameForAI(current->weaponNameToUse);
}

// Follows the same contract as selectMeleeWeapon: either mode or selection has to be given.
void quickPlayerModeChangeSystem::selectFireWeapon(const quickModeInfo* mode,
                                                   const selectionInfo* selection) {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    inventoryQuickAccessSlotsSystem* slots = mainInventoryQuickAccessSlotsSystem.get();
    const bool useSlots = useInventoryQuickAccessSlotsSystem && slots;
    // Needed on every path, even with the slots bar, because the weapons manager is what tells
    // whether the wanted weapon is available.
    if (!weapons) return;
    if (mode && mode->useCurrentWeaponIfAlreadyCarriedOnSameMode) {
        weapons->inputDrawWeapon();
        return;
    }
    // The first fire weapon on the bar; without the bar there is nothing to choose from.
    if (mode && mode->useFirstWeaponTypeEquippedFound) {
        if (useSlots) slots->selectFirstFireWeaponAvailable();
        return;
    }
    const std::string wanted = mode ? mode->weaponNameToUse : selection->weaponName;
    if (useSlots) {
        if (weapons->checkIfWeaponEnabledByName(wanted)) {
            if (selection) slots->setOverrideChangeToWeaponWithoutDoubleSelectionState(true);
            slots->checkQuickAccessSlotToSelectByName(wanted);
        } else {
            // A weapon the character does not have falls back to the first fire-weapon slot.
            slots->selectFirstFireWeaponAvailable();
        }
        return;
    }
    // Without the bar there is no substitute weapon: if the wanted one is not enabled, nothing is
    // selected.
    if (weapons->checkIfWeaponEnabledByName(wanted))
        if (quickModeInfo* current = currentQuickModeInfo())
            checkQuickAccessSlotToSelectFireWeaponByNameForAI(current->weaponNameToUse);
}

void quickPlayerModeChangeSystem::checkQuickAccessSlotToSelectMeleeByNameForAI(
    const std::string& objectName) {
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    if (!melee) return;
    if (!playerIsOnWeaponModeToUse) {
        // The fire weapon is put away before the mode is requested, because setNextPlayerMode
        // refuses while one is carried unless drawKeepWeaponWhenModeChanged is set. Swapping these
        // steps would lose the mode change.
        if (changingModeToUseMeleeWeapons && currentlyCarryingFireWeapon)
            if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
                weapons->checkIfKeepSingleOrDualWeapon();
        if (quickModeInfo* current = currentQuickModeInfo())
            if (playerStatesManager* states = mainPlayerStatesManager.get())
                states->setPlayerModeByName(current->playerModeToSelect);
    } else if (currentlyCarringMeleeWeapon && melee->getCurrentWeaponName() == objectName) {
        return;
    }
    // The melee manager has no selection by name for characters without slots yet.
}

void quickPlayerModeChangeSystem::checkQuickAccessSlotToSelectFireWeaponByNameForAI(
    const std::string& objectName) {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return;
    if (!playerIsOnWeaponModeToUse) {
        // A carried melee weapon is put away first, then the mode changes and the fire weapon is
        // chosen last. The draw or keep call skips the input check, as no player input stands
        // behind it.
        if (changingModeToUseFireWeapons && currentlyCarringMeleeWeapon)
            if (meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get())
                if (auto* attacks = melee->mainGrabbedObjectMeleeAttackSystem.get())
                    attacks->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
        if (quickModeInfo* current = currentQuickModeInfo())
            if (playerStatesManager* states = mainPlayerStatesManager.get())
                states->setPlayerModeByName(current->playerModeToSelect);
    }
    // Tested after the mode change, so the mode is still corrected when the right weapon is
    // already in hand.
    if (weapons->isPlayerCarringWeapon() && weapons->currentWeaponName == objectName) return;
    weapons->checkWeaponToSelectOnQuickAccessSlots(objectName, true);
}

void quickPlayerModeChangeSystem::setSelectionModeEnabledOrDisabledState(
    bool state, const std::string& selectionName) {
    if (!selectionInfoEnabled || !setSelectionInfoEnableStateEnabled || selectionName.empty())
        return;
    const int count = static_cast<int>(selectionInfoList.size());
    for (int i = 0; i < count; ++i) {
        selectionInfo& s = selectionInfoList[i];
        if (s.Name != selectionName) continue;
        // Stored before the selection step below, so that the step already counts this entry as
        // enabled, or passes it over when it was just disabled.
        s.selectionEnabled = state;
        if (state && setSelectionInfoWhenEnabled) {
            // The index is put one place before the entry so that a forward step lands on it. With
            // four entries, enabling entry 0 sets 3, and (3 + 1) % 4 is 0.
            currentSelectionInfoIndex = i == 0 ? count - 1 : i - 1;
            // Without this, the first step would line the index up with the held weapon or mode
            // and overwrite the place just set.
            initialSelectioInfoChecked = true;
            // Goes through the input checks, so a change during the wait time or while input is
            // blocked is not carried out, though the entry stays enabled.
            inputSetNextOrPreviousSelectionInfo(true);
        } else if (!state && i == currentSelectionInfoIndex) {
            inputSetNextOrPreviousSelectionInfo(true);
        }
        // Names are expected to be unique: only the first entry with the name is changed.
        return;
    }
}

void quickPlayerModeChangeSystem::checkToSelectNextSelectionOnWeaponAmmoEmpty() {
    if (!selectionInfoEnabled || !externalSetSelectionInfoEnabled || currentSelectionInfoIndex < 0)
        return;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons || !weapons->weaponsModeActive) return;
    selectionInfo* s = currentSelectionInfo();
    // Moves on only if the current entry stands for the weapon in hand. If the character has
    // changed weapons some other way, the selection is left alone.
    if (!s || !s->selectionEnabled || !s->isCurrentSelection ||
        s->weaponName != weapons->currentWeaponName)
        return;
    if (weapons->getAllRemainAmmoOnWeapon(s->weaponName) <= 0)
        inputSetNextOrPreviousSelectionInfo(true);
}

engine::Task quickPlayerModeChangeSystem::checkInitialSelection() {
    // Gives the other components time to start: the states manager has no current mode name until
    // its own start has applied a mode, and an empty name ends the detection below.
    co_await engine::WaitForSeconds{0.5f};
    const playerStatesManager* states = mainPlayerStatesManager.get();
    const std::string mode = states ? states->getCurrentPlayersModeName() : std::string();
    if (mode.empty()) co_return;
    int found = -1;
    for (int i = 0; i < static_cast<int>(selectionInfoList.size()) && found < 0; ++i) {
        const selectionInfo& s = selectionInfoList[i];
        if (!s.selectionEnabled) continue;
        // An entry that sets a mode is compared by mode only, even if it is a weapon as well.
        // Other weapon entries are compared with the name their own manager reports, and the first
        // match in list order is kept.
        if (s.setModeToSelect) {
            if (s.playerModeToSelect == mode) found = i;
        } else if (s.selectionIsWeapon) {
            std::string current;
            if (s.selectionIsMelee) {
                if (const meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get())
                    current = melee->getCurrentWeaponName();
            } else if (const playerWeaponsManager* weapons = mainPlayerWeaponsManager.get()) {
                current = weapons->currentWeaponName;
            }
            if (s.weaponName == current) found = i;
        }
    }
    if (found < 0) {
        print("initial selection not found");
        co_return;
    }
    // Only records what the character already has, so nothing is drawn or switched unless
    // activateSelectionOnStart asks for it below.
    currentSelectionInfoIndex = found;
    selectionInfoList[found].isCurrentSelection = true;
    currentSelectionInfoName = selectionInfoList[found].Name;
    // Tells stepSelection that the index is settled, so it does not search for the held weapon
    // again and replace it.
    initialSelectioInfoChecked = true;
    print("setting initial selection info " + currentSelectionInfoName);
    if (activateSelectionOnStart) {
        const int count = static_cast<int>(selectionInfoList.size());
        const int from = setCustomSelectionIndexOnStart ? customSelectionIndexOnStart : found;
        // Steps back one place because stepSelection moves forward first. With five entries, a
        // start index of 2 sets 1 and the step gives 2; a start index of 0 sets 4 and the step
        // wraps to 0.
        currentSelectionInfoIndex = from <= 0 ? count - 1 : from - 1;
        // The entry found above is recorded as current, so without clearing the name stepSelection
        // would treat it as already selected and cancel.
        currentSelectionInfoName.clear();
        // Called directly so that blocked input or the wait between changes cannot stop the
        // starting selection. Disabled entries and weapons without ammunition are still subject to
        // the skipping there.
        stepSelection(true);
    }
}
