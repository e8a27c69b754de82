/*
 * The upper body is bent towards a target in two stages. On the physics step computeBend measures
 * the aim against the rest direction saved in start, limits and smooths the angles, and leaves a
 * world rotation for chest and spine; lateUpdate then lays it over the animated pose. Switching on
 * and off works through maxBendingAngle, which a task eases between 0 and its starting value, so
 * the body does not snap. The extra twist of the chest is a separate value that the shake task
 * kicks and brings back.
 */
#include "src/character/body/upperBodyRotationSystem.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/character/controller/playerController.h"

using engine::Time;
using engine::Transform;

namespace {
// A missing bone, or one without a parent, counts as having an unrotated parent.
Quaternion parentRotationOf(const Transform* bone) {
    const Transform* parent = bone ? bone->parent() : nullptr;
    return parent ? parent->rotation() : Quaternion::identity();
}

// Threshold, bending multiplier, maximum lead and hard clamp of one raw aim angle.
float bendAngle(float angle, float threshold, float multiplier, float maxDifference,
                float maxBending, float& thresholded) {
    // The larger of two bends wins: the scaled angle, or what keeps the aim within maxDifference.
    // With threshold 5, multiplier 0.5 and maxDifference 30, an angle of 40 gives max(17.5, 10) =
    // 17.5, while 80 gives max(37.5, 50) = 50. A negative multiplier bends away from the target.
    // maxBending must not be negative, as std::clamp needs its bounds in order.
    const float sign = Mathf::sign(angle);
    const float magnitude = std::fabs(angle);
    thresholded = sign * std::max(0.0f, magnitude - threshold);
    float bend = std::max(std::fabs(thresholded * multiplier), magnitude - maxDifference) * sign;
    if (multiplier < 0) bend = -bend;
    return std::clamp(bend, -maxBending, maxBending);
}
}  // namespace

float upperBodyRotationSystem::AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis) {
    // A signed angle in degrees: from (0, 0, 1) to (1, 0, 0) about (0, 1, 0) it is +90, and the
    // other way round -90. With an axis of almost no length, the directions are compared
    // unprojected.
    if (axis.sqrMagnitude() >= FLT_MIN) {
        dirA = Vector3::projectOnPlane(dirA, axis);
        dirB = Vector3::projectOnPlane(dirB, axis);
    }
    const double lengths = static_cast<double>(dirA.magnitude()) * dirB.magnitude();
    // A direction of no length, such as the aim without a target, has no angle and counts as 0.
    if (lengths < 1e-15) return 0;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    const double cosine = std::clamp(Vector3::dot(dirA, dirB) / lengths, -1.0, 1.0);
    const float degrees = static_cast<float>(std::acos(cosine) * 57.29577951308232);
    return Vector3::dot(axis, Vector3::cross(dirA, dirB)) < 0 ? -degrees : degrees;
}

void upperBodyRotationSystem::start() {
    if (!spineTransform || !chestTransform)
        Debug::logWarning("WARNING: the upper body rotation of " + sceneObject().name() +
                          " has no spine or chest bone assigned; the body will not bend");
    parentRot = parentRotationOf(spineTransform.get());
    parentRotInv = Quaternion::inverse(parentRot);
    const playerController* controller = playerControllerManager.get();
    const Quaternion root =
        controller ? controller->transform().rotation() : transform().rotation();
    const Quaternion toSpineParent = parentRotInv * root;
    // The rest directions are kept in the space of the spine's parent, so they stay valid as the
    // character turns.
    referenceLookDir = toSpineParent * headLookVector.normalized();
    referenceUpDir = toSpineParent * headUpVector.normalized();
    dirUp = referenceUpDir;
    // The limit set at start is the full bend that easing in returns to.
    originalAngleDifference = maxBendingAngle;
    weaponRotationPointToFollowLocated = static_cast<bool>(weaponRotationPointToFollow);
    originalHorizontalBendingMultiplier = horizontalBendingMultiplier;
    originalVerticalBendingMultiplier = verticalBendingMultiplier;
    originalHorizontalMaxAngleDifference = horizontalMaxAngleDifference;
    originalVerticalMaxAngleDifference = verticalMaxAngleDifference;
}

void upperBodyRotationSystem::fixedUpdate() {
    const playerController* controller = playerControllerManager.get();
    isPlayerDead = controller && controller->isDead;
    // A dead body is neither bent nor does it move its rotation points.
    if (isPlayerDead) return;
    // Despite the name this is a smoothed time step, not a clock; computeBend scales its easing by
    // it.
    currentTime = Time::smoothDeltaTime();
    if (IKUpperBodyActive && spineTransform && chestTransform) computeBend();
    if (usingWeaponRotationPoint) checkWeaponRotationPoint();
}

void upperBodyRotationSystem::computeBend() {
    parentRot = parentRotationOf(spineTransform.get());
    parentRotInv = Quaternion::inverse(parentRot);

    // The aim direction from the chest, in the spine parent's space.
    const Transform* target =
        usingTemporalObjectToFollow ? temporalObjectToFollow.get() : objectToFollow.get();
    // Without a target the aim is zero, both angles come out as 0 and the body eases back upright.
    // That also happens when a temporary target vanishes while its flag is still set;
    // objectToFollow does not step in.
    lookDirWorld =
        target ? (target->position() - chestTransform->position()).normalized() : Vector3::zero();
    lookDirGoal = parentRotInv * lookDirWorld;

    hAngle = AngleAroundAxis(referenceLookDir, lookDirGoal, referenceUpDir);
    rightOfTarget = Vector3::cross(referenceUpDir, lookDirGoal);
    lookDirGoalinHPlane = lookDirGoal - Vector3::project(lookDirGoal, referenceUpDir);
    // Measured from the aim's own projection, so it is pure elevation. A target on the
    // referenceUpDir side gives a negative angle, which the turn about referenceRightDir below
    // raises again.
    vAngle = AngleAroundAxis(lookDirGoalinHPlane, lookDirGoal, rightOfTarget);

    // Signs and sizes of the raw angles have to be stored here, because hAngle and vAngle are
    // overwritten with the bends next.
    hAngleSign = Mathf::sign(hAngle);
    vAngleSign = Mathf::sign(vAngle);
    hAngleABS = std::fabs(hAngle);
    vAngleABS = std::fabs(vAngle);
    hAngle = bendAngle(hAngle, horizontalThresholdAngleDifference, horizontalBendingMultiplier,
                       horizontalMaxAngleDifference, maxBendingAngle, hAngleThr);
    vAngle = bendAngle(vAngle, verticalThresholdAngleDifference, verticalBendingMultiplier,
                       verticalMaxAngleDifference, maxBendingAngle, vAngleThr);

    // A responsiveness of 5 at a step of 0.02 s closes a tenth of the gap; the clamp keeps a long
    // step from overshooting.
    angleH += (hAngle - angleH) * Mathf::clamp01(horizontalResponsiveness * currentTime);
    angleV += (vAngle - angleV) * Mathf::clamp01(verticalResponsiveness * currentTime);
    if (!horizontalRotationEnabled) angleH = 0;
    if (!verticalRotationEnabled) angleV = 0;

    referenceRightDir = Vector3::cross(referenceUpDir, referenceLookDir);
    lookDir = Quaternion::angleAxis(angleH, referenceUpDir) *
              (Quaternion::angleAxis(angleV, referenceRightDir) * referenceLookDir);
    upDirGoal = referenceUpDir;
    Vector3::orthoNormalize(lookDir, upDirGoal);
    // The up direction follows with a delay to soften roll. Blending takes it off the right angle
    // to lookDir, hence the second orthonormalizing.
    dirUp = Vector3::slerp(dirUp, upDirGoal, 5 * currentTime);
    Vector3::orthoNormalize(lookDir, dirUp);

    // The world-space turn from the rest pose to the aimed one; it is the identity when lookDir
    // equals the rest direction, and it can be multiplied onto a bone's world rotation from the
    // left.
    lookRot =
        (parentRot * Quaternion::lookRotation(lookDir, dirUp)) *
        Quaternion::inverse(parentRot * Quaternion::lookRotation(referenceLookDir, referenceUpDir));
    finalLookRotation =
        upperBodyRotationSpeed > 0
            ? Quaternion::slerp(finalLookRotation, lookRot, upperBodyRotationSpeed * currentTime)
            : lookRot;
    // A turn of 40 degrees is stored as 20 for each bone, which adds up to 40 at the chest when
    // both rotations are enabled.
    dividedRotation = Quaternion::slerp(Quaternion::identity(), finalLookRotation, 0.5f);
    chestRotation = spineRotation = dividedRotation;
}

void upperBodyRotationSystem::lateUpdate() {
    if (!IKUpperBodyActive || isPlayerDead) return;
    Transform* chest = chestTransform.get();
    Transform* spine = spineTransform.get();
    if (!chest || !spine) return;
    // The chest first: the spine's turn then carries it, so the chest takes the whole bend and
    // the spine half of it.
    if (chestRotationEnabled) chest->setRotation(chestRotation * chest->rotation());
    if (spineRotationEnabled) spine->setRotation(spineRotation * spine->rotation());
    if (extraHorizontalRotationEnabled && currentExtraRotation != 0) {
        extraRotation = chestUpVector * currentExtraRotation;
        // Added to the local angles after the bend, so the twist follows the bent chest.
        chest->setLocalEulerAngles(chest->localEulerAngles() + extraRotation);
    }
}

// ---- switching and easing ----

void upperBodyRotationSystem::enableOrDisableIKUpperBody(bool value) {
    // Switching on takes effect at once and the limit then grows. Switching off leaves the flag
    // set until the limit has eased to 0, since lateUpdate stops bending as soon as it is cleared.
    if (value) IKUpperBodyActive = true;
    checkSetExtraRotationCoroutine(value);
}

void upperBodyRotationSystem::checkSetExtraRotationCoroutine(bool state) {
    // Two easing tasks would pull maxBendingAngle towards different ends.
    stopTask(changeExtraRotation);
    // No task runs on an inactive object: the limit takes its end value at once.
    if (!sceneObject().activeInHierarchy()) {
        maxBendingAngle = state ? originalAngleDifference : 0;
        if (!state) IKUpperBodyActive = false;
        return;
    }
    changeExtraRotation = startTask(easeBendingAngle(state));
}

engine::Task upperBodyRotationSystem::easeBendingAngle(bool state) {
    const float target = state ? originalAngleDifference : 0;
    float t = 0;
    do {
        // The share of the remaining gap grows with t, and the last pass, with t at 1 or more,
        // lands on the target. From 0 to 60 with t rising by 0.5 a frame the limit goes 30, 60.
        // The loop needs a rotationSpeed above 0 to end.
        t += Time::deltaTime() * rotationSpeed;
        maxBendingAngle += (target - maxBendingAngle) * Mathf::clamp01(t);
        co_await engine::nextFrame();
    } while (t < 1);
    if (!state) IKUpperBodyActive = false;
}

void upperBodyRotationSystem::setCurrentBodyRotation(float bodyRotation) {
    // The second value is the base a shake returns to, so both are set together.
    currentExtraRotation = auxCurrentExtraRotation = bodyRotation;
}

void upperBodyRotationSystem::checkShakeUpperBodyRotationCoroutine(float extraAngleValue,
                                                                   float speedValue) {
    if (!shakeUpperBodyEnabled || !IKUpperBodyActive) return;
    // A new kick replaces the running one and starts from the twist reached so far.
    stopTask(shakeUpperBodyRotationCoroutine);
    shakeUpperBodyRotationCoroutine =
        startTask(shakeUpperBodyRotation(extraAngleValue, speedValue));
}

void upperBodyRotationSystem::stopShakeUpperBodyRotation() {
    stopTask(shakeUpperBodyRotationCoroutine);
}

// Out to the base twist plus the kick, then back to the base as it stands each frame.
engine::Task upperBodyRotationSystem::shakeUpperBodyRotation(float extraAngleValue,
                                                             float speedValue) {
    // Taken from the base and not from the present twist, so quick kicks do not pile up: with base
    // 10 and kick 5 the target is 15 even if the twist stands at 13.
    const float kickTarget = auxCurrentExtraRotation + extraAngleValue;
    float t = 0;
    do {
        t += Time::deltaTime() * speedValue;
        currentExtraRotation += (kickTarget - currentExtraRotation) * Mathf::clamp01(t);
        co_await engine::nextFrame();
    } while (t < 1);
    t = 0;
    do {
        t += Time::deltaTime() * speedValue;
        currentExtraRotation +=
            (auxCurrentExtraRotation - currentExtraRotation) * Mathf::clamp01(t);
        co_await engine::nextFrame();
    } while (t < 1);
}

// ---- targets and rotation points ----

void upperBodyRotationSystem::setTemporalObjectToFollow(Transform* newObject) {
    temporalObjectToFollow = newObject;
    // Passing null hands the aim back to objectToFollow.
    usingTemporalObjectToFollow = newObject != nullptr;
}

void upperBodyRotationSystem::setCurrentWeaponRotationPoint(
    Transform* newWeaponRotationPoint, const weaponRotationPointInfo& newRotationPointInfo,
    int newRotationDirection) {
    // Setting a point does not start its handling; fixedUpdate looks at usingWeaponRotationPoint
    // for that.
    currentWeaponRotationPoint = newWeaponRotationPoint;
    rotationPointInfo = newRotationPointInfo;
    currentRotationDirection = newRotationDirection;
}

void upperBodyRotationSystem::setCurrentRightWeaponRotationPoint(
    Transform* newWeaponRotationPoint, const weaponRotationPointInfo& newRotationPointInfo,
    int newRotationDirection) {
    currentRightWeaponRotationPoint = newWeaponRotationPoint;
    rightRotationPointInfo = newRotationPointInfo;
    currentRightRotationDirection = newRotationDirection;
}

void upperBodyRotationSystem::setCurrentLeftWeaponRotationPoint(
    Transform* newWeaponRotationPoint, const weaponRotationPointInfo& newRotationPointInfo,
    int newRotationDirection) {
    // The left and right points have their own fields, so setting one leaves the other and the
    // single point as they were.
    currentLeftWeaponRotationPoint = newWeaponRotationPoint;
    leftRotationPointInfo = newRotationPointInfo;
    currentLeftRotationDirection = newRotationDirection;
}
