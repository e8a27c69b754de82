// The timed and switchable states that change how hits are taken: damage over time, sedation,
// invincibility (set, held by several callers at once, or for a while) and damage from hard
// impacts. The damage pipeline reads them; this file sets and times them.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"

void health::setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                          float damageOverTimeAmount, float damageOverTimeRate,
                                          bool damageOverTimeToDeath, int damageTypeID) {
    // One effect runs at a time: a new one replaces the old, and its time and amount do not add
    // up.
    stopTask(damageOverTimeCoroutine);
    receivingDamageOverTimeActive = false;
    damageOverTimeCoroutine =
        startTask(damageOverTime(damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount,
                                 damageOverTimeRate, damageOverTimeToDeath, damageTypeID));
}

engine::Task health::damageOverTime(float delay, float duration, float amount, float rate,
                                    bool toDeath, int damageTypeID) {
    // Raised before the delay, so the effect already counts as active while it waits to start.
    receivingDamageOverTimeActive = true;
    co_await engine::waitForSeconds(delay);
    // The duration counts from the end of the delay, not from the call.
    const float start = engine::Time::time();
    float lastTick = start;
    for (;;) {
        const float now = engine::Time::time();
        // With toDeath the duration is no limit while the character lives. Once the character is
        // dead, or without toDeath, the loop ends when the duration is over.
        if (now >= start + duration && !(toDeath && !dead)) break;
        // The first hit comes one interval after the start, not at once. With a rate of 0.4 and a
        // duration of 1, hits fall just after 0.4 and 0.8 seconds. Each interval counts from the
        // frame of the last hit, so long frames push later hits back and missed ones are not made
        // up.
        if (now > lastTick + rate) {
            lastTick = now;
            Transform& self = transform();
            setDamage(amount, self.forward(), self.position() + self.up() * 1.5f, &sceneObject(),
                      &sceneObject(), true, false, false, false, false, false, -1, damageTypeID);
        }
        co_await engine::nextFrame();
    }
    receivingDamageOverTimeActive = false;
}

// The task cannot lower the flag once it is stopped, so it is lowered here.
void health::stopDamageOverTime() {
    stopTask(damageOverTimeCoroutine);
    receivingDamageOverTimeActive = false;
}

// Waits half a second, then hits about every 0.4 seconds until death; the one-second duration does
// not end it earlier.
void health::setDamageTargetOverTimeToDeath(float damageOverTimeAmount) {
    setDamageTargetOverTimeState(0.5f, 1, damageOverTimeAmount, 0.4f, true, -1);
}

void health::sedateCharacter(Vector3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                             bool sedateUntilReceiveDamage, float sedateDuration) {
    ragdollActivator* ragdoll = ragdollInUse();
    // Sedation is carried out by the ragdoll, so a character without one in use cannot be sedated.
    if (!ragdoll || !canBeSedated) return;
    float delay = sedateDelay;
    if (useWeakSpotToReduceDelay && !advancedSettings.weakSpots.empty()) {
        // The spot nearest the hit shortens the wait by its multiplier.
        const weakSpot* nearest = nullptr;
        float best = 0;
        for (const weakSpot& spot : advancedSettings.weakSpots) {
            const Transform* at = spot.spotTransform.get();
            if (!at) continue;
            const float d = Vector3::distance(at->position(), position);
            if (!nearest || d < best) {
                nearest = &spot;
                best = d;
            }
        }
        // The multiplier is subtracted as seconds, not used as a factor: a delay of 3 with a
        // multiplier of 2 leaves 1, and a multiplier of 5 leaves 0.
        if (nearest) delay = std::max(0.0f, delay - nearest->damageMultiplier);
    }
    sedateUntilReceiveDamageState = sedateUntilReceiveDamage;
    // Zero is recorded when sedation lasts until the next damage, while the ragdoll still receives
    // the duration as passed.
    currentSedateDuration = sedateUntilReceiveDamage ? 0 : sedateDuration;
    ragdoll->sedateCharacter(delay, sedateUntilReceiveDamage, sedateDuration);
}

void health::sedateCharacter(float sedateDuration) {
    sedateCharacter(transform().position(), 0, false, false, sedateDuration);
}

void health::sedateCharacterUntilReceiveDamage(float sedateDuration) {
    sedateCharacter(transform().position(), 0, false, true, sedateDuration);
}

void health::setSedateState(bool state) {
    sedateActive = state;
    if (!dead && useEventOnSedate) (state ? sedateStartEvent : sedateEndEvent).invoke();
}

// While an override is held, a request to end invincibility is ignored; a request to start it goes
// through.
void health::setInvincibleValueState(bool state) {
    if (overrideInvincibleStateActive && !state) return;
    invincible = state;
}

void health::setInvincibleState(bool state) {
    setInvincibleValueState(state);
    // Tests the resulting state, not the request. If an override refused the release, the timed
    // flags stay and the event below reports that invincibility is still on.
    if (!invincible) {
        temporalInvincibilityActive = false;
        checkEventsOnTemporalInvincibilityActive = false;
    }
    checkEventsOnInvicibleStateChange(invincible);
}

// Holds are counted so that several callers can overlap. After two calls the first release leaves
// invincibility on, and the second one ends it.
void health::enableOverrideAndActivateInvincibleState() {
    overrideInvincibleStateActive = true;
    invincible = true;
    ++overrideInvincibleCounter;
    checkEventsOnInvicibleStateChange(true);
}

void health::disableOverrideAndActivateInvincibleState() {
    // Stops at zero, so a surplus release cannot cancel a hold taken later.
    overrideInvincibleCounter = std::max(0, overrideInvincibleCounter - 1);
    if (overrideInvincibleCounter > 0) return;
    // Must be cleared before setInvincibleState, which would otherwise refuse the release.
    overrideInvincibleStateActive = false;
    setInvincibleState(false);
}

// Sends on each call, also when the state is the same as before.
void health::checkEventsOnInvicibleStateChange(bool state) {
    if (useEventsOnInvincibleStateChange)
        (state ? eventOnInvicibleOn : eventOnInvicibleOff).invoke();
}

void health::setInvincibleStateDuration(float invincibleDuration) {
    stopDamageOverTime();
    setInvincibleStateDurationWithoutDisableDamageOverTime(invincibleDuration);
}

// A new duration replaces the running one: with five seconds left, a call with 2 leaves two.
void health::setInvincibleStateDurationWithoutDisableDamageOverTime(float invincibleDuration) {
    stopTask(invincibleDurationCoroutine);
    invincibleDurationCoroutine = startTask(invincibleFor(invincibleDuration));
}

engine::Task health::invincibleFor(float duration) {
    setInvincibleValueState(true);
    temporalInvincibilityActive = true;
    checkEventsOnInvicibleStateChange(invincible);
    co_await engine::waitForSeconds(duration);
    // Returns to the configured value, not to false, so a character that is invincible by setup
    // stays so. A held override also keeps it on, and the last line reports the real state.
    setInvincibleValueState(originalInvincibleValue);
    temporalInvincibilityActive = false;
    checkEventsOnTemporalInvincibilityActive = false;
    checkEventsOnInvicibleStateChange(invincible);
}

// Cancels the timed end alone; invincibility stays as it is until another call changes it.
void health::stopSetInvincibleStateDurationCoroutine() {
    stopTask(invincibleDurationCoroutine);
}

void health::setCheckEventsOnTemporalInvincibilityActiveState(bool state) {
    checkEventsOnTemporalInvincibilityActive = state;
    if (state) lastTimeCheckEventsOnTemporalInvincibilityActive = engine::Time::time();
}

void health::setImpactReceivedInfo(Vector3 impactVelocity) {
    const float now = engine::Time::time();
    // After a damaging impact, further ones are ignored for the minimum time, so one crash with
    // several contacts counts once.
    if (!receiveDamageFromCollisionsEnabled ||
        now <= lastTimeDamageOnImpact + minTimeToReceiveDamageOnImpact)
        return;
    const float speed = impactVelocity.magnitude();
    if (speed <= minVelocityToReceiveDamageOnImpact) return;
    // The whole speed counts, not the part above the minimum. With a minimum of 10 and a
    // multiplier of 2, a speed of 15 deals 30 and a speed of 10 deals nothing.
    takeConstantDamage(speed * receiveDamageOnImpactMultiplier);
    // Stamped after a damaging impact only, so a soft bump does not shield the character from a
    // hard one right after.
    lastTimeDamageOnImpact = now;
}

void health::setRagdollImpactReceivedInfo(Vector3 impactVelocity, Collider* impactCollider) {
    if (ragdollActivator* ragdoll = ragdollInUse())
        ragdoll->setImpactReceivedInfo(impactVelocity, impactCollider);
}
