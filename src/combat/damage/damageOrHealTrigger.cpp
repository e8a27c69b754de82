/*
 * Filters the objects that enter a trigger, keeps one of them as the occupant, and changes its
 * health, fuel and energy on timed ticks. Entry and exit go through changeTriggerState, which sets
 * the occupant, the clocks and the done flags together; update acts only while that state says
 * someone is inside. Adding runs before removing, and both use the same clocks and flags. Tracking
 * ends on the occupant's exit, on its death by a damage tick, or once checkAllDone finds nothing
 * left to do.
 */
#include "src/combat/damage/damageOrHealTrigger.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/ai/AINavMesh.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

bool damageOrHealTrigger::isInTagToAffectList(SceneObject* objectToCheck) const {
    return objectToCheck && std::find(tagToAffectList.begin(), tagToAffectList.end(),
                                      objectToCheck->tag()) != tagToAffectList.end();
}

// The player needs only its tag and useWithPlayer. Anything else must carry a listed tag and also
// the component of an enabled kind, so an empty tag list admits nobody but the player.
bool damageOrHealTrigger::accepted(SceneObject& o) const {
    if (o.compareTag("Player") && useWithPlayer) return true;
    if (!isInTagToAffectList(&o)) return false;
    return (useWithVehicles && o.getComponent<vehicleHUDManager>()) ||
           (useWithCharacters && o.getComponent<AINavMesh>());
}

// Resetting the clocks and the done flags together makes every new entry start afresh: an occupant
// that left with full health is checked again when it returns.
void damageOrHealTrigger::changeTriggerState(bool inside, SceneObject* obj, float time) {
    objectWithHealth = obj;
    objectInside = inside;
    lastTime = time;
    lastTimeFuel = time;
    lastTimeEnergy = time;
    healthDone = fuelDone = energyDone = false;
}

void damageOrHealTrigger::onTriggerEnter(Collider& other) {
    SceneObject& o = other.sceneObject();
    if (o.compareTag("Player") && useWithPlayer) {
        player = &o;
        // A driving player is remembered in player but does not become the occupant, so tracking
        // stays as it was.
        if (auto* controller = o.getComponent<playerController>();
            controller && controller->isPlayerDriving())
            return;
    } else if (!accepted(o)) {
        return;
    }
    // The last accepted entry is tracked; the first tick comes one rate period later.
    changeTriggerState(true, &o, engine::Time::time());
}

void damageOrHealTrigger::onTriggerExit(Collider& other) {
    SceneObject& o = other.sceneObject();
    // Only the tracked occupant's leaving ends the tracking: another object walking out leaves
    // the one still inside served.
    if (!accepted(o) || &o != objectWithHealth.get()) return;
    changeTriggerState(false, nullptr, 0);
}

void damageOrHealTrigger::stopTracking() {
    changeTriggerState(false, nullptr, 0);
}

// A resource that is switched off counts as finished. With only healing enabled, healthDone alone
// ends the tracking.
void damageOrHealTrigger::checkAllDone() {
    if ((!canHeal || healthDone) && (!canRefillFuel || fuelDone) &&
        (!canRefillEnergy || energyDone))
        stopTracking();
}

void damageOrHealTrigger::update() {
    SceneObject* o = objectWithHealth.get();
    if (!objectInside || !o) return;
    const float now = engine::Time::time();
    if (addAmountEnabled) {
        // The clock restarts from the current frame, not from the due time. With healRate 0.5 and
        // entry at 10.0, a frame at 10.52 ticks and the next tick needs a time above 11.02.
        if (canHeal && !healthDone && now > lastTime + healRate) {
            if (applyDamage::checkIfMaxHealth(o)) {
                healthDone = true;
            } else {
                valueToAdd = applyValueAtOnce ? applyDamage::getMaxHealthAmount(o) : healtAmount;
                applyDamage::setHeal(valueToAdd, o);
                lastTime = now;
            }
        }
        if (canRefillFuel && !fuelDone && now > lastTimeFuel + fuelRate) {
            if (applyDamage::checkIfMaxFuel(o)) {
                fuelDone = true;
            } else {
                valueToAdd = applyValueAtOnce ? applyDamage::getMaxFuelAmount(o) : fuelAmount;
                applyDamage::setFuel(valueToAdd, o);
                lastTimeFuel = now;
            }
        }
        if (canRefillEnergy && !energyDone && now > lastTimeEnergy + energyRate) {
            if (applyDamage::checkIfMaxEnergy(o)) {
                energyDone = true;
            } else {
                valueToAdd = applyValueAtOnce ? applyDamage::getMaxEnergyAmount(o) : energyAmount;
                applyDamage::setEnergy(valueToAdd, o);
                lastTimeEnergy = now;
            }
        }
        checkAllDone();
        // checkAllDone may just have dropped the occupant, while the local pointer still refers to
        // it; without this return the removal half would go on working on an untracked object.
        if (!objectInside) return;
    }
    if (removeAmountEnabled) {
        if (canHeal && !healthDone && now > lastTime + healRate) {
            // At once means the whole current health: an occupant with 40 left gets a single hit
            // of 40.
            valueToAdd = applyValueAtOnce ? applyDamage::getCurrentHealthAmount(o) : healtAmount;
            const Transform& t = o->transform();
            applyDamage::checkHealth(
                &sceneObject(), o, valueToAdd, Vector3::zero(), t.position() + t.up(),
                &sceneObject(), true, true, ignoreShield, false, damageCanBeBlocked,
                canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
            lastTime = now;
            // Health removal never sets healthDone, so death is what ends it for an occupant that
            // stays inside. Returning here also skips the fuel and energy steps.
            if (applyDamage::checkIfDead(o)) {
                stopTracking();
                return;
            }
        }
        if (canRefillFuel && !fuelDone && now > lastTimeFuel + fuelRate) {
            if (applyDamage::getCurrentFuelAmount(o) <= 0) {
                fuelDone = true;
            } else {
                applyDamage::removeFuel(
                    applyValueAtOnce ? applyDamage::getMaxFuelAmount(o) : fuelAmount, o);
                lastTimeFuel = now;
            }
        }
        if (canRefillEnergy && !energyDone && now > lastTimeEnergy + energyRate) {
            if (applyDamage::getCurrentEnergyAmount(o) > 0) {
                applyDamage::removeEnergy(
                    applyValueAtOnce ? applyDamage::getMaxEnergyAmount(o) : energyAmount, o);
                lastTimeEnergy = now;
            } else {
                energyDone = true;
            }
        }
        checkAllDone();
    }
}
