/*
 * Passes damage, kills, sedation and questions about health, weak spots and vehicles from a plain
 * scene object to the component that can answer. The common path is short: receiverOf finds the
 * object's healthManagement, the request is forwarded to it, and without one the request is
 * dropped or gets a neutral answer such as false, 0 or null. Two vehicle questions fall back to a
 * rider system, while the character operations work through the player controller or the component
 * registry. Nothing is stored here between calls.
 */
#include "src/combat/damage/applyDamage.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/combat/health/healthManagement.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/QRNRiderSocketSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"

namespace {

// The receiver of an object: the first component on that very object deriving from
// `healthManagement` (disabled ones included; one being destroyed no longer answers).
healthManagement* receiverOf(SceneObject* object) {
    // Null is accepted here, which is why many callers below pass their argument on without a test
    // of their own.
    if (!object) return nullptr;
    for (healthManagement* receiver : object->getComponents<healthManagement>())
        if (!receiver->isBeingRemoved()) return receiver;
    return nullptr;
}

// A rideable mount without a receiver: its rider system, directly or through a socket.
QRNSimpleRiderSystem* riderOf(SceneObject* object) {
    // The rider system may sit on a child, or on a separate object that a socket refers to. The
    // object must not be null; both callers test it first.
    QRNSimpleRiderSystem* rider = object->getComponentInChildren<QRNSimpleRiderSystem>();
    if (!rider) {
        if (auto* socket = object->getComponentInChildren<QRNRiderSocketSystem>()) {
            if (SceneObject* riderObject = socket->riderSystem.get())
                rider = riderObject->getComponent<QRNSimpleRiderSystem>();
        }
    }
    return rider;
}

}  // namespace

// ---- damage, kill, damage over time, sedation ----

void applyDamage::checkHealth(SceneObject* projectile, SceneObject* objectToDamage,
                              float damageAmount, Vector3 direction, Vector3 position,
                              SceneObject* projectileOwner, bool damageConstant,
                              bool searchClosestWeakSpot, bool ignoreShield,
                              bool ignoreDamageInScreen, bool damageCanBeBlocked,
                              bool canActivateReactionSystemTemporally, int damageReactionID,
                              int damageTypeID) {
    // Same as checkCanBeDamaged with the result dropped, for callers that don't need to know
    // whether a receiver was there.
    checkCanBeDamaged(projectile, objectToDamage, damageAmount, direction, position,
                      projectileOwner, damageConstant, searchClosestWeakSpot, ignoreShield,
                      ignoreDamageInScreen, damageCanBeBlocked, canActivateReactionSystemTemporally,
                      damageReactionID, damageTypeID);
}

// True means that a receiver was found and handed the hit, not that health was lost; shields and
// blocking are left to the receiver.
bool applyDamage::checkCanBeDamaged(SceneObject* projectile, SceneObject* objectToDamage,
                                    float damageAmount, Vector3 direction, Vector3 position,
                                    SceneObject* projectileOwner, bool damageConstant,
                                    bool searchClosestWeakSpot, bool ignoreShield,
                                    bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                    bool canActivateReactionSystemTemporally, int damageReactionID,
                                    int damageTypeID) {
    healthManagement* receiver = receiverOf(objectToDamage);
    if (!receiver) return false;
    // The receiver takes the owner before the projectile, the reverse of this method's own order.
    // Both are SceneObject pointers, so a swap would compile without complaint.
    receiver->setDamageWithHealthManagement(
        damageAmount, direction, position, projectileOwner, projectile, damageConstant,
        searchClosestWeakSpot, ignoreShield, ignoreDamageInScreen, damageCanBeBlocked,
        canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
    return true;
}

// Damage with no real hit behind it, so the missing details are filled in: a fixed forward
// direction, the character's own position and no projectile.
void applyDamage::checkToDamageQRNCharacterExternally(float damageAmount,
                                                      SceneObject* characterToDamage,
                                                      SceneObject* attacker) {
    healthManagement* receiver = receiverOf(characterToDamage);
    if (!receiver) return;
    // The flags make this a single hit that looks for the closest weak spot, respects the shield,
    // shows on screen and can be blocked. Reactions aren't switched on for it, and both ids are
    // -1.
    receiver->setDamageWithHealthManagement(
        damageAmount, Vector3::forward(), characterToDamage->transform().position(), attacker,
        nullptr, false, true, false, false, true, false, -1, -1);
}

void applyDamage::killCharacter(SceneObject* projectile, SceneObject* objectToDamage,
                                Vector3 direction, Vector3 position, SceneObject* attacker,
                                bool damageConstant) {
    if (healthManagement* receiver = receiverOf(objectToDamage))
        receiver->killCharacterWithHealthManagement(projectile, direction, position, attacker,
                                                    damageConstant);
}

// For kills without hit data, such as the one in killCharacterIfCurrentlyDrivingVehicle.
void applyDamage::killCharacter(SceneObject* objectToDamage) {
    if (healthManagement* receiver = receiverOf(objectToDamage))
        receiver->killCharacterWithHealthManagement();
}

// Hands all the timing to the receiver; nothing here counts the delay, the duration or the rate.
// removeDamagetTargetOverTimeState is the counterpart and must be given the same object.
void applyDamage::setDamageTargetOverTimeState(SceneObject* objectToDamage, float delay,
                                               float duration, float amount, float rate,
                                               bool toDeath, int damageTypeID) {
    if (healthManagement* receiver = receiverOf(objectToDamage))
        receiver->setDamageTargetOverTimeStateWithHealthManagement(delay, duration, amount, rate,
                                                                   toDeath, damageTypeID);
}

void applyDamage::removeDamagetTargetOverTimeState(SceneObject* objectToDamage) {
    if (healthManagement* receiver = receiverOf(objectToDamage))
        receiver->removeDamagetTargetOverTimeStateWithHealthManagement();
}

// Like the other requests, this is dropped without notice when the object has no receiver. Callers
// that need to know can ask objectCanBeDamaged first.
void applyDamage::sedateCharacter(SceneObject* objectToDamage, Vector3 position, float sedateDelay,
                                  bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage,
                                  float sedateDuration) {
    if (healthManagement* receiver = receiverOf(objectToDamage))
        receiver->sedateCharacterithHealthManagement(position, sedateDelay,
                                                     useWeakSpotToReduceDelay,
                                                     sedateUntilReceiveDamage, sedateDuration);
}

// ---- queries ----

bool applyDamage::checkIfDead(SceneObject* objectToCheck) {
    // An object without a receiver also gives false, so false alone doesn't prove that something
    // is alive.
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver && receiver->checkIfDeadWithHealthManagement();
}

bool applyDamage::checkIfDeadOnObjectChilds(SceneObject* objectToCheck) {
    if (!objectToCheck) return false;
    // Searches below the object too, which receiverOf doesn't do. The first receiver found decides
    // alone, so a dead one further down isn't noticed while the first is alive.
    healthManagement* receiver = objectToCheck->getComponentInChildren<healthManagement>();
    return receiver && receiver->isDead();
}

bool applyDamage::checkIfMaxHealth(SceneObject* objectToCheck) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver && receiver->checkIfMaxHealthWithHealthManagement();
}

// Gives 0 both for a character with no health left and for an object without a receiver;
// checkIfDead or objectCanBeDamaged tells the two apart.
float applyDamage::getCurrentHealthAmount(SceneObject* character) {
    healthManagement* receiver = receiverOf(character);
    return receiver ? receiver->getCurrentHealthAmountWithHealthManagement() : 0;
}

// Can be 0 when there is no receiver, so test it before dividing by it, for example to fill a
// health bar.
float applyDamage::getMaxHealthAmount(SceneObject* character) {
    healthManagement* receiver = receiverOf(character);
    return receiver ? receiver->getMaxHealthAmountWithHealthManagement() : 0;
}

float applyDamage::getAuxHealthAmount(SceneObject* character) {
    healthManagement* receiver = receiverOf(character);
    return receiver ? receiver->getAuxHealthAmountWithHealthManagement() : 0;
}

void applyDamage::addAuxHealthAmount(SceneObject* character, float amount) {
    if (healthManagement* receiver = receiverOf(character))
        receiver->addAuxHealthAmountWithHealthManagement(amount);
}

// For callers that need several answers from one object and want to avoid a new search each time.
// The component still belongs to its scene object, and null means there is none.
healthManagement* applyDamage::getHealthManagement(SceneObject* objectToDamage) {
    return receiverOf(objectToDamage);
}

// Says only that a receiver exists. It doesn't ask whether the object is dead or currently
// protected.
bool applyDamage::objectCanBeDamaged(SceneObject* objectToCheck) {
    return receiverOf(objectToCheck) != nullptr;
}

Transform* applyDamage::getPlaceToShoot(SceneObject* objectToDamage) {
    healthManagement* receiver = receiverOf(objectToDamage);
    return receiver ? receiver->getPlaceToShootWithHealthManagement() : nullptr;
}

SceneObject* applyDamage::getPlaceToShootGameObject(SceneObject* objectToDamage) {
    healthManagement* receiver = receiverOf(objectToDamage);
    return receiver ? receiver->getPlaceToShootGameObjectWithHealthManagement() : nullptr;
}

bool applyDamage::isCharacter(SceneObject* objectToCheck) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver && receiver->isCharacterWithHealthManagement();
}

// A receiver's answer is final, even when it is false. Only without one is the rider system asked,
// so a parked mount of that kind isn't a vehicle until someone rides it.
bool applyDamage::isVehicle(SceneObject* objectToCheck) {
    if (!objectToCheck) return false;
    if (healthManagement* receiver = receiverOf(objectToCheck))
        return receiver->isVehicleWithHealthManagement();
    // Without a receiver a driven rider system (directly, or through a socket) counts.
    QRNSimpleRiderSystem* rider = riderOf(objectToCheck);
    return rider && rider->isBeingDriven;
}

SceneObject* applyDamage::getCharacterOrVehicle(SceneObject* objectToCheck) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver ? receiver->getCharacterOrVehicleWithHealthManagement() : nullptr;
}

SceneObject* applyDamage::getCharacter(SceneObject* objectToCheck) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver ? receiver->getCharacterWithHealthManagement() : nullptr;
}

SceneObject* applyDamage::getVehicle(SceneObject* objectToCheck) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver ? receiver->getVehicleWithHealthManagement() : nullptr;
}

vehicleHUDManager* applyDamage::getVehicleHUDManager(SceneObject* objectToCheck) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver ? receiver->getVehicleHUDManagerWithHealthManagement() : nullptr;
}

// Asks in the same order as isVehicle, so for a mount without a receiver the two agree: no vehicle
// and no driver while it stands unused.
SceneObject* applyDamage::getVehicleDriver(SceneObject* objectToCheck) {
    if (!objectToCheck) return nullptr;
    if (healthManagement* receiver = receiverOf(objectToCheck))
        return receiver->getVehicleDriverWithHealthManagement();
    // A mount without a receiver answers through its rider system while it is driven.
    QRNSimpleRiderSystem* rider = riderOf(objectToCheck);
    return rider && rider->isBeingDriven ? rider->getCurrentDriver() : nullptr;
}

// Null means that there is no receiver, which is not the same as an empty list, so test the
// pointer before looping over it.
std::vector<healthWeakSpot>* applyDamage::getCharacterWeakSpotList(SceneObject* objectToCheck) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver ? receiver->getCharacterWeakSpotListWithHealthManagement() : nullptr;
}

bool applyDamage::characterHasWeakSpotList(SceneObject* objectToCheck) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver && receiver->characterHasWeakSpotListWithHealthManagement();
}

bool applyDamage::checkIfWeakSpotListContainsTransform(SceneObject* objectToCheck,
                                                       Transform* weakSpot) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver && receiver->checkIfWeakSpotListContainsTransformWithHealthManagement(weakSpot);
}

bool applyDamage::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(
    SceneObject* objectToCheck, Vector3 collisionPosition,
    const std::vector<std::string>& weakSpotNameList, float maxDistanceToWeakSpot) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver &&
           receiver->checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
               collisionPosition, weakSpotNameList, maxDistanceToWeakSpot);
}

// The point (-1, -1, -1) stands for "no receiver". It is also an ordinary place in the world, so
// ask objectCanBeDamaged first where the difference matters.
Vector3 applyDamage::getClosestWeakSpotPositionToPosition(
    SceneObject* objectToCheck, Vector3 positionToCheck,
    const std::vector<std::string>& weakListNameToCheck, bool checkWeakListName,
    float maxDistanceToBodyPart) {
    healthManagement* receiver = receiverOf(objectToCheck);
    return receiver
               ? receiver->getClosestWeakSpotPositionToPositionWithHealthManagement(
                     positionToCheck, weakListNameToCheck, checkWeakListName, maxDistanceToBodyPart)
               : Vector3(-1, -1, -1);
}

bool applyDamage::isCharacterInRagdollState(SceneObject* character) {
    healthManagement* receiver = receiverOf(character);
    return receiver && receiver->isCharacterInRagdollState();
}

Transform* applyDamage::getCharacterRootMotionTransform(SceneObject* character) {
    healthManagement* receiver = receiverOf(character);
    return receiver ? receiver->getCharacterRootMotionTransform() : nullptr;
}

// An empty tank and an object without a receiver both give 0.
float applyDamage::getCurrentFuelAmount(SceneObject* vehicle) {
    healthManagement* receiver = receiverOf(vehicle);
    return receiver ? receiver->getCurrentFuelAmountWithHealthManagement() : 0;
}

// False without a receiver, so a refuelling check that relies on this alone would take any plain
// object for a vehicle with room in its tank.
bool applyDamage::checkIfMaxFuel(SceneObject* vehicle) {
    healthManagement* receiver = receiverOf(vehicle);
    return receiver && receiver->checkIfMaxFuelWithHealthManagement();
}

// ---- character operations ----

playerController* applyDamage::getPlayerControllerComponent(SceneObject* objectToCheck) {
    // Looks on the object itself only, so a character's child object gives null. The height, model
    // and driving methods below share this limit.
    return objectToCheck ? objectToCheck->getComponent<playerController>() : nullptr;
}

// Returns the controller's originalHeight, or -1 when there is no controller. Test for the
// negative value before using the result as a length.
float applyDamage::getCharacterHeight(SceneObject* objectToCheck) {
    playerController* controller = getPlayerControllerComponent(objectToCheck);
    return controller ? controller->originalHeight : -1;
}

bool applyDamage::isUsingGenericModelActive(SceneObject* objectToCheck) {
    playerController* controller = getPlayerControllerComponent(objectToCheck);
    return controller && controller->usingGenericModelActive;
}

// Needs a registry, a controller that reports the character dead and a health component. If one of
// these is missing, or the character is alive, the call is ignored.
void applyDamage::resurrectCharacter(SceneObject* character) {
    if (!character) return;
    playerComponentsManager* registry = character->getComponent<playerComponentsManager>();
    if (!registry) return;
    playerController* controller = registry->mainPlayerController.get();
    if (!controller || !controller->isPlayerDead()) return;
    health* characterHealth = registry->mainHealth.get();
    if (!characterHealth) return;
    // A computer-run character runs the scene's resurrection; the player's ragdoll decides how
    // it comes back (a checkpoint, a quick get-up or its get-up), else it gets up at once.
    if (controller->usedByAI) {
        // The computer-run case comes first, so such a character takes this path even when it has
        // a ragdoll.
        characterHealth->resurrectFromExternalCall();
    } else if (ragdollActivator* ragdoll = characterHealth->advancedSettings.haveRagdoll
                                               ? characterHealth->ragdollManager.get()
                                               : nullptr) {
        // Reached only if the settings claim a ragdoll and its reference is filled. With the
        // setting on but the reference empty, the character is resurrected directly below.
        ragdoll->setcheckToGetUpState();
    } else {
        characterHealth->resurrect();
    }
}

// Affects only a character that is driving; on foot nothing happens. The vehicle is not harmed, in
// contrast to explodeVehicleIfCharacterCurrentlyDriving.
void applyDamage::killCharacterIfCurrentlyDrivingVehicle(SceneObject* objectToCheck) {
    playerController* controller = getPlayerControllerComponent(objectToCheck);
    if (!controller || !controller->driving) return;
    // The character is told to get off while still alive, and only then killed. Without a devices
    // component the first step does nothing, but the kill still follows.
    activateGetOffFromVehicleIfDriving(objectToCheck);
    killCharacter(objectToCheck);
}

void applyDamage::activateGetOffFromVehicleIfDriving(SceneObject* objectToCheck) {
    playerController* controller = getPlayerControllerComponent(objectToCheck);
    if (!controller || !controller->driving) return;
    // useDevice isn't told to get off in particular; it is the general use call. The driving test
    // above is what gives it that meaning here, so it must stay in front.
    if (auto* devices = objectToCheck->getComponent<usingDevicesSystem>()) devices->useDevice();
}

// Kills the vehicle's receiver, not the driver's. The driver is reached only through what happens
// when the vehicle is destroyed.
void applyDamage::explodeVehicleIfCharacterCurrentlyDriving(SceneObject* objectToCheck) {
    playerController* controller = getPlayerControllerComponent(objectToCheck);
    if (!controller || !controller->driving) return;
    // The reference may be empty. receiverOf then gives null, so the return below also guards the
    // vehicle pointer used after it.
    SceneObject* vehicle = controller->currentVehicle.get();
    healthManagement* receiver = receiverOf(vehicle);
    if (!receiver) return;
    // The driver goes down with the vehicle instead of being thrown clear of it.
    if (auto* seats = vehicle->getComponentInChildren<IKDrivingSystem>(true))
        seats->setEjectPlayerWhenDestroyedState(false);
    // Must stay last, because the choice not to eject the driver has to be in place before the
    // vehicle is destroyed.
    receiver->killCharacterWithHealthManagement();
}

void applyDamage::checkIfPlayerIsLookingAtDeadTarget(Transform* deadTarget,
                                                     Transform* placeToShoot) {
    if (!deadTarget) return;
    playerCharactersManager* roster = playerCharactersManager::Instance();
    // The search through the scene runs only while no instance is available. A roster found that
    // way gets its getComponentInstance call before it is used, and without any roster the request
    // is dropped.
    if (!roster) {
        roster = engine::findObjectOfType<playerCharactersManager>();
        if (roster) roster->getComponentInstance();
    }
    if (roster) roster->checkIfPlayerIsLookingAtDeadTarget(deadTarget, placeToShoot);
}

// Works backwards from an aim point to its owner by comparing it with the place to shoot of each
// registered character's health. The search covers the whole scene, so its cost grows with the
// number of characters, and objects without a playerComponentsManager aren't found.
SceneObject* applyDamage::getCharacterFromPlaceToShoot(Transform* placeToShoot) {
    if (!placeToShoot) return nullptr;
    for (playerComponentsManager* registry : engine::findObjectsOfType<playerComponentsManager>()) {
        health* h = registry->mainHealth.get();
        // Compares the transforms themselves, not their positions, so two characters standing in
        // the same spot aren't confused.
        if (h && h->getPlaceToShoot() == placeToShoot)
            return h->getCharacterOrVehicleWithHealthManagement();
    }
    return nullptr;
}
