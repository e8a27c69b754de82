/*
 * Slides the character along surfaces in two phases: a detection phase that has taken over the
 * motor and looks for ground below, and the slide itself, which pulls the body toward a ground
 * point ahead of it on each step. Zones, manual calls and messages start or end detection, and a
 * counter keeps it alive while zones overlap. Ending a slide does not by itself end detection, so
 * a new slide can follow after a short pause. Entering and leaving the slide go through one
 * method, which changes motor, animator, weapons, camera and gravity and undoes it on exit.
 */
#include "src/locomotion/groundModes/slideSystem.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

const engine::MessageTable* slideSystem::messageTable() const {
    // Messages are matched by these strings, so renaming a method must leave its string as it is.
    // The base class's messages come first.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableCheckIfDetectSlideActiveStateExternally",
                 &slideSystem::enableCheckIfDetectSlideActiveStateExternally)
            .add("disableCheckIfDetectSlideActiveStateExternally",
                 &slideSystem::disableCheckIfDetectSlideActiveStateExternally)
            .add("setAdhereToSurfacesActiveState", &slideSystem::setAdhereToSurfacesActiveState)
            .add("setSlideEnabledState", &slideSystem::setSlideEnabledState)
            .add("setSlideCanBeUsedState", &slideSystem::setSlideCanBeUsedState)
            .add("setSliderEnabledState", &slideSystem::setSliderEnabledState)
            .add("setOriginalSliderEnabledState", &slideSystem::setOriginalSliderEnabledState)
            .add("setSlideSpeedMultiplier", &slideSystem::setSlideSpeedMultiplier)
            .add("setManualSlideCanBeEnabledState", &slideSystem::setManualSlideCanBeEnabledState)
            .add("setCanUseRunPausedState", &slideSystem::setCanUseRunPausedState);
    return &table;
}

void slideSystem::start() {
    externalControlleBehaviorActiveAnimatorID =
        engine::Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = engine::Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = engine::Animator::stringToHash(horizontalAnimatorName);
    // The values set before start are kept, so that a later reset returns to them rather than to a
    // fixed default.
    originalSlideEnabled = slideEnabled;
    originalResetGravityDirectionOnSlideExitEnabled = resetGravityDirectionOnSlideExitEnabled;
    // References that were already assigned win; the fallbacks come from the character's own
    // object.
    if (!playerTransform) playerTransform = &transform();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
}

void slideSystem::setCurrentPlayerActionSystemCustomActionCategoryID() {
    if (playerController* motor = mainPlayerController.get()) applyActionCategory(*motor);
}

void slideSystem::setSlideEnabledState(bool state) {
    // The slide has to end before the flag is cleared, because setSlideActiveState does nothing
    // once slideEnabled is false.
    if (!state && slideActive) setSlideActiveState(false);
    slideEnabled = state;
}

void slideSystem::setSliderEnabledState() {
    setSlideEnabledState(originalSlideEnabled);
}

void slideSystem::setOriginalSliderEnabledState() {
    if (slideActive) setCheckIfDetectSlideActiveState(false, false);
    setSlideEnabledState(originalSlideEnabled);
}

void slideSystem::setCurrentSlideTransform(engine::Transform* newTransform) {
    // With two overlapping zones, leaving one must not clear the transform while the other still
    // counts. A null gets through only when the count is zero.
    if (!newTransform && currentSlideZonesAmountDetected > 0) return;
    currentSlideTransform = newTransform;
}

void slideSystem::enableCheckIfDetectSlideActiveStateExternally() {
    if (!manualSlideCanBeEnabled || checkIfDetectSlideActive || slideActivatedBySlideZone) return;
    setCheckIfDetectSlideActiveState(true, false);
    // Read back rather than set to true, since the motor may be missing or paused, or another
    // behaviour may refuse to make way.
    manualSlideActive = checkIfDetectSlideActive;
}

void slideSystem::disableCheckIfDetectSlideActiveStateExternally() {
    // Ends only what was started by hand; detection begun by a zone goes on until the zone is
    // left.
    if (!checkIfDetectSlideActive || !manualSlideActive) return;
    setCheckIfDetectSlideActiveState(false, false);
    manualSlideActive = false;
}

void slideSystem::setAdhereToSurfacesActiveState(bool state) {
    if (!adhereToSurfacesEnabled) return;
    // The normal is saved only on the change from off to on. A repeated true during a slide would
    // save the tilted normal instead of the one to return to.
    if (state && !adhereToSurfacesActive)
        if (gravitySystem* gravity = mainGravitySystem.get())
            originalNormal = gravity->getCurrentNormal();
    // The slide ends while the adhere flag is still set, because the gravity reset on the way out
    // returns early without it.
    if (!state && disableSlideWhenDisablingAdhereState && slideActive) stopSlide();
    adhereToSurfacesActive = state;
}

// Takes over the motor for detection and gives it back, counting the starts. Entering zones A and
// B makes the count 2; leaving A makes it 1 and changes nothing else; leaving B makes it 0 and
// ends both detection and a running slide.
void slideSystem::setCheckIfDetectSlideActiveState(bool state,
                                                   bool slideActivatedBySlideZoneValue) {
    playerController* motor = mainPlayerController.get();
    if (!motor || motor->isUseExternalControllerBehaviorPaused()) return;
    if (state) {
        currentSlideZonesAmountDetected++;
        if (checkIfDetectSlideActive) return;
        // If the behaviour in charge does not make way, the start is dropped, and the count with
        // it, so that it does not block a later end.
        if (!displaceCurrentBehavior(*motor)) {
            currentSlideZonesAmountDetected = 0;
            return;
        }
        slideActivatedBySlideZone = slideActivatedBySlideZoneValue;
        checkIfDetectSlideActive = true;
        motor->setExternalControllerBehavior(this);
    } else {
        // An end without a matching start is held at 0 and cannot push the count below it.
        currentSlideZonesAmountDetected = std::max(0, currentSlideZonesAmountDetected - 1);
        if (currentSlideZonesAmountDetected > 0) {
            if (showDebugPrint)
                Debug::log("more slide zones detected, cancelling the change to regular state");
            return;
        }
        if (!checkIfDetectSlideActive) return;
        slideActivatedBySlideZone = slideActivatedBySlideZoneValue;
        checkIfDetectSlideActive = false;
        handOverMotor(*motor, false);
    }
    motor->setFallDamageCheckPausedState(state);
    // Has an effect only on the way out, where a slide still running is ended together with its
    // detection.
    if (!checkIfDetectSlideActive) setSlideActiveState(false);
}

// The view is read again just before this is called, so the end event follows the view at the end
// of the slide, which may differ from the one at its start.
void slideSystem::checkEventsOnStateChange(bool state) {
    if (isFirstPersonActive) {
        if (useEventsOnFirstPerson)
            (state ? eventOnStartFirstPerson : eventOnEndFirstPerson).invoke();
    } else if (useEventsOnThirdPerson) {
        (state ? eventOnStartThirdPerson : eventOnEndThirdPerson).invoke();
    }
}

void slideSystem::checkEventsOnRunOnSlideStateChange(bool state) {
    if (useEventtsOnRunSlideStateChange)
        (state ? eventOnStartRunOnSlide : eventOnStopRunOnSlide).invoke();
}

// Makes or undoes every change that goes with a slide. A call with the present state returns at
// once, so the saved values are not overwritten by a repeat. jumpInputUsed must be set before the
// call, because it decides how the exit treats the ground and running.
void slideSystem::setSlideActiveState(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor || !slideEnabled || state == slideActive) return;
    slideActive = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    motor->setAddExtraRotationPausedState(state);
    motor->setExternalControlBehaviorForAirTypeActiveState(state);
    isPlayerMovingOn3dWorld = motor->isPlayerMovingOn3dWorld();
    if (state) {
        // With the ground state off and its check paused, the motor does not treat the surface
        // under the slide as normal standing ground.
        motor->setPlayerOnGroundState(false);
        motor->setCheckOnGroungPausedState(true);
        motor->overrideOnGroundAnimatorValue(0);
        motor->playerOnGroundAnimatorStateOnOverrideOnGround = false;
        motor->setOnGroundAnimatorIDValue(false);
    } else {
        resumeMotorGroundCheck(*motor);
        // After a jump the character stays airborne even if ground is near; otherwise a ray
        // decides whether it stands at once.
        if (jumpInputUsed) {
            motor->setOnGroundAnimatorIDValue(false);
        } else if (motor->checkIfPlayerOnGroundWithRaycast()) {
            motor->setPlayerOnGroundState(true);
            motor->setOnGroundAnimatorIDValue(true);
        }
    }
    motor->setFootStepManagerState(state);
    if (showDebugPrint) Debug::log(std::string("Slide active state ") + (state ? "True" : "False"));
    isFirstPersonActive = motor->isPlayerOnFirstPerson();

    engine::Animator* animator = mainAnimator.get();
    playerCamera* camera = mainPlayerCamera.get();
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    const bool fba = camera && camera->isFullBodyAwarenessActive();
    checkEventsOnStateChange(state);
    if (state) {
        if (!isFirstPersonActive) {
            // How the slide was started picks the animation. The result is read again on exit, to
            // undo the same camera and head changes as were made here.
            animationStandingResult = manualSlideActive ? useSlideStandingActionIDOnManualSlide
                                                        : useSlideStandingActionIDOnTriggerSlide;
            if (animator) {
                animator->setInteger(actionIDAnimatorID,
                                     animationStandingResult ? slideStandingActionID : actionID);
                animator->setBool(externalControlleBehaviorActiveAnimatorID, true);
            }
        }
        motor->setJumpsAmountValue(0);
        if (camera) camera->changeCameraViewEnabled = false;
        if (!isFirstPersonActive) {
            if (keepWeapons && weapons) {
                // Asked before the weapon is put away, while the answer still tells what was
                // carried.
                carryingWeaponsPreviously = weapons->isPlayerCarringWeapon();
                if (carryingWeaponsPreviously) weapons->checkIfDisableCurrentWeapon();
                weapons->generalWeaponsInputActive = false;
            }
            if (setNewAimWeaponCameraState && camera && !fba) {
                // An empty name means nothing is saved yet. Without the test, a second entry could
                // save the slide's own camera state as the one to return to.
                if (defaultThirdPersonStateName.empty())
                    defaultThirdPersonStateName = camera->getDefaultThirdPersonStateName();
                camera->setDefaultThirdPersonStateName(newCameraState);
                if (!animationStandingResult)
                    camera->setUseCustomThirdPersonAimActiveState(
                        true, customDefaultThirdPersonAimRightStateName,
                        customDefaultThirdPersonAimLeftStateName);
            }
        }
    } else {
        if (!isFirstPersonActive && animator) {
            animator->setBool(externalControlleBehaviorActiveAnimatorID, false);
            animator->setInteger(actionIDAnimatorID, 0);
        }
        if (camera) camera->setOriginalchangeCameraViewEnabledValue();
        if (keepWeapons && weapons) weapons->generalWeaponsInputActive = true;
        // A saved name shows that entry changed the camera state; clearing it readies the next
        // entry to save again.
        if (setNewAimWeaponCameraState && camera && !defaultThirdPersonStateName.empty()) {
            camera->setDefaultThirdPersonStateName(defaultThirdPersonStateName);
            defaultThirdPersonStateName.clear();
            if (!animationStandingResult)
                camera->setUseCustomThirdPersonAimActiveState(false, "", "");
        }
        if (!drawWeaponsIfCarriedPreviously) carryingWeaponsPreviously = false;
    }
    resetAnimatorIDValue = state;
    if (camera) camera->setPausePlayerCameraViewChangeState(state);
    motor->setLastTimeFalling();
    if (!animationStandingResult)
        if (::headTrack* look = mainHeadTrack.get()) look->setHeadTrackSmoothPauseState(state);

    // Full body awareness has its own option and camera state; without it, the change is limited
    // to third person.
    const bool useState =
        (fba && setNewCameraStateOnFBA) || (!isFirstPersonActive && setNewCameraStateOnThirdPerson);
    if (useState && camera)
        swapThirdPersonCameraState(*camera, state,
                                   fba ? newCameraStateOnFBA : newCameraStateOnThirdPerson,
                                   previousCameraState);
    if (state) {
        if (gravitySystem* gravity = mainGravitySystem.get())
            originalNormal = gravity->getCurrentNormal();
    } else {
        checkResetGravityState();
    }
    motor->stopShakeCamera();
    // Set on entry and on exit. It times the pause before a new slide, the reset of the animator's
    // action and the limit on manual slides.
    lastTimeSlideActive = engine::Time::time();
    targetRotation = 0;
    // A run that was announced as started gets its stop event here, so the two events stay paired
    // when the slide ends mid-run.
    if (runStartEventActive) checkEventsOnRunOnSlideStateChange(false);
    runStartEventActive = runStopEventActive = false;
    canUseRunPaused = false;
    // Has to come before the next line, which clears the jump flag it tests.
    if (!state && manualSlideActive && jumpInputUsed && motor->running) motor->forceStopRun();
    jumpInputUsed = false;
    // Zero marks both timers as not running.
    lastTimeGroundDetected = lastTimeObstacleDetected = 0;
}

// A surface found by detectStep starts the slide at once, but the first movement comes with the
// next call.
void slideSystem::updateControllerBehavior() {
    if (slideActive)
        slideStep();
    else if (checkIfDetectSlideActive)
        detectStep();
}

void slideSystem::detectStep() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!motor || !body || !slideEnabled || !sliderCanBeUsed) return;
    if (motor->useFirstPersonPhysicsInThirdPersonActive || motor->pauseAllPlayerDownForces ||
        motor->ignoreExternalActionsActiveState)
        return;
    const float now = engine::Time::time();
    // Keeps a slide that has just ended from starting again on the same surface: one that ended at
    // time 10 can restart only after 11.
    if (now <= lastTimeSlideActive + 1) return;
    // The ray starts one unit above the body's position, so a raycastDistance of 1.5 reaches 0.5
    // below it.
    if (engine::Physics::raycast(body->position() + body->up(), -body->up(), hit, raycastDistance,
                                 raycastLayermask)) {
        setSlideActiveState(true);
        return;
    }
    // Holds the time of the first miss, not of a hit. With a wait of 2 and a first miss at 5,
    // detection ends after 7 unless ground turns up before.
    if (lastTimeGroundDetected == 0) lastTimeGroundDetected = now;
    if (now > lastTimeGroundDetected + minWaitTimeToSlideCheckSlideActive) {
        if (showDebugPrint)
            Debug::log("Stop check if detect slide due to being on air enough time");
        setCheckIfDetectSlideActiveState(false, false);
    }
}

void slideSystem::slideStep() {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    Rigidbody* rigidbody = mainRigidbody.get();
    if (!motor || !body || !rigidbody) return;
    const float now = engine::Time::time();
    const float step = engine::Time::fixedDeltaTime();
    engine::Animator* animator = mainAnimator.get();
    // The action id set on entry goes back to 0 once, 0.3 s into the slide; the bool that marks
    // the behaviour as active stays on until exit.
    if (resetAnimatorIDValue && now > lastTimeSlideActive + 0.3f) {
        if (animator) animator->setInteger(actionIDAnimatorID, 0);
        resetAnimatorIDValue = false;
    }
    playerTransformUp = body->up();
    playerTransformForward = body->forward();
    currentHorizontalMovement = motor->horizontalInput;
    currentVerticalMovement = motor->verticalInput;
    playerCamera* camera = mainPlayerCamera.get();
    engine::Transform* rig = playerCameraTransform.get();
    float sidewaysForAnimator;
    if (isPlayerMovingOn3dWorld) {
        const Vector3 rigForward = rig ? rig->forward() : playerTransformForward;
        const Vector3 rigRight = rig ? rig->right() : body->right();
        moveInput = rigForward * currentVerticalMovement + rigRight * currentHorizontalMovement;
        // Forward and sideways at full give a length of about 1.41, cut to 1 so that diagonal
        // input is not stronger. A half-pressed stick keeps its smaller length.
        if (moveInput.magnitude() > 1) moveInput = moveInput.normalized();
        localMove = body->inverseTransformDirection(moveInput);
        sidewaysForAnimator = localMove.x;
    } else {
        // With movement locked to a plane, sideways comes from the locked camera, or from the
        // world's right axis without one.
        currentLockedCameraTransform = camera ? camera->getLockedCameraTransform() : nullptr;
        const Vector3 lockedRight =
            currentLockedCameraTransform ? currentLockedCameraTransform->right() : Vector3::right();
        localMove = lockedRight * currentHorizontalMovement;
        sidewaysForAnimator = 0;
    }
    if (animator)
        animator->setFloat(horizontalAnimatorID, sidewaysForAnimator, inputLerpSpeed, step);

    // The frame for steering sideways: the zone's transform if a zone started the slide, else the
    // body. stopSlide takes its impulse directions from the same frame.
    mainSlideTransform =
        slideActivatedBySlideZone && currentSlideTransform ? currentSlideTransform.get() : body;
    // The point above the ground that the body is drawn toward, and steering works by shifting it.
    // With a forward amount of 1, sideways input 0.5 and a sideways amount of 2, it lies 2 up, 1
    // ahead and 1 to the side.
    Vector3 probe = body->position() + playerTransformUp * 2 +
                    playerTransformForward * regularSlideMovementAmount;
    if (isPlayerMovingOn3dWorld)
        probe += mainSlideTransform->right() * localMove.x * horizontalInputAmount;

    const bool running = motor->running && !canUseRunPaused;
    // Events go out on a change only, and the two flags keep a stop from being sent without a
    // start before it.
    if (running != runningActive) {
        runningActive = running;
        if (running && !runStartEventActive) {
            runStartEventActive = true;
            runStopEventActive = false;
            checkEventsOnRunOnSlideStateChange(true);
        } else if (!running && runStartEventActive && !runStopEventActive) {
            runStopEventActive = true;
            runStartEventActive = false;
            checkEventsOnRunOnSlideStateChange(false);
        }
    }
    const Vector3 directionSource = slideActivatedBySlideZone && currentSlideTransform
                                        ? currentSlideTransform->forward()
                                        : (rig ? rig->forward() : playerTransformForward);
    // Signed around the body's up axis, so it tells both how far and which way to turn toward the
    // zone's or the camera's forward.
    const float turnAngle =
        Vector3::signedAngle(playerTransformForward, directionSource, playerTransformUp);
    // With a slideSpeed of 10, forward input 0.5 at slideVerticalSpeed 3 gives 11.5, and full
    // sideways input at slideHorizontalSpeed 2 gives 13.5. Backward input lowers the speed, but
    // not while running.
    float speed = runningActive ? slideSprintSpeed : slideSpeed;
    float forwardInput = currentVerticalMovement;
    // On the locked plane the horizontal input means forward, with its sign turned round when the
    // character looks left.
    if (!isPlayerMovingOn3dWorld)
        forwardInput = motor->isPlayerLookingAtRightOn2_5d() ? currentHorizontalMovement
                                                             : -currentHorizontalMovement;
    if (forwardInput > 0) speed += forwardInput * slideVerticalSpeed;
    if (isPlayerMovingOn3dWorld && currentHorizontalMovement != 0)
        speed += std::fabs(currentHorizontalMovement) * slideHorizontalSpeed;
    if (forwardInput < 0 && !runningActive) speed += forwardInput * slideSlowDownSped;
    speed *= slideSpeedMultiplier;
    if (!adhereToSurfacesActive) {
        // Uses the normal found by the step before. At 30 degrees, with a minimum of 10 and a
        // multiplier of 0.1, it adds 3, after slideSpeedMultiplier has been applied and so
        // unscaled by it.
        if (changeSpeedBasedOnSurfaceAngle) {
            const float surfaceAngle = std::fabs(
                Vector3::signedAngle(playerTransformUp, currentSurfaceNormal, body->right()));
            if (surfaceAngle > minAngleToIncreaseSpeed)
                speed += surfaceAngle * speedOnSurfaceAngleMultiplier;
        }
        if (stopSlideIfSurfaceAngleTooLow && std::fabs(turnAngle) < minAngleToStopSlide) {
            speed = rigidbody->velocity().magnitude() * 0.5f;
            if (speed < 0.5f) {
                setCheckIfDetectSlideActiveState(false, false);
                return;
            }
        }
    }
    currentSlideSpeed = speed;
    // The ground below the probe is the next goal. At speed 12 and a step of 0.02 the body moves
    // at most 0.24 units and never past the goal. The normal is kept for the next step and for the
    // gravity update.
    if (engine::Physics::raycast(probe, -playerTransformUp, slideHit, slideActiveRaycastDistance,
                                 raycastLayermask)) {
        currentMovementDirection = slideHit.point;
        rigidbody->setPosition(
            Vector3::moveTowards(rigidbody->position(), slideHit.point, speed * step));
        currentSurfaceNormal = slideHit.normal;
    } else {
        // No ground ahead means the surface has ended, so the character leaves it with the end
        // impulse.
        stopSlide();
        return;
    }
    // Manual slides end when something stays in front for more than a second. Hits on a collider
    // with a rigidbody do not count, and one clear step restarts the timer.
    if (manualSlideActive && stopSlideIfObstacleDetected) {
        if (engine::Physics::raycast(body->position() + playerTransformUp, playerTransformForward,
                                     hit, slideActiveRaycastDistance, obstacleLayermask) &&
            !(hit.collider && hit.collider->attachedRigidbody())) {
            if (lastTimeObstacleDetected == 0) lastTimeObstacleDetected = now;
            if (now > lastTimeObstacleDetected + 1) {
                setCheckIfDetectSlideActiveState(false, false);
                return;
            }
        } else {
            lastTimeObstacleDetected = 0;
        }
    }
    motor->currentVelocity = rigidbody->velocity();
    targetRotation = turnAngle;
    // Turns by a share of the angle left: 30 degrees at a rotation speed of 5 and a step of 0.02
    // gives 3 degrees, so the turn slows as it nears its goal. Full body awareness and the locked
    // plane skip it.
    if (!(camera && camera->isFullBodyAwarenessActive()) && std::fabs(turnAngle) > 0.001f &&
        isPlayerMovingOn3dWorld)
        body->rotate(playerTransformUp, turnAngle * slideRotationSpeed * step,
                     engine::Space::World);
    if (motor->updateHeadbobState) motor->setCurrentHeadBobState();
    if (adhereToSurfacesActive) updateGravityValues();
    if (manualSlideActive && stopManualSlideAfterTimeDelay &&
        now > lastTimeSlideActive + timeDelayToStopManualSlide) {
        setCheckIfDetectSlideActiveState(false, false);
        manualSlideActive = false;
    }
}

void slideSystem::stopSlide() {
    engine::Transform* frame =
        mainSlideTransform ? mainSlideTransform.get() : playerTransform.get();
    if (!frame) return;
    // Read before the slide ends, because the exit can start turning the character back to its old
    // up direction, and the impulse should follow the slope. An endOfSurfaceImpulse of (0, 4, 6)
    // pushes 6 forward and 4 up; its x is not used.
    const Vector3 forward = frame->forward(), up = frame->up();
    setSlideActiveState(false);
    setSlideImpulseForce(forward * endOfSurfaceImpulse.z + up * endOfSurfaceImpulse.y, false);
    currentSurfaceNormal = Vector3::zero();
}

// The second argument is ignored, so either value gives the same push.
void slideSystem::setSlideImpulseForce(Vector3 forceAmount, bool) {
    playerController* motor = mainPlayerController.get();
    Rigidbody* rigidbody = mainRigidbody.get();
    if (!motor || !rigidbody) return;
    velocityChange = applyVelocityChange(*motor, *rigidbody, forceAmount, maxVelocityChangeSlide);
}

void slideSystem::setJumpActive(Vector3 newImpulseOnJumpAmount) {
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!slideActive || !motor || !body) return;
    // Set first, because the exit reads it to keep the character in the air and then clears it.
    jumpInputUsed = true;
    setSlideActiveState(false);
    motor->useJumpPlatform(
        body->up() * newImpulseOnJumpAmount.y + body->forward() * newImpulseOnJumpAmount.z,
        engine::ForceMode::Impulse);
    // A slide begun by a zone keeps its detection, so the character can land in the zone and slide
    // on. Otherwise the jump ends detection too.
    if (!slideActivatedBySlideZone) setCheckIfDetectSlideActiveState(false, false);
}

void slideSystem::updateGravityValues() {
    gravitySystem* gravity = mainGravitySystem.get();
    playerController* motor = mainPlayerController.get();
    engine::Transform* body = playerTransform.get();
    if (!gravity || !motor || !body) return;
    // The share of the remaining tilt covered in one step: a speed of 10 with a step of 0.02 gives
    // 0.2, or a fifth. The blended normal is shorter than 1 and is therefore normalised.
    const float factor = adhereToSurfacesRotationSpeed * engine::Time::fixedDeltaTime();
    const Vector3 normal =
        Vector3::lerp(gravity->getCurrentNormal(), currentSurfaceNormal, Mathf::clamp01(factor))
            .normalized();
    const auto turn = [&](engine::Transform& t) {
        // Crossing the right axis with the normal gives a forward direction that lies in the
        // surface and keeps the heading: right (1, 0, 0) and normal (0, 1, 0) give (0, 0, 1).
        const Quaternion target =
            Quaternion::lookRotation(Vector3::cross(t.right(), normal), normal);
        t.setRotation(Quaternion::lerp(t.rotation(), target, factor));
    };
    turn(*body);
    // The camera rig turns by the same share, so the view tilts along with the body.
    if (engine::Transform* rig = playerCameraTransform.get()) turn(*rig);
    // Gravity and motor get the same normal in the same step, so they agree on which way is up.
    gravity->setCurrentNormal(normal);
    gravity->updateCurrentRotatingNormal(normal);
    motor->setCurrentNormalCharacter(normal);
}

void slideSystem::checkResetGravityState() {
    if (!adhereToSurfacesActive) return;
    gravitySystem* gravity = mainGravitySystem.get();
    // Turns back only if gravity has really moved away from the saved normal. A zero vector means
    // that none was saved, and the last line puts it back to that.
    if (resetGravityDirectionOnSlideExitEnabled && gravity &&
        gravity->getCurrentRotatingNormal() != originalNormal && originalNormal != Vector3::zero())
        gravity->checkRotateToSurface(originalNormal, 2);
    originalNormal = Vector3::zero();
}
