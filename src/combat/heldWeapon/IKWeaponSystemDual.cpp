// A held weapon as one of a dual pair, and the change between a two-hand and a one-hand grip:
// the free hand lets go or takes hold again while the weapon moves to the matching carry pose.
#include <algorithm>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Keeps the pair flags of a held weapon and its firearm component equal, answers which draw style
// applies, and changes the grip between one and two hands. A grip change first marks each hand as
// holding or free, then stops the running movement and starts a task that sets the hand targets
// and moves the weapon to the carry pose. Both tasks pass the pose through weaponPositionTarget
// and weaponRotationTarget, so only one may run at a time. Where the hand IK is off while not
// aiming, just the flags change and no task starts.
void IKWeaponSystem::setUsingDualWeaponState(bool state) {
    usingDualWeapon = state;
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->setUsingDualWeaponState(state);
}

// Also called for a one-hand grip of a single weapon, where it records which hand keeps hold.
void IKWeaponSystem::setUsingRightHandDualWeaponState(bool state) {
    usingRightHandDualWeapon = state;
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->setUsingRightHandDualWeaponState(state);
}

// The side is picked by usingRightHandDualWeapon alone, without checking that the weapon is in a
// pair. The manager's force flag can turn the quick way on but not off.
bool IKWeaponSystem::isQuickDrawKeepDualWeaponActive() const {
    const dualWeaponInfo& hand = usingRightHandDualWeapon
                                     ? thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                                     : thirdPersonWeaponInfo.leftHandDualWeaponInfo;
    const playerWeaponsManager* manager = weaponsManager.get();
    return hand.useQuickDrawKeepWeapon ||
           (manager && manager->forceWeaponToUseQuickDrawKeepWeaponActive);
}

bool IKWeaponSystem::isUseDrawKeepWeaponAnimationActive() const {
    const playerWeaponsManager* manager = weaponsManager.get();
    // Checked first, so a pair or the ignore flag rules out the animation even where it is enabled
    // for all weapons. In full-body awareness the third-person setting is not consulted.
    if (manager && (manager->ignoreUseDrawKeepWeaponAnimation || manager->usingDualWeapon))
        return false;
    if (fullBodyAwarenessActive)
        return (manager && manager->useDrawKeepWeaponAnimationOnAllWeaponsOnFBA) ||
               firstPersonWeaponInfo.useDrawKeepWeaponAnimation;
    return thirdPersonWeaponInfo.useDrawKeepWeaponAnimation;
}

void IKWeaponSystem::fixedUpdate() {
    if (weaponUpdateActive) {
        if (!startInitialized) setInitialWeaponState();
        updateWeaponState();
        // Updates go on for five seconds after the last activity: with a last time of 10 they stop
        // once the clock passes 15.
        if (!currentWeapon && engine::Time::time() > lastTimeWeaponActive + 5)
            stopActivateWeaponUpdate();
    }
    // Stands outside the update block so that it also clears when updates are off. Waiting for
    // moving to end matters because placeWeaponInHandTask reads the flag while it waits for the
    // hands.
    if (disablingDualWeapon && !moving) disablingDualWeapon = false;
}

void IKWeaponSystem::setWeaponConfiguredAsDualWeaponState(bool state,
                                                          const std::string& newWeaponName) {
    // Must precede the assignment below, or the previous state would be lost. Two calls with the
    // same state leave both fields equal.
    weaponConfiguredAsDualWeaponPreviously = weaponConfiguredAsDualWeapon;
    weaponConfiguredAsDualWeapon = state;
    linkedDualWeaponName = newWeaponName;
}

// Returns null outside a pair, so callers test it before use. The pointer refers into this
// component's own record and is not to be freed.
const IKWeaponSystem::dualWeaponInfo* IKWeaponSystem::currentDualWeaponInfo() const {
    if (!isUsingDualWeapon()) return nullptr;
    return usingRightHandDualWeapon ? &thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                                    : &thirdPersonWeaponInfo.leftHandDualWeaponInfo;
}

// The hand marked as drawing the weapon keeps it and decides the side; right is chosen only if
// that hand's limb is 3.
void IKWeaponSystem::setCurrentWeaponAsOneHandWield() {
    IKWeaponInfo& info = thirdPersonWeaponInfo;
    bool rightHand = false;
    for (IKWeaponsPosition& hand : info.handsInfo) {
        if (hand.usedToDrawWeapon) {
            hand.transformFollowByHand = hand.position;
            if (hand.limb == 3) rightHand = true;
        } else {
            // The free hand lets go and counts as placed.
            hand.ignoreIKWeight = true;
            hand.handInPositionToAim = true;
        }
    }
    usingWeaponAsOneHandWield = info.usingWeaponAsOneHandWield = true;
    setUsingRightHandDualWeaponState(rightHand);
    // A weapon carried in the hand without IK stays where it is.
    if (checkIfDeactivateIKIfNotAimingActive()) return;
    info.usedOnRightHand = rightHand;
    info.dualWeaponActive = true;
    stopWeaponMovement();
    weaponMovement = startTask(setCurrentWeaponAsOneHandWieldCoroutine(rightHand));
}

// Full-body awareness places the carry pose by the walk offsets.
void IKWeaponSystem::applyWalkOffsetToTarget() {
    if (!fullBodyAwarenessActive) return;
    if (overrideFBAValuesForOffset) {
        // Overriding replaces the pose, otherwise the offset is added. With a pose at (0.1, 0, 0)
        // and an offset of (0, 0.05, 0), the target is (0, 0.05, 0) in the first case and (0.1,
        // 0.05, 0) in the second.
        weaponPositionTarget = currentFBAWalkPositionOffset;
        weaponRotationTarget = Quaternion::euler(currentFBAWalkRotationOffset);
    } else {
        weaponPositionTarget = weaponPositionTarget + currentFBAWalkPositionOffset;
        weaponRotationTarget =
            weaponRotationTarget * Quaternion::euler(currentFBAWalkRotationOffset);
    }
}

engine::Task IKWeaponSystem::setCurrentWeaponAsOneHandWieldCoroutine(bool rightHand) {
    moving = true;
    setHandsIKTargetValue(rightHand ? 0 : 1, rightHand ? 1 : 0);
    setElbowsIKTargetValue(rightHand ? 0 : 1, rightHand ? 1 : 0);
    // Gives the free hand time to let go before the weapon starts to move away from it.
    co_await engine::waitForSeconds(0.2f);
    const IKWeaponInfo& info = thirdPersonWeaponInfo;
    const dualWeaponInfo& hand =
        rightHand ? info.rightHandDualWeaopnInfo : info.leftHandDualWeaponInfo;
    currentDrawPositionTransform = hand.walkPosition;
    // The move to the carry pose runs on; the grip change itself is over.
    moving = false;
    Transform* pose = hand.walkPosition.get();
    if (!pose) co_return;
    weaponPositionTarget = pose->localPosition();
    weaponRotationTarget = pose->localRotation();
    applyWalkOffsetToTarget();
    co_await moveToTargetTask(info.changeOneOrTwoHandWieldSpeed);
}

void IKWeaponSystem::setCurrentWeaponAsTwoHandsWield() {
    IKWeaponInfo& info = thirdPersonWeaponInfo;
    const bool handsOffWhenNotAiming = checkIfDeactivateIKIfNotAimingActive();
    for (IKWeaponsPosition& hand : info.handsInfo)
        if (!hand.usedToDrawWeapon) {
            hand.ignoreIKWeight = false;
            // Cleared only if the task below will run, since that task sets it back to true at its
            // end. With the hand IK off the method returns before starting it, and the flag would
            // stay false.
            if (!handsOffWhenNotAiming) hand.handInPositionToAim = false;
            hand.transformFollowByHand = hand.position;
        }
    setUsingRightHandDualWeaponState(false);
    usingWeaponAsOneHandWield = info.usingWeaponAsOneHandWield = false;
    info.dualWeaponActive = info.usedOnRightHand = false;
    if (handsOffWhenNotAiming) return;
    stopWeaponMovement();
    weaponMovement = startTask(setCurrentWeaponAsTwoHandWieldCoroutine(usingRightHandDualWeapon));
}

// The grip hand does not change the two-hand carry pose.
engine::Task IKWeaponSystem::setCurrentWeaponAsTwoHandWieldCoroutine(bool) {
    moving = true;
    IKWeaponInfo& info = thirdPersonWeaponInfo;
    Transform& weapon = weaponTransformRef();
    currentDrawPositionTransform = info.walkPosition;
    // Without a walk pose the move is skipped, but the hands still take hold afterwards.
    if (Transform* pose = info.walkPosition.get()) {
        weaponPositionTarget = pose->localPosition();
        weaponRotationTarget = pose->localRotation();
        checkIfAddFBAWalkPositionOffset();
        applyWalkOffsetToTarget();
        const Vector3 startPosition = weapon.localPosition();
        const Quaternion startRotation = weapon.localRotation();
        // Speed is the share of the way covered per second, whatever the distance: 4 means a
        // quarter of a second. Because t is capped at 1, the last step lands exactly on the
        // target.
        const float speed = std::max(info.changeOneOrTwoHandWieldSpeed, 0.0001f);
        float t = 0;
        while (t < 1) {
            t = std::min(t + engine::Time::deltaTime() * speed, 1.0f);
            weapon.setLocalPosition(Vector3::lerp(startPosition, weaponPositionTarget, t));
            weapon.setLocalRotation(Quaternion::slerp(startRotation, weaponRotationTarget, t));
            co_await engine::nextFrame();
        }
    }
    // The free hand takes hold only now that the weapon has reached its pose, and moving stays
    // true until then.
    setHandsIKTargetValue(1, 1);
    setElbowsIKTargetValue(1, 1);
    for (IKWeaponsPosition& hand : info.handsInfo) hand.handInPositionToAim = true;
    moving = false;
}
