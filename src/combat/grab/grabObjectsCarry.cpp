// Carrying in the hands: an object with a physical carry description is not floated but made
// kinematic and parented to a carry point (hands on it through the IK hub) or to a hand, while
// a box collider under the character stands in for it against walls.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/zeroGravityRoomSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjectGenericModeMountPointSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace {

// Time a carried object needs before update() sets grabbed.
constexpr float kSettleTime = 0.2f;
constexpr float kClonnedColliderDelay = 0.6f;
constexpr float kAfterDropDelay = 0.5f;
const Vector3 kDefaultCarryPoint(0, 1.1f, 0.75f);

// A quaternion and its negative describe the same rotation, hence the absolute value. For unit
// quaternions the threshold treats rotations closer than about 0.16 degrees as equal, which
// absorbs rounding.
bool sameRotation(const Quaternion& a, const Quaternion& b) {
    return std::fabs(Quaternion::dot(a, b)) > 0.999999f;
}

// The carried object's own body, else the one its grab component names as its main body.
engine::Rigidbody* carriedBody(SceneObject& object, const grabPhysicalObjectSystem* physical) {
    if (auto* own = object.getComponent<engine::Rigidbody>()) return own;
    return physical ? physical->getMainRigidbody() : nullptr;
}

}  // namespace

bool grabObjects::isFirstPersonActive() const {
    const playerController* controller = playerControllerManager.get();
    return controller && controller->isPlayerOnFirstPerson();
}

// Runs its body once per component. A collider that is already assigned is kept, and otherwise a
// unit box is created under the character, disabled and inactive until a grab sizes it and
// switches it on.
void grabObjects::locateClonnedCollider() {
    if (grabbedObjectClonnedColliderTransformLocated) return;
    grabbedObjectClonnedColliderTransformLocated = true;
    if (!grabbedObjectClonnedCollider) {
        SceneObject& clone = SceneObject::create("Grabbed Object Clonned Collider", &transform());
        clone.setLayer(sceneObject().layer());
        auto& box = clone.addComponent<engine::BoxCollider>(Vector3::one());
        box.setEnabled(false);
        clone.setActive(false);
        grabbedObjectClonnedCollider = &box;
    }
    if (!grabbedObjectClonnedColliderTransform)
        grabbedObjectClonnedColliderTransform = &grabbedObjectClonnedCollider->transform();
}

// Does not return null: a first-person request without a point of its own falls back to the
// third-person point, and that one is created on first need, 1.1 up and 0.75 ahead in the
// character's local space.
Transform* grabObjects::carryPointFor(bool firstPerson) {
    if (firstPerson && placeToCarryPhysicalObjectsFirstPerson)
        return placeToCarryPhysicalObjectsFirstPerson.get();
    if (!placeToCarryPhysicalObjectsThirdPerson) {
        SceneObject& point = SceneObject::create("Place To Carry Physical Objects", &transform());
        point.transform().setLocalPosition(kDefaultCarryPoint);
        placeToCarryPhysicalObjectsThirdPerson = &point.transform();
    }
    return placeToCarryPhysicalObjectsThirdPerson.get();
}

// Tries the hands in a fixed order: the melee system's mount point for a melee weapon,
// weaponHoldTransform for the right hand, the controller's bone, then the animator's bone. For an
// object other than a melee weapon the result may be null, and callers then keep the parent they
// already had.
Transform* grabObjects::handParentFor(const grabPhysicalObjectSystem& physical, bool useRightHand) {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (physical.isMeleeWeapon && runner) {
        Transform* mount =
            useRightHand ? runner->getRightHandMountPoint() : runner->getLeftHandMountPoint();
        if (mount) return mount;
    }
    if (useRightHand && weaponHoldTransform) return weaponHoldTransform.get();
    if (playerController* controller = playerControllerManager.get())
        if (Transform* bone = controller->getCharacterHumanBone(
                static_cast<int>(useRightHand ? engine::HumanBodyBones::RightHand
                                              : engine::HumanBodyBones::LeftHand)))
            return bone;
    if (auto* animator = sceneObject().getComponent<engine::Animator>())
        if (Transform* bone =
                animator->getBoneTransform(useRightHand ? engine::HumanBodyBones::RightHand
                                                        : engine::HumanBodyBones::LeftHand))
            return bone;
    // A weapon with no hand to hang from is held at the character's root.
    return physical.isMeleeWeapon ? &transform() : nullptr;
}

// The result may be null when the object has no reference for the view. Callers must handle that,
// and they place the object at its parent's origin.
Transform* grabObjects::referenceForView(const grabPhysicalObjectSystem& physical,
                                         bool firstPerson) const {
    if (!physical.useReferencePositionForEveryView) return physical.referencePosition.get();
    if (firstPerson) return physical.referencePositionFirstPerson.get();
    // The full-body view may give an object other than a melee weapon a pose of its own.
    const playerCamera* camera = playerCameraManager.get();
    // Without a full-body reference this falls through to the third-person pose.
    if (camera && camera->isFullBodyAwarenessActive() && !physical.isMeleeWeapon &&
        physical.referencePositionFBA)
        return physical.referencePositionFBA.get();
    return physical.referencePositionThirdPerson.get();
}

// Tasks are started while the character is active in the scene; an inactive one does the grab in
// this call. Stopping the earlier task first leaves at most one grab pending.
void grabObjects::grabPhysicalObject(grabPhysicalObjectSystem::grabPhysicalObjectInfo info) {
    if (!sceneObject().activeInHierarchy()) {
        grabPhysicalObjectDirectly(info);
        return;
    }
    stopTask(grabbingCoroutine);
    grabbingCoroutine = startTask(grabPhysicalObjectCoroutine(std::move(info)));
}

engine::Task grabObjects::grabPhysicalObjectCoroutine(
    grabPhysicalObjectSystem::grabPhysicalObjectInfo info) {
    grabPhysicalObjectDirectly(info);
    co_await engine::nextFrame();
}

// The order counts. State and collisions are set first, then the parent is narrowed down step by
// step with the last match winning, and the pose, the controller settings and the kinematic body
// follow once the parent is final.
void grabObjects::grabPhysicalObjectDirectly(
    const grabPhysicalObjectSystem::grabPhysicalObjectInfo& info) {
    SceneObject* object = info.objectToGrab.get();
    // Both tests come before any state changes, so a missing object or one without a
    // grabPhysicalObjectSystem leaves the character as it was.
    if (!object) return;
    auto* physical = object->getComponent<grabPhysicalObjectSystem>();
    if (!physical) return;
    const bool firstPerson = isFirstPersonActive();
    playerController* controller = playerControllerManager.get();

    // A drop made less than half a second ago may still be waiting to restore collisions and draw
    // weapons, which must not happen in the middle of the new carry.
    stopTask(droppingCoroutine);
    carryingPhysicalObject = true;
    // Fire weapons are put away while the hands are full, and drawn again after the drop.
    if (playerWeaponsManager* weapons = weaponsManager.get()) {
        // Read before the weapon is put away, since afterwards the answer could no longer be
        // trusted. checkStateAfterDroppingPhysicalObject uses it to decide about drawing again.
        carryingWeaponsPreviously = weapons->isUsingWeapons();
        weapons->setCarryingPhysicalObjectState(true);
        if (carryingWeaponsPreviously) weapons->checkIfDisableCurrentWeapon();
    }
    currentPhysicalObjectGrabbed = object;
    removePhysicalObjectToGrabFound(object);
    // Outside first person a power being aimed is let go and the grab cursor hides.
    if (!firstPerson) {
        if (const auto* registry = sceneObject().getComponent<playerComponentsManager>())
            if (otherPowers* powers = registry->getOtherPowers(); powers && powers->isAimingPower())
                powers->useAimMode();
        if (grabbedObjectCursor && grabbedObjectCursor->activeSelf())
            grabbedObjectCursor->setActive(false);
    }
    // Restarts the settling time and clears the motion of the previous carry, so an object dropped
    // right away does not fly off with an old velocity.
    grabbed = false;
    timer = 0;
    lastCarriedPositionValid = false;
    carriedObjectVelocity = Vector3::zero();

    // The object's colliders stop touching the character and its stand-in box.
    locateClonnedCollider();
    engine::BoxCollider* clone = grabbedObjectClonnedCollider.get();
    for (engine::Collider* c : object->getComponentsInChildren<engine::Collider>(true)) {
        // The list is what the drop uses to turn these collisions back on. It is appended to, so
        // colliders left from a drop whose wait was cut short stay in it and are restored together
        // with the new ones.
        grabeObjectColliderList.emplace_back(c);
        if (mainCollider) engine::Physics::ignoreCollision(*mainCollider, *c, true);
        if (clone) engine::Physics::ignoreCollision(*clone, *c, true);
        if (controller)
            controller->setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(c, true);
    }
    if (clone) {
        clone->sceneObject().setActive(true);
        clone->setSize(physical->colliderScale);
        clone->setCenter(physical->colliderOffset);
        setGrabbedObjectClonnedColliderEnabledState(true);
    }

    // Reference and carry point of the present view.
    Transform* parent = carryPointFor(firstPerson);
    currentReferencePosition = referenceForView(*physical, firstPerson);
    checkEnableOrDisableTransparencyOnPhysicalObject(true);
    carryObjectOutOfPlayerBody = false;
    // The free transform has no parent, so the object does not hang under the character. It takes
    // the carry point's pose here, and update() copies that pose again each frame while
    // carryObjectOutOfPlayerBody is set.
    if (!firstPerson && physical->carryObjectOutOfPlayerBody && parent) {
        if (!transformParentToCarryObjectOutOfPlayerBody)
            transformParentToCarryObjectOutOfPlayerBody =
                &SceneObject::create("Transform Parent To Carry Object Out Of Player Body")
                     .transform();
        transformParentToCarryObjectOutOfPlayerBody->setPosition(parent->position());
        transformParentToCarryObjectOutOfPlayerBody->setRotation(parent->rotation());
        parent = transformParentToCarryObjectOutOfPlayerBody.get();
        carryObjectOutOfPlayerBody = true;
    }

    // Hands: on their targets through IK, or the object hangs from a hand.
    IKSystemEnabledOnCurrentGrabbedObject = info.IKSystemEnabled;
    const bool genericModel = controller && controller->isUsingGenericModelActive();
    if (genericModel && clone)
        controller->setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(clone, true);
    if (info.IKSystemEnabled && !genericModel) {
        for (handInfo& hand : handInfoList) {
            const bool right = hand.IKGoal == engine::AvatarIKGoal::RightHand;
            hand.handTransform = right ? info.rightHandPosition : info.lefHandPosition;
            // A hand is used when the object asks for it and also supplies a target. With
            // useRightHand true but no rightHandPosition, the right hand stays free.
            hand.useHand = (right ? info.useRightHand : info.useLeftHand) && hand.handTransform;
            hand.elbowTransform = right ? info.rightElbowPosition : info.lefElbowPosition;
            hand.useElbow = right ? info.useRightElbow : info.useLeftElbow;
            hand.grabbingHandID = right ? info.rightGrabbingHandID : info.leftGrabbingHandID;
            hand.useAnimationGrabbingHand = info.useAnimationGrabbingHand;
        }
    } else if (!info.IKSystemEnabled && !firstPerson) {
        // The left hand unless the object asks for the right and has a grip for it there.
        const bool right = info.useRightHandForObjectParent && info.rightHandPosition;
        if (Transform* hand = handParentFor(*physical, right)) parent = hand;
        // Comes after the hand on purpose: a named mount point overrides it, and if the name is
        // not found the hand remains the parent.
        if (!physical->isMeleeWeapon && physical->useMountPointToKeepObject)
            if (Transform* mount = QRN_Utils::getMountPointTransformByName(
                    physical->mountPointTokeepObjectName, &transform()))
                parent = mount;
    }
    // The IK hub is told about the grab even when the object does not use IK, and the flag passed
    // with it says whether the hands should reach for targets.
    if (!genericModel) {
        if (IKSystem* ik = mainIKSystem.get())
            ik->setGrabedObjectState(true, info.IKSystemEnabled, handInfoList);
    } else if (info.IKSystemEnabled || !firstPerson) {
        // A model that is not humanoid carries the object on a named mount point (in its
        // mouth), posed by the reference given there for this object.
        if (grabObjectGenericModeMountPointSystem* points =
                currentGrabObjectGenericModeMountPointSystem.get()) {
            std::string pointName = physical->mountPointNameToCarryOnGenericMode;
            Transform* mount = points->getMountPointByName(pointName);
            // When the object's own point is missing, the name must change along with the
            // transform. The reference below is looked up by point name, and the old name would
            // not match the default point.
            if (!mount) {
                mount = points->getDefaultMountPoint();
                for (const auto& point : points->objectPointInfoList)
                    if (point.usePointAsDefault) {
                        pointName = point.Name;
                        break;
                    }
            }
            if (mount) {
                parent = mount;
                // Replaces the reference chosen for the view. If the point has no pose for this
                // object the result is null, and the object sits at the mount's origin.
                currentReferencePosition =
                    points->getReferencePositionByName(pointName, physical->getObjectName());
            }
        }
    }

    // Parenting: third person snaps onto the reference pose, first person glides there.
    Transform& t = object->transform();
    // Third person ignores the world pose, as the local pose is written straight after. First
    // person keeps the world pose when reparenting, so the glide starts from where the object
    // lies.
    if (!firstPerson) {
        t.setParent(parent, false);
        setCarriedLocalPose(
            currentReferencePosition ? currentReferencePosition->localPosition() : Vector3::zero(),
            currentReferencePosition ? currentReferencePosition->localRotation()
                                     : Quaternion::identity());
    } else {
        t.setParent(parent, true);
        setCarriedLocalPose(t.localPosition(), t.localRotation());
    }
    // The object's component must learn the final parent, so this waits until the choices above
    // are done.
    physical->assignObjectParent(parent);
    physical->checkParentAssignedState();
    if (physical->isMeleeWeapon)
        if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
            runner->checkGrabbedMeleeWeaponLocalPositionRotationValues();

    // Settings come from info here, but dropPhysicalObject undoes them by the flags on the
    // object's own component. The two have to agree, and a new setting needs a counterpart there.
    if (controller) {
        if (info.changeAnimationSpeed) controller->setWalkSpeedValue(info.animationSpeed);
        if (info.setNewMovementTreeID) controller->setPlayerStatusIDValue(info.newMovementTreeID);
        if (info.applyAnimatorVelocityWithoutMoving)
            controller->setApplyAnimatorVelocityWithoutMovingState(true);
        if (info.disableJumpOnGrabbedObject) controller->setJumpInputPausedState(true);
        if (info.disableRunOnGrabbedObject) controller->setRunInputPausedState(true);
        if (info.disableCrouchOnGrabbedObjet) controller->setCrouchInputPausedState(true);
        controller->setCarryingPhysicalObjectState(true);
    }
    // While carried, the body follows its parent and is not driven by forces or gravity. The drop
    // makes it dynamic again.
    if (engine::Rigidbody* body = carriedBody(*object, physical)) body->setIsKinematic(true);
    // The world position passed here determines how long the glide takes. Where it ends is set by
    // the reference pose.
    if (firstPerson && parent) translatePhysicalObject(parent->position());
    // A carried object leaves the zero-gravity room the character is in.
    if (gravitySystem* gravity = gravityManager.get())
        if (gravity->isPlayerInsiderGravityRoom())
            if (zeroGravityRoomSystem* room = gravity->getCurrentZeroGravityRoom())
                room->removeObjectFromRoom(object);
    // A generic model shows the object at its own scale, times the mount points' multiplier.
    if (controller && controller->isUsingGenericModelActive() &&
        physical->setCustomObjectScaleOnGenericMode) {
        Vector3 scale = physical->customObjectScaleOnGenericMode;
        if (grabObjectGenericModeMountPointSystem* points =
                currentGrabObjectGenericModeMountPointSystem.get();
            points && points->isUseCustomGrabbedObjectScaleMultiplierActive())
            scale = scale * points->getCustomGrabbedObjectScaleMultiplier();
        physical->setCustomScale(scale);
        if (Transform* clone = grabbedObjectClonnedColliderTransform.get())
            clone->setLocalScale(physical->customObjectScaleOnGenericMode);
    }
}

// Callers pass a pose local to the current parent, so the parent has to be set first. Each part is
// written when it differs, which lets repeated calls with the same pose leave the transform alone.
void grabObjects::setCarriedLocalPose(Vector3 position, Quaternion rotation) {
    SceneObject* object = currentPhysicalObjectGrabbed.get();
    if (!object) return;
    // Once set, the pose holds: the physics moves kinematic children with their parent.
    Transform& t = object->transform();
    if (!(t.localPosition() == position)) t.setLocalPosition(position);
    if (!sameRotation(t.localRotation(), rotation)) t.setLocalRotation(rotation);
}

// The loss check comes first so that the later steps do not work with a destroyed object.
// Characters marked usedByAI skip all of this.
void grabObjects::update() {
    if (usedByAI) return;
    // A held object destroyed (settled or not) is dropped as any other.
    if (heldObjectLost()) dropDestroyedHeldObject();
    updateFloatingAndAim();
    if (holdingLaunchInputActive) addForceToLaunchObject();
    if (!carryingPhysicalObject) return;
    // Measured each frame of the carry, because the drop hands this velocity to the object and has
    // no other source for it.
    trackCarriedObjectVelocity();
    if (!grabbed) {
        timer += engine::Time::deltaTime();
        // The comparison is strict and the timer starts at 0. With frames of 0.06 s it reads 0.06,
        // 0.12, 0.18 and 0.24, so grabbed is set on the fourth frame.
        if (timer > kSettleTime) grabbed = true, timer = 0;
    }
    SceneObject* object = currentPhysicalObjectGrabbed.get();
    // The box is a child of the character and not of the object, so its pose has to be copied. An
    // inactive box is skipped.
    if (Transform* clone = grabbedObjectClonnedColliderTransform.get();
        clone && object && clone->sceneObject().activeInHierarchy()) {
        clone->setPosition(object->transform().position());
        clone->setRotation(object->transform().rotation());
    }
    // The third-person point is the source, as a first-person carry does not set this flag.
    if (carryObjectOutOfPlayerBody && transformParentToCarryObjectOutOfPlayerBody &&
        placeToCarryPhysicalObjectsThirdPerson) {
        transformParentToCarryObjectOutOfPlayerBody->setPosition(
            placeToCarryPhysicalObjectsThirdPerson->position());
        transformParentToCarryObjectOutOfPlayerBody->setRotation(
            placeToCarryPhysicalObjectsThirdPerson->rotation());
    }
}

// A pending switch-on is cancelled before anything else, otherwise a box turned off during the
// delay would come back on later. Turning off acts at once, turning on waits, and an inactive
// character skips the wait.
void grabObjects::setGrabbedObjectClonnedColliderEnabledState(bool state) {
    stopSetGrabbedObjectClonnedColliderEnabledStateCoroutine();
    if (!state) {
        setGrabbedObjectClonnedColliderEnabledStateDirectly(false);
        return;
    }
    if (!sceneObject().activeInHierarchy()) {
        setGrabbedObjectClonnedColliderEnabledStateDirectly(true);
        return;
    }
    grabbedObjectClonnedColliderCoroutine = startTask(clonnedColliderCoroutine());
}

engine::Task grabObjects::clonnedColliderCoroutine() {
    // The box appears only once the object is in place, so that it does not catch on the
    // ground or a wall while the hands reach for it.
    co_await engine::waitForSeconds(kClonnedColliderDelay);
    setGrabbedObjectClonnedColliderEnabledStateDirectly(true);
}

// The one place that changes the collider's enabled flag after creation, so the zero-size rule
// holds for the delayed and the immediate path alike.
void grabObjects::setGrabbedObjectClonnedColliderEnabledStateDirectly(bool state) {
    engine::BoxCollider* clone = grabbedObjectClonnedCollider.get();
    if (!clone) return;
    // An object without a clone size has no stand-in.
    if (state && clone->size() == Vector3::zero()) state = false;
    if (clone->enabled() != state) clone->setEnabled(state);
}

void grabObjects::stopSetGrabbedObjectClonnedColliderEnabledStateCoroutine() {
    stopTask(grabbedObjectClonnedColliderCoroutine);
}

// A new glide replaces a running one, so two tasks do not pull the object toward different poses.
void grabObjects::translatePhysicalObject(Vector3 worldPosition) {
    stopTranslatePhysicalObject();
    translateGrabbedPhysicalObject = startTask(translatePhysicalObjectCoroutine(worldPosition));
}

void grabObjects::stopTranslatePhysicalObject() {
    stopTask(translateGrabbedPhysicalObject);
}

// Glides the object from its present local pose to the reference pose under its parent, or to the
// parent's origin when there is no reference. It ends early if the object is gone or already in
// place.
engine::Task grabObjects::translatePhysicalObjectCoroutine(Vector3 worldPosition) {
    SceneObject* object = currentPhysicalObjectGrabbed.get();
    if (!object) co_return;
    const float distance = Vector3::distance(object->transform().position(), worldPosition);
    // A distance of 3 at speed 6 takes 0.5 s. A speed of 0 or less gives a duration of 0, which
    // the loop treats as arriving at once, so nothing is divided by zero.
    const float duration =
        translatePhysicalObjectSpeed > 0 ? distance / translatePhysicalObjectSpeed : 0;
    const Vector3 targetPosition =
        currentReferencePosition ? currentReferencePosition->localPosition() : Vector3::zero();
    const Quaternion targetRotation = currentReferencePosition
                                          ? currentReferencePosition->localRotation()
                                          : Quaternion::identity();
    float progress = 0;
    for (;;) {
        // Fetched again on each pass, because the object may have been dropped or destroyed while
        // the task waited for the next frame.
        object = currentPhysicalObjectGrabbed.get();
        if (!object) co_return;
        Transform& t = object->transform();
        if (t.localPosition() == targetPosition && sameRotation(t.localRotation(), targetRotation))
            co_return;
        progress = duration > 0 ? progress + engine::Time::deltaTime() / duration : 1;
        const float k = std::min(progress, 1.0f);
        // The blend starts from the current pose, not from the first one, so the growing share
        // applies to what is left. With steps of 0.2 the remaining gap goes 0.8, 0.48, 0.192,
        // 0.0384 and 0: the object speeds in and lands exactly when progress reaches 1.
        setCarriedLocalPose(Vector3::lerp(t.localPosition(), targetPosition, k),
                            Quaternion::lerp(t.localRotation(), targetRotation, k));
        if (progress >= 1) co_return;
        co_await engine::nextFrame();
    }
}

// Works out parent and pose again for an object already carried, after the view or the keeping
// state changes. It follows the grab's choices but adds the keeping position and the weapon
// profile, and it sets the pose at once without a glide.
void grabObjects::checkPhysicalObjectGrabbedPosition(bool firstPersonActive) {
    SceneObject* object = currentPhysicalObjectGrabbed.get();
    if (!carryingPhysicalObject || !object) return;
    auto* physical = object->getComponent<grabPhysicalObjectSystem>();
    if (!physical) return;
    // Left null for other objects, so a single test further down covers both the weapon type and
    // the presence of the system.
    grabbedObjectMeleeAttackSystem* runner =
        physical->isMeleeWeapon ? mainGrabbedObjectMeleeAttackSystem.get() : nullptr;
    // Starts from the first-person point, which also remains the parent in third person when no
    // hand or mount point replaces it.
    Transform* parent = carryPointFor(true);
    if (!firstPersonActive) {
        if (IKSystemEnabledOnCurrentGrabbedObject) {
            parent = carryPointFor(false);
        } else if (!(physical->isMeleeWeapon && physical->useRightHandForObjectParent &&
                     !physical->rightHandPosition)) {
            // A melee weapon meant for the right hand but without a grip there stays put.
            const bool right = physical->useRightHandForObjectParent && physical->rightHandPosition;
            if (Transform* hand = handParentFor(*physical, right)) parent = hand;
        }
        if (!physical->isMeleeWeapon && physical->useMountPointToKeepObject)
            if (Transform* mount = QRN_Utils::getMountPointTransformByName(
                    physical->mountPointTokeepObjectName, &transform()))
                parent = mount;
    }
    // Cleared before being decided again. Otherwise update() would keep moving the free transform
    // after a switch to first person.
    carryObjectOutOfPlayerBody = false;
    if (!firstPersonActive && physical->carryObjectOutOfPlayerBody && parent) {
        if (!transformParentToCarryObjectOutOfPlayerBody)
            transformParentToCarryObjectOutOfPlayerBody =
                &SceneObject::create("Transform Parent To Carry Object Out Of Player Body")
                     .transform();
        transformParentToCarryObjectOutOfPlayerBody->setPosition(parent->position());
        transformParentToCarryObjectOutOfPlayerBody->setRotation(parent->rotation());
        parent = transformParentToCarryObjectOutOfPlayerBody.get();
        carryObjectOutOfPlayerBody = true;
    }
    // Both parts are needed: a request to keep the object without a position for it is treated as
    // normal carrying.
    const bool kept = keepGrabbedObjectState && positionToKeepObject;
    if (kept) {
        // Kept on the body: on a named mount point or a bone when the object asks for one,
        // else (or when that is missing) at the keeping position.
        parent = positionToKeepObject.get();
        if (physical->useBoneToKeepObject) {
            Transform* onBody = nullptr;
            if (physical->useMountPointToKeepObject)
                onBody = QRN_Utils::getMountPointTransformByName(
                    physical->mountPointTokeepObjectName, &sceneObject().transform());
            else if (playerController* controller = playerControllerManager.get())
                onBody = controller->getCharacterHumanBone(physical->boneToKeepObject);
            if (onBody) parent = onBody;
        }
    }
    Transform& t = object->transform();
    // The world pose is held while the parent changes, and the local pose is written further down,
    // after the object's component has been told of the new parent.
    t.setParent(parent, true);
    physical->checkNewParentAssignedState(parent);
    physical->assignObjectParent(parent);
    if (IKSystem* ik = mainIKSystem.get()) ik->isThirdPersonView = !firstPersonActive;

    // Without a reference the object sits at its parent's origin.
    Transform* reference = referenceForView(*physical, firstPersonActive);
    if (!reference) {
        currentReferencePosition = nullptr;
        setCarriedLocalPose(Vector3::zero(), Quaternion::identity());
        return;
    }
    if (const playerCamera* camera = playerCameraManager.get())
        checkEnableOrDisableTransparencyOnPhysicalObject(camera->isFullBodyAwarenessActive());
    // A keeping reference replaces the view's pose. Without one, a kept object uses the view's
    // pose relative to the place where it is kept.
    if (kept && physical->referencePositionToKeepObject)
        reference = physical->referencePositionToKeepObject.get();
    Vector3 position = reference ? reference->localPosition() : Vector3::zero();
    Quaternion rotation = reference ? reference->localRotation() : Quaternion::identity();
    // A melee weapon takes this character's keep or hold pose from its weapon profile.
    if (runner) {
        // Numeric values in the profile win over a custom reference transform, and with neither
        // the pose found above stands. Each case has a keeping and a holding variant, selected by
        // kept.
        const bool useValues = kept ? runner->isUseReferenceToKeepObjectValuesActive()
                                    : runner->isUseGrabbedWeaponReferenceValuesActive();
        if (useValues) {
            position = kept ? runner->getReferenceToKeepObjectValuesPosition()
                            : runner->getGrabbedWeaponReferenceValuesPosition();
            rotation = Quaternion::euler(kept ? runner->getReferenceToKeepObjectValuesEuler()
                                              : runner->getGrabbedWeaponReferenceValuesEuler());
        } else if (Transform* custom = kept ? runner->getCustomReferencePositionToKeepObject()
                                            : runner->getCustomGrabbedWeaponReferencePosition()) {
            reference = custom;
            position = custom->localPosition();
            rotation = custom->localRotation();
        }
        runner->checkEventWhenKeepingOrDrawingMeleeWeapon(kept);
    }
    currentReferencePosition = reference;
    setCarriedLocalPose(position, rotation);
}

// Undoes the grab and also serves when the held object no longer exists. Carry state is cleared at
// once, while collisions and weapons wait for the delayed step.
void grabObjects::dropPhysicalObject() {
    stopTask(grabbingCoroutine);
    stopTask(droppingCoroutine);
    playerController* controller = playerControllerManager.get();
    SceneObject* object = currentPhysicalObjectGrabbed.get();
    auto* physical = object ? object->getComponent<grabPhysicalObjectSystem>() : nullptr;
    if (object) {
        // Just the settings this object changed are put back, so a pause on jumping or running
        // that it did not ask for is left alone.
        if (controller && physical) {
            if (physical->changeAnimationSpeed) controller->setOriginalWalkSpeed();
            if (physical->setNewMovementTreeID) controller->resetPlayerStatusID();
            if (physical->applyAnimatorVelocityWithoutMoving)
                controller->setApplyAnimatorVelocityWithoutMovingState(false);
            if (physical->disableJumpOnGrabbedObject) controller->setJumpInputPausedState(false);
            if (physical->disableRunOnGrabbedObject) controller->setRunInputPausedState(false);
            if (physical->disableCrouchOnGrabbedObjet) controller->setCrouchInputPausedState(false);
        }
        if (physical) physical->setOriginalScale();
        stopTranslatePhysicalObject();
        // The dropped object is a free body of the world again, whatever it was before.
        if (engine::Rigidbody* body = carriedBody(*object, physical)) {
            // The body must be dynamic before it is given a velocity, since a kinematic body is
            // not moved by one. Waking it afterwards lets the physics take it up even if it was at
            // rest.
            body->setIsKinematic(false);
            // The carry's motion stays with the object: a box dropped on the run flies on.
            body->setVelocity(carriedObjectVelocity);
            body->wakeUp();
        }
        // The world pose is kept, so the object starts its fall from the place where it was held.
        object->transform().setParent(nullptr, true);
    } else if (carryingPhysicalObject && controller) {
        // The object is gone and its flags with it, so what it changed can no longer be read. All
        // the movement settings a carry may touch are reset.
        controller->setOriginalWalkSpeed();
        controller->resetPlayerStatusID();
        controller->setApplyAnimatorVelocityWithoutMovingState(false);
        controller->setJumpInputPausedState(false);
        controller->setRunInputPausedState(false);
        controller->setCrouchInputPausedState(false);
    }
    if (!object && !carryingPhysicalObject) return;
    carryingPhysicalObject = false;
    if (controller) controller->setCarryingPhysicalObjectState(false);
    if (playerWeaponsManager* weapons = weaponsManager.get())
        weapons->setCarryingPhysicalObjectState(false);
    // Releases the hands in the IK hub. The first false ends the grabbed state, and the hand list
    // goes along as it did in the grab.
    if (IKSystem* ik = mainIKSystem.get()) ik->setGrabedObjectState(false, false, handInfoList);
    IKSystemEnabledOnCurrentGrabbedObject = false;
    currentPhysicalObjectGrabbed = nullptr;
    currentReferencePosition = nullptr;
    carryObjectOutOfPlayerBody = false;
    // Switching the state off also cancels a delayed switch-on, so a drop within 0.6 s of the grab
    // does not leave a box appearing in front of empty hands.
    if (engine::BoxCollider* clone = grabbedObjectClonnedCollider.get()) {
        setGrabbedObjectClonnedColliderEnabledState(false);
        clone->transform().setLocalScale(Vector3::one());
        if (clone->sceneObject().activeSelf()) clone->sceneObject().setActive(false);
    }
    // An inactive character does not wait for the delay, so the clean-up is done right here.
    if (!sceneObject().activeInHierarchy()) {
        checkStateAfterDroppingPhysicalObject();
        return;
    }
    droppingCoroutine = startTask(droppingCoroutineBody());
}

engine::Task grabObjects::droppingCoroutineBody() {
    // The dropped object keeps passing through its carrier for a moment, so that letting go of
    // a box in front of the body does not shove the character.
    co_await engine::waitForSeconds(kAfterDropDelay);
    checkStateAfterDroppingPhysicalObject();
}

// Second half of the drop, run after the delay or directly for an inactive character. It reverses
// what the grab did to weapons and collisions.
void grabObjects::checkStateAfterDroppingPhysicalObject() {
    playerController* controller = playerControllerManager.get();
    // Weapons come back if they were in use before the grab and the character is neither busy nor
    // driving. The flag is cleared in either case, so a missed draw is not made up for later.
    if (carryingWeaponsPreviously && controller && !controller->playerIsBusy() &&
        !controller->driving)
        if (playerWeaponsManager* weapons = weaponsManager.get())
            weapons->checkIfDrawSingleOrDualWeapon();
    carryingWeaponsPreviously = false;
    for (const Ref<engine::Collider>& c : grabeObjectColliderList) {
        // The references may have become empty, since a carried object can be destroyed before
        // this runs. Such entries are passed over.
        if (!c) continue;
        if (mainCollider) engine::Physics::ignoreCollision(*mainCollider, *c, false);
        if (grabbedObjectClonnedCollider)
            engine::Physics::ignoreCollision(*grabbedObjectClonnedCollider, *c, false);
        if (controller)
            controller->setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(c.get(),
                                                                                      false);
    }
    // Emptied after the restore, so the next drop does not go through colliders already dealt
    // with.
    grabeObjectColliderList.clear();
}
