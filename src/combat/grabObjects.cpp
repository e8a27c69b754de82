/*
 * Lets a character find, take, hold and let go of one object at a time. Candidates come from the
 * objects that offered themselves, or else from a ray along the view, and they all go through
 * `grabThisObject`, which does the checks and sets up the hold. An object is then either carried
 * in the hands, where its own component does half of the work, or floated ahead of the camera by
 * `fixedUpdate`, which drives its velocity. `dropObject` reverses whichever of the two was set up
 * and ends in `dropHeldObject`, which clears the shared hold state.
 */
#include "src/combat/grabObjects.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerController.h"
#include "src/combat/grabObjectProperties.h"
#include "src/combat/grabPhysicalObjectSystem.h"
#include "src/combat/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/grabbedObjectState.h"

using engine::Debug;

const engine::MessageTable* grabObjects::messageTable() const {
    // Built once and shared by all instances. It starts from the base class's table, so the
    // messages known there keep working.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputGrabObject", &grabObjects::inputGrabObject)
            .add("inputDropObject", &grabObjects::inputDropObject)
            .add("dropObject", &grabObjects::dropObject);
    return &table;
}

void grabObjects::start() {
    // `grabThisObject` changes `holdDistance` for each object, so the configured value is kept
    // here to start from again.
    orignalHoldDistance = holdDistance;
    if (!mainCollider) mainCollider = sceneObject().getComponent<engine::Collider>();
    if (!mainIKSystem) mainIKSystem = sceneObject().getComponent<IKSystem>();
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    locateClonnedCollider();
}

// True only for an object carried in the hands. A floated one never counts as settling here, so
// input can let it go at once.
bool grabObjects::carriedObjectSettling() const {
    return carryingPhysicalObject && !grabbed;
}

// ---- input ----

void grabObjects::inputGrabObject() {
    if (!grabObjectsEnabled || grabObjectsInputPaused) return;
    // Stamped before the checks below, so a press that ends up refused still counts as the last
    // grab input.
    lastTimeGrabbedObjectInput = engine::Time::time();
    if (isGrabbedObject()) {
        // A melee weapon in hand is put away through the weapons manager, not dropped here.
        if (ignoreDropMeleeWeaponIfCarried && mainGrabbedObjectMeleeAttackSystem &&
            mainGrabbedObjectMeleeAttackSystem->carryingObject)
            return;
        // An object just taken into the hands cannot be let go before it has settled.
        if (carriedObjectSettling()) return;
        dropObject();
        return;
    }
    grabObject();
}

// Unlike `inputGrabObject`, this does not look at `grabObjectsEnabled`, so a held object can still
// be put down after grabbing has been switched off.
void grabObjects::inputDropObject() {
    if (!isGrabbedObject() || grabObjectsInputPaused || carriedObjectSettling()) return;
    if (ignoreDropMeleeWeaponIfCarried && mainGrabbedObjectMeleeAttackSystem &&
        mainGrabbedObjectMeleeAttackSystem->carryingObject)
        return;
    dropObject();
}

// ---- candidates ----

void grabObjects::addPhysicalObjectToGrabFound(SceneObject* object) {
    if (!object || !grabObjectsPhysicallyEnabled) return;
    // Each object is listed once, however often it is offered, so a single removal is enough to
    // withdraw it.
    for (const Ref<SceneObject>& o : physicalObjectToGrabFoundList)
        if (o.get() == object) return;
    physicalObjectToGrabFoundList.emplace_back(object);
}

void grabObjects::removePhysicalObjectToGrabFound(SceneObject* object) {
    std::erase_if(physicalObjectToGrabFoundList,
                  [object](const Ref<SceneObject>& o) { return !o || o.get() == object; });
}

SceneObject* grabObjects::getClosestPhysicalObjectToGrab() {
    std::erase_if(physicalObjectToGrabFoundList, [](const Ref<SceneObject>& o) { return !o; });
    const Vector3 here = transform().position();
    SceneObject* best = nullptr;
    float bestDistance = 0;
    for (const Ref<SceneObject>& o : physicalObjectToGrabFoundList) {
        // An inactive object is passed over but stays listed, so it can be chosen again once it is
        // active.
        if (!o->activeInHierarchy()) continue;
        const float d = Vector3::distance(here, o->transform().position());
        // On a tie the earlier entry wins: distances of 2, 1.2 and 1.2 choose the second object.
        if (!best || d < bestDistance) best = o.get(), bestDistance = d;
    }
    currentPhysicalObjectToGrabFound = best;
    return best;
}

SceneObject* grabObjects::findObjectToGrabByAim() {
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    // Without a camera the ray starts 1.2 above the character's position, the same point
    // `getHoldOrigin` uses.
    const Vector3 origin =
        mainCameraTransform ? eye.position() : eye.position() + Vector3(0, 1.2f, 0);
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(origin, eye.forward(), maxDistanceGrab, layer,
                                     engine::QueryTriggerInteraction::Ignore)) {
        if (!hit.collider) continue;
        SceneObject* found = &hit.collider->sceneObject();
        // The character's own colliders, and those of anything parented under it, must not block
        // the view ray, so they are skipped instead of ending the search.
        if (found == &sceneObject() || found->transform().isChildOf(transform())) continue;
        // A hit on a child collider is raised to the object that owns the body, since that is
        // where the tag and the grab component are looked up.
        if (engine::Rigidbody* body = hit.collider->attachedRigidbody())
            found = &body->sceneObject();
        const bool tagged = std::find(ableToGrabTags.begin(), ableToGrabTags.end(), found->tag()) !=
                            ableToGrabTags.end();
        if (tagged || found->getComponent<grabPhysicalObjectSystem>()) return found;
        // The first solid thing in the way hides whatever lies behind it.
        return nullptr;
    }
    return nullptr;
}

// ---- grabbing ----

bool grabObjects::grabObject() {
    SceneObject* candidate =
        grabObjectsPhysicallyEnabled ? getClosestPhysicalObjectToGrab() : nullptr;
    // The view ray is tried only when no offered object is active, so something inside its grab
    // trigger wins over something aimed at.
    if (!candidate) candidate = findObjectToGrabByAim();
    currentObjectToGrabFound = candidate;
    if (!candidate) return false;
    return grabThisObject(candidate);
}

bool grabObjects::grabThisObject(SceneObject* objectToGrab) {
    if (!objectToGrab) {
        Debug::log("trying to grab destroyed object, cancelling", this);
        return false;
    }
    // One object at a time: a caller that wants to swap must drop first, as
    // `grabPhysicalObjectExternally` does.
    if (isGrabbedObject()) return false;
    holdTimer = 0;
    auto* body = objectToGrab->getComponent<engine::Rigidbody>();
    auto* physical = objectToGrab->getComponent<grabPhysicalObjectSystem>();
    // Without a body there is nothing to float, and without the grab component nothing to carry,
    // so one of the two is required.
    if (!body && !physical) return false;
    // An object already in another character's hands is not taken from them here.
    if (physical && physical->grabObjectPhysically && physical->isObjectGrabbed()) return false;
    // The weight is checked before any grab event goes out, so a refusal sends none.
    if (!useInfiniteStrength) {
        auto* properties = objectToGrab->getComponent<grabObjectProperties>();
        // A weight equal to the strength is still accepted: with a strength of 10, an object of 10
        // is taken and one of 10.5 is refused.
        if (properties && properties->getObjectWeight() > strengthAmount) {
            lastGrabRefusal = objectToGrab->name() + " is too heavy to grab";
            if (showDebugPrint) Debug::log(lastGrabRefusal, this);
            return false;
        }
    }
    lastGrabRefusal.clear();
    // Each grab starts from the configured distance; an object may ask to be held farther.
    holdDistance = orignalHoldDistance;
    // With a configured distance of 2 and an extra of 1 the object is held at 3, and the next grab
    // starts from 2 again.
    currentGrabExtraDistance = 0;
    if (auto* properties = objectToGrab->getComponent<grabObjectProperties>()) {
        currentGrabExtraDistance = properties->getExtraGrabDistance();
        holdDistance += currentGrabExtraDistance;
    }
    currentMaxDistanceHeld = maxDistanceHeld;
    objectHeld = objectToGrab;
    objectHeldRigidbody = body;
    // Restarts the settling phase, during which `fixedUpdate` does not let go of a floated object
    // that is out of reach.
    grabbed = false;
    timer = 0;
    carryingPhysicalObject = physical && physical->grabObjectPhysically;
    removePhysicalObjectToGrabFound(objectToGrab);

    auto* state = objectToGrab->getComponent<grabbedObjectState>();
    // An existing component is reused, so a zero-gravity room already recorded on it stays linked.
    if (!state) state = &objectToGrab->addComponent<grabbedObjectState>();
    // The holder is set first, so listeners of the grab event fired by the next line can already
    // ask who holds the object.
    state->setCurrentHolder(&sceneObject());
    state->setGrabbedState(true);
    state->carryingPhysically = carryingPhysicalObject;

    if (body) {
        // Read before the floating branch below turns gravity off, because `dropObject` gives this
        // value back.
        heldGravity = body->useGravity();
        heldKinematic = body->isKinematic();
    }
    setHeldCollisionWithCharacter(true);

    if (carryingPhysicalObject) {
        // The object must allow the present view; otherwise the grab is undone.
        const bool firstPerson = isFirstPersonActive();
        if (physical->checkViewToGrabObject &&
            !(firstPerson ? physical->canBeGrabbedOnFirstPerson
                          : physical->canBeGrabbedOnThirdPerson)) {
            // Clearing the flag sends `dropObject` down its floating branch, which undoes the
            // ignored collisions. The object's own `grabObject` has not run yet, so its half of
            // the drop must not run either.
            carryingPhysicalObject = false;
            dropObject();
            return false;
        }
        // Noted before the object's `grabObject` runs, while the parent is still the one it had
        // outside the hands.
        heldOriginalParent = objectToGrab->transform().parent();
        physical->setCurrentPlayer(&sceneObject());
        physical->grabObject(&sceneObject());
        if (physical->isMeleeWeapon && mainGrabbedObjectMeleeAttackSystem)
            mainGrabbedObjectMeleeAttackSystem->setNewGrabPhysicalObjectMeleeAttackSystem(
                physical->getMainGrabPhysicalObjectMeleeAttackSystem());
    } else if (body) {
        if (physical) {
            physical->setObjectGrabbedState(true);
            physical->setCurrentPlayer(&sceneObject());
        }
        // `fixedUpdate` leaves kinematic bodies alone, so the body has to be non-kinematic to
        // follow the hold point; with gravity on it would also be pulled down against the drive.
        body->setIsKinematic(false);
        body->setUseGravity(false);
        body->wakeUp();
    }

    if (auto* properties = objectToGrab->getComponent<grabObjectProperties>())
        properties->checkEventsOnGrabObject(&sceneObject());
    if (useRemoteEventOnObjectsFound)
        for (const std::string& name : remoteEventNameListOnGrabObject)
            objectToGrab->sendMessage(name);
    eventOnGrabObject.invoke(objectToGrab);
    return true;
}

void grabObjects::setHeldCollisionWithCharacter(bool ignore) {
    SceneObject* held = objectHeld.get();
    engine::Collider* own = mainCollider.get();
    // Works on `objectHeld`, so it has to be called after a grab sets that field and before
    // `dropHeldObject` clears it.
    if (!held || !own) return;
    for (engine::Collider* c : held->getComponentsInChildren<engine::Collider>(true))
        engine::Physics::ignoreCollision(*own, *c, ignore);
}

Vector3 grabObjects::getHoldPosition() const {
    SceneObject* held = objectHeld.get();
    if (carryingPhysicalObject && held) {
        const Transform* parent = held->transform().parent();
        return parent ? parent->position() : held->transform().position();
    }
    // Ahead of the camera by the hold distance plus the object's own local scale x, so a
    // larger object is held farther out.
    const float scale = held ? held->transform().localScale().x : 0.0f;
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    return getHoldOrigin() + eye.forward() * (holdDistance + scale);
}

Vector3 grabObjects::getHoldOrigin() const {
    if (mainCameraTransform) return mainCameraTransform->position();
    return transform().position() + Vector3(0, 1.2f, 0);
}

void grabObjects::fixedUpdate() {
    if (!objectHeld) {
        // The object vanished without a drop. What remains of the hold is cleared here, and
        // `eventOnDropObject` is not sent because there is no object left to pass to it.
        if (objectHeldRigidbody || carryingPhysicalObject) dropHeldObject();
        return;
    }
    if (carryingPhysicalObject) return;
    engine::Rigidbody* body = objectHeldRigidbody.get();
    if (!body || body->isKinematic()) return;
    // The break-away distance is measured from the camera, not from the hold point: a quick
    // turn moves the hold point away from the object, but the object stays within reach. The
    // object settles at about the limit itself (3 m plus its scale of 1 with the defaults), so
    // a millimetre's slack keeps rounding from letting it go.
    currentDistanceToGrabbedObject = Vector3::distance(body->position(), getHoldOrigin());
    const bool withinReach = currentDistanceToGrabbedObject <= currentMaxDistanceHeld + 0.001f;
    if (!grabbed) {
        timer += engine::Time::deltaTime();
        // The timer also runs while the object is out of reach, but settling needs both
        // conditions. An object taken from beyond the limit that needs 0.8 seconds to arrive
        // settles on the step it comes within reach, and until then it is pulled in instead of
        // being dropped.
        if (withinReach && timer > 0.5f) {
            timer = 0;
            grabbed = true;
        }
    }
    // A settled object held back (behind a wall) beyond the limit slips out of the grip.
    if (grabbed && !withinReach) {
        dropObject();
        return;
    }
    // Driven velocity: the body moves itself, so walls stop it like any other body.
    Vector3 velocity = (getHoldPosition() - body->position()) * holdSpeed;
    // The speed grows with the gap and is cut to the limit without changing direction. A gap of
    // 0.5 with a `holdSpeed` of 10 asks for 5; under a limit of 4 the body moves the same way at
    // 4.
    if (velocity.magnitude() > maxHoldVelocity) velocity = velocity.normalized() * maxHoldVelocity;
    body->setVelocity(velocity);
    // Spin fades by a fifth each physics step: 10 becomes 8, then 6.4, and about 1 after ten
    // steps.
    body->setAngularVelocity(body->angularVelocity() * 0.8f);
}

void grabObjects::dropObject() {
    SceneObject* held = objectHeld.get();
    if (!held) {
        // The object is already gone, so only the carrier's own state is cleared and no drop
        // events or messages are sent from here.
        dropHeldObject();
        return;
    }
    auto* physical = held->getComponent<grabPhysicalObjectSystem>();
    const bool meleeWeapon = physical && physical->isMeleeWeapon;
    if (meleeWeapon && mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->removeGrabPhysicalObjectMeleeAttackSystem();
    // The object's `dropObject` is used only while it still names this component as its carrier.
    // Otherwise just this side's carry is ended, so an object that now belongs to another
    // character is not dropped from their hands.
    if (carryingPhysicalObject && physical) {
        // The object's half of the drop ends the carry; collisions with the character come
        // back a moment later.
        if (physical->isObjectGrabbed() && physical->grabObjectsManager.get() == this)
            physical->dropObject();
        else
            dropPhysicalObject();
        physical->setCurrentPlayer(nullptr);
    } else {
        setHeldCollisionWithCharacter(false);
        if (engine::Rigidbody* body = objectHeldRigidbody.get()) {
            // The velocity the hold gave the body stays: a moving carry throws it a little.
            body->setUseGravity(heldGravity);
            body->wakeUp();
        }
        if (physical) {
            physical->setObjectGrabbedState(false);
            physical->setCurrentPlayer(nullptr);
        }
    }
    // The state stays on the object (devices that took the object keep their link to it) but
    // no longer names a holder.
    if (auto* state = held->getComponent<grabbedObjectState>()) {
        state->setGrabbedState(false);
        state->setCurrentHolder(nullptr);
    }
    if (auto* properties = held->getComponent<grabObjectProperties>())
        properties->checkEventsOnDropObject();
    if (useRemoteEventOnObjectsFound)
        for (const std::string& name : remoteEventNameListOnDropObject) held->sendMessage(name);
    // The hold is cleared before the event goes out, so a listener that calls `isGrabbedObject`
    // gets false and may start a new grab. `held` was read at the top because `objectHeld` is null
    // from here on.
    dropHeldObject();
    eventOnDropObject.invoke(held);
}

bool grabObjects::isGrabbedObject() {
    return objectHeld.get() != nullptr;
}

void grabObjects::trackCarriedObjectVelocity() {
    SceneObject* object = currentPhysicalObjectGrabbed.get();
    if (!object) return;
    const Vector3 here = object->transform().position();
    const float dt = engine::Time::deltaTime();
    // The first sample has no earlier position to compare with, and a zero time step would divide
    // by zero; both leave the velocity as it was. A move of 0.1 in 0.02 seconds gives 5 per
    // second.
    if (lastCarriedPositionValid && dt > 0)
        carriedObjectVelocity = (here - lastCarriedPosition) / dt;
    lastCarriedPosition = here;
    lastCarriedPositionValid = true;
}

void grabObjects::dropHeldObject() {
    // Runs before the fields below are cleared, so the carry ends while they still describe it.
    // The second test catches a carry whose flag is already off.
    if (carryingPhysicalObject || currentPhysicalObjectGrabbed) dropPhysicalObject();
    objectHeld = nullptr;
    objectHeldRigidbody = nullptr;
    heldOriginalParent = nullptr;
    carryingPhysicalObject = false;
    keepGrabbedObjectState = false;
    grabbed = false;
}

void grabObjects::checkIfDropObject(SceneObject* objectToCheck) {
    if (objectToCheck && objectToCheck == objectHeld.get()) dropObject();
    // Sent for whatever object was asked about, held or not, and after the drop if there was one.
    if (useEventOnCheckIfDropObject) eventOnCheckIfDropObject.invoke(objectToCheck);
}

void grabObjects::checkIfDropObject() {
    // Goes straight to `dropObject`, without the settling and melee weapon checks that hold back
    // the input methods.
    if (isGrabbedObject()) dropObject();
}

bool grabObjects::checkIfObjectCanBePlaced(SceneObject* objectToCheck) {
    // Refused while the held object is still settling, and below while it is carried but kept
    // aside. Null or an object this character does not hold gives true.
    if (objectToCheck && objectToCheck == objectHeld.get() && carriedObjectSettling()) return false;
    const bool heldAside = objectToCheck && objectToCheck == objectHeld.get() &&
                           carryingPhysicalObject && keepGrabbedObjectState;
    return !heldAside;
}

void grabObjects::keepOrCarryGrabbebObject(bool keepGrabbedObject) {
    // A floated object has no kept-aside state, so the call does nothing for it.
    if (!carryingPhysicalObject || !isGrabbedObject()) return;
    keepGrabbedObjectState = keepGrabbedObject;
    if (auto* physical = objectHeld->getComponent<grabPhysicalObjectSystem>())
        physical->setKeepOrCarryGrabbebObjectState(keepGrabbedObject);
    checkPhysicalObjectGrabbedPosition(isFirstPersonActive());
}

void grabObjects::grabPhysicalObjectExternally(SceneObject* objectToGrab) {
    if (!objectToGrab) {
        Debug::log("trying to grab destroyed object, cancelling", this);
        return;
    }
    // `grabThisObject` refuses while something is held, so the hands are emptied first. If the new
    // object is then refused, for example for its weight, the character ends up holding nothing.
    if (isGrabbedObject()) dropObject();
    grabThisObject(objectToGrab);
}

void grabObjects::enableOrDisableGeneralCursorFromExternalComponent(bool state) {
    generalCursorActive = state;
}
