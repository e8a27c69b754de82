// Placing the weapon straight into the drawing hand and taking it back from there, the side
// pose before a draw, and the per-hand weight and target setters the draw and aim movements use.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Moves a held weapon between its holster and the drawing hand without a travel path for the
// holster way, and keeps the hands' IK values in step. A request enters through
// placeWeaponDirectlyOnDrawHand, which records the wish in carrying, picks the walk pose and
// starts placeWeaponInHandTask. That task runs over several frames with moving set, and copies
// carrying into carryingWeapon only when it ends. Holstering waits until the hand weights have
// dropped before the weapon leaves the hand; drawing seats the weapon in the hand first and then
// moves it to the walk pose.
Transform* IKWeaponSystem::mountPointForHand(const IKWeaponsPosition& hand) const {
    // A hand of a pair uses its side's mount point; a main hand its limb's (3 is the right).
    const bool right = isUsingDualWeapon() ? usingRightHandDualWeapon : hand.limb == 3;
    Transform* mount = right ? rightHandMountPoint.get() : leftHandMountPoint.get();
    return mount ? mount : hand.handTransform.get();
}

// The follower is put on the hand's present grip pose before it becomes the followed target, so
// the switch causes no jump. Without a grip pose the follower is still taken as target, but from
// wherever it was. When called for several hands, the weapon ends up under the mount of the last
// one that has a mount.
void IKWeaponSystem::letHandGo(IKWeaponsPosition& hand) {
    if (Transform* follower = hand.waypointFollower.get(); follower && hand.position) {
        follower->setPosition(hand.position->position());
        follower->setRotation(hand.position->rotation());
    }
    hand.transformFollowByHand = hand.waypointFollower;
    if (Transform* mount = mountPointForHand(hand)) setWeaponTransformParent(mount);
}

// Brings each hint back under its original place, which also undoes the reparenting to the weapon
// that placeWeaponInHandTask does for the free hand when holstering. A hint without a recorded
// home is left alone.
void IKWeaponSystem::resetElbowIKPositions() {
    for (IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo) {
        Transform* hint = hand.elbowInfo.position.get();
        Transform* home = hand.elbowInfo.elbowOriginalPosition.get();
        if (!hint || !home) continue;
        hint->setParent(home, false);
        hint->setLocalPosition(Vector3::zero());
        hint->setLocalRotation(Quaternion::identity());
    }
}

// Writes the current weights rather than the targets, so the change is immediate. For a pair only
// the first hand of the active side is written and the other argument is ignored: (0, 1) on the
// right side stores 1 there and leaves the left side as it was.
void IKWeaponSystem::setIKWeight(float leftValue, float rightValue) {
    if (isUsingDualWeapon()) {
        dualWeaponInfo& side = usingRightHandDualWeapon
                                   ? thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                                   : thirdPersonWeaponInfo.leftHandDualWeaponInfo;
        if (!side.handsInfo.empty())
            side.handsInfo[0].HandIKWeight = usingRightHandDualWeapon ? rightValue : leftValue;
        return;
    }
    for (IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo) {
        if (hand.limb == 2) hand.HandIKWeight = leftValue;
        if (hand.limb == 3) hand.HandIKWeight = rightValue;
    }
}

void IKWeaponSystem::setHandIKWeightValue(IKWeaponsPosition& handInfo, float newValue) {
    handInfo.HandIKWeight = newValue;
}

// Sets only the goal; HandIKWeight keeps its value here, unlike in setHandIKWeightValue.
void IKWeaponSystem::setHandTargetValue(IKWeaponsPosition& handInfo, float newValue) {
    handInfo.targetValue = newValue;
}

void IKWeaponSystem::setElbowTargetValue(IKWeaponsPosition& handInfo, float newValue) {
    handInfo.elbowInfo.targetValue = newValue;
}

// A pair member looks only at its own side's flag and keep pose. A single weapon uses its common
// keep pose as soon as either side's flag is set. With no flag or no pose, neither the weapon nor
// currentDrawPositionTransform changes.
void IKWeaponSystem::checkWeaponSidePosition() {
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    Transform* keep = nullptr;
    if (usingDualWeapon) {
        const dualWeaponInfo& side =
            usingRightHandDualWeapon ? third.rightHandDualWeaopnInfo : third.leftHandDualWeaponInfo;
        if (side.placeWeaponOnKeepPositionSideBeforeDraw) keep = side.keepPosition.get();
    } else if (third.rightHandDualWeaopnInfo.placeWeaponOnKeepPositionSideBeforeDraw ||
               third.leftHandDualWeaponInfo.placeWeaponOnKeepPositionSideBeforeDraw) {
        keep = third.keepPosition.get();
    }
    if (!keep) return;
    currentDrawPositionTransform = keep;
    Transform& weapon = weaponTransformRef();
    weapon.setPosition(keep->position());
    weapon.setRotation(keep->rotation());
}

void IKWeaponSystem::checkDeactivateIKIfNotAiming() {
    if (!checkIfDeactivateIKIfNotAimingActive()) return;
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    Transform& weapon = weaponTransformRef();
    // Weight and target are cleared together; with a target left at 1, the weight could be raised
    // again afterwards.
    auto zero = [](IKWeaponsPosition& hand) {
        hand.HandIKWeight = hand.targetValue = 0;
        hand.elbowInfo.elbowIKWeight = hand.elbowInfo.targetValue = 0;
    };
    // The parent is set before the local pose because that pose is meant relative to the hand's
    // mount point. Without a pose the weapon is still parented, but gets no new local position or
    // rotation.
    auto placeIn = [&](IKWeaponsPosition& hand, Transform* pose) {
        if (Transform* mount = mountPointForHand(hand)) weapon.setParent(mount, false);
        if (!pose) return;
        weapon.setLocalPosition(pose->localPosition());
        weapon.setLocalRotation(pose->localRotation());
    };
    if (isUsingDualWeapon()) {
        dualWeaponInfo& side =
            usingRightHandDualWeapon ? third.rightHandDualWeaopnInfo : third.leftHandDualWeaponInfo;
        if (side.handsInfo.empty()) return;
        IKWeaponsPosition& hand = side.handsInfo[0];
        zero(hand);
        if (hand.usedToDrawWeapon) placeIn(hand, side.weaponPositionInHandForDeactivateIK.get());
        return;
    }
    for (IKWeaponsPosition& hand : third.handsInfo) {
        // Both hands lose their weights, while only the drawing hand receives the weapon.
        zero(hand);
        if (hand.usedToDrawWeapon) placeIn(hand, third.weaponPositionInHandForDeactivateIK.get());
    }
}

void IKWeaponSystem::drawRequestResets() {
    resetOtherWeaponsStates();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
}

// Starts a draw (true) or a holster (false). The carrying flag is written first because the
// started task reads it at its end to decide whether the weapon counts as carried.
void IKWeaponSystem::placeWeaponDirectlyOnDrawHand(bool state) {
    carrying = state;
    if (state) {
        checkIfSetNewAnimatorWeaponID();
        if (carrying) setWeaponParent(true);
        Transform* walk = thirdPersonWeaponInfo.walkPosition.get();
        // The pair side's own walk pose wins over the common one, which stays in use when the side
        // has none.
        if (const dualWeaponInfo* hand = currentDualWeaponInfo(); hand && hand->walkPosition)
            walk = hand->walkPosition.get();
        currentDrawPositionTransform = walk;
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
        // Any earlier movement is ended first, so that two tasks never drive the weapon's pose at
        // once.
        stopWeaponMovement();
        placeInHandMovement = startTask(placeWeaponInHandTask(true));
    } else if (carryingWeapon || moving) {
        aiming = false;
        stopWeaponMovement();
        placeInHandMovement = startTask(placeWeaponInHandTask(false));
    } else {
        stopWeaponMovement();
    }
    drawRequestResets();
    if (!state) checkIfSetNewAnimatorWeaponID();
}

// Does the actual transfer over several frames. While it runs, moving is true and carryingWeapon
// still holds the old state; both are settled in the last lines, so code that reads them midway
// sees the state before the request.
engine::Task IKWeaponSystem::placeWeaponInHandTask(bool drawing) {
    moving = true;
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    const bool dual = isUsingDualWeapon();
    if (!drawing) {
        // The hands let go onto their mount points and the weights fade to nothing.
        for (IKWeaponsPosition* hand : drawingHands()) letHandGo(*hand);
        if (dual) {
            dualWeaponInfo& side = usingRightHandDualWeapon ? third.rightHandDualWeaopnInfo
                                                            : third.leftHandDualWeaponInfo;
            if (!side.handsInfo.empty()) side.handsInfo[0].elbowInfo.targetValue = 0;
        } else {
            for (IKWeaponsPosition& hand : third.handsInfo) {
                hand.elbowInfo.targetValue = 0;
                // The free hand's hint travels with the weapon; only a hint with a place to
                // return to is moved, so it is back under that place on the next draw.
                Transform* hint = hand.elbowInfo.position.get();
                if (!hand.usedToDrawWeapon && hint && hand.elbowInfo.elbowOriginalPosition)
                    hint->setParent(&transform(), true);
            }
        }
        // These are only targets; the character's IK brings the weights down over the following
        // frames, and the loop below waits for that.
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
        // Nobody lowers the weights without the character's IK: they drop at once then.
        if (!characterIK()) setIKWeight(0, 0);
        auto handsReleased = [&] {
            // This flag can be relied on during the wait because fixedUpdate clears it only when
            // moving is false. The pair case checks just the active side's first hand; otherwise
            // both hands must be at exactly 0, so left 0 and right 0.2 means another frame.
            if (disablingDualWeapon) {
                const dualWeaponInfo& side = usingRightHandDualWeapon
                                                 ? third.rightHandDualWeaopnInfo
                                                 : third.leftHandDualWeaponInfo;
                return side.handsInfo.empty() || side.handsInfo[0].HandIKWeight <= 0;
            }
            for (const IKWeaponsPosition& hand : third.handsInfo)
                if ((hand.limb == 2 || hand.limb == 3) && hand.HandIKWeight != 0) return false;
            return true;
        };
        while (!handsReleased()) co_await engine::nextFrame();
        placingInHand = true;
        quickKeepWeaponThirdPerson();
        placingInHand = false;
    } else {
        if (Transform* parent = getDrawnParent()) setWeaponTransformParent(parent);
        if (weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(true);
        if (checkIfDeactivateIKIfNotAimingActive()) {
            // Hand IK stays off while not aiming: the weapon simply sits in the drawing hand.
            placingInHand = true;
            quickDrawWeaponThirdPerson();
            placingInHand = false;
            if (IKSystem* ik = characterIK()) {
                if (dual)
                    ik->quickDrawWeaponStateDualWeapon(&third, usingRightHandDualWeapon);
                else
                    ik->quickDrawWeaponState(&third);
            }
        } else {
            // Into the drawing hand first, then along to the walk pose with the hands on it.
            setDeactivateIKIfNotAimingState(true);
            placingInHand = true;
            quickDrawWeaponThirdPerson();
            placingInHand = false;
            // Has to run while the state is switched on, since it returns at once when the IK is
            // not to be off. It zeroes the weights and puts the weapon on its in-hand pose, which
            // is where the move to the walk pose starts.
            checkDeactivateIKIfNotAiming();
            setDeactivateIKIfNotAimingState(false);
            // Raised again after the quick draw, so that the remaining way to the walk pose counts
            // as movement whatever that call left in the flag.
            moving = true;
            for (IKWeaponsPosition* hand : drawingHands()) setHandDeactivateIKStateToDisable(*hand);
            Transform* parent = &transform();
            // The parent is this component's own transform unless a rotation point is in use; then
            // the pair side's holder comes first and the common holder second.
            if (third.useWeaponRotationPoint) {
                const dualWeaponInfo* side = currentDualWeaponInfo();
                if (side && side->useDualRotationPoint && side->weaponRotationPointHolder)
                    parent = side->weaponRotationPointHolder.get();
                else if (third.weaponRotationPointHolder)
                    parent = third.weaponRotationPointHolder.get();
            }
            // Where the component sits on the weapon object itself, the drawn parent holds it.
            if (parent == &weaponTransformRef()) parent = getDrawnParent();
            if (parent) setWeaponTransformParent(parent);
            // The free hand's hint may still hang on the weapon from the last holster, so it goes
            // home before the elbows are given weight again.
            resetElbowIKPositions();
            Transform* walk = currentDrawPositionTransform.get();
            if (walk) {
                takePose(walk);
                // The offset comes after the pose has been taken, as it adjusts the targets that
                // approach is given below.
                if (fullBodyAwarenessActive)
                    applyFBAOffset(aiming ? FBASituation::Aim : FBASituation::Walk);
                Transform& weapon = weaponTransformRef();
                // The floor keeps a zero or negative speed from breaking the division. A distance
                // of 0.5 at speed 2 gives a duration of 0.25. The distance is measured to the walk
                // pose itself, so a full-body offset does not change the duration.
                const float speed = std::max(third.drawWeaponMovementSpeed, 0.0001f);
                const float duration =
                    Vector3::distance(weapon.position(), walk->position()) / speed;
                co_await approach(weaponPositionTarget, weaponRotationTarget, duration);
            }
            // Elbows get their target only after the weapon has arrived.
            for (IKWeaponsPosition* hand : drawingHands()) hand->elbowInfo.targetValue = 1;
            if (!dual) placeHandsOnWeapon(true);
        }
    }
    moving = false;
    // From here on the weapon counts as carried or not, following the request. After a holster it
    // is also unparented and the hand IK pause is lifted.
    carryingWeapon = carrying;
    if (!carryingWeapon) {
        setWeaponParent(false);
        IKPausedOnHandsActive = false;
    }
}
