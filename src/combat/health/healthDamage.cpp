// The damage pipeline: every hit on a health ends here and passes, in this order, the gate, the
// block, one hit per projectile, the driving seat, the shield, the damage type, the weak spot,
// the general multiplier and the clamp, then its announcements and, at 0, death.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/particleSystem.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/damageHitReactionSystem.h"
#include "src/combat/health/damageInScreen.h"
#include "src/combat/health/health.h"
#include "src/combat/health/shieldSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/progression/map/mapObjectInformation.h"

namespace {

// A hit may come without an attacker. The null case keeps the log lines that call this from
// dereferencing nothing.
std::string nameOf(const SceneObject* o) {
    return o ? o->name() : std::string("nothing");
}

// Text for the log only: %g keeps six significant digits and drops trailing zeros, so 12.50 reads
// "12.5" and 1234567 reads "1.23457e+06". NaN and infinity also print as words, which the refusal
// message in setDamage relies on.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

// Passes everything on unchanged. Both parameter lists hold a run of neighbouring flags, so
// swapping two of them in only one place would still compile and quietly change what a hit does.
void health::setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection,
                                           Vector3 damagePos, SceneObject* attacker,
                                           SceneObject* projectile, bool damageConstant,
                                           bool searchClosestWeakSpot, bool ignoreShield,
                                           bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                           bool canActivateReactionSystemTemporally,
                                           int damageReactionID, int damageTypeID) {
    setDamage(damageAmount, fromDirection, damagePos, attacker, projectile, damageConstant,
              searchClosestWeakSpot, ignoreShield, ignoreDamageInScreen, damageCanBeBlocked,
              canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
}

// Two amounts travel through here: `damageAmount` stays what the caller asked for, while `d` is
// what is left after each step. Both go to finishDamage, since some reactions want the first and
// the events want the second. A damageTypeID of -1 means untyped; a damageReactionID of 0 or more
// names a reaction, and -1 leaves the choice to the reaction system.
void health::setDamage(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                       SceneObject* attacker, SceneObject* projectile, bool damageConstant,
                       bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                       bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                       int damageReactionID, int damageTypeID) {
    // A NaN or infinite amount would poison the health for good (NaN never reaches 0, infinity
    // makes every later sum meaningless): refuse it.
    if (!std::isfinite(damageAmount)) {
        Debug::logWarning(sceneObject().name() + " refused a damage amount that is not a number (" +
                              number(damageAmount) + ")",
                          this);
        return;
    }
    // A negative amount is no damage: refused untyped, taken as 0 with a damage type (the type
    // may still heal).
    if (damageAmount < 0) {
        Debug::logWarning(sceneObject().name() + " refused a negative damage amount (" +
                              number(damageAmount) + ")",
                          this);
        if (damageTypeID == -1) return;
        damageAmount = 0;
    }
    const float now = engine::Time::time();
    // 1. Gate.
    const bool invincibleNow = invincible && !receivingDamageOverTimeActive;
    const bool deadNow = dead && !receiveDamageEvenDead;
    // A hit of 0 still counts when it carries a type, because the type's events may have to fire:
    // 0 with type 2 goes on, 0 with type -1 stops at the gate.
    const bool amountCounts = damageAmount > 0 || damageTypeID != -1;
    if (invincibleNow || deadNow || !amountCounts) {
        // A refused hit can still be reported while temporal invincibility runs, but only shortly
        // after the check time was stamped. With a stamp of 10.0 and a maximum delay of 0.5, a hit
        // at 10.3 raises the event and one at 10.5 no longer does.
        if (!dead && invincible && useEventOnDamageReceivedWithTemporalInvincibility &&
            temporalInvincibilityActive && checkEventsOnTemporalInvincibilityActive &&
            now < lastTimeCheckEventsOnTemporalInvincibilityActive +
                      maxDelayBetweenDamageReceivedAndInvincibilityStateActive) {
            eventOnDamageReceivedWithTemporalInvincibility.invoke();
            if (sendAttackerOnEventDamageReceivedWithTemporalInvincibility)
                eventToSendAttackerOnDamageReceivedWithTemporalInvincibility.invoke(attacker);
        }
        return;
    }
    float d = damageAmount;

    // 2. Block.
    damageCompletelyBlocked = false;
    if (blockDamageActive) {
        damageHitReactionSystem* reactions = mainDamageHitReactionSystem.get();
        // An unblockable hit is reported with its full amount and goes on unreduced; the range
        // angle and the protection amount play no part in it.
        if (!damageCanBeBlocked) {
            if (reactions) reactions->checkDamageReceivedUnblockable(d, damagePos, attacker);
        } else {
            damageBlocked = false;
            bool applies = true;
            // Without a range angle the block covers all directions, so `applies` starts out true
            // and only this test can clear it.
            if (useMaxBlockRangeAngle) {
                const Transform& self = transform();
                // With no attacker, a point one unit ahead of the character stands in for the
                // attacker's position.
                const Vector3 b =
                    attacker ? attacker->transform().position() : self.position() + self.forward();
                // A hit point closer than 2.5 to the attacker is moved 1.2 towards the attacker
                // before the angle is measured, so that the angle leans to the attacker's side. A
                // point 2 away from the attacker ends up 0.8 away.
                Vector3 p = damagePos;
                if (Vector3::distance(damagePos, b) < 2.5f)
                    p = damagePos - (damagePos - b).normalized() * 1.2f;
                const Vector3 v = (p - self.position()).normalized();
                // The range is the full width of the arc, hence the half: with 90, a hit at 44
                // degrees to either side is blocked and one at exactly 45 is not.
                applies = std::fabs(Vector3::signedAngle(self.forward(), v, self.up())) <
                          maxBlockRangeAngle * 0.5f;
            }
            if (applies) {
                // The protection amount is the share taken off: 0.75 turns a hit of 40 into 10.
                // From 1 upwards nothing is left. `damageBlocked` marks only the partial case,
                // which the damage type step reads later; a complete block has its own flag.
                if (blockDamageProtectionAmount < 1) {
                    d = (1 - blockDamageProtectionAmount) * d;
                    damageBlocked = true;
                } else {
                    d = 0;
                    damageCompletelyBlocked = true;
                }
            }
            // Also called when the hit came from outside the arc; `d` then still equals
            // `damageAmount` and `damageBlocked` is false.
            if (useDamageHitReaction && reactions)
                reactions->checkDamageBlocked(d, damageAmount, damagePos, damageBlocked, attacker);
            // A complete block ends here, before the projectile is remembered and before
            // finishDamage, so no damage event fires and lastDamageTime keeps its old value.
            if (damageCompletelyBlocked) return;
        }
    }

    // 3. Hits on a receiver that takes damage even dead skip every announcement.
    receivingDamageAfterDeath = dead && receiveDamageEvenDead;

    // 4. One hit per projectile.
    if (!damageConstant) {
        const projectileSystem* shooter =
            projectile ? projectile->getComponent<projectileSystem>() : nullptr;
        // The shot number tells two uses of the same projectile object apart: with a new number it
        // counts as a new hit. Projectiles without the component all use 0, so each of those
        // objects hits once for as long as it stays in the list.
        const int shot = shooter ? shooter->shotNumber : 0;
        // The two lists are read in parallel, one index for one hit. Bringing the shot list to the
        // same length first keeps the indexing below within bounds if only the other list was
        // changed.
        damageFromAttackersReceivedShotList.resize(damageFromAttackersReceivedList.size(), 0);
        for (size_t i = 0; i < damageFromAttackersReceivedList.size(); ++i)
            if (damageFromAttackersReceivedList[i].get() == projectile &&
                damageFromAttackersReceivedShotList[i] == shot)
                return;
        damageFromAttackersReceivedList.emplace_back(projectile);
        damageFromAttackersReceivedShotList.push_back(shot);
        damageFromAttackersReceived = true;
    }
    damageFromAttackersReceivedShotList.resize(damageFromAttackersReceivedList.size(), 0);
    // Drops entries whose projectile no longer exists, from both lists together. Walking from the
    // end keeps an erase from shifting entries not yet visited. The entry that a hit without a
    // projectile has just added goes too, so it does not bar the next one.
    for (int i = static_cast<int>(damageFromAttackersReceivedList.size()) - 1; i >= 0; --i)
        if (!damageFromAttackersReceivedList[i]) {
            damageFromAttackersReceivedList.erase(damageFromAttackersReceivedList.begin() + i);
            damageFromAttackersReceivedShotList.erase(damageFromAttackersReceivedShotList.begin() +
                                                      i);
        }
    if (damageFromAttackersReceivedList.empty()) damageFromAttackersReceived = false;

    // 5. A character seated as driver takes no hits through its health.
    if (driving && !drivingRemotely && !ignoreIfCharacterDrivingOnDamageReceiver) return;

    // 6. Shield.
    shieldSystem* shield = mainShieldSystem.get();
    if (!ignoreShield && useShield && shield) {
        // Has to be read before receiveDamage, which may change the amount; the overflow below is
        // worked out from this value.
        const float before = shield->shieldAmount;
        if (shield->receiveDamage(d, attacker)) {
            // The shield still holds something, so it took the whole hit: health, damage type and
            // weak spots are left alone. The critical values are cleared first, or the number on
            // screen would show those of an earlier hit.
            if (shield->shieldAmount > 0) {
                currentCriticalDamageProbability = 0;
                currentDamageIsCritical = false;
                finishDamage(d, damageAmount, fromDirection, damagePos, attacker,
                             searchClosestWeakSpot, ignoreDamageInScreen,
                             canActivateReactionSystemTemporally, damageReactionID, true, false);
                return;
            }
            if (showDamageReceivedDebugInfo)
                Debug::log("the damage received has been higher " + number(d) +
                           " than the remaining shield amount " + number(before));
            // Only the part the shield could not cover goes on: a hit of 30 on a shield of 20
            // leaves 10 for the steps below.
            d -= before;
        }
    }

    // 7. Damage type.
    currentCriticalDamageProbability = 0;
    // Cleared for each hit that gets this far, so one that never reaches applyWeakSpot does not
    // carry over the critical state of the hit before.
    currentDamageIsCritical = false;
    bool reactionDisabledByType = false;
    if (useDamageTypeCheck) {
        damageTypeInfo* type = nullptr;
        // Only IDs from 1 up are looked up, and the first entry with a matching ID wins.
        // Everything else leaves `type` null and is handled as a hit without a known type.
        if (damageTypeID >= 1) {
            for (damageTypeInfo& t : damageTypeInfoList) {
                if (t.damageTypeID == damageTypeID) {
                    type = &t;
                    break;
                }
            }
        }
        if (!type) {
            // In this mode a hit without a known type does nothing. A type that is in the list but
            // disabled is not refused: it passes with its amount unchanged.
            if (checkOnlyDamageTypesOnDamageReceived) return;
        } else if (type->damageTypeEnabled) {
            const bool applies = !(type->avoidDamageTypeIfBlockDamageActive && damageBlocked);
            if (showDamageReceivedDebugInfo)
                Debug::log(type->Name + " " + (applies ? "applied" : "not applied"));
            if (applies) {
                // Resistance is a share of the hit: 0.25 turns 40 into 30, -0.5 is a weakness and
                // turns 40 into 60. Values above 1 would go below zero and are held at 0.
                const float r = type->damageTypeResistance;
                if (r > 0) {
                    d = std::max(d - r * d, 0.0f);
                } else if (r < 0) {
                    d = d + std::fabs(r) * d;
                }
                if (type->useEventOnDamageType) type->eventOnDamageType.invoke();
                reactionDisabledByType = type->disableDamageReactionOnDamageType;
                if (type->obtainHealthOnDamageType) {
                    // Read before the heal and its event run, so that neither can change whether
                    // this hit ends here.
                    const bool stop = type->stopDamageCheckIfHealthObtained;
                    // Heals by the amount after resistance, not by the one asked for: a hit of 40
                    // with resistance 0.25 and a heal multiplier of 0.5 gives 15.
                    getHealth(type->healthMultiplierOnDamageType * d);
                    if (type->useEventOnObtainHealthOnDamageType)
                        type->eventOnObtainHealthOnDamageType.invoke();
                    if (stop) return;
                    // Without this the same hit would heal and then hurt. It still goes on to
                    // finishDamage, so the damage events fire with 0, but no number is shown.
                    d = 0;
                }
            }
        }
    }

    // 8.
    if (showDamageReceivedDebugInfo)
        Debug::log(sceneObject().name() + " receives " + number(d) + " of initial damage by " +
                   nameOf(attacker));

    // 9. Weak spot.
    std::vector<weakSpot>& spots = advancedSettings.weakSpots;
    if (!ignoreWeakSpotsActive && advancedSettings.useWeakSpots && searchClosestWeakSpot &&
        !spots.empty()) {
        // Kept in a member because finishDamage needs it again for the weak spot's event, after
        // the damage is done.
        lastWeakSpotIndex = getClosesWeakSpotIndex(damagePos);
        if (lastWeakSpotIndex >= 0) {
            weakSpot& spot = spots[lastWeakSpotIndex];
            if (showDamageReceivedDebugInfo)
                Debug::log(spot.name + " weak spot detected with a damage multiplier of " +
                           number(spot.damageMultiplier));
            // A hit that already takes all the health skips the weak spot's calculation: 60 on a
            // health of 50 is cut to 50 below in any case. After death the health is 0 and the
            // first test cannot hold, so the second one lets those hits in.
            if (d < healthAmount || receivingDamageAfterDeath) d = applyWeakSpot(spot, d);
        }
    }

    // 10. General multiplier and subtraction.
    if (generalDamageMultiplerEnabled && generalDamageMultiplerActive &&
        generalDamageMultiplier != 1) {
        const float product = d * generalDamageMultiplier;
        if (showDamageReceivedDebugInfo)
            Debug::log(sceneObject().name() + " receives " + number(d) +
                       " but damage multiplier is " + number(generalDamageMultiplier) +
                       " ,so final damage is " + number(product));
        d = product;
    }
    // A multiplier below zero (or a NaN one) must not heal through the damage path.
    if (!(d > 0)) d = 0;
    // Keeps the health from going below 0 and makes later steps see the damage really done: 35 on
    // a health of 20 becomes 20, in the number on screen and in the events alike.
    d = std::min(d, healthAmount);
    if (showDamageReceivedDebugInfo)
        Debug::log(sceneObject().name() + " receives " + number(d) + " of final damage by " +
                   nameOf(attacker));
    healthAmount -= d;
    auxHealthAmount = healthAmount;
    updateSlider(healthAmount);
    // Runs before finishDamage, so on a killing hit these events come before those of the death,
    // while `dead` is still false.
    if (!receivingDamageAfterDeath) checkEventOnHealthValueList(true);

    finishDamage(d, damageAmount, fromDirection, damagePos, attacker, searchClosestWeakSpot,
                 ignoreDamageInScreen, canActivateReactionSystemTemporally, damageReactionID, false,
                 reactionDisabledByType);
}

// Shared ending for hits the shield absorbed and hits that reached the health. The health is
// already reduced when this runs; nothing is subtracted here. An absorbed hit takes only the
// shield's events and reactions and can neither kill nor trigger a weak spot's event.
void health::finishDamage(float d, float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                          SceneObject* attacker, bool searchClosestWeakSpot,
                          bool ignoreDamageInScreen, bool canActivateReactionSystemTemporally,
                          int damageReactionID, bool absorbedByShield,
                          bool reactionDisabledByType) {
    damageHitReactionSystem* reactions =
        useDamageHitReaction ? mainDamageHitReactionSystem.get() : nullptr;
    if (!receivingDamageAfterDeath) {
        // 11. Announcement.
        if (damageInScreen* numbers = damageInScreenManager.get();
            numbers && !ignoreDamageInScreen && d > 0)
            // The number shows a critical hit by the value 1: a roll of exactly 1 outside the
            // critical window must not read as one.
            numbers->showScreenInfo(d, true, fromDirection, healthAmount,
                                    currentDamageIsCritical ? 1.0f
                                    : currentCriticalDamageProbability == 1
                                        ? 0.0f
                                        : currentCriticalDamageProbability);
        // Set before any event goes out, so that handlers already find the time of this hit.
        lastDamageTime = engine::Time::time();
        if (absorbedByShield) {
            if (useEventOnDamageShield) {
                eventOnDamageShield.invoke();
                // Nested on purpose of order and condition: the event with the attacker needs both
                // flags and follows the plain one.
                if (useEventOnDamageShieldWithAttacker)
                    eventOnDamageShieldWithAttacker.invoke(attacker);
            }
            // While a block is active the ordinary reactions stay quiet, here and for hits on the
            // health; setDamage has already told the reaction system about the blocked or
            // unblockable hit.
            if (reactions && !blockDamageActive) {
                if (damageReactionID >= 0) {
                    reactions->activateDamageReactionByID(d, damagePos, attacker, damageReactionID);
                } else if (damageReactionID == -1 && canActivateReactionSystemTemporally) {
                    reactions->checkDamageStateTemporally(damageAmount, true);
                }
            }
        } else {
            if (useEventOnDamageEnabled) eventOnDamage.invoke();
            if (useEventOnDamageWithAttacker) eventOnDamageWithAttacker.invoke(attacker);
            if (useEventOnDamageWithAmount) eventOnDamageWithAmount.invoke(d);
            if (engine::ParticleSystem* effect = damageEffect.get()) {
                Transform& at = effect->transform();
                at.setPosition(damagePos);
                at.setRotation(Quaternion::lookRotation(fromDirection, Vector3::up()));
                effect->play();
            }
            // Tested after the damage events, so a handler that raises healthAmount above 0 still
            // saves the character.
            if (healthAmount <= 0) {
                die(d, fromDirection, damagePos, attacker);
            } else {
                // 12a. Surviving hit.
                if (advancedSettings.haveRagdoll &&
                    advancedSettings.activateRagdollOnDamageReceived &&
                    d >= advancedSettings.minDamageToEnableRagdoll)
                    advancedSettings.ragdollEvent.invoke();
                if (useExtraDamageFunctions) {
                    // Callbacks may change the list: walk by index over what is there.
                    for (size_t i = 0; i < extraDamageFunctionList.size(); ++i)
                        if (extraDamageFunctionList[i].damageRecived >= d)
                            extraDamageFunctionList[i].damageFunctionCall.invoke();
                }
                if (!reactionDisabledByType && reactions && !blockDamageActive) {
                    // A named reaction takes precedence over the temporary activation. IDs below
                    // -1 match neither branch, which gives a hit without a reaction.
                    if (damageReactionID >= 0) {
                        reactions->activateDamageReactionByID(d, damagePos, attacker,
                                                              damageReactionID);
                    } else if (damageReactionID == -1) {
                        if (canActivateReactionSystemTemporally) {
                            reactions->checkDamageReceivedTemporally(d, damagePos, attacker);
                            reactions->checkDamageStateTemporally(damageAmount, false);
                        } else {
                            reactions->checkDamageReceived(d, damagePos, attacker);
                        }
                    }
                }
                // A complete block has already returned from setDamage, so this reports a hit
                // survived while blocking, with the amount that got through.
                if (blockDamageActive && useEventsOnDamageBlocked) eventOnDamageBlocked.invoke(d);
            }
        }
    }
    if (!absorbedByShield) {
        // 13. Weak-spot event (also for hits after death).
        std::vector<weakSpot>& spots = advancedSettings.weakSpots;
        // The index is checked against the list again because the handlers called above may have
        // changed the list since the spot was found.
        if (advancedSettings.useWeakSpots && searchClosestWeakSpot && lastWeakSpotIndex >= 0 &&
            lastWeakSpotIndex < static_cast<int>(spots.size())) {
            weakSpot& spot = spots[lastWeakSpotIndex];
            // die has already run for a killing hit, so `dead` is true here and a spot that only
            // reports deaths fires on the very hit that kills.
            if (spot.sendFunctionWhenDamage || (spot.sendFunctionWhenDie && dead)) {
                if (showDamageReceivedDebugInfo) Debug::log("call event on weak spot " + spot.name);
                spot.damageFunction.invoke();
            }
        }
        // Forgets the spot once it is handled. Otherwise a later hit whose search is skipped, for
        // instance while weak spots are ignored, would raise this spot's event again.
        lastWeakSpotIndex = -1;
    }
    // 14. A hit wakes a sleeper that sleeps until hit, or any sleeper when so configured.
    if (!receivingDamageAfterDeath && sedateActive &&
        (awakeOnDamageIfSedated || sedateUntilReceiveDamageState))
        if (ragdollActivator* ragdoll = ragdollManager.get()) ragdoll->stopSedateStateCoroutine();
}

// The order decides what handlers see: eventWithAttackerOnDeath runs while `dead` is still false,
// deadFuncionCall once it is true and the shield has been told. Both find the health at 0.
void health::die(float d, Vector3 fromDirection, Vector3 damagePos, SceneObject* attacker) {
    healthAmount = 0;
    auxHealthAmount = 0;
    if (useEventWithAttackerOnDeath) eventWithAttackerOnDeath.invoke(attacker);
    removeHealthSlider();
    dead = true;
    if (shieldSystem* shield = mainShieldSystem.get(); shield && useShield)
        shield->setDeadState(true);
    lastTimeDead = engine::Time::time();
    resurrectAfterDelayEventSent = false;
    deadFuncionCall.invoke();
    // Hand-off: the ragdoll controller learns from where the killing hit came and plays the
    // death (limp body or death animation); without one the animator plays it.
    if (ragdollActivator* ragdoll = ragdollInUse()) {
        // Has to be set before the ragdoll's die, which takes only the position as its argument.
        // The sign is turned, so a hit travelling along (0, 0, 1) is handed over as (0, 0, -1).
        ragdoll->damageDirection = -fromDirection;
        ragdoll->die(damagePos);
    } else {
        handOverDeathState(true);
    }
    // An object tagged "Player" keeps its map marker through death; others lose theirs here.
    if (sceneObject().tag() != "Player")
        if (auto* marker = getComponent<mapObjectInformation>()) marker->removeMapObject();
    if (useExtraDeadFunctions) {
        // Cancels a call still waiting from an earlier death. With a delay of 5, deaths at 0 and 3
        // lead to one call at 8, not to another at 5.
        stopTask(extraDeadFunctionsTask);
        extraDeadFunctionsTask = startTask(extraDeadFunctions());
    }
    placeScorchMark();
    // Invincibility ends with death, and so does the damage over time that got through it.
    if (invincible) stopTask(damageOverTimeCoroutine);
    // Must come after the damage over time is stopped, since that step tests the same flag. An
    // overriding invincibility outlasts the death.
    if (invincible && !overrideInvincibleStateActive) invincible = false;
    temporalInvincibilityActive = false;
    checkEventsOnTemporalInvincibilityActive = false;
    receivingDamageOverTimeActive = false;
    applyDamage::checkIfPlayerIsLookingAtDeadTarget(&transform(), placeToShoot.get());
}

// Runs as a task: only this function waits out the delay, while die carries on at once with the
// scorch mark and the rest.
engine::Task health::extraDeadFunctions() {
    co_await engine::waitForSeconds(delayInExtraDeadFunctions);
    extraDeadFunctionCall.invoke();
}

// Uses the assigned object itself rather than a copy: it is switched on and detached, so that it
// no longer follows the character. If the ray finds no ground it is not moved to one.
void health::placeScorchMark() {
    SceneObject* mark = scorchMarkPrefab.get();
    if (!mark) return;
    mark->setActive(true);
    mark->transform().setParent(nullptr, true);
    Transform& self = transform();
    engine::RaycastHit hit;
    const int mask = settings.layer.value;
    // Looks for ground up to 200 units below, along the character's own down direction, and only
    // on layers in the mask: layer 3 is bit 8. The mark then sits 0.03 off the surface, along its
    // normal, so that the two do not coincide.
    if (engine::Physics::raycast(self.position(), -self.up(), hit, 200, mask) && hit.collider &&
        (mask & (1 << hit.collider->sceneObject().layer())) != 0)
        mark->transform().setPosition(hit.point + hit.normal * 0.03f);
}
