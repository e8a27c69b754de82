// closeCombatSystem: the damage windows of the limb triggers, opened at once or at timed moments
// of an attack, and the attack's start, end and timed event lists.
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"

using engine::Debug;
using engine::Time;

namespace {

// Tells whether a limb takes part in an attack aimed at the given place. For in_front the last
// limb in the list is accepted whatever its type: with four limbs and none marked in_front, the
// one at index 3 is used. If another limb is marked in_front, both are selected.
bool limbSelected(closeCombatSystem::colliderPlace place, closeCombatSystem::colliderPlace limb,
                  bool lastLimb) {
    using P = closeCombatSystem::colliderPlace;
    switch (place) {
        case P::both:
            return true;
        case P::both_legs:
            return limb == P::right_leg || limb == P::left_leg;
        case P::both_arms:
            return limb == P::right_arm || limb == P::left_arm;
        case P::in_front:
            return limb == P::in_front || lastLimb;
        default:
            return limb == place;
    }
}

}  // namespace

// Every call first closes and resets all limb triggers and stops the timed tasks, even when it is
// about to open new windows, so nothing carries over from the previous attack's schedule. An
// attack's event list must therefore be started after this call, or it is stopped here.
void closeCombatSystem::changeCollidersState(bool state, colliderPlace place, int combatTypeIndex,
                                             int attackIndex) {
    stopCheckEventInfoList();
    stopActivateDamageTriggerCoroutine();
    for (combatLimbInfo& limb : combatLimbList) {
        hitCombat* trigger = limb.hitCombatManager.get();
        if (!trigger) continue;
        trigger->setCurrentState(false);
        trigger->setIgnoreDetectedObjectsOnListState(false);
        // Entries of a timed attack may have changed the radius, and they do not put it back
        // themselves.
        trigger->setNewSphereColliderTriggerRadius(limb.originalTriggerRadius);
        trigger->setCustomDamageCanBeBlockedState(currentAttackCanBeBlocked);
        if (setCanActivateReactionSystemTemporallyState)
            trigger->setCanActivateReactionSystemTemporallyState(
                canActivateReactionSystemTemporally);
    }
    if (!state) return;
    // Indices that don't match an attack leave the triggers closed, since the reset above has
    // already run.
    if (combatTypeIndex < 0 || combatTypeIndex >= static_cast<int>(combatTypeInfoList.size()))
        return;
    combatTypeInfo& combo = combatTypeInfoList[static_cast<std::size_t>(combatTypeIndex)];
    if (attackIndex < 0 || attackIndex >= static_cast<int>(combo.combatAttackInfoList.size()))
        return;
    combatAttackInfo& attack = combo.combatAttackInfoList[static_cast<std::size_t>(attackIndex)];
    const bool inFrontOnly =
        placeTriggerInFrontOfCharacterOnAllAttacks || combo.placeTriggerInFrontOfCharacter;

    // The list has to be complete before the timed task starts at the end, because that task goes
    // through it whenever an entry falls due.
    limbIndexListOnCurrentAttack.clear();
    const std::size_t count = combatLimbList.size();
    for (std::size_t i = 0; i < count; ++i) {
        combatLimbInfo& limb = combatLimbList[i];
        // When the front trigger is forced, the requested place is ignored and the type must match
        // exactly; the last limb is no substitute here as it is in limbSelected.
        const bool selected = inFrontOnly ? limb.limbType == colliderPlace::in_front
                                          : limbSelected(place, limb.limbType, i + 1 == count);
        if (!selected) continue;
        hitCombat* trigger = limb.hitCombatManager.get();
        if (!trigger) continue;
        // Without timed entries the window opens right now. With them, the limb is only recorded,
        // and activateDamageTriggerCoroutine opens it later.
        if (!attack.useDamageTriggerActiveInfo) {
            if (!attack.ignoreAttackAnimationAndDamageTrigger) {
                trigger->setCurrentState(true);
                trigger->setMainColliderEnabledState(true);
            }
            if (setCanActivateReactionSystemTemporallyState &&
                canActivateReactionSystemTemporally && attack.ignoreActivateReactionSystem)
                trigger->setCanActivateReactionSystemTemporallyState(false);
            trigger->setNewDamageReactionID(attack.damageReactionID);
        }
        limbIndexListOnCurrentAttack.push_back(static_cast<int>(i));
        trigger->setCurrentAttackInfoIndex(combatTypeIndex, attackIndex);
    }
    if (attack.useDamageTriggerActiveInfo)
        damageTriggerCoroutine =
            startTask(activateDamageTriggerCoroutine(combatTypeIndex, attackIndex));
}

engine::Task closeCombatSystem::activateDamageTriggerCoroutine(int combatTypeIndex,
                                                               int attackIndex) {
    // The indices were checked by changeCollidersState and are not checked again. This reference
    // is held across the waits below, so the combo and attack lists must not be resized while the
    // task runs.
    combatAttackInfo& attack = combatTypeInfoList[static_cast<std::size_t>(combatTypeIndex)]
                                   .combatAttackInfoList[static_cast<std::size_t>(attackIndex)];
    if (blockActive) {
        // Remembered before lowering, so that the block returns once the last entry has fired.
        blockActivePreviously = true;
        disableBlockState();
        if (canCancelBlockToStartAttackActive) {
            if (showDebugPrint) Debug::log("cancel block", this);
            if (engine::Animator* a = animator.get())
                a->setBool(cancelBlockReactionStateName, true);
            co_await engine::waitForSeconds(0.3f);
            if (engine::Animator* a = animator.get())
                a->setBool(cancelBlockReactionStateName, false);
            canCancelBlockToStartAttackActive = false;
        }
    }
    currentAttackCanBeBlocked = !attack.attackCantBeBlocked;
    if (attack.attackCantBeBlocked && useEventsOnAttackCantBeBlocked)
        eventOnAttackCantBeBlocked.invoke();

    // The clock starts after the optional block cancel, so its 0.3 seconds push every window back:
    // an entry due at 0.2 then opens about 0.5 seconds after the task began.
    const float origin = Time::time();
    // Playback speed shortens the attack: a duration of 1.2 at speed 1.5 lasts 0.8 seconds. A
    // speed of zero gives a length of 0, which makes all percentage entries due at once.
    const float length =
        attack.animationSpeed != 0 ? attack.attackDuration / attack.animationSpeed : 0;
    for (damageTriggerActiveInfo& entry : attack.damageTriggerActiveInfoList) {
        entry.delayTriggered = false;
        if (useAnimationPercentageDuration) {
            // On the 0 to 100 scale, an entry of 25 becomes a share of 0.25, and on an attack of
            // 0.8 seconds it falls due at 0.2.
            const float share = useAnimationPercentageOver100 ? entry.delayToActiveTrigger / 100
                                                              : entry.delayToActiveTrigger;
            entry.calculatedPercentageAttackDuration = length * share;
            if (showDebugPrint && entry.delayToActiveTrigger > 1)
                Debug::log(
                    "ERRRORORORROOROROR: DELAY IS HIGHER THAN 1 "
                    "FIXXXXXXXXXXX--------------------------------------------------"
                    "-----------...........................................",
                    this);
        }
    }
    // Polls once a frame until each entry has fired once. Entries need not be sorted by time;
    // those due in the same frame fire in list order, so the later one decides the final trigger
    // state. An empty list finishes immediately.
    for (;;) {
        bool allFired = true;
        for (damageTriggerActiveInfo& entry : attack.damageTriggerActiveInfoList) {
            if (entry.delayTriggered) continue;
            const float due = useAnimationPercentageDuration
                                  ? entry.calculatedPercentageAttackDuration
                                  : entry.delayToActiveTrigger;
            if (Time::time() < origin + due) {
                allFired = false;
                continue;
            }
            // An entry with activateDamageTrigger off closes the limbs, so a window is normally a
            // pair: one entry to open it and a later one to close it.
            const bool open =
                entry.activateDamageTrigger && !attack.ignoreAttackAnimationAndDamageTrigger;
            for (int index : limbIndexListOnCurrentAttack) {
                if (index < 0 || index >= static_cast<int>(combatLimbList.size())) continue;
                hitCombat* trigger =
                    combatLimbList[static_cast<std::size_t>(index)].hitCombatManager.get();
                if (!trigger) continue;
                trigger->setCurrentState(open);
                if (open) {
                    trigger->reloadMainColliderEnabled();
                    if (attack.ignoreForcesToApplyOnAttack)
                        trigger->setIgnoreForcesToApplyOnAttackActiveState(true);
                    if (setCanActivateReactionSystemTemporallyState &&
                        canActivateReactionSystemTemporally && attack.ignoreActivateReactionSystem)
                        trigger->setCanActivateReactionSystemTemporallyState(false);
                    trigger->setNewDamageReactionID(attack.damageReactionID);
                    if (attack.ignoreStoreDetectedObjectOnList)
                        trigger->setIgnoreDetectedObjectsOnListState(true);
                    if (entry.useCastAllDamageDetection)
                        trigger->setUseCastAllDamageDetectionState(true);
                    // The swing itself sounds, whatever it hits.
                    checkSurfaceFoundOnAttack(false, nullptr, -1);
                }
                // Applied for closing entries as well, and it lasts until another entry or the
                // next changeCollidersState call sets the radius.
                if (entry.setNewTriggerRadius)
                    trigger->setNewSphereColliderTriggerRadius(entry.newTriggerRadius);
            }
            entry.delayTriggered = true;
        }
        if (allFired) break;
        co_await engine::nextFrame();
    }
    // If block input is paused, the flag is left set for pauseBlockInputTask, which raises the
    // block when the pause ends.
    if (blockActivePreviously && !blockInputPaused) {
        blockActivePreviously = false;
        raiseBlockAgainAfterDelay();
    }
    // An attack that ignores its animation is ended here, as soon as its last entry has fired.
    if (attack.ignoreAttackAnimationAndDamageTrigger) setAttackEndState(attack.Name);
}

// ---- attack events ----

engine::Task closeCombatSystem::delayedEventTask(Event<>* event, float delay) {
    // The event is held by pointer during the wait, so the attack that owns it must stay in place
    // until then.
    co_await engine::waitForSeconds(delay);
    event->invoke();
}

void closeCombatSystem::callEventWithDelay(combatAttackInfo& attack, bool playAtStart) {
    const bool use = playAtStart ? attack.useEventOnAttackStart : attack.useEventOnAttackEnd;
    if (!use) return;
    const bool delayed =
        playAtStart ? attack.useDelayOnEventOnAttackStart : attack.useDelayOnEventOnAttackEnd;
    Event<>& event = playAtStart ? attack.eventOnAttackStart : attack.eventOnAttackEnd;
    if (!delayed) {
        event.invoke();
        return;
    }
    // Start and end events share one task handle, so a delayed end event replaces a delayed start
    // event that is still waiting, and that start event never fires.
    if (!attack.delayCoroutine.empty()) stopTask(attack.delayCoroutine);
    const float delay =
        playAtStart ? attack.delayOnEventOnAttackStart : attack.delayOnEventOnAttackEnd;
    attack.delayCoroutine = startTask(delayedEventTask(&event, delay));
}

// One list runs at a time for the whole system: starting one for an attack stops the list of the
// previous attack, with its remaining events unfired.
void closeCombatSystem::checkEventInfoList(combatAttackInfo& attack) {
    stopCheckEventInfoList();
    eventInfoListCoroutine = startTask(eventInfoListTask(&attack));
    attack.eventInfoListCoroutine = eventInfoListCoroutine;
}

void closeCombatSystem::stopCheckEventInfoList() {
    if (!eventInfoListCoroutine.empty()) stopTask(eventInfoListCoroutine);
}

engine::Task closeCombatSystem::eventInfoListTask(combatAttackInfo* attack) {
    // The marks remain from the last run, and without this reset the polling loop below would skip
    // every entry.
    for (eventInfo& entry : attack->eventInfoList) entry.eventTriggered = false;
    const auto fire = [this](eventInfo& entry) {
        entry.eventToUse.invoke();
        if (entry.sendCurrentPlayerOnEvent) entry.eventToSendCurrentPlayer.invoke(&sceneObject());
        entry.eventTriggered = true;
    };
    // Here each delay counts from the previous event, otherwise all count from the start. Delays
    // of 0.2 and 0.3 fire at about 0.2 and 0.5 in this mode, and at 0.2 and 0.3 in the other,
    // where the list order does not matter.
    if (attack->useAccumulativeDelay) {
        for (eventInfo& entry : attack->eventInfoList) {
            co_await engine::waitForSeconds(entry.delayToActivate);
            fire(entry);
        }
        co_return;
    }
    const float origin = Time::time();
    for (;;) {
        bool allFired = true;
        for (eventInfo& entry : attack->eventInfoList) {
            if (entry.eventTriggered) continue;
            if (Time::time() >= origin + entry.delayToActivate)
                fire(entry);
            else
                allFired = false;
        }
        if (allFired) break;
        co_await engine::nextFrame();
    }
}
