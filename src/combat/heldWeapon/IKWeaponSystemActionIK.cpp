// Hand IK during actions: while an action's animation owns the arms, the drawn weapon sits in
// the drawing hand's mount point and the hands let go; when the action ends the weapon moves
// back to its aim or carry pose under its previous parent and the hands take hold again. The
// same pause and resume serves a change of full-body awareness and an explicit pause.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// The pointers lead into the record's own vectors, so use them at once and don't keep them across
// a wait or a change of those vectors. With a dual weapon the first hand of the active side is
// taken without looking at usedToDrawWeapon. Otherwise each flagged hand is returned, which can be
// none.
std::vector<IKWeaponSystem::IKWeaponsPosition*> IKWeaponSystem::drawingHands() {
    std::vector<IKWeaponsPosition*> hands;
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    if (isUsingDualWeapon()) {
        dualWeaponInfo& side =
            usingRightHandDualWeapon ? third.rightHandDualWeaopnInfo : third.leftHandDualWeaponInfo;
        if (!side.handsInfo.empty()) hands.push_back(&side.handsInfo[0]);
        return hands;
    }
    for (IKWeaponsPosition& hand : third.handsInfo)
        if (hand.usedToDrawWeapon) hands.push_back(&hand);
    return hands;
}

// Without an IK system the answer is false, so callers carry on as if IK stays on when not aiming.
bool IKWeaponSystem::checkIfDeactivateIKIfNotAimingActive() const {
    IKSystem* ik = characterIK();
    return ik && ik->checkIfDeactivateIKIfNotAimingActive(&thirdPersonWeaponInfo);
}

// Full-body awareness overrules the per-weapon setting. The dual test also covers a dual weapon
// being put away or configured earlier, so the active side's flag still decides during those
// transitions.
bool IKWeaponSystem::isDeactivateIKIfNotAimingActive() const {
    if (fullBodyAwarenessActive) return false;
    const IKWeaponInfo& third = thirdPersonWeaponInfo;
    if (usingDualWeapon || disablingDualWeapon || weaponConfiguredAsDualWeaponPreviously)
        return (usingRightHandDualWeapon ? third.rightHandDualWeaopnInfo
                                         : third.leftHandDualWeaponInfo)
            .deactivateIKIfNotAiming;
    return third.deactivateIKIfNotAiming;
}

// Limb 2 takes the left value and limb 3 the right; other limbs keep theirs. Only targets are
// written, not HandIKWeight. With a dual weapon both sides are written along with the main record,
// so (0, 1) means the right hand alone holds in all three.
void IKWeaponSystem::setHandsIKTargetValue(float leftValue, float rightValue) {
    handsIKTarget = Vector2(leftValue, rightValue);
    auto apply = [&](std::vector<IKWeaponsPosition>& hands) {
        for (IKWeaponsPosition& hand : hands) {
            if (hand.limb == 2) hand.targetValue = leftValue;
            if (hand.limb == 3) hand.targetValue = rightValue;
        }
    };
    apply(thirdPersonWeaponInfo.handsInfo);
    if (isUsingDualWeapon()) {
        apply(thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo);
        apply(thirdPersonWeaponInfo.leftHandDualWeaponInfo.handsInfo);
    }
}

void IKWeaponSystem::setElbowsIKTargetValue(float leftValue, float rightValue) {
    elbowsIKTarget = Vector2(leftValue, rightValue);
    auto apply = [&](std::vector<IKWeaponsPosition>& hands) {
        for (IKWeaponsPosition& hand : hands) {
            if (hand.limb == 2) hand.elbowInfo.targetValue = leftValue;
            if (hand.limb == 3) hand.elbowInfo.targetValue = rightValue;
        }
    };
    apply(thirdPersonWeaponInfo.handsInfo);
    if (isUsingDualWeapon()) {
        apply(thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo);
        apply(thirdPersonWeaponInfo.leftHandDualWeaponInfo.handsInfo);
    }
}

// False starts a pause and true ends it, which is why actionActive takes the opposite value. The
// pose and offsets are worked out here once and handed to the coroutine, so a later change to them
// doesn't redirect a move already under way.
void IKWeaponSystem::enableOrDisableIKOnWeaponsDuringAction(bool state) {
    // An explicit pause outranks actions: while it lasts, an action that ends can't put the hands
    // back on the weapon.
    if (IKPausedOnHandsActive || !carryingWeapon) return;
    if (checkIfDeactivateIKIfNotAimingActive() && !aiming) return;
    if (!sceneObject().activeInHierarchy()) return;
    actionActive = !state;
    if (surfaceDetected) {
        surfaceDetected = false;
        setWeaponRegularCursorState(managerInFirstPerson());
    }
    const dualWeaponInfo* dual = currentDualWeaponInfo();
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    if (state) {
        // A dual side without its own pose falls back to the shared third-person one. The result
        // may still be null, and then the target below stays the weapon's present local pose.
        Transform* pose =
            aiming ? (dual && dual->aimPosition ? dual->aimPosition.get() : third.aimPosition.get())
                   : (dual && dual->walkPosition ? dual->walkPosition.get()
                                                 : third.walkPosition.get());
        currentDrawPositionTransform = pose;
        if (aiming) {
            checkIfAddFBAAimPositionOffset();
        } else {
            checkIfAddFBAWalkPositionOffset();
            checkIfAddFBACrouchPositionOffset();
        }
    }
    // An aimed weapon lets the upper body go for the action and turns it again after.
    if (aiming)
        if (playerWeaponsManager* manager = weaponsManager.get())
            manager->enableOrDisableIKUpperBodyExternally(state);
    // The target: the return pose, with the situation's full-body-awareness pair.
    Vector3 position = weaponTransformRef().localPosition();
    Quaternion rotation = weaponTransformRef().localRotation();
    if (Transform* pose = currentDrawPositionTransform.get()) {
        position = pose->localPosition();
        rotation = pose->localRotation();
    }
    // The aim pair needs the aim input held as well as the aiming state; aiming without the input
    // takes the crouch or walk pair. With a pose at (0.1, 0, 0.3) and an offset of (0, -0.05, 0),
    // the target is (0.1, -0.05, 0.3), or just (0, -0.05, 0) when the override is on.
    if (fullBodyAwarenessActive) {
        const playerWeaponsManager* manager = weaponsManager.get();
        Vector3 offset = currentFBAWalkPositionOffset, angles = currentFBAWalkRotationOffset;
        if (aiming && manager && manager->isAimModeInputPressed()) {
            offset = currentFBAAimPositionOffset;
            angles = currentFBAAimRotationOffset;
        } else if (characterCrouching()) {
            offset = currentFBACrouchPositionOffset;
            angles = currentFBACrouchRotationOffset;
        }
        if (overrideFBAValuesForOffset) {
            position = offset;
            rotation = Quaternion::euler(angles);
        } else {
            position = position + offset;
            rotation = rotation * Quaternion::euler(angles);
        }
    }
    // Any earlier movement or action task has to end first, since two tasks writing the weapon's
    // local pose would pull it between two targets.
    stopWeaponMovement();
    stopEnableOrDisableIKOnWeaponsDuringActionCoroutine();
    actionIKCoroutine =
        startTask(enableOrDisableIKOnWeaponsDuringActionCoroutine(state, position, rotation));
    surfaceDetected = false;
    // The return only leads to the aim or carry pose, so a weapon lowered for running must not
    // still count as being in its run position afterwards.
    weaponInRunPosition = false;
    playerRunning = false;
    setCurrentSwayInfo(true);
    cursorHidden = false;
    meleeAtacking = false;
    setPlayerControllerMovementValues();
    setLastTimeMoved();
    if (thirdPersonWeaponInfo.useSwayInfo) {
        setCurrentSwayInfo(!weaponInRunPosition);
        if (aiming) resetWeaponSwayValues();
    }
}

void IKWeaponSystem::stopEnableOrDisableIKOnWeaponsDuringActionCoroutine() {
    if (actionIKCoroutine.running()) stopTask(actionIKCoroutine);
}

// Position and rotation are taken by value because the task outlives its caller's locals. Only the
// resume half uses them, as a pose local to the restored parent.
engine::Task IKWeaponSystem::enableOrDisableIKOnWeaponsDuringActionCoroutine(bool state,
                                                                             Vector3 position,
                                                                             Quaternion rotation) {
    Transform& weapon = weaponTransformRef();
    if (!state) {
        // Has to be read before the loop reparents the weapon, or the mount point itself would be
        // remembered as the place to return to.
        previousParentBeforeActivateAction = weapon.parent();
        const bool dual = isUsingDualWeapon();
        for (IKWeaponsPosition* hand : drawingHands()) {
            // The follower is put on the grip before the hand is told to follow it, so the hand's
            // target doesn't jump at the switch.
            if (Transform* follower = hand->waypointFollower.get(); follower && hand->position) {
                follower->setPosition(hand->position->position());
                follower->setRotation(hand->position->rotation());
            }
            Transform* mount =
                dual ? (usingRightHandDualWeapon ? rightHandMountPoint.get()
                                                 : leftHandMountPoint.get())
                     : (hand->limb == 3 ? rightHandMountPoint.get() : leftHandMountPoint.get());
            // The hand's own transform stands in for a missing mount point. If that is null too,
            // the weapon keeps its parent. With several drawing hands, the last one that yields a
            // mount ends up holding the weapon.
            if (!mount) mount = hand->handTransform.get();
            newWeaponParent = mount;
            if (mount) weapon.setParent(mount, true);
            hand->transformFollowByHand = hand->waypointFollower;
        }
        co_await engine::waitForEndOfFrame();
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
        // A change of full-body awareness borrows the pause without any action playing, so the
        // actionActive raised by the caller is taken back here.
        if (changingIKOnHandsFromFBAStateChangeActive) {
            actionActive = false;
            changingIKOnHandsFromFBAStateChangeActive = false;
        }
        co_await engine::nextFrame();
        setGrabbingHandStateOnSingleHand(true, false);
        changingIKOnHandsFromFBAStateChangeActive = false;
        co_return;
    }

    bool rightGrip = false;
    // The drawing hand goes back to the real grip at full weight straight away, so it is already
    // on the weapon while the weapon travels.
    for (IKWeaponsPosition* hand : drawingHands()) {
        if (Transform* follower = hand->waypointFollower.get(); follower && hand->position) {
            follower->setPosition(hand->position->position());
            follower->setRotation(hand->position->rotation());
        }
        hand->transformFollowByHand = hand->position;
        hand->HandIKWeight = 1;
        if (hand->limb == 3) rightGrip = true;
    }
    // Back under the parent it had before the action; the held weapon's own transform when
    // that parent is still the weapon's parent or is gone.
    Transform* parent = previousParentBeforeActivateAction.get();
    if (parent && weapon.parent() == parent) {
        previousParentBeforeActivateAction = &transform();
        parent = &transform();
    }
    if (!parent) parent = &transform();
    // The held weapon's transform can be the very one being moved, and a transform can't be its
    // own parent.
    if (parent != &weapon) weapon.setParent(parent, true);
    // Only the drawing hand holds during the move. With limb 3 drawing, the targets are (0, 1) now
    // and (1, 1) on arrival.
    setHandsIKTargetValue(rightGrip ? 0 : 1, rightGrip ? 1 : 0);
    setElbowsIKTargetValue(rightGrip ? 0 : 1, rightGrip ? 1 : 0);
    moving = true;

    // Read after the reparenting, so that start and target are in the same local space.
    const Vector3 startPosition = weapon.localPosition();
    const Quaternion startRotation = weapon.localRotation();
    const float distance = Vector3::distance(startPosition, position);
    const IKWeaponInfo& record =
        fullBodyAwarenessActive ? firstPersonWeaponInfo : thirdPersonWeaponInfo;
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    // Kept for the whole move: a reload that ends midway doesn't change the branch taken after the
    // loop, and its hands were already set before it.
    const bool reloading = firearm && firearm->isReloadingWithAnimationActive();
    float speed = record.resumeWeaponIKPositionAfterActionSpeed;
    if (reloading) {
        // A reload by animation needs both hands on the weapon at once.
        speed = record.resetWeaponPositionAfterReloadSpeed;
        setHandsIKTargetValue(1, 1);
        setElbowsIKTargetValue(1, 1);
        setGrabbingHandStateOnSingleHand(true, true);
    } else if (changingIKOnHandsFromFBAStateChangeActive) {
        speed = record.resetWeaponPositionAfterActionSpeed;
    }
    changingIKOnHandsFromFBAStateChangeActive = false;
    // A distance of 0.3 at speed 3 takes 0.1 seconds. The floor only keeps the division defined,
    // so the record needs a real speed: at the floor the same distance would take 3000 seconds.
    const float duration = distance / std::max(speed, 0.0001f);
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        // With no distance to cover, the duration is 0 and the first step goes straight to the
        // target, so a pure turn is applied at once instead of blended.
        t += duration > 0 ? dt / duration : 1;
        const float k = std::clamp(t, 0.0f, 1.0f);
        weapon.setLocalPosition(Vector3::lerp(startPosition, position, k));
        weapon.setLocalRotation(Quaternion::slerp(startRotation, rotation, k));
        elapsed += dt;
        // Tighter than the other movements: the hands take hold on the exact pose.
        const bool arrived = Quaternion::angle(weapon.localRotation(), rotation) < 0.03f &&
                             Vector3::distance(weapon.localPosition(), position) < 0.001f;
        // The time limit, one second past the planned duration, ends the loop when the tight
        // tolerances are never met, for instance because something else also moves the weapon. The
        // hands still take hold then.
        if (arrived || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
    moving = false;
    // The supporting hand joins only now that the weapon is in place.
    if (!reloading) {
        setHandsIKTargetValue(1, 1);
        setElbowsIKTargetValue(1, 1);
        setGrabbingHandStateOnSingleHand(true, true);
    }
    // An aim without the aim input held is not kept up after the return; the manager is told to
    // end its free-fire mode.
    if (playerWeaponsManager* manager = weaponsManager.get();
        manager && fullBodyAwarenessActive && aiming && !manager->isAimModeInputPressed())
        manager->disableFreeFireModeAfterStopFiring();
    changingIKOnHandsFromFBAStateChangeActive = false;
}

void IKWeaponSystem::enableOrDisableIKOnHands(bool state) {
    if (!carryingWeapon || checkIfDeactivateIKIfNotAimingActive()) return;
    if (state) {
        // The order differs between the two branches because the shared method returns early while
        // this flag is set: it must be cleared before resuming, and set only after the pause has
        // been started.
        IKPausedOnHandsActive = false;
        enableOrDisableIKOnWeaponsDuringAction(true);
    } else {
        enableOrDisableIKOnWeaponsDuringAction(false);
        IKPausedOnHandsActive = true;
    }
    // A return cut short by a pause never reaches its own clearing of moving, so for a crouching
    // character the flag is dropped here.
    if (actionActive && characterCrouching()) moving = false;
}

void IKWeaponSystem::enableOrDisableIKOnHandsFromFBAStateChange(bool state) {
    // Raised before the call because the coroutine reads it, to pick the return speed and to take
    // back actionActive on a pause.
    changingIKOnHandsFromFBAStateChangeActive = true;
    enableOrDisableIKOnHands(state);
}

// Changes only the state; the weapon and hands are not moved. The time of last movement is renewed
// on both start and end.
void IKWeaponSystem::setActionActiveState(bool state) {
    actionActive = state;
    // A reload played as the action ends with it, for the weapons manager as for the firearm:
    // a manager flag left set would refuse every later weapon change.
    if (!state) setReloadingWithAnimationActiveState(false);
    setLastTimeMoved();
}

// All three records get the same value, so the query gives one answer whichever of them it
// consults.
void IKWeaponSystem::setDeactivateIKIfNotAimingState(bool state) {
    thirdPersonWeaponInfo.deactivateIKIfNotAiming = state;
    thirdPersonWeaponInfo.rightHandDualWeaopnInfo.deactivateIKIfNotAiming = state;
    thirdPersonWeaponInfo.leftHandDualWeaponInfo.deactivateIKIfNotAiming = state;
}

// Sets weight and target together, so this hand holds at once with no blend. The elbow's target
// and the stored handsIKTarget pair are left as they are.
void IKWeaponSystem::setHandDeactivateIKStateToDisable(IKWeaponsPosition& hand) {
    if (Transform* follower = hand.waypointFollower.get(); follower && hand.position) {
        follower->setPosition(hand.position->position());
        follower->setRotation(hand.position->rotation());
    }
    hand.transformFollowByHand = hand.position;
    hand.HandIKWeight = 1;
    hand.targetValue = 1;
}

void IKWeaponSystem::setGrabbingHandStateOnSingleHand(bool carrying, bool handInPosition) {
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager) return;
    // Only supporting hands are reported, those used on the weapon but not drawing it, and limb 3
    // is passed as the right hand. The dual records are not looked at.
    for (const IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo)
        if (hand.handUsedInWeapon && !hand.usedToDrawWeapon)
            manager->setGrabbingHandStateOnSingleHand(carrying, hand.limb == 3, handInPosition);
}

// Snaps the weapon in one step, relative to its current parent, so it must already be under the
// intended hand. A dual side without this pose does not fall back to the shared one; the weapon
// then stays where it is.
void IKWeaponSystem::adjustWeaponPositionToDeactivateIKOnHands() {
    Transform& weapon = weaponTransformRef();
    const dualWeaponInfo* dual = currentDualWeaponInfo();
    Transform* pose = dual ? dual->weaponPositionInHandForDeactivateIK.get()
                           : thirdPersonWeaponInfo.weaponPositionInHandForDeactivateIK.get();
    if (!pose) return;
    weapon.setLocalPosition(pose->localPosition());
    weapon.setLocalRotation(pose->localRotation());
}
