/*
 * Carries out the object's half of being offered, held and put down, paired with the character's
 * grabObjects component. Trigger contact adds the object to a character's candidates or withdraws
 * it; grabObject then marks it held, remembers the carrier and passes over a record of the hold
 * settings, and dropObject ends that carry and clears the link. The objectGrabbed flag steers this
 * path: while it is set, trigger contacts and further grabs have no effect.
 */
#include "src/combat/grabPhysicalObjectSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/grabObjects.h"
#include "src/combat/grabPhysicalObjectMeleeAttackSystem.h"

namespace {

// The grabbing component of the character whose collider `other` is, if any.
grabObjects* grabberOf(engine::Collider& other) {
    return other.sceneObject().getComponent<grabObjects>();
}

}  // namespace

void grabPhysicalObjectSystem::start() {
    if (objectName.empty()) objectName = sceneObject().name();
    if (!mainGrabPhysicalObjectMeleeAttackSystem)
        mainGrabPhysicalObjectMeleeAttackSystem =
            sceneObject().getComponent<grabPhysicalObjectMeleeAttackSystem>();
    // The flag is only ever raised here, so an object configured as a melee weapon stays one even
    // when no attack component is found.
    if (mainGrabPhysicalObjectMeleeAttackSystem) isMeleeWeapon = true;
}

void grabPhysicalObjectSystem::onTriggerEnter(engine::Collider& other) {
    if (!grabObjectPhysically || objectGrabbed) return;
    if (!layerForUsers.contains(other.sceneObject().layer())) return;
    if (grabObjects* grabber = grabberOf(other))
        grabber->addPhysicalObjectToGrabFound(&sceneObject());
}

void grabPhysicalObjectSystem::onTriggerExit(engine::Collider& other) {
    // Leaving is ignored while the object is held. Neither the layer nor grabObjectPhysically is
    // tested, so an object offered before those settings changed can still be withdrawn.
    if (objectGrabbed) return;
    if (grabObjects* grabber = grabberOf(other))
        grabber->removePhysicalObjectToGrabFound(&sceneObject());
}

grabPhysicalObjectSystem::grabPhysicalObjectInfo
grabPhysicalObjectSystem::makeGrabPhysicalObjectInfo() const {
    grabPhysicalObjectInfo info;
    // The record needs a mutable reference to the object, while this const method sees it as
    // const.
    info.objectToGrab = const_cast<SceneObject*>(&sceneObject());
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

void grabPhysicalObjectSystem::grabObject(SceneObject* player) {
    if (objectGrabbed || !player) return;
    auto* grabber = player->getComponent<grabObjects>();
    if (!grabber) return;
    // The held state and the carrier are set before the carrier is called, so code reached from
    // that call already sees the object as grabbed.
    objectGrabbed = true;
    grabObjectsManager = grabber;
    setGrabObjectTriggerState(false);
    // The pose is saved before the handover, because the carrier may move the object from then on.
    lastPositionBeforeGrabbed = transform().position();
    lastRotationBeforeGrabbed = transform().rotation();
    grabber->grabPhysicalObject(makeGrabPhysicalObjectInfo());
    if (disableObjectColliderWhileGrabbed) setMainColliderEnabledState(false);
}

void grabPhysicalObjectSystem::dropObject() {
    objectGrabbed = false;
    lastPositionBeforeDropped = transform().position();
    lastRotationBeforeDropped = transform().rotation();
    // The carrier is told while the link to it still exists; the link is cleared only afterwards.
    if (grabObjects* grabber = grabObjectsManager.get()) grabber->dropPhysicalObject();
    grabObjectsManager = nullptr;
    setGrabObjectTriggerState(true);
    if (disableObjectColliderWhileGrabbed) setMainColliderEnabledState(true);
    // Written directly because setKeepOrCarryGrabbebObjectState ignores calls once objectGrabbed
    // is false.
    keepGrabbedObjectState = false;
    currentObjectParent = nullptr;
}

engine::Rigidbody* grabPhysicalObjectSystem::getMainRigidbody() const {
    // An assigned body wins; otherwise the component is looked up on every call and not stored.
    if (mainRigidbody) return mainRigidbody.get();
    return sceneObject().getComponent<engine::Rigidbody>();
}

void grabPhysicalObjectSystem::setGrabObjectTriggerState(bool state) {
    if (engine::Collider* trigger = grabTrigger.get()) trigger->setEnabled(state);
}

void grabPhysicalObjectSystem::setMainColliderEnabledState(bool state) {
    if (engine::Collider* collider = mainCollider.get()) collider->setEnabled(state);
}

void grabPhysicalObjectSystem::setCustomScale(Vector3 newValue) {
    // Only the first custom scale saves the original. From scale 1, setting 2 and then 3 still
    // leaves 1 stored, so setOriginalScale returns to 1.
    if (originalScale == Vector3(-1, -1, -1)) originalScale = transform().localScale();
    transform().setLocalScale(newValue);
}

void grabPhysicalObjectSystem::setOriginalScale() {
    if (originalScale != Vector3(-1, -1, -1)) transform().setLocalScale(originalScale);
}

const std::string& grabPhysicalObjectSystem::getObjectName() {
    // Filled in here as well as in start(), so a caller that asks earlier still gets the scene
    // object's name.
    if (objectName.empty()) objectName = sceneObject().name();
    return objectName;
}
