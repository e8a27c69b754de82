/*
 * A grab request gathers matching bodies after a short delay, fixedUpdate then pulls them on each
 * physics step, and a release drops or throws them. grabCloseObjects fills grabbedObjectList with
 * the tag and layer each object had, and dropObject uses those records to put them back.
 * carryingObjects and attractionActive must both be set for the pull to run. Holding the action
 * builds up currentForceToLaunchObjects, which dropObject reads to choose between throw and drop,
 * and the next gathering sets it back to zero.
 */
#include "src/combat/special/attrackObjectsSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/messageTable.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/powers/powerEffects/launchedObjects.h"

namespace {
// Above this charge a release throws; at or below it the objects only drop.
constexpr float kThrowCharge = 300;
// Hold and release count only this long after a gathering.
constexpr float kMinHoldTime = 0.5f;

// Does nothing for a null object or one without a remoteEventSystem; otherwise the names are
// called in list order.
void callEvents(SceneObject* object, const std::vector<std::string>& names) {
    if (auto* events = object ? object->getComponent<remoteEventSystem>() : nullptr)
        for (const std::string& name : names) events->callRemoteEvent(name);
}
}  // namespace

// Without a carrying weapon the system is its own character and its own aim.
void attrackObjectsSystem::awake() {
    if (!mainPlayerWeaponSystem) {
        // References that are already set are kept.
        if (!mainCameraTransform) mainCameraTransform = &transform();
        if (!playerGameObject) playerGameObject = &sceneObject();
    }
}

void attrackObjectsSystem::initializeComponents() {
    if (componentsInitialized) return;
    // Set before the lookups, so they are tried once only, even when the weapon or its manager is
    // absent.
    componentsInitialized = true;
    playerWeaponSystem* weapon = mainPlayerWeaponSystem.get();
    playerWeaponsManager* manager = weapon ? weapon->weaponsManager.get() : nullptr;
    if (!manager) return;
    // The manager's object replaces any earlier playerGameObject, while the collider and camera
    // below are filled in only when they are still empty.
    playerGameObject = &manager->sceneObject();
    if (auto* registry = manager->sceneObject().getComponent<playerComponentsManager>()) {
        if (playerController* controller = registry->getPlayerController())
            if (!playerCollider) playerCollider = controller->getMainCollider();
        if (playerCamera* camera = registry->getPlayerCamera())
            if (!mainCameraTransform) mainCameraTransform = camera->getCameraTransform();
    }
}

void attrackObjectsSystem::setSlider(float value) {
    if (engine::Slider* slider = powerSlider.get()) slider->setValue(value);
}

void attrackObjectsSystem::checkGrabObject() {
    // A second request inside the delay cancels the first and starts the wait again, so only one
    // gathering is pending at a time.
    stopTask(grabTask);
    grabTask = startTask(checkGrabObjectCoroutine());
}

engine::Task attrackObjectsSystem::checkGrabObjectCoroutine() {
    co_await engine::waitForSeconds(0.05f);
    // Checked after the wait, so switching attraction off during the delay still cancels the
    // gathering, and a group already being carried is not gathered twice.
    if (!attractionEnabled || carryingObjects) co_return;
    // heldLongEnough counts from this moment. A gathering at time 10 accepts hold and release only
    // after 10.5, so the press that gathers the objects does not throw them at once.
    lastTimeActivateAttraction = Time::time();
    initializeComponents();
    // Must come before grabCloseObjects, which turns it off again when nothing was found.
    attractionActive = true;
    grabCloseObjects();
    if (carryingObjects) eventsOnActivateAttraction.invoke();
}

bool attrackObjectsSystem::heldLongEnough() const {
    return attractionEnabled && carryingObjects &&
           Time::time() > lastTimeActivateAttraction + kMinHoldTime;
}

void attrackObjectsSystem::inputHoldToLaunchObject() {
    if (heldLongEnough()) addForceToLaunchObjects();
}

void attrackObjectsSystem::addForceToLaunchObjects() {
    // The limit is tested before adding, so the last step can pass it slightly: with the default
    // speed, 3490 plus a frame of 0.02 seconds gives 3520, and then the charge stops growing.
    if (currentForceToLaunchObjects >= maxThrowForce) return;
    currentForceToLaunchObjects += Time::deltaTime() * increaseThrowForceSpeed;
    // The slider stays still until the charge is enough for a throw. At the default 1500 per
    // second that takes about 0.2 seconds of counted holding.
    if (currentForceToLaunchObjects > kThrowCharge) setSlider(currentForceToLaunchObjects);
}

void attrackObjectsSystem::inputReleaseToLaunchObject() {
    if (!heldLongEnough()) return;
    // The objects go first, while the charge is still in place; listeners of the event below then
    // find the list already empty.
    dropObjects();
    attractionActive = false;
    eventOnDeactivateAttraction.invoke();
}

void attrackObjectsSystem::grabCloseObjects() {
    // A list that still has records is never added to; dropObjects has to clear it first.
    if (!grabbedObjectList.empty()) return;
    currentAttractionPosition =
        attractionPosition ? attractionPosition->position() : transform().position();
    const std::vector<Collider*> found = engine::Physics::overlapSphere(
        currentAttractionPosition, attractionRadius, layerToSearch.value);
    Collider* player = playerCollider.get();
    for (Collider* collider : found) {
        SceneObject* object = &collider->sceneObject();
        // The tag is compared on the object that owns the collider itself, not on its parents. An
        // empty tagToLocate therefore gathers nothing.
        if (std::find(tagToLocate.begin(), tagToLocate.end(), object->tag()) == tagToLocate.end())
            continue;
        Rigidbody* body = object->getComponent<Rigidbody>();
        if (!body) continue;
        // A kinematic body does not react to forces, so it would not follow the pull in
        // fixedUpdate.
        if (body->isKinematic()) body->setIsKinematic(false);
        // The record has to be made before the tag and layer are overwritten below, because
        // dropObject restores both from it.
        grabbedObject record{object, object->tag(), object->layer(), body};
        if (useRemoteEventOnObjectsFound) callEvents(object, remoteEventNameListOnGrabObject);
        // The changed tag also keeps an object with several colliders from being recorded twice:
        // its next collider fails the tag test, unless "Untagged" is itself in tagToLocate.
        object->setTag("Untagged");
        // While carried, the object blocks the aiming ray in dropObjects only if layerToDamage
        // includes this layer.
        object->setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
        // World gravity and the object's own artificial gravity are both turned off, since either
        // would drag it away from the attraction point. dropObject deals with both again.
        body->setUseGravity(false);
        if (player) engine::Physics::ignoreCollision(*collider, *player, true);
        if (auto* gravity = object->getComponent<artificialObjectGravity>())
            gravity->setActiveState(false);
        if (auto* properties = object->getComponent<grabObjectProperties>())
            properties->checkEventsOnGrabObject();
        // An existing state component is reused, so an object does not end up with two.
        grabbedObjectState* state = object->getComponent<grabbedObjectState>();
        if (!state) state = &object->addComponent<grabbedObjectState>();
        if (auto* placed = object->getComponent<objectToPlaceSystem>())
            placed->setObjectInGrabbedState(true);
        if (auto* pickup = object->getComponent<pickUpObject>())
            if (Collider* trigger = pickup->mainCollider.get()) trigger->setEnabled(true);
        if (auto* prompt = object->getComponentInChildren<deviceStringAction>())
            prompt->setIconEnabledState(false);
        state->setCurrentHolder(&sceneObject());
        state->setGrabbedState(true);
        grabbedObjectList.push_back(record);
    }
    if (grabbedObjectList.empty())
        attractionActive = false;
    else
        carryingObjects = true;
    if (engine::Slider* slider = powerSlider.get()) slider->setMaxValue(maxThrowForce);
    // Every new gathering starts without charge, so an earlier throw cannot carry over into this
    // one.
    currentForceToLaunchObjects = 0;
}

void attrackObjectsSystem::fixedUpdate() {
    if (!attractionActive || !carryingObjects) return;
    Transform* point = attractionPosition.get();
    // Read again on each step, so the group follows the point as it moves.
    currentAttractionPosition = point ? point->position() : transform().position();
    for (grabbedObject& record : grabbedObjectList) {
        Rigidbody* body = record.mainRigidbody.get();
        // Skips records emptied by checkIfDropObject and objects or bodies that no longer exist.
        if (!record.objectToMove || !body) continue;
        if (attractionApplyForce) {
            Vector3 direction = currentAttractionPosition - body->position();
            // Almost at the point there is no usable direction, so no force is added on this step.
            direction = direction.magnitude() < 0.00001f ? Vector3::zero() : direction.normalized();
            // Multiplying by mass cancels it out in Force mode, so light and heavy objects speed
            // up alike.
            body->addForce(direction * attractionForce * body->mass() * Time::fixedDeltaTime(),
                           forceMode);
        } else {
            const Vector3 forward = point ? point->forward() : transform().forward();
            // This mode aims at a spot one unit in front of the point. Speed grows with the
            // distance left: 2 units away at the default 10 gives 20 units per second, falling to
            // zero on arrival.
            const Vector3 target = currentAttractionPosition + forward;
            body->setVelocity((target - body->position()) * attractionVelocity);
        }
    }
}

void attrackObjectsSystem::dropObjects() {
    // Zero means that no aim point was found, and dropObject then throws along the view direction.
    // The ray is cast before the loop below, while the carried objects are still on their
    // temporary layer.
    Vector3 launchPosition = Vector3::zero();
    if (Transform* view = mainCameraTransform.get()) {
        const Vector3 direction = view->forward();
        engine::RaycastHit hit;
        if (engine::Physics::raycast(view->position(), direction, hit,
                                     std::numeric_limits<float>::infinity(), layerToDamage.value)) {
            if (hit.collider.get() != playerCollider.get()) {
                launchPosition = hit.point;
            } else {
                // The crosshair is on the character's own body: aim at what lies beyond it.
                engine::RaycastHit beyond;
                // The second ray starts one unit past the first hit, to get clear of the
                // character's collider.
                if (engine::Physics::raycast(hit.point + direction, direction, beyond,
                                             std::numeric_limits<float>::infinity(),
                                             layerToDamage.value))
                    launchPosition = beyond.point;
            }
        }
    }
    // All objects share one aim point, so a spread-out group converges on it.
    for (grabbedObject& record : grabbedObjectList) dropObject(record, launchPosition);
    grabbedObjectList.clear();
    carryingObjects = false;
    setSlider(0);
}

// Undoes for one object what grabCloseObjects did, and throws it when the charge is high enough.
// It leaves the list alone, so the caller must clear the list or empty the record.
void attrackObjectsSystem::dropObject(grabbedObject& record, Vector3 launchPosition) {
    SceneObject* object = record.objectToMove.get();
    if (!object) return;
    if (useRemoteEventOnObjectsFound) callEvents(object, remoteEventNameListOnDropObject);
    object->transform().setParent(nullptr);
    object->setTag(record.objectTag);
    object->setLayer(record.objectLayer);
    Collider* collider = object->getComponent<Collider>();
    Collider* player = playerCollider.get();
    Rigidbody* body = record.mainRigidbody.get();
    if (currentForceToLaunchObjects > kThrowCharge && body) {
        // The launched-object component gives the collision back after the throw and deals
        // the impact damage.
        auto& launched = object->addComponent<launchedObjects>();
        launched.setCurrentPlayerAndCollider(playerGameObject.get(), player);
        Vector3 direction =
            mainCameraTransform ? mainCameraTransform->forward() : transform().forward();
        // Each object gets its own direction towards the aim point: from (0, 1, 0) to a hit at (0,
        // 1, 10) it is (0, 0, 1).
        if (launchPosition != Vector3::zero())
            direction = (launchPosition - object->transform().position()).normalized();
        // A charge of 1000 on a body of mass 2 gives a force of 2000, so the throw does not favour
        // light objects.
        body->addForce(direction * currentForceToLaunchObjects * body->mass());
    } else if (collider && player) {
        // Without a throw no launchedObjects component is added, so the collision with the
        // character has to be restored here.
        engine::Physics::ignoreCollision(*collider, *player, false);
    }
    if (auto* gravity = object->getComponent<artificialObjectGravity>())
        gravity->setActiveState(true);
    if (auto* properties = object->getComponent<grabObjectProperties>())
        properties->checkEventsOnDropObject();
    if (auto* prompt = object->getComponentInChildren<deviceStringAction>())
        prompt->setIconEnabledState(true);
    if (auto* placed = object->getComponent<objectToPlaceSystem>())
        placed->setObjectInGrabbedState(false);
    if (auto* state = object->getComponent<grabbedObjectState>()) {
        // Read before the state is changed and possibly removed below. Inside a zero gravity room
        // the component stays on the object and world gravity is not turned back on here.
        const bool inRoom = state->isInsideZeroGravityRoom();
        state->checkGravityRoomState();
        state->setGrabbedState(false);
        if (!inRoom) {
            state->removeGrabbedObjectComponent();
            if (body) body->setUseGravity(true);
        }
    }
}

void attrackObjectsSystem::checkIfDropObject(SceneObject* objectToCheck) {
    for (grabbedObject& record : grabbedObjectList) {
        if (!objectToCheck || record.objectToMove.get() != objectToCheck) continue;
        dropObject(record, Vector3::zero());
        // The record is emptied rather than erased, which leaves the list's layout alone;
        // fixedUpdate and dropObject both skip a record without an object.
        record.objectToMove = nullptr;
        return;
    }
}

const engine::MessageTable* attrackObjectsSystem::messageTable() const {
    // Built on the first call from the base class's table and shared by all instances afterwards.
    // A method called by name needs its entry here under exactly that name.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputGrabObjects", &attrackObjectsSystem::inputGrabObjects)
            .add("checkGrabObject", &attrackObjectsSystem::checkGrabObject)
            .add("inputHoldToLaunchObject", &attrackObjectsSystem::inputHoldToLaunchObject)
            .add("inputReleaseToLaunchObject", &attrackObjectsSystem::inputReleaseToLaunchObject)
            .add("dropObjects", &attrackObjectsSystem::dropObjects)
            .add("checkIfDropObject", &attrackObjectsSystem::checkIfDropObject)
            .add("grabCloseObjects", &attrackObjectsSystem::grabCloseObjects)
            .add("setAttractionEnabledState", &attrackObjectsSystem::setAttractionEnabledState);
    return &table;
}
