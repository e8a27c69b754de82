// The damage windows of a melee attack: a task stepped once per frame that opens and closes the
// weapon's damage trigger (or the second blade's, for a pair) at the attack's step times, counted
// on the game clock from the attack's start and held while the attacker's animation is frozen.
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"

using engine::Debug;
using engine::Time;

namespace {

constexpr const char* kDelayTooHigh =
    "ERRRORORORROOROROR: DELAY IS HIGHER THAN 1 "
    "FIXXXXXXXXXXX----------------------------------------........................................."
    "....";

}  // namespace

// The one place where a step changes the trigger, for either blade. Opening and closing must both
// go through it, so that projectile catching follows the damage window.
void grabbedObjectMeleeAttackSystem::openOrCloseTrigger(hitCombat& trigger, bool open) {
    trigger.setCurrentState(open);
    const attackInfo* attack = getCurrentAttackInfo();
    if (open) {
        trigger.reloadMainColliderEnabled();
        // The weapon catches projectiles while its damage window is open.
        checkSetArmorActiveState(true);
        // This flag is only switched on here; the next run of the damage task clears it before its
        // first window.
        if (attack && attack->ignoreDetectedObjectsOnList)
            trigger.setIgnoreDetectedObjectsOnListState(true);
        // Switching the collider within one frame need not report what already overlaps it:
        // the overlap query hits what is inside the blade as the window opens.
        trigger.setUseCastAllDamageDetectionState(true);
    } else {
        checkSetArmorActiveState(false);
    }
    // Sent on closing as well as on opening, so the trigger carries the current attack's reaction
    // id after either change.
    if (attack) trigger.setNewDamageReactionID(attack->damageReactionID);
}

// One run serves one blade: true for the main trigger, false for the second blade of a pair. For a
// pair two runs go side by side, each with its own clock origin and its own steps.
engine::Task grabbedObjectMeleeAttackSystem::activateDamageTriggerCoroutine(
    bool enableMainHitCombat) {
    const bool main = enableMainHitCombat;
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    attackInfo* attack = getCurrentAttackInfo();
    if (showDebugPrint) {
        Debug::log("activate attack", this);
        Debug::log(attackActivatedOnAir ? "Attack on air " : "Attack on ground", this);
    }
    damageTriggerInProcess = true;
    // resetActivateDamageTriggerCoroutine reads this time to ignore calls that come right after a
    // start.
    lastTimeDamageTriggerActivated = Time::time();
    if (!servedTrigger(main) || !weapon || !attack) {
        damageTriggerInProcess = false;
        co_return;
    }
    {
        hitCombat& trigger = *servedTrigger(main);
        // The run starts from a closed trigger, because a task stopped in the middle of a window
        // leaves it open.
        trigger.setCurrentState(false);
        checkSetArmorActiveState(false);
        trigger.setIgnoreDetectedObjectsOnListState(false);
        trigger.setNewDamageTypeID(weapon->useGeneralDamageTypeID ? weapon->generalDamageTypeID
                                                                  : attack->damageTypeID);
    }
    float origin = Time::time();
    const bool percentages = weapon->useAnimationPercentageDuration;
    const float f = durationFactor();
    // Turns a step's delay into seconds. With a factor of 1.5, a delay of 40 on the 0 to 100 scale
    // gives 0.4 * 1.5 = 0.6 s, and so does 0.4 as a fraction; without percentages the delay
    // already is in seconds.
    const auto toSeconds = [&](float delay) {
        if (!percentages) return delay;
        if (weapon->useAnimationPercentageOver100) delay /= 100;
        return delay * f;
    };
    // The animation frozen (speed 0) holds the timeline: its origin moves with the frame.
    const auto holdWhileFrozen = [&] {
        const engine::Animator* animator = mainAnimator.get();
        // Moving the origin puts off whatever is still due: after 0.2 s of freeze, a step set for
        // 0.5 s fires 0.7 s after the start.
        if (animator && animator->speed <= 0) origin += Time::deltaTime();
    };
    // An opened window marks the surface report as the served blade's and sounds the swing.
    const auto swingOnOpen = [&](bool opened) {
        if (!opened) return;
        checkingNoDamageDetectionOnDualWieldTriggerActive = !main;
        checkSurfaceFoundOnAttack(false);
    };

    // The list is taken by reference, since the loops below write each step's progress into it.
    // The second blade uses its own list on the ground and in the air; the air list is for the
    // main trigger only.
    std::vector<damageTriggerActiveInfo>& steps =
        !main                  ? attack->dualWieldDamageTriggerActiveInfoList
        : attackActivatedOnAir ? attack->attackOnAirDamageTriggerActiveInfoList
                               : attack->damageTriggerActiveInfoList;
    const std::size_t count = steps.size();

    // A single slash has one window with two times of its own and doesn't use the step list.
    if (attack->useSingleSlashDamageInfo) {
        // An earlier attack may have moved the trigger to a limb, so it is put back before this
        // window.
        if (hitCombatParentChanged) {
            putHitCombatBack(main);
            hitCombatParentChanged = false;
        }
        restoreServedTriggerBox(main);
        const float openTime = toSeconds(attack->delayToActivateSingleSlashDamageTrigger);
        const float closeTime = toSeconds(attack->delayToDeactivateSingleSlashDamageTrigger);
        bool opened = false, closed = false;
        // At most one change happens per frame, so even if both times have passed after a long
        // frame, the window opens in one frame and closes in a later one.
        while (!closed) {
            holdWhileFrozen();
            const float due = opened ? closeTime : openTime;
            if (Time::time() > origin + due) {
                // With ignoreAttackAnimationAndDamageTrigger set, the timing runs as usual but
                // both changes are sent as closes, so the trigger never opens and no swing is
                // sounded.
                const bool open = !opened && !attack->ignoreAttackAnimationAndDamageTrigger;
                if (hitCombat* t = servedTrigger(main)) openOrCloseTrigger(*t, open);
                if (!opened)
                    opened = true;
                else
                    closed = true;
                swingOnOpen(open);
            }
            co_await engine::nextFrame();
        }
        damageTriggerInProcess = false;
        co_return;
    }

    for (damageTriggerActiveInfo& s : steps) {
        // The mark is kept in the attack's own data, so a step that fired in the last use of this
        // attack would be skipped without the reset.
        s.delayTriggered = false;
        if (percentages) {
            // Delays as fractions are expected to be at most 1. A larger one is only logged; the
            // step is still scheduled at its computed time.
            if (!weapon->useAnimationPercentageOver100 && s.delayToActiveTrigger > 1)
                Debug::log(kDelayTooHigh, this);
            s.calculatedPercentageAttackDuration = toSeconds(s.delayToActiveTrigger);
        }
    }
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();  // for the front switch
    const bool frontOnAll = placeTriggerInFrontOfCharacterOnAllAttacks ||
                            (profile && profile->placeTriggerInFrontOfCharacterOnAllAttacks);
    detectedObjectsOnReturn.clear();
    std::size_t fired = 0;
    // A list without steps would never count as fired and hold the attack for ever.
    bool allFired = count == 0;
    while (!allFired) {
        // Without a current attack all steps count as fired.
        if (!getCurrentAttackInfo()) {
            // The attack ended while steps were waiting, so the remaining ones are given up
            // without firing.
            allFired = true;
            co_await engine::nextFrame();
            break;
        }
        holdWhileFrozen();
        // Steps that fall due in the same frame run in list order: with an opening at 0.3 s and a
        // closing at 0.35 s, a frame at 0.4 s runs both, one after the other.
        for (damageTriggerActiveInfo& s : steps) {
            if (s.delayTriggered) continue;
            const float due =
                percentages ? s.calculatedPercentageAttackDuration : s.delayToActiveTrigger;
            if (!(Time::time() > origin + due)) {
                // Until an opening step is due, its capsule sweep is repeated every frame,
                // provided both the step and the runner ask for it.
                if (s.activateDamageTrigger && s.checkSurfacesWithCapsuleRaycast &&
                    checkSurfacesWithCapsuleRaycastEnabled)
                    sweepIntoTrigger(s.checkSurfaceCapsuleRaycastRadius, main);
                continue;
            }
            const bool open =
                s.activateDamageTrigger && !attack->ignoreAttackAnimationAndDamageTrigger;
            if (hitCombat* t = servedTrigger(main)) openOrCloseTrigger(*t, open);
            s.delayTriggered = true;
            // Steps are counted because their times need not be in list order; the loop ends once
            // as many have fired as the list holds.
            if (++fired == count) allFired = true;
            if (s.setNewTriggerScale) resizeServedTrigger(s, main);
            // The trigger stays where a step moved it until a later step without a placement of
            // its own puts it back.
            if (s.changeDamageTriggerToLimb || frontOnAll) {
                moveHitCombatForStep(s, frontOnAll, main);
            } else if (hitCombatParentChanged) {
                putHitCombatBack(main);
                hitCombatParentChanged = false;
            }
            if (s.useEventOnAttack) s.eventOnAtatck.invoke();
            // The profile is read again at each step, since frames have passed and the event just
            // fired may have changed what is held.
            if (grabbedWeaponInfo* held = getCurrentGrabbedWeaponInfo();
                held && held->useRangeAttackID) {
                // Every entry with a matching id fires, so several entries can share one id.
                // Enabling comes before disabling, so a step naming the same id for both ends with
                // the disable event.
                if (s.useRangeAttackID)
                    for (rangeAttackInfo& range : held->rangeAttackInfoList)
                        if (range.rangeAttackID == s.rangeAttackID)
                            range.eventOnRangeAttack.invoke();
                if (s.disableRangeAttackID)
                    for (rangeAttackInfo& range : held->rangeAttackInfoList)
                        if (range.rangeAttackID == s.rangeAttackIDToDisable)
                            range.eventOnDisableRangeAttack.invoke();
            }
            swingOnOpen(open);
            // Cleared after each step, so what was collected around one step isn't carried over to
            // the next.
            detectedObjectsOnReturn.clear();
        }
        co_await engine::nextFrame();
    }
    // The in-process flag stays up one frame longer than the last step, so code that polls it
    // doesn't see the attack's damage as over in the frame of that step.
    co_await engine::nextFrame();
    damageTriggerInProcess = false;
}

// Ends the timeline where it stands; closing the trigger isn't part of it.
void grabbedObjectMeleeAttackSystem::stopActivateDamageTriggerCoroutine() {
    if (!damageTriggerCoroutine.empty()) stopTask(damageTriggerCoroutine);
}

void grabbedObjectMeleeAttackSystem::stopActivateDamageDualWieldTriggerCoroutine() {
    if (!dualWieldDamageTriggerCoroutine.empty()) stopTask(dualWieldDamageTriggerCoroutine);
}

void grabbedObjectMeleeAttackSystem::resetActivateDamageTriggerCoroutine() {
    if (showDebugPrint)
        Debug::log("Resetinng Activate Damage Trigger Coroutine on Melee Weapons", this);
    // Only a run that is under way and older than 0.05 s is restarted: for one begun at 10.00 s, a
    // call at 10.04 s does nothing and one at 10.06 s begins it again.
    if (!damageTriggerInProcess || !(Time::time() > lastTimeDamageTriggerActivated + 0.05f)) return;
    stopActivateDamageTriggerCoroutine();
    damageTriggerCoroutine = startTask(activateDamageTriggerCoroutine(true));
    // The second blade restarts with the main one, so that both timelines of a pair begin together
    // again.
    if (isDualWieldWeapon) {
        stopActivateDamageDualWieldTriggerCoroutine();
        dualWieldDamageTriggerCoroutine = startTask(activateDamageTriggerCoroutine(false));
    }
}
