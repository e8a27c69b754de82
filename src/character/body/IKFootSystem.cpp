/*
 * Fits a character's feet and hips to uneven ground. The animator pass, updateOnAnimatorIKState,
 * casts rays below the legs at an interval, derives from them how far the hips must come down, and
 * blends each foot's IK goal towards the surface. lateUpdate decides whether the character's state
 * allows this and moves the hips to the position that the animator pass computed. The two share
 * hipsPosition, which they exchange in the character's local space, and canUseIkFoot, which stops
 * both. Heights are compared in local space, so a tilted character works too.
 */
#include "src/character/body/IKFootSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"

namespace {

// Keeps a blend factor from overshooting: a speed of 100 with a step of 0.02 gives 2, which
// becomes 1 and lands exactly on the target.
float clamp01(float v) {
    return std::min(std::max(v, 0.0f), 1.0f);
}

// The limit applies to the squared length, so vectors less than 0.00001 apart count as equal.
bool sameVector(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

}  // namespace

Transform* IKFootSystem::root() const {
    Transform* t = playerTransform.get();
    return t ? t : const_cast<Transform*>(&transform());
}

void IKFootSystem::start() {
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    if (!mainAnimator) mainAnimator = sceneObject().getComponent<engine::Animator>();
    if (!playerTransform) playerTransform = &transform();
    Transform* character = root();
    // Measures the pose the character starts in: offset is the foot bone's height above the root
    // and maxLegLength the lower leg's. Both feed the ray length later.
    for (size_t i = 0; i < legInfoList.size() && i < 2; ++i) {
        legInfo& leg = legInfoList[i];
        if (leg.foot) leg.offset = character->inverseTransformPoint(leg.foot->position()).y;
        if (leg.lowerLeg)
            leg.maxLegLength = character->inverseTransformPoint(leg.lowerLeg->position()).y;
    }
    if (hips) hipsPosition = hips->position();
}

void IKFootSystem::lateUpdate() {
    if (!IKFootSystemEnabled) return;
    playerController* c = playerControllerManager.get();
    if (!c) return;
    canUseIkFoot = !(c->isDead || c->driving || c->firstPersonActive ||
                     (c->isPlayerOnFFOrZeroGravityModeOn() && !c->playerOnGround) ||
                     c->usingJetpack || c->flyModeActive || c->swimModeActive);
    if (canUseIkFoot != usingIKFootPreviously) {
        // Taken afresh when the system becomes usable again, so the hips don't jump to a position
        // left over from before the break.
        if (canUseIkFoot && hips) hipsPosition = root()->inverseTransformPoint(hips->position());
        usingIKFootPreviously = canUseIkFoot;
    }
    if (!canUseIkFoot) return;
    // Full-body awareness keeps the feet adjusted but leaves the hips where the camera wants.
    if (c->fullBodyAwarenessActive != fullBodyaAwarenessActive) {
        fullBodyaAwarenessActive = c->fullBodyAwarenessActive;
        canAdjustHipsPosition = !fullBodyaAwarenessActive;
        fullBodyaAwarenessActiveChecked = fullBodyaAwarenessActive;
    }
    // Converted with the root's present pose, so the hips follow a character that has moved since
    // the animator pass.
    if (canAdjustHipsPosition && hips) hips->setPosition(root()->transformPoint(hipsPosition));
    // Until this is set, the hips offset and the weights take their target values at once instead
    // of easing in.
    initialPositionAssigned = true;
}

// Gives the point straight above the bone at the height of the lower leg. With the bone at local
// (0.1, 0.1, 0.2) and the lower leg at height 0.5, the ray starts at (0.1, 0.5, 0.2) and
// newDistance is 0.4.
Vector3 IKFootSystem::getNewRaycastPosition(Vector3 targetTransformPosition,
                                            Vector3 lowerLegPosition, float& newDistance) const {
    Transform* character = root();
    const Vector3 bone = character->inverseTransformPoint(targetTransformPosition);
    const Vector3 knee = character->inverseTransformPoint(lowerLegPosition);
    newDistance = knee.y - bone.y;
    return character->transformPoint(Vector3(bone.x, knee.y, bone.z));
}

void IKFootSystem::castLeg(legInfo& leg) {
    Transform* character = root();
    // Reset before casting, so a miss is not mistaken for the surface of an earlier cast.
    leg.surfaceDistance = noSurface;
    checkRaycast = false;
    if (!leg.foot || !leg.lowerLeg) return;
    auto cast = [&](Transform* bone, bool toes) {
        currentRaycastPosition = getNewRaycastPosition(bone->position(), leg.lowerLeg->position(),
                                                       currentRaycastDistance);
        newRaycastDistance =
            currentRaycastDistance + leg.offset + leg.maxLegLength - 2 * extraFootOffset;
        const Vector3& p = currentRaycastPosition;
        if (std::isnan(p.x) && std::isnan(p.y) && std::isnan(p.z)) return;
        checkRaycast = true;
        if (!engine::Physics::raycast(p, -currentTransfrormUp, hit, newRaycastDistance, layerMask))
            return;
        // The toes replace the foot's result only when their surface is nearer and level with the
        // character, as on the edge of a step.
        if (toes &&
            !(hit.distance < leg.surfaceDistance && sameVector(hit.normal, currentTransfrormUp)))
            return;
        leg.raycastDistance = currentRaycastDistance;
        leg.surfaceDistance = hit.distance;
        leg.surfacePoint = hit.point;
        leg.surfaceNormal = hit.normal;
    };
    cast(leg.foot.get(), false);
    if (leg.toes) cast(leg.toes.get(), true);
    if (leg.surfaceDistance != noSurface) {
        const float footHeight = character->inverseTransformPoint(leg.foot->position()).y;
        // How far the ground lies below the root's level. A surface at 0.6 below the start, a bone
        // at 0.4 below it and a foot height of 0.1 give 0.1; on level ground 0.5 - 0.4 - 0.1 gives
        // 0.
        newOffset = leg.surfaceDistance - leg.raycastDistance - footHeight;
        // The larger offset wins, so the hips come down far enough for the lower foot. Counting
        // starts at 0, so higher ground does not raise them here.
        newHipsOffset = std::max(newHipsOffset, newOffset);
    }
    if (leg.IKGoal == engine::AvatarIKGoal::RightFoot)
        rightFootHitPoint = leg.surfacePoint;
    else
        leftFootHitPoint = leg.surfacePoint;
}

void IKFootSystem::updateOnAnimatorIKState() {
    // Both legs are indexed directly below, so two entries are required.
    if (!IKFootSystemEnabled || !canUseIkFoot || legInfoList.size() < 2) return;
    playerController* c = playerControllerManager.get();
    engine::Animator* anim = mainAnimator.get();
    if (!c || !anim) return;
    Transform* character = root();
    playerOnGround = c->playerOnGround;
    currentTransfrormUp = character->up();

    const float now = engine::Time::time();
    // Between casts the last surface data and offset are reused. If the character is off the
    // ground when a cast is due, the offset stays 0 and the hips ease back.
    if (now - lastIKRaycastTime >= ikRaycastInterval) {
        lastIKRaycastTime = now;
        newHipsOffset = 0;
        if (playerOnGround)
            for (int i = 0; i < 2; ++i) castLeg(legInfoList[i]);
    }

    playerIsMoving = c->isPlayerMoving(0);
    // Each pair of limits must be ordered low to high, as std::clamp requires.
    if (IKFootPaused)
        newHipsOffset = 0;
    else if (playerIsMoving)
        newHipsOffset = std::clamp(newHipsOffset, hipsPositionDownMovingClampAmount,
                                   hipsPositionUpMovingClampAmount);
    else
        newHipsOffset =
            std::clamp(newHipsOffset, hipsPositionDownClampAmount, hipsPositionUpClampAmount);

    const float step = engine::Time::fixedDeltaTime();
    if (initialPositionAssigned)
        currentHipsOffset +=
            (newHipsOffset - currentHipsOffset) * clamp01(hipsMovementSpeed * step);
    else
        currentHipsOffset = newHipsOffset;
    if (hips) {
        hipsPosition = character->inverseTransformPoint(hips->position());
        // A positive offset lowers the hips. lateUpdate applies the result.
        hipsPosition.y -= currentHipsOffset;
    }
    currentGravityNormal = c->getCurrentNormal();
    currentSurfaceAngle = c->hitAngle;
    for (int i = 0; i < 2; ++i) adjustLeg(*anim, legInfoList[i], step);
}

void IKFootSystem::adjustLeg(engine::Animator& anim, legInfo& leg, float step) {
    Transform* character = root();
    const engine::AvatarIKGoal goal = leg.IKGoal;
    newFootPosition = anim.getIKPosition(goal);
    newFootRotation = anim.getIKRotation(goal);
    currentAdjustmentSpeed = IKWeightDisabledSpeed;
    // A target exactly 1 away makes the weight change at a steady rate: with a speed of 5 and a
    // step of 0.02, each pass takes off 0.1. The target of weight plus 1 below raises it in the
    // same way.
    targetWeight = leg.IKWeight - 1;

    if (playerOnGround && leg.surfaceDistance != noSurface) {
        const Quaternion toLocal = character->rotation().inverse();
        const float above = (toLocal * (newFootPosition - leg.surfacePoint)).y;
        // True when the foot would end up under the surface once the hips are lowered. A height of
        // 0.08, an offset of 0.1 and a hips offset of 0.05 give -0.07, without extra offset, so
        // the foot is lifted.
        if (above - leg.offset - extraFootOffset - currentHipsOffset < 0) {
            // Only the local height is replaced, so the stride of the animation is kept.
            Vector3 local = character->inverseTransformPoint(newFootPosition);
            local.y = character->inverseTransformPoint(leg.surfacePoint).y;
            newFootPosition =
                character->transformPoint(local) +
                currentTransfrormUp * (leg.offset + currentHipsOffset - extraFootOffset);
            const Vector3 forward =
                Vector3::cross(leg.surfaceNormal, newFootRotation * Vector3(-1, 0, 0));
            // When the foot's side axis is nearly parallel to the normal, the cross product gives
            // no usable direction and the animated rotation stays.
            if (forward.sqrMagnitude() > 0.001f)
                newFootRotation = Quaternion::lookRotation(forward, currentTransfrormUp);
            currentAdjustmentSpeed = IKWeightEnabledSpeed;
            targetWeight = leg.IKWeight + 1;
        }
    }

    removeIKValue = true;
    const float leftHeight = character->inverseTransformPoint(leftFootHitPoint).y;
    const float rightHeight = character->inverseTransformPoint(rightFootHitPoint).y;
    // Flat ground removes foot IK only when both feet stand level: on flat stair treads the
    // ground angle is 0 too, and dropping the feet there while the hips come down for the
    // lower foot would sink the upper foot into its step.
    const bool feetOnOneLevel = std::fabs(leftHeight - rightHeight) < 0.02f;
    // These cases override the target set above. A target of 0 makes the weight ease out in
    // proportion to what is left.
    if (IKFootPaused) {
        targetWeight = 0;
    } else if (currentSurfaceAngle < 0.1f && feetOnOneLevel) {
        targetWeight = 0;
    } else if (!playerIsMoving && sameVector(leg.surfaceNormal, currentGravityNormal) &&
               std::fabs(std::fabs(character->inverseTransformPoint(leftFootHitPoint).y) -
                         std::fabs(character->inverseTransformPoint(rightFootHitPoint).y)) <
                   0.02f) {
        targetWeight = 0;
    } else {
        removeIKValue = false;
    }

    if (initialPositionAssigned)
        leg.IKWeight = std::clamp(
            leg.IKWeight + (targetWeight - leg.IKWeight) * clamp01(currentAdjustmentSpeed * step),
            0.0f, 1.0f);
    else
        leg.IKWeight = std::clamp(targetWeight, 0.0f, 1.0f);

    currentWeightToApply = leg.IKWeight;
    // Below the minimum the goal is not touched, so the animated foot shows.
    if (leg.IKWeight >= minIKValue) {
        anim.setIKPosition(goal, newFootPosition);
        anim.setIKRotation(goal, newFootRotation);
        anim.setIKPositionWeight(goal, leg.IKWeight);
        anim.setIKRotationWeight(goal, leg.IKWeight);
    }
}

// Each leg picks its bones by its goal, so the order of the list doesn't matter; a goal other than
// RightFoot gets the left bones.
void IKFootSystem::setLegsInfo(Transform* newHips, Transform* rightLowerLeg,
                               Transform* leftLowerLeg, Transform* rightFoot, Transform* leftFoot,
                               Transform* rightToes, Transform* leftToes) {
    hips = newHips;
    for (legInfo& leg : legInfoList) {
        const bool right = leg.IKGoal == engine::AvatarIKGoal::RightFoot;
        leg.lowerLeg = right ? rightLowerLeg : leftLowerLeg;
        leg.foot = right ? rightFoot : leftFoot;
        leg.toes = right ? rightToes : leftToes;
    }
    updateComponent();
}
