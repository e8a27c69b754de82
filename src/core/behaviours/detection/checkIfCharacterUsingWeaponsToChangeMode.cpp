/*
 * Polls a character after each fixed update and invokes an event once it has gone without weapons
 * for the set time. activateCheck starts a task that calls updateCheck after every wait. Each pass
 * skips busy moments, works out whether weapons count as carried, stamps the time when that answer
 * turns to no, and compares the stamp with the delay. stopWatch ends the task and clears the flags
 * of that run.
 */
#include "src/core/behaviours/detection/checkIfCharacterUsingWeaponsToChangeMode.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/character/controller/playerController.h"

void checkIfCharacterUsingWeaponsToChangeMode::start() {
    if (checkStateAtStartEnabled) activateCheck();
}

void checkIfCharacterUsingWeaponsToChangeMode::activateCheck() {
    if (!checkStateEnabled) return;
    // Ending a running watch first keeps it to one task; a second would run updateCheck twice per
    // step.
    stopWatch();
    checkCoroutine = startTask(checkTask());
    checkActive = true;
    if (showDebugPrint) engine::Debug::log("activate check weapons state coroutine", this);
}

void checkIfCharacterUsingWeaponsToChangeMode::stopWatch() {
    if (!checkActive) return;
    stopTask(checkCoroutine);
    carryingWeapons = false;
    notCarryingWeaponsEventCalled = false;
    carryingWeaponsResult = false;
    checkActive = false;
    lastTimePlayerBusy = 0;
}

void checkIfCharacterUsingWeaponsToChangeMode::stopCheck() {
    if (!checkStateEnabled || !checkActive) return;
    stopWatch();
    if (showDebugPrint) engine::Debug::log("deactivate check weapons state coroutine", this);
}

engine::Task checkIfCharacterUsingWeaponsToChangeMode::checkTask() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        updateCheck();
    }
}

void checkIfCharacterUsingWeaponsToChangeMode::updateCheck() {
    playerController* character = mainPlayerController.get();
    if (!character) return;

    if (character->driving || character->playerIsBusy() || character->gamePaused ||
        !character->canUseInput()) {
        // Renewed on every busy step, so the half second below counts from the last one: busy
        // until 10.0 means checks resume after 10.5.
        lastTimePlayerBusy = Time::time();
        return;
    }
    // The first half second after being busy is ignored.
    if (lastTimePlayerBusy > 0) {
        if (Time::time() <= lastTimePlayerBusy + 0.5f) return;
        lastTimePlayerBusy = 0;
    }

    // With checkStateIfNotAimingFireWeapons on, a drawn fire weapon counts only while aiming.
    const bool fireWeapon = character->isPlayerUsingWeapons() &&
                            (!checkStateIfNotAimingFireWeapons || character->isPlayerAiming());
    const bool meleeInHand = character->playerUsingMeleeWeapons && !checkStateIfNotUsingMeleeAttack;
    carryingWeapons =
        fireWeapon || meleeInHand || character->playerMeleeWeaponThrown || character->actionActive;

    // firstTimeCheck forces this branch when both flags are still false; otherwise a character
    // that starts unarmed would have its delay measured from time 0.
    if (carryingWeapons != carryingWeaponsResult || firstTimeCheck) {
        firstTimeCheck = false;
        carryingWeaponsResult = carryingWeapons;
        if (carryingWeapons) {
            notCarryingWeaponsEventCalled = false;
        } else {
            lastTimeNotCarryingWeapons = Time::time();
        }
    }

    // With a delay of 2 and a stamp of 12, the event comes at the first check from 14 on, then not
    // again until weapons have been carried. Busy time counts towards the delay, because the stamp
    // stays as it is meanwhile.
    if (!carryingWeapons && !notCarryingWeaponsEventCalled &&
        Time::time() >= lastTimeNotCarryingWeapons + minTimeToCallEventsOnNoCarryingWeapons) {
        eventOnNotCarryingWeapons.invoke();
        notCarryingWeaponsEventCalled = true;
        if (showDebugPrint)
            engine::Debug::log("not carrying weapon enough time, calling event", this);
    }
}

const engine::MessageTable* checkIfCharacterUsingWeaponsToChangeMode::messageTable() const {
    using C = checkIfCharacterUsingWeaponsToChangeMode;
    static const engine::MessageTable table = engine::MessageTable()
                                                  .add("activateCheck", &C::activateCheck)
                                                  .add("stopCheck", &C::stopCheck)
                                                  .add("updateCheck", &C::updateCheck);
    return &table;
}
