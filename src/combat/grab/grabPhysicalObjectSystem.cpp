/*
 * Lets a scene object be picked up by characters that carry a grabObjects component, and puts it
 * back in order when it is let go. Trigger contacts offer the object to a user and withdraw it
 * again, with the offer noted both in the user's component and in grabObjectsList. grabObject then
 * closes the trigger, passes the hand and movement settings to the grabber and applies the
 * held-state changes, which dropObject reverses. objectGrabed guards this cycle: while it is set,
 * contacts and further grabs are ignored. Grabbers know the object by objectToGrabParent, which
 * falls back to the component's own scene object, so methods fill it in before using it.
 */
#include "src/combat/grab/grabPhysicalObjectSystem.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"

void grabPhysicalObjectSystem::start() {
    assignObjectToGrabParentIfNull();
    if (objectName.empty()) objectName = sceneObject().name();
    // An assigned component is kept; otherwise one is looked for on this object. Having one forces
    // both melee flags on, while having none leaves them as configured.
    if (!mainGrabPhysicalObjectMeleeAttackSystem)
        mainGrabPhysicalObjectMeleeAttackSystem =
            sceneObject().getComponent<grabPhysicalObjectMeleeAttackSystem>();
    if (mainGrabPhysicalObjectMeleeAttackSystem) isMeleeWeapon = useMeleeAttackSystem = true;
}

void grabPhysicalObjectSystem::assignObjectToGrabParentIfNull() {
    if (!objectToGrabParent) objectToGrabParent = &sceneObject();
}

void grabPhysicalObjectSystem::onTriggerEnter(engine::Collider& other) {
    checkTriggerInfo(&other, true);
}

void grabPhysicalObjectSystem::onTriggerExit(engine::Collider& other) {
    checkTriggerInfo(&other, false);
}

// Enter and exit share the same filter: the collider's own object must be on a user layer and hold
// the grabObjects component itself, as parents are not searched.
void grabPhysicalObjectSystem::checkTriggerInfo(engine::Collider* col, bool isEnter) {
    if (!col || objectGrabed) return;
    SceneObject& user = col->sceneObject();
    if (!layerForUsers.contains(user.layer())) return;
    grabObjects* grabber = user.getComponent<grabObjects>();
    if (!grabber) return;
    assignObjectToGrabParentIfNull();
    // Handled before the enabled checks below, so a user can still leave the list after physical
    // grabbing has been switched off on either side.
    if (!isEnter) {
        grabber->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent.get());
        auto found = std::find_if(grabObjectsList.begin(), grabObjectsList.end(),
                                  [grabber](const Ref<grabObjects>& g) { return g == grabber; });
        if (found != grabObjectsList.end()) grabObjectsList.erase(found);
        return;
    }
    if (!grabber->isGrabObjectsPhysicallyEnabled()) return;
    // Set before the grabObjectPhysically check, so the remote events have a receiver even when
    // the object isn't offered for grabbing.
    currentUser = &user;
    if (!grabObjectPhysically) return;
    // A ragdolled body is not offered to its own character.
    if (objectIsCharacter && character == &user) return;
    grabObjectsList.emplace_back(grabber);
    grabber->addCurrentPhysicalObjectToGrabFound(objectToGrabParent.get());
}

void grabPhysicalObjectSystem::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    if (!player) return;
    // Treated as if the player had entered the trigger, so the same filters apply: a player on
    // another layer, or an object already held, leads to no offer.
    if (auto* collider = player->getComponent<engine::Collider>()) checkTriggerInfo(collider, true);
}

grabPhysicalObjectSystem::grabPhysicalObjectInfo
grabPhysicalObjectSystem::makeGrabPhysicalObjectInfo() const {
    grabPhysicalObjectInfo info;
    // This method is const and can't fill in the parent, so it repeats the fallback of
    // assignObjectToGrabParentIfNull for the copy it returns.
    info.objectToGrab =
        objectToGrabParent ? objectToGrabParent.get() : const_cast<SceneObject*>(&sceneObject());
    info.IKSystemEnabled = IKSystemEnabled;
    info.changeAnimationSpeed = changeAnimationSpeed;
    info.animationSpeed = animationSpeed;
    info.setNewMovementTreeID = setNewMovementTreeID;
    info.newMovementTreeID = newMovementTreeID;
    info.applyAnimatorVelocityWithoutMoving = applyAnimatorVelocityWithoutMoving;
    info.disableJumpOnGrabbedObject = disableJumpOnGrabbedObject;
    info.disableRunOnGrabbedObject = disableRunOnGrabbedObject;
    info.disableCrouchOnGrabbedObjet = disableCrouchOnGrabbedObjet;
    info.rightHandPosition = rightHandPosition;
    info.lefHandPosition = lefHandPosition;
    info.useRightHand = useRightHand;
    info.useLeftHand = useLeftHand;
    info.useRightElbow = useRightElbow;
    info.useLeftElbow = useLeftElbow;
    info.rightElbowPosition = rightElbowPosition;
    info.lefElbowPosition = lefElbowPosition;
    info.useRightHandForObjectParent = useRightHandForObjectParent;
    info.useAnimationGrabbingHand = useAnimationGrabbingHand;
    info.rightGrabbingHandID = rightGrabbingHandID;
    info.leftGrabbingHandID = leftGrabbingHandID;
    return info;
}

void grabPhysicalObjectSystem::setRigidbodyList() {
    // Collected once for the object's lifetime. After a grab the bodies carry rigidbodyMassValue,
    // so collecting again would record that as the original: a body of 8 set to 1 would come back
    // as 1.
    if (!rigidbodyList.empty()) return;
    assignObjectToGrabParentIfNull();
    for (engine::Rigidbody* body :
         objectToGrabParent->getComponentsInChildren<engine::Rigidbody>(true)) {
        // The three lists grow together, and dropObject relies on the same index meaning the same
        // body in each.
        rigidbodyList.emplace_back(body);
        rigidbodyMassList.push_back(body->mass());
        layerMaskList.push_back(body->sceneObject().layer());
    }
}

void grabPhysicalObjectSystem::grabObject(SceneObject* player) {
    if (objectGrabed || !player) return;
    auto* grabber = player->getComponent<grabObjects>();
    if (!grabber) return;
    // Set before the grabber is called, so a second grab or a trigger event arising from that call
    // returns at once.
    objectGrabed = true;
    grabObjectsManager = grabber;
    setGrabObjectTriggerState(false);
    assignObjectToGrabParentIfNull();
    // The pose is taken before the grabber gets the object, as it may be moved from then on.
    lastPositionBeforeGrabbed = objectToGrabParent->transform().position();
    lastRotationBeforeGrabbed = objectToGrabParent->transform().rotation();
    grabber->grabPhysicalObject(makeGrabPhysicalObjectInfo());
    // The other users in reach lose the object as a candidate, since it is now taken.
    for (const Ref<grabObjects>& other : grabObjectsList)
        if (other && other != grabber)
            other->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent.get());
    if (setRigidbodyMassValue) {
        // Must come before the loop, which overwrites the masses and layers that this call saves.
        setRigidbodyList();
        const int ignoreRaycast = engine::LayerMask::nameToLayer("Ignore Raycast");
        for (const Ref<engine::Rigidbody>& body : rigidbodyList) {
            if (!body) continue;
            body->setMass(rigidbodyMassValue);
            // A negative index leaves the layers alone, while the mass change still applies.
            if (ignoreRaycast >= 0) body->sceneObject().setLayer(ignoreRaycast);
        }
    }
    if (setExtraListKinematic)
        for (const Ref<engine::Rigidbody>& body : extraListKinematic)
            if (body) body->setIsKinematic(true);
    // The character's get-up check stays paused for as long as its body is held; dropObject
    // resumes it.
    if (objectIsCharacter && character)
        if (auto* ragdoll = character->getComponent<ragdollActivator>())
            ragdoll->setCheckGetUpPausedState(true);
    checkEventsOnGrabDrop(true);
    checkRemoteEventOnStart();
    if (disableObjectColliderWhileGrabbed) setMainColliderEnabledState(false);
}

void grabPhysicalObjectSystem::dropObject() {
    objectGrabed = false;
    assignObjectToGrabParentIfNull();
    lastPositionBeforeDropped = objectToGrabParent->transform().position();
    lastRotationBeforeDropped = objectToGrabParent->transform().rotation();
    // The grabber has to be told before the reference is cleared, as it is reached only through
    // grabObjectsManager.
    if (grabObjects* grabber = grabObjectsManager.get()) grabber->dropPhysicalObject();
    grabObjectsManager = nullptr;
    // By now objectGrabed is false, so a contact raised by reopening the trigger isn't ignored and
    // can offer the object again.
    setGrabObjectTriggerState(true);
    if (setExtraListKinematic)
        for (const Ref<engine::Rigidbody>& body : extraListKinematic)
            if (body) body->setIsKinematic(false);
    if (setRigidbodyMassValue) {
        // The masses and layers collected at the first grab come back.
        for (size_t i = 0; i < rigidbodyList.size(); ++i) {
            engine::Rigidbody* body = rigidbodyList[i].get();
            // A body destroyed while held is skipped without shifting the index: if the second of
            // three is gone, the third still gets its own mass and layer back.
            if (!body) continue;
            body->setMass(rigidbodyMassList[i]);
            body->sceneObject().setLayer(layerMaskList[i]);
        }
    }
    if (objectIsCharacter && character) {
        if (auto* ragdoll = character->getComponent<ragdollActivator>()) {
            ragdoll->setCheckGetUpPausedState(false);
            // Taken from the ragdoll at the first drop that needs it and kept; a transform
            // assigned beforehand has priority.
            if (!characterBody && ragdoll->characterBody)
                characterBody = &ragdoll->characterBody->transform();
        }
        // The body goes back under its character's body transform where it was dropped.
        if (Transform* body = characterBody.get()) {
            // The parent is moved first and the object attached afterwards with its world pose
            // kept. In the opposite order, moving the parent would drag the object away from the
            // place where it was dropped.
            body->setPosition(objectToGrabParent->transform().position());
            objectToGrabParent->transform().setParent(body, true);
        }
    }
    // Fired after masses, layers and the grabber link are restored, so a listener finds the object
    // no longer held.
    checkEventsOnGrabDrop(false);
    checkRemoteEventOnEnd();
    if (disableObjectColliderWhileGrabbed) setMainColliderEnabledState(true);
    keepGrabbedObjectState = false;
    // A weapon let go is no longer sheathed on anyone.
    if (grabPhysicalObjectMeleeAttackSystem* melee = mainGrabPhysicalObjectMeleeAttackSystem.get())
        melee->setKeepOrCarryGrabbebObjectState(false);
    currentObjectParent = nullptr;
}

void grabPhysicalObjectSystem::removeAllGrabObjectsFound() {
    assignObjectToGrabParentIfNull();
    // Goes from the back because each pass erases its entry, which leaves the lower indices valid.
    // Entries whose grabber is gone are simply erased.
    for (size_t i = grabObjectsList.size(); i-- > 0;) {
        grabObjects* grabber = grabObjectsList[i].get();
        if (grabber) {
            // A user may be carrying something else while this object is only on offer, so the
            // drop is asked for only when the carried object is this one.
            if (grabber->isCarryingPhysicalObject() &&
                grabber->getCurrentPhysicalObjectGrabbed() == objectToGrabParent.get())
                grabber->checkIfDropObject(objectToGrabParent.get());
            grabber->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent.get());
        }
        grabObjectsList.erase(grabObjectsList.begin() + long(i));
    }
}

void grabPhysicalObjectSystem::disableGrabPhysicalObject() {
    grabObjectPhysically = false;
    // The flag stops new offers, but one already made has to be withdrawn by hand. This does so
    // for the latest user; removeAllGrabObjectsFound goes through the whole list.
    if (SceneObject* user = currentUser.get())
        if (auto* grabber = user->getComponent<grabObjects>()) {
            assignObjectToGrabParentIfNull();
            grabber->removeCurrentPhysicalObjectToGrabFound(objectToGrabParent.get());
        }
}

void grabPhysicalObjectSystem::disableGrabPhysicalObjectComponent() {
    // Users are released before the trigger is closed, because dropObject opens the trigger again
    // and would undo it in the other order.
    removeAllGrabObjectsFound();
    setGrabObjectTriggerState(false);
    setActiveOrInactiveObjectState(false);
}

void grabPhysicalObjectSystem::setActiveOrInactiveObjectState(bool state) {
    assignObjectToGrabParentIfNull();
    // Taken by reference, so the default chosen for an empty tag is also stored in the field and
    // used from then on.
    std::string& tag = state ? tagForObjectWhenActive : tagForObjectWhenInactive;
    if (tag.empty()) tag = state ? "box" : "Untagged";
    objectToGrabParent->setTag(tag);
}

void grabPhysicalObjectSystem::checkEventsOnGrabDrop(bool state) {
    if (!useEventsOnGrabDrop) return;
    if (state)
        eventOnGrab.invoke();
    else
        eventOnDrop.invoke();
}

void grabPhysicalObjectSystem::checkRemoteEvents(bool state) {
    // The receiver is currentUser, the user last accepted by the trigger check, not the grabber.
    // Without such a contact no remote event is sent.
    if (!useRemoteEventOnObjectsFound || !currentUser) return;
    auto* receiver = currentUser->getComponent<remoteEventSystem>();
    if (!receiver) return;
    for (const std::string& name : state ? remoteEventNameListOnStart : remoteEventNameListOnEnd)
        receiver->callRemoteEvent(name);
}

void grabPhysicalObjectSystem::grabPhysicalObjectExternally(SceneObject* player) {
    assignObjectToGrabParentIfNull();
    if (player) QRN_Utils::grabPhysicalObjectExternally(player, objectToGrabParent.get());
}

void grabPhysicalObjectSystem::activateReturnProjectilesOnContact() {
    if (objectGrabed && grabObjectsManager)
        grabObjectsManager->activateReturnProjectilesOnContact();
}

void grabPhysicalObjectSystem::setKeepOrCarryGrabbebObjectState(bool state) {
    // Ignored unless the object is held. dropObject resets both the flag and the weapon's state,
    // so neither outlasts the hold.
    if (!objectGrabed) return;
    keepGrabbedObjectState = state;
    // A sheathed melee weapon refuses attacks.
    if (grabPhysicalObjectMeleeAttackSystem* melee = mainGrabPhysicalObjectMeleeAttackSystem.get())
        melee->setKeepOrCarryGrabbebObjectState(state);
}

// An assigned body wins; otherwise the one on the grab parent is used, without searching its
// children. The result may be null, so callers have to check it.
engine::Rigidbody* grabPhysicalObjectSystem::getMainRigidbody() const {
    if (mainRigidbody) return mainRigidbody.get();
    const SceneObject* parent = objectToGrabParent ? objectToGrabParent.get() : &sceneObject();
    return parent->getComponent<engine::Rigidbody>();
}

void grabPhysicalObjectSystem::setGrabObjectTriggerState(bool state) {
    if (engine::Collider* trigger = grabObjectTrigger.get()) trigger->setEnabled(state);
}

void grabPhysicalObjectSystem::setMainColliderEnabledState(bool state) {
    if (engine::Collider* collider = mainCollider.get()) collider->setEnabled(state);
}

void grabPhysicalObjectSystem::setCustomScale(Vector3 newValue) {
    // A scale of (-1, -1, -1) marks "nothing saved yet", so only the first call records the
    // original. Going from 1 to 2 and then to 3 still leaves 1 to return to.
    if (originalScale == Vector3(-1, -1, -1)) originalScale = transform().localScale();
    transform().setLocalScale(newValue);
}

void grabPhysicalObjectSystem::setOriginalScale() {
    // Does nothing until setCustomScale has saved a scale.
    if (originalScale != Vector3(-1, -1, -1)) transform().setLocalScale(originalScale);
}

const std::string& grabPhysicalObjectSystem::getObjectName() {
    // Repeats the fallback from start, so the name is also available to a caller that asks before
    // start has run.
    if (objectName.empty()) objectName = sceneObject().name();
    return objectName;
}
