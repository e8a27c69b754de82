// The weapon hands' travel along a weapon's draw path: drawing walks each hand's waypoints from
// where the animation holds it to its grip, putting away walks them back. The drawing hand
// reaching the weapon tells the weapons manager that the weapon may move on into the hands.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

using IKWeaponsPosition = IKWeaponSystem::IKWeaponsPosition;

// A dual record keeps its hand in entry 0. The list may be empty, so callers have to test for
// null.
IKWeaponsPosition* firstHandOf(IKWeaponSystem::dualWeaponInfo& info) {
    return info.handsInfo.empty() ? nullptr : &info.handsInfo.front();
}

}  // namespace

void IKSystem::setIKWeaponState(bool state, IKWeaponInfo* IKPositions, bool useHandToDrawWeapon,
                                const std::string& weaponName) {
    // The record and its weapon object are stored together and before every return, so a null call
    // clears both and later passes can tell when the weapon is gone.
    IKWeaponsSettings = IKPositions;
    IKWeaponsSettingsOwner = IKPositions ? IKPositions->weapon : Ref<SceneObject>();
    if (!IKPositions) return;
    const Ref<SceneObject> owner = IKPositions->weapon;
    // A weapon drawn and kept by a character animation moves no hand.
    if (playerWeaponsManager* weapons = weaponsManager.get())
        if (weapons->isUseDrawKeepWeaponAnimationActiveOnCurrentWeapon() &&
            !weapons->ignoreUseDrawKeepWeaponAnimation && !weapons->usingDualWeapon) {
            // No hand task runs in this case, so the manager is told at once; otherwise the weapon
            // would go on waiting for a hand to arrive.
            if (state) weapons->weaponReadyToMove();
            return;
        }
    // Stopping the earlier movement first keeps two tasks from steering the same hand. A drawn
    // hand gets target 1 now, so its weight fades in while it travels; a kept hand holds its
    // target until its way back is done.
    auto start = [&](IKWeaponsPosition& hand, bool keeping, bool deactivate) {
        stopIKWeaponHandMovementCoroutine(&hand);
        if (!keeping) hand.targetValue = 1;
        hand.handMovementCoroutine =
            startTask(moveThroughWaypoints(&hand, keeping, deactivate, IKPositions->usedOnRightHand,
                                           IKPositions->useQuickDrawKeepWeapon, weaponName, owner));
    };
    if (state) {
        usingWeapons = true;
        const bool deactivate = checkIfDeactivateIKIfNotAimingActive(IKPositions);
        // A hand whose IK is off while not aiming does not clear disableWeapons when it arrives,
        // so a fade-out left over from before is cancelled here.
        if (deactivate) disableWeapons = false;
        if (usingDualWeapon) {
            IKWeaponSystem::dualWeaponInfo& info = IKPositions->usedOnRightHand
                                                       ? IKPositions->rightHandDualWeaopnInfo
                                                       : IKPositions->leftHandDualWeaponInfo;
            if (IKWeaponsPosition* hand = firstHandOf(info)) start(*hand, false, deactivate);
            return;
        }
        // One call moves just the hands whose usedToDrawWeapon matches the argument, so the
        // drawing hand and the supporting hand are started by separate calls. Crouching and
        // full-body awareness are weighed again inside the task.
        for (IKWeaponsPosition& hand : IKPositions->handsInfo)
            if (hand.usedToDrawWeapon == useHandToDrawWeapon)
                start(hand, false, IKPositions->deactivateIKIfNotAiming);
        return;
    }
    if (usingDualWeapon) return;
    for (IKWeaponsPosition& hand : IKPositions->handsInfo) {
        // The drawing hand has not reached the weapon yet, so it has no path to walk back. It
        // fades out from where it is, say from weight 0.6 to 0, and its grabbing ID returns to 0.
        if (hand.usedToDrawWeapon && !hand.handInPositionToAim) {
            stopIKWeaponHandMovementCoroutine(&hand);
            hand.targetValue = 0;
            disableWeapons = true;
            if (hand.useGrabbingHandID) setGrabbingHandState(0, hand.limb == 3);
        } else {
            start(hand, true, false);
        }
    }
    // Cleared at once, while the hands may still be on their way back.
    IKPositions->handsInPosition = false;
}

engine::Task IKSystem::moveThroughWaypoints(IKWeaponsPosition* IKWeapon, bool keepingWeapon,
                                            bool deactivateIKIfNotAiming,
                                            bool isUsedOnDualRightHand, bool useQuickDrawKeepWeapon,
                                            std::string weaponName, Ref<SceneObject> owner) {
    // The hand record lives in its weapon: it is touched only while that weapon exists.
    auto alive = [&owner] { return !owner.lifeBlock() || owner.get(); };
    // The name and the owner are taken by value because the task outlives the call that started
    // it; references could dangle after the first wait.
    if (!IKWeapon) co_return;
    const playerController* controller = playerControllerManager.get();
    // Decided once, at the start: full-body awareness wins over crouching, and a change of either
    // during the travel is not noticed.
    const bool deactivate = fullBodyAwarenessActive
                                ? false
                                : deactivateIKIfNotAiming || (controller && controller->crouching);
    // A hand that does not hold the weapon walks no path, but if it counts as the drawing hand it
    // still has to tell the manager, or the weapon would not move on.
    if (!IKWeapon->handUsedInWeapon) {
        IKWeapon->handInPositionToAim = !keepingWeapon;
        if (keepingWeapon) disableWeapons = true;
        if (!keepingWeapon && IKWeapon->usedToDrawWeapon)
            if (playerWeaponsManager* weapons = weaponsManager.get()) {
                if (weapons->usingDualWeapon)
                    weapons->dualWeaponReadyToMove(isUsedOnDualRightHand);
                else
                    weapons->weaponReadyToMove();
            }
        checkHandsInPosition(true);
        co_return;
    }
    // Working on a copy leaves the weapon's own waypoint order intact. Keeping reverses it and
    // drops the point nearest the grip: A, B, C becomes B, A.
    std::vector<Ref<Transform>> path = IKWeapon->wayPoints;
    if (keepingWeapon) {
        std::reverse(path.begin(), path.end());
        if (!path.empty()) path.erase(path.begin());
    }
    Transform* follower = IKWeapon->waypointFollower.get();
    Transform* handBone = IKWeapon->handTransform.get();
    // Starting the follower at the hand bone keeps the IK goal from jumping when the hand begins
    // to follow it.
    if (follower && handBone) {
        follower->setPosition(handBone->position());
        follower->setRotation(handBone->rotation());
    }
    if (follower) IKWeapon->transformFollowByHand = follower;
    // A quick draw skips the path for the drawing hand, and a supporting hand whose IK is off
    // while not aiming skips it too. The closing steps below still run.
    const bool skip = (useQuickDrawKeepWeapon && IKWeapon->usedToDrawWeapon) ||
                      (deactivate && !IKWeapon->usedToDrawWeapon);
    if (!skip && follower)
        for (const Ref<Transform>& point : path) {
            Transform* waypoint = point.get();
            if (!waypoint) continue;
            const float speed = IKWeapon->handMovementSpeed > 0 ? IKWeapon->handMovementSpeed : 1;
            // The lower bound keeps dt / duration finite when the follower already stands on the
            // waypoint. With 0.6 units at speed 3 the leg takes 0.2 s.
            const float duration = std::max(
                Vector3::distance(follower->position(), waypoint->position()) / speed, 1e-4f);
            float t = 0, timer = 0;
            bool reached = false;
            while (!reached) {
                const float dt = engine::Time::deltaTime();
                t += dt / duration;
                // Each blend starts from the follower's current place, not from the start of the
                // leg, so it runs ahead of a linear move. With t at 0.25, 0.5, 0.75 and 1, the
                // distance left is 75%, 37.5%, about 9% and 0.
                follower->setPosition(Vector3::lerp(follower->position(), waypoint->position(),
                                                    std::clamp(t, 0.0f, 1.0f)));
                follower->setRotation(Quaternion::slerp(follower->rotation(), waypoint->rotation(),
                                                        std::clamp(t, 0.0f, 1.0f)));
                timer += dt;
                const Transform* bone = IKWeapon->handTransform.get();
                const bool rotated =
                    Quaternion::angle(follower->rotation(), waypoint->rotation()) < 0.02f;
                const bool placed =
                    !bone || Vector3::distance(bone->position(), waypoint->position()) < 0.02f;
                // The bone moves only as far as its IK weight lets it, so it may not get within
                // 0.02 of the waypoint. The time limit ends the leg anyway, after 0.7 s for a 0.2
                // s leg.
                reached = (rotated && placed) || timer > duration + 0.5f;
                if (!reached) {
                    co_await engine::NextFrame{};
                    // The weapon may have been destroyed during the wait, and its hand record with
                    // it, so this test comes before the record is touched again.
                    if (!alive()) co_return;
                }
            }
        }
    if (!alive()) co_return;
    if (keepingWeapon) {
        IKWeapon->handInPositionToAim = false;
        IKWeapon->targetValue = 0;
        const playerWeaponsManager* weapons = weaponsManager.get();
        // disableWeapons is shared by the whole hub. Raising it for a weapon that has already been
        // replaced would fade out the hands of the new one.
        if (weapons && (weapons->isPlayerUsingWeapon(weaponName) || weapons->usingDualWeapon))
            disableWeapons = true;
        IKWeapon->elbowInfo.targetValue = 0;
    } else {
        // From here the goal is the grip itself, so the hand stays on the weapon as it moves.
        IKWeapon->transformFollowByHand = IKWeapon->position;
        IKWeapon->handInPositionToAim = true;
        if (IKWeapon->usedToDrawWeapon) {
            // The hand holds the weapon: it may move on, into the hand or along its path.
            if (playerWeaponsManager* weapons = weaponsManager.get()) {
                if (weapons->usingDualWeapon) {
                    if (useQuickDrawKeepWeapon)
                        weapons->dualWeaponReadyToMoveDirectlyOnDrawHand(isUsedOnDualRightHand);
                    else
                        weapons->dualWeaponReadyToMove(isUsedOnDualRightHand);
                } else if (useQuickDrawKeepWeapon) {
                    weapons->weaponReadyToMoveDirectlyOnDrawHand();
                } else {
                    weapons->weaponReadyToMove();
                }
            }
        } else {
            IKWeapon->elbowInfo.targetValue = 1;
        }
        // The supporting hand settles the outcome: either both its weights fade out again because
        // hand IK is off for now, or a pending fade-out is cancelled.
        if (!IKWeapon->usedToDrawWeapon) {
            if (deactivate)
                IKWeapon->targetValue = IKWeapon->elbowInfo.targetValue = 0;
            else
                disableWeapons = false;
        }
        checkHandsInPosition(true);
    }
    checkGrabbingHandsState(!keepingWeapon, IKWeapon->useGrabbingHandID, IKWeapon->grabbingHandID,
                            IKWeapon->limb == 3);
}
