// The facade's character helpers that need no damage receiver (sounds, the characters around a
// player, grabbed objects in gravity rooms) and its commands to vehicles.
#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/rigidbody.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/zeroGravityRoomSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {

// The remote events of a character: on its object, else through its registry.
remoteEventSystem* remoteEventsOf(SceneObject* character) {
    // A null character gives null here, so the two senders below can pass their player on without
    // a check of their own.
    if (!character) return nullptr;
    // The object's own event system wins; the registry is asked only when there is none, and its
    // answer may itself be null.
    if (auto* events = character->getComponent<remoteEventSystem>()) return events;
    auto* registry = character->getComponent<playerComponentsManager>();
    return registry ? registry->getRemoteEventSystem() : nullptr;
}

}  // namespace

// Sources are tried in a fixed order: the registry's states manager, a states manager on the
// object itself, then the vehicle. The first one found gives the final answer, so a name it does
// not know is not looked up in the next.
engine::AudioSource* applyDamage::getAudioSource(SceneObject* objectToCheck,
                                                 const std::string& audioSourceName) {
    if (!objectToCheck) return nullptr;
    // A registry that holds no states manager does not end the search; control falls through to
    // the object's own component.
    if (auto* registry = objectToCheck->getComponent<playerComponentsManager>())
        if (playerStatesManager* states = registry->getPlayerStatesManager())
            return states->getAudioSourceElement(audioSourceName);
    if (auto* states = objectToCheck->getComponent<playerStatesManager>())
        return states->getAudioSourceElement(audioSourceName);
    if (vehicleHUDManager* vehicle = getVehicleHUDManager(objectToCheck))
        return vehicle->getAudioSourceElement(audioSourceName);
    return nullptr;
}

void applyDamage::sendCharacterAroundToAdd(SceneObject* currentPlayer, Transform* targetToAdd,
                                           const std::string& sendCharacterAroundToAddName) {
    // Without an event system the call is dropped silently. The target is passed on unchecked,
    // even when null.
    if (remoteEventSystem* events = remoteEventsOf(currentPlayer))
        events->callRemoteEventWithTransform(sendCharacterAroundToAddName, targetToAdd);
}

void applyDamage::sendCharacterAroundToRemove(SceneObject* currentPlayer, Transform* targetToRemove,
                                              const std::string& sendCharacterAroundToRemoveName) {
    // The lookup is the same as for adding, so only the event name tells the two operations apart.
    if (remoteEventSystem* events = remoteEventsOf(currentPlayer))
        events->callRemoteEventWithTransform(sendCharacterAroundToRemoveName, targetToRemove);
}

void applyDamage::checkGravityRoomForGrabbedObject(SceneObject* grabbedObject,
                                                   SceneObject* playerControllerGameObject) {
    if (!grabbedObject || !playerControllerGameObject) return;
    // The gravity system is looked up on the holder first and through its registry second, as some
    // holders carry it only there.
    gravitySystem* gravity = playerControllerGameObject->getComponent<gravitySystem>();
    if (!gravity)
        if (auto* registry = playerControllerGameObject->getComponent<playerComponentsManager>())
            gravity = registry->getGravitySystem();
    // Leaving here keeps the object untouched: no state component is added unless the holder
    // really is inside a gravity room.
    if (!gravity || !gravity->isPlayerInsiderGravityRoom()) return;
    // One state per object: a second call finds the one already there.
    grabbedObjectState* state = grabbedObject->getComponent<grabbedObjectState>();
    if (!state) state = &grabbedObject->addComponent<grabbedObjectState>();
    // Holder, flag and room are filled in before checkGravityRoomState, which takes no arguments
    // and so has only the state to work from.
    state->setCurrentHolder(playerControllerGameObject);
    state->insideZeroGravityRoom = true;
    state->currentZeroGravityRoom = gravity->getCurrentZeroGravityRoom();
    // The room takes the object back, which gives it the room's gravity.
    state->checkGravityRoomState();
    // The grabbed state is cleared only after the room check has run with the holder and room set.
    state->setGrabbedState(false);
    // Coming last, this leaves the body's gravity off whatever the calls above did to it. An
    // object without a body still gets its room state.
    if (auto* body = grabbedObject->getComponent<engine::Rigidbody>()) body->setUseGravity(false);
}

// ---- vehicle commands ----

void applyDamage::ejectAllPassengersFromVehicle(SceneObject* objectToCheck) {
    // As in the other commands below, a null vehicle means the call does nothing and the caller is
    // not told.
    if (vehicleHUDManager* vehicle = getVehicleHUDManager(objectToCheck))
        vehicle->ejectFromVehicle();
}

void applyDamage::setVehicleInteractionTriggerState(SceneObject* objectToCheck, bool state) {
    if (vehicleHUDManager* vehicle = getVehicleHUDManager(objectToCheck))
        vehicle->setVehicleInteractionTriggerState(state);
}

void applyDamage::activateSelfDestructionOnVehicleExternally(SceneObject* objectToCheck,
                                                             float newSelfDestructDelayTime) {
    // The delay goes to the vehicle unchanged; no range is checked on the way.
    if (vehicleHUDManager* vehicle = getVehicleHUDManager(objectToCheck))
        vehicle->activateSelfDestructionOnVehicleExternally(newSelfDestructDelayTime);
}

void applyDamage::setNewVehicleGravityForce(SceneObject* objectToCheck, float newGravityForce) {
    if (vehicleHUDManager* vehicle = getVehicleHUDManager(objectToCheck))
        vehicle->setNewVehicleGravityForce(newGravityForce);
}

void applyDamage::setOriginalGravityForce(SceneObject* objectToCheck) {
    // This class stores no earlier gravity value, so the vehicle's component has to know the
    // original one itself.
    if (vehicleHUDManager* vehicle = getVehicleHUDManager(objectToCheck))
        vehicle->setOriginalGravityForce();
}

void applyDamage::setReducedVehicleSpeed(SceneObject* objectToCheck,
                                         float reducedVehicleSpeedMultiplier) {
    // The multiplier is not clamped here, so its valid range is up to the vehicle's component.
    if (vehicleHUDManager* vehicle = getVehicleHUDManager(objectToCheck))
        vehicle->setReducedVehicleSpeed(reducedVehicleSpeedMultiplier);
}

float applyDamage::getVehicleRadius(SceneObject* objectToCheck) {
    if (!objectToCheck) return -1;
    // Unlike the commands above, this does not go through getVehicleHUDManager: only a component
    // on this very object counts. Callers must test for the negative answer before using it as a
    // distance.
    const auto* vehicle = objectToCheck->getComponent<vehicleHUDManager>();
    return vehicle ? vehicle->vehicleRadius : -1;
}
