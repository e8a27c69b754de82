// The follow loop: which engine callback moves the rig onto the character, the regular, smooth
// and death follows, the temporary position offset and the pivot's parenting.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/screen.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"

// Besides returning the delta, this stores it in currentDeltaTime, which the callbacks share:
// checkCameraPosition eases with whatever the latest caller left there.
float playerCamera::getCurrentDeltaTime() {
    float delta = engine::Time::deltaTime();
    if (regularMovementOnBulletTime) {
        const float scale = engine::Time::timeScale();
        // Undoes slow motion: at a time scale of 0.25 the factor is 4, so a scaled delta of 0.004
        // becomes 0.016. A stopped clock has no inverse, so the factor falls back to 1 and the
        // delta stays zero.
        currentScaleTime = scale > 0 ? 1 / scale : 1;
        if (!useUnscaledTimeOnBulletTime)
            delta *= currentScaleTime;
        else if (currentScaleTime < 1)
            delta = engine::Time::unscaledDeltaTime();
    }
    currentDeltaTime = delta;
    return delta;
}

void playerCamera::update() {
    if (!rigStarted) return;
    Transform* root = rig();
    // A rig used by AI just sits on its target: input, aiming, head bob and collision are all
    // skipped in this callback.
    if (usedByAI) {
        if (Transform* target = targetToFollow.get()) root->setPosition(target->position());
        return;
    }
    // When look input is blocked, axisValues isn't refreshed here and keeps what it last held.
    if (!lookingAtTarget && cameraCanRotate && !characterRotatingToSurface)
        if (playerInputManager* input = playerInput.get()) axisValues = input->getPlayerMouseAxis();

    checkCurrentRotationSpeed();
    // Has to precede the locked branch, since checkCameraPosition there eases with the delta this
    // call stores.
    currentUpdateDeltaTime = getCurrentDeltaTime();

    playerController* controller = playerControllerManager.get();
    const bool aiming = controller && controller->isPlayerAiming();
    // The time is stamped on both edges, when aiming starts and when it ends.
    if (aiming != playerAimingPreviously) {
        playerAimingPreviously = aiming;
        lastTimeAiming = engine::Time::time();
    }
    playerAiming = aiming;
    // Aiming in first person counts as moving, so the time of last movement is renewed every
    // frame.
    if (playerAiming && firstPersonActive) lastTimeMoved = engine::Time::time();

    // A locked view returns here, before the head bob and the follow choice below, which therefore
    // concern free cameras only.
    if (cameraType == typeOfCamera::locked) {
        checkCameraPosition();
        if (Transform* target = targetToFollow.get()) root->setPosition(target->position());
        updateLockedCamera();
        return;
    }

    if (cameraCanBeUsed && !dead && settings.enableShakeCamera && settings.shakingCameraActive)
        if (headBob* bob = headBobManager.get())
            bob->setState(settings.accelerateShaking ? std::string("High Shaking")
                                                     : currentCameraShakeStateName);

    // Death and revival share one follow and take precedence, as the regular follow would snap the
    // rig to the target at once. The regular follow runs in exactly one callback: here by default,
    // in lateUpdate if its flag is set, in fixedUpdate if that flag is set. With both flags set,
    // fixedUpdate wins.
    if (smoothFollow)
        updateDeathFollow();
    else if (smoothReturn)
        updateDeathFollow();
    else if ((!useSmoothCameraFollow || firstPersonActive) &&
             !updatePlayerCameraPositionOnLateUpdateActiveState &&
             !updatePlayerCameraPositionOnFixedUpdateActiveState)
        updateRegularPlayerCameraPosition();
}

void playerCamera::fixedUpdate() {
    if (!rigStarted) return;
    currentFixedUpdateDeltaTime = getCurrentDeltaTime();
    const bool free = cameraType == typeOfCamera::free;
    if (updatePlayerCameraPositionOnFixedUpdateActiveState && !usedByAI && free && !smoothFollow &&
        !smoothReturn && (!useSmoothCameraFollow || firstPersonActive))
        updateRegularPlayerCameraPosition();

    // Noise and lean come before applyRotation in each physics step, for free and locked views
    // alike.
    if (cameraCanBeUsed) {
        applyNoise();
        updateLeanOnFBA();
        applyRotation();
    }
    // Smooth follow runs only in the physics step. First person switches it off, and the regular
    // follow takes over in its chosen callback.
    if (free && useSmoothCameraFollow && !firstPersonActive && !smoothFollow && !smoothReturn)
        updateSmoothPlayerCameraPosition();
    // A locked view's pivot follows the character in the physics step (while driving, after the
    // frame's updates instead).
    if (!free && !usedByAI && !driving)
        followPlayerPositionOnLockedCamera(currentFixedUpdateDeltaTime);
}

void playerCamera::lateUpdate() {
    if (!rigStarted) return;
    cachedScreenWidth = engine::Screen::width();
    cachedScreenHeight = engine::Screen::height();
    currentLateUpdateDeltaTime = getCurrentDeltaTime();
    if (usedByAI) {
        usingAutoCameraRotation = true;
    } else if (cameraType == typeOfCamera::free) {
        if (updatePlayerCameraPositionOnLateUpdateActiveState && !smoothFollow && !smoothReturn &&
            (!useSmoothCameraFollow || firstPersonActive) &&
            !updatePlayerCameraPositionOnFixedUpdateActiveState)
            updateRegularPlayerCameraPosition();
        if (cameraCanBeUsed && !dead) {
            // The pivot is placed first because checkCameraPosition casts from it; the other way
            // round the camera would be tested against the pivot's old place.
            if (!fullBodyAwarenessActive && !checkCameraCollisionEvenOnFullBodyAwarenessActive)
                updatePivotTransformPosition();
            checkCameraPosition();
        }
    }
    if (!usedByAI && cameraType == typeOfCamera::locked) lateUpdateLockedCamera();
    if (lookingAtTarget && targetToLook && cameraType == typeOfCamera::free)
        checkChangeCurrentTargetToLook();
    // Look input and lean are handled for every camera type and for AI rigs too, whichever branch
    // ran above.
    processLookInput();
    updateLean();
}

void playerCamera::updateRegularPlayerCameraPosition() {
    if (pauseUpdateRegularPlayerCameraPositionState) return;
    Transform* root = rig();
    Transform* target = targetToFollow.get();
    if (!target) return;
    // The state's offset runs along the rig's own axes, so it swings round the character as the
    // camera turns. The temporary offset below runs along the target's axes and turns with the
    // target instead.
    const Vector3 offset = currentState.pivotParentPositionOffset;
    Vector3 position = target->position() + root->right() * offset.x + root->up() * offset.y +
                       root->forward() * offset.z;
    if (cameraPositionOffsetActive) {
        // The speed is a fraction per call, not per second, so the pace follows the rate of
        // whichever callback runs the follow.
        currentCameraPositionOffsetLerp =
            Vector3::lerp(currentCameraPositionOffsetLerp, currentCameraPositionOffset,
                          Mathf::clamp01(currentCameraPositionOffsetLerpSpeed));
        const Vector3 o = currentCameraPositionOffsetLerp;
        position += target->right() * o.x + target->up() * o.y + target->forward() * o.z;
        // Switching off ends here: the request only aims the offset at zero, and the flag drops
        // once what is left is under 0.01.
        if (disableCameraPositionOffsetActive && o.magnitude() < 0.01f)
            cameraPositionOffsetActive = false;
    }
    root->setPosition(position);

    // In full-body awareness the character turns with the camera, while it looks that way.
    playerController* controller = playerControllerManager.get();
    // Must follow the rig's placement above. The whole rotation is copied, not just the yaw, and
    // it is skipped while driving or using a device, when something other than the camera may set
    // the character's facing.
    if (fullBodyAwarenessActive && !driving && controller && !controller->usingDevice &&
        !ignorePlayerRotationToCameraOnFBA && controller->lookCameraDirectionInFBAIsCurrentlyActive)
        controller->transform().setRotation(root->rotation());
}

// Blending in starts from zero: with speed 0.1 and an offset of 1, successive follow calls give
// 0.1, 0.19 and 0.271. Calling it again while active restarts the blend.
void playerCamera::setCameraPositionOffsetActiveState(bool state, Vector3 newOffset,
                                                      float newSpeed) {
    currentCameraPositionOffsetLerpSpeed = newSpeed;
    if (state) {
        currentCameraPositionOffset = newOffset;
        cameraPositionOffsetActive = true;
        disableCameraPositionOffsetActive = false;
    } else {
        currentCameraPositionOffset = Vector3::zero();
        disableCameraPositionOffsetActive = true;
    }
    currentCameraPositionOffsetLerp = Vector3::zero();
}

void playerCamera::updateSmoothPlayerCameraPosition() {
    Transform* root = rig();
    Transform* target = targetToFollow.get();
    if (!target) return;
    // Despite the names, these values are smoothing times: a larger one makes the rig lag more.
    float smoothTime = playerAiming ? smoothCameraFollowSpeedOnAim : smoothCameraFollowSpeed;
    // Beyond the maximum distance the time is scaled, so a factor below 1 catches up faster: 0.1
    // times 0.5 gives 0.05.
    if (Vector3::distance(root->position(), target->position()) > smoothCameraFollowMaxDistance)
        smoothTime *= smoothCameraFollowMaxDistanceSpeed;
    // cameraVelocity carries the damping from one step to the next, so it must not be reset
    // between calls or the motion will jerk.
    root->setPosition(Vector3::smoothDamp(root->position(), target->position(), cameraVelocity,
                                          smoothTime, Mathf::infinity, getCurrentDeltaTime()));
}

void playerCamera::setOriginalUseSmoothCameraFollowState() {
    useSmoothCameraFollow = originalUseSmoothCameraFollowValue;
}

void playerCamera::activateUseSmoothCameraFollowStateDuration(float duration) {
    stopTask(smoothCameraFollowCoroutine);
    // A task stopped midway may have left the smoothing time partly run down; restoring it gives
    // the new run its full value.
    smoothCameraFollowSpeed = originalSmoothCameraFollowSpeed;
    smoothCameraFollowCoroutine = startTask(smoothCameraFollowDuration(duration));
}

engine::Task playerCamera::smoothCameraFollowDuration(float duration) {
    useSmoothCameraFollow = true;
    co_await engine::waitForSeconds(duration);
    // After the wait the smoothing time itself is counted down, which tightens the rig onto the
    // target before smoothing is switched back to its original setting. From 0.1 with frames of
    // 0.02 s this takes about five frames.
    while (smoothCameraFollowSpeed > 0) {
        smoothCameraFollowSpeed -= getCurrentDeltaTime();
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    smoothCameraFollowSpeed = originalSmoothCameraFollowSpeed;
    useSmoothCameraFollow = originalUseSmoothCameraFollowValue;
}

// Moves the rig to the new target at once, without easing. Null is accepted and stored; the follow
// methods then leave the rig where it is.
void playerCamera::setTargetToFollow(Transform* newTargetToFollow) {
    targetToFollow = newTargetToFollow;
    if (newTargetToFollow) rig()->setPosition(newTargetToFollow->position());
}

// Without a player object the target becomes null and the rig stays put.
void playerCamera::setOriginalTargetToFollow() {
    setTargetToFollow(playerControllerGameObject ? &playerControllerGameObject->transform()
                                                 : nullptr);
}

void playerCamera::setHipsTransform(Transform* newHips) {
    hipsTransform = newHips;
}

// Only the reference changes. A rig already following the old hips keeps them as its target until
// death is called again.
void playerCamera::updateHipsTransformInGame(Transform* newHips) {
    hipsTransform = newHips;
}

void playerCamera::death(bool state, bool followHips) {
    dead = state;
    if (headBob* bob = headBobManager.get()) bob->playerAliveOrDead(state);
    // In first person only the dead flag and the head bob react; the follow target stays the same.
    if (firstPersonActive) return;
    if (fullBodyAwarenessActive) {
        if (state)
            if (Transform* pivot = pivotCameraTransform.get())
                if (Transform* follow = currentState.transformToFollow.get()) {
                    // The parent is changed first because the local position is measured from it;
                    // zero then puts the pivot exactly on the followed transform. Revival doesn't
                    // undo this here: setPivotCameraTransformOriginalParent is what returns the
                    // pivot to the rig.
                    pivot->setParent(follow);
                    pivot->setLocalPosition(Vector3::zero());
                }
        return;
    }
    if (state) {
        if (!followHips) return;
        // With no hips known, the rig follows its present target in the same way.
        if (hipsTransform) targetToFollow = hipsTransform;
        // smoothFollow and smoothReturn exclude each other, and smoothGo marks the approach that
        // comes before the rig sticks to its goal.
        smoothFollow = smoothGo = true;
        smoothReturn = false;
    } else {
        if (playerControllerGameObject) targetToFollow = &playerControllerGameObject->transform();
        smoothReturn = true;
        smoothFollow = smoothGo = false;
    }
}

// The rig drops below the hips while dead and comes back to the character on revival, in both
// cases at a speed that grows with the distance, so a far body is reached quickly.
void playerCamera::updateDeathFollow() {
    Transform* root = rig();
    Transform* target = targetToFollow.get();
    if (!target) return;
    // Uses the plain scaled delta, so this follow slows down with the game even when
    // regularMovementOnBulletTime is on.
    const float dt = engine::Time::deltaTime();
    if (smoothFollow) {
        // Dividing the up vector by 1.5 puts the goal about 0.67 below the target.
        const Vector3 goal = target->position() - Vector3::up() / 1.5f;
        if (smoothGo) {
            // The distance serves as the speed, with a floor of 1 per second so the end of the
            // approach doesn't crawl. At 0.02 s a distance of 6 gives a step of 0.12, and a
            // distance of 0.5 still gives 0.02.
            const float step =
                std::max(Vector3::distance(root->position(), target->position()), 1.0f) * dt;
            const Vector3 next = Vector3::moveTowards(root->position(), goal, step);
            root->setPosition(next);
            // Exact comparison works because moveTowards returns the goal itself once it is within
            // one step. From then on the rig is set to the goal each frame.
            if (next.x == goal.x && next.y == goal.y && next.z == goal.z) smoothGo = false;
        } else {
            root->setPosition(goal);
        }
    } else if (smoothReturn) {
        const float distance = Vector3::distance(root->position(), target->position());
        root->setPosition(Vector3::moveTowards(root->position(), target->position(),
                                               std::max(distance, 1.0f) * dt));
        // The distance was measured before this move, so the return ends on a frame that began at
        // the target; the regular or smooth follow can resume after that.
        if (distance < 0.001f) smoothReturn = false;
    }
}

void playerCamera::setPivotCameraTransformParent(Transform* newParent) {
    if (Transform* pivot = pivotCameraTransform.get()) pivot->setParent(newParent);
}

void playerCamera::setPivotCameraTransformOriginalParent() {
    setPivotCameraTransformParent(rig());
}

// When the state names no transform to follow, the pivot keeps its present parent.
void playerCamera::setPivotCameraTransformParentCurrentTransformToFollow() {
    if (Transform* follow = currentState.transformToFollow.get())
        setPivotCameraTransformParent(follow);
}

void playerCamera::resetPivotCameraTransformLocalRotation() {
    Transform* pivot = pivotCameraTransform.get();
    if (!pivot) return;
    const Vector3 angles = pivot->localEulerAngles();
    // Small angles are left alone, so a pivot that is already nearly straight doesn't pause the
    // camera.
    if (angles.y < 0.5f && angles.z < 0.5f) return;
    // Two turns must not run together, since the one that finished first would lift the pause for
    // both.
    stopTask(resetPivotRotationCoroutine);
    resetPivotRotationCoroutine = startTask(resetPivotRotation());
}

// Pauses the rig while the pivot's yaw and roll return to zero; the pause is lifted however the
// turn ends.
engine::Task playerCamera::resetPivotRotation() {
    cameraCanBeUsed = false;
    cameraCanRotate = false;
    float t = 0, elapsed = 0;
    // The pivot is fetched anew each frame, so losing it ends the loop and still reaches the lines
    // that lift the pause.
    while (Transform* pivot = pivotCameraTransform.get()) {
        // Pitch is kept in the goal; only yaw and roll go to zero.
        const Quaternion goal = Quaternion::euler(pivot->localEulerAngles().x, 0, 0);
        // The fraction grows with time and applies to the rotation already reached, so the turn
        // speeds up: after 0.5 s it is 0.4 per frame. It ends within one degree of the goal, or
        // after one second at the latest.
        t += 0.8f * engine::Time::deltaTime();
        elapsed += engine::Time::deltaTime();
        pivot->setLocalRotation(Quaternion::slerp(pivot->localRotation(), goal, t));
        if (Quaternion::angle(pivot->localRotation(), goal) < 1 || elapsed > 1) break;
        co_await engine::nextFrame();
    }
    cameraCanBeUsed = true;
    cameraCanRotate = true;
}
