// Drawing and holstering in third person: the weapon travels along its keep path between the
// holster pose and the walk pose, one approach step per waypoint.
#include <algorithm>
#include <utility>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// Approaches a local pose: each frame t grows by the frame time over the duration and the weapon
// blends toward the target; the step ends close to the target (0.2 degrees, 0.01 m) or once the
// duration plus one second has passed.
engine::Task IKWeaponSystem::approach(Vector3 position, Quaternion rotation, float duration) {
    Transform& weapon = weaponTransformRef();
    // The goal is also published in the members, so they name the waypoint the weapon is heading
    // for at the moment and not the end of the whole path.
    weaponPositionTarget = position;
    weaponRotationTarget = rotation;
    // A waypoint at the weapon's own position gives a duration of 0, and the floor keeps the
    // division below valid. Such a step brings t past 1 in any ordinary frame.
    const float d = std::max(duration, 0.0001f);
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        t += dt / d;
        weapon.setLocalPosition(Vector3::slerp(weapon.localPosition(), position, t));
        weapon.setLocalRotation(Quaternion::slerp(weapon.localRotation(), rotation, t));
        elapsed += dt;
        const bool arrived = Quaternion::angle(weapon.localRotation(), rotation) < 0.2f &&
                             Vector3::distance(weapon.localPosition(), position) < 0.01f;
        // The time limit guarantees that the caller's path goes on even if a pose is not reached.
        // A step planned for 0.2 seconds is given up after 1.2.
        if (arrived || elapsed > d + 1) break;
        co_await engine::nextFrame();
    }
}

// The IK component is looked up on the manager's object at each call, so nothing cached can go
// stale. Without a manager the result is null, and so callers test it.
IKSystem* IKWeaponSystem::characterIK() const {
    const playerWeaponsManager* manager = weaponsManager.get();
    return manager ? manager->sceneObject().getComponent<IKSystem>() : nullptr;
}

// Taking hold switches the character's IK to this weapon's third-person record. Letting go happens
// only while the IK still works with that same record; otherwise holstering this weapon would pull
// the hands off another one drawn in the meantime.
void IKWeaponSystem::placeHandsOnWeapon(bool state) {
    IKSystem* ik = characterIK();
    if (!ik) return;
    if (state)
        ik->quickDrawWeaponState(&thirdPersonWeaponInfo);
    else if (ik->IKWeaponsSettings == &thirdPersonWeaponInfo && ik->isUsingWeapons()) {
        // The targets drop to zero and the hands stop counting as in position before the IK is
        // told to put the weapon away.
        for (IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo) {
            ik->setIKHandTargetValue(&hand, 0);
            hand.elbowInfo.targetValue = 0;
            hand.handInPositionToAim = false;
        }
        ik->quickKeepWeaponState();
    }
}

// Callers use this before starting a movement or setting a pose directly, so that a single task
// owns the weapon transform. The moving flag is not cleared here, and a stopped task cannot do it
// either; the quick draw, the quick holster and stopEditAttachment therefore clear it themselves.
void IKWeaponSystem::stopWeaponMovement() {
    stopTask(weaponMovement);
    // A stop that comes from within the placing in the hand must not end that very movement.
    if (!placingInHand) stopTask(placeInHandMovement);
    // A running sway reset stops with the movement.
    if (resetingWeaponSwayValue) {
        stopTask(weaponMeshMovement);
        resetingWeaponSwayValue = false;
    }
    // A recoil cut short here has no later step that would clear its flag.
    weaponOnRecoil = false;
}

void IKWeaponSystem::setWeaponTransformParent(Transform* newParent) {
    weaponTransformRef().setParent(newParent, true);
}

// The path is returned by value, so the holster can reverse its copy without turning the
// configured path around for the next draw.
std::vector<Ref<Transform>> IKWeaponSystem::activeKeepPath() const {
    // One of a pair travels along its hand's path where it has one.
    if (const dualWeaponInfo* hand = currentDualWeaponInfo(); hand && !hand->keepPath.empty())
        return hand->keepPath;
    return thirdPersonWeaponInfo.keepPath;
}

// With countPreviousPair, a weapon that has already left its pair still gets the pose of the hand
// it was used in. A hand without a walk pose falls back to the shared one, and the result may
// still be null.
Transform* IKWeaponSystem::activeWalkPose(bool countPreviousPair) const {
    const IKWeaponInfo& third = thirdPersonWeaponInfo;
    const dualWeaponInfo* hand = currentDualWeaponInfo();
    if (!hand && countPreviousPair && weaponConfiguredAsDualWeaponPreviously)
        hand = usingRightHandDualWeapon ? &third.rightHandDualWeaopnInfo
                                        : &third.leftHandDualWeaponInfo;
    if (hand && hand->walkPosition) return hand->walkPosition.get();
    return third.walkPosition.get();
}

// The holster asks with countPreviousPair set, so a weapon split from its pair a moment ago
// returns to its own side and not to the shared holster pose.
Transform* IKWeaponSystem::activeKeepPose(bool countPreviousPair) const {
    const IKWeaponInfo& third = thirdPersonWeaponInfo;
    const dualWeaponInfo* hand = currentDualWeaponInfo();
    if (!hand && countPreviousPair && weaponConfiguredAsDualWeaponPreviously)
        hand = usingRightHandDualWeapon ? &third.rightHandDualWeaopnInfo
                                        : &third.leftHandDualWeaponInfo;
    if (hand && hand->keepPosition) return hand->keepPosition.get();
    return third.keepPosition.get();
}

void IKWeaponSystem::drawOrKeepWeaponThirdPerson(bool state) {
    // Two flags are at work: carrying is the wanted state and changes at once, while
    // carryingWeapon follows when the movement has finished. During a draw the first is already
    // true and the second still false.
    carrying = state;
    if (state) {
        checkIfSetNewAnimatorWeaponID();
        if (carrying) setWeaponParent(true);
        currentKeepPath = activeKeepPath();
        stopWeaponMovement();
        weaponMovement = startTask(drawOrKeepWeaponTask(true));
    } else if (carryingWeapon || moving) {
        inverseKeepPath = activeKeepPath();
        // Paths are stored in draw order, so waypoints A, B, C are visited as C, B, A on the way
        // to the holster.
        std::reverse(inverseKeepPath.begin(), inverseKeepPath.end());
        currentKeepPath = inverseKeepPath;
        // Must be false before the task runs, since its closing holster steps are skipped while
        // aiming.
        aiming = false;
        stopWeaponMovement();
        weaponMovement = startTask(drawOrKeepWeaponTask(false));
    } else {
        stopWeaponMovement();
    }
    drawRequestResets();
    setLastTimeMoved();
    // The draw updates the animator's weapon before its movement starts; the holster does so here,
    // after its task has been started.
    if (!state) checkIfSetNewAnimatorWeaponID();
}

// Runs one draw or holster from start to end. The stages depend on their order: parents are set
// before local poses are approached, the path is chosen before it is walked, and the final flags
// change after the last approach. Stopping the task midway skips the rest, so whoever stops it has
// to set the flags.
engine::Task IKWeaponSystem::drawOrKeepWeaponTask(bool drawing) {
    // 1. The way of this movement is fixed for its whole length.
    moving = true;
    const bool animated = isUseDrawKeepWeaponAnimationActive();
    const bool handsOff = checkIfDeactivateIKIfNotAimingActive();
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    Transform& weapon = weaponTransformRef();
    // Null here means the weapon uses the shared set of both hands; otherwise elbows, path and
    // curve below come from the one hand's record.
    dualWeaponInfo* pairHand = isUsingDualWeapon()
                                   ? (usingRightHandDualWeapon ? &third.rightHandDualWeaopnInfo
                                                               : &third.leftHandDualWeaponInfo)
                                   : nullptr;
    // The hands let go as a path or curve holster leaves them (the animated way hands the
    // weapon over itself).
    if (!drawing && !animated) placeHandsOnWeapon(false);
    // 2. Out of the holster into the hands' parent, the mesh shown and the ammunition panel
    // beside the weapon.
    if (drawing) {
        if (Transform* parent = getDrawnParent(); !animated && parent)
            setWeaponTransformParent(parent);
        if (playerWeaponSystem* firearm = weaponSystemManager.get()) {
            // A holstered weapon may have been hidden, so its mesh is switched on before the first
            // visible step.
            firearm->enableOrDisableWeaponMesh(true);
            firearm->changeHUDPosition(true);
        }
    }
    // 3. With hand IK off while not aiming the weapon takes its one-hand path.
    const bool oneHandPath = handsOff || IKPausedOnHandsActive;
    if (oneHandPath) {
        std::vector<Ref<Transform>> path = pairHand && !pairHand->deactivateIKDrawPath.empty()
                                               ? pairHand->deactivateIKDrawPath
                                               : third.deactivateIKDrawPath;
        if (!drawing) {
            // The one-hand path is also stored in draw order and is reversed for the holster, like
            // the normal one.
            std::reverse(path.begin(), path.end());
            for (IKWeaponsPosition* hand : drawingHands()) setHandDeactivateIKStateToDisable(*hand);
            // Where the component is the weapon itself, the hands' parent holds it.
            Transform* holder = &transform() == &weapon ? getDrawnParent() : &transform();
            if (holder) setWeaponTransformParent(holder);
        }
        // Replaces the path the caller prepared. This must happen before stage 6, which walks
        // currentKeepPath.
        currentKeepPath = std::move(path);
    }
    // 4. Elbows.
    if (drawing) {
        resetElbowIKPositions();
    } else if (pairHand) {
        // A weapon of a pair is held by one hand, whose entry is the first in its list.
        if (!pairHand->handsInfo.empty()) pairHand->handsInfo[0].elbowInfo.targetValue = 0;
    } else {
        for (IKWeaponsPosition& hand : third.handsInfo) {
            hand.elbowInfo.targetValue = 0;
            Transform* hint = hand.elbowInfo.position.get();
            if (!hand.usedToDrawWeapon && hint && hand.elbowInfo.elbowOriginalPosition)
                hint->setParent(&transform(), true);
        }
    }
    // 5. The curve of the active set.
    useBezierCurve = pairHand ? pairHand->useBezierCurve : third.useBezierCurve;
    if (useBezierCurve) {
        // The curve routine receives nothing but the direction, so the settings of the active set
        // are put into the members before it is called.
        spline = pairHand ? pairHand->spline : third.spline;
        bezierDuration = pairHand ? pairHand->bezierDuration : third.bezierDuration;
        lookDirectionSpeed = pairHand ? pairHand->lookDirectionSpeed : third.lookDirectionSpeed;
    }
    // 6. Curve, path or animation.
    const float speed = std::max(third.drawWeaponMovementSpeed, 0.0001f);
    // The animation has priority over the curve and the curve over the path. A curve that is
    // switched on but has no spline falls through to the waypoints.
    if (animated) {
        co_await animatedDrawOrKeep(drawing, handsOff);
    } else if (useBezierCurve && spline) {
        co_await bezierDrawOrKeep(drawing);
    } else {
        for (const Ref<Transform>& waypoint : currentKeepPath) {
            if (!waypoint) continue;
            // Measured from where the weapon is now, so a reversed movement starts from its
            // present place and not from the beginning of the path. A stretch of 0.6 at speed 3
            // takes 0.2 seconds.
            const float duration =
                Vector3::distance(weapon.position(), waypoint->position()) / speed;
            co_await approach(waypoint->localPosition(), waypoint->localRotation(), duration);
        }
        // The draw ends on the walk pose of the active set, where the path does not end there
        // already (one of a pair goes to its own hand's walk pose).
        Transform* walk = drawing && !oneHandPath ? activeWalkPose(false) : nullptr;
        // Compares the last waypoint with the walk pose by identity. Where they are the same
        // transform, the weapon is already there and a second approach is left out.
        if (walk && (currentKeepPath.empty() || currentKeepPath.back().get() != walk)) {
            const float duration = Vector3::distance(weapon.position(), walk->position()) / speed;
            co_await approach(walk->localPosition(), walk->localRotation(), duration);
        }
        if (drawing && fullBodyAwarenessActive) {
            // In full-body awareness the draw ends on the carry offset itself (the crouch one
            // while crouching).
            checkIfAddFBAWalkPositionOffset();
            checkIfAddFBACrouchPositionOffset();
            const bool crouching = characterCrouching();
            const Vector3 offset =
                crouching ? currentFBACrouchPositionOffset : currentFBAWalkPositionOffset;
            const Vector3 angles =
                crouching ? currentFBACrouchRotationOffset : currentFBAWalkRotationOffset;
            // The offset is a local pose, so the distance is measured in local space too, unlike
            // the waypoints above. It replaces the walk pose here and is not added to it.
            const float duration = Vector3::distance(weapon.localPosition(), offset) / speed;
            co_await approach(offset, Quaternion::euler(angles), duration);
        }
    }
    // 7. The end.
    std::vector<IKWeaponsPosition*> hands = drawingHands();
    if (drawing) {
        for (IKWeaponsPosition* hand : hands) hand->elbowInfo.targetValue = 1;
    } else if (!animated && !aiming) {
        // The holster becomes the parent before the keep pose is read, because approach works with
        // local values relative to the current parent.
        if (Transform* parent = getHolsterParent()) setWeaponTransformParent(parent);
        currentDrawPositionTransform = activeKeepPose(true);
        if (Transform* keep = currentDrawPositionTransform.get()) {
            const float duration = Vector3::distance(weapon.position(), keep->position()) / speed;
            co_await approach(keep->localPosition(), keep->localRotation(), duration);
        }
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
        // Cleared after activeKeepPose has read it; an earlier reset could send the weapon to the
        // shared holster pose.
        if (pairHand) weaponConfiguredAsDualWeaponPreviously = false;
        for (IKWeaponsPosition* hand : hands) {
            hand->handInPositionToAim = false;
            // The follower is first moved to the hand's present grip and then made the target, so
            // the hand does not jump when the target changes.
            if (Transform* follower = hand->waypointFollower.get(); follower && hand->position)
                follower->setPositionAndRotation(hand->position->position(),
                                                 hand->position->rotation());
            hand->transformFollowByHand = hand->waypointFollower;
        }
        // The record no longer counts its hands as holding the weapon (the fire gate reads it).
        if (IKSystem* ik = characterIK()) ik->checkHandsInPosition(false);
        checkWeaponSidePosition();
    }
    moving = false;
    // Copies the wanted state, so from here on both flags agree.
    carryingWeapon = carrying;
    if (carryingWeapon && !pairHand && !animated) placeHandsOnWeapon(true);
    if (carryingWeapon && usingWeaponAsOneHandWield) {
        // A weapon wielded with one hand has no second hand to wait for, so all hands are marked
        // as in position and the IK is told the same.
        for (IKWeaponsPosition& hand : third.handsInfo) hand.handInPositionToAim = true;
        if (IKSystem* ik = characterIK()) ik->checkHandsInPosition(true);
    }
    // Hiding waits until the weapon lies in the holster; done earlier, it would vanish from the
    // hand.
    if (!carryingWeapon && hideWeaponIfKeptInThirdPerson && weaponSystemManager)
        weaponSystemManager->enableOrDisableWeaponMesh(false);
    if ((handsOff || IKPausedOnHandsActive) && carryingWeapon) {
        // The draw needed the hands' IK for its movement. Now that the weapon is out, the drawing
        // hands let go and the weights return to zero until the next aim.
        for (IKWeaponsPosition* hand : drawingHands()) letHandGo(*hand);
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
    }
    if (!carryingWeapon) {
        setWeaponParent(false);
        // A pause of the hand IK lasts no longer than the weapon is out, so the next draw starts
        // without it.
        IKPausedOnHandsActive = false;
    }
    setLastTimeMoved();
}

// Reaches the end state of a draw within one call. Running movements are stopped first, since a
// task still blending would overwrite the pose set here in the next frame.
void IKWeaponSystem::quickDrawWeaponThirdPerson() {
    stopWeaponMovement();
    carrying = true;
    checkIfSetNewAnimatorWeaponID();
    setWeaponParent(true);
    currentKeepPath = thirdPersonWeaponInfo.keepPath;
    Transform& weapon = weaponTransformRef();
    // The parent has to be right before the walk pose is written, because that pose is local. If
    // there is no walk pose, the local pose is left as it is.
    if (Transform* parent = getDrawnParent()) setWeaponTransformParent(parent);
    Transform* walk = activeWalkPose(false);
    currentDrawPositionTransform = walk;
    checkIfAddFBAWalkPositionOffset();
    checkIfAddFBACrouchPositionOffset();
    if (walk) {
        weapon.setLocalPosition(walk->localPosition());
        weapon.setLocalRotation(walk->localRotation());
        weaponPositionTarget = walk->localPosition();
        weaponRotationTarget = walk->localRotation();
    }
    if (fullBodyAwarenessActive) {
        // Aimed or carried, the offsets place the weapon at once; crouched, they only move the
        // target the crouch movement heads for.
        auto offsetPose = [&](Vector3 position, Quaternion rotation, Vector3 offset,
                              Vector3 angles) -> std::pair<Vector3, Quaternion> {
            // With the override, the offset is the whole pose; otherwise it is added to it. A pose
            // at (0.1, 0, 0.3) with offset (0, 0.05, 0) becomes (0.1, 0.05, 0.3), or just (0,
            // 0.05, 0) with the override.
            if (overrideFBAValuesForOffset) return {offset, Quaternion::euler(angles)};
            return {position + offset, rotation * Quaternion::euler(angles)};
        };
        if (aiming || !characterCrouching()) {
            const auto [p, r] =
                aiming ? offsetPose(weapon.localPosition(), weapon.localRotation(),
                                    currentFBAAimPositionOffset, currentFBAAimRotationOffset)
                       : offsetPose(weapon.localPosition(), weapon.localRotation(),
                                    currentFBAWalkPositionOffset, currentFBAWalkRotationOffset);
            weapon.setLocalPosition(p);
            weapon.setLocalRotation(r);
        } else {
            // Starts from the target members, which hold the walk pose from above, and writes back
            // to them alone. The weapon itself stays at the walk pose for now.
            const auto [p, r] =
                offsetPose(weaponPositionTarget, weaponRotationTarget,
                           currentFBACrouchPositionOffset, currentFBACrouchRotationOffset);
            weaponPositionTarget = p;
            weaponRotationTarget = r;
        }
    }
    // The movement stopped at the top can no longer clear this flag, and no new one is started
    // that would.
    moving = false;
    carryingWeapon = true;
    if (weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(true);
    placeHandsOnWeapon(true);
    drawRequestResets();
    checkDeactivateIKIfNotAiming();
    resetElbowIKPositions();
    setLastTimeMoved();
}

void IKWeaponSystem::quickKeepWeaponThirdPerson() {
    quickKeepWeaponThirdPerson(false);
}

// Differs from the plain quick holster in how the hands let go: their weight drops to zero at
// once, and a pause of the hand IK is lifted as well.
void IKWeaponSystem::quickKeepWeaponThirdPersonAction() {
    quickKeepWeaponThirdPerson(true);
}

// Both public forms end here. The weapon is put into the holster within the call and the flags are
// set directly, since no task is left to do it.
void IKWeaponSystem::quickKeepWeaponThirdPerson(bool fromAction) {
    stopWeaponMovement();
    placeHandsOnWeapon(false);
    aiming = carrying = moving = false;
    // A reload cannot go on in the holster, so it is cancelled on the firearm and the weapon's own
    // flag is cleared along with it.
    if (weaponSystemManager && weaponSystemManager->isWeaponReloading()) {
        weaponSystemManager->cancelReloadIfActive();
        reloadingWeapon = false;
    }
    aimingWeaponInProcess = false;
    Transform& weapon = weaponTransformRef();
    if (Transform* parent = getHolsterParent()) setWeaponTransformParent(parent);
    if (Transform* keep = thirdPersonWeaponInfo.keepPosition.get()) {
        weapon.setLocalPosition(keep->localPosition());
        weapon.setLocalRotation(keep->localRotation());
    }
    setHandsIKTargetValue(0, 0);
    setElbowsIKTargetValue(0, 0);
    // The hands let go: from an action they drop at once where they are, otherwise their
    // followers go to the mount points.
    auto release = [&](IKWeaponsPosition& hand, Transform* mount) {
        hand.handInPositionToAim = false;
        if (fromAction) {
            hand.HandIKWeight = 0;
            return;
        }
        hand.transformFollowByHand = hand.waypointFollower;
        // A hand without a mount point falls back to its own transform. If that is missing too,
        // the follower stays where it is.
        if (!mount) mount = hand.handTransform.get();
        if (Transform* follower = hand.waypointFollower.get(); follower && mount)
            follower->setPosition(mount->position());
    };
    if (isUsingDualWeapon()) {
        dualWeaponInfo& side = usingRightHandDualWeapon
                                   ? thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                                   : thirdPersonWeaponInfo.leftHandDualWeaponInfo;
        if (!side.handsInfo.empty())
            release(side.handsInfo[0], usingRightHandDualWeapon ? rightHandMountPoint.get()
                                                                : leftHandMountPoint.get());
    } else {
        for (IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo)
            if (hand.limb == 2 || hand.limb == 3)
                release(hand, hand.limb == 3 ? rightHandMountPoint.get() : leftHandMountPoint.get());
    }
    if (fromAction) IKPausedOnHandsActive = false;
    carryingWeapon = false;
    const playerWeaponsManager* manager = weaponsManager.get();
    // The manager can overrule the weapon's own setting, which is passed in as its preference.
    // Without a manager the weapon's setting decides.
    const bool hideKept = manager ? manager->checkIfHideWeaponMeshWhenNotUsed(hideWeaponIfKeptInThirdPerson)
                                  : hideWeaponIfKeptInThirdPerson;
    if (hideKept && weaponSystemManager) weaponSystemManager->enableOrDisableWeaponMesh(false);
    drawRequestResets();
    setWeaponParent(false);
    checkIfSetNewAnimatorWeaponID();
    setLastTimeMoved();
}

// Works out the target pose for raising or lowering the weapon, stores it in the members and
// leaves the travel to thirdPersonAimTask. The aiming flag is set first, because that task and
// several of the calls below depend on it.
void IKWeaponSystem::aimOrDrawWeaponThirdPerson(bool state) {
    aiming = state;
    if (carrying) checkIfSetNewAnimatorWeaponID();
    aimingWeaponInProcess = true;
    // A weapon held back by a surface gives up that state when the aim changes, and the cursor
    // returns to its regular form for the current view.
    if (surfaceDetected) {
        surfaceDetected = false;
        setWeaponRegularCursorState(isPlayerCameraFirstPersonActive());
    }
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    Transform* pose = state ? third.aimPosition.get() : third.walkPosition.get();
    // One of a pair (or a one-hand grip) takes the poses of its hand where it has them.
    if (const dualWeaponInfo* hand = currentDualWeaponInfo())
        if (Transform* handPose = state ? hand->aimPosition.get() : hand->walkPosition.get())
            pose = handPose;
    if (state) {
        // The walk offset is refreshed along with the aim offset because aiming without the aim
        // input held, as in hip fire, uses the carry values.
        checkIfAddFBAAimPositionOffset();
        checkIfAddFBAWalkPositionOffset();
    } else {
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
    }
    Transform& weapon = weaponTransformRef();
    // Without a pose the weapon's current one becomes the target, so the movement leaves it in
    // place but still completes its steps.
    Vector3 position = pose ? pose->localPosition() : weapon.localPosition();
    Quaternion rotation = pose ? pose->localRotation() : weapon.localRotation();
    const playerWeaponsManager* manager = weaponsManager.get();
    const bool aimInputHeld = manager && manager->isAimModeInputPressed();
    if (fullBodyAwarenessActive) {
        // Firing from the hip keeps the carry offsets.
        Vector3 offset = currentFBAWalkPositionOffset, angles = currentFBAWalkRotationOffset;
        // Being in the aim state is not enough: the aim input must be held for the aim offset. A
        // crouching character firing from the hip gets the crouch offset, a standing one the walk
        // offset.
        if (state && aimInputHeld) {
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
    currentAimPositionTransform = pose;
    weaponPositionTarget = position;
    weaponRotationTarget = rotation;
    stopWeaponMovement();
    if (!manager || !manager->isPauseWeaponAimMovementActive())
        weaponMovement = startTask(thirdPersonAimTask());
    else
        aimingWeaponInProcess = false;
    weaponInRunPosition = false;
    playerRunning = false;
    setCurrentSwayInfo(true);
    cursorHidden = false;
    meleeAtacking = false;
    setPlayerControllerMovementValues();
    setLastTimeMoved();
    if (third.useSwayInfo) {
        setCurrentSwayInfo(true);
        if (aiming) resetSwayValue();
    }
}

// The hand's own rotation point comes first, then the shared one, then the component's transform.
// The result is not null, but it can be the weapon itself, so callers compare before setting it as
// parent.
Transform* IKWeaponSystem::aimParent() {
    const IKWeaponInfo& third = thirdPersonWeaponInfo;
    if (!third.useWeaponRotationPoint) return &transform();
    if (const dualWeaponInfo* hand = currentDualWeaponInfo();
        hand && hand->useDualRotationPoint && hand->weaponRotationPointHolder)
        return hand->weaponRotationPointHolder.get();
    if (third.weaponRotationPointHolder) return third.weaponRotationPointHolder.get();
    return &transform();
}

// Prepares hands and parent, blends the weapon to the targets stored by
// aimOrDrawWeaponThirdPerson, and then sets the hands for the new state. With hand IK off while
// not aiming, the drawing hand takes hold before the blend and the second hand joins after it.
engine::Task IKWeaponSystem::thirdPersonAimTask() {
    Transform& weapon = weaponTransformRef();
    const IKWeaponInfo& third = thirdPersonWeaponInfo;
    const bool handsOffWhenNotAiming = checkIfDeactivateIKIfNotAimingActive();
    if (handsOffWhenNotAiming || IKPausedOnHandsActive) {
        // Clearing actionActive together with the pause matters further down, where a set flag
        // would suppress the movement to the pose.
        if (IKPausedOnHandsActive) actionActive = IKPausedOnHandsActive = false;
        bool rightHand = false;
        for (IKWeaponsPosition* hand : drawingHands()) {
            if (hand->limb == 3) rightHand = true;
            if (!aiming) continue;
            if (Transform* follower = hand->waypointFollower.get(); follower && hand->position)
                follower->setPositionAndRotation(hand->position->position(),
                                                 hand->position->rotation());
            // The hand follows its grip at full weight at once, so it is already attached when the
            // weapon starts to move.
            hand->transformFollowByHand = hand->position;
            hand->HandIKWeight = 1;
        }
        if (aiming)
            if (Transform* parent = aimParent(); parent != &weapon) weapon.setParent(parent, true);
        // The first value is for the left hand, the second for the right. A drawing hand with limb
        // 3 gives (0, 1), so the other arm stays free for now.
        setHandsIKTargetValue(rightHand ? 0 : 1, rightHand ? 1 : 0);
        setElbowsIKTargetValue(rightHand ? 0 : 1, rightHand ? 1 : 0);
    } else if (third.useWeaponRotationPoint) {
        // Aimed, the weapon turns with the rotation point's holder.
        Transform* parent = aiming ? aimParent() : &transform();
        if (parent != &weapon && weapon.parent() != parent) weapon.setParent(parent, true);
    }
    const playerWeaponsManager* manager = weaponsManager.get();
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    // During an animated reload the weapon is left where it is, as a blend toward the aim pose
    // would interfere with the animation.
    const bool reloadingByAnimation = firearm && firearm->isReloadingWithAnimationActive();
    const bool aimInputHeld = manager && manager->isAimModeInputPressed();
    // When firing from the hip with the weapon within 0.04 of its carry position, the blend is
    // skipped, so repeated shots do not restart it.
    const bool alreadyThere =
        fullBodyAwarenessActive && !aimInputHeld &&
        Vector3::distance(weapon.localPosition(), weaponPositionTarget) < 0.04f;
    if (!actionActive && !reloadingByAnimation && (aiming || !handsOffWhenNotAiming) &&
        !alreadyThere) {
        moving = true;
        // The start is fixed, so the position moves evenly with t, while the rotation below blends
        // from its current value and is eased.
        const Vector3 start = weapon.localPosition();
        float t = 0;
        for (;;) {
            // Without a speed the weapon takes the pose at once rather than never.
            t = third.aimMovementSpeed > 0
                    ? t + engine::Time::smoothDeltaTime() * third.aimMovementSpeed
                    : 1;
            // The last step usually overshoots: at speed 4 and frames of 0.02, t grows by 0.08 and
            // reaches 1.04 in the thirteenth pass. The clamp makes that pass land exactly on the
            // target.
            const float k = std::clamp(t, 0.0f, 1.0f);
            weapon.setLocalPosition(Vector3::lerp(start, weaponPositionTarget, k));
            weapon.setLocalRotation(
                Quaternion::lerp(weapon.localRotation(), weaponRotationTarget, k));
            co_await engine::nextFrame();
            // Checked after the wait, so the final pose is on screen for a frame before the
            // movement counts as finished.
            if (t >= 1) break;
        }
        moving = false;
    }
    if (handsOffWhenNotAiming) {
        if (!aiming) {
            const bool dual = isUsingDualWeapon();
            for (IKWeaponsPosition* hand : drawingHands()) {
                if (Transform* follower = hand->waypointFollower.get(); follower && hand->position)
                    follower->setPositionAndRotation(hand->position->position(),
                                                     hand->position->rotation());
                hand->transformFollowByHand = hand->waypointFollower;
                // One of a pair goes to the mount of the side it is used on, any other weapon to
                // the mount of the hand that draws it. With the hand IK off, this parent is what
                // makes the weapon follow the hand.
                Transform* mount =
                    dual ? (usingRightHandDualWeapon ? rightHandMountPoint.get()
                                                     : leftHandMountPoint.get())
                         : (hand->limb == 3 ? rightHandMountPoint.get() : leftHandMountPoint.get());
                if (!mount) mount = hand->handTransform.get();
                if (mount) weapon.setParent(mount, true);
            }
            setHandsIKTargetValue(0, 0);
            setElbowsIKTargetValue(0, 0);
        } else {
            // The weapon has reached its aim pose, so the second hand can now take hold as well;
            // until here only the drawing side was active.
            setHandsIKTargetValue(1, 1);
            setElbowsIKTargetValue(1, 1);
        }
        setGrabbingHandStateOnSingleHand(true, aiming);
    }
    aimingWeaponInProcess = false;
    // Lowering the weapon while crouched lets the hands go, unless the weapon ignores crouching or
    // full-body awareness is on. It comes last because the hand weights set above would otherwise
    // override it.
    if (carryingWeapon && !aiming && !ignoreCrouchWhileWeaponActive && characterCrouching() &&
        !fullBodyAwarenessActive)
        enableOrDisableIKOnHands(false);
}
