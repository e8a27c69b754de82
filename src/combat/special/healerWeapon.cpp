/*
 * Runs the beam as a coroutine that the fire button starts and its release stops. Each physics
 * step first aims a camera ray to find, keep or lose a target, then heals or drains it when the
 * rate of a switched-on resource has elapsed. Target and clock change together through
 * changeTriggerState, so losing a target also resets the timing. Costs and gains are rounded to
 * whole ammunition units and go through the carrying weapon. The message table at the end lets the
 * buttons and switches be called by name.
 */
#include "src/combat/special/healerWeapon.h"

#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {
// Resource amounts become whole units of ammunition: nearest, halves to even (2.5 -> 2).
int ammoUnits(float amount) {
    // nearbyint follows the current rounding mode. Under the default one 3.5 gives 4 and 0.5 gives
    // 0, so an amount of half a unit costs nothing.
    return static_cast<int>(std::nearbyint(amount));
}
}  // namespace

// Looks up the camera once, on the first button or mode action. The flag is set before the lookup,
// so the weapon and its manager must be in place by then; a camera set beforehand is kept.
void healerWeapon::initializeComponents() {
    if (componentsInitialized) return;
    componentsInitialized = true;
    if (mainCameraTransform) return;
    if (playerWeaponSystem* weapon = weaponManager.get())
        if (playerWeaponsManager* manager = weapon->weaponsManager.get())
            mainCameraTransform = manager->getMainCameraTransform();
}

void healerWeapon::downButtonAction() {
    initializeComponents();
    searchingTargets = true;
    // The loop never ends by itself, so the old one is stopped before a new one starts. Two loops
    // would otherwise run side by side after repeated presses.
    stopUpdateCoroutine();
    updateTask = startTask(updateCoroutine());
}

void healerWeapon::upButtonAction() {
    initializeComponents();
    searchingTargets = false;
    // Clears the target and clock as well, so the next press begins with a fresh search.
    loseTarget();
    stopUpdateCoroutine();
}

void healerWeapon::changeMode() {
    initializeComponents();
    healModeActive = !healModeActive;
}

// Switching one resource on switches the other three off; switching it off leaves the others
// alone. The members are compared by address, so chosen must point at one of these four. With
// canHeal on, setCanDamageState(true) leaves only canDamage on.
void healerWeapon::setOnlySwitch(bool* chosen, bool state) {
    *chosen = state;
    if (!state) return;
    for (bool* other : {&canHeal, &canDamage, &canRefillEnergy, &canRefillFuel})
        if (other != chosen) *other = false;
}

void healerWeapon::setCanHealState(bool state) {
    setOnlySwitch(&canHeal, state);
}
void healerWeapon::setCanDamageState(bool state) {
    setOnlySwitch(&canDamage, state);
}
void healerWeapon::setCanRefillEnergyState(bool state) {
    setOnlySwitch(&canRefillEnergy, state);
}
void healerWeapon::setCanRefillFuelState(bool state) {
    setOnlySwitch(&canRefillFuel, state);
}

// Accepts the object only if its kind is enabled. Otherwise targetFound stays false and aim offers
// whatever it hits again on the next step. The clock starts at the current time, so the first
// action waits one full interval.
void healerWeapon::checkTarget(SceneObject* target) {
    if (!target) return;
    if ((useWithVehicles && applyDamage::isVehicle(target)) ||
        (useWithCharacters && applyDamage::isCharacter(target)))
        changeTriggerState(true, target, Time::time());
}

void healerWeapon::changeTriggerState(bool found, SceneObject* target, float time) {
    targetFound = found;
    currentHealthElement = target;
    lastTime = time;
    if (showDebugPrint)
        Debug::log(std::string("target found result ") + (found ? "True" : "False"));
}

void healerWeapon::stopUpdateCoroutine() {
    stopTask(updateTask);
}

bool healerWeapon::magazineEmpty() const {
    const playerWeaponSystem* weapon = weaponManager.get();
    // A missing weapon counts as empty, which stops the actions that need ammunition.
    return !weapon || !weapon->remainAmmoInClip();
}

void healerWeapon::pay(float amount) {
    playerWeaponSystem* weapon = weaponManager.get();
    if (!weapon) return;
    // The floor of 0 keeps a negative amount from becoming a negative cost. An amount of 2.5 costs
    // 2 units.
    weapon->useAmmo(std::max(0, ammoUnits(amount)));
    if (playerWeaponsManager* manager = weapon->weaponsManager.get())
        manager->checkToUpdateInventoryWeaponAmmoText();
}

void healerWeapon::refill(float amount) {
    if (playerWeaponSystem* weapon = weaponManager.get())
        weapon->getAndUpdateAmmo(ammoUnits(amount));
}

void healerWeapon::aim() {
    Transform* view = mainCameraTransform.get();
    // Without a camera the target state is left as it was.
    if (!view) return;
    engine::RaycastHit hit;
    // The ray has no range limit; only the layer mask restricts what it can hit.
    if (!engine::Physics::raycast(view->position(), view->forward(), hit,
                                  std::numeric_limits<float>::infinity(), layer.value) ||
        !hit.collider) {
        // The target reference stays, so the next hit on it is offered again.
        targetFound = false;
        return;
    }
    SceneObject* object = &hit.collider->sceneObject();
    // Moving the beam straight from one object to another takes two steps: the first only loses
    // the old target, the next offers the new one.
    if (!targetFound) {
        currentObjectToCheck = object;
        checkTarget(object);
        if (showDebugPrint) Debug::log(object->name());
    } else if (object != currentHealthElement.get()) {
        loseTarget();
        if (showDebugPrint) Debug::log("removed");
    }
}

// The resources share lastTime, and each action sets it to now. With rates of zero or more, a
// later block in the same step then fails its test, so one step performs at most one action.
void healerWeapon::healTarget() {
    SceneObject* target = currentHealthElement.get();
    const float now = Time::time();
    // With lastTime 10 and healRate 0.5, the first step later than 10.5 acts; one at exactly 10.5
    // does not.
    if (canHeal && now > lastTime + healRate) {
        // A full target or an empty magazine ends the targeting. The magazine must hold ammunition
        // even when gathering is off and the healing costs nothing.
        if (applyDamage::checkIfMaxHealth(target) || magazineEmpty()) return loseTarget();
        applyDamage::setHeal(healtAmount, target);
        lastTime = now;
        if (canGatherHealth) pay(healtAmount);
    }
    if (canRefillFuel && now > lastTime + fuelRate) {
        if (applyDamage::checkIfMaxFuel(target) || magazineEmpty()) return loseTarget();
        applyDamage::setFuel(fuelAmount, target);
        lastTime = now;
        if (canGatherFuel) pay(fuelAmount);
    }
    if (canRefillEnergy && now > lastTime + energyRate) {
        if (applyDamage::checkIfMaxEnergy(target) || magazineEmpty()) return loseTarget();
        applyDamage::setEnergy(energyAmount, target);
        lastTime = now;
        if (canGatherEnergy) pay(energyAmount);
    }
}

void healerWeapon::drainTarget() {
    SceneObject* target = currentHealthElement.get();
    const float now = Time::time();
    if (canDamage && now > lastTime + damageRate) {
        // An empty magazine stops the damage only when health is not gathered, since a gathering
        // hit adds ammunition instead of using it.
        if (applyDamage::checkIfDead(target) || (magazineEmpty() && !canGatherHealth))
            return loseTarget();
        applyDamage::checkHealth(&sceneObject(), target, damageAmount, Vector3::zero(),
                                 target->transform().position() + target->transform().up(),
                                 &sceneObject(), true, true, ignoreShield, false,
                                 damageCanBeBlocked, canActivateReactionSystemTemporally,
                                 damageReactionID, damageTypeID);
        lastTime = now;
        // Gathering works the other way round from healing: here it earns ammunition, and without
        // it each hit is paid for.
        if (canGatherHealth)
            refill(damageAmount);
        else
            pay(damageAmount);
    }
    // Taking fuel or energy does not look at the magazine and costs no ammunition. It ends when
    // the target has none left.
    if (canRefillFuel && now > lastTime + fuelRate) {
        if (applyDamage::getCurrentFuelAmount(target) <= 0) return loseTarget();
        applyDamage::removeFuel(fuelAmount, target);
        lastTime = now;
        if (canGatherFuel) refill(fuelAmount);
    }
    if (canRefillEnergy && now > lastTime + energyRate) {
        if (applyDamage::getCurrentEnergyAmount(target) <= 0) return loseTarget();
        applyDamage::removeEnergy(energyAmount, target);
        lastTime = now;
        if (canGatherEnergy) refill(energyAmount);
    }
}

void healerWeapon::healStep() {
    if (searchingTargets) aim();
    // Aiming comes first so that the action works on this step's result. After a miss the target
    // reference may still be set, so targetFound has to be tested too.
    if (!targetFound || !currentHealthElement) return;
    if (healModeActive)
        healTarget();
    else
        drainTarget();
}

engine::Task healerWeapon::updateCoroutine() {
    while (true) {
        // Waiting before the first step means that the press itself neither aims nor acts; work
        // begins with the next physics step.
        co_await engine::waitForFixedUpdate();
        healStep();
    }
}

const engine::MessageTable* healerWeapon::messageTable() const {
    // Built once on first use and shared by all instances, starting from the base class's entries.
    // Callers find the methods by these strings, so a renamed method should keep its string.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("downButtonAction", &healerWeapon::downButtonAction)
            .add("upButtonAction", &healerWeapon::upButtonAction)
            .add("changeMode", &healerWeapon::changeMode)
            .add("setHealModeActiveState", &healerWeapon::setHealModeActiveState)
            .add("setCanHealState", &healerWeapon::setCanHealState)
            .add("setCanDamageState", &healerWeapon::setCanDamageState)
            .add("setCanRefillEnergyState", &healerWeapon::setCanRefillEnergyState)
            .add("setCanRefillFuelState", &healerWeapon::setCanRefillFuelState)
            .add("setCanGatherHealthState", &healerWeapon::setCanGatherHealthState)
            .add("setCanGatherEnergyState", &healerWeapon::setCanGatherEnergyState)
            .add("setCanGatherFuelState", &healerWeapon::setCanGatherFuelState)
            .add("stopUpdateCoroutine", &healerWeapon::stopUpdateCoroutine);
    return &table;
}
