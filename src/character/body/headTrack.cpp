/*
 * Steers the animator's look-at toward a registered target or, failing that, the camera's look
 * transform. Each IK pass caches the body axes, asks playerCanLook for permission, then lets
 * updateHeadTrack apply the weights and the point that getLookPosition works out.
 * checkHeadTrackTarget and removeHeadTrackTarget maintain the target list, and getClosestTarget
 * chooses from it at the end of a pass, so a new choice is first looked at on the next one.
 * Weights and directions are eased members that carry over between passes, and headTrackPaused
 * lets the whole thing sleep until a target wakes it.
 */
#include "src/character/body/headTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/headTrackTarget.h"
#include "src/character/controller/playerController.h"

namespace {

float clamp01(float v) {
    return std::min(std::max(v, 0.0f), 1.0f);
}

// 180 - a on the right, -(a + 180) on the left; exactly 0 mirrors to the side's half turn.
float mirror(float a, bool rightMode) {
    // On the right, 150 becomes 30 and -150 becomes -30. Applying it twice to such an angle gives
    // the first value back, so each path must mirror only once.
    if (a > 0) return 180 - a;
    if (a < 0) return -(a + 180);
    return rightMode ? -180.0f : 180.0f;
}

}  // namespace

void headTrack::start() {
    if (!animator) animator = sceneObject().getComponent<engine::Animator>();
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    if (!IKManager) IKManager = sceneObject().getComponent<IKSystem>();
    if (engine::Animator* anim = animator.get())
        if (Transform* bone = anim->getBoneTransform(engine::HumanBodyBones::Head)) {
            head = bone;
            // Measured once, in the pose the character has at start. getLookPosition adds it along
            // the up axis, so the look origin does not bob with the animated head.
            headHeight = Vector3::distance(transform().position(), bone->position());
        }
    // The configured weight is kept apart because getLookPosition later moves cameraBodyWeight
    // itself toward cameraBodyWeightTarget.
    originalCameraBodyWeight = cameraBodyWeightTarget = cameraBodyWeight;
    if (useHeadTrackTarget)
        if (Transform* t = headTrackTargeTransform.get()) {
            originalHeadTrackTargetTransformPosition = t->localPosition();
            headTrackTargetParent = t->parent();
        }
    if (playerCamera* camera = playerCameraManager.get()) {
        cameraPivotTransform = camera->getPivotCameraTransform();
        playerCameraTransform = &camera->transform();
    }
    originalLookInOppositeDirectionOutOfRangeValue = lookInOppositeDirectionOutOfRange;
    originalCameraTargetToLook = cameraTargetToLook;
}

void headTrack::updateOnAnimatorIKState() {
    if (!headTrackEnabled) return;
    // turnOppositeParent, getLookPosition and isTargetOnHeadRange read these cached values, so
    // they must be refreshed before anything else runs.
    transformForward = transform().forward();
    transformUp = transform().up();
    transformPosition = transform().position();

    // Runs before the permission checks, so the opposite parent keeps turning even on passes where
    // the head track is blocked or paused.
    if (lookInOppositeDirectionOutOfRange && !fullBodyAwarenessActive) turnOppositeParent();

    playerCanLookState = playerCanLook();
    playerController* controller = playerControllerManager.get();
    const bool firstPerson = controller && controller->isPlayerOnFirstPerson();
    if (firstPerson || !playerCanLookState || headTrackPaused || externalHeadTrackPauseActive) {
        if (currentHeadWeight > 0 || currentBodyWeight > 0) lerpWeights(0, 0);
        // While blocked, the look-at is written only during a smooth disable; otherwise the
        // weights just ease down in the members.
        if (useSmoothHeadTrackDisable) {
            updateHeadTrack();
            if (currentHeadWeight == 0 && currentBodyWeight == 0) useSmoothHeadTrackDisable = false;
        }
        return;
    }
    updateHeadTrack();
    // With nothing to look at, the head track sleeps once its directions have died out.
    constexpr float zero = 9.9999994e-11f;
    // Once set, the pause holds until checkHeadTrackTarget adds a target or full body awareness
    // ends with targets in the list.
    if (!lookTargetLocated && !lookInCameraDirection &&
        (currentDirectionToLook.sqrMagnitude() < zero || IKDirection.sqrMagnitude() < zero))
        headTrackPaused = true;
}

void headTrack::turnOppositeParent() {
    Transform* rig = playerCameraTransform.get();
    Transform* parent = oppositeCameraTargetToLookParent.get();
    float a = rig ? Vector3::signedAngle(transformForward, rig->forward(), transformUp) : 0;
    // The extra range makes the side sticky near straight behind. With an extra range of 20 the
    // limit is 160: on the right side, -170 stays right and mirrors to -10, while -150 switches to
    // the left.
    const float limit = 180 - lookInOppositeDirectionExtraRange;
    if (checkToLookAtRight) {
        if (a < 0 && std::fabs(a) < limit) {
            checkToLookAtRight = false;
            checkToLookAtLeft = true;
        } else {
            lookingAtRight = true;
            a = mirror(a, true);
        }
    } else if (checkToLookAtLeft) {
        if (a > 0 && std::fabs(a) < limit) {
            checkToLookAtLeft = false;
            checkToLookAtRight = true;
            lookingAtRight = true;
            a = mirror(a, true);
        }
    }
    // Also handles a switch from right to left made just above, which left the angle unmirrored on
    // purpose for this step.
    if (checkToLookAtLeft) {
        lookingAtRight = false;
        a = mirror(a, false);
    }
    currentHorizontalAngle = a;
    currentHorizontalAngleABS = std::fabs(a);

    playerController* controller = playerControllerManager.get();
    float angle = currentHorizontalAngle;
    // A mirrored angle under 30 means the camera faces nearly opposite to the body's forward.
    // Walking backwards then turns the parent fully to the side's limit, unless the angle lies
    // within the dead zone, where it is kept.
    if (lookBehindIfMoving && controller && controller->verticalInput < -0.5f &&
        std::fabs(currentHorizontalAngle) < 30) {
        if (!(useDeadZone && std::fabs(angle) <= deadZoneLookBehind))
            angle = lookingAtRight ? cameraRangeAngleY.y : cameraRangeAngleY.x;
        currentParentRotationSpeed = lookBehindRotationSpeed;
    } else {
        currentParentRotationSpeed = oppositeCameraParentRotationSpeed;
    }
    const float pitch = cameraPivotTransform ? cameraPivotTransform->localEulerAngles().x : 0;
    currentOppositeCameraParentRotation = Vector3(pitch, angle, 0);
    if (parent)
        parent->setLocalRotation(Quaternion::lerp(
            parent->localRotation(), Quaternion::euler(currentOppositeCameraParentRotation),
            clamp01(engine::Time::deltaTime() * currentParentRotationSpeed)));
}

// Also refreshes playerIsAiming and the keep-weapon flag as a side effect. The early refusals come
// first, so those two members keep their old values when the player is driving or look is
// suspended.
bool headTrack::playerCanLook() {
    playerController* controller = playerControllerManager.get();
    if (!controller) return false;
    if (!controller->headTrackCanBeUsed || controller->driving ||
        ignorePlayerCanLookTemporallyActive)
        return false;
    playerIsAiming = controller->isPlayerAiming();
    isCheckToKeepWeaponAfterAimingWeaponFromShooting =
        controller->checkToKeepWeaponAfterAimingWeaponFromShooting;
    // Without an IK hub the head weight counts as 0, meaning nobody else is steering the head.
    const float hubHeadWeight = IKManager ? IKManager->getHeadWeight() : 0;
    if (!playerIsAiming) {
        if (controller->isPlayerOnZeroGravityMode()) return false;
        if (hubHeadWeight == 0) return true;
    }
    // Reached when aiming, or when the hub already has some head weight; from here on looking
    // needs one of the explicit permissions below.
    if (!controller->hasToLookInCameraDirectionOnFreeFire() &&
        !isCheckToKeepWeaponAfterAimingWeaponFromShooting)
        return true;
    if (playerIsAiming &&
        ((hubHeadWeight == 0 && isCheckToKeepWeaponAfterAimingWeaponFromShooting) ||
         headTrackActiveWhileAiming))
        return true;
    if (fullBodyAwarenessActive && controller->isPlayerUsingWeapons()) return true;
    return false;
}

void headTrack::updateHeadTrack() {
    engine::Animator* anim = animator.get();
    // The weights go out before getLookPosition changes them, so a weight step made there reaches
    // the animator one pass later.
    if (anim) anim->setLookAtWeight(currentHeadWeight, currentBodyWeight);
    currentPositionToLook = getLookPosition();
    if (anim) anim->setLookAtPosition(currentPositionToLook);
}

// Tries the visible target first, then the camera, and otherwise eases back to the body's forward.
// Returns a world position that lies the smoothed direction away from the head.
Vector3 headTrack::getLookPosition() {
    headPosition = transformPosition + transformUp * headHeight;
    positionToLookFound = false;
    currentTargetVisible = false;

    headTrackTarget* target = currentLookTarget.get();
    if (currentLookTargetLocated && target &&
        target->lookTargetVisible(headPosition, obstacleLayer)) {
        positionToLook = target->getLookPositon();
        // The limits must be in place before isTargetOnHeadRange, which reads them from these
        // members and not from parameters.
        currentRangeAngleX = rangeAngleX;
        currentRangeAngleY = rangeAngleY;
        currentHeadWeightValue = headWeight;
        currentBodyWeightValue = bodyWeight;
        targetOnHeadRange = isTargetOnHeadRange(positionToLook - headPosition);
        if (targetOnHeadRange) {
            lookingInCameraDirection = false;
            positionToLookFound = true;
        }
        // Set even when the target is outside the head's range; in that case the camera may still
        // take over below.
        currentTargetVisible = true;
    }

    playerCamera* camera = playerCameraManager.get();
    const bool cameraLocked = camera && camera->cameraType == playerCamera::typeOfCamera::locked;
    if (!positionToLookFound && lookInCameraDirection &&
        (!cameraLocked || canUseHeadTrackOnLockedCameraActive) && camera &&
        camera->isCurrentCameraStateHeadTrackActive() && cameraTargetToLook) {
        const Vector3 from = head ? head->position() : headPosition;
        const Vector3 pivot = cameraPivotTransform ? cameraPivotTransform->position() : from;
        distanceToHead = Vector3::distance(from, pivot);
        // A camera pivot too far from the head gives no camera look at all, so the head falls back
        // to forward.
        if (distanceToHead < maxDistanceToHeadToLookAtCameraTarget) {
            positionToLook = cameraTargetToLook->position();
            currentRangeAngleX = cameraRangeAngleX;
            currentRangeAngleY = cameraRangeAngleY;
            currentHeadWeightValue = cameraHeadWeight;
            currentBodyWeightValue = cameraBodyWeight;
            // Eases the setting itself; the value copied above is from before this step, so the
            // change shows on the next pass.
            if (cameraBodyWeight != cameraBodyWeightTarget)
                cameraBodyWeight += (cameraBodyWeightTarget - cameraBodyWeight) *
                                    clamp01(engine::Time::deltaTime() * cameraBodyWeightSpeed);
            bool found = isTargetOnHeadRange(positionToLook - headPosition);
            // The opposite transform is accepted without a range test of its own, because
            // turnOppositeParent has already mirrored the angle to the front.
            if (!found && lookInOppositeDirectionOutOfRange && oppositeCameraTargetToLook) {
                positionToLook = oppositeCameraTargetToLook->position();
                found = true;
            }
            if (found) {
                positionToLookFound = true;
                lookingInCameraDirection = true;
            }
        }
    }

    if (positionToLookFound) {
        temporalDirectionToLook = positionToLook - headPosition;
        // With both flags set the weights are not pulled up here, which would work against the
        // fade to 0 in updateOnAnimatorIKState.
        if (!(useHeadRangeRotation && useSmoothHeadTrackDisable))
            lerpWeights(currentHeadWeightValue, currentBodyWeightValue);
        getClosestTarget();
        IKTargetDirection = temporalDirectionToLook;
    } else {
        lerpWeights(0, 0);
        getClosestTarget();
        temporalDirectionToLook = transformForward;
        // Without camera look the target direction is zero, so IKDirection shrinks until
        // updateOnAnimatorIKState can put the head track to sleep.
        IKTargetDirection = lookInCameraDirection ? transformForward : Vector3::zero();
    }

    if (fullBodyAwarenessActive) {
        currentDirectionToLook = temporalDirectionToLook;
        IKDirection = IKTargetDirection;
    } else {
        // Directions are smoothed rather than world positions, so the look point travels with the
        // character and only its turning lags. Full body awareness above takes the direction at
        // once.
        const float t = clamp01(engine::Time::deltaTime() * rotationSpeed);
        currentDirectionToLook = Vector3::lerp(currentDirectionToLook, temporalDirectionToLook, t);
        IKDirection = Vector3::lerp(IKDirection, IKTargetDirection, t);
    }
    return headPosition + currentDirectionToLook;
}

// In each range x is the lower limit and y the upper one, but y also caps the size on the negative
// side: with x -90 and y 60, an angle of -70 is refused because 70 exceeds 60.
bool headTrack::isTargetOnHeadRange(Vector3 direction) {
    temporalHorizontalAngle = Vector3::signedAngle(transformForward, direction, transformUp);
    temporalVerticalAngle = Vector3::signedAngle(transformForward, direction, transform().right());
    return std::fabs(temporalVerticalAngle) <= currentRangeAngleX.y &&
           temporalVerticalAngle >= currentRangeAngleX.x &&
           std::fabs(temporalHorizontalAngle) <= currentRangeAngleY.y &&
           temporalHorizontalAngle >= currentRangeAngleY.x;
}

// Covers a fixed share of the remaining gap: at speed 2 and a frame of 0.02 s, a weight going from
// 0 to 1 reaches 0.04 and then 0.0784.
void headTrack::lerpWeights(float headWeightTarget, float bodyWeightTarget) {
    const float t = clamp01(weightChangeSpeed * engine::Time::deltaTime());
    if (currentHeadWeight != headWeightTarget)
        currentHeadWeight += (headWeightTarget - currentHeadWeight) * t;
    if (currentBodyWeight != bodyWeightTarget)
        currentBodyWeight += (bodyWeightTarget - currentBodyWeight) * t;
}

void headTrack::getClosestTarget() {
    // Full body awareness drops the current target but leaves the list alone, so the targets can
    // be taken up again afterwards.
    if (fullBodyAwarenessActive) lookTargetLocated = false;
    if (!lookTargetLocated) {
        currentLookTarget = nullptr;
        currentLookTargetLocated = false;
        return;
    }
    const float now = engine::Time::time();
    // Holds the present choice for timeToChangeTarget seconds, which stops the head from flicking
    // between targets at similar distances.
    if (useTimeToChangeTarget && now < lastTimeTargetChanged + timeToChangeTarget) return;
    if (lookTargetList.empty()) return;
    lastTimeTargetChanged = now;
    // Targets that no longer exist are removed first, since the distance loop below dereferences
    // each entry unchecked.
    std::erase_if(lookTargetList, [](const Ref<headTrackTarget>& t) { return !t; });
    lookTargetListCount = static_cast<int>(lookTargetList.size());
    if (lookTargetList.empty()) {
        lookTargetLocated = false;
        currentLookTarget = nullptr;
        currentLookTargetLocated = false;
        return;
    }
    // A lone target is taken at any distance; longDistance matters only between several. If none
    // of those is nearer than it, the earlier choice stays.
    if (lookTargetList.size() == 1) {
        currentLookTarget = lookTargetList.front();
    } else {
        float best = longDistance;
        for (const Ref<headTrackTarget>& t : lookTargetList) {
            const float d = Vector3::distance(t->getLookPositon(), transformPosition);
            if (d < best) {
                best = d;
                currentLookTarget = t;
            }
        }
    }
    currentLookTargetLocated = currentLookTarget.get() != nullptr;
}

// Null, ignored and already listed targets change nothing. During full body awareness a target is
// stored without waking the head track; setFullBodyAwarenessActiveState(false) does that later.
void headTrack::checkHeadTrackTarget(headTrackTarget* target) {
    if (!target) return;
    if (useTargetsToIgnoreList)
        for (const Ref<SceneObject>& o : targetsToIgnoreList)
            if (o.get() == &target->sceneObject()) return;
    for (const Ref<headTrackTarget>& t : lookTargetList)
        if (t.get() == target) return;
    lookTargetList.push_back(target);
    lookTargetListCount = static_cast<int>(lookTargetList.size());
    if (!fullBodyAwarenessActive) {
        headTrackPaused = false;
        lookTargetLocated = true;
    }
}

// Leaves currentLookTarget alone; getClosestTarget clears or replaces it on a later pass.
void headTrack::removeHeadTrackTarget(headTrackTarget* target) {
    std::erase_if(lookTargetList,
                  [target](const Ref<headTrackTarget>& t) { return t.get() == target; });
    lookTargetListCount = static_cast<int>(lookTargetList.size());
    if (lookTargetList.empty()) lookTargetLocated = false;
}

void headTrack::setPauseCanLookStateWithDuration(float newDuration) {
    // An earlier pause keeps running: the first to end clears the flag.
    pauseCanLookStateWithDurationCoroutine = startTask(pauseCanLookState(newDuration));
}

engine::Task headTrack::pauseCanLookState(float duration) {
    // playerCanLook returns false while this is set, so the pause takes the blocked path with its
    // weight fade.
    ignorePlayerCanLookTemporallyActive = true;
    co_await engine::WaitForSeconds{duration};
    ignorePlayerCanLookTemporallyActive = false;
}

void headTrack::stopSetPauseCanLookStateWithDurationCoroutine() {
    stopTask(pauseCanLookStateWithDurationCoroutine);
    // The stopped task cannot clear the flag any more, so looking is allowed again here.
    ignorePlayerCanLookTemporallyActive = false;
}

void headTrack::setFullBodyAwarenessActiveState(bool state) {
    fullBodyAwarenessActive = state;
    // Picks up targets that were registered while the mode was on; with an empty list the pause
    // state stays as it is.
    if (!state && !lookTargetList.empty()) {
        headTrackPaused = false;
        lookTargetLocated = true;
    }
}

// A null argument keeps the present transform, so the camera look never loses its target through
// this call.
void headTrack::setNewCameraTargetToLook(Transform* newCameraTargetToLook) {
    if (newCameraTargetToLook) cameraTargetToLook = newCameraTargetToLook;
}

void headTrack::setNewCameraTargetToLookAndAdjustDirectionToPrevious(
    Transform* newCameraTargetToLook) {
    if (!newCameraTargetToLook) return;
    // Moves the new transform itself to the old one's pose before the swap, so the look direction
    // does not jump. The old pose is not restored to it afterwards.
    if (Transform* previous = cameraTargetToLook.get()) {
        newCameraTargetToLook->setPosition(previous->position());
        newCameraTargetToLook->setRotation(previous->rotation());
    }
    cameraTargetToLook = newCameraTargetToLook;
}

void headTrack::setCustomHeadTrackToLookInfoByName(const std::string& nameToSearch) {
    // The first entry with the name wins and later duplicates are not reached. An unknown name, or
    // an entry without a transform, leaves the look target unchanged.
    for (const customHeadTrackToLookInfo& info : customHeadTrackToLookInfoList) {
        if (info.Name != nameToSearch) continue;
        if (info.adjustDirectionToPreviousHeadTrackToLook)
            setNewCameraTargetToLookAndAdjustDirectionToPrevious(
                info.headTrackToLookTransform.get());
        else
            setNewCameraTargetToLook(info.headTrackToLookTransform.get());
        return;
    }
}

void headTrack::setOriginalCameraTargetToLook() {
    // Returns to the transform that was assigned when start ran; if there was none, camera look
    // stops finding a target.
    cameraTargetToLook = originalCameraTargetToLook;
}
