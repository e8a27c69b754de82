/*
 * Makes one body part stand in for its character: calls on the part are passed to the health
 * component set by setCharacter. Damage is scaled by the part's own multiplier on the way, while
 * most other calls are plain forwards. Many plain-named methods go through their
 * WithHealthManagement twin, so the owner lookup and the fallback sit in one place. Each forward
 * looks the owner up again and falls back to a neutral value or does nothing if there is none.
 * Collisions are reported to the same owner, for ragdoll and for ordinary impacts.
 */
#include "src/combat/damage/characterDamageReceiver.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collision.h"
#include "src/combat/health/health.h"

// Must run before the part can pass anything on; until then healthManager has not been set from
// here and collisions are ignored.
void characterDamageReceiver::setCharacter(SceneObject* characterGameObject,
                                           health* currentHealth) {
    character = characterGameObject;
    healthManager = currentHealth;
    characterAssigned = true;
}

void characterDamageReceiver::setDamageWithHealthManagement(
    float damageAmount, Vector3 fromDirection, Vector3 damagePos, SceneObject* attacker,
    SceneObject* projectile, bool damageConstant, bool searchClosestWeakSpot, bool ignoreShield,
    bool ignoreDamageInScreen, bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
    int damageReactionID, int damageTypeID) {
    // A part already on its way out takes no more damage, and its owner hears nothing of the hit.
    if (isBeingRemoved()) return;
    // The multiplier makes a part more or less vulnerable: 10 damage on a part with multiplier 2
    // reaches the owner as 20.
    const float amount = damageAmount * damageMultiplier;
    // The owner may destroy this part during the call (its pool, a callback): nothing of this
    // object is touched after the forward unless it is still alive.
    Ref<characterDamageReceiver> self(this);
    if (health* owner = healthManager.get())
        owner->setDamage(amount, fromDirection, damagePos, attacker, projectile, damageConstant,
                         searchClosestWeakSpot, ignoreShield, ignoreDamageInScreen,
                         damageCanBeBlocked, canActivateReactionSystemTemporally, damageReactionID,
                         damageTypeID);
    // The spot's own health is charged with the scaled amount, 20 in the case above, not the raw
    // 10. This runs even without an owner, as long as the part itself is still alive.
    if (self && useHealthAmountOnSpot) checkHealthAmountOnSpot(amount);
}

void characterDamageReceiver::setDamage(float amount, Vector3 fromDirection, Vector3 damagePos,
                                        SceneObject* bulletOwner, SceneObject* projectile,
                                        bool damageConstant, bool searchClosestWeakSpot,
                                        bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                        bool canActivateReactionSystemTemporally,
                                        int damageReactionID, int damageTypeID) {
    // This signature has no shield argument, so false is passed for ignoreShield. The multiplier
    // is applied in the callee and must not be applied here too, or it would count twice.
    setDamageWithHealthManagement(
        amount, fromDirection, damagePos, bulletOwner, projectile, damageConstant,
        searchClosestWeakSpot, false, ignoreDamageInScreen, damageCanBeBlocked,
        canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
}

void characterDamageReceiver::killCharacter(SceneObject* projectile, Vector3 direction,
                                            Vector3 position, SceneObject* attacker,
                                            bool damageConstant) {
    // The owner takes its arguments in another order: direction and position first, then attacker
    // and projectile. Both objects have the same type, so the compiler would not notice a swap.
    if (health* owner = healthManager.get())
        owner->killCharacter(direction, position, attacker, projectile, damageConstant);
}

bool characterDamageReceiver::isCharacterDead() {
    health* owner = healthManager.get();
    // Reads the owner's flag directly. A part without an owner reports that it is not dead.
    return owner && owner->dead;
}

bool characterDamageReceiver::characterIsOnRagdollState() {
    health* owner = healthManager.get();
    return owner && owner->isCharacterInRagdollState();
}

Transform* characterDamageReceiver::getTransformToAttachWeaponsByClosestPosition(Vector3 p) {
    health* owner = healthManager.get();
    // Null means there is no owner, or whatever the owner itself answers, so the result needs a
    // check before use.
    return owner ? owner->getTransformToAttachWeaponsByClosestPosition(p) : nullptr;
}

float characterDamageReceiver::getShieldAmountToLimit() {
    health* owner = healthManager.get();
    // Here a missing owner gives -1, whereas getHealthAmountToLimit gives 0, so the two cannot be
    // tested for absence in the same way.
    return owner ? owner->getShieldAmountToLimit() : -1;
}

void characterDamageReceiver::addAuxShieldAmount(float amount) {
    if (health* owner = healthManager.get()) owner->addAuxShieldAmount(amount);
}

void characterDamageReceiver::setShield(float amount) {
    if (health* owner = healthManager.get()) owner->setShield(amount);
}

float characterDamageReceiver::getHealthAmountToLimit() {
    health* owner = healthManager.get();
    // Zero leaves no room for healing, so a caller that limits a pickup by this value gives
    // nothing to a part without an owner.
    return owner ? owner->getHealthAmountToLimit() : 0;
}

float characterDamageReceiver::getMaxHealthAmount() {
    // Goes through the twin method, so both names share one fallback, 0 without an owner.
    return getMaxHealthAmountWithHealthManagement();
}

float characterDamageReceiver::getAuxHealthAmount() {
    return getAuxHealthAmountWithHealthManagement();
}

void characterDamageReceiver::addAuxHealthAmount(float amount) {
    // Without an owner the added amount is dropped silently, as the twin method then does nothing.
    addAuxHealthAmountWithHealthManagement(amount);
}

void characterDamageReceiver::setHeal(float amount) {
    setHealWithHealthManagement(amount);
}

int characterDamageReceiver::getDecalImpactIndex() {
    // The twin answers -1 without an owner, so check the result before using it as a list index.
    return getDecalImpactIndexWithHealthManagement();
}

// ---- forwarded slots: the owner's answer, the base default without an owner ----

float characterDamageReceiver::getCurrentHealthAmount() {
    health* owner = healthManager.get();
    // The fallback is -1 here but 0 in getCurrentHealthAmountWithHealthManagement below. Code that
    // moves from one name to the other has to adapt its test for a missing owner.
    return owner ? owner->getCurrentHealthAmount() : -1;
}

bool characterDamageReceiver::checkIfDeadWithHealthManagement() {
    health* owner = healthManager.get();
    // Asks the owner's method, whereas isCharacterDead reads the owner's dead flag. Both give
    // false without an owner.
    return owner && owner->checkIfDeadWithHealthManagement();
}

bool characterDamageReceiver::checkIfMaxHealthWithHealthManagement() {
    health* owner = healthManager.get();
    // Without an owner the answer is false, which reads as not yet full, although healing such a
    // part has no effect.
    return owner && owner->checkIfMaxHealthWithHealthManagement();
}

void characterDamageReceiver::setHealWithHealthManagement(float healAmount) {
    // The amount goes through unscaled: damageMultiplier affects damage, not healing.
    if (health* owner = healthManager.get()) owner->setHealWithHealthManagement(healAmount);
}

void characterDamageReceiver::setShieldWithHealthManagement(float shieldAmount) {
    if (health* owner = healthManager.get()) owner->setShieldWithHealthManagement(shieldAmount);
}

float characterDamageReceiver::getCurrentHealthAmountWithHealthManagement() {
    health* owner = healthManager.get();
    // Zero can mean an owner with no health left or no owner at all; the value alone does not tell
    // which.
    return owner ? owner->getCurrentHealthAmountWithHealthManagement() : 0;
}

float characterDamageReceiver::getMaxHealthAmountWithHealthManagement() {
    health* owner = healthManager.get();
    return owner ? owner->getMaxHealthAmountWithHealthManagement() : 0;
}

float characterDamageReceiver::getAuxHealthAmountWithHealthManagement() {
    health* owner = healthManager.get();
    return owner ? owner->getAuxHealthAmountWithHealthManagement() : 0;
}

void characterDamageReceiver::addAuxHealthAmountWithHealthManagement(float amount) {
    if (health* owner = healthManager.get()) owner->addAuxHealthAmountWithHealthManagement(amount);
}

void characterDamageReceiver::killCharacterWithHealthManagement(SceneObject* projectile,
                                                                Vector3 direction, Vector3 position,
                                                                SceneObject* attacker,
                                                                bool damageConstant) {
    // Takes the route through killCharacter, which puts the arguments into the owner's order.
    killCharacter(projectile, direction, position, attacker, damageConstant);
}

void characterDamageReceiver::killCharacterWithHealthManagement() {
    // Uses the owner's overload without arguments, so no direction, position or attacker is passed
    // along.
    if (health* owner = healthManager.get()) owner->killCharacter();
}

Transform* characterDamageReceiver::getPlaceToShootWithHealthManagement() {
    health* owner = healthManager.get();
    // A null result here means that this part has no aim point to offer, so callers must test it
    // before reading a position.
    return owner ? owner->getPlaceToShootWithHealthManagement() : nullptr;
}

SceneObject* characterDamageReceiver::getPlaceToShootGameObjectWithHealthManagement() {
    health* owner = healthManager.get();
    return owner ? owner->getPlaceToShootGameObjectWithHealthManagement() : nullptr;
}

std::vector<healthWeakSpot>*
characterDamageReceiver::getCharacterWeakSpotListWithHealthManagement() {
    health* owner = healthManager.get();
    // Hands out a pointer, not a copy, so changes made through it reach the list it points to. It
    // is null without an owner.
    return owner ? owner->getCharacterWeakSpotListWithHealthManagement() : nullptr;
}

bool characterDamageReceiver::isCharacterInRagdollState() {
    health* owner = healthManager.get();
    return owner && owner->isCharacterInRagdollState();
}

Transform* characterDamageReceiver::getCharacterRootMotionTransform() {
    health* owner = healthManager.get();
    // May be null even while isCharacterInRagdollState is true if the owner has no such transform
    // to give, so check it separately.
    return owner ? owner->getCharacterRootMotionTransform() : nullptr;
}

bool characterDamageReceiver::checkIfWeakSpotListContainsTransformWithHealthManagement(
    Transform* transformToCheck) {
    health* owner = healthManager.get();
    // Calls the owner's plain-named method, not its twin. On this class the plain name leads back
    // here, so the chain runs from plain to twin to owner and does not loop.
    return owner && owner->checkIfWeakSpotListContainsTransform(transformToCheck);
}

bool characterDamageReceiver::checkIfWeakSpotListContainsTransform(Transform* transformToCheck) {
    return checkIfWeakSpotListContainsTransformWithHealthManagement(transformToCheck);
}

int characterDamageReceiver::getDecalImpactIndexWithHealthManagement() {
    health* owner = healthManager.get();
    return owner ? owner->getDecalImpactIndexWithHealthManagement() : -1;
}

bool characterDamageReceiver::characterHasWeakSpotListWithHealthManagement() {
    health* owner = healthManager.get();
    return owner && owner->characterHasWeakSpotListWithHealthManagement();
}

bool characterDamageReceiver::
    checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
        Vector3 collisionPosition, const std::vector<std::string>& names, float maxDistance) {
    health* owner = healthManager.get();
    // A part without an owner counts as not close enough, whatever position, names or distance are
    // given.
    return owner && owner->checkIfDamagePositionIsCloseEnoughToWeakSpotByName(collisionPosition,
                                                                              names, maxDistance);
}

Vector3 characterDamageReceiver::getClosestWeakSpotPositionToPositionWithHealthManagement(
    Vector3 positionToCheck, const std::vector<std::string>& names, bool checkNames,
    float maxDistance) {
    health* owner = healthManager.get();
    // Without an owner the result is the marker (-1, -1, -1), not a measured position, so it
    // should not be used as a hit point.
    return owner ? owner->getClosestWeakSpotPositionToPosition(positionToCheck, names, checkNames,
                                                               maxDistance)
                 : Vector3(-1, -1, -1);
}

void characterDamageReceiver::killCharacterIfCurrentlyDrivingVehicle() {
    if (health* owner = healthManager.get()) owner->killCharacterIfCurrentlyDrivingVehicle();
}

void characterDamageReceiver::explodeVehicleIfCharacterCurrentlyDriving() {
    if (health* owner = healthManager.get()) owner->explodeVehicleIfCharacterCurrentlyDriving();
}

void characterDamageReceiver::setDamageTargetOverTimeState(
    float damageOverTimeDelay, float damageOverTimeDuration, float damageOverTimeAmount,
    float damageOverTimeRate, bool damageOverTimeToDeath, int damageTypeID) {
    // Delay, duration, amount and rate are all floats, so their order has to stay the same through
    // both forwards; a swap would still compile.
    setDamageTargetOverTimeStateWithHealthManagement(damageOverTimeDelay, damageOverTimeDuration,
                                                     damageOverTimeAmount, damageOverTimeRate,
                                                     damageOverTimeToDeath, damageTypeID);
}

void characterDamageReceiver::removeDamagetTargetOverTimeState() {
    // Ends in the owner's stopDamageOverTime, by way of the twin method.
    removeDamagetTargetOverTimeStateWithHealthManagement();
}

void characterDamageReceiver::sedateCharacter(Vector3 position, float sedateDelay,
                                              bool useWeakSpotToReduceDelay,
                                              bool sedateUntilReceiveDamage, float sedateDuration) {
    sedateCharacterithHealthManagement(position, sedateDelay, useWeakSpotToReduceDelay,
                                       sedateUntilReceiveDamage, sedateDuration);
}

void characterDamageReceiver::setDamageTargetOverTimeStateWithHealthManagement(
    float damageOverTimeDelay, float damageOverTimeDuration, float damageOverTimeAmount,
    float damageOverTimeRate, bool damageOverTimeToDeath, int damageTypeID) {
    // The amount per tick is passed unscaled, since damageMultiplier is applied only in
    // setDamageWithHealthManagement.
    if (health* owner = healthManager.get())
        owner->setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration,
                                            damageOverTimeAmount, damageOverTimeRate,
                                            damageOverTimeToDeath, damageTypeID);
}

void characterDamageReceiver::removeDamagetTargetOverTimeStateWithHealthManagement() {
    if (health* owner = healthManager.get()) owner->stopDamageOverTime();
}

void characterDamageReceiver::sedateCharacterithHealthManagement(Vector3 position,
                                                                 float sedateDelay,
                                                                 bool useWeakSpotToReduceDelay,
                                                                 bool sedateUntilReceiveDamage,
                                                                 float sedateDuration) {
    // The hit position travels along with useWeakSpotToReduceDelay, and the owner decides on any
    // shorter delay; this part changes neither.
    if (health* owner = healthManager.get())
        owner->sedateCharacter(position, sedateDelay, useWeakSpotToReduceDelay,
                               sedateUntilReceiveDamage, sedateDuration);
}

float characterDamageReceiver::getHealthAmountToPickWithHealthManagement(float amount) {
    health* owner = healthManager.get();
    // Without an owner the answer is 0 whatever amount is offered, so nothing is picked up for it.
    return owner ? owner->getHealthAmountToPickWithHealthManagement(amount) : 0;
}

void characterDamageReceiver::onCollisionEnter(const engine::Collision& collision) {
    health* owner = healthManager.get();
    // Impacts count only for an assigned part with a living owner, so a body that is already dead
    // reports none through here.
    if (!characterAssigned || !owner || owner->dead) return;
    if (owner->advancedSettings.ragdollCanReceiveDamageOnImpact)
        owner->setRagdollImpactReceivedInfo(collision.relativeVelocity, collision.collider.get());
    // The ragdoll's impact may have killed the owner or taken this part away.
    if (!healthManager || owner->dead) return;
    // The two settings are independent: with both on, one collision is reported twice, first as a
    // ragdoll impact with its collider and then here with the velocity alone.
    if (owner->receiveDamageFromCollisionsEnabled)
        owner->setImpactReceivedInfo(collision.relativeVelocity);
}
