/*
 * Casts spells from a list while the magic system is active. Switching the system on saves the
 * player's strafe state and sets its own, and switching it off puts the player back. A cast picks
 * the next usable spell through currentAttackIndex, pays its energy and starts two tasks side by
 * side, one for the length of the attack and one for the spell's delayed event. attackInProcess
 * links them to the input: it blocks further casts until the attack task, resumeState() or
 * switching off clears it.
 */
#include "src/powers/spells/magicSpellActionSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/powers/energyPowers/otherPowers.h"

const engine::MessageTable* magicSpellActionSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableOrDisableMagicSystem", &magicSpellActionSystem::enableOrDisableMagicSystem)
            .add("useMagicSpell", &magicSpellActionSystem::useMagicSpell)
            .add("inputSetNextOrPreviousAttackIndex",
                 &magicSpellActionSystem::inputSetNextOrPreviousAttackIndex)
            .add("setNextAttackIndex", &magicSpellActionSystem::setNextAttackIndex)
            .add("setPreviousAttackIndex", &magicSpellActionSystem::setPreviousAttackIndex)
            .add("enableMagicByName", &magicSpellActionSystem::enableMagicByName)
            .add("disableMagicByName", &magicSpellActionSystem::disableMagicByName)
            .add("checkLookAtTargetActiveState",
                 &magicSpellActionSystem::checkLookAtTargetActiveState)
            .add("checkLookAtTargetDeactivateState",
                 &magicSpellActionSystem::checkLookAtTargetDeactivateState)
            .add("resumeState", &magicSpellActionSystem::resumeState)
            .add("stopActivateMagicSpellAction",
                 &magicSpellActionSystem::stopActivateMagicSpellAction)
            .add("stopActivateMagicSpellEvent",
                 &magicSpellActionSystem::stopActivateMagicSpellEvent);
    return &table;
}

void magicSpellActionSystem::print(const std::string& line) const {
    if (showDebugPrint) Debug::log(line, this);
}

// The order matters: a device makes the player busy in any case, while an active turn-based combat
// action lifts the block that menus would otherwise cause. Without a controller the player counts
// as free.
bool magicSpellActionSystem::playerIsBusy() const {
    const playerController* controller = mainPlayerController.get();
    if (!controller) return false;
    if (controller->isUsingDevice()) return true;
    if (controller->turnBasedCombatActionActive) return false;
    return controller->isUsingSubMenu() || controller->isPlayerMenuActive();
}

void magicSpellActionSystem::checkEventsOnAttack(bool state) {
    if (!useEventsOnAttack) return;
    if (state)
        eventOnAttackStart.invoke();
    else
        eventOnAttackEnd.invoke();
}

void magicSpellActionSystem::checkEventsOnEnableDisableMagicSystem(bool state) {
    if (!useEventsOnEnableDisableMagicSystem) return;
    if (state)
        eventOnEnableMagicSystem.invoke();
    else
        eventOnDisableMagicSystem.invoke();
}

// Does nothing unless magicSystemEnabled is set. The events and the power panel follow every
// accepted call, but the player's state is restored only if the system was active, since otherwise
// nothing was saved.
void magicSpellActionSystem::enableOrDisableMagicSystem(bool state) {
    if (!magicSystemEnabled) return;
    const bool wasActive = magicSystemActive;
    magicSystemActive = state;
    checkEventsOnEnableDisableMagicSystem(state);
    if (otherPowers* powers = mainOtherPowers.get()) powers->enableOrDisablePowersInfoPanel(state);
    if (state) {
        checkMagicStateAtStart();
    } else if (wasActive) {
        checkMagicStateAtEnd();
        attackInProcess = false;
        checkEventsOnAttack(false);
    }
}

void magicSpellActionSystem::checkMagicStateAtStart() {
    playerController* controller = mainPlayerController.get();
    if (!controller) return;
    previousStrafeMode = controller->isStrafeModeActive();
    // -1 means that no ID is saved. An ID already held is kept, so that a second start does not
    // replace it with the one this system set.
    if (previousStrafeID == -1) previousStrafeID = controller->getCurrentStrafeIDValue();
    if (!useStrafeMode) {
        previousStrafeMode = false;
        previousStrafeID = -1;
        controller->activateOrDeactivateStrafeMode(false);
    } else {
        controller->activateOrDeactivateStrafeMode(true);
    }
    if (toggleStrafeModeIfRunningActive)
        controller->setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(true);
    controller->setCurrentStrafeIDValue(strafeIDUsed);
    if (setNewCrouchID) controller->setCurrentCrouchIDValue(crouchIDUsed);
}

// Reads the saved values first and clears them afterwards, so the next start saves afresh. No
// crouch ID is saved at the start, so that one goes to 0.
void magicSpellActionSystem::checkMagicStateAtEnd() {
    playerController* controller = mainPlayerController.get();
    if (!controller) return;
    if (setPreviousStrafeModeOnDisableMagicSystem)
        controller->activateOrDeactivateStrafeMode(previousStrafeMode);
    else
        controller->setOriginalLookAlwaysInCameraDirectionState();
    if (previousStrafeID != -1) controller->setCurrentStrafeIDValue(previousStrafeID);
    if (toggleStrafeModeIfRunningActive)
        controller->setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(false);
    previousStrafeMode = false;
    previousStrafeID = -1;
    if (setNewCrouchID) controller->setCurrentCrouchIDValue(0);
}

void magicSpellActionSystem::useMagicSpell(const std::string& magicTypeName) {
    print("input activated");
    if (!magicSystemActive || playerIsBusy()) return;
    const int count = static_cast<int>(magicSpellActionInfoList.size());
    if (count == 0) return;
    const float now = engine::Time::time();
    // This delay runs from the start of the last attack and applies only past the first index.
    // With a start at 10 s and a delay of 0.5, a cast before 10.5 s is refused.
    if (currentAttackIndex > 0 && castBefore && currentMagicSpellActionInfo >= 0 &&
        now < lastTimeAttackActive +
                  magicSpellActionInfoList[currentMagicSpellActionInfo].minDelayBeforeNextAttack)
        return;
    if (attackInProcess) {
        print("attack in process, cancelling");
        return;
    }
    // A pause that is long enough starts the sequence over. With the last attack complete at 10 s
    // and a delay of 2, a cast at 12.5 s begins again from index 0.
    if (resetIndexIfNotAttackAfterDelay &&
        now > lastTimeAttackComplete + delayToResetIndexAfterAttack)
        currentAttackIndex = 0;

    const auto qualifies = [&](int index, bool byType) {
        const magicSpellActionInfo& spell = magicSpellActionInfoList[index];
        return spell.magicEnabled && (!byType || spell.magicTypeName == magicTypeName);
    };
    if (useAttackTypes) {
        int ofType = 0;
        for (int i = 0; i < count; ++i)
            if (qualifies(i, true)) ++ofType;
        // With a single spell of this type the search below would come straight back to it, so it
        // is held off for 0.4 s after an attack ends.
        if (ofType == 1 && now < lastTimeAttackComplete + 0.4f) {
            print("just one attack type available and it is in process, avoiding to play it again");
            return;
        }
        setNextAttackIndex();
        int misses = 0;
        while (!qualifies(currentAttackIndex, true)) {
            if (++misses >= count + 1) return;
            setNextAttackIndex();
        }
    } else {
        // Begins with the current index itself, as the advance comes after the cast. The limit
        // ends the search when nothing qualifies: stepping in order through 3 spells from index 1,
        // it tests 1, 2, 0 and 1 again, then gives up.
        int misses = 0;
        while (!qualifies(currentAttackIndex, false)) {
            if (++misses >= count + 1) return;
            setNextAttackIndex();
        }
    }

    // Copied because setNextAttackIndex() below may move currentAttackIndex while the tasks still
    // need the spell that was cast.
    const int spellIndex = currentAttackIndex;
    const magicSpellActionInfo& spell = magicSpellActionInfoList[spellIndex];
    if (useEnergyOnMagic) {
        // Energy is taken only after a spell was found, so a refused cast costs nothing. A use of
        // 10 with a multiplier of 0.5 costs 5.
        const float cost = spell.energyAmountUsed * generalEnergyUseMultiplier;
        if (cost > 0)
            if (otherPowers* powers = mainOtherPowers.get()) powers->usePowerBar(cost);
    }
    currentMagicSpellActionInfo = spellIndex;
    castBefore = true;
    stopActivateMagicSpellAction();
    magicCoroutine = startTask(activateMagicSpellAction(spellIndex));
    stopActivateMagicSpellEvent();
    magicEventCoroutine = startTask(activateMagicSpellEvent(spellIndex));
    if (!useAttackTypes && useNextMagicSpellOnListForNextAttackEnabled) setNextAttackIndex();
}

// An index outside the list still goes through the start and the end, with a duration of 0, so the
// start event keeps its matching end and attackInProcess is cleared.
engine::Task magicSpellActionSystem::activateMagicSpellAction(int spellIndex) {
    checkEventsOnAttack(true);
    lastTimeAttackActive = engine::Time::time();
    attackInProcess = true;
    float duration = 0;
    if (spellIndex >= 0 && spellIndex < static_cast<int>(magicSpellActionInfoList.size())) {
        // The reference ends with this block and only the duration is carried over the wait, so a
        // list changed meanwhile cannot leave it dangling.
        const magicSpellActionInfo& spell = magicSpellActionInfoList[spellIndex];
        duration = spell.attackDuration;
        if (spell.useRemoteEvent)
            if (remoteEventSystem* events = mainRemoteEventSystem.get())
                for (const std::string& name : spell.remoteEventNameList)
                    events->callRemoteEvent(name);
        if (spell.useCustomAction)
            if (playerController* controller = mainPlayerController.get()) {
                controller->activateCustomAction(spell.customActionName);
                print("attack activated :" + controller->getCurrentActionName());
            }
    }
    co_await engine::waitForSeconds(duration);
    lastTimeAttackComplete = engine::Time::time();
    attackInProcess = false;
    checkEventsOnAttack(false);
    print("end of attack");
}

// Runs beside the attack task so that the effect can fall within the attack: with a duration of
// 1.2 s and a delay of 0.4 s, the event comes about 0.8 s before the end.
engine::Task magicSpellActionSystem::activateMagicSpellEvent(int spellIndex) {
    if (spellIndex < 0 || spellIndex >= static_cast<int>(magicSpellActionInfoList.size()))
        co_return;
    co_await engine::waitForSeconds(magicSpellActionInfoList[spellIndex].delayToActiveEvent);
    // The list may have become shorter during the wait, so the index is tested again.
    if (spellIndex < static_cast<int>(magicSpellActionInfoList.size()))
        magicSpellActionInfoList[spellIndex].eventOnMagicUsed.invoke();
}

void magicSpellActionSystem::inputSetNextOrPreviousAttackIndex(bool useNextAttack) {
    if (!magicSystemActive || !canUseInput()) return;
    if (useNextAttack)
        setNextAttackIndex();
    else
        setPreviousAttackIndex();
}

void magicSpellActionSystem::setNextAttackIndex() {
    const int count = static_cast<int>(magicSpellActionInfoList.size());
    if (count == 0) return;
    if (useRandomAttackIndex) {
        currentAttackIndex = engine::Random::range(0, count);
        return;
    }
    // Wraps at the end: with 3 spells, 2 is followed by 0.
    currentAttackIndex = currentAttackIndex + 1 >= count ? 0 : currentAttackIndex + 1;
}

void magicSpellActionSystem::setPreviousAttackIndex() {
    const int count = static_cast<int>(magicSpellActionInfoList.size());
    if (count == 0) return;
    if (useRandomAttackIndex) {
        currentAttackIndex = engine::Random::range(0, count);
        return;
    }
    // Wraps at the start: with 3 spells, 0 is followed by 2.
    currentAttackIndex = currentAttackIndex - 1 < 0 ? count - 1 : currentAttackIndex - 1;
}

// Changes the first spell with this name and stops; an unknown name changes nothing. A cast
// already running goes on, as the flag is read when a spell is picked.
void magicSpellActionSystem::enableOrDisableMagicByName(const std::string& magicName, bool state) {
    for (magicSpellActionInfo& spell : magicSpellActionInfoList)
        if (spell.Name == magicName) {
            spell.magicEnabled = state;
            return;
        }
}

bool magicSpellActionSystem::cameraLockedOnTarget() const {
    const playerController* controller = mainPlayerController.get();
    playerCamera* camera = controller ? controller->getPlayerCameraManager() : nullptr;
    return camera && camera->isPlayerLookingAtTarget();
}

// Passes the lock on in both directions: strafing goes on with a locked target and off without
// one, which includes having no player camera.
void magicSpellActionSystem::checkLookAtTargetActiveState() {
    if (!magicSystemActive || !activateStrafeModeOnLockOnTargetActive) return;
    if (playerController* controller = mainPlayerController.get())
        controller->activateOrDeactivateStrafeMode(cameraLockedOnTarget());
}

void magicSpellActionSystem::checkLookAtTargetDeactivateState() {
    // The lock's end switches strafing off only where scene data asked for it with either
    // switch: the strafe that follows the lock, or the one that ends with it.
    if (!magicSystemActive) return;
    if (!activateStrafeModeOnLockOnTargetActive && !deactivateStrafeModeOnLockOnTargetDeactivate)
        return;
    if (playerController* controller = mainPlayerController.get())
        controller->activateOrDeactivateStrafeMode(false);
}

// Ends the attack early for the input and the listeners, so the next cast need not wait for
// attackDuration. lastTimeAttackComplete keeps its old value.
void magicSpellActionSystem::resumeState() {
    attackInProcess = false;
    checkEventsOnAttack(false);
}
