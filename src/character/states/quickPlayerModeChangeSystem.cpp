// Quick modes: selection by key, use, release and the change task.
#include "src/character/states/quickPlayerModeChangeSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/character/controller/playerController.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/powers/energyPowers/otherPowers.h"

void quickPlayerModeChangeSystem::print(const std::string& message) const {
    if (showDebugPrint) engine::Debug::log(message, this);
}

// Returns null for -1 or an index past the end, so callers must test the result. The pointer
// refers into quickModeInfoList and stops being valid if that vector is resized.
quickPlayerModeChangeSystem::quickModeInfo* quickPlayerModeChangeSystem::currentQuickModeInfo() {
    if (currentModeIndex < 0 || currentModeIndex >= static_cast<int>(quickModeInfoList.size()))
        return nullptr;
    return &quickModeInfoList[currentModeIndex];
}

// Fills only the references that are still null, so components assigned beforehand are kept. The
// bow, close-combat and inventory references are not looked up here and have to be set from
// elsewhere.
void quickPlayerModeChangeSystem::start() {
    if (!mainPlayerController)
        mainPlayerController = sceneObject().getComponent<playerController>();
    if (!mainPlayerWeaponsManager)
        mainPlayerWeaponsManager = sceneObject().getComponent<playerWeaponsManager>();
    if (!mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager = sceneObject().getComponent<meleeWeaponsGrabbedManager>();
    if (!mainPlayerStatesManager)
        mainPlayerStatesManager = sceneObject().getComponent<playerStatesManager>();
    if (!mainOtherPowers) mainOtherPowers = sceneObject().getComponent<otherPowers>();
    if (checkCurrentSelectionInfoOnStart) updateCoroutine = startTask(checkInitialSelection());
}

// Stops at the first refusal; without a controller the answer is false and nothing is printed.
// Only inputActivateMode asks this, not the hold and release handlers, so a use already begun can
// still be ended once the player has become busy or the game is paused.
bool quickPlayerModeChangeSystem::canUseInput() const {
    const playerController* c = mainPlayerController.get();
    if (!c) return false;
    if (!c->canMove) {
        print("player can't move, cancelling");
        return false;
    }
    if (c->playerIsBusy()) {
        print("player busy, cancelling");
        return false;
    }
    if (c->gamePaused) {
        print("game paused, cancelling");
        return false;
    }
    if (!c->checkPlayerIsNotCarringWeapons()) {
        print("not carrying weapons, cancelling");
        return false;
    }
    if (c->closeCombatAttackInProcess) {
        print("close combat in progress, cancelling");
        return false;
    }
    return true;
}

// ---- Quick draw ----

void quickPlayerModeChangeSystem::quickDrawForFireWeapons() {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return;
    // Captured once, before the first override. A second call can come while the switches are
    // already forced to true, and capturing again then would make the forced values the ones that
    // get restored.
    if (!originalsCaptured) {
        originalUseQuickDrawWeapon = weapons->useQuickDrawWeapon;
        originalForceQuickDrawKeep = weapons->forceWeaponToUseQuickDrawKeepWeaponActive;
        originalIgnoreDrawKeepAnimation = weapons->ignoreUseDrawKeepWeaponAnimation;
        originalsCaptured = true;
    }
    weapons->useQuickDrawWeapon = true;
    weapons->forceWeaponToUseQuickDrawKeepWeaponActive = true;
    weapons->ignoreUseDrawKeepWeaponAnimation = true;
}

void quickPlayerModeChangeSystem::quickDrawForMelee() {
    // The melee manager draws its weapons without an animation already.
}

void quickPlayerModeChangeSystem::quickDrawOn() {
    quickDrawForMelee();
    quickDrawForFireWeapons();
}

void quickPlayerModeChangeSystem::reactivateRegularDrawActionsOnWeapons() {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    // Before any capture the saved fields hold only their false defaults, so nothing is written
    // back. The captured flag stays set, so repeated calls restore the same values.
    if (!weapons || !originalsCaptured) return;
    weapons->useQuickDrawWeapon = originalUseQuickDrawWeapon;
    weapons->forceWeaponToUseQuickDrawKeepWeaponActive = originalForceQuickDrawKeep;
    weapons->ignoreUseDrawKeepWeaponAnimation = originalIgnoreDrawKeepAnimation;
}

// ---- Keys ----

void quickPlayerModeChangeSystem::releaseModeUse(quickModeInfo& mode) {
    if (mode.modeIsPower) {
        if (otherPowers* powers = mainOtherPowers.get())
            powers->inputHoldOrReleaseShootPower(false);
    } else if (mode.modeIsCloseCombat) {
        if (mode.modeUsedToBlock)
            if (closeCombatSystem* combat = mainCloseCombatSystem.get())
                combat->setBlockStateWithoutInputCheck(false);
    } else if (mode.useWeaponOnMode && mode.weaponIsMelee) {
        if (mode.weaponIsBow)
            if (bowSystem* bow = mainBowSystem.get()) bow->inputStopFireArrowWithoutAim();
        if (mode.modeUsedToBlock)
            if (meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get())
                melee->activateOrDeactivateBlockGrabbedObjectMeleeeCheckingCurrentState(false);
    } else if (mode.useWeaponOnMode) {
        if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
            weapons->inputHoldOrReleaseShootWeapon(false);
    }
}

void quickPlayerModeChangeSystem::inputActivateMode(const std::string& modeName) {
    if (!quickChangeEnabled || changeOfModeInProcess || !canUseInput()) return;
    // An accepted press makes a release recorded during an earlier change out of date, so the
    // record is dropped before it can be replayed against the new use.
    checkInputActiveModePressUpAfterChangeOnModeCompleteActive = false;
    if (quickModeInfo* current = currentQuickModeInfo();
        current && current->quickModeName == modeName) {
        useMode(false);
        return;
    }
    int found = -1;
    // The first entry with the name wins, so a later duplicate is not reached by its key. An
    // unknown name leaves the current mode as it was.
    for (size_t i = 0; i < quickModeInfoList.size(); ++i)
        if (quickModeInfoList[i].quickModeName == modeName) {
            found = static_cast<int>(i);
            break;
        }
    if (found < 0) return;
    for (size_t i = 0; i < quickModeInfoList.size(); ++i) {
        if (static_cast<int>(i) == found) continue;
        quickModeInfo& other = quickModeInfoList[i];
        // A mode still held when another key takes over is released here, because its own key
        // release will no longer match the current mode and will be ignored. Both flags must be
        // read before the lines below clear them. The unselect event runs for each other entry
        // that uses events, not just for the one that was current.
        if (other.isCurrentMode && other.pressDownActive) releaseModeUse(other);
        other.isCurrentMode = false;
        other.pressDownActive = false;
        if (other.useEventsOnModeChange) other.eventOnUnSelectMode.invoke();
    }
    // The index must be set before useMode, which finds its mode through currentQuickModeInfo. The
    // name is kept in step because the change task compares a recorded release with it.
    currentModeIndex = found;
    quickModeInfo& mode = quickModeInfoList[found];
    currentModeName = mode.quickModeName;
    mode.isCurrentMode = true;
    if (mode.useEventsOnModeChange) mode.eventOnSelectMode.invoke();
    useMode(true);
}

// Reached from a repeated press, from a selection whose weapon is already in hand and from the end
// of the change task. A fire weapon is given true here; the matching false comes from
// releaseModeUse.
void quickPlayerModeChangeSystem::useWeaponAtOnce(quickModeInfo& mode) {
    if (mode.weaponIsMelee) {
        meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
        grabbedObjectMeleeAttackSystem* attacks =
            melee ? melee->mainGrabbedObjectMeleeAttackSystem.get() : nullptr;
        if (mode.weaponIsBow) {
            if (bowSystem* bow = mainBowSystem.get()) bow->inputFireArrow();
            return;
        }
        if (!attacks) return;
        if (mode.modeUsedToBlock)
            attacks->setBlockActiveState(true);
        else
            attacks->activateGrabbedObjectMeleeAttackByIndex();
    } else if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get()) {
        weapons->inputHoldOrReleaseShootWeapon(true);
    }
}

void quickPlayerModeChangeSystem::useMode(bool selecting) {
    quickModeInfo* current = currentQuickModeInfo();
    if (!current) return;
    quickModeInfo& mode = *current;
    if (mode.useEventOnUseMode) mode.eventOnUseMode.invoke();
    // Set before the weapon is ready, so that a release recorded during the change still finds a
    // use to end when it is replayed.
    if (mode.modeUsesPressDownAndUpInput) mode.pressDownActive = true;

    if (!mode.useWeaponOnMode) {
        quickDrawOn();
        if (!selecting) return;
        if (mode.setModeToSelect)
            if (playerStatesManager* states = mainPlayerStatesManager.get())
                states->setPlayerModeByName(mode.playerModeToSelect);
        if (mode.modeIsPower)
            if (otherPowers* powers = mainOtherPowers.get()) {
                if (mode.setNewPower) powers->setCurrentPowerByName(mode.powerNameToUse);
                if (mode.modeUsesPressDownAndUpInput) powers->inputHoldOrReleaseShootPower(true);
            }
        if (mode.modeIsCloseCombat)
            if (closeCombatSystem* combat = mainCloseCombatSystem.get()) {
                if (mode.modeUsedToBlock)
                    combat->setBlockStateWithoutInputCheck(true);
                else
                    combat->useAttack(mode.closeCombatAttackName);
            }
        return;
    }
    if (!selecting) {
        useWeaponAtOnce(mode);
        return;
    }
    // The branches below read the flags this call sets, so it has to come before them and before
    // any weapon is selected.
    classify(mode.weaponIsMelee);
    if (mode.weaponIsMelee) {
        quickDrawForMelee();
        if (playerIsOnWeaponModeToUse) {
            bool carrying = currentlyCarringMeleeWeapon;
            meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
            if (melee) melee->resetCurrentAttackByIndex();
            // Having some melee weapon in hand is not enough when the mode names one. Holding
            // "sword" with weaponNameToUse "axe" and both waiver flags off turns carrying to
            // false, so the code goes on to select a weapon and start a change. With either flag
            // on, the sword is used at once.
            if (carrying && !mode.useCurrentWeaponIfAlreadyCarriedOnSameMode &&
                !mode.useFirstWeaponTypeEquippedFound && melee &&
                melee->getCurrentWeaponName() != mode.weaponNameToUse)
                carrying = false;
            if (carrying) {
                useWeaponAtOnce(mode);
                return;
            }
        } else if (currentlyCarryingFireWeapon) {
            quickDrawForFireWeapons();
        }
        selectMeleeWeapon(&mode, nullptr);
    } else {
        quickDrawForFireWeapons();
        if (playerIsOnWeaponModeToUse && playerIsCarryingWeapons) {
            useWeaponAtOnce(mode);
            return;
        }
        if (!playerIsOnWeaponModeToUse && currentlyCarringMeleeWeapon) quickDrawForMelee();
        selectFireWeapon(&mode, nullptr);
    }
    startChangeTask(true, mode.weaponIsMelee, mode.useWeaponOnMode, mode.weaponIsBow);
}

// Takes a fresh snapshot in which a null controller or manager counts as not in use. The player
// can be on the wanted weapon mode with empty hands: for a melee target with the melee manager
// active and no weapon held, playerIsOnWeaponModeToUse is true and playerIsCarryingWeapons is
// false. That is why useMode tests carrying separately.
void quickPlayerModeChangeSystem::classify(bool meleeTarget) {
    changingModeToUseMeleeWeapons = changingModeToUseFireWeapons = currentlyCarryingFireWeapon =
        currentlyCarringMeleeWeapon = playerIsCarryingWeapons = playerIsOnWeaponModeToUse = false;
    const playerController* c = mainPlayerController.get();
    const bool fire = c && c->isPlayerUsingWeapons();
    const bool melee = c && c->playerUsingMeleeWeapons;
    if (fire) playerIsCarryingWeapons = currentlyCarryingFireWeapon = true;
    if (melee) playerIsCarryingWeapons = currentlyCarringMeleeWeapon = true;
    const meleeWeaponsGrabbedManager* meleeManager = mainMeleeWeaponsGrabbedManager.get();
    const playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    const bool meleeActive = meleeManager && meleeManager->meleeWeaponsGrabbedManagerActive;
    const bool weaponsMode = weapons && weapons->weaponsModeActive;
    if (meleeTarget) {
        playerIsOnWeaponModeToUse = melee || meleeActive;
        changingModeToUseMeleeWeapons = fire || weaponsMode;
    } else {
        playerIsOnWeaponModeToUse = fire || weaponsMode;
        changingModeToUseFireWeapons = melee || meleeActive;
    }
}

void quickPlayerModeChangeSystem::inputActiveModePressHold(const std::string& modeName) {
    if (!quickChangeEnabled || changeOfModeInProcess) return;
    quickModeInfo* mode = currentQuickModeInfo();
    if (!mode || mode->quickModeName != modeName) return;
    // pressDownActive is set only for modes with modeUsesPressDownAndUpInput, so a power needs
    // both input flags before holding its key has an effect.
    if (mode->modeUsesPressHoldInput && mode->pressDownActive && mode->modeIsPower)
        if (otherPowers* powers = mainOtherPowers.get()) powers->inputHoldShootPower();
}

void quickPlayerModeChangeSystem::inputActiveModePressUp(const std::string& modeName) {
    if (!quickChangeEnabled) return;
    if (changeOfModeInProcess) {
        // A weapon's use starts only at the end of the change, so there is nothing to end yet.
        // With the option on, the name is kept for the task to replay, a later release overwriting
        // an earlier one; with it off, the release is dropped.
        if (checkIfInputActiveModePressUpDuringModeCompleteCheck) {
            checkInputActiveModePressUpAfterChangeOnModeCompleteActive = true;
            lastModeUsedOnInputActiveModePressUp = modeName;
        }
        return;
    }
    quickModeInfo* mode = currentQuickModeInfo();
    if (!mode || mode->quickModeName != modeName) return;
    if (!mode->modeUsesPressDownAndUpInput || !mode->pressDownActive) return;
    releaseModeUse(*mode);
    // Selecting a power mode without a weapon turns quick draw on but starts no change task, so no
    // task end restores the weapon settings and the release does it.
    if (mode->modeIsPower) reactivateRegularDrawActionsOnWeapons();
    mode->pressDownActive = false;
}

// Runs a whole key press in one call. If canUseInput refuses the press, the other two handlers act
// only when the named mode is already current and held.
void quickPlayerModeChangeSystem::inputActivateModeDownHoldUpExternally(
    const std::string& modeName) {
    inputActivateMode(modeName);
    inputActiveModePressHold(modeName);
    inputActiveModePressUp(modeName);
}

void quickPlayerModeChangeSystem::checkIfModeActiveToReleaseIt() {
    if (!quickChangeEnabled || changeOfModeInProcess) return;
    if (quickModeInfo* mode = currentQuickModeInfo(); mode && mode->pressDownActive)
        inputActiveModePressUp(mode->quickModeName);
}

// ---- The change task ----

void quickPlayerModeChangeSystem::startChangeTask(bool byQuickMode, bool isMelee, bool usesWeapon,
                                                  bool isBow) {
    // A new change replaces the running one. The stopped task cannot reach the line that clears
    // changeOfModeInProcess, so it is cleared here, and the new task's body sets it again.
    stopTask(checkChangeOfModeCoroutine);
    changeOfModeInProcess = false;
    // A change started by a selection performs no use at its end.
    selectionInfoActive = !byQuickMode;
    checkChangeOfModeCoroutine =
        startTask(changeOfModeTask(byQuickMode, isMelee, usesWeapon, isBow));
}

engine::Task quickPlayerModeChangeSystem::changeOfModeTask(bool byQuickMode, bool isMelee,
                                                           bool usesWeapon, bool isBow) {
    changeOfModeInProcess = true;
    float elapsed = 0;
    // The limit is read once per change, and the second test below caps the wait at about one
    // second. With 0.3 and frames of 0.125 s the sums are 0.125, 0.25 and 0.375, so the third
    // frame completes the change and the use happens on the fourth. With a limit of 5 the wait
    // ends once elapsed passes 1.
    const float limit = minWaitTimeToChangeMode;
    bool complete = false;
    while (!complete) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        complete = elapsed > limit || elapsed > 1;
    }
    // The completion runs on the frame after the one in which the change became complete.
    co_await engine::NextFrame{};
    // The mode is looked up again here instead of being held as a pointer across the waits. The
    // use comes before the recorded release below, so a key tapped during the change still starts
    // its use and then ends it.
    if (usesWeapon && !selectionInfoActive)
        if (quickModeInfo* mode = currentQuickModeInfo()) useWeaponAtOnce(*mode);
    reactivateRegularDrawActionsOnWeapons();
    // Must be cleared before the replay below: while it is true, inputActiveModePressUp records or
    // drops a release instead of ending the use.
    changeOfModeInProcess = false;
    selectionInfoActive = false;
    if (checkInputActiveModePressUpAfterChangeOnModeCompleteActive) {
        checkInputActiveModePressUpAfterChangeOnModeCompleteActive = false;
        const std::string name = lastModeUsedOnInputActiveModePressUp;
        lastModeUsedOnInputActiveModePressUp.clear();
        if (name == currentModeName) inputActiveModePressUp(name);
    }
    (void)byQuickMode;
    (void)isMelee;
    (void)isBow;
}

// Cancels the change without performing its use. The flags are cleared here because the stopped
// task no longer does so, and a changeOfModeInProcess left true would keep refusing presses.
void quickPlayerModeChangeSystem::stopUpdateCheckChangeOfModeCoroutine() {
    stopTask(checkChangeOfModeCoroutine);
    changeOfModeInProcess = false;
    selectionInfoActive = false;
}

// The input handlers scene data binds by name.
const engine::MessageTable* quickPlayerModeChangeSystem::messageTable() const {
    using T = quickPlayerModeChangeSystem;
    // Built on the first call and shared by all instances, starting from a copy of the base
    // class's table so that inherited messages stay reachable. The strings are the names scene
    // data uses, so renaming one breaks its bindings even if the method keeps its name.
    static const engine::MessageTable table =
        engine::MessageTable(engine::Behaviour::messageTable())
            .add("inputActivateMode", &T::inputActivateMode)
            .add("inputActiveModePressHold", &T::inputActiveModePressHold)
            .add("inputActiveModePressUp", &T::inputActiveModePressUp)
            .add("inputActivateModeDownHoldUpExternally", &T::inputActivateModeDownHoldUpExternally)
            .add("inputSetNextOrPreviousSelectionInfo", &T::inputSetNextOrPreviousSelectionInfo);
    return &table;
}
