/*
 * Finds a wall with rays cast to the right and then the left, starts a run on it, moves and turns
 * the body along it each step, and pushes it off at the end. Detection sets the side flags and
 * then calls setWallRunningActiveState, the one place here that changes wallRunningActive and
 * tells motor, camera, weapons, animator and footsteps. The per-step update reads those flags and
 * ends the run through the same switch. The flags outlive the run, because the exit impulse and
 * the delay before retaking the same side still need them.
 */
#include "src/locomotion/walls/wallRunningSystem.h"

#include <algorithm>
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
#include "src/ai/senses/footStepManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

const engine::MessageTable* wallRunningSystem::messageTable() const {
    // Built once, on the first call, from a copy of the base class's entries, so messages handled
    // by Behaviour stay reachable; being static, the table outlives the call and the returned
    // pointer stays valid.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setWallRunningEnabledState", &wallRunningSystem::setWallRunningEnabledState)
            .add("setOriginalWallRunningEnabledState",
                 &wallRunningSystem::setOriginalWallRunningEnabledState)
            .add("setWallRunningCanBeUsedState", &wallRunningSystem::setWallRunningCanBeUsedState)
            .add("setAutoUseDownMovementOnWallRunningActiveState",
                 &wallRunningSystem::setAutoUseDownMovementOnWallRunningActiveState)
            .add("setAutoUseStopWallRunningAfterDelayState",
                 &wallRunningSystem::setAutoUseStopWallRunningAfterDelayState);
    return &table;
}

void wallRunningSystem::start() {
    // Remembers the setting as it stood at start, which setOriginalWallRunningEnabledState later
    // puts back.
    originalWallRunningEnabled = wallRunningEnabled;
    actionActiveAnimatorID = engine::Animator::stringToHash(actionActiveAnimatorName);
    if (!playerTransform) playerTransform = &transform();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    // Only the pivot's height is kept: the lean and the return to rest both build their position
    // from this height with z at 0, so a pivot that rests off that axis would be pulled onto it.
    if (engine::Transform* pivot = COM.get()) originalCOMYPosition = pivot->localPosition().y;
}

void wallRunningSystem::setCurrentPlayerActionSystemCustomActionCategoryID() {
    if (playerController* motor = mainPlayerController.get()) applyActionCategory(*motor);
}

// Ends the run without a push, unlike endWithImpulse.
void wallRunningSystem::disableExternalControllerState() {
    if (wallRunningActive) setWallRunningActiveState(false);
}

// For half a second after a run ends the side flags are left alone, since they make
// checkIfActivateExternalForce delay a new run on the same side; clearing them sooner would let
// the body take that wall again at once. After a run that ended at 10.0, calls up to 10.5 change
// nothing.
void wallRunningSystem::resetDetection() {
    if (engine::Time::time() > lastTimeWallRunningDisabled + half) {
        wallRunningOnRightSide = wallRunningOnLeftSide = false;
        previouslyWallRunningOnRightSide = previouslyWallRunningOnLeftSide = false;
    }
}

// Overwrites the shared `hit`, so callers must first copy what they still need from it. The angle
// is 0 for a face met head on. With a limit of 5, a face turned 3 degrees blocks and one turned 20
// does not; with a limit of 0 every hit blocks.
bool wallRunningSystem::obstacleBlocks(Vector3 origin) {
    if (!engine::Physics::raycast(origin, playerTransformForward, hit,
                                  raycastDistanceObstaclesInFront, raycastLayermask))
        return false;
    const float angle =
        Vector3::signedAngle(playerTransformForward, -hit.normal, playerTransformUp);
    return minAngleForObstaclesInFront == 0 || std::fabs(angle) < minAngleForObstaclesInFront;
}

// Works in stages: check motor state and input, find a wall, judge its surface, delay a repeat on
// the same side, then start the run. Lost input or lost contact leaves through resetDetection, so
// old side flags fade once its half second is over.
void wallRunningSystem::checkIfActivateExternalForce() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!motor || !body || !wallRunningEnabled || !wallRunningCanBeUsed) return;
    if (motor->useFirstPersonPhysicsInThirdPersonActive || motor->pauseAllPlayerDownForces ||
        motor->ignoreExternalActionsActiveState || wallRunningActive)
        return;
    isPlayerMovingOn3dWorld = motor->isPlayerMovingOn3dWorld();
    const float now = engine::Time::time();
    float input;
    bool timeOk;
    // The input tested is the one that carries the body along the wall: vertical in 3D, horizontal
    // in 2.5D. The wait counts from the last start or jump, and in 2.5D it is skipped before the
    // first run, while the stored time is still 0.
    if (isPlayerMovingOn3dWorld) {
        input = motor->verticalInput;
        timeOk = now > lastTimeWallRunningActive + 0.05f;
    } else {
        input = motor->horizontalInput;
        timeOk = lastTimeWallRunningActive == 0 ||
                 now > lastTimeWallRunningActive + minWaitTimeToAdhereToWallAfterLastTime2_5d;
    }
    if (input == 0 || !timeOk || motor->crouching) {
        resetDetection();
        return;
    }
    playerTransformUp = body->up();
    playerTransformRight = body->right();
    playerTransformForward = body->forward();
    const Vector3 origin = body->position() + playerTransformUp;
    const float distance = isPlayerMovingOn3dWorld ? raycastDistance : raycastDistance2_5d;
    // The right ray goes first, so with walls on both sides the right one wins; `hit` then
    // describes whichever ray succeeded.
    bool right = true;
    Vector3 rayDirection = playerTransformRight;
    if (!engine::Physics::raycast(origin, rayDirection, hit, distance, raycastLayermask)) {
        right = false;
        rayDirection = -playerTransformRight;
        if (!engine::Physics::raycast(origin, rayDirection, hit, distance, raycastLayermask)) {
            resetDetection();
            return;
        }
    }
    // A wall keeps the verdict it got when the ray first met it.
    currentSurfaceDetected = hit.collider ? &hit.collider->sceneObject() : nullptr;
    if (currentSurfaceDetected.get() != previousSurfaceDetected.get()) {
        previousSurfaceDetected = currentSurfaceDetected;
        checkSurfaceDetected = true;
        if (ignoreRigidbodies && hit.collider && hit.collider->attachedRigidbody()) {
            checkSurfaceDetected = false;
        } else if (useTagsToIgnore && currentSurfaceDetected) {
            const std::string& tag = currentSurfaceDetected->tag();
            if (std::find(tagsToIgnore.begin(), tagsToIgnore.end(), tag) != tagsToIgnore.end())
                checkSurfaceDetected = false;
        }
    }
    // References to the members, so the code below serves both sides. Writing sideFlag changes the
    // member itself, which has to be set before the run starts because setWallRunningActiveState
    // picks events, animation and camera state by it.
    bool& sideDebounce = right ? previouslyWallRunningOnRightSide : previouslyWallRunningOnLeftSide;
    bool& sideFlag = right ? wallRunningOnRightSide : wallRunningOnLeftSide;
    bool& otherDebounce =
        right ? previouslyWallRunningOnLeftSide : previouslyWallRunningOnRightSide;
    bool& otherFlag = right ? wallRunningOnLeftSide : wallRunningOnRightSide;

    if (!isPlayerMovingOn3dWorld && checkSurfaceDetected) {
        playerCamera* camera = mainPlayerCamera.get();
        engine::Transform* locked = camera ? camera->getLockedCameraTransform() : nullptr;
        if (locked) {
            const float angle =
                Vector3::angle(Vector3::projectOnPlane(locked->forward(), playerTransformUp),
                               Vector3::projectOnPlane(rayDirection, playerTransformUp));
            const bool refused = angle > 160 ? angle > 165 : angle > 15;
            if (refused) {
                checkSurfaceDetected = false;
                // Forgetting the surface makes the next step judge it afresh. Otherwise the false
                // verdict would stay for as long as the same wall is hit, even after the camera
                // has turned.
                previousSurfaceDetected = nullptr;
                sideDebounce = false;
                return;
            }
        }
    }
    // The two differ when the flag is left over from a recent run and the contact timer has not
    // started yet. If a right-side run in 3D ends at 10.0 and the wall is met again at 10.1, a new
    // run has to wait until after 10.4. On a new side both are false, so there is no wait.
    if (sideDebounce != sideFlag) {
        sideDebounce = sideFlag;
        lastTimeWallRunningOnRightSide = now;
        if (showDebugPrint) Debug::log(right ? "Running Right Side" : "Running Left Side");
    }
    if (checkForObstaclesInFront && checkSurfaceDetected) {
        // The forward ray starts one unit further from the wall than the side rays did; during the
        // run, updateControllerBehavior casts it from the unshifted point.
        const Vector3 shifted =
            right ? origin - playerTransformRight : origin + playerTransformRight;
        if (obstacleBlocks(shifted)) {
            checkSurfaceDetected = false;
            wallRunningOnRightSide = wallRunningOnLeftSide = false;
            previouslyWallRunningOnRightSide = previouslyWallRunningOnLeftSide = false;
            // Unlike a refusal by tag, this one is forgotten at once, so the wall is judged again
            // on the next step and can be taken when the way ahead is free.
            currentSurfaceDetected = previousSurfaceDetected = nullptr;
        }
    }
    if (!checkSurfaceDetected) {
        resetDetection();
        return;
    }
    otherDebounce = false;
    sideFlag = true;
    otherFlag = false;
    // Touching the side of a run that just ended needs a short moment of steady contact.
    if (sideDebounce && now <= lastTimeWallRunningOnRightSide + 0.3f) return;
    setWallRunningActiveState(true);
    // Stays false during the run while the side flag stays true; that mismatch is what starts the
    // timer at the next contact.
    sideDebounce = false;
}

// The push can follow the state change because setWallRunningActiveState leaves the side flags
// alone, and the impulse needs them to know which way leads off the wall.
void wallRunningSystem::endWithImpulse(Vector3 impulse) {
    setWallRunningActiveState(false);
    setWallRunningImpulseForce(impulse, false);
}

// Carries out one step of the run. Each reason to end it returns at once, as the later lines would
// go on moving, turning and leaning a body that has already left the wall.
void wallRunningSystem::updateControllerBehavior() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    Rigidbody* rigidbody = mainRigidbody.get();
    if (!wallRunningActive || !motor || !body || !rigidbody) return;
    const float now = engine::Time::time();
    const float step = engine::Time::fixedDeltaTime();
    playerTransformUp = body->up();
    playerTransformForward = body->forward();
    playerTransformRight = body->right();
    isPlayerMovingOn3dWorld = motor->isPlayerMovingOn3dWorld();

    const bool moving = isPlayerMovingOn3dWorld ? motor->isPlayerMovingVertical(0.7f)
                                                : motor->isPlayerMovingHorizontal(0.7f);
    if (!moving) {
        endWithImpulse(wallRunningStopMovemmentImpulse);
        return;
    }
    const Vector3 origin = body->position() + playerTransformUp;
    const Vector3 wallSide = wallRunningOnRightSide ? playerTransformRight : -playerTransformRight;
    // In 3D the wall may be up to 1 unit away here, against a default of 0.6 for detection, so a
    // small gap that opens during the run does not end it.
    const float keepDistance = isPlayerMovingOn3dWorld ? 1.0f : raycastDistance2_5d;
    if (!engine::Physics::raycast(origin, wallSide, hit, keepDistance, raycastLayermask)) {
        endWithImpulse(wallRunningEndOfSurfaceImpulse);
        return;
    }
    // Kept as a copy because obstacleBlocks reuses `hit`, and the turn further down still needs
    // this wall's normal.
    wallRunningHit = hit;
    const float speed = motor->running ? wallSprintSpeed : wallRunningSpeed;

    // Aims one unit ahead of the wall contact, then replaces the height: the part along up is
    // removed and the start height plus offset put in. With up (0,1,0), contact (2,3,0), forward
    // (0,0,1), start height 5 and offset -0.5, the target is (2,4.5,1).
    Vector3 target = wallRunningHit.point + playerTransformForward;
    target -= playerTransformUp * Vector3::dot(target, playerTransformUp);
    target += playerTransformUp * (playerYPositionOnWallRunningStart + extraYPosition);
    currentMovementDirection = target;

    // Changes to extraYPosition take effect on the next step, as this step's target is already
    // built. Downward drift has precedence: with it on, the input branch is skipped even while the
    // drift's own delay is still running.
    if (useDownMovementOnWallRunning || autoUseDownMovementOnWallRunningActive) {
        if (now > lastTimeWallRunningActive + delayDownMovementOnWallRunning)
            extraYPosition -= downMovementOnWallRunningAmount;
    } else if (useUpAndDownMovementOnWallRunning &&
               now > lastTimeWallRunningActive + upAndDownMovementOnWallRunningDelay) {
        float input = isPlayerMovingOn3dWorld ? motor->horizontalInput : motor->verticalInput;
        if (std::fabs(input) <= half) input = 0;
        float amount = input * upAndDownMovementOnWallRunningAmount;
        // Opposite inputs raise the body on the two sides: with an amount of 0.02, input -1 gives
        // -0.02 and is flipped to +0.02 on a left wall, while a right wall needs +1. Input no
        // stronger than 0.5 has already been dropped to 0.
        if (isPlayerMovingOn3dWorld && wallRunningOnLeftSide) amount = -amount;
        extraYPosition += amount;
    }
    // The limit counts from the start of the run, and it is tested before the move, so the step
    // that ends the run does not shift the body.
    if ((useStopWallRunnigAfterDelay || autoUseStopWallRunningAfterDelay) &&
        now > lastTimeWallRunningActive + stopWallRunningDelay) {
        endWithImpulse(wallRunningStopMovemmentImpulse);
        return;
    }
    // moveTowards stops at its target, so a fast step cannot overshoot it; the target is rebuilt
    // ahead of the contact on the next step.
    rigidbody->setPosition(Vector3::moveTowards(rigidbody->position(), currentMovementDirection,
                                                speed * motor->getCurrentDeltaTime()));
    if (checkForObstaclesInFront && obstacleBlocks(origin)) {
        endWithImpulse(wallRunningEndOfSurfaceImpulse);
        return;
    }
    motor->currentVelocity = rigidbody->velocity();

    // Turn parallel to the wall.
    playerCamera* camera = mainPlayerCamera.get();
    const bool fba = camera && camera->isFullBodyAwarenessActive();
    engine::Transform* rig = playerCameraTransform.get();
    Vector3 reference = fba && rig ? rig->right() : playerTransformRight;
    // The reference is the side that should face the wall. Its angle to the reversed wall normal
    // is 0 once the body runs parallel, so `angle` is the turn still to be made.
    if (wallRunningOnLeftSide) reference = -reference;
    const float angle = Vector3::signedAngle(reference, -wallRunningHit.normal, playerTransformUp);
    // With full body awareness the camera rig is turned here and the body is not. The camera's
    // flag is set once, and ignoreHorizontalCameraRotationInputState records that it has to be
    // given back.
    if (fba) {
        rotationAmount =
            Mathf::moveTowards(rotationAmount, angle, playerRotationToSurfaceSpeedFBA * step);
        if (!ignoreHorizontalCameraRotationInputState) {
            camera->ignoreHorizontalCameraRotationOnFBA = true;
            ignoreHorizontalCameraRotationInputState = true;
        }
        if (rig)
            rig->setRotation(Quaternion::lerp(
                rig->rotation(), rig->rotation() * Quaternion::angleAxis(angle, Vector3::up()),
                playerRotationToSurfaceSpeedFBA * step));
    } else {
        const float rate = motor->isPlayerOnFirstPerson() ? playerRotationToSurfaceSpeedFirstPerson
                                                          : playerRotationToSurfaceSpeedThirdPerson;
        // Eases the turn per step towards the angle that remains. At rate 14, a 0.02 s step and 20
        // degrees to go, the factor is 0.28 and the first turn is 5.6 degrees; the next step sees
        // 14.4 left and turns about 8.1.
        rotationAmount = Mathf::lerp(rotationAmount, angle, Mathf::clamp01(rate * step));
        if (std::fabs(rotationAmount) > 0.001f) {
            body->rotate(playerTransformUp, rotationAmount, engine::Space::World);
            // Reached when the view has left full body awareness during the run.
            if (ignoreHorizontalCameraRotationInputState && camera) {
                camera->ignoreHorizontalCameraRotationOnFBA = false;
                ignoreHorizontalCameraRotationInputState = false;
            }
        }
    }
    motor->setCurrentFootStepsState();
    if (motor->updateHeadbobState) motor->setCurrentHeadBobState();

    if (useCharacterCOMOffset)
        if (engine::Transform* pivot = COM.get()) {
            // Tilt and shift are mirrored by side. With a speed of 5 and a 0.02 s step the factor
            // is 0.1, so each step closes a tenth of the gap that remains.
            currentRotationTarget = wallRunningOnRightSide ? -rotationOffsetOnCharacterCOM
                                                           : rotationOffsetOnCharacterCOM;
            currentPositionTarget = wallRunningOnRightSide ? -positionOffsetOnCharacterCOM
                                                           : positionOffsetOnCharacterCOM;
            const float factor = offsetAdjustmentSpeed * step;
            pivot->setLocalRotation(Quaternion::lerp(
                pivot->localRotation(),
                Quaternion::angleAxis(currentRotationTarget, Vector3::forward()), factor));
            pivot->setLocalPosition(Vector3::lerp(
                pivot->localPosition(),
                Vector3::right() * currentPositionTarget + Vector3::up() * originalCOMYPosition,
                Mathf::clamp01(factor)));
        }
}

// Camera axes are used only in 3D and on request; if there is no camera transform, the body's axes
// are used instead. With neither side flag set, x pushes as it would from a right wall.
void wallRunningSystem::setWallRunningImpulseForce(Vector3 forceAmount, bool useCameraDirection) {
    playerController* motor = mainPlayerController.get();
    Rigidbody* rigidbody = mainRigidbody.get();
    if (!motor || !rigidbody) return;
    isPlayerMovingOn3dWorld = motor->isPlayerMovingOn3dWorld();
    engine::Transform* frame = useCameraDirection && isPlayerMovingOn3dWorld
                                   ? playerCameraTransform.get()
                                   : playerTransform.get();
    if (!frame) frame = playerTransform.get();
    if (!frame) return;
    Vector3 impulse = frame->forward() * forceAmount.z + frame->up() * forceAmount.y;
    // x always pushes away from the wall.
    impulse +=
        wallRunningOnLeftSide ? frame->right() * forceAmount.x : -frame->right() * forceAmount.x;
    // With a limit set, the impulse acts as a target velocity: the difference from the current one
    // is added, cut to the limit. Impulse (0,8,10) at velocity (0,0,6) with limit 10 adds (0,8,4),
    // about 8.9 long, so the body leaves at (0,8,10). With limit 0 the whole impulse is added,
    // giving (0,8,16).
    if (maxVelocityChangeWallRunning > 0)
        impulse =
            Vector3::clampMagnitude(impulse - rigidbody->velocity(), maxVelocityChangeWallRunning);
    velocityChange = impulse;
    motor->setVelocityChangeValue(impulse);
    rigidbody->addForce(impulse, engine::ForceMode::VelocityChange);
}

void wallRunningSystem::setJumpActive() {
    playerController* motor = mainPlayerController.get();
    if (!wallRunningActive || !motor) return;
    isPlayerMovingOn3dWorld = motor->isPlayerMovingOn3dWorld();
    if (!useSurfaceAngleDiffToJumpInCameraDirection || !isPlayerMovingOn3dWorld) {
        setWallRunningImpulseForce(
            isPlayerMovingOn3dWorld ? wallRunningImpulseOnJump : wallRunningImpulseOnJump2_5d,
            false);
    } else {
        engine::Transform* view = playerCameraTransform.get();
        engine::Transform* body = playerTransform.get();
        float angle = 0;
        // Both directions are flattened onto the body's ground plane, so looking up or down does
        // not count. The bounds are exclusive: with a range of 30 to 120, a view 60 degrees off
        // jumps by the camera, and one exactly 30 off takes the plain jump. If either transform is
        // null the angle stays 0.
        if (view && body)
            angle = Vector3::angle(Vector3::projectOnPlane(view->forward(), body->up()),
                                   Vector3::projectOnPlane(body->forward(), body->up()));
        if (angle > surfaceAngleDiffRangeToWallRunning.x &&
            angle < surfaceAngleDiffRangeToWallRunning.y)
            setWallRunningImpulseForce(wallRunningImpulseOnJumpCameraDirection, true);
        else
            setWallRunningImpulseForce(wallRunningImpulseOnJump, false);
    }
    if (Rigidbody* rigidbody = mainRigidbody.get()) motor->currentVelocity = rigidbody->velocity();
    // Restarts the waits in checkIfActivateExternalForce at the jump. Counted from the start of a
    // long run, they would be over before the body had left the wall.
    lastTimeWallRunningActive = engine::Time::time();
    motor->setWallRunningActiveValue(false);
    setWallRunningActiveState(false);
}

// The order matters: the run has to end while wallRunningEnabled is still true, or
// setWallRunningActiveState would return early, and the impulse has to come before the side flags
// are cleared, because it reads them.
void wallRunningSystem::setWallRunningEnabledState(bool state) {
    if (!state && wallRunningActive) {
        setWallRunningActiveState(false);
        setWallRunningImpulseForce(wallRunningStopMovemmentImpulse, false);
        wallRunningOnRightSide = wallRunningOnLeftSide = false;
        previouslyWallRunningOnRightSide = previouslyWallRunningOnLeftSide = false;
    }
    wallRunningEnabled = state;
}

// A call that would not change the state returns early, so start and end effects alternate. A
// start is also refused during free climbing; callers get no result and have to read
// wallRunningActive.
void wallRunningSystem::setWallRunningActiveState(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor || !wallRunningEnabled || state == wallRunningActive) return;
    if (state && motor->isFreeClimbActive()) return;
    const float now = engine::Time::time();
    if (!state) lastTimeWallRunningDisabled = now;

    wallRunningActive = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    motor->setWallRunningActiveValue(state);
    motor->update2_5dClampedPositionPaused = state;
    isPlayerMovingOn3dWorld = motor->isPlayerMovingOn3dWorld();
    isFirstPersonActive = motor->isPlayerOnFirstPerson();
    if (showDebugPrint)
        Debug::log(std::string("Wall running active state ") + (state ? "True" : "False"));

    playerCamera* camera = mainPlayerCamera.get();
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    engine::Animator* animator = mainAnimator.get();
    if (state) {
        if (isFirstPersonActive) {
            eventOnWallRunningStartFirstPerson.invoke();
            (wallRunningOnRightSide ? eventOnWallRunningToRightFirstPerson
                                    : eventOnWallRunningToLeftFirstPerson)
                .invoke();
        } else {
            eventOnWallRunningStartThirdPerson.invoke();
            (wallRunningOnRightSide ? eventOnWallRunningToRightThirdPerson
                                    : eventOnWallRunningToLeftThirdPerson)
                .invoke();
            if (animator) {
                animator->crossFadeInFixedTime(
                    wallRunningOnRightSide ? wallRunningRightActionName : wallRunnigLeftActionName,
                    0.1f);
                animator->setBool(actionActiveAnimatorID, true);
            }
        }
        extraYPosition = 0;
        if (engine::Transform* body = playerTransform.get())
            playerYPositionOnWallRunningStart = body->position().y;
        // The run holds its start height: the rise or fall the body brings along would carry it
        // off the top or the bottom of the wall, as nothing else takes it away during the run.
        if (Rigidbody* rigidbody = mainRigidbody.get()) {
            // Removes only the part along up: velocity (3,-4,2) with up (0,1,0) becomes (3,0,2).
            const Vector3 up = playerTransform ? playerTransform->up() : Vector3::up();
            const Vector3 velocity = rigidbody->velocity();
            rigidbody->setVelocity(velocity - up * Vector3::dot(velocity, up));
            motor->currentVelocity = rigidbody->velocity();
        }
        motor->setJumpsAmountValue(0);
        lastTimeWallRunningActive = now;
        // Keeps the view from being switched during the run. The end branch goes by the view at
        // that time, so a change from third to first person would leave the animator flag set.
        if (camera) camera->changeCameraViewEnabled = false;
        // A return to rest still going on from the last run would pull the pivot back while this
        // run leans it.
        if (useCharacterCOMOffset) stopResetCOMRotationCoroutine();
        if (!isFirstPersonActive && keepWeaponsOnWallRunning && weapons) {
            carryingWeaponsPreviously = weapons->isPlayerCarringWeapon();
            if (carryingWeaponsPreviously) weapons->checkIfDisableCurrentWeapon();
            weapons->generalWeaponsInputActive = false;
        }
    } else {
        if (isFirstPersonActive) {
            eventOnWallRunningEndFirstPerson.invoke();
        } else {
            eventOnWallRunningEndThirdPerson.invoke();
            if (animator) animator->setBool(actionActiveAnimatorID, false);
        }
        if (camera) camera->setOriginalchangeCameraViewEnabledValue();
        // The task started here also draws the weapon again, so with useCharacterCOMOffset off
        // neither happens.
        if (useCharacterCOMOffset) resetCOMRotation();
        if (keepWeaponsOnWallRunning && weapons) weapons->generalWeaponsInputActive = true;
        if (!drawWeaponsIfCarriedPreviously) carryingWeaponsPreviously = false;
        if (ignoreHorizontalCameraRotationInputState) {
            if (camera) camera->ignoreHorizontalCameraRotationOnFBA = false;
            ignoreHorizontalCameraRotationInputState = false;
        }
    }
    if (camera) camera->cameraPositionMouseWheelEnabled = !state;
    if (engine::Transform* body = playerTransform.get())
        if (auto* registry = body->sceneObject().getComponent<playerComponentsManager>())
            if (footStepManager* steps = registry->mainFootStepManager.get())
                steps->setWallRunningState(state, wallRunningOnRightSide);
    motor->setLastTimeFalling();

    // The side flags still hold the run's side when it ends, so the same state name is passed at
    // both ends.
    if (setNewCameraStateOnThirdPerson && camera && !motor->isPlayerOnFirstPerson())
        swapThirdPersonCameraState(*camera, state,
                                   wallRunningOnRightSide ? newCameraStateOnThirdPersonRightSide
                                                          : newCameraStateOnThirdPersonLeftSide,
                                   previousCameraState);
    rotationAmount = 0;
    // Dropping the last surface makes the next contact check tags and rigidbodies again, even on
    // the same wall.
    currentSurfaceDetected = previousSurfaceDetected = nullptr;
    checkSurfaceDetected = true;
}

void wallRunningSystem::resetCOMRotation() {
    // Without this stop, two tasks could move the pivot at the same time.
    stopResetCOMRotationCoroutine();
    resetCOMCoroutine = startTask(resetCOMTask());
}

void wallRunningSystem::stopResetCOMRotationCoroutine() {
    stopTask(resetCOMCoroutine);
}

engine::Task wallRunningSystem::resetCOMTask() {
    const Vector3 targetPosition = Vector3::up() * originalCOMYPosition;
    const Quaternion targetRotation = Quaternion::identity();
    const float duration = 0.5f;
    float t = 0, elapsed = 0;
    while (engine::Transform* pivot = COM.get()) {
        t += engine::Time::deltaTime() / duration;
        elapsed += engine::Time::deltaTime();
        // t grows while each blend starts from the current pose, so the return speeds up: at 0.05
        // s per frame t is 0.1 and then 0.2, taking a 10 degree tilt to 9 and then 7.2. After half
        // a second t reaches 1 and the blend lands on the target.
        pivot->setLocalPosition(Vector3::slerp(pivot->localPosition(), targetPosition, t));
        pivot->setLocalRotation(Quaternion::slerp(pivot->localRotation(), targetRotation, t));
        // Tilt and position must both be close; the cap of 1.5 s ends the loop regardless, so the
        // weapon part below is still reached.
        const bool reached = (Quaternion::angle(pivot->localRotation(), targetRotation) < 0.2f &&
                              Vector3::distance(pivot->localPosition(), targetPosition) < 0.01f) ||
                             elapsed > duration + 1;
        if (reached) break;
        co_await engine::nextFrame();
    }
    if (!drawWeaponsIfCarriedPreviously) co_return;
    co_await engine::waitForSeconds(1);
    // Looked up after the wait, since the view, the run and the motor can all have changed in that
    // second.
    playerController* motor = mainPlayerController.get();
    if (carryingWeaponsPreviously && motor) {
        if (!motor->isPlayerOnFirstPerson() && !wallRunningActive && motor->canMove)
            if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
                weapons->checkIfDrawSingleOrDualWeapon();
        // Cleared even if the weapon was not drawn, so a refused draw is not tried again later.
        carryingWeaponsPreviously = false;
    }
}
