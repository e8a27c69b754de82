/*
 * Answers questions about a scene object by finding its healthManagement component and passing the
 * question on. A null object, or one with nothing to ask, yields false or null, so callers can
 * chain these calls without checks of their own. isVehicle also accepts a driven rider system
 * where there is no receiver, but getVehicle does not, so the first can be true while the second
 * returns null. applyForce combines the receiver's answers to choose which rigidbody a push should
 * act on. Nothing is remembered between calls.
 */
#include "src/combat/applyDamage.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/healthManagement.h"
#include "src/vehicles/QRNRiderSocketSystem.h"
#include "src/vehicles/QRNSimpleRiderSystem.h"

bool applyDamage::checkIfWeakSpotListContainsTransform(SceneObject* objectToCheck,
                                                       Transform* weakSpot) {
    if (!objectToCheck) return false;
    healthManagement* receiver = objectToCheck->getComponent<healthManagement>();
    return receiver && receiver->checkIfWeakSpotListContainsTransform(weakSpot);
}

bool applyDamage::isCharacter(SceneObject* objectToCheck) {
    if (!objectToCheck) return false;
    healthManagement* receiver = objectToCheck->getComponent<healthManagement>();
    return receiver && receiver->isCharacter();
}

SceneObject* applyDamage::getCharacter(SceneObject* objectToCheck) {
    if (!objectToCheck) return nullptr;
    healthManagement* receiver = objectToCheck->getComponent<healthManagement>();
    return receiver ? receiver->getCharacter() : nullptr;
}

// A receiver's answer is final, even when it is false; the rider systems are searched only when
// the object has no receiver.
bool applyDamage::isVehicle(SceneObject* objectToCheck) {
    if (!objectToCheck) return false;
    if (healthManagement* receiver = objectToCheck->getComponent<healthManagement>())
        return receiver->isVehicle();
    // Without a receiver a driven rider system (directly, or through a socket) counts.
    QRNSimpleRiderSystem* rider = objectToCheck->getComponentInChildren<QRNSimpleRiderSystem>();
    if (!rider) {
        if (auto* socket = objectToCheck->getComponentInChildren<QRNRiderSocketSystem>()) {
            if (SceneObject* riderObject = socket->riderSystem.get())
                rider = riderObject->getComponent<QRNSimpleRiderSystem>();
        }
    }
    // A rider system that nobody is driving does not count as a vehicle.
    return rider && rider->isBeingDriven;
}

SceneObject* applyDamage::getVehicle(SceneObject* objectToCheck) {
    if (!objectToCheck) return nullptr;
    healthManagement* receiver = objectToCheck->getComponent<healthManagement>();
    return receiver ? receiver->getVehicle() : nullptr;
}

// Searches the children too, so a root whose receiver sits deeper still answers. The one receiver
// found decides for the whole object.
bool applyDamage::checkIfDeadOnObjectChilds(SceneObject* objectToCheck) {
    if (!objectToCheck) return false;
    healthManagement* receiver = objectToCheck->getComponentInChildren<healthManagement>();
    return receiver && receiver->isDead();
}

vehicleHUDManager* applyDamage::getVehicleHUDManager(SceneObject* objectToCheck) {
    if (!objectToCheck) return nullptr;
    healthManagement* receiver = objectToCheck->getComponent<healthManagement>();
    return receiver ? receiver->getVehicleHUDManager() : nullptr;
}

// Applies no force itself: it returns the body to push, or null for none. A living character gives
// null, a dead one's part gives that part's own body, and an object without a receiver gives its
// own.
Rigidbody* applyDamage::applyForce(SceneObject* objectToCheck) {
    if (!objectToCheck) return nullptr;
    SceneObject* owner = objectToCheck;
    if (healthManagement* receiver = objectToCheck->getComponent<healthManagement>()) {
        // A vehicle part pushes its vehicle; a character's part moves only once it is dead.
        if (receiver->isVehicle()) {
            owner = receiver->getVehicle();
        } else if (receiver->isCharacter() && !receiver->isDead()) {
            return nullptr;
        }
    }
    // The owner is null when a vehicle receiver has no vehicle to give. Kinematic bodies are
    // refused because forces do not move them.
    Rigidbody* body = owner ? owner->getComponent<Rigidbody>() : nullptr;
    return body && !body->isKinematic() ? body : nullptr;
}
