// Attachment editing on the held weapon: the move into the edit pose in front of the camera and
// back, the supporting hand letting go and taking hold again, the second grip some attachments
// need, and the forwarders to the weapon's attachment component.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Both tests must pass, and both compare local values: a weapon 0.005 from its target but still
// turned by 3 degrees has not arrived. Callers therefore hand in a pose expressed in the space of
// the transform's current parent.
bool arrived(const Transform& t, Vector3 position, Quaternion rotation) {
    return Quaternion::angle(t.localRotation(), rotation) < 0.2f &&
           Vector3::distance(t.localPosition(), position) < 0.01f;
}

// Zero or negative speeds would never finish a move: they count as an instant move.
float durationFor(float distance, float speed) {
    // A distance of 0.5 at speed 2 gives 0.25 seconds. The move loops below read a result of 0 as
    // "finish in the first pass", so they check for a positive duration before dividing by it.
    return speed > 0 ? distance / speed : 0;
}

}  // namespace

// Yields the record of the hand this weapon belongs to, or null for a weapon that is not one of a
// pair. A pair that is just being dissolved still counts, so a move started at that moment keeps
// using the hand's own poses. Callers must test for null before reading a pose.
const IKWeaponSystem::dualWeaponInfo* IKWeaponSystem::editDualRecord() const {
    if (!usingDualWeapon && !disablingDualWeapon) return nullptr;
    return usingRightHandDualWeapon ? &thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                                    : &thirdPersonWeaponInfo.leftHandDualWeaponInfo;
}

// Stopping the running movement comes first, because two tasks writing the same weapon transform
// would fight each other. The hand move reads editingAttachments to know its direction, and
// editAttachmentTask sets that flag before its first wait, so the weapon task is started ahead of
// it. In third person with hand IK off while not aiming, the supporting hand gets no move of its
// own.
void IKWeaponSystem::enableOrDisableEditAttachment(bool state) {
    stopWeaponMovement();
    weaponMovement = startTask(editAttachmentTask(state));
    if (checkIfIKHandsIsActive() && (managerInFirstPerson() || !checkIfDeactivateIKIfNotAimingActive()))
        moveHandForAttachment();
    lastTimeMoved = engine::Time::time();
}

engine::Task IKWeaponSystem::editAttachmentTask(bool state) {
    disableOtherWeaponsStates();
    editingAttachments = state;
    // The view is read once and passed on, so a camera change halfway through does not switch the
    // weapon move to the other record.
    const bool firstPerson = managerInFirstPerson();
    // In third person with hand IK off while not aiming, the hands take the weapon for the edit
    // and give it back to the drawing hand afterwards.
    const bool handsOffWhileNotAiming = !firstPerson && checkIfDeactivateIKIfNotAimingActive();
    if (state && handsOffWhileNotAiming)
        for (IKWeaponsPosition* hand : drawingHands()) {
            // The hands must hold the weapon before it starts to travel. The parent changes only
            // where the component and the weapon are different transforms, since a transform
            // cannot be its own parent.
            setHandDeactivateIKStateToDisable(*hand);
            if (&transform() != &weaponTransformRef()) setWeaponTransformParent(&transform());
        }
    if (checkIfIKHandsIsActive()) co_await editAttachmentMoveTask(state, firstPerson);
    // Reached after the awaited move, so the hands let go once the weapon is back at its carry
    // pose and not while it is still on the way.
    if (!state && handsOffWhileNotAiming) {
        for (IKWeaponsPosition* hand : drawingHands()) letHandGo(*hand);
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
    }
}

// Picks a pose for the direction and view, blends the weapon to it, then brings the sway mesh to
// rest. The moving flag stays set through both loops and is cleared on every way out of the
// function.
engine::Task IKWeaponSystem::editAttachmentMoveTask(bool state, bool firstPerson) {
    const dualWeaponInfo* dual = editDualRecord();
    moving = true;
    IKWeaponInfo& record = firstPerson ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    const float speed = record.editAttachmentMovementSpeed;
    Transform* pose = nullptr;
    if (state) {
        // A pair's own edit pose has priority. Without one, the pose of the current view's record
        // serves, so a pair needs no edit pose of its own.
        pose = dual && dual->editAttachmentPosition ? dual->editAttachmentPosition.get()
                                                    : record.editAttachmentPosition.get();
    } else if (firstPerson) {
        if (dual)
            pose = crouchingActive ? dual->crouchPosition.get() : dual->walkPosition.get();
        else
            pose = crouchingActive && firstPersonWeaponInfo.crouchPosition
                       ? firstPersonWeaponInfo.crouchPosition.get()
                       : firstPersonWeaponInfo.walkPosition.get();
    } else {
        // The third-person return heads for the walk pose even while crouching; the crouch offset
        // is added further down, and only in full-body awareness.
        pose = dual && dual->walkPosition ? dual->walkPosition.get()
                                          : thirdPersonWeaponInfo.walkPosition.get();
    }
    // Without a pose there is nothing to blend toward, and the flag set above has to be taken back
    // or the weapon would go on counting as moving.
    if (!pose) {
        moving = false;
        co_return;
    }
    currentEditAttachmentPositionTransform = pose;
    Vector3 target = pose->localPosition();
    Quaternion targetRotation = pose->localRotation();
    // The blend runs in local space, while this world position serves only to measure the way and
    // so the duration. It is taken before the offset below is applied, which makes the duration an
    // estimate and not an exact arrival time.
    const Vector3 worldTarget = pose->position();
    if (!state && !firstPerson) {
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
    }
    // Back from the edit in full-body awareness the weapon returns to its carry offset (the
    // crouch one while crouching), as a draw leaves it.
    if (!state && fullBodyAwarenessActive) {
        // The two target members carry the pose into applyFBAOffset and the adjusted pose back
        // out, so they must be filled before the call and read after it.
        weaponPositionTarget = target;
        weaponRotationTarget = targetRotation;
        applyFBAOffset(characterCrouching() ? FBASituation::Crouch : FBASituation::Walk);
        target = weaponPositionTarget;
        targetRotation = weaponRotationTarget;
    }

    // The weapon moves to the pose.
    Transform& weapon = weaponTransformRef();
    float duration = durationFor(Vector3::distance(weapon.position(), worldTarget), speed);
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        // Because t grows while the blend starts from the current position, the move is eased and
        // not linear. With a duration of 0.5 and frames of 0.1, t runs 0.2, 0.4, 0.6, 0.8, 1, and
        // the remaining distance shrinks to 80%, 48%, 19%, 4% and 0.
        t += duration > 0 ? dt / duration : 1;
        weapon.setLocalPosition(Vector3::lerp(weapon.localPosition(), target, t));
        weapon.setLocalRotation(Quaternion::lerp(weapon.localRotation(), targetRotation, t));
        elapsed += dt;
        // The half second of grace bounds the loop if the pose is not reached, for example because
        // something else also moves the weapon. The test stands before the wait, so an instant
        // move ends without costing a frame.
        if (arrived(weapon, target, targetRotation) || elapsed > duration + 0.5f) break;
        co_await engine::nextFrame();
    }
    // The mesh returns to rest so that no sway offset remains.
    if (Transform* mesh = weaponSwayTransform.get()) {
        duration = durationFor(Vector3::distance(mesh->position(), worldTarget), speed);
        // Both counters start again, since the mesh has its own duration; carrying over the
        // weapon's t would make the mesh jump.
        t = elapsed = 0;
        for (;;) {
            const float dt = engine::Time::deltaTime();
            t += duration > 0 ? dt / duration : 1;
            mesh->setLocalPosition(Vector3::lerp(mesh->localPosition(), Vector3::zero(), t));
            mesh->setLocalRotation(
                Quaternion::lerp(mesh->localRotation(), Quaternion::identity(), t));
            elapsed += dt;
            if (arrived(*mesh, Vector3::zero(), Quaternion::identity()) ||
                elapsed > duration + 0.5f)
                break;
            co_await engine::nextFrame();
        }
    }
    moving = false;
}

// The new hand task takes its direction from editingAttachments, so that flag must already hold
// the wanted state. An older hand task is stopped first, which lets a quick toggle turn the hand
// around from wherever it is.
void IKWeaponSystem::moveHandForAttachment() {
    IKWeaponInfo& record = managerInFirstPerson() ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    if (!record.leftHandMesh) return;
    stopTask(handAttachmentCoroutine);
    handAttachmentCoroutine = startTask(handForAttachmentTask(editingAttachments));
}

// Two techniques are used. In first person the hand keeps its parent and slides to a local
// position; in third person it is re-parented to the goal and blends toward the local origin
// there, or toward the second grip on the way back.
engine::Task IKWeaponSystem::handForAttachmentTask(bool state) {
    const bool firstPerson = managerInFirstPerson();
    IKWeaponInfo& record = firstPerson ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    Ref<SceneObject> handObject = record.leftHandMesh;
    if (!handObject) co_return;
    Transform& hand = handObject->transform();
    const float speed = record.editAttachmentHandSpeed;
    Vector3 target = Vector3::zero();
    // Starting from the hand's own position means that a missing goal gives distance 0 and
    // duration 0, so the hand takes the target in the first pass.
    Vector3 worldTarget = hand.position();
    IKSystem* ik = characterIK();
    if (state && firstPerson) {
        if (record.leftHandEditPosition) {
            target = record.leftHandEditPosition->localPosition();
            worldTarget = record.leftHandEditPosition->position();
        }
        // The extra mesh hangs on the hand for the length of the edit and so travels with it. The
        // end of the return move gives it back to its own parent.
        if (record.extraLeftHandMesh) record.extraLeftHandMesh->transform().setParent(&hand);
    } else if (state) {
        if (record.leftHandEditPosition) worldTarget = record.leftHandEditPosition->position();
        // The elbow targets are set both here and on the character's IK, and both go back to 1 on
        // the return. They must be changed in pairs, or one side would still steer the elbow.
        setElbowsIKTargetValue(0, 0);
        if (ik) ik->setElbowsIKTargetValue(0, 0);
        if (record.leftHandEditPosition) hand.setParent(record.leftHandEditPosition.get());
    } else if (firstPerson) {
        if (record.usingSecondPositionForHand && record.secondPositionForHand) {
            target = record.secondPositionForHand->localPosition();
            worldTarget = record.secondPositionForHand->position();
        } else if (record.leftHandEditPosition && record.leftHandEditPosition->parent()) {
            worldTarget = record.leftHandEditPosition->parent()->position();
        }
    } else {
        if (record.usingSecondPositionForHand && record.secondPositionForHand) {
            target = record.secondPositionForHand->localPosition();
            worldTarget = record.secondPositionForHand->position();
        } else if (record.leftHandParent) {
            worldTarget = record.leftHandParent->position();
        }
        setElbowsIKTargetValue(1, 1);
        if (ik) ik->setElbowsIKTargetValue(1, 1);
        // The new parent has to be set before the loop, because target and local position are both
        // read relative to it.
        if (record.leftHandParent) hand.setParent(record.leftHandParent.get());
    }
    const float duration = durationFor(Vector3::distance(hand.position(), worldTarget), speed);
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        t += duration > 0 ? dt / duration : 1;
        hand.setLocalPosition(Vector3::slerp(hand.localPosition(), target, t));
        if (!firstPerson)
            hand.setLocalRotation(
                Quaternion::slerp(hand.localRotation(), Quaternion::identity(), t));
        elapsed += dt;
        // Rotation is blended only in third person, so first person leaves it out of the test.
        // Otherwise a hand with a turned rest pose would not count as arrived and would wait for
        // the time limit.
        const bool there =
            Vector3::distance(hand.localPosition(), target) < 0.01f &&
            (firstPerson || Quaternion::angle(hand.localRotation(), Quaternion::identity()) < 0.2f);
        if (there || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
    // The extra mesh changes parent after the loop, so it accompanies the hand all the way back to
    // the grip.
    if (firstPerson && !state && record.extraLeftHandMesh)
        record.extraLeftHandMesh->transform().setParent(record.extraLeftHandMeshParent.get());
}

// Makes the same choice of poses as the gradual move, but writes the result at once and starts no
// task. The weapon, the sway mesh and the supporting hand are all set within this call.
void IKWeaponSystem::quickEnableOrDisableEditAttachment(bool state) {
    editingAttachments = state;
    const bool firstPerson = managerInFirstPerson();
    const dualWeaponInfo* dual = editDualRecord();
    IKWeaponInfo& record = firstPerson ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    Transform* pose = nullptr;
    if (state)
        pose = dual && dual->editAttachmentPosition ? dual->editAttachmentPosition.get()
                                                    : record.editAttachmentPosition.get();
    else if (!firstPerson) {
        pose = dual && dual->walkPosition ? dual->walkPosition.get()
                                          : thirdPersonWeaponInfo.walkPosition.get();
        // Refreshed for the movements that follow; the instant change does not apply them.
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
    } else if (dual)
        pose = crouchingActive ? dual->crouchPosition.get() : dual->walkPosition.get();
    else
        pose = crouchingActive && firstPersonWeaponInfo.crouchPosition
                   ? firstPersonWeaponInfo.crouchPosition.get()
                   : firstPersonWeaponInfo.walkPosition.get();
    if (pose) {
        Transform& weapon = weaponTransformRef();
        weapon.setLocalPosition(pose->localPosition());
        weapon.setLocalRotation(pose->localRotation());
    }
    if (Transform* mesh = weaponSwayTransform.get()) {
        mesh->setLocalPosition(Vector3::zero());
        mesh->setLocalRotation(Quaternion::identity());
    }
    // The supporting hand: a third-person hand is re-parented, a first-person one only placed.
    if (!record.leftHandMesh) return;
    Transform& hand = record.leftHandMesh->transform();
    const bool second = record.usingSecondPositionForHand && record.secondPositionForHand;
    if (!firstPerson) {
        IKSystem* ik = characterIK();
        const float weight = state ? 0.0f : 1.0f;
        setElbowsIKTargetValue(weight, weight);
        if (ik) ik->setElbowsIKTargetValue(weight, weight);
        Transform* parent = state ? record.leftHandEditPosition.get() : record.leftHandParent.get();
        // The world pose need not be preserved here, since the local position and rotation are
        // overwritten right after.
        if (parent) hand.setParent(parent, false);
        // The second grip counts only when leaving the edit. During the edit the hand sits exactly
        // on its edit parent, so its local position is zero.
        hand.setLocalPosition(!state && second ? record.secondPositionForHand->localPosition()
                                               : Vector3::zero());
        hand.setLocalRotation(Quaternion::identity());
    } else {
        if (state)
            hand.setLocalPosition(record.leftHandEditPosition
                                      ? record.leftHandEditPosition->localPosition()
                                      : Vector3::zero());
        else
            hand.setLocalPosition(second ? record.secondPositionForHand->localPosition()
                                         : Vector3::zero());
    }
}

// Does nothing outside an edit, so it can be called without checking first. A stopped task can no
// longer clear the moving flag, which is why that happens here. The hands of both records are
// reset, so it does not matter in which view the edit began.
void IKWeaponSystem::stopEditAttachment() {
    if (!editingAttachments) return;
    stopWeaponMovement();
    stopTask(handAttachmentCoroutine);
    moving = false;
    lastTimeMoved = engine::Time::time();
    editingAttachments = false;
    for (IKWeaponInfo* record : {&firstPersonWeaponInfo, &thirdPersonWeaponInfo})
        if (record->leftHandMesh)
            record->leftHandMesh->transform().setLocalPosition(Vector3::zero());
}

// The flag alone changes nothing: the hand moves also require a second position transform and fall
// back to the normal grip without one.
void IKWeaponSystem::setUsingSecondPositionHandState(bool state) {
    firstPersonWeaponInfo.usingSecondPositionForHand = state;
    thirdPersonWeaponInfo.usingSecondPositionForHand = state;
}

// During an edit the hand is off the weapon, so it is not placed now. The move back out of the
// edit reads the new transform and brings the hand to it.
void IKWeaponSystem::setNewSecondPositionHandTransformFirstPerson(Transform* newTransform) {
    firstPersonWeaponInfo.secondPositionForHand = newTransform;
    if (!editingAttachments) checkHandsPosition();
}

void IKWeaponSystem::setNewSecondPositionHandTransformThirdPerson(Transform* newTransform) {
    thirdPersonWeaponInfo.secondPositionForHand = newTransform;
    if (!editingAttachments) checkHandsPosition();
}

// May return null when neither the pair's hand nor the shared record has a camera position.
Transform* IKWeaponSystem::getThirdPersonAttachmentCameraPosition() const {
    if (const dualWeaponInfo* dual = editDualRecord(); dual && dual->attachmentCameraPosition)
        return dual->attachmentCameraPosition.get();
    return thirdPersonWeaponInfo.attachmentCameraPosition.get();
}

// False has three causes: no attachment component, an attachment that is already active, or a
// refusal by the component itself.
bool IKWeaponSystem::pickupAttachment(const std::string& attachmentName) {
    weaponAttachmentSystem* attachments = mainWeaponAttachmentSystem.get();
    if (!attachments || attachments->isAttachmentAlreadyActiveOnWeapon(attachmentName))
        return false;
    return attachments->pickupAttachment(attachmentName);
}

bool IKWeaponSystem::isAttachmentAlreadyActiveOnWeapon(const std::string& attachmentName) const {
    const weaponAttachmentSystem* attachments = mainWeaponAttachmentSystem.get();
    return attachments && attachments->isAttachmentAlreadyActiveOnWeapon(attachmentName);
}

// Passing null detaches the component and clears the flag as well, so weaponUsesAttachment stays
// in step with the pointer. A component that is set also learns which weapon it belongs to.
void IKWeaponSystem::setWeaponAttachmentSystem(weaponAttachmentSystem* attachmentSystem) {
    mainWeaponAttachmentSystem = attachmentSystem;
    weaponUsesAttachment = attachmentSystem != nullptr;
    if (attachmentSystem) attachmentSystem->assignWeaponToAttachment(this);
}

// The result says whether there is an attachment component to ask, not what the check found.
bool IKWeaponSystem::checkAttachmentsHUD() {
    weaponAttachmentSystem* attachments = mainWeaponAttachmentSystem.get();
    if (!attachments) return false;
    attachments->checkAttachmentsHUD();
    return true;
}

void IKWeaponSystem::enableAllAttachments() {
    if (weaponAttachmentSystem* attachments = mainWeaponAttachmentSystem.get())
        attachments->enableAllAttachments();
}
