// The damage windows of a melee attack: a task stepped once per frame that opens and closes the
// weapon's damage trigger at the attack's step times, counted on the game clock from the attack's
// start and held while the attacker's animation is frozen.
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/core/transform.h"
#include "engine/core/sceneObject.h"
#include "src/combat/grabbedObjectMeleeAttackSystem.h"
#include "src/character/playerController.h"
#include "src/combat/hitCombat.h"

using engine::Debug;
using engine::Time;

namespace {

// Logged as a warning only: the attack goes on with the delay it was given.
constexpr const char* kDelayTooHigh =
    "ERRRORORORROOROROR: DELAY IS HIGHER THAN 1 "
    "FIXXXXXXXXXXX----------------------------------------........................................."
    "....";

}  // namespace

// Both timelines switch the trigger through here, so sound, armor state and damage reaction stay
// in step with it. A missing attack is tolerated: the trigger still switches, but the settings
// taken from the attack are skipped.
void grabbedObjectMeleeAttackSystem::openOrCloseTrigger(hitCombat& trigger, bool open) {
    trigger.setCurrentState(open);
    const attackInfo* attack = getCurrentAttackInfo();
    if (open) {
        trigger.reloadMainColliderEnabled();
        // Set on opening and not undone on closing; the next run of the window task clears it, so
        // later windows of the same attack keep it.
        if (attack && attack->ignoreDetectedObjectsOnList)
            trigger.setIgnoreDetectedObjectsOnListState(true);
        // The swing itself sounds as the window opens.
        checkSurfaceFoundOnAttack(false);
        // Switching the collider within one frame need not report what already overlaps it:
        // the overlap query hits what is inside the blade as the window opens.
        trigger.setUseCastAllDamageDetectionState(true);
    }
    if (attack) trigger.setNewDamageReactionID(attack->damageReactionID);
    // The weapon catches projectiles while its damage window is open.
    checkSetArmorActiveState(open);
}

// Runs one attack's windows from start to end, one pass per frame, along one of two timelines: a
// single open and close pair, or a list of steps. The argument has no effect.
// damageTriggerInProcess is true for the length of the run and is cleared on each path by which
// the task ends by itself.
engine::Task grabbedObjectMeleeAttackSystem::activateDamageTriggerCoroutine(bool) {
    hitCombat* trigger = currentHitCombat.get();
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    attackInfo* attack = getCurrentAttackInfo();
    if (showDebugPrint) {
        Debug::log("activate attack", this);
        Debug::log(attackActivatedOnAir ? "Attack on air " : "Attack on ground", this);
    }
    damageTriggerInProcess = true;
    // resetActivateDamageTriggerCoroutine measures its minimum interval from this time.
    lastTimeDamageTriggerActivated = Time::time();
    if (!trigger || !weapon || !attack) {
        damageTriggerInProcess = false;
        co_return;
    }
    // Each run begins with the trigger closed and its ignore list off, so a window left open by an
    // interrupted run does not carry over.
    trigger->setCurrentState(false);
    checkSetArmorActiveState(false);
    trigger->setIgnoreDetectedObjectsOnListState(false);
    trigger->setNewDamageTypeID(weapon->useGeneralDamageTypeID ? weapon->generalDamageTypeID
                                                               : attack->damageTypeID);
    float origin = Time::time();
    const bool percentages = weapon->useAnimationPercentageDuration;
    const float f = durationFactor();
    // Turns a configured delay into seconds after the start. Without percentages it is used as it
    // is; otherwise it is a fraction of f, or a value out of 100. With a delay of 50 out of 100
    // and f at 1.2, the result is 0.5 * 1.2 = 0.6 seconds. f is read once, so a later change of
    // duration does not move the steps.
    const auto toSeconds = [&](float delay) {
        if (!percentages) return delay;
        if (weapon->useAnimationPercentageOver100) delay /= 100;
        return delay * f;
    };
    // The animation frozen (speed 0) holds the timeline: its origin moves with the frame.
    const auto holdWhileFrozen = [&] {
        const engine::Animator* animator = mainAnimator.get();
        // Adding the frame's time to the origin keeps the elapsed time constant. If origin is 10
        // and the freeze lasts 0.3 seconds, origin becomes 10.3 and a step due at 0.5 fires after
        // 10.8 instead of 10.5.
        if (animator && animator->speed <= 0) origin += Time::deltaTime();
    };

    if (attack->useSingleSlashDamageInfo) {
        // An earlier attack may have left the trigger on a limb or in front of the character; this
        // timeline uses it at its home position and original size.
        if (hitCombatParentChanged) {
            putHitCombatBack();
            hitCombatParentChanged = false;
        }
        setOriginalHitCombatScale();
        setOriginalHitCombatOffset();
        const float openTime = toSeconds(attack->delayToActivateSingleSlashDamageTrigger);
        const float closeTime = toSeconds(attack->delayToDeactivateSingleSlashDamageTrigger);
        bool opened = false, closed = false;
        for (;;) {
            // Tested before any work, so the task ends on the frame after the closing one. A pass
            // makes at most one transition, so opening and closing fall in different frames even
            // when both are already due.
            if (closed) break;
            holdWhileFrozen();
            const float due = opened ? closeTime : openTime;
            // The comparison is strict, so a delay of 0 fires on the next frame: in the first pass
            // the clock still equals the origin.
            if (Time::time() > origin + due) {
                // With ignoreAttackAnimationAndDamageTrigger the timeline keeps its timing, but
                // the trigger is told to stay closed at both points.
                const bool open = !opened && !attack->ignoreAttackAnimationAndDamageTrigger;
                if (hitCombat* t = currentHitCombat.get()) openOrCloseTrigger(*t, open);
                if (!opened)
                    opened = true;
                else
                    closed = true;
            }
            co_await engine::nextFrame();
        }
        damageTriggerInProcess = false;
        co_return;
    }

    // A reference into the attack's own list, not a copy: the marks and computed times below are
    // written to the attack's data. That is why every step is reset before the run starts.
    std::vector<damageTriggerActiveInfo>& steps =
        attackActivatedOnAir ? attack->attackOnAirDamageTriggerActiveInfoList
                             : attack->damageTriggerActiveInfoList;
    const std::size_t count = steps.size();
    for (damageTriggerActiveInfo& s : steps) {
        s.delayTriggered = false;
        if (percentages) {
            if (!weapon->useAnimationPercentageOver100 && s.delayToActiveTrigger > 1)
                Debug::log(kDelayTooHigh, this);
            // Computed once per run, so the frame loop only compares times.
            s.calculatedPercentageAttackDuration = toSeconds(s.delayToActiveTrigger);
        }
    }
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();  // for the front switch
    const bool frontOnAll = placeTriggerInFrontOfCharacterOnAllAttacks ||
                            (profile && profile->placeTriggerInFrontOfCharacterOnAllAttacks);
    detectedObjectsOnReturn.clear();
    // An attack without steps has nothing to wait for.
    std::size_t fired = 0;
    bool allFired = count == 0;
    while (!allFired) {
        // Losing the current attack ends the loop early; the final wait and the clearing of
        // damageTriggerInProcess still follow.
        if (!getCurrentAttackInfo()) break;
        // Called once per pass, not per step, or a frozen frame would push the origin back several
        // times over.
        holdWhileFrozen();
        // Steps are visited in list order, not by time. Several that come due in the same frame
        // all fire in this pass, and the last of them in the list decides the trigger's final
        // state.
        for (damageTriggerActiveInfo& s : steps) {
            if (s.delayTriggered) continue;
            const float due =
                percentages ? s.calculatedPercentageAttackDuration : s.delayToActiveTrigger;
            if (!(Time::time() > origin + due)) {
                // The sweep runs on each frame in which such a step is still waiting; steps that
                // have fired were skipped above.
                if (s.activateDamageTrigger && s.checkSurfacesWithCapsuleRaycast &&
                    checkSurfacesWithCapsuleRaycastEnabled)
                    sweepIntoTrigger(s.checkSurfaceCapsuleRaycastRadius);
                continue;
            }
            const bool open =
                s.activateDamageTrigger && !attack->ignoreAttackAnimationAndDamageTrigger;
            if (hitCombat* t = currentHitCombat.get()) openOrCloseTrigger(*t, open);
            s.delayTriggered = true;
            // Reaching the count does not cut the pass short: this step's remaining actions still
            // run. The two frame waits that follow keep damageTriggerInProcess set for two more
            // frames after the last step.
            if (++fired == count) allFired = true;
            if (s.setNewTriggerScale) {
                if (s.setOriginalScale) {
                    setOriginalHitCombatScale();
                    setOriginalHitCombatOffset();
                } else {
                    setHitCombatScale(s.newTriggerScale);
                    // An offset shorter than about 0.00001 counts as not set and leaves the box
                    // centre as it is; the limit is on the squared length, hence 1e-10.
                    if (s.newTriggerOffset.sqrMagnitude() >= 1e-10f)
                        setHitCombatOffset(s.newTriggerOffset);
                }
            }
            // A step that asks for no move brings a moved trigger home, so a placement lasts only
            // until the next step that does not want one.
            if (s.changeDamageTriggerToLimb || frontOnAll) {
                moveHitCombatForStep(s, frontOnAll);
            } else if (hitCombatParentChanged) {
                putHitCombatBack();
                hitCombatParentChanged = false;
            }
            if (s.useEventOnAttack) s.eventOnAtatck.invoke();
            // Looked up again for each step instead of reusing the profile read at the start,
            // since the event just invoked may have changed what is held.
            if (grabbedWeaponInfo* held = getCurrentGrabbedWeaponInfo();
                held && held->useRangeAttackID) {
                // Every entry with a matching id is invoked, not just the first, and starting
                // events run before the disabling ones.
                if (s.useRangeAttackID)
                    for (rangeAttackInfo& range : held->rangeAttackInfoList)
                        if (range.rangeAttackID == s.rangeAttackID)
                            range.eventOnRangeAttack.invoke();
                if (s.disableRangeAttackID)
                    for (rangeAttackInfo& range : held->rangeAttackInfoList)
                        if (range.rangeAttackID == s.rangeAttackIDToDisable)
                            range.eventOnDisableRangeAttack.invoke();
            }
            // Forgetting the objects already swept lets the next stretch of the attack hand the
            // same object to the trigger again.
            detectedObjectsOnReturn.clear();
        }
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    damageTriggerInProcess = false;
}

// Placement in front of the character takes precedence over a limb, whether asked for by the step
// or by the setting for all attacks. Its parent is the assigned one, or else the character's own
// transform.
void grabbedObjectMeleeAttackSystem::moveHitCombatForStep(const damageTriggerActiveInfo& s,
                                                          bool frontOnAll) {
    hitCombat* trigger = currentHitCombat.get();
    if (!trigger) return;
    Transform* parent = nullptr;
    if (frontOnAll || s.placeTriggerInFrontOfCharacter) {
        parent = parentToPlaceTriggerInFrontOfCharacter.get();
        if (!parent && playerControllerGameObject)
            parent = &playerControllerGameObject->transform();
    } else if (playerController* c = playerControllerManager.get()) {
        parent = c->getCharacterHumanBone(s.limbToPlaceTrigger);
    }
    // A bone or parent that cannot be found leaves the trigger where it is.
    if (!parent) return;
    Transform& t = trigger->sceneObject().transform();
    t.setParent(parent, false);
    t.setLocalPosition(Vector3::zero());
    t.setLocalRotation(engine::Quaternion::identity());
    if (grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get())
        if (Transform* check = weapon->raycastCheckTransformParent.get()) {
            // The sweep's check transform follows the trigger; otherwise it would stay at the
            // weapon while the trigger sits elsewhere.
            check->setParent(&t, false);
            check->setLocalPosition(Vector3::zero());
            check->setLocalRotation(engine::Quaternion::identity());
        }
    // Set only after a real move, so callers know that putHitCombatBack has something to undo.
    hitCombatParentChanged = true;
}

// Undoes moveHitCombatForStep. It does not touch hitCombatParentChanged; the callers clear the
// flag themselves.
void grabbedObjectMeleeAttackSystem::putHitCombatBack() {
    hitCombat* trigger = currentHitCombat.get();
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!trigger) return;
    // Back on the weapon's rotation point, or where the trigger sat when the weapon was armed.
    Transform* home = weapon && weapon->objectRotationPoint ? weapon->objectRotationPoint.get()
                                                            : originalHitCombatParent.get();
    if (!home) return;
    Transform& t = trigger->sceneObject().transform();
    t.setParent(home, false);
    t.setLocalPosition(originalHitCombatColliderPosition);
    t.setLocalRotation(engine::Quaternion::identity());
    if (weapon)
        if (Transform* check = weapon->raycastCheckTransformParent.get()) {
            check->setParent(home, false);
            check->setLocalPosition(Vector3::zero());
            check->setLocalRotation(engine::Quaternion::identity());
        }
}

// Fills hits with the colliders inside a capsule laid along the weapon's check transform. The list
// is emptied first, so an early return means nothing found. The second argument is unused.
void grabbedObjectMeleeAttackSystem::checkSurfacesDetectedRaycast(float capsuleRadius, bool) {
    hits.clear();
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    hitCombat* trigger = currentHitCombat.get();
    if (!weapon || !trigger) return;
    const Transform* from = weapon->raycastCheckTransfrom.get();
    if (!from) return;
    currentRayOriginPosition = from->position();
    currentRayTargetPosition = currentRayOriginPosition + from->forward() * weapon->capsuleCastDistance;
    distanceToTarget = Vector3::distance(currentRayOriginPosition, currentRayTargetPosition);
    // Points from the target back to the origin, which explains the signs below. With the origin
    // at 0, a distance of 2 and a weapon radius of 0.3, the direction is -1, so point1 is 0 + 0.3
    // = 0.3 and point2 is 2 - 0.3 = 1.7. A zero distance gives a zero direction instead of a
    // division by zero.
    rayDirection = distanceToTarget > 0
                       ? (currentRayOriginPosition - currentRayTargetPosition) / distanceToTarget
                       : Vector3::zero();
    // Both ends are set in towards each other by the weapon's own radius.
    point1 = currentRayOriginPosition - rayDirection * weapon->capsuleCastRadius;
    point2 = currentRayTargetPosition + rayDirection * weapon->capsuleCastRadius;
    // The width comes from the step's capsuleRadius, whereas the ends were set in by the weapon's
    // capsuleCastRadius; the two may differ.
    hits = engine::Physics::overlapCapsule(point1, point2, capsuleRadius, trigger->layerMask);
}

// Hands each object the sweep finds to the trigger once until the next step fires; a closed
// trigger ignores them.
void grabbedObjectMeleeAttackSystem::sweepIntoTrigger(float capsuleRadius) {
    checkSurfacesDetectedRaycast(capsuleRadius, true);
    // Looping over a copy keeps the iteration valid should hits be refilled while the trigger
    // handles a collider.
    const std::vector<engine::Collider*> found = hits;
    for (engine::Collider* collider : found) {
        if (!collider) continue;
        SceneObject* object = &collider->sceneObject();
        bool known = false;
        // Compared by scene object, not by collider, so an object with several colliders is handed
        // over once.
        for (const Ref<SceneObject>& seen : detectedObjectsOnReturn)
            if (seen.get() == object) known = true;
        if (known) continue;
        if (hitCombat* trigger = currentHitCombat.get()) trigger->checkTriggerInfo(collider, true);
        // Recorded whatever the trigger made of it, so it is not offered again before the list is
        // next cleared.
        detectedObjectsOnReturn.emplace_back(object);
    }
}

// Stops the task only: damageTriggerInProcess and the trigger's open state stay as they were, so a
// caller that does not start a new run must settle them itself.
void grabbedObjectMeleeAttackSystem::stopActivateDamageTriggerCoroutine() {
    if (!damageTriggerCoroutine.empty()) stopTask(damageTriggerCoroutine);
}

void grabbedObjectMeleeAttackSystem::resetActivateDamageTriggerCoroutine() {
    if (showDebugPrint)
        Debug::log("Resetinng Activate Damage Trigger Coroutine on Melee Weapons", this);
    // Restarts only a run in progress that is more than 0.05 seconds old. For a run begun at
    // 10.00, a call at 10.03 is ignored and one at 10.06 starts over, with all step times counted
    // from the new start.
    if (!damageTriggerInProcess || !(Time::time() > lastTimeDamageTriggerActivated + 0.05f)) return;
    stopActivateDamageTriggerCoroutine();
    damageTriggerCoroutine = startTask(activateDamageTriggerCoroutine(true));
}

// Resizes only a box collider; without one the call does nothing. setOriginalHitCombatScale goes
// through here too.
void grabbedObjectMeleeAttackSystem::setHitCombatScale(Vector3 size) {
    if (engine::BoxCollider* box = currentHitCombatBoxCollider.get()) box->setSize(size);
}

void grabbedObjectMeleeAttackSystem::setHitCombatOffset(Vector3 centre) {
    if (engine::BoxCollider* box = currentHitCombatBoxCollider.get()) box->setCenter(centre);
}
