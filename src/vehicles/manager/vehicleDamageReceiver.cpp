/*
 * Passes calls made on one part of a vehicle to the vehicle's shared hub, so that a hit on a door
 * or a wheel changes the same health, fuel and energy as a hit anywhere else. setVehicle must have
 * stored a hub first: until then the commands do nothing and the queries answer 0, false or null.
 * Hits take one extra step on the way, since setDamage scales the amount and may then charge it to
 * the part's own hit points. The WithHealthManagement methods are the general damage interface and
 * end in the same hub calls.
 */
#include "src/vehicles/manager/vehicleDamageReceiver.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

void vehicleDamageReceiver::setVehicle(SceneObject* vehicleGameObject,
                                       vehicleHUDManager* currentVehicleHUDManager) {
    vehicle = vehicleGameObject;
    hudManager = currentVehicleHUDManager;
}

// Both entry points for a hit meet here, so the multiplier is applied exactly once. Scaling the
// amount in a caller as well would count it twice.
void vehicleDamageReceiver::setDamage(float amount, Vector3 fromDirection, Vector3 damagePos,
                                      SceneObject* bulletOwner, SceneObject* projectile,
                                      bool damageConstant, bool searchClosestWeakSpot,
                                      bool damageCanBeBlocked) {
    vehicleHUDManager* hub = hudManager.get();
    // With no hub the hit is dropped completely; the part's own hit points stay untouched too.
    if (!hub) return;
    // With a multiplier of 2 a hit of 10 reaches the hub as 20, with 0.5 as 5. The same scaled
    // figure is charged to the part's own hit points below.
    const float scaled = amount * damageMultiplier;
    hub->setDamage(scaled, fromDirection, damagePos, bulletOwner, projectile, damageConstant,
                   searchClosestWeakSpot, damageCanBeBlocked);
    // The part's own hit points count every hit, also those the hub ignored.
    if (useHealthAmountOnSpot) checkHealthAmountOnSpot(scaled);
}

// The unnamed parameters (shield, screen numbers, reaction and damage type) have no use for a
// vehicle part and end here; the rest goes on to setDamage, which does the scaling.
void vehicleDamageReceiver::setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection,
                                                          Vector3 damagePos, SceneObject* attacker,
                                                          SceneObject* projectile,
                                                          bool damageConstant,
                                                          bool searchClosestWeakSpot, bool, bool,
                                                          bool damageCanBeBlocked, bool, int, int) {
    setDamage(damageAmount, fromDirection, damagePos, attacker, projectile, damageConstant,
              searchClosestWeakSpot, damageCanBeBlocked);
}

// Healing is passed on unscaled: damageMultiplier applies to hits only. A heal of 10 on a part
// with a multiplier of 2 still gives the hub 10.
void vehicleDamageReceiver::setHeal(float amount) {
    if (vehicleHUDManager* hub = hudManager.get()) hub->getHealth(amount);
}

void vehicleDamageReceiver::ignoreCollisionWithSolidVehicleColliderList(Collider* colliderToIgnore,
                                                                        bool state) {
    if (vehicleHUDManager* hub = hudManager.get())
        hub->ignoreCollisionWithSolidVehicleColliderList(colliderToIgnore, state);
}

float vehicleDamageReceiver::getCurrentHealthAmount() {
    vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->getCurrentHealthAmount() : 0;
}

float vehicleDamageReceiver::getMaxHealthAmount() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->maxHealthAmount : 0;
}

// The auxiliary amount is the hub's reserved figure, which can run ahead of the real health while
// pickups are on their way.
float vehicleDamageReceiver::getAuxHealthAmount() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->auxHealthAmount : 0;
}

void vehicleDamageReceiver::addAuxHealthAmount(float amount) {
    if (vehicleHUDManager* hub = hudManager.get()) hub->addAuxHealthAmount(amount);
}

float vehicleDamageReceiver::getCurrentFuelAmount() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->fuelAmount : 0;
}

float vehicleDamageReceiver::getMaxFuelAmount() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->maxFuelAmount : 0;
}

// Despite its name this adds fuel and returns nothing; getCurrentFuelAmount is the query.
// getEnergy below works the same way.
void vehicleDamageReceiver::getFuel(float amount) {
    if (vehicleHUDManager* hub = hudManager.get()) hub->getFuel(amount);
}

void vehicleDamageReceiver::removeFuel(float amount) {
    if (vehicleHUDManager* hub = hudManager.get()) hub->removeFuel(amount);
}

void vehicleDamageReceiver::getEnergy(float amount) {
    if (vehicleHUDManager* hub = hudManager.get()) hub->getEnergy(amount);
}

void vehicleDamageReceiver::removeEnergy(float amount) {
    if (vehicleHUDManager* hub = hudManager.get()) hub->removeEnergy(amount);
}

// What this interface calls energy is the hub's boost: the current amount is boostAmount, the
// maximum maxBoostAmount and the reserved figure auxPowerAmount.
float vehicleDamageReceiver::getCurrentEnergyAmount() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->boostAmount : 0;
}

float vehicleDamageReceiver::getMaxEnergyAmount() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->maxBoostAmount : 0;
}

float vehicleDamageReceiver::getAuxEnergyAmount() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->auxPowerAmount : 0;
}

void vehicleDamageReceiver::addAuxEnergyAmount(float amount) {
    if (vehicleHUDManager* hub = hudManager.get()) hub->addAuxEnergyAmount(amount);
}

void vehicleDamageReceiver::destroyVehicle() {
    if (vehicleHUDManager* hub = hudManager.get()) hub->destroyVehicle();
}

// A part with no hub counts as not destroyed, so callers can't tell a missing hub from an intact
// vehicle by this answer.
bool vehicleDamageReceiver::isVehicleDestroyed() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub && hub->destroyed;
}

// The 0 given without a hub is also a possible index, so it doesn't signal a failure.
int vehicleDamageReceiver::getDecalImpactIndex() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->impactDecalIndex : 0;
}

bool vehicleDamageReceiver::checkIfDeadWithHealthManagement() {
    return isVehicleDestroyed();
}

bool vehicleDamageReceiver::checkIfMaxHealthWithHealthManagement() {
    vehicleHUDManager* hub = hudManager.get();
    return hub && hub->checkIfMaxHealth();
}

// This is more than a query: the hub reserves the amount it returns, so call it once for each
// pickup.
float vehicleDamageReceiver::getHealthAmountToPickWithHealthManagement(float amount) {
    vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->getHealthAmountToPick(amount) : 0;
}

// Null has two causes, no hub or a hub with no aim point set, and callers must be ready for both.
Transform* vehicleDamageReceiver::getPlaceToShootWithHealthManagement() {
    vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->placeToShoot.get() : nullptr;
}

// Goes through the Transform getter, so the null cases are settled there and the scene object is
// only taken from a real Transform.
SceneObject* vehicleDamageReceiver::getPlaceToShootGameObjectWithHealthManagement() {
    Transform* place = getPlaceToShootWithHealthManagement();
    return place ? &place->sceneObject() : nullptr;
}

bool vehicleDamageReceiver::isVehicleWithHealthManagement() {
    vehicleHUDManager* hub = hudManager.get();
    return hub && hub->isVehicle();
}

bool vehicleDamageReceiver::checkIfMaxFuelWithHealthManagement() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub && hub->checkIfMaxFuel();
}

SceneObject* vehicleDamageReceiver::getVehicleDriverWithHealthManagement() {
    vehicleHUDManager* hub = hudManager.get();
    return hub ? hub->getCurrentDriver() : nullptr;
}

bool vehicleDamageReceiver::checkIfMaxEnergyWithHealthManagement() {
    const vehicleHUDManager* hub = hudManager.get();
    return hub && hub->checkIfMaxEnergy();
}

void vehicleDamageReceiver::setDamageTargetOverTimeState(float delay, float duration, float amount,
                                                         float rate, bool toDeath,
                                                         int damageTypeID) {
    if (vehicleHUDManager* hub = hudManager.get())
        hub->setDamageTargetOverTimeState(delay, duration, amount, rate, toDeath, damageTypeID);
}

// Unlike the call that starts the effect, this one carries no damage type.
void vehicleDamageReceiver::removeDamagetTargetOverTimeState() {
    if (vehicleHUDManager* hub = hudManager.get()) hub->stopDamageOverTime();
}
