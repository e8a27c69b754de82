/*
 * Takes an accepted object from trigger entry to a settled child of the anchor, and lets it go
 * again. Entry runs through checkTriggerInfo and canBeDragged; placement then starts at once, or
 * from update when limits or a required count must first be met. checkIfCanBePlaced claims the
 * slot and starts glide, a coroutine that takes the object from its holder and moves it.
 * objectPlaced means claimed, while objectAdjustedToPlacePosition means the glide has finished.
 * Once removal is being watched, update decides between letting the object go and pulling it back.
 */
#include "src/devices/puzzles/putObjectSystem.h"

#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"

namespace {
// The character holding `object`, or none.
SceneObject* holderOf(SceneObject* object) {
    grabbedObjectState* state = object ? object->getComponent<grabbedObjectState>() : nullptr;
    return state && state->isGrabbed() ? state->getCurrentHolder() : nullptr;
}
// Tolerates a null object and one without a Rigidbody, so callers need no checks of their own.
void setKinematic(SceneObject* object, bool state) {
    if (Rigidbody* body = object ? object->getComponent<Rigidbody>() : nullptr)
        body->setIsKinematic(state);
}
}  // namespace

void putObjectSystem::start() {
    if (AudioSource* source = mainAudioSource.get()) {
        onObjectPlacedAudioElement.audioSource = source;
        onObjectRemovedAudioElement.audioSource = source;
    }
    // A clip already set in the audio element is kept when no separate sound is given.
    if (soundEffectOnObjectPlaced) onObjectPlacedAudioElement.clip = soundEffectOnObjectPlaced;
    if (soundEffectOnObjectRemoved) onObjectRemovedAudioElement.clip = soundEffectOnObjectRemoved;
}

void putObjectSystem::onTriggerEnter(Collider& other) {
    checkTriggerInfo(true, &other.sceneObject());
}

void putObjectSystem::onTriggerExit(Collider& other) {
    checkTriggerInfo(false, &other.sceneObject());
}

// ---- acceptance ----

SceneObject* putObjectSystem::canBeDragged(SceneObject* object) {
    // Accepting has a side effect: the object's component is stored in currentObjectToPlaceSystem,
    // which glide and removeObject read later. A refusal leaves that field as it was.
    if (!object) return nullptr;
    objectToPlaceSystem* component = object->getComponent<objectToPlaceSystem>();
    if (useCertainObjectToPlace) {
        SceneObject* wanted = certainObjectToPlace.get();
        if (!wanted) return nullptr;
        if (object != wanted && !object->transform().isChildOf(wanted->transform())) return nullptr;
        // The component, when the object has one, keeps the event switches and the slot.
        currentObjectToPlaceSystem = component;
        return object;
    }
    // Outside the single-object mode the name is read from the component, so an object without one
    // cannot match. Names are compared exactly, and an empty list accepts nothing.
    if (!component) return nullptr;
    const std::string& name = component->getObjectName();
    const bool accepted = useObjectNameListToPlace ? std::find(objectNameListToPlace.begin(),
                                                               objectNameListToPlace.end(),
                                                               name) != objectNameListToPlace.end()
                                                   : name == objectNameToPlace;
    if (!accepted) return nullptr;
    currentObjectToPlaceSystem = component;
    return object;
}

void putObjectSystem::checkTriggerInfo(bool isEnter, SceneObject* object) {
    if (!putObjectSystemEnabled || !object) return;
    if (isEnter) {
        if (objectPlaced) return;
        SceneObject* candidate = canBeDragged(object);
        if (!candidate) return;
        // The wait counts from the moment the object left the trigger while the slot was
        // unclaimed, not from removeObject. Leaving at 10.0 with a wait of 0.7 refuses the same
        // object until 10.7; a different object is taken at once.
        if (candidate == lastObjectPlaced.get() &&
            Time::time() < lastTimeObjectRemoved + minWaitToPutSameObjectAgain) {
            if (updateTriggerStateAfterWait) pausePutObject();
            Debug::log("same object to soon, pausing", this);
            return;
        }
        currentObjectPlaced = candidate;
        cancelPlaceObjectActive = false;
        // With a limit in use, update does this once the pose fits. Without limits it is tried
        // right here, and if the required count is not reached yet, update goes on trying each
        // frame while the object stays inside.
        if (!useRotationLimit && !usePositionLimit) checkIfCanBePlaced(false);
        if (cancelPlaceObjectActive) {
            // The holder kept it: the slot stays empty until the object comes in again.
            cancelPlaceObjectActive = false;
            // Forgetting the object lets it come back without the minimum wait.
            lastObjectPlaced = nullptr;
            return;
        }
        // Stays true after placement as well, because update does nothing without it, including
        // the removal check.
        objectInsideTrigger = true;
        lastObjectPlaced = candidate;
        return;
    }
    // Exits are ignored once the slot is claimed, so a glide that carries the collider out of the
    // trigger does not empty the slot.
    if (objectPlaced || !canBeDragged(object)) return;
    currentObjectPlaced = nullptr;
    objectInsideTrigger = false;
    lastTimeObjectRemoved = Time::time();
    Debug::log("updating last time", this);
}

// ---- each frame ----

void putObjectSystem::update() {
    if (!objectInsideTrigger) return;
    SceneObject* object = currentObjectPlaced.get();
    if (!object) return;
    if (objectPlaced) {
        // The object is being pulled at. With a limit of 0.5, reaching 0.6 from the anchor takes
        // it out; letting go at 0.3 sends it back, and passing true keeps the placed sound and
        // event from repeating.
        if (checkingIfObjectIsRemoved && placeToPutObject) {
            if (Vector3::distance(object->transform().position(), placeToPutObject->position()) >
                minDistanceToRemoveObject)
                removeObject();
            else if (!holderOf(object))
                checkIfCanBePlaced(true);
        }
        // Waits for the end of the glide, since destroying goes through removeObject, which stops
        // the glide and with it a placed event still to come.
        if (destroyObjectOncePlaced && objectAdjustedToPlacePosition) destroyCurrentObjectPlaced();
        return;
    }
    if (useRotationLimit) {
        const Vector3 slotUp = transform().up();
        const Vector3 slotForward = transform().forward();
        const float forwardAngle =
            Vector3::signedAngle(slotForward, object->transform().forward(), slotUp);
        const float upAngle = Vector3::signedAngle(slotUp, object->transform().up(), slotForward);
        // The sign only tells the direction of the turn, so it is dropped: with a maximum of 30,
        // -25 passes and 31 does not.
        objectInCorrectRotation = std::abs(forwardAngle) <= maxForwardRotationAngle &&
                                  std::abs(upAngle) <= maxUpRotationAngle;
    }
    if (usePositionLimit)
        objectInCorrectPosition = Vector3::distance(object->transform().position(),
                                                    transform().position()) <= maxPositionDistance;
    // A limit that is switched off counts as met.
    if ((!useRotationLimit || objectInCorrectRotation) &&
        (!usePositionLimit || objectInCorrectPosition))
        checkIfCanBePlaced(false);
}

// ---- taking the object ----

void putObjectSystem::checkIfCanBePlaced(bool objectPlacedPreviously) {
    // The count has to match exactly: with 2 wanted, both 1 and 3 hold the object back.
    if (needsOtherObjectPlacedBefore && currentNumberObjectsPlaced != numberOfObjectsToPlaceBefore)
        return;
    SceneObject* object = currentObjectPlaced.get();
    if (!object) return;
    setKinematic(object, true);
    moveObjectToPlace(objectPlacedPreviously);
    // glide reports a refusal through this flag before its first wait, which counts on startTask
    // running it up to there at once. Going on would mark the slot as taken after leaveEmpty has
    // cleared it.
    if (cancelPlaceObjectActive) return;
    checkingIfObjectIsRemoved = false;
    objectPlaced = true;
}

void putObjectSystem::moveObjectToPlace(bool objectPlacedPreviously) {
    // Two glides must not move the same object, and a trigger restart still waiting has no purpose
    // once the slot is being filled.
    stopTask(placeObjectCoroutine);
    stopTask(pauseCoroutine);
    placeObjectCoroutine = startTask(glide(objectPlacedPreviously));
}

// Clears the slot without events, sound or unparenting, for a refusal that comes before the object
// was attached.
void putObjectSystem::leaveEmpty() {
    currentObjectPlaced = nullptr;
    currentObjectToPlaceSystem = nullptr;
    objectPlaced = false;
    objectInsideTrigger = false;
    checkingIfObjectIsRemoved = false;
    objectAdjustedToPlacePosition = false;
}

engine::Task putObjectSystem::glide(bool objectPlacedPreviously) {
    objectAdjustedToPlacePosition = false;
    SceneObject* object = currentObjectPlaced.get();
    if (!object) co_return;
    SceneObject* holder = holderOf(object);
    // Asked before anything about the object is changed here, so a refusal needs no more than
    // clearing the slot.
    if (holder && !QRN_Utils::checkIfObjectCanBePlaced(holder, object)) {
        cancelPlaceObjectActive = true;
        leaveEmpty();
        co_return;
    }
    objectToPlaceSystem* component = currentObjectToPlaceSystem.get();
    // Without the component (a slot for one given object) the object counts as calling events.
    const bool callsPlaced = !component || component->canObjectCanCallPlacedEvent();
    if (!objectPlacedPreviously && callsPlaced && useSoundEffectOnObjectPlaced)
        playSound(onObjectPlacedAudioElement);
    if (holder) QRN_Utils::dropObject(holder, object);
    // Set again after the drop, so the body is kinematic during the glide whatever the drop did to
    // it.
    setKinematic(object, true);
    if (component) {
        component->assignPutObjectSystem(this);
        component->setObjectPlaceState(true);
        if (disableObjectOnceIsPlaced) {
            component->setObjectToPlacedEnabledState(false);
            if (grabPhysicalObjectSystem* grab = object->getComponent<grabPhysicalObjectSystem>())
                grab->disableGrabPhysicalObject();
        }
    }
    if (!objectPlacedPreviously && callsPlaced && !waitToObjectPlacedToCallEvent)
        objectPlacedEvent.invoke();

    Transform* anchor = placeToPutObject.get();
    if (!anchor) co_return;
    Transform& moved = object->transform();
    // As a child of the anchor the object has its goal at local zero and identity, so the glide
    // still ends right if the anchor moves.
    moved.setParent(anchor);
    // The speed must be above 0: dividing by 0 makes the duration infinite, progress stays at 0
    // and the object does not move.
    const float duration =
        Vector3::distance(moved.position(), anchor->position()) / placeObjectPositionSpeed;
    float progress = 0;
    float elapsed = 0;
    // A glide that does not settle ends after 3 s wherever the object is.
    while (true) {
        const float dt = Time::deltaTime();
        // progress serves as the step length, so the motion speeds up. At distance 2 and speed 4
        // the duration is 0.5; frames of 0.02 s give steps of 0.04, 0.08 and 0.12, leaving 1.96,
        // 1.88 and 1.76 under an unscaled anchor.
        progress += dt / duration;
        moved.setLocalPosition(
            Vector3::moveTowards(moved.localPosition(), Vector3::zero(), progress));
        moved.setLocalRotation(Quaternion::lerp(moved.localRotation(), Quaternion::identity(),
                                                std::min(progress, 1.0f)));
        elapsed += dt;
        const bool settled =
            Quaternion::angle(moved.localRotation(), Quaternion::identity()) < 0.2f &&
            moved.localPosition().magnitude() < 0.01f;
        if (elapsed > 3 || settled) break;
        co_await engine::nextFrame();
        // The slot may have been emptied or given another object during the wait; the glide then
        // ends without the late event or the arrival flag.
        if (currentObjectPlaced.get() != object) co_return;
    }
    // Also reached when the time ran out, so the late event does not depend on the object having
    // settled.
    if (!objectPlacedPreviously && callsPlaced && waitToObjectPlacedToCallEvent)
        objectPlacedEvent.invoke();
    objectAdjustedToPlacePosition = true;
}

// ---- taking it out ----

void putObjectSystem::removeObject() {
    if (!putObjectSystemEnabled) return;
    objectToPlaceSystem* component = currentObjectToPlaceSystem.get();
    if (!component) return;
    // Read before the component reference is cleared; it governs both the sound and the event.
    const bool callsRemoved = component->canObjectCanCallRemovedEvent();
    if (callsRemoved && useSoundEffectOnObjectRemoved) playSound(onObjectRemovedAudioElement);
    stopTask(placeObjectCoroutine);
    objectPlaced = false;
    // Callbacks find objectPlaced already false but can still read the leaving object from
    // currentObjectPlaced, which is cleared afterwards.
    if (callsRemoved) objectRemovedEvent.invoke();
    currentObjectToPlaceSystem = nullptr;
    if (SceneObject* object = currentObjectPlaced.get()) object->transform().setParent(nullptr);
    currentObjectPlaced = nullptr;
    objectInsideTrigger = false;
    checkingIfObjectIsRemoved = false;
    objectAdjustedToPlacePosition = false;
}

void putObjectSystem::removePlacedObject() {
    // With the limit, this just starts the distance check in update, and the object stays claimed
    // until it is far enough away.
    if (useLimitToCheckIfObjectRemoved)
        checkingIfObjectIsRemoved = true;
    else
        removeObject();
}

void putObjectSystem::destroyCurrentObjectPlaced() {
    if (!objectAdjustedToPlacePosition) return;
    // Fetched first because removeObject clears the reference.
    SceneObject* object = currentObjectPlaced.get();
    removeObject();
    if (object) SceneObject::destroy(object);
}

void putObjectSystem::dropCurrentObjectPlaced(bool reactivateObjectToUseOnPlaceSystem) {
    if (!putObjectSystemEnabled) return;
    objectToPlaceSystem* component = currentObjectToPlaceSystem.get();
    if (!component) return;
    SceneObject* object = currentObjectPlaced.get();
    if (reactivateObjectToUseOnPlaceSystem) {
        component->setObjectPlaceState(false);
        component->setObjectToPlacedEnabledState(true);
    }
    if (object)
        if (grabPhysicalObjectSystem* grab = object->getComponent<grabPhysicalObjectSystem>())
            grab->setGrabObjectPhysicallyEnabledState(true);
    // The anchor's forward direction is the way out, or the slot's own when there is no anchor.
    const Vector3 outward = placeToPutObject ? placeToPutObject->forward() : transform().forward();
    removeObject();
    if (Rigidbody* body = object ? object->getComponent<Rigidbody>() : nullptr) {
        // A kinematic body ignores forces, so this must come before the impulse. An impulse of 10
        // gives a body of mass 2 a speed change of 5.
        body->setIsKinematic(false);
        body->addForce(outward * 10, engine::ForceMode::Impulse);
    }
}

void putObjectSystem::disableObjectPlacedFromGrab() {
    if (SceneObject* object = currentObjectPlaced.get()) object->setTag("Untagged");
}

// currentObjectPlaced is kept, but with objectInsideTrigger false update stays idle until an
// accepted object enters again.
void putObjectSystem::resetNumberObjectsPlaced() {
    stopTask(placeObjectCoroutine);
    currentNumberObjectsPlaced = 0;
    objectInsideTrigger = false;
    objectPlaced = false;
    objectAdjustedToPlacePosition = false;
}

// Forgets the object without events or unparenting and keeps the count. A glide still running
// notices the cleared reference on its next frame and stops.
void putObjectSystem::resetPlacedObjectValues() {
    objectPlaced = false;
    currentObjectToPlaceSystem = nullptr;
    currentObjectPlaced = nullptr;
    objectInsideTrigger = false;
    checkingIfObjectIsRemoved = false;
    objectAdjustedToPlacePosition = false;
}

// ---- re-arming the trigger ----

void putObjectSystem::pausePutObject() {
    // Each early entry starts the wait afresh: refusals at 10.2 and 10.4 with a wait of 0.7 lead
    // to one restart at 11.1.
    stopTask(pauseCoroutine);
    pauseCoroutine = startTask(rearm());
}

// Switching the trigger off and on reports the objects inside as entering again.
engine::Task putObjectSystem::rearm() {
    // The wait is as long as the refusal period, which began earlier, when the object left, so the
    // renewed entry is no longer too soon.
    co_await engine::waitForSeconds(minWaitToPutSameObjectAgain);
    if (!mainTrigger) mainTrigger = getComponent<Collider>();
    if (Collider* trigger = mainTrigger.get()) {
        trigger->setEnabled(false);
        trigger->setEnabled(true);
    }
}

void putObjectSystem::playSound(Trelvik::Audio::AudioElement& sound) {
    if (sound.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&sound, &sceneObject(), 1);
}

const engine::MessageTable* putObjectSystem::messageTable() const {
    using self = putObjectSystem;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("removeObject", &self::removeObject)
            .add("removePlacedObject", &self::removePlacedObject)
            .add("destroyCurrentObjectPlaced", &self::destroyCurrentObjectPlaced)
            .add("dropCurrentObjectPlaced", &self::dropCurrentObjectPlaced)
            .add("disableObjectPlacedFromGrab", &self::disableObjectPlacedFromGrab)
            .add("increaseNumberObjectsPlaced", &self::increaseNumberObjectsPlaced)
            .add("decreaseNumberObjectsPlaced", &self::decreaseNumberObjectsPlaced)
            .add("resetNumberObjectsPlaced", &self::resetNumberObjectsPlaced)
            .add("resetPlacedObjectValues", &self::resetPlacedObjectValues)
            .add("pausePutObject", &self::pausePutObject)
            .add("stopMoveObjectToPlaceCoroutine", &self::stopMoveObjectToPlaceCoroutine)
            .add("stopPausePutObjectCoroutine", &self::stopPausePutObjectCoroutine);
    return &table;
}
