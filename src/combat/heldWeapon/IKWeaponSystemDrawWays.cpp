// The curved and the animated ways of the third-person draw and holster. Along a curve the
// weapon follows the spline's points and turns toward its look directions; the animated way
// plays the character's draw or holster action and hands the weapon between the hands and the
// holster after the record's delays.
#include <algorithm>
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/BezierSpline.h"

engine::Task IKWeaponSystem::bezierDrawOrKeep(bool drawing) {
    BezierSpline* curve = spline.get();
    if (!curve) co_return;
    Transform& weapon = weaponTransformRef();
    const IKWeaponInfo& third = thirdPersonWeaponInfo;
    const float speed = std::max(third.drawWeaponMovementSpeed, 0.0001f);
    const float duration = std::max(bezierDuration, 0.0001f);
    float t = drawing ? 0.0f : 1.0f;
    if (!drawing) {
        // First onto the curve's end, then back along it.
        if (Transform* end = curve->GetLookTransform(1)) {
            const float d = Vector3::distance(weapon.position(), end->position()) / speed;
            co_await approach(end->localPosition(), end->localRotation(), d);
        }
    }
    for (;;) {
        const float dt = engine::Time::deltaTime();
        t += (drawing ? dt : -dt) / duration;
        weapon.setPosition(curve->GetPoint(t));
        const Quaternion look = Quaternion::euler(curve->GetLookDirection(t));
        weapon.setLocalRotation(Quaternion::slerp(weapon.localRotation(), look,
                                                  std::clamp(dt * lookDirectionSpeed, 0.0f, 1.0f)));
        co_await engine::nextFrame();
        if (drawing ? t > 1 : t < 0) break;
    }
    if (!drawing) co_return;
    // The draw ends on the walk pose (with the full-body offsets in full-body awareness).
    currentDrawPositionTransform = activeWalkPose(true);
    checkIfAddFBAWalkPositionOffset();
    Transform* walk = currentDrawPositionTransform.get();
    if (!walk) co_return;
    takePose(walk);
    if (fullBodyAwarenessActive) applyFBAOffset(FBASituation::Walk);
    const float d = Vector3::distance(weapon.position(), walk->position()) / speed;
    co_await approach(weaponPositionTarget, weaponRotationTarget, d);
}

engine::Task IKWeaponSystem::animatedDrawOrKeep(bool drawing, bool handsOff) {
    playerWeaponsManager* manager = weaponsManager.get();
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    const IKWeaponInfo& record = fullBodyAwarenessActive ? firstPersonWeaponInfo : third;
    IKSystem* ik = characterIK();
    std::vector<IKWeaponsPosition*> hands = drawingHands();
    if (drawing) {
        if (manager) manager->activateCustomAction(record.drawWeaponActionName);
    } else {
        const bool quick = handsOff || third.useQuickDrawKeepWeapon ||
                           (manager && manager->forceWeaponToUseQuickDrawKeepWeaponActive);
        if (Transform* parent = getDrawnParent(); !quick && parent)
            setWeaponTransformParent(parent);
        // Both weapon states (single and pair) are being switched off: the IK ends weapon use
        // once the hands have let go.
        if (ik) ik->setDisableWeaponsState(true);
        if (!quick) {
            bool rightHand = false;
            for (IKWeaponsPosition* hand : hands)
                if (hand->limb == 3) rightHand = true;
            setHandsIKTargetValue(rightHand ? 0 : 1, rightHand ? 1 : 0);
            setElbowsIKTargetValue(rightHand ? 0 : 1, rightHand ? 1 : 0);
        }
        // The holding hand keeps the weapon a moment before it takes it alone.
        const float release = engine::Time::time() + (quick ? 0.0f : 0.5f);
        while (engine::Time::time() < release) co_await engine::nextFrame();
        for (IKWeaponsPosition* hand : hands) {
            if (Transform* mount = mountPointForHand(*hand)) setWeaponTransformParent(mount);
            if (Transform* follower = hand->waypointFollower.get())
                if (Transform* followed = hand->transformFollowByHand.get())
                    follower->setPositionAndRotation(followed->position(), followed->rotation());
            hand->transformFollowByHand = hand->waypointFollower;
        }
        setHandsIKTargetValue(0, 0);
        setElbowsIKTargetValue(0, 0);
        if (manager) manager->activateCustomAction(record.keepWeaponActionName);
    }
    // The weapon changes hands part way through the action.
    const float delay = drawing ? record.delayToPlaceWeaponOnHandOnDrawAnimation
                                : record.delayToPlaceWeaponOnKeepAnimation;
    const float placeAt = engine::Time::time() + delay;
    while (engine::Time::time() < placeAt) co_await engine::nextFrame();
    Transform& weapon = weaponTransformRef();
    if (drawing) {
        if (manager) manager->stopFreeFireOnDrawWeaponWithAnimation();
        for (IKWeaponsPosition* hand : hands)
            if (Transform* mount = mountPointForHand(*hand)) setWeaponTransformParent(mount);
        adjustWeaponPositionToDeactivateIKOnHands();
    } else {
        if (Transform* parent = getHolsterParent()) setWeaponTransformParent(parent);
        if (Transform* keep = third.keepPosition.get()) {
            weapon.setLocalPosition(keep->localPosition());
            weapon.setLocalRotation(keep->localRotation());
        }
    }
    // Then until the character's action has ended.
    do {
        co_await engine::nextFrame();
    } while (manager && manager->isActionActiveInPlayer());
    if (drawing) {
        for (IKWeaponsPosition& hand : third.handsInfo) {
            if (hand.limb != 2 && hand.limb != 3) continue;
            hand.handInPositionToAim = true;
            if (Transform* follower = hand.waypointFollower.get(); follower && hand.position)
                follower->setPositionAndRotation(hand.position->position(),
                                                 hand.position->rotation());
            hand.transformFollowByHand = hand.position;
        }
        if (handsOff) {
            if (ik) ik->quickDrawWeaponState(&third);
        } else {
            if (Transform* parent = getDrawnParent()) setWeaponTransformParent(parent);
            if (ik) ik->setUsingWeaponsState(true);
            setElbowsIKTargetValue(1, 1);
            setHandsIKTargetValue(1, 1);
            // On to the walk pose (this task is the weapon's movement, so it moves there
            // itself rather than through the walk-or-run change, which would stop it).
            weaponInRunPosition = false;
            if (takePose(activeWalkPose(false))) {
                if (fullBodyAwarenessActive) applyFBAOffset(FBASituation::Walk);
                const float speed = std::max(third.drawWeaponMovementSpeed, 0.0001f);
                const float d =
                    Vector3::distance(weapon.localPosition(), weaponPositionTarget) / speed;
                co_await approach(weaponPositionTarget, weaponRotationTarget, d);
            }
        }
        if (ik) ik->checkHandsInPosition(true);
    } else {
        for (IKWeaponsPosition& hand : third.handsInfo)
            if (hand.limb == 2 || hand.limb == 3) hand.handInPositionToAim = false;
        if (ik) ik->checkHandsInPosition(false);
    }
}
