/*
 * Runs the frame and physics steps of ledge climbing and hands the character over between the
 * motor and the hang. The physics step copies the motor's movement modes into fields, and the
 * frame update tests them before it either continues a hang or searches for a ledge, on the ground
 * or in the air. setPlayerPauseState() freezes motor, body and collider for a hang, and
 * resumePlayer() undoes this on release, so a change to one usually needs its counterpart in the
 * other. Between them, a coroutine slides and turns the body into the hanging pose.
 */
#include "src/locomotion/ledges/climbLedgeSystem.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

using engine::Time;

// Action category of the motor's action runner while hanging.
static constexpr int kHangingActionCategory = 10700;

// Starts from the table of Behaviour, so the inherited messages stay reachable, and adds the
// handlers that can be called by name. The table is a function-local static: it is built on the
// first call, shared by all instances, and the returned pointer stays valid.
const engine::MessageTable* climbLedgeSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputJumpOnHoldLedge", &climbLedgeSystem::inputJumpOnHoldLedge)
            .add("inputGrabSurface", &climbLedgeSystem::inputGrabSurface)
            .add("loseAnyGrabbedSurface", &climbLedgeSystem::loseAnyGrabbedSurface)
            .add("stopHangFromLedge", &climbLedgeSystem::stopHangFromLedge)
            .add("setCanCheckForHangFromLedgeOnGroundState",
                 &climbLedgeSystem::setCanCheckForHangFromLedgeOnGroundState)
            .add("setOnlyHangFromLedgeIfPlayerIsNotMovingValue",
                 &climbLedgeSystem::setOnlyHangFromLedgeIfPlayerIsNotMovingValue)
            .add("setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue",
                 &climbLedgeSystem::setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue)
            .add("setGrabToSurfaceInputPausedState",
                 &climbLedgeSystem::setGrabToSurfaceInputPausedState)
            .add("setCanGrabAnySurfaceOnAirActiveState",
                 &climbLedgeSystem::setCanGrabAnySurfaceOnAirActiveState)
            .add("setCanGrabAnySurfaceOnAirState",
                 &climbLedgeSystem::setCanGrabAnySurfaceOnAirState)
            .add("setClimbLedgeActiveState", &climbLedgeSystem::setClimbLedgeActiveState)
            .add("setAvoidPlayerGrabLedgeValue", &climbLedgeSystem::setAvoidPlayerGrabLedgeValue)
            .add("setClimbLedgeActionPausedState",
                 &climbLedgeSystem::setClimbLedgeActionPausedState)
            .add("setClimbLedgeActionPausedStateWithDuration",
                 &climbLedgeSystem::setClimbLedgeActionPausedStateWithDuration);
    return &table;
}

void climbLedgeSystem::note(const std::string& line) const {
    if (showDebugPrint) Debug::log(line);
}

Vector3 climbLedgeSystem::up() const {
    return playerTransform->up();
}
Vector3 climbLedgeSystem::forward() const {
    return playerTransform->forward();
}
Vector3 climbLedgeSystem::right() const {
    return playerTransform->right();
}

// Besides returning whether something was hit, this records the ray in currentRayPosition and
// currentRayDirection and hands the shared `hit` to the raycast. Read what you need from `hit`
// before casting again. Trigger colliders are ignored.
bool climbLedgeSystem::cast(Vector3 origin, Vector3 direction, float length) {
    currentRayPosition = origin;
    currentRayDirection = direction;
    return engine::Physics::raycast(origin, direction, hit, length, layerMaskToCheck.value,
                                    engine::QueryTriggerInteraction::Ignore);
}

// The animated climb needs the hanging state in the animator; a body without it climbs by
// script, as in first person.
bool climbLedgeSystem::rootMotionClimb() const {
    const Animator* a = animator.get();
    return a && a->hasState(baseLayerIndex, Animator::stringToHash(holdOnLedgeActionName));
}

// Caches animator hashes, fills references left empty and stores the configured values that can be
// overridden later, so it has to run before anything changes the ray distances or the hang rule.
void climbLedgeSystem::start() {
    actionActiveAnimatorID = Animator::stringToHash(actionActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    // The markers are free world points from now on.
    if (engine::Transform* zone = climbLedgZone.get()) zone->setParent(nullptr, true);
    if (engine::Transform* zone = holdLedgeZone.get()) zone->setParent(nullptr, true);
    // Without an assigned transform the component's own object is the body; up(), forward(),
    // right() and holdAdjust() dereference this without a check.
    if (!playerTransform) playerTransform = &transform();
    originalClimbLedgeRayForwardDistance = climbLedgeRayForwardDistance;
    originalClimbLedgeRayDownDistance = climbLedgeRayDownDistance;
    originalOnlyHangFromLedgeIfPlayerIsNotMovingValue = onlyHangFromLedgeIfPlayerIsNotMoving;
    if (hangFromLedgeIcon) originalDeviceIconPosition = hangFromLedgeIcon->transform().position();
    if (!mainCamera)
        if (playerCamera* camera = mainPlayerCamera.get()) mainCamera = camera->getMainCamera();
    if (const playerCamera* camera = mainPlayerCamera.get()) {
        mainCanvasSizeDelta = camera->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = camera->isUsingScreenSpaceCamera();
    }
}

// Refreshes the mode flags that update() reads. While one of the early returns is taken, the flags
// not yet reached keep their last values. canUseClimbLedge is set by update(), so the two steps
// gate each other.
void climbLedgeSystem::fixedUpdate() {
    playerController* motor = playerControllerManager.get();
    if (!motor || !climbLedgeActive || avoidPlayerGrabLedge || !canUseClimbLedge ||
        climbLedgeActionPaused || otherClimbActionActive || motor->ignoreExternalActionsActiveState)
        return;
    pauseAllPlayerDownForces = motor->pauseAllPlayerDownForces;
    if (pauseAllPlayerDownForces) return;
    wallRunningActive = motor->wallRunningActive;
    swimModeActive = motor->swimModeActive;
    freeClimbActive = motor->isFreeClimbActive();
    flyModeActive = motor->flyModeActive;
    // Blocks a new search for 0.7 seconds after lastTimeClimbLedge, where 0 means no climb has
    // been recorded. With a climb stamped at 12.0, the flag stays true until the time reaches
    // 12.7.
    waitingForMinTimeToCheckForLedge =
        lastTimeClimbLedge != 0 && Time::time() < lastTimeClimbLedge + 0.7f;
    updateHangFromLedgeSteering();
}

// The order matters: death is handled first, then the blocking modes, then a running hang, and
// only then the search for a new ledge. A hang therefore also ends on death when climbLedgeActive
// is off.
void climbLedgeSystem::update() {
    playerController* motor = playerControllerManager.get();
    if (!motor) return;
    // A dead character holds on to nothing: the hang is over as he falls, so that he gets up
    // on his legs.
    if ((climbingLedge || grabbingSurface) && motor->isPlayerDead()) {
        resumePlayer();
        return;
    }
    if (climbLedgeActive) {
        pauseAllPlayerDownForces = motor->pauseAllPlayerDownForces;
        // This return comes before hangingStep(), so while one of these conditions holds a hang in
        // progress is neither advanced nor released here; only a hang point found underfoot is
        // dropped.
        if (pauseAllPlayerDownForces || wallRunningActive || swimModeActive || freeClimbActive ||
            flyModeActive || waitingForMinTimeToCheckForLedge ||
            motor->ignoreExternalActionsActiveState || climbLedgeActionPaused) {
            if (surfaceToHangOnGroundFound) stopHangFromLedge();
            return;
        }
        playerOnGround = motor->isPlayerOnGround();
        firstPersonActive = motor->firstPersonActive;
        // Acts only on the frame the ground state changes, so the count of grabbed surfaces goes
        // back to zero on landing and not on leaving the ground.
        if (playerOnGround != groundChecked) {
            groundChecked = playerOnGround;
            if (playerOnGround) currentGrabSurfaceAmount = 0;
        }
        if (climbingLedge && !hangingStep()) return;
    }
    updateHangFromLedgeIcon();
    // Past this return climbLedgeActive is true, which means playerOnGround was refreshed above in
    // this same frame.
    if (!climbLedgeActive || avoidPlayerGrabLedge) return;
    if (motor->isPlayerDead() || motor->isPlayerDriving() || motor->characterRotatingToSurface ||
        motor->isPlayerOnFFOrZeroGravityModeOn()) {
        canUseClimbLedge = false;
        return;
    }
    // No ledges while the gravity power looks for a new surface.
    const gravitySystem* gravity = gravityManager.get();
    canUseClimbLedge = !(gravity && gravity->isPlayerSearchingGravitySurface());
    if (!canUseClimbLedge) return;
    if (playerOnGround)
        checkHangFromLedgeOnGround();
    else
        checkLedgeInAir();
}

// Takes the character away from the motor for a hang. The body becomes kinematic and its collider
// a trigger, so neither gravity nor contact with the wall can push it off the pose that is set by
// transform.
void climbLedgeSystem::setPlayerPauseState() {
    playerController* motor = playerControllerManager.get();
    if (!motor) return;
    motor->changeScriptState(false);
    motor->headTrackCanBeUsed = false;
    motor->setActionActiveState(true);
    motor->setGravityForcePuase(true);
    motor->playerOnGroundAnimatorStateOnOverrideOnGround = true;
    motor->checkOnGroungPaused = true;
    motor->setPlayerVelocityToZero();
    motor->setFootStepManagerState(true);
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(true);
    motor->currentVelocity = Vector3::zero();
    if (headBob* bob = headBobManager.get()) {
        bob->stopAllHeadbobMovements();
        bob->stopBobTransform();
        bob->headBobCanBeUsed = false;
    }
    if (Collider* body = MainCollider.get()) body->setIsTrigger(true);
    if (playerCamera* camera = mainPlayerCamera.get()) camera->stopShakeCamera();
    firstPersonActive = motor->firstPersonActive;
    // Uses the view mode just read from the motor: in first person the animator is left alone. The
    // crossfade needs the hanging state to exist in the base layer, while the bool is set either
    // way.
    if (!firstPersonActive)
        if (Animator* a = animator.get()) {
            a->setBool(actionActiveAnimatorID, true);
            if (rootMotionClimb())
                a->crossFadeInFixedTime(Animator::stringToHash(holdOnLedgeActionName), 0.1f);
        }
    if (engine::Transform* ray = climbLedgeRayPosition.get()) {
        currentRayPosition = ray->position();
        currentRayDirection = ray->forward();
    }
    attachToMovingLedge();
    playerCamera* camera = mainPlayerCamera.get();
    // The mouse wheel may not move the camera while the character hangs.
    if (camera) camera->setMoveCameraPositionWithMouseWheelActiveState(false);
    motor->jumpsAmount = 0;
    motor->update2_5dClampedPositionPaused = true;
    if (camera && camera->isFullBodyAwarenessActive()) {
        camera->setPivotCameraTransformParentCurrentTransformToFollow();
        // Remembered so that resumePlayer() restores the pivot's parent only if it was changed
        // here, even if the view mode has changed in the meantime.
        pivotCameraParentChanged = true;
    }
    motor->setCurrentCustomActionCategoryID(kHangingActionCategory);
}

// Gives the character back to the motor, whether it climbed, let go or died. Each reference is
// checked separately, so a missing component does not keep the others from being restored.
void climbLedgeSystem::resumePlayer() {
    // The tasks stop first, because holdAdjust() writes position and rotation every frame and
    // would go on dragging the body after the motor has it back.
    stopAdjustHoldOnLedge();
    stopClimbLedgeOnFirstPersonMovement();
    detachFromMovingLedge();
    surfaceBelowPlayerDetected = false;
    climbingLedge = false;
    activateClimbAction = false;
    climbLedgeActionActivated = false;
    loseLedgeActionActivated = false;
    previouslyMovingTowardSurfaceToHang = false;
    lastTimeLedgeChecked = Time::time();
    playerController* motor = playerControllerManager.get();
    if (motor) {
        motor->setLastTimeFalling();
        motor->changeScriptState(true);
        motor->headTrackCanBeUsed = true;
        motor->setApplyRootMotionAlwaysActiveState(false);
        motor->setActionActiveState(false);
        motor->setGravityForcePuase(false);
        motor->checkOnGroungPaused = false;
        motor->setFootStepManagerState(false);
    }
    if (Collider* body = MainCollider.get()) body->setIsTrigger(false);
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(false);
    if (!firstPersonActive)
        if (Animator* a = animator.get()) {
            a->setInteger(actionIDAnimatorID, 0);
            a->setBool(actionActiveAnimatorID, false);
        }
    if (headBob* bob = headBobManager.get()) {
        bob->pauseHeadBodWithDelay(0.5f);
        bob->headBobCanBeUsed = true;
    }
    if (carryingWeaponsPreviously && drawWeaponsAfterClimbLedgeIfPreviouslyCarried)
        if (playerWeaponsManager* weapons = weaponsManager.get()) {
            // The manager mirrors the motor's freedom once a frame; the motor was handed back
            // just now, and a pair is drawn only by a manager that may move.
            weapons->updateCanMoveValue();
            weapons->checkIfDrawSingleOrDualWeapon();
        }
    // Listeners run while climbingLedge is already false but grabbingSurface still has its old
    // value; the camera pivot and the action category are not restored yet either.
    if (useEvents) eventOnLedgeClimbed.invoke();
    grabbingSurface = false;
    playerCamera* camera = mainPlayerCamera.get();
    if (camera) camera->setOriginalMoveCameraPositionWithMouseWheelActiveState();
    note("resume player");
    if (motor) motor->update2_5dClampedPositionPaused = false;
    if (pivotCameraParentChanged) {
        if (camera) {
            camera->setPivotCameraTransformOriginalParent();
            camera->resetPivotCameraTransformLocalRotation();
        }
        pivotCameraParentChanged = false;
    }
    if (motor) {
        motor->setGrabbingToSurfaceActiveState(false);
        motor->setCurrentCustomActionCategoryID(0);
    }
    adjustingToSurfaceToGrabInProcess = false;
}

// Stops an earlier adjustment before starting a new one, so two coroutines never pull the body
// towards different points.
void climbLedgeSystem::adjustHoldOnLedge() {
    stopAdjustHoldOnLedge();
    holdAdjustTask = startTask(holdAdjust());
}

void climbLedgeSystem::stopAdjustHoldOnLedge() {
    // A stopped coroutine does not reach its own last line, so the flag it raised has to be
    // cleared here.
    if (holdAdjustTask.running()) adjustingToSurfaceToGrabInProcess = false;
    stopTask(holdAdjustTask);
}

// Moves the body to the hold marker and turns it to face the wall, one step per frame.
// surfaceFoundNormal and the marker's position must be set before it starts.
engine::Task climbLedgeSystem::holdAdjust() {
    adjustingToSurfaceToGrabInProcess = true;
    engine::Transform& body = *playerTransform;
    const Vector3 startAngles = body.eulerAngles();
    // Signed turn from facing the wall to the present facing, about the body's up. With up at (0,
    // 1, 0), a yaw of 100 and an angle of 30, the target yaw is 70.
    const float angle = Vector3::signedAngle(-surfaceFoundNormal, body.forward(), body.up());
    const Vector3 target = startAngles - body.up() * angle;
    engine::Transform* hold = holdLedgeZone.get();
    Vector3 holdPoint = body.position();
    if (hold) {
        // The marker is turned before it is moved, because the sideways and forward offsets are
        // measured along its new axes. The offset adds to wherever the marker stands now.
        hold->setEulerAngles(target);
        hold->setPosition(hold->position() + hold->right() * holdOnLedgeOffset.x +
                          body.up() * holdOnLedgeOffset.y + hold->forward() * holdOnLedgeOffset.z);
        holdPoint = hold->position();
    }
    playerTargetRotation = target;
    note(std::to_string(angle) + " " + (-surfaceFoundNormal).toString() + " " + target.toString());
    // Travel time at the configured speed: 1.5 units at speed 3 take 0.5 seconds.
    const float duration =
        Vector3::distance(body.position(), holdPoint) / adjustToHoldOnLedgePositionSpeed;
    float translate = 0, rotate = 0, elapsed = 0;
    for (;;) {
        const float dt = Time::deltaTime();
        // The lerp starts from the current position, so each frame covers a growing share of what
        // is left. With a duration of 0.5 and frames of 0.1, the shares are 0.2, 0.4, 0.6, 0.8 and
        // 1, and the body arrives on the fifth frame. A zero duration gives 1 at once and avoids
        // dividing by zero.
        translate += duration > 0 ? dt / duration : 1.0f;
        body.setPosition(Vector3::lerp(body.position(), holdPoint, std::min(1.0f, translate)));
        // Unlike the position, this blends from the fixed start angles, so the turn takes 1 /
        // speed seconds whatever its size: 0.1 seconds at speed 10. The target is not wrapped:
        // from yaw 350 with an angle of -30 it is 380, which turns the short way through 360.
        rotate += dt * adjustToHoldOnLedgeRotationSpeed;
        body.setEulerAngles(Vector3::lerp(startAngles, target, std::min(1.0f, rotate)));
        elapsed += dt;
        const bool facing =
            std::fabs(Vector3::signedAngle(-surfaceFoundNormal, body.forward(), body.up())) < 1;
        // Ends when the body is within one degree and 0.01 units of the pose. The time limit, one
        // second beyond the planned duration, keeps the loop from running forever if the pose is
        // never reached.
        if ((facing && Vector3::distance(body.position(), holdPoint) < 0.01f) ||
            elapsed > duration + 1)
            break;
        co_await engine::nextFrame();
    }
    // The flag stays up for one more frame after the last movement.
    co_await engine::nextFrame();
    adjustingToSurfaceToGrabInProcess = false;
}
