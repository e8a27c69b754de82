/*
 * Runs a two-level mode: watching for a wall, and clinging to one. updateControllerBehavior calls
 * detect while no wall is held and cling while one is; both read the input through
 * updateInputValues and change state through setSlideActiveState. Watching is switched by
 * setCheckIfDetectSlideActiveState, which also takes or hands back the motor and ends a running
 * cling. The timers and double tap state are shared by these steps and reset with each cling
 * change, so a flag that tells why a cling ends has to be set before that call.
 */
#include "src/locomotion/walls/wallSlideJumpSystem.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// The table is built on the first call and lives until the program ends, so the returned pointer
// stays valid. The strings are separate from the identifiers: renaming a method does not rename
// its entry.
const engine::MessageTable* wallSlideJumpSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCheckIfDetectSlideActiveState",
                 &wallSlideJumpSystem::setCheckIfDetectSlideActiveState)
            .add("enableCheckIfDetectSlideActiveStateExternally",
                 &wallSlideJumpSystem::enableCheckIfDetectSlideActiveStateExternally)
            .add("disableCheckIfDetectSlideActiveStateExternally",
                 &wallSlideJumpSystem::disableCheckIfDetectSlideActiveStateExternally)
            .add("setSlideEnabledState", &wallSlideJumpSystem::setSlideEnabledState)
            .add("setSliderEnabledState", &wallSlideJumpSystem::setSliderEnabledState)
            .add("setOriginalSliderEnabledState",
                 &wallSlideJumpSystem::setOriginalSliderEnabledState)
            .add("setSlideCanBeUsedState", &wallSlideJumpSystem::setSlideCanBeUsedState)
            .add("setWallJumpSlidePausedState", &wallSlideJumpSystem::setWallJumpSlidePausedState);
    return &table;
}

void wallSlideJumpSystem::start() {
    // Kept because setSlideEnabledState overwrites slideEnabled, and the two restoring methods
    // need a value to return to.
    originalSlideEnabled = slideEnabled;
    // The names are hashed once, so a later change to a name field does not reach the animator
    // calls.
    externalControlleBehaviorActiveAnimatorID =
        engine::Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = engine::Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = engine::Animator::stringToHash(horizontalAnimatorName);
    if (!playerTransform) playerTransform = &transform();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
}

void wallSlideJumpSystem::setCurrentPlayerActionSystemCustomActionCategoryID() {
    if (playerController* motor = mainPlayerController.get()) applyActionCategory(*motor);
}

bool wallSlideJumpSystem::fullBodyAwareness() const {
    const playerCamera* camera = mainPlayerCamera.get();
    return camera && camera->isFullBodyAwarenessActive();
}

// Turns the raw axes into moveInput, a world direction at most one unit long, and localMove, the
// same direction seen from the body. A positive localMove.z points towards the faced wall and a
// negative one away from it, which is what detect and cling test.
void wallSlideJumpSystem::updateInputValues() {
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    const Vector2 raw = motor->getRawAxisValues();
    currentVerticalMovement = raw.y;
    currentHorizontalMovement = raw.x;
    playerCamera* camera = mainPlayerCamera.get();
    const bool world3d = motor->isPlayerMovingOn3dWorld();
    const bool freeCamera = !camera || camera->isCameraTypeFree();
    Vector3 forward, right;
    engine::Transform* view = playerCameraTransform.get();
    if (freeCamera && world3d) {
        if (view) forward = view->forward(), right = view->right();
    } else {
        currentLockedCameraTransform = camera ? camera->getLockedCameraTransform() : nullptr;
        engine::Transform* locked = currentLockedCameraTransform.get();
        if (!world3d) {
            // On a 2.5D plane the vertical axis follows the camera's up, so for an upright body
            // pressing down shows in localMove.y and not in z.
            if (locked) forward = locked->up(), right = locked->right();
        } else {
            engine::Transform* basis = freeCamera ? view : locked;
            if (basis) forward = basis->forward(), right = basis->right();
        }
    }
    moveInput = forward * currentVerticalMovement + right * currentHorizontalMovement;
    // Keeps diagonals from being stronger than straight input: axes (1, 1) have a length of about
    // 1.41 and become about (0.71, 0.71). Shorter input keeps its length.
    if (moveInput.magnitude() > 1) moveInput = moveInput.normalized();
    if (engine::Transform* body = playerTransform.get())
        localMove = body->inverseTransformDirection(moveInput);
}

void wallSlideJumpSystem::updateControllerBehavior() {
    if (slideActive)
        cling();
    else
        detect();
}

// Tests switches and motor state first, then input, then the waiting time, and casts its rays
// last. A refusal leaves slideActive alone, so the next call simply tries again.
void wallSlideJumpSystem::detect() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!checkIfDetectSlideActive || !slideEnabled || !sliderCanBeUsed || !motor || !body) return;
    if (motor->useFirstPersonPhysicsInThirdPersonActive || motor->pauseAllPlayerDownForces ||
        motor->ignoreExternalActionsActiveState || motor->playerOnGround)
        return;
    updateInputValues();
    if (disableSlideIfInputPressedDown && localMove.z < 0) {
        if (showDebugPrint) Debug::log("disableSlideIfInputPressedDown, cancelling");
        return;
    }
    // Neutral input is refused too, since only a localMove.z above 0 passes.
    if (useInputPressUpToAdhereToSurface && localMove.z <= 0) {
        if (showDebugPrint) Debug::log("useInputPressUpToAdhereToSurface, cancelling");
        return;
    }
    // After releaseByInput the character must press towards the wall once; otherwise the wall
    // still in front would catch it as soon as the waiting time ends.
    if (useDoubleTapDownToStopSlideActive) {
        if (localMove.z > 0)
            useDoubleTapDownToStopSlideActive = false;
        else
            return;
    }
    // lastTimeSlideActive is also stamped when a cling ends. With the default of 0.3, a cling that
    // ended at 10.0 allows a new one only after 10.3.
    if (engine::Time::time() <= lastTimeSlideActive + minWaitTimeToAdhereAgain) return;
    playerTransformUp = body->up();
    playerTransformForward = body->forward();
    const Vector3 position = body->position();
    const float distance = raycastDistance + (fullBodyAwareness() ? 0.2f : 0.0f);
    bool wallFound = false;
    if (engine::Physics::raycast(position, playerTransformForward, hit, distance,
                                 raycastLayermask)) {
        // The test is on the signed angle: a wall turned the other way passes at any angle.
        const float angle =
            Vector3::signedAngle(-playerTransformForward, hit.normal, playerTransformUp);
        if (angle > minAngleToAdhereToWall) {
            if (showDebugPrint) Debug::log("canAdhereToWall result negative, cancelling");
            return;
        }
        // Holds the body 0.1 off the surface and one unit above the height where the ray met it;
        // cling then moves the rigidbody there.
        adherePosition = hit.point + hit.normal * 0.1f + playerTransformUp;
        wallFound = true;
    }
    // A masked collider this close below refuses the cling even when a wall was found.
    if (engine::Physics::raycast(position, -playerTransformUp,
                                 downRaycastDistanceToCheckToAdhereToWall, raycastLayermask))
        return;
    if (wallFound) setSlideActiveState(true);
}

void wallSlideJumpSystem::releaseByInput() {
    setSlideActiveState(false);
    // Set after the call, because setSlideActiveState clears this flag.
    useDoubleTapDownToStopSlideActive = true;
}

// One step of a held cling: check the wall, read input, choose between holding and sliding, move
// the rigidbody, then turn camera or body towards the wall. The exits differ:
// setSlideActiveState(false) lets go but keeps watching, while
// setCheckIfDetectSlideActiveState(false) ends the watching too. Each exit returns at once,
// because the steps after it assume the cling still holds.
void wallSlideJumpSystem::cling() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    Rigidbody* rigidbody = mainRigidbody.get();
    if (!motor || !body || !rigidbody) return;
    const float now = engine::Time::time();
    engine::Animator* animator = mainAnimator.get();
    // The action ID goes back to 0 once, 0.3 seconds into the cling; the animator's behaviour flag
    // stays on until the cling ends.
    if (resetAnimatorIDValue && now > lastTimeSlideActive + 0.3f) {
        if (animator) animator->setInteger(actionIDAnimatorID, 0);
        resetAnimatorIDValue = false;
    }
    const float delta = motor->getCurrentDeltaTime();
    playerTransformUp = body->up();
    playerTransformForward = body->forward();
    const float reach = slideActiveRaycastDistance + (fullBodyAwareness() ? 0.2f : 0.0f);
    float wallAngle = 0;
    if (engine::Physics::raycast(body->position(), playerTransformForward, hit, reach,
                                 raycastLayermask)) {
        wallAngle = Vector3::signedAngle(-playerTransformForward, hit.normal, playerTransformUp);
    } else if (now > lastTimeSlideActive + 0.4f) {
        // A missing wall is tolerated for the first 0.4 seconds, with wallAngle left at 0. After
        // that the loss ends the watching as well.
        setCheckIfDetectSlideActiveState(false);
        return;
    }
    updateInputValues();
    const bool world3d = motor->isPlayerMovingOn3dWorld();
    bool slideDown = false;
    if (slideDownOnWall || slideDownIfInputNotPressed) {
        // Both waits must have passed. With a wait of 2 and a cling begun at 10, the slide starts
        // after 12; if forward input holds the character until 15, it starts again after 17.
        if (now > lastTimeSlideActive + waitTimeToStartToSlideDown &&
            now > lastTimeInputPressed + waitTimeToStartToSlideDown)
            slideDown = true;
        // Forward input holds the character and restarts the wait.
        if (slideDownIfInputNotPressed && localMove.z > 0) {
            slideDown = false;
            lastTimeInputPressed = now;
        }
        // Counted from the start of the cling, not of the slide: with a wait of 2 and a limit of
        // 5, the character slides between seconds 2 and 5 and then holds.
        if (stopSlideDownAfterTime && now > lastTimeSlideActive + timeToStopSlideDown)
            slideDown = false;
    }
    // Comes after the timers so that a forced slide overrides both forward input and the time
    // limit.
    if (forceSlowDownOnSurfaceActive) slideDown = true;
    if (world3d) {
        if (slideDownIfInputPressed && std::fabs(localMove.y) < 0.01f && localMove.z < 0)
            slideDown = true;
    } else if (slideDownIfInputPressed2_5d && std::fabs(localMove.z) < 0.01f && localMove.y < 0) {
        slideDown = true;
    }
    if ((world3d ? disableSlideIfInputPressedDown : disableSlideIfInputPressedDown2_5d) &&
        localMove.z < 0) {
        releaseByInput();
        return;
    }
    // Down has to be pressed, released and pressed again. Presses at 10.0 and 10.3 are 0.3 apart,
    // under 0.5, so the character lets go.
    if (useDoubleTapDownToStopSlide) {
        const float watched = world3d ? localMove.z : currentVerticalMovement;
        if (watched < 0) {
            if (lastTimePressedDownFirstTime == 0) {
                lastTimePressedDownFirstTime = now;
            } else if (pressedDownReleasedFirstTime) {
                lastTimePressedDownSecondTime = now;
                const float interval = lastTimePressedDownSecondTime - lastTimePressedDownFirstTime;
                if (showDebugPrint) Debug::log("second press " + std::to_string(interval));
                if (interval < 0.5f) {
                    releaseByInput();
                    return;
                }
                // Too slow, so both presses are forgotten. If down is still held on the next step
                // it counts as a new first press: 10.0 and 10.7 fail, but another press at 11.0
                // can succeed.
                lastTimePressedDownFirstTime = lastTimePressedDownSecondTime = 0;
                pressedDownReleasedFirstTime = false;
            }
        } else if (lastTimePressedDownFirstTime > 0 && !pressedDownReleasedFirstTime) {
            // Without this mark a held key would count as the second press on the very next step.
            pressedDownReleasedFirstTime = true;
            if (showDebugPrint) Debug::log("first press");
        }
    }
    if (disableSlideOnWallAfterTime && now > lastTimeSlideActive + timeToDisableSlideDown) {
        setCheckIfDetectSlideActiveState(false);
        return;
    }
    slideDownInProcess = slideDown;
    if (animator)
        animator->setFloat(horizontalAnimatorID, slideDown ? 1.0f : 0.0f, inputLerpSpeed,
                           engine::Time::fixedDeltaTime());
    if (slideDown) {
        // The ray starts one unit below the body, so its hit point is the next place down the
        // wall. Where the wall ends, the character lets go but goes on watching.
        if (!engine::Physics::raycast(body->position() - playerTransformUp, playerTransformForward,
                                      hit, reach, raycastLayermask)) {
            setSlideActiveState(false);
            return;
        }
        adherePosition = hit.point + hit.normal * 0.1f;
        // The step is speed times multiplier times delta: 2 * 1.5 * 0.02 moves at most 0.06 units.
        // With the default slideDownOnWallSpeed of 0 the body stays where it is.
        rigidbody->setPosition(
            Vector3::moveTowards(rigidbody->position(), adherePosition,
                                 slideDownOnWallSpeed * slideDownSpeedMultiplier * delta));
        if (engine::Physics::raycast(rigidbody->position(), -playerTransformUp,
                                     slideActiveRaycastDistance, raycastLayermask)) {
            // Must be set before the call, which reads it to put the motor on the ground.
            slideStopFromGroundDetected = true;
            setSlideActiveState(false);
            return;
        }
    } else if (Vector3::distance(rigidbody->position(), adherePosition) > 0.01f) {
        // Closes the gap to the place found by detect or by the last slide step.
        rigidbody->setPosition(
            Vector3::moveTowards(rigidbody->position(), adherePosition, adhereToWallSpeed * delta));
    }
    motor->currentVelocity = rigidbody->velocity();

    isFirstPersonActive = motor->isPlayerOnFirstPerson();
    currentSlideRotationSpeed =
        isFirstPersonActive ? slideRotationSpeedFirstPerson : slideRotationSpeedThirdPerson;
    targetRotation =
        Mathf::lerp(targetRotation, wallAngle, Mathf::clamp01(currentSlideRotationSpeed));
    if (std::fabs(targetRotation) <= 0.001f) return;
    engine::Transform* view = playerCameraTransform.get();
    playerCamera* camera = mainPlayerCamera.get();
    if (isFirstPersonActive) {
        if (view) view->rotate(view->up(), delta * targetRotation, engine::Space::World);
    } else if (fullBodyAwareness()) {
        if (!ignoreHorizontalCameraRotationInputState) {
            // The camera needs no null test: fullBodyAwareness is true only when there is one. The
            // member flag records that this change must be undone, below or when the cling ends.
            camera->ignoreHorizontalCameraRotationOnFBA = true;
            ignoreHorizontalCameraRotationInputState = true;
        }
        if (view)
            view->setRotation(Quaternion::lerp(
                view->rotation(),
                view->rotation() * Quaternion::angleAxis(wallAngle, Vector3::up()), delta));
    } else {
        // Turns by a share of the remaining angle: 20 degrees at a delta of 0.02 gives 0.4
        // degrees, so the turn slows as the body comes to face the wall.
        body->rotate(playerTransformUp, delta * targetRotation, engine::Space::World);
        if (ignoreHorizontalCameraRotationInputState) {
            if (camera) camera->ignoreHorizontalCameraRotationOnFBA = false;
            ignoreHorizontalCameraRotationInputState = false;
        }
    }
}

void wallSlideJumpSystem::setJumpActiveForExternalForce() {
    playerController* motor = mainPlayerController.get();
    const bool world3d = !motor || motor->isPlayerMovingOn3dWorld();
    setJumpActive(world3d ? impulseOnJump : impulseOnJump2_5d);
}

// Works only during a cling. It ends the watching too, so another wall is caught only after
// watching is switched on again.
void wallSlideJumpSystem::setJumpActive(Vector3 newImpulseOnJumpAmount) {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!slideActive || !motor || !body) return;
    // Must come before setSlideActiveState, which reads it to keep the motor airborne instead of
    // testing for ground, and then clears it.
    jumpInputUsed = true;
    setSlideActiveState(false);
    motor->resetLastMoveInputOnJumpValue();
    // The x part has no effect: the jump goes straight back from the wall and up.
    motor->useJumpPlatform(
        body->up() * newImpulseOnJumpAmount.y + body->forward() * newImpulseOnJumpAmount.z,
        engine::ForceMode::Impulse);
    setCheckIfDetectSlideActiveState(false);
    rotateCharacterOnJump();
    if (!motor->isPlayerMovingOn3dWorld()) {
        // Clears the input and pauses it for 0.2 seconds, so that a direction still held towards
        // the wall does not work against the jump.
        motor->resetPlayerControllerInput();
        motor->setMoveInputPausedWithDuration(true, 0.2f);
        motor->currentVelocity = Vector3::zero();
    }
}

void wallSlideJumpSystem::setSlideImpulseForce(Vector3 forceAmount, bool) {
    playerController* motor = mainPlayerController.get();
    Rigidbody* rigidbody = mainRigidbody.get();
    if (!motor || !rigidbody) return;
    velocityChange = applyVelocityChange(*motor, *rigidbody, forceAmount, maxVelocityChangeSlide);
}

void wallSlideJumpSystem::setSlideEnabledState(bool state) {
    // Lets go before the switch is cleared: setSlideActiveState ignores calls while slideEnabled
    // is false, so the other order would leave the character clinging.
    if (!state && slideActive) setSlideActiveState(false);
    slideEnabled = state;
}

void wallSlideJumpSystem::setSliderEnabledState() {
    setSlideEnabledState(originalSlideEnabled);
}

void wallSlideJumpSystem::setOriginalSliderEnabledState() {
    // Ends the watching along with the cling, which setSliderEnabledState does not do. Without a
    // cling the watching goes on.
    if (slideActive) setCheckIfDetectSlideActiveState(false);
    setSlideEnabledState(originalSlideEnabled);
}

void wallSlideJumpSystem::setWallJumpSlidePausedState(bool state) {
    if (state && slideActive) setSlideActiveState(false);
    wallJumpSlidePaused = state;
}

void wallSlideJumpSystem::checkIfResumeExternalControllerState() {
    playerController* motor = mainPlayerController.get();
    if (!checkIfDetectSlideActive || !motor) return;
    if (showDebugPrint) Debug::log("resuming wall slide jump state");
    externalControllerBehavior* current = motor->getCurrentExternalControllerBehavior();
    if (current && current != this) current->disableExternalControllerState();
    // Cleared so that the next call sees a change; with the flag still true it would return at
    // once and not take the motor again.
    checkIfDetectSlideActive = false;
    setCheckIfDetectSlideActiveState(true);
}

void wallSlideJumpSystem::setCheckIfDetectSlideActiveState(bool state) {
    playerController* motor = mainPlayerController.get();
    // A paused motor refuses switching off as well as on.
    if (!motor || state == checkIfDetectSlideActive ||
        motor->isUseExternalControllerBehaviorPaused())
        return;
    if (state) {
        // A refusal here leaves this object's state as it was.
        if (!displaceCurrentBehavior(*motor)) return;
        checkIfDetectSlideActive = true;
        motor->setExternalControllerBehavior(this);
    } else {
        const bool wasWatching = checkIfDetectSlideActive;
        // Cleared before the hand-over, so a disableExternalControllerState call arriving during
        // it finds nothing left to do.
        checkIfDetectSlideActive = false;
        if (wasWatching) handOverMotor(*motor, false);
    }
    motor->setFallDamageCheckPausedState(state);
    if (!state && slideActive) setSlideActiveState(false);
    useDoubleTapDownToStopSlideActive = false;
}

// Reads isFirstPersonActive, which setSlideActiveState refreshes just before calling this.
void wallSlideJumpSystem::checkEventsOnStateChange(bool state) {
    if (isFirstPersonActive) {
        if (useEventsOnFirstPerson)
            (state ? eventOnStartFirstPerson : eventOnEndFirstPerson).invoke();
    } else if (useEventsOnThirdPerson) {
        (state ? eventOnStartThirdPerson : eventOnEndThirdPerson).invoke();
    }
}

// Starts or ends a cling. A repeated state returns early, so the paired steps on motor, animator
// and camera are not applied twice in a row.
void wallSlideJumpSystem::setSlideActiveState(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor || !slideEnabled || state == slideActive) return;
    // Blocks only the start, so a cling can still be ended while paused.
    if (state && wallJumpSlidePaused) return;
    slideActive = state;
    motor->setAddExtraRotationPausedState(state);
    motor->setExternalControlBehaviorForAirTypeActiveState(state);
    motor->removeJumpInputState();
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    if (state) {
        suspendMotorGroundCheck(*motor);
        motor->setOnGroundAnimatorIDValue(false);
        motor->setPlayerVelocityToZero();
    } else {
        resumeMotorGroundCheck(*motor);
        // A jump skips the ground tests, which could otherwise ground the character just as it
        // leaves the wall.
        if (jumpInputUsed) {
            motor->setOnGroundAnimatorIDValue(false);
        } else if (motor->checkIfPlayerOnGroundWithRaycast() || motor->playerOnGround ||
                   slideStopFromGroundDetected) {
            motor->setPlayerOnGroundState(true);
            motor->setOnGroundAnimatorIDValue(true);
        }
        if (ignoreHorizontalCameraRotationInputState) {
            if (playerCamera* camera = mainPlayerCamera.get())
                camera->ignoreHorizontalCameraRotationOnFBA = false;
            ignoreHorizontalCameraRotationInputState = false;
        }
    }
    motor->setFootStepManagerState(state);
    jumpInputUsed = false;
    if (showDebugPrint) Debug::log(std::string("Slide active state ") + (state ? "True" : "False"));
    isFirstPersonActive = motor->isPlayerOnFirstPerson();

    engine::Animator* animator = mainAnimator.get();
    playerCamera* camera = mainPlayerCamera.get();
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    checkEventsOnStateChange(state);
    if (state) {
        if (!isFirstPersonActive && animator) {
            animator->setInteger(actionIDAnimatorID, actionID);
            animator->setBool(externalControlleBehaviorActiveAnimatorID, true);
        }
        motor->setJumpsAmountValue(0);
        if (camera) camera->changeCameraViewEnabled = false;
        if (!isFirstPersonActive && keepWeapons && weapons) {
            carryingWeaponsPreviously = weapons->isPlayerCarringWeapon();
            if (carryingWeaponsPreviously) weapons->checkIfDisableCurrentWeapon();
            weapons->generalWeaponsInputActive = false;
        }
        resetAnimatorIDValue = true;
    } else {
        if (!isFirstPersonActive && animator) {
            animator->setBool(externalControlleBehaviorActiveAnimatorID, false);
            animator->setInteger(actionIDAnimatorID, 0);
        }
        if (camera) camera->setOriginalchangeCameraViewEnabledValue();
        if (keepWeapons && weapons) weapons->generalWeaponsInputActive = true;
        if (!drawWeaponsIfCarriedPreviously) carryingWeaponsPreviously = false;
        resetAnimatorIDValue = false;
    }
    if (::headTrack* look = mainHeadTrack.get()) look->setHeadTrackSmoothPauseState(state);
    if (camera) camera->setPausePlayerCameraViewChangeState(state);
    motor->setLastTimeFalling();
    motor->stopShakeCamera();
    lastTimeInputPressed = 0;
    // Stamped at both ends: cling measures its timers from the start, detect its waiting time from
    // the end.
    lastTimeSlideActive = engine::Time::time();
    targetRotation = 0;
    lastTimePressedDownFirstTime = lastTimePressedDownSecondTime = 0;
    pressedDownReleasedFirstTime = false;
    useDoubleTapDownToStopSlideActive = false;
    slideStopFromGroundDetected = false;
}

// Stops a half turn left from an earlier jump, so that two tasks do not pull the same object
// towards different targets.
void wallSlideJumpSystem::rotateCharacterOnJump() {
    stopRotateCharacterOnJumpCoroutine();
    jumpCoroutine = startTask(rotateOnJumpTask());
}

engine::Task wallSlideJumpSystem::rotateOnJumpTask() {
    playerController* motor = mainPlayerController.get();
    const bool firstPerson = motor && motor->isPlayerOnFirstPerson();
    Ref<engine::Transform> turned =
        firstPerson || fullBodyAwareness() ? playerCameraTransform : playerTransform;
    if (!turned) co_return;
    const float speed = firstPerson ? jumpRotationSpeedFirstPerson : jumpRotationSpeedThirdPerson;
    // Speed 1 gives 0.5 seconds and speed 0.5 gives 1 second; 0 or less falls back to 0.5 instead
    // of dividing by it.
    const float duration = speed > 0 ? 0.5f / speed : 0.5f;
    // Fixed once, before the turn begins; computed anew each frame, the target would move away
    // with the object.
    const Quaternion target = Quaternion::lookRotation(-turned->forward(), turned->up());
    float t = 0, elapsed = 0;
    while (engine::Transform* object = turned.get()) {
        t += engine::Time::deltaTime() / duration;
        elapsed += engine::Time::deltaTime();
        // Blends from the current rotation, not the first one, so with t growing the turn gathers
        // speed.
        object->setRotation(Quaternion::slerp(object->rotation(), target, t));
        // The time limit ends the task even if something else keeps turning the object: a 0.5
        // second turn is dropped after 1.5 seconds.
        if (Quaternion::angle(object->rotation(), target) < 0.2f || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
}
