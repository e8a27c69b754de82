/*
 * Takes hold of tagged rigid bodies, steers them by velocity, and lets them go either dropped or
 * launched. The input handlers check whether the character may act, then a search feeds colliders
 * to checkObjectToGrab, which saves an object's tag and layer in a record before changing them.
 * The physics step pulls the recorded bodies toward their carry points until dropObjects or
 * checkIfDropObject passes them to dropObject, which puts the tag and layer back. The charge in
 * currentForceToLaunchObjects links the stages: a grab zeroes it, holding raises it, and a drop
 * reads it to choose between launch and plain release.
 */
#include "src/combat/grab/grabObjectsPowerSystem.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animation.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/deviceStringAction.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/powerEffects/launchedObjects.h"

namespace {
// Carried objects within this local distance of their carry point stop.
constexpr float kCarryStopDistance = 0.8f;

// An object without a remoteEventSystem simply gets no events; names are called in list order.
void sendRemoteEvents(SceneObject& object, const std::vector<std::string>& names) {
    auto* receiver = object.getComponent<remoteEventSystem>();
    if (!receiver) return;
    for (const std::string& name : names) receiver->callRemoteEvent(name);
}
}  // namespace

// Starts from a copy of the base table, so inherited messages still resolve. The table is static:
// the first call builds it and later calls return the same address.
const engine::MessageTable* grabObjectsPowerSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputGrabObjects", &grabObjectsPowerSystem::inputGrabObjects)
            .add("inputHoldToLaunchObjects", &grabObjectsPowerSystem::inputHoldToLaunchObjects)
            .add("inputReleaseToLaunchObjects",
                 &grabObjectsPowerSystem::inputReleaseToLaunchObjects)
            .add("dropObjects", &grabObjectsPowerSystem::dropObjects)
            .add("setGrabObjectsEnabledState", &grabObjectsPowerSystem::setGrabObjectsEnabledState);
    return &table;
}

// Without an assigned camera the character's own transform serves as the eye, so aiming then
// follows the body. The cast is needed because transform() is const inside a const method.
Transform& grabObjectsPowerSystem::camera() const {
    return mainCameraTransform ? *mainCameraTransform : const_cast<Transform&>(transform());
}

void grabObjectsPowerSystem::inputGrabObjects() {
    // A press while objects are already carried does nothing, so a second grab cannot add to a
    // load in progress.
    if (playerCurrentlyBusy || carryingObjects || !canMove || !grabObjectsEnabled) return;
    if (grabObjectsManager && grabObjectsManager->isCarryingPhysicalObject()) return;
    if (useCarryObjectsAnimation && carryObjectsTransformAnimation)
        carryObjectsTransformAnimation->play(carryObjectsAnimationName);
    // Cleared before the search and set again by afterGrab if something was lifted, so a failed
    // grab leaves it at zero.
    lastTimeObjectsGrabbed = 0;
    if (grabSingleObjectOnCameraView)
        grabSingleObject();
    else
        grabCloseObjects();
    // dropObjects leaves the charge as it was, so this reset is what stops the last throw's force
    // from carrying over to the new load.
    currentForceToLaunchObjects = 0;
}

void grabObjectsPowerSystem::inputHoldToLaunchObjects() {
    if (!carryingObjects || !inputAllowed()) return;
    addForceToLaunchObjects();
}

void grabObjectsPowerSystem::inputReleaseToLaunchObjects() {
    if (!carryingObjects || !inputAllowed()) return;
    // The release of the same press that grabbed the objects would otherwise drop them at once.
    // With the default wait of 1, a grab at time 10 ignores releases up to and including time 11.
    if (engine::Time::time() <= lastTimeObjectsGrabbed + waitTimeToDropObjects) return;
    dropObjects();
    if (!useEventsOnThrowObjects) return;
    // Reads the charge after the drop, which works because dropObjects does not clear it. The
    // strict comparison matches the one in dropObject, so the event agrees with what happened to
    // the objects: exactly 300 at the default minimum counts as a drop.
    if (currentForceToLaunchObjects > minForceToLaunchObjects)
        eventOnThrowObjects.invoke();
    else
        eventOnDropObjects.invoke();
}

// Shared end of both searches. An empty list means nothing passed the checks, so the carry state,
// the timer and the event stay untouched.
void grabObjectsPowerSystem::afterGrab() {
    if (grabbedObjectList.empty()) return;
    carryingObjects = true;
    lastTimeObjectsGrabbed = engine::Time::time();
    eventOnGrabObject.invoke();
}

void grabObjectsPowerSystem::grabCloseObjects() {
    if (!grabbedObjectList.empty()) return;
    const Transform& centre = carryObjectsTransform ? *carryObjectsTransform : transform();
    const Vector3 position = centre.position() + transform().up();
    const int ignoreRaycast = engine::LayerMask::nameToLayer("Ignore Raycast");
    // The sphere can return several colliders of one object. The first one accepted changes the
    // object's tag to "Untagged", so the later ones fail the tag test unless that tag is itself in
    // ableToGrabTags.
    for (engine::Collider* collider :
         engine::Physics::overlapSphere(position, grabRadius, layerToDetectObjects.value))
        checkObjectToGrab(collider, ignoreRaycast);
    afterGrab();
}

bool grabObjectsPowerSystem::cameraRay(engine::RaycastHit& result) const {
    const Transform& eye = camera();
    const Vector3 forward = eye.forward();
    if (!engine::Physics::raycast(eye.position(), forward, result, engine::Physics::infinity,
                                  layerToDamage.value))
        return false;
    // With no player collider assigned, the first hit is accepted as it is.
    if (result.collider.get() != mainPlayerCollider.get() || !mainPlayerCollider) return true;
    // The character's own collider is in the way: look again from one unit beyond it.
    const Vector3 beyond = result.point + forward;
    // This second cast overwrites the first result, so a caller must use the result only when the
    // method returns true.
    return engine::Physics::raycast(beyond, forward, result, engine::Physics::infinity,
                                    layerToDamage.value);
}

void grabObjectsPowerSystem::grabSingleObject() {
    if (!grabbedObjectList.empty()) return;
    if (!cameraRay(hit)) return;
    checkObjectToGrab(hit.collider.get(), engine::LayerMask::nameToLayer("Ignore Raycast"));
    afterGrab();
}

// Skips empty entries and returns null when no usable point exists. The strict comparison keeps
// the earlier point on a tie. Points are not reserved, so several objects may share the same one.
Transform* grabObjectsPowerSystem::closestCarryPoint(const std::vector<Ref<Transform>>& points,
                                                     const Vector3& position) const {
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Transform>& point : points) {
        if (!point) continue;
        const float d = Vector3::distance(point->position(), position);
        if (d < bestDistance) best = point.get(), bestDistance = d;
    }
    return best;
}

// Tests the collider's object, records what must be restored, then switches it to the carried
// state. An object without a listed tag or a rigid body is left unchanged.
void grabObjectsPowerSystem::checkObjectToGrab(engine::Collider* currentCollider,
                                               int ignoreRaycastLayerIndex) {
    if (!currentCollider) return;
    SceneObject& object = currentCollider->sceneObject();
    if (std::find(ableToGrabTags.begin(), ableToGrabTags.end(), object.tag()) ==
        ableToGrabTags.end())
        return;
    auto* body = object.getComponent<engine::Rigidbody>();
    if (!body) return;
    // Carrying and launching work through velocity and force, which do not move a kinematic body.
    if (body->isKinematic()) body->setIsKinematic(false);
    grabbedObject record;
    record.objectToMove = &object;
    // Tag and layer must be copied before the writes below, since dropObject restores them from
    // this record.
    record.objectTag = object.tag();
    record.objectLayer = object.layer();
    record.mainRigidbody = body;
    record.objectCollider = currentCollider;
    // Sent while the object still has its own tag, layer and parent, so a receiver sees it as it
    // was before the grab.
    if (useRemoteEventOnObjectsFound) sendRemoteEvents(object, remoteEventNameListOnGrabObject);
    object.setTag("Untagged");
    // A negative index means the layer name was not found; the object then keeps its layer.
    if (ignoreRaycastLayerIndex >= 0) object.setLayer(ignoreRaycastLayerIndex);
    // fixedUpdate sets the velocity directly, and gravity would keep pulling the object down from
    // its carry point.
    body->setUseGravity(false);
    if (mainPlayerCollider) engine::Physics::ignoreCollision(*currentCollider, *mainPlayerCollider);
    const Vector3 position = object.transform().position();
    if (Transform* point = closestCarryPoint(carryObjectsTransformFirstPersonList, position)) {
        object.transform().setParent(point);
        record.objectToFollowFirstPerson = point;
        closestCarryObjecsTransformFirstPerson = point;
    }
    if (Transform* point = closestCarryPoint(carryObjectsTransformThirdPersonList, position)) {
        object.transform().setParent(point);
        record.objectToFollowThirdPerson = point;
        closestCarryObjecsTransformThirdPerson = point;
    }
    if (auto* gravity = object.getComponent<artificialObjectGravity>()) gravity->active = false;
    if (auto* properties = object.getComponent<grabObjectProperties>())
        properties->checkEventsOnGrabObject();
    // The state component is added on demand and may outlive the carry: dropObject removes it
    // unless the object is inside a zero gravity room.
    auto* state = object.getComponent<grabbedObjectState>();
    if (!state) state = &object.addComponent<grabbedObjectState>();
    if (auto* placed = object.getComponent<objectToPlaceSystem>())
        placed->setObjectInGrabbedState(true);
    if (auto* pickup = object.getComponent<pickUpObject>()) pickup->activateObjectTrigger();
    if (auto* device = object.getComponentInChildren<deviceStringAction>())
        device->iconEnabled = false;
    state->setCurrentHolder(&sceneObject());
    state->setGrabbedState(true);
    firstPersonPreviouslyActive = firstPersonActive;
    grabbedObjectList.push_back(std::move(record));
}

void grabObjectsPowerSystem::fixedUpdate() {
    // Refreshed before the carrying test because the input handlers read these flags even when
    // nothing is held. Without an otherPowers component they keep their last values.
    if (otherPowers* powers = mainOtherPowers.get()) {
        playerCurrentlyBusy = powers->playerIsBusy();
        canMove = powers->canMove;
        firstPersonActive = powers->isFirstPersonActive();
    }
    if (!carryingObjects) return;
    if (grabbedObjectList.empty()) {
        carryingObjects = false;
        return;
    }
    // Runs just on the step where the view changes. Moving the objects under the other set of
    // points matters because the distance test below reads localPosition, which is relative to the
    // parent.
    if (firstPersonActive != firstPersonPreviouslyActive) {
        firstPersonPreviouslyActive = firstPersonActive;
        for (grabbedObject& entry : grabbedObjectList) {
            if (!entry.objectToMove) continue;
            Transform* point = firstPersonActive ? entry.objectToFollowFirstPerson.get()
                                                 : entry.objectToFollowThirdPerson.get();
            if (point) entry.objectToMove->transform().setParent(point);
        }
    }
    // Destroyed objects (and entries dropped one by one) leave the list.
    std::erase_if(grabbedObjectList, [](const grabbedObject& e) { return !e.objectToMove; });
    for (grabbedObject& entry : grabbedObjectList) {
        engine::Rigidbody* body = entry.mainRigidbody.get();
        if (!body) continue;
        Transform& object = entry.objectToMove->transform();
        Transform* point = firstPersonActive ? entry.objectToFollowFirstPerson.get()
                                             : entry.objectToFollowThirdPerson.get();
        if (!point) continue;
        currentObjectDistance = object.localPosition().magnitude();
        if (currentObjectDistance > kCarryStopDistance) {
            nextObjectPosition = point->position();
            if (useCarryObjectsPositionOffset)
                nextObjectPosition += firstPersonActive
                                          ? point->transformDirection(carryObjectsPositionOffset)
                                          : point->transformVector(carryObjectsPositionOffset);
            currentObjectPosition = object.position();
            // Speed grows with the remaining distance, so objects rush in from afar and slow down
            // as they arrive. At the default speed of 5, an object 4 units away moves at 20 units
            // per second, and at 1 unit away it moves at 5.
            body->setVelocity((nextObjectPosition - currentObjectPosition) * carryObjectsSpeed);
        } else {
            // Inside the stop distance the velocity is zeroed, which also discards any push the
            // body got from a collision.
            body->setVelocity(Vector3::zero());
        }
    }
}

void grabObjectsPowerSystem::addForceToLaunchObjects() {
    if (engine::Time::time() <= lastTimeObjectsGrabbed + waitTimeToDropObjects) return;
    // The limit is tested before the addition, so the last step can end slightly above the
    // maximum. From 3490, a step of 0.02 seconds at the default rate adds 24 and gives 3514.
    if (currentForceToLaunchObjects >= maxForceToLaunchObjects) return;
    currentForceToLaunchObjects += engine::Time::deltaTime() * addForceToLaunchObjectsSpeed;
    // Up to the minimum the release would be a plain drop, so the bar and cursor stay as they are.
    // At the default rate of 1200 per second, reaching 300 takes about a quarter of a second.
    if (currentForceToLaunchObjects <= minForceToLaunchObjects) return;
    if (engine::Slider* bar = slider.get()) {
        bar->setValue(currentForceToLaunchObjects);
        bar->sceneObject().setActive(true);
    }
    if (otherPowers* powers = mainOtherPowers.get()) powers->enableOrDisablePowerCursor(true);
}

// Finds one aim point for the whole load, so launched objects converge on it from their different
// positions. If the ray hits nothing, the point stays at its default and dropObject handles the
// direction.
void grabObjectsPowerSystem::dropObjects() {
    Vector3 aimPoint;
    engine::RaycastHit aimHit;
    if (cameraRay(aimHit)) aimPoint = aimHit.point;
    for (grabbedObject& entry : grabbedObjectList) dropObject(entry, aimPoint);
    grabbedObjectList.clear();
    carryingObjects = false;
    if (otherPowers* powers = mainOtherPowers.get()) powers->enableOrDisablePowerCursor(false);
    if (engine::Slider* bar = slider.get()) {
        bar->sceneObject().setActive(false);
        bar->setValue(0);
    }
}

// Despite its name, launchDirection is a world position to aim at. The list entry itself is left
// in place, so the caller must clear it.
void grabObjectsPowerSystem::dropObject(grabbedObject& objectInfo, Vector3 launchDirection) {
    SceneObject* object = objectInfo.objectToMove.get();
    if (!object) return;
    if (useRemoteEventOnObjectsFound) sendRemoteEvents(*object, remoteEventNameListOnDropObject);
    object->transform().setParent(nullptr);
    object->setTag(objectInfo.objectTag);
    object->setLayer(objectInfo.objectLayer);
    engine::Rigidbody* body = objectInfo.mainRigidbody.get();
    engine::Collider* collider = objectInfo.objectCollider.get();
    if (currentForceToLaunchObjects > minForceToLaunchObjects) {
        auto* launched = object->getComponent<launchedObjects>();
        // Reuses the component if an earlier launch left one on the object.
        if (!launched) launched = &object->addComponent<launchedObjects>();
        launched->setCurrentPlayerAndCollider(&sceneObject(), mainPlayerCollider.get());
        if (setCheckOnTriggerEnterEnabledState)
            launched->setOnTriggerInfoCheckState(checkOnTriggerEnterEnabled,
                                                 layermaskToCheckOnTriggerEnter);
        if (setUseCustomDamageAmountState)
            launched->setUseCustomDamageAmountValues(useCustomDamageAmount, customDamageAmount);
        if (body) {
            const Vector3 direction =
                launchDirection == Vector3::zero()
                    ? camera().forward()
                    : (launchDirection - object->transform().position()).normalized();
            // Force times mass: every object leaves with the same change of speed.
            body->addForce(direction * (currentForceToLaunchObjects * body->mass()));
        }
    } else if (collider && mainPlayerCollider) {
        // Not launched (the force at or below the minimum): the object collides with its
        // owner again, so it cannot be left passing through the character.
        engine::Physics::ignoreCollision(*collider, *mainPlayerCollider, false);
    }
    auto* gravity = object->getComponent<artificialObjectGravity>();
    if (gravity) gravity->active = true;
    if (auto* properties = object->getComponent<grabObjectProperties>())
        properties->checkEventsOnDropObject();
    if (auto* device = object->getComponentInChildren<deviceStringAction>())
        device->iconEnabled = true;
    if (auto* placed = object->getComponent<objectToPlaceSystem>())
        placed->setObjectInGrabbedState(false);
    if (auto* state = object->getComponent<grabbedObjectState>()) {
        if (state->isInsideZeroGravityRoom()) state->checkGravityRoomState();
        state->setGrabbedState(false);
        // Inside a zero gravity room the component stays and normal gravity is not switched back
        // on here. Otherwise the component is removed and the body falls again.
        if (!state->isInsideZeroGravityRoom()) {
            state->removeGrabbedObjectComponent();
            if (body) body->setUseGravity(true);
        }
    }
    // Has to follow the block above, which may just have enabled normal gravity. A body with
    // artificialObjectGravity must not be pulled by both.
    if (gravity && body) body->setUseGravity(false);
}

// Drops one object and leaves the rest carried. The zero point means that, if the charge is above
// the minimum, the object is launched straight along the camera's forward axis.
void grabObjectsPowerSystem::checkIfDropObject(SceneObject* objectToCheck) {
    for (grabbedObject& entry : grabbedObjectList) {
        if (entry.objectToMove.get() != objectToCheck) continue;
        dropObject(entry, Vector3::zero());
        // The entry is emptied rather than erased; fixedUpdate removes it from the list on its
        // next pass.
        entry.objectToMove = nullptr;
        return;
    }
}
