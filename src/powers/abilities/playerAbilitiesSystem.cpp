/*
 * Keeps one ability of the list current and sends the character's input to it. An input handler
 * first refuses while input is paused or a close combat attack runs; the press step then tests the
 * ability's conditions, and the confirm step spends energy, flips the press flag, calls the hook
 * and starts the timers. A press can also stop before the confirm step and leave it to a listener.
 * Press, energy and busy checks all read currentAbilityInfo, so a switch of ability has to come
 * before the press meant for it.
 */
#include "src/powers/abilities/playerAbilitiesSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "src/character/controller/playerController.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/progression/playerStatsSystem.h"

// Built once on the first call and shared by all instances, on top of a copy of the base table.
// The two confirm methods are listed so that a condition listener can finish a press by message.
const engine::MessageTable* playerAbilitiesSystem::messageTable() const {
    using self = playerAbilitiesSystem;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableAbilityByName", &self::enableAbilityByName)
            .add("disableAbilityByName", &self::disableAbilityByName)
            .add("deactivateAbilityByName", &self::deactivateAbilityByName)
            .add("setCurrentAbilityByName", &self::setCurrentAbilityByName)
            .add("disableAllAbilites", &self::disableAllAbilites)
            .add("deactivateAllAbilites", &self::deactivateAllAbilites)
            .add("inputPressDownUseCurrentAbility", &self::inputPressDownUseCurrentAbility)
            .add("inputPressHoldUseCurrentAbility", &self::inputPressHoldUseCurrentAbility)
            .add("inputPressUpUseCurrentAbility", &self::inputPressUpUseCurrentAbility)
            .add("inputSelectAndPressDownNewAbility", &self::inputSelectAndPressDownNewAbility)
            .add("inputSetNextAbility", &self::inputSetNextAbility)
            .add("inputSetPreviousAbility", &self::inputSetPreviousAbility)
            .add("confirmPressDownUseCurrentAbility", &self::confirmPressDownUseCurrentAbility)
            .add("confirmPressUpUseCurrentAbility", &self::confirmPressUpUseCurrentAbility)
            .add("cancelPressAbility", &self::cancelPressAbility)
            .add("usePowerBar", &self::usePowerBar)
            .add("setInputPausedState", &self::setInputPausedState)
            .add("setAbilitiesSystemEnabledState", &self::setAbilitiesSystemEnabledState)
            .add("setAbilitesModeActiveState", &self::setAbilitesModeActiveState)
            .add("setPauseCheckUsingDeviceOnAbilityInputState",
                 &self::setPauseCheckUsingDeviceOnAbilityInputState)
            .add("togglePauseCheckUsingDeviceOnAbilityInputState",
                 &self::togglePauseCheckUsingDeviceOnAbilityInputState)
            .add("inputSelectAndPressDownNewSeparatedAbility",
                 &playerAbilitiesSystem::inputSelectAndPressDownNewSeparatedAbility)
            .add("inputSelectAndPressHoldNewSeparatedAbility",
                 &playerAbilitiesSystem::inputSelectAndPressHoldNewSeparatedAbility)
            .add("inputSelectAndPressUpNewSeparatedAbility",
                 &playerAbilitiesSystem::inputSelectAndPressUpNewSeparatedAbility);
    return &table;
}

void playerAbilitiesSystem::start() {
    // Stored before the early return, so the UI is still updated by disableAbilityByName when the
    // system starts switched off.
    mainPlayerAbilitiesUISystemAssigned = mainPlayerAbilitiesUISystem.get() != nullptr;
    if (!abilitiesSystemEnabled) return;
    if (playerStatsSystem* stats = mainPlayerStatsSystem.get())
        energyStatIndex = stats->getStatValueIndex(energyStatName);
    const int count = static_cast<int>(abilityInfoList.size());
    // Index 0 needs no case of its own, because the fallback search starts at the first entry. An
    // index out of range, an empty entry or a disabled ability also ends in that fallback.
    if (currentAbilityIndex >= 1 && currentAbilityIndex < count) {
        abilityInfo* chosen = abilityInfoList[static_cast<size_t>(currentAbilityIndex)].get();
        if (chosen && chosen->abilityEnabled) {
            setCurrentAbilityByName(chosen->Name);
            return;
        }
    }
    setFirstAbilityAvailable();
}

void playerAbilitiesSystem::update() {
    if (!abilitiesSystemEnabled) return;
    const playerController* motor = mainPlayerController.get();
    // Without a controller the character counts as unable to move.
    canMove = motor && !motor->isPlayerDead() && motor->canPlayerMove();
}

// Selection ----------------------------------------------------------------------------------

void playerAbilitiesSystem::setCurrentAbilityByName(const std::string& abilityName) {
    // Choosing the ability that is already current does nothing, so its enable hook and selection
    // event do not run again. The pointer is tested as well as the name, because
    // removeCurrentAbilityInfo clears the pointer but leaves the name.
    abilityInfo* current = currentAbilityInfo.get();
    if (current && abilityName == currentAbilityName) return;
    if (current && current->avoidToUseOtherAbilitiesWhileLimitActive &&
        current->timeLimitInProcess) {
        if (showDebugPrint) Debug::log("ability in process, can't user others in the meantime");
        return;
    }
    setCurrentAbilityByNameWithoutChecks(abilityName);
}

// Makes the named ability current even while the old one has a time limit that forbids changing.
// Hooks run in list order: if the new ability stands before the old one, its enableAbility runs
// before the old one's deactivateAbility.
void playerAbilitiesSystem::setCurrentAbilityByNameWithoutChecks(const std::string& abilityName) {
    for (size_t i = 0; i < abilityInfoList.size(); ++i) {
        abilityInfo* ability = abilityInfoList[i].get();
        // A disabled ability cannot be selected, and it has no current mark to clear, since
        // disableAbilityExternally already dropped it.
        if (!ability || !ability->abilityEnabled) continue;
        if (ability->Name == abilityName) {
            currentAbilityInfo = ability;
            ability->isCurrentAbility = true;
            ability->enableAbility();
            ability->checkEventOnSetCurrentAbility();
            currentAbilityIndex = static_cast<int>(i);
            currentAbilityName = abilityName;
            // The loop goes on after the match, because the entries behind it must still lose
            // their current mark.
            continue;
        }
        // Only the ability that was current gets the deactivate hook and event, but each one with
        // this option loses its update task and press flags. An ability without the option keeps
        // its update task running after the change.
        if (ability->deactivateAbilityWhenChangeToAnother) {
            if (ability->isCurrentAbility) {
                ability->deactivateAbility();
                ability->checkEventToDeactivateAbility();
            }
            ability->stopActivateUpdateAbility();
            ability->disableAbilityCurrentActiveFromPressState();
        }
        ability->isCurrentAbility = false;
    }
}

// Moves to the nearest enabled ability in the given direction, wrapping at both ends. With three
// abilities and index 2, a step of 1 gives 3, which becomes 0; from 0, a step of -1 gives -1,
// which becomes 2.
void playerAbilitiesSystem::stepAbility(int direction) {
    if (!abilitiesSystemEnabled || inputPaused) return;
    playerCurrentlyBusy = playerIsBusy();
    if (playerCurrentlyBusy || abilityInfoList.empty()) return;
    const int count = static_cast<int>(abilityInfoList.size());
    // The bound ends the search when no ability is enabled. If the current one is the only one
    // enabled, the walk comes back to it and the selection call returns at once.
    for (int steps = 0; steps < 3 * count + 1; ++steps) {
        currentAbilityIndex += direction;
        if (currentAbilityIndex >= count) currentAbilityIndex = 0;
        if (currentAbilityIndex < 0) currentAbilityIndex = count - 1;
        abilityInfo* ability = abilityInfoList[static_cast<size_t>(currentAbilityIndex)].get();
        if (ability && ability->abilityEnabled) {
            // The stored index keeps the stepped value even when the change is refused.
            const int stepped = currentAbilityIndex;
            setCurrentAbilityByName(ability->Name);
            currentAbilityIndex = stepped;
            return;
        }
    }
}

void playerAbilitiesSystem::setNextAbility() {
    stepAbility(1);
}
void playerAbilitiesSystem::setPreviousAbility() {
    stepAbility(-1);
}

void playerAbilitiesSystem::setFirstAbilityAvailable() {
    for (const Ref<abilityInfo>& ref : abilityInfoList) {
        if (ref && ref->abilityEnabled) {
            setCurrentAbilityByName(ref->Name);
            return;
        }
    }
}

void playerAbilitiesSystem::removeCurrentAbilityInfo() {
    currentAbilityInfo = nullptr;
    // From -1, a step forward lands on the first entry and a step back on the last.
    currentAbilityIndex = -1;
}

// Finds disabled abilities too, which enableAbilityByName relies on. With duplicate names the
// first entry is returned; an unknown name gives null.
abilityInfo* playerAbilitiesSystem::getAbilityByName(const std::string& abilityName) const {
    for (const Ref<abilityInfo>& ref : abilityInfoList)
        if (ref && ref->Name == abilityName) return ref.get();
    return nullptr;
}

// Reads the marks on the abilities, not currentAbilityIndex. The two can differ after a refused
// step, which moves the stored index but not the mark.
int playerAbilitiesSystem::getCurrentAbilityIndex() const {
    for (size_t i = 0; i < abilityInfoList.size(); ++i)
        if (abilityInfoList[i] && abilityInfoList[i]->isCurrentAbility) return static_cast<int>(i);
    return -1;
}

bool playerAbilitiesSystem::checkIfAbilitiesAvailable() const {
    return getNumberOfAbilitiesAvailable() > 0;
}

int playerAbilitiesSystem::getNumberOfAbilitiesAvailable() const {
    int count = 0;
    for (const Ref<abilityInfo>& ref : abilityInfoList)
        if (ref && ref->abilityEnabled) ++count;
    return count;
}

int playerAbilitiesSystem::getNumberOfAbilitiesCanBeShownOnWheelSelection() const {
    int count = 0;
    for (const Ref<abilityInfo>& ref : abilityInfoList)
        if (ref && ref->abilityCanBeShownOnWheelSelection) ++count;
    return count;
}

// A flag counts only while its option is on, and an unknown name counts as not in use.
bool playerAbilitiesSystem::checkIfAbilitiesOnUseOrCooldown(const std::string& abilityName) {
    const abilityInfo* ability = getAbilityByName(abilityName);
    if (!ability) return false;
    return (ability->useCoolDown && ability->coolDownInProcess) ||
           (ability->useTimeLimit && ability->timeLimitInProcess);
}

// Enabling, disabling, deactivating ----------------------------------------------------------

void playerAbilitiesSystem::enableAbilityByName(const std::string& abilityName) {
    abilityInfo* ability = getAbilityByName(abilityName);
    if (!ability) return;
    if (showDebugPrint) Debug::log("enable ability " + abilityName);
    ability->abilityEnabled = true;
    ability->abilityCanBeShownOnWheelSelection = true;
    ability->enableAbility();
}

void playerAbilitiesSystem::disableAbilityState(abilityInfo& ability) {
    ability.abilityCanBeShownOnWheelSelection = false;
    ability.disableAbilityExternally();
}

void playerAbilitiesSystem::disableAbilityByName(const std::string& abilityName) {
    abilityInfo* ability = getAbilityByName(abilityName);
    if (!ability) return;
    // Disabling comes before the search for a replacement, because that search skips abilities
    // that are not enabled; in the other order it could pick this one again.
    disableAbilityState(*ability);
    if (showDebugPrint) Debug::log("disable ability " + abilityName);
    playerAbilitiesUISystem* ui =
        mainPlayerAbilitiesUISystemAssigned ? mainPlayerAbilitiesUISystem.get() : nullptr;
    if (ui) ui->updateDpadIconsOnAbilitiesDeactivated();
    if (ability == currentAbilityInfo.get()) {
        if (showDebugPrint) Debug::log("disabling current ability " + ability->Name);
        setFirstAbilityAvailable();
        const abilityInfo* now = currentAbilityInfo.get();
        // When no other ability could be selected, currentAbilityInfo still points at the disabled
        // one, so the enabled flag is tested before its icon is shown.
        if (ui && now && now->abilityEnabled) ui->setCurrentAbilityIconAssignedByName(now->Name);
    }
}

void playerAbilitiesSystem::enableOrDisableAbilityGroupByName(
    const std::vector<std::string>& abilityNameList, bool state) {
    for (const std::string& name : abilityNameList) {
        if (state)
            enableAbilityByName(name);
        else
            disableAbilityByName(name);
    }
}

void playerAbilitiesSystem::enableAbilityGroupByName(const std::vector<std::string>& names) {
    enableOrDisableAbilityGroupByName(names, true);
}

void playerAbilitiesSystem::disableAbilityGroupByName(const std::vector<std::string>& names) {
    enableOrDisableAbilityGroupByName(names, false);
}

void playerAbilitiesSystem::disableAllAbilites() {
    for (const Ref<abilityInfo>& ref : abilityInfoList)
        if (abilityInfo* ability = ref.get()) disableAbilityState(*ability);
    if (mainPlayerAbilitiesUISystemAssigned)
        if (playerAbilitiesUISystem* ui = mainPlayerAbilitiesUISystem.get())
            ui->updateDpadIconsOnAbilitiesDeactivated();
    // Forgotten so that a later release does not try to go back to an ability that is now
    // disabled.
    previousAbilityActiveName.clear();
}

// Ends what the ability is doing but leaves it enabled, so it can be selected and used again.
// Unlike disableAbilityState, it also ends a running time limit.
void playerAbilitiesSystem::deactivateAbilityState(abilityInfo& ability) {
    ability.deactivateAbility();
    ability.isCurrentAbility = false;
    ability.stopActivateUpdateAbility();
    ability.disableAbilityCurrentActiveFromPressState();
    // A cool-down starts here only if a time limit was running. In both branches the limit task is
    // cancelled before its end, so eventOnTimeLimitAfter is not raised.
    if (ability.timeLimitInProcess) {
        if (ability.useCoolDown)
            ability.activateCoolDown();  // ends the limit too
        else
            ability.stopActivateTimeLimit();
    }
    ability.checkEventToDeactivateAbility();
}

void playerAbilitiesSystem::deactivateAllAbilites() {
    for (const Ref<abilityInfo>& ref : abilityInfoList)
        if (abilityInfo* ability = ref.get()) deactivateAbilityState(*ability);
}

void playerAbilitiesSystem::deactivateAbilityByName(const std::string& abilityName) {
    if (abilityInfo* ability = getAbilityByName(abilityName)) deactivateAbilityState(*ability);
}

// Input handlers -----------------------------------------------------------------------------

void playerAbilitiesSystem::inputPressDownUseCurrentAbility() {
    if (inputPaused || !canUseInput()) return;
    // Set before the press step, because the confirm step may clear it again for abilities with
    // disableAbilityInputInUseStateOnPressDown. Setting it afterwards would undo that.
    abilityInputInUse = true;
    pressDownUseCurrentAbility();
}

void playerAbilitiesSystem::inputPressHoldUseCurrentAbility() {
    if (inputPaused || !canUseInput()) return;
    pressHoldUseCurrentAbility();
}

void playerAbilitiesSystem::inputPressUpUseCurrentAbility() {
    if (inputPaused || !canUseInput()) return;
    abilityInputInUse = false;
    pressUpUseCurrentAbility();
}

void playerAbilitiesSystem::inputSelectAndPressDownNewAbility(const std::string& abilityName) {
    if (inputPaused || !canUseInput()) return;
    setCurrentAbilityByName(abilityName);
    inputPressDownUseCurrentAbility();
}

void playerAbilitiesSystem::inputSelectAndPressDownNewSeparatedAbility(
    const std::string& abilityName) {
    if (inputPaused || !canUseInput()) return;
    if (showDebugPrint) Debug::log("inputSelectAndPressDownNewSeparatedAbility " + abilityName);
    // The current name has to be stored before the selection below replaces it. With "Shield"
    // current, pressing "Blink" stores "Shield", and the release handler then brings it back.
    if (currentAbilityInfo && abilityName != previousAbilityActiveName)
        previousAbilityActiveName = currentAbilityInfo->Name;
    inputSelectAndPressDownNewAbility(abilityName);
}

void playerAbilitiesSystem::inputSelectAndPressHoldNewSeparatedAbility() {
    inputPressHoldUseCurrentAbility();
}

void playerAbilitiesSystem::inputSelectAndPressUpNewSeparatedAbility() {
    if (inputPaused || !canUseInput()) return;
    // The release must reach the borrowed ability before the earlier one returns, or the earlier
    // one would receive it.
    inputPressUpUseCurrentAbility();
    checkPreviousAbilityActive();
}

void playerAbilitiesSystem::inputSelectAndPressDownNewAbilityTemporally(
    const std::string& abilityName, bool abilityIsTemporallyActivated, bool ignoreCheckMenusState) {
    if (inputPaused || !canUseInput()) return;
    if (showDebugPrint) Debug::log("inputSelectAndPressDownNewAbilityTemporally " + abilityName);
    // Lets this one press through while a menu is open. playerIsBusy reads the flag, and it is
    // cleared at the end so that later presses meet the menu check again.
    ignoreMenusCheckActive = ignoreCheckMenusState;
    if (abilityIsTemporallyActivated) {
        inputSelectAndPressDownNewSeparatedAbility(abilityName);
        // The earlier ability returns right after the press, without waiting for a release.
        checkPreviousAbilityActive();
    } else {
        inputSelectAndPressDownNewAbility(abilityName);
    }
    ignoreMenusCheckActive = false;
}

void playerAbilitiesSystem::inputSetNextAbility() {
    if (inputPaused || !canUseInput()) return;
    setNextAbility();
}

void playerAbilitiesSystem::inputSetPreviousAbility() {
    if (inputPaused || !canUseInput()) return;
    setPreviousAbility();
}

void playerAbilitiesSystem::checkPreviousAbilityActive() {
    if (previousAbilityActiveName.empty()) return;
    // The unchecked version is used so that a time limit on the borrowed ability cannot block the
    // way back. The name is passed by reference, so it may be cleared only after the call.
    setCurrentAbilityByNameWithoutChecks(previousAbilityActiveName);
    previousAbilityActiveName.clear();
}

// Press steps --------------------------------------------------------------------------------

bool playerAbilitiesSystem::systemAcceptsPress() const {
    if (!abilitiesSystemEnabled) return false;
    const playerController* motor = mainPlayerController.get();
    return !(disableAbilitySystemOnFirstPerson && motor && motor->isPlayerOnFirstPerson());
}

// An ability bound to the ground is refused when there is no controller to confirm that the
// character stands on it.
bool playerAbilitiesSystem::groundRuleHolds(const abilityInfo& ability) const {
    if (!ability.canBeUsedOnlyOnGround) return true;
    const playerController* motor = mainPlayerController.get();
    return motor && motor->isPlayerOnGround();
}

bool playerAbilitiesSystem::limitOrCoolDownBlocks(const abilityInfo& ability) const {
    if (ability.useCoolDown && ability.coolDownInProcess) return true;
    // A running limit blocks input only if the ability asks for it; otherwise a second press can
    // still switch the ability off before the limit ends.
    return ability.useTimeLimit && ability.timeLimitInProcess &&
           ability.avoidAbilityInputWhileLimitActive;
}

// Checks whether the current ability may take a press down, then confirms it or hands the decision
// to a listener. Each refusal returns before energy is spent or a flag is flipped.
void playerAbilitiesSystem::pressDownUseCurrentAbility() {
    if (!systemAcceptsPress() || cancellingCurrentAbilityPress) return;
    abilityInfo* ability = currentAbilityInfo.get();
    if (!ability) return;
    playerCurrentlyBusy = playerIsBusy();
    // A busy character may still press an ability that is already active, which lets the player
    // switch it off, provided the ability allows it.
    if (playerCurrentlyBusy && !(ability->canUsePressDownInputIfPlayerBusy &&
                                 ability->abilityCurrentlyActiveFromPressDown))
        return;
    if (!ability->abilityEnabled || !ability->useInputOnPressDown || !groundRuleHolds(*ability))
        return;
    if (limitOrCoolDownBlocks(*ability)) return;
    // A press that switches the ability off needs no energy.
    if (!ability->abilityCurrentlyActiveFromPressDown && !checkIfAbilityNeedsEnergy()) return;
    if (selectingAbility) return;
    // The press stops here. It takes effect only if a listener calls
    // confirmPressDownUseCurrentAbility, which repeats none of the checks above except that a
    // current ability exists.
    if (ability->useConditionCheckToActivateAbilityOnPressDown) {
        ability->eventToCallToCheckConditionOnPressDown.invoke();
        return;
    }
    confirmPressDownUseCurrentAbility();
}

void playerAbilitiesSystem::confirmPressDownUseCurrentAbility() {
    abilityInfo* ability = currentAbilityInfo.get();
    if (!ability) return;
    // Tested before the flag flips, so it sees the state from before the press. With a one-time
    // cost of 10, the press that switches on spends 10 and the one that switches off spends
    // nothing; without the one-time option both spend 10.
    if (ability->useEnergyOnPressDown &&
        (!ability->abilityCurrentlyActiveFromPressDown || !ability->useEnergyOnceOnPressDown))
        checkAbilityUseEnergy();
    // Presses work as a toggle, and the hook runs after the flip, so it reads the new state.
    ability->abilityCurrentlyActiveFromPressDown = !ability->abilityCurrentlyActiveFromPressDown;
    ability->useAbilityPressDown();
    ability->activateUpdateAbility();
    if (ability->disableAbilityInputInUseStateOnPressDown) abilityInputInUse = false;
    const bool on = ability->abilityCurrentlyActiveFromPressDown;
    // The option picks which half of the toggle starts the limit. If it is true, the first press
    // gives on = true and starts the limit, and the second gives false and does not; if it is
    // false, only the second press starts it.
    if (ability->useTimeLimit && ability->useTimeLimitOnPressDown &&
        on == ability->useLimitWhenAbilityCurrentActiveFromPress)
        ability->activateTimeLimit();
    // Comes after the limit, because activateCoolDown cancels a running one: if both match on the
    // same press, the cool-down is what remains.
    if (ability->useCoolDown && ability->useCoolDownOnPressDown &&
        on == ability->useCoolDownWhenAbilityCurrentlyActiveFromPress)
        ability->activateCoolDown();
}

// Runs for each hold call, so an energy cost on hold is paid every time. A cool-down or a time
// limit does not block a hold.
void playerAbilitiesSystem::pressHoldUseCurrentAbility() {
    if (!systemAcceptsPress() || cancellingCurrentAbilityPress) return;
    abilityInfo* ability = currentAbilityInfo.get();
    if (!ability) return;
    playerCurrentlyBusy = playerIsBusy();
    if (playerCurrentlyBusy || !ability->useInputOnPressHold || !groundRuleHolds(*ability)) return;
    if (!checkIfAbilityNeedsEnergy() || selectingAbility || !ability->abilityEnabled) return;
    if (ability->useEnergyOnPressHold) checkAbilityUseEnergy();
    ability->useAbilityPressHold();
}

void playerAbilitiesSystem::pressUpUseCurrentAbility() {
    if (!systemAcceptsPress()) return;
    // A cancelled press keeps down and hold blocked until its release arrives. That release only
    // clears the flag, and the next press works normally.
    if (cancellingCurrentAbilityPress) {
        cancellingCurrentAbilityPress = false;
        return;
    }
    abilityInfo* ability = currentAbilityInfo.get();
    if (!ability) return;
    playerCurrentlyBusy = playerIsBusy();
    if (playerCurrentlyBusy || !ability->abilityEnabled || !ability->useInputOnPressUp) return;
    // Such an ability ignores a release unless its press-down flag is on, for instance when the
    // press down itself was refused.
    if (ability->checkIfInputPressDownBeforeActivateUp &&
        !ability->abilityCurrentlyActiveFromPressDown)
        return;
    if (limitOrCoolDownBlocks(*ability)) return;
    if (!ability->abilityCurrentlyActiveFromPressUp && !checkIfAbilityNeedsEnergy()) return;
    if (selectingAbility) return;
    if (ability->useConditionCheckToActivateAbilityOnPressUp) {
        ability->eventToCallToCheckConditionOnPressUp.invoke();
        return;
    }
    confirmPressUpUseCurrentAbility();
}

void playerAbilitiesSystem::confirmPressUpUseCurrentAbility() {
    abilityInfo* ability = currentAbilityInfo.get();
    if (!ability) return;
    if (ability->useEnergyOnPressUp &&
        (ability->abilityCurrentlyActiveFromPressUp || !ability->useEnergyOnceOnPressUp))
        checkAbilityUseEnergy();
    ability->abilityCurrentlyActiveFromPressUp = !ability->abilityCurrentlyActiveFromPressUp;
    ability->useAbilityPressUp();
    // A confirmed release ends the per-step update that the press down started.
    ability->stopActivateUpdateAbility();
    const bool on = ability->abilityCurrentlyActiveFromPressUp;
    if (ability->useTimeLimit && ability->useTimeLimitOnPressUp &&
        on == ability->useLimitWhenAbilityCurrentActiveFromPress)
        ability->activateTimeLimit();
    if (ability->useCoolDown && ability->useCoolDownOnPressUp &&
        on == ability->useCoolDownWhenAbilityCurrentlyActiveFromPress)
        ability->activateCoolDown();
}

// Energy -------------------------------------------------------------------------------------

float playerAbilitiesSystem::energyValue() {
    playerStatsSystem* stats = mainPlayerStatsSystem.get();
    if (!stats || energyStatIndex < 0) return -1;
    return stats->getStatValueByIndex(energyStatIndex);
}

void playerAbilitiesSystem::usePowerBar(float powerAmount) {
    if (playerStatsSystem* stats = mainPlayerStatsSystem.get())
        stats->usePlayerStatByIndex(energyStatIndex, powerAmount);
}

bool playerAbilitiesSystem::isThereEnergyAvailable() {
    return energyValue() > 0;
}

// True means the ability may go ahead, either because it needs no energy or because there is
// enough. A cost of 25 passes with exactly 25 left and fails with 24. Nothing is spent here.
bool playerAbilitiesSystem::checkIfAbilityNeedsEnergy() {
    const abilityInfo* ability = currentAbilityInfo.get();
    if (ignoreUseOfEnergy || !ability || !ability->useEnergyOnAbility) return true;
    return energyValue() >= ability->energyAmountUsed;
}

void playerAbilitiesSystem::checkAbilityUseEnergy() {
    const abilityInfo* ability = currentAbilityInfo.get();
    if (ignoreUseOfEnergy || !ability) return;
    // Abilities that drain at a rate are skipped here, since they pay through
    // checkAbilityUseEnergyInUpdate.
    if (ability->useEnergyOnAbility && !ability->useEnergyWithRate)
        usePowerBar(ability->energyAmountUsed);
}

// Returns false only when a rate applies and no energy is left, which is the caller's sign to
// deactivate. Any amount above 0 is enough for one more step, even if it is less than the cost.
// The amount is passed on per call without scaling by time.
bool playerAbilitiesSystem::checkAbilityUseEnergyInUpdate(bool useEnergy, bool withRate,
                                                          float amount) {
    if (!useEnergy || !withRate || ignoreUseOfEnergy) return true;
    if (energyValue() <= 0) return false;
    usePowerBar(amount);
    return true;
}

// Busy and readiness -------------------------------------------------------------------------

bool playerAbilitiesSystem::playerIsBusy() {
    const playerController* motor = mainPlayerController.get();
    if (!motor) return false;
    if (motor->usingDevice && !pauseCheckUsingDeviceOnAbilityInput) return true;
    if (motor->actionActive) {
        const abilityInfo* ability = currentAbilityInfo.get();
        // An action does not count as busy when the current ability may interrupt it and its
        // update task is running.
        if (!(ability && ability->canStopAbilityIfActionActive && ability->updateAbilityInProcess))
            return true;
    }
    // Placed after the device and action checks, so ignoring menus or being in a turn-based action
    // does not lift those two.
    if (motor->turnBasedCombatActionActive || ignoreMenusCheckActive) return false;
    return motor->usingSubMenu || motor->playerMenuActive;
}

bool playerAbilitiesSystem::isActionActive() const {
    const playerController* motor = mainPlayerController.get();
    return motor && motor->actionActive;
}

// Without a controller no attack can be in process, so input is allowed.
bool playerAbilitiesSystem::canUseInput() const {
    const playerController* motor = mainPlayerController.get();
    return !(motor && motor->iscloseCombatAttackInProcess());
}

// Answers whether the current ability could be used now, without spending energy or changing its
// state. The ground rule and the input options are not part of the answer, so a press can still be
// refused after true.
bool playerAbilitiesSystem::checkIfAbilityCanBeActivated() {
    const abilityInfo* ability = currentAbilityInfo.get();
    return abilitiesSystemEnabled && ability && ability->abilityEnabled && !playerIsBusy() &&
           !limitOrCoolDownBlocks(*ability) && checkIfAbilityNeedsEnergy();
}
