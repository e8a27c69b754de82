/*
 * Runs a character's swimming: it decides between wading, swimming on the surface and diving, and
 * pushes the rigid body with matching forces. setSwimSystemActivestate is the outer switch that
 * takes over the motor; enableOrDisableSwimState is the inner one, also used to change between
 * wading and swimming while the system stays active. updateControllerBehavior first measures the
 * distance to the surface, then either checks the wading state or runs the swim step, the bottom
 * check and the camera check, which all rely on that distance or on the state set before them. The
 * input methods mostly just set the movingUp, movingDown and turbo flags, which the next swim step
 * turns into force. Changes of state go through setDivingState and updateCurrentStateIDValue,
 * which keep the motor's idle ID in line with the flags.
 */
#include "src/locomotion/swimming/swimSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/physics/waterSurfaceSystem.h"
#include "src/input/playerInputManager.h"

using engine::Time;

const engine::MessageTable* swimSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputStartMoveUp", &swimSystem::inputStartMoveUp)
            .add("inputStopMoveUp", &swimSystem::inputStopMoveUp)
            .add("inputStartMoveDown", &swimSystem::inputStartMoveDown)
            .add("inputStopMoveDown", &swimSystem::inputStopMoveDown)
            .add("setSwimSystemActivestate", &swimSystem::setSwimSystemActivestate)
            .add("inputMoveUp", &swimSystem::inputMoveUp)
            .add("inputMoveDown", &swimSystem::inputMoveDown)
            .add("inputChangeTurboState", &swimSystem::inputChangeTurboState);
    return &table;
}

void swimSystem::note(const std::string& line) const {
    if (showDebugPrint) Debug::log(line);
}

Vector3 swimSystem::up() const {
    return playerTransform ? playerTransform->up() : transform().up();
}

bool swimSystem::characterDead() const {
    const playerController* motor = mainPlayerController.get();
    return motor && motor->isPlayerDead();
}

void swimSystem::setCurrentPlayerActionSystemCustomActionCategoryID() {
    if (playerController* motor = mainPlayerController.get()) applyActionCategory(*motor);
}

void swimSystem::disableExternalControllerState() {
    if (keepSwimStateActiveOnDeath && characterDead()) return;
    setSwimSystemActivestate(false);
}

void swimSystem::checkResumeStateAfterExternalForceOrBehavior() {
    // Taking the action category back and lifting the force pause make sense only during a swim,
    // so nothing happens otherwise.
    if (!swimSystemActive) return;
    setCurrentPlayerActionSystemCustomActionCategoryID();
    swimForcesPaused = false;
}

void swimSystem::addSwimTrigger(Collider* trigger) {
    if (!trigger) return;
    // Each trigger is listed once, so a repeated enter still needs only one exit to clear it.
    for (auto& listed : swimTriggerList)
        if (listed.get() == trigger) return;
    swimTriggerList.push_back(trigger);
}

void swimSystem::removeSwimTrigger(Collider* trigger) {
    // Null references are dropped along with the given trigger, so a zone that has vanished cannot
    // keep the list from becoming empty.
    swimTriggerList.erase(
        std::remove_if(swimTriggerList.begin(), swimTriggerList.end(),
                       [trigger](const Ref<Collider>& c) { return !c || c.get() == trigger; }),
        swimTriggerList.end());
}

void swimSystem::setEnableExternalForceOnSwimModeState(bool state) {
    if (!swimSystemActive) return;
    if (playerController* motor = mainPlayerController.get())
        motor->enableExternalForceOnSwimMode = state;
}

void swimSystem::stopCheckIfPlayerNotOnVehicleCoroutine() {
    stopTask(checkIfPlayerNotOnVehicleCoroutine);
    // Cleared together with the task, so the flag does not claim that a wait is still running.
    checkingIfPlayerNotMovingInsideVehicleActive = false;
}

engine::Task swimSystem::checkIfPlayerNotOnVehicleTask() {
    for (;;) {
        // Waiting first in each round makes the loop yield even when it continues at once.
        co_await engine::waitForSecondsRealtime(0.00001f);
        const playerController* motor = mainPlayerController.get();
        if (motor && (motor->isPlayerDriving() || motor->isMovingInsideVehicle())) continue;
        // Must be cleared before the activation below: setSwimSystemActivestate stops the waiting
        // task while this flag is set, and that would be this very task.
        checkingIfPlayerNotMovingInsideVehicleActive = false;
        // The character may have left the water inside the vehicle, so the swim starts only if a
        // zone is still known.
        if (currentSwimTriggerLocated || !swimTriggerList.empty()) setSwimSystemActivestate(true);
        co_return;
    }
}

void swimSystem::setSwimSystemActivestate(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!swimSystemEnabled) {
        note("swim system not eanbled, cancelling");
        return;
    }
    if (!motor) return;
    // A new request replaces a postponed one. Leaving the water while still in the vehicle
    // therefore drops the wait, even though the call then ends below as "same state".
    if (checkIfPlayerIsOnWaterInsideVehicles && checkingIfPlayerNotMovingInsideVehicleActive)
        stopCheckIfPlayerNotOnVehicleCoroutine();
    if (state) {
        if (motor->isPlayerDriving() || motor->isMovingInsideVehicle()) {
            note("moving inside vehicle, cancelling");
            // Postponed, not refused: swimming starts once the character is out of the vehicle.
            if (checkIfPlayerIsOnWaterInsideVehicles) {
                checkingIfPlayerNotMovingInsideVehicleActive = true;
                checkIfPlayerNotOnVehicleCoroutine = startTask(checkIfPlayerNotOnVehicleTask());
            }
            return;
        }
        // Entering a second, overlapping zone ends here, which leaves the present wading or diving
        // state alone.
        if (swimSystemActive) {
            note("setting same swim state, cancelling");
            return;
        }
        if (characterDead()) {
            note("character is dead, cancelling");
            return;
        }
        // Asked last, so another behaviour is not displaced for a swim that one of the earlier
        // tests would refuse.
        if (!displaceCurrentBehavior(*motor)) {
            note("can't enable external controller, cancelling");
            return;
        }
    } else if (!swimSystemActive) {
        note("setting same swim state, cancelling");
        return;
    }

    // Set before the calls below, because enableOrDisableSwimState and updateCurrentStateIDValue
    // read it to tell a change to wading from a full stop.
    swimSystemActive = state;
    motor->jumpInput = false;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    handOverMotor(*motor, state);
    walkingOnWater = false;
    setMovementToSurfaceOnEnterWaterActive = false;

    // Stays false when the system is being switched off, so that case always reaches
    // enableOrDisableSwimState(false).
    bool shallow = false;
    if (state) {
        engine::RaycastHit hit;
        shallow =
            engine::Physics::raycast(transform().position(), -up(), hit,
                                     groundDetectionRaycastDistance, layerForGroundDetection.value);
    }
    if (shallow) {
        // Ground within reach on entry means wading: the system is active, but swim mode is not
        // turned on yet.
        walkingOnWater = true;
        // Starts the one second of grace in updateControllerBehavior during which missing ground
        // does not yet count as swimming.
        lastTimeWalkingOnWaterActive = Time::time();
        if (useEventOnWalkingOnWater) eventOnWalkingOnWater.invoke();
    } else {
        enableOrDisableSwimState(state);
    }

    // The extra collider overlaps the character's own, so collisions between the two are switched
    // off before it is enabled; otherwise they would push each other apart.
    if (Collider* extra = swimCollider.get()) {
        if (state && mainPlayerCollider)
            engine::Physics::ignoreCollision(*mainPlayerCollider, *extra);
        extra->setEnabled(state);
    }
    if (playerCamera* camera = mainPlayerCamera.get(); camera && setNewCameraStateOnThirdPerson) {
        if (state && !camera->isFirstPersonActive()) {
            // A stored name also marks that the camera was changed. In first person nothing is
            // stored, so nothing is restored on leaving.
            previousCameraState = camera->getCurrentStateName();
            camera->setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        } else if (!state && !previousCameraState.empty()) {
            if (returnToPreviuosViewOnSwimEnd && previousCameraState != newCameraStateOnThirdPerson)
                camera->setCameraStateOnlyOnThirdPerson(previousCameraState);
            previousCameraState.clear();
        }
    }
    if (!state) swimForcesPaused = false;
    note(std::string("setSwimSystemActivestate ") + (state ? "True" : "False"));
}

// The argument says whether swim mode is on, swimSystemActive whether the system is. Both true
// starts a swim, false with an active system goes back to wading, and both false is a full stop.
void swimSystem::enableOrDisableSwimState(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    if (state) {
        eventBeforeActivatingSwimSystem.invoke();
        motor->swimModeActive = true;
        motor->setCurrentAirIDValue(swimID);
        motor->previousValueOnGroundAnimatorState = false;
    } else {
        eventBeforeDeactivatingSwimSystem.invoke();
        motor->swimModeActive = false;
        motor->setLastTimeFalling();
        motor->setCurrentAirSpeedValue(1);
        motor->setCurrentAirIDValue(regularID);
    }
    // Depends on the system, not on the argument, so a change to wading raises the enabled event
    // and leaves turbo as it is.
    if (swimSystemActive) {
        eventOnStateEnabled.invoke();
    } else {
        eventOnStateDisabled.invoke();
        enableOrDisableTurbo(false);
        enableOrDisableVerticalMovementUp(false);
        enableOrDisableVerticalMovementDown(false);
    }
    if (playerCamera* camera = mainPlayerCamera.get()) camera->stopShakeCamera();
    movingUp = movingDown = false;
    // Ending an old dive through setDivingState lets its events fire before the new state is
    // chosen.
    if (currentlyDiving) setDivingState(false);

    if (swimSystemActive && state) {
        const float now = Time::time();
        const Vector3 velocity = mainRigidbody ? mainRigidbody->velocity() : Vector3::zero();
        // Only speed along the up axis counts, in either direction; a fast run into the water does
        // not look like a fall.
        const float verticalSpeed = std::fabs(Vector3::dot(velocity, up()));
        float depth = 0;
        if (engine::Transform* mark = currentSwimZoneTransform.get())
            depth = std::max(0.0f, mark->position().y - transform().position().y);
        bool forcedDive = false;
        // Diving is forced for 3 seconds after a resurrection, or when deep and slow: at a depth
        // of 2.5 and a vertical speed of 0.4 the character is taken to be under water already, and
        // the surface cases below are skipped.
        if (now - lastTimeResurrected < 3 || (depth > 2 && verticalSpeed < 1)) {
            if (depth > 2) note("entering on deep water on low speed, setting dive state");
            forcedDive = true;
            enteringOnWaterFromWalking = false;
        }
        bool checked = false;
        bool onSurface = false;
        // Cases in order: walked in, start on the surface; slow entry, also the surface, with the
        // speed damped in swimStep; medium speed, dive but rise automatically. What is left falls
        // through to the dive further down.
        if (!forcedDive && enteringOnWaterFromWalking) {
            onSurface = true;
            note("entering on water while walking");
        } else if (!forcedDive && setInitialStateOnSurfaceOnEnterWater &&
                   useMaxSpeedToMoveToSurfaceOnSwimEnabled) {
            checked = true;
            if (verticalSpeed < minSpeedToSetSwimOnSurfaceState && depth < 5) {
                onSurface = true;
                setMovementToSurfaceOnEnterWaterActive = true;
                note("starting on suface " + std::to_string(verticalSpeed));
            } else if (verticalSpeed < maxSpeedToMoveToSurfaceOnSwimEnabled && depth < 5) {
                note("return to surface");
                enableOrDisableVerticalMovementUp(true);
                overridingMovementToSurfaceActive = true;
                // Makes swimStep ignore the nearness of the surface for the first second; a
                // character just entering is still close to it and would otherwise count as having
                // arrived at once.
                checkingToActivateMovementToSurfaceAutomaticallyActive = true;
                setDivingState(true);
            }
        }
        // An automatic rise has already chosen diving above, so the second branch leaves it out
        // and the dive events are not raised twice.
        if (onSurface) {
            setDivingState(false);
        } else if (!overridingMovementToSurfaceActive &&
                   (!checked || verticalSpeed > maxSpeedToMoveToSurfaceOnSwimEnabled || depth > 3 ||
                    forcedDive)) {
            note("setting diving state");
            setDivingState(true);
        }
        // Start of the one second windows that swimStep uses for damping and for the automatic
        // rise.
        lastTimeSwimActive = now;
    } else {
        // The flag is tested before it is cleared, so that input held by the automatic rise is
        // given back.
        if (overridingMovementToSurfaceActive)
            if (playerInputManager* input = playerInput.get())
                input->overrideInputValues(Vector2::zero(), false);
        overridingMovementToSurfaceActive = false;
        currentlyOnSurface = false;
        currentlyDiving = false;
    }
    updateCurrentStateIDValue();
    enteringOnWaterFromWalking = false;
    // The camera check does not run once the system is inactive, so the underwater effect has to
    // be ended here.
    if (!swimSystemActive && useEventOnCameraUnderwaterEffect && cameraBelowWater) {
        cameraBelowWater = false;
        eventOnCameraUnderWaterEnd.invoke();
    }
    // No footsteps while swimming.
    motor->setFootStepManagerState(state);
}

void swimSystem::setDivingState(bool state) {
    const bool wasDiving = currentlyDiving, wasOnSurface = currentlyOnSurface;
    // While swimming, one of the two flags is the opposite of the other; after a stop
    // enableOrDisableSwimState clears both.
    currentlyDiving = state;
    currentlyOnSurface = !state;
    // These events fire on each call, even without a change. The pair at the end fires only on a
    // real switch while the system is active.
    if (useEventsOnDiveStateChange) {
        if (state)
            eventOnStartDive.invoke();
        else
            eventOnEndDive.invoke();
    }
    updateCurrentStateIDValue();
    note(std::string("setting diving state as ") + (state ? "True" : "False") +
         " is character on surface " + (currentlyOnSurface ? "True" : "False"));
    // Cancels a pending velocity reset, which is why surfaceReached sets this flag only after
    // calling here.
    reachingSurfaceFromMovingInput = false;
    if (!swimSystemActive) return;
    if (wasDiving && !state && useEventOnChangeDiveToSwim) eventOnChangeDiveToSwim.invoke();
    if (wasOnSurface && state && useEventOnChangeSwimToDive) eventOnChangeSwimToDive.invoke();
}

void swimSystem::updateCurrentStateIDValue() {
    playerController* motor = mainPlayerController.get();
    float id;
    // The order sets the priority: wading or inactive wins over everything, and the up and down
    // IDs apply only while diving. With neither flag set the ID is -1.
    if (!swimSystemActive || walkingOnWater)
        id = static_cast<float>(regularIdleID);
    else if (currentlyDiving)
        id = static_cast<float>(movingUp     ? movingUpStateID
                                : movingDown ? movingDownStateID
                                             : diveStateID);
    else if (currentlyOnSurface)
        id = static_cast<float>(swimStateID);
    else
        id = -1;
    currentStatID = id;
    if (motor) motor->currentIdleID = id;
}

void swimSystem::checkIfLookingInCameraDirection() {
    const Vector3 forward = transform().forward();
    const Vector3 rigForward = playerCameraTransform ? playerCameraTransform->forward() : forward;
    // No angle can be taken with a zero vector, so the directions are treated as matching.
    if (forward.sqrMagnitude() == 0 || rigForward.sqrMagnitude() == 0) {
        lookingInCameraDirection = true;
        return;
    }
    // Exactly 90 degrees counts as looking away. The result picks the sign of the forward input
    // that swimStep feeds in.
    lookingInCameraDirection = Vector3::angle(forward, rigForward) < 90;
}

void swimSystem::enableOrDisableVerticalMovementUp(bool state) {
    // The input override is released only if this movement was running, so a stray "off" call does
    // not disturb an override held for another reason.
    if (!state && movingUp)
        if (playerInputManager* input = playerInput.get())
            input->overrideInputValues(Vector2::zero(), false);
    movingUp = state;
    if (state) {
        checkIfLookingInCameraDirection();
        // Up and down exclude each other; the later request wins.
        movingDown = false;
    }
    updateCurrentStateIDValue();
}

void swimSystem::enableOrDisableVerticalMovementDown(bool state) {
    if (!state && movingDown)
        if (playerInputManager* input = playerInput.get())
            input->overrideInputValues(Vector2::zero(), false);
    movingDown = state;
    if (state) {
        checkIfLookingInCameraDirection();
        movingUp = false;
    }
    updateCurrentStateIDValue();
}

void swimSystem::inputMoveUp(bool state) {
    // During an automatic rise the up input is ignored; that rise ends on arrival or through
    // movement input in swimStep.
    if (overridingMovementToSurfaceActive || !swimSystemActive || !moveUpAndDownEnabled) return;
    // Releasing the input, being below the surface or having the jump turned off all lead to the
    // plain rise; only a press on the surface goes on to the climb or jump choices.
    if (!state || !currentlyOnSurface || !canJumpWhenSwimmingOnSurface) {
        enableOrDisableVerticalMovementUp(state);
        return;
    }
    if (!onlyClimbOnCloseSurfaces) {
        jumpOutOfWater();
        return;
    }
    if (checkSurfaceToClimbOut()) {
        // The climb-out action may have ended the swim; rising then means nothing.
        if (swimSystemActive) enableOrDisableVerticalMovementUp(state);
        return;
    }
    if (allowJumpOnSwimIfNoCloseSurfaceToClimbFound)
        jumpOutOfWater();
    else
        enableOrDisableVerticalMovementUp(state);
}

void swimSystem::jumpOutOfWater() {
    // The impulse follows the character's own up axis, not the world's.
    if (playerController* motor = mainPlayerController.get())
        motor->useJumpPlatform(up() * jumpForceOnSurface, engine::ForceMode::Impulse);
}

void swimSystem::inputMoveDown(bool state) {
    if (overridingMovementToSurfaceActive || !swimSystemActive || !moveUpAndDownEnabled) return;
    // Set before the dive starts, so the ID chosen inside setDivingState is already the one for
    // moving down.
    enableOrDisableVerticalMovementDown(state);
    if (state && currentlyOnSurface) setDivingState(true);
}

void swimSystem::inputChangeTurboState(bool state) {
    if (!swimSystemActive || overridingMovementToSurfaceActive || !turboEnabled) return;
    enableOrDisableTurbo(state);
}

void swimSystem::enableOrDisableTurbo(bool state) {
    // Repeated requests raise no second event, and while paused turbo can be ended but not
    // started.
    if (state == turboActive || (state && canUseTurboPausedState)) return;
    turboActive = state;
    if (playerController* motor = mainPlayerController.get())
        motor->setCurrentAirSpeedValue(state ? 2 : 1);
    if (useEventUseTurboOnSwim) {
        if (state)
            eventOnStarTurboOnSwim.invoke();
        else
            eventOnEndTurboOnSwim.invoke();
    }
}

void swimSystem::setCanUseTurboPausedState(bool state) {
    if (!state && turboActive) enableOrDisableTurbo(false);
    canUseTurboPausedState = state;
}

void swimSystem::updateControllerBehavior() {
    playerController* motor = mainPlayerController.get();
    if (!swimSystemActive || !motor) return;
    if (characterDead()) {
        setSwimSystemActivestate(false);
        return;
    }
    // -1 stands for "no water level"; the zone's mark is then used instead.
    float level = -1;
    if (waterSurfaceSystem* surface = currentWaterSurfaceSystem.get())
        level = surface->GetWaterLevel(transform().position());
    if (level != -1) {
        // This distance has no sign, while the one from the mark does: it is positive when the
        // mark is above the character, measured in the character's local space. With neither
        // source the last distance stays.
        currentDistanceToSurface = std::fabs(transform().position().y - level);
    } else if (engine::Transform* mark = currentSwimZoneTransform.get()) {
        currentDistanceToSurface = transform().inverseTransformPoint(mark->position()).y;
    }

    // Two ways lead from wading to swimming: no ground once the second of grace is over, or water
    // deeper than the wading limit. No swim forces are added in the step that makes the change.
    if (walkingOnWater) {
        const float now = Time::time();
        if (!motor->isPlayerOnGround() &&
            (lastTimeWalkingOnWaterActive == 0 || now > lastTimeWalkingOnWaterActive + 1)) {
            walkingOnWater = false;
            enableOrDisableSwimState(true);
        } else if (currentDistanceToSurface > maxDistanceToWalkOnWater) {
            walkingOnWater = false;
            // Makes the swim start on the surface, unless a forced dive applies, instead of being
            // judged by entry speed.
            enteringOnWaterFromWalking = true;
            enableOrDisableSwimState(true);
        }
        return;
    }
    // The order matters: the bottom check may end swim mode, so it comes after the forces of this
    // step.
    swimStep();
    bottomCheck();
    checkUnderwaterCamera();
}

void swimSystem::surfaceReached() {
    enableOrDisableVerticalMovementUp(false);
    overridingMovementToSurfaceActive = false;
    checkIfCloseToSurface = false;
    // Has to come before reachingSurfaceFromMovingInput is set, because setDivingState clears that
    // flag.
    setDivingState(false);
    lastTimeSurfaceReachedFromMovingInput = Time::time();
    reachingSurfaceFromMovingInput = true;
    note("close to surface reached");
}

void swimSystem::swimStep() {
    // Not tested for null here; updateControllerBehavior has already done so before calling.
    playerController* motor = mainPlayerController.get();
    playerInputManager* input = playerInput.get();
    const float now = Time::time();
    const float step = Time::fixedDeltaTime();
    const Vector3 upAxis = up();
    targetDirection = Vector3::zero();
    float horizontal = motor->horizontalInput, vertical = motor->verticalInput;

    if (overridingMovementToSurfaceActive) {
        // The player's axes are dropped for the force; the rise comes from movingUp, while the
        // overridden input of (0, 1) goes to the input manager.
        horizontal = vertical = 0;
        checkIfCloseToSurface = true;
        if (input) input->overrideInputValues(Vector2(0, 1), true);
        // Reads the raw axis, because the normal input is overridden at this point. Any movement
        // by the player ends the rise and leaves the character diving.
        if (cancelReturnToSurfaceIfInputPressed && input &&
            input->getPlayerRawMovementAxis().sqrMagnitude() > 0) {
            enableOrDisableVerticalMovementUp(false);
            overridingMovementToSurfaceActive = false;
            checkingToActivateMovementToSurfaceAutomaticallyActive = false;
            setDivingState(true);
            note("cancel movement to surface");
        }
    } else if (movingUp || movingDown) {
        if (movingUp) checkIfCloseToSurface = true;
        horizontal = vertical = 0;
        // The sign was settled when the movement began, by whether the character faced the
        // camera's way, and is not updated while the input is held.
        if (input)
            input->overrideInputValues(Vector2(0, lookingInCameraDirection ? 1.0f : -1.0f), true);
    }

    // The flag outlasts the key press: a diver who let go and drifts up to the surface still
    // arrives. Requiring currentlyDiving keeps a surface swimmer from arriving again.
    if (checkIfCloseToSurface) {
        if (checkingToActivateMovementToSurfaceAutomaticallyActive) {
            if (now > lastTimeSwimActive + 1)
                checkingToActivateMovementToSurfaceAutomaticallyActive = false;
        } else if (currentDistanceToSurface < minDistanceForSwimSurface && currentlyDiving) {
            surfaceReached();
        }
    }

    // Diving follows the camera's full forward, the surface the rig's level forward.
    engine::Transform* camera = mainCameraTransform.get();
    engine::Transform* rig = playerCameraTransform.get();
    const Vector3 forwardAxis = currentlyDiving
                                    ? (camera ? camera->forward() : transform().forward())
                                    : (rig ? rig->forward() : transform().forward());
    const Vector3 rightAxis = currentlyDiving ? (camera ? camera->right() : transform().right())
                                              : (rig ? rig->right() : transform().right());
    const float verticalScale =
        currentlyDiving ? diveVerticalSpeedMultiplier : swimVerticalSpeedMultiplier;
    const float horizontalScale =
        currentlyDiving ? diveHorizontalSpeedMultiplier : swimHorizontalSpeedMultiplier;
    targetDirection =
        forwardAxis * (verticalScale * vertical) + rightAxis * (horizontalScale * horizontal);
    // Only longer vectors are cut. With both scales at 1, full diagonal input has length 1.41 and
    // becomes 1, while a half pressed stick keeps its smaller value.
    if (targetDirection.magnitude() > 1) targetDirection = targetDirection.normalized();

    playerIsMoving = motor->isPlayerMoving(0.1f);
    const bool thirdPersonAim = !motor->firstPersonActive && motor->isPlayerAiming();
    const float factor = thirdPersonAim ? swimSpeedOnAimMultiplier : 1.0f;

    totalForce = targetDirection * (swimForce * factor);
    // Rising and sinking count as movement even without directional input; otherwise the idle
    // branch below would replace their force with drag.
    bool moving = playerIsMoving;
    if (movingUp) {
        totalForce = totalForce + upAxis * swimMoveUpSpeed;
        moving = true;
    }
    if (movingDown) {
        totalForce = totalForce - upAxis * swimMoveDownSpeed;
        moving = true;
    }

    extraForce = Vector3::zero();
    Rigidbody* body = mainRigidbody.get();
    // Holds the swimmer in a band below the surface. With an adjust distance of 1, closer than 1
    // is pushed down, farther than 1.2 is pushed up, and the 0.2 between gets no force, so the two
    // pushes do not take turns on each step.
    if (currentlyOnSurface) {
        // For the first second after a slow entry the fall is braked instead of the band being
        // held. A step of 0.02 s takes away a fifth of the remaining speed.
        if (setMovementToSurfaceOnEnterWaterActive && now < lastTimeSwimActive + 1) {
            if (!swimForcesPaused && body)
                body->setVelocity(Vector3::lerp(body->velocity(), Vector3::zero(), 10 * step));
        } else if (currentDistanceToSurface < autoAdjustDistanceToSwimSurface) {
            extraForce = -upAxis * autoAdjustDistanceToSwimSurfaceSpeed;
        } else if (currentDistanceToSurface > autoAdjustDistanceToSwimSurface + 0.2f) {
            // Held up from the first step on the surface: waiting would let a swimmer who
            // came in on the surface sink below it before the hold took him.
            extraForce = upAxis * autoAdjustDistanceToSwimSurfaceSpeed;
        }
    }

    const engine::ForceMode mode = useForceMode ? swimForceMode : engine::ForceMode::Force;
    const float viewFactor = motor->firstPersonActive ? firstPersonSpeedMultiplier : 1.0f;
    if (moving) {
        totalForce = totalForce + extraForce;
        // Turbo is applied before the limit, so it cannot exceed it: a force of 6 with turbo 2 and
        // a limit of 10 gives 10, not 12. The first person factor comes after the limit and still
        // scales the result.
        if (turboActive) totalForce = totalForce * swimTurboSpeed;
        if (totalForce.magnitude() > maxSwimVelocity)
            totalForce = totalForce.normalized() * maxSwimVelocity;
        velocityMagnitude = totalForce.magnitude();
        if (!swimForcesPaused && body) body->addForce(totalForce * viewFactor, mode);
    } else {
        // Without movement, drag against the present velocity slows the body: speed 3 with
        // friction 2 gives a force of 6 the other way. The surface hold is added on top, so an
        // idle swimmer stays in the band.
        totalForce = Vector3::zero();
        if (body && body->velocity().magnitude() > 0)
            totalForce = body->velocity() * -waterFriction;
        totalForce = totalForce + extraForce;
        if (!swimForcesPaused && body) body->addForce(totalForce * viewFactor, swimForceMode);
    }
    // The motor writes its working velocity after this step: it follows the body.
    if (body) motor->currentVelocity = body->velocity();

    // The stop comes a set delay after reaching the surface by rising. Starting a dive before then
    // clears the flag, so the new movement is not cut off.
    if (reachingSurfaceFromMovingInput &&
        now > lastTimeSurfaceReachedFromMovingInput +
                  delayToResetVelocityWhenReachingSurfaceFromMovingInput) {
        reachingSurfaceFromMovingInput = false;
        motor->setPlayerVelocityToZero();
    }
}

void swimSystem::bottomCheck() {
    // The ray is cast only near the surface, so a diver touching deep ground does not start
    // wading.
    if (currentDistanceToSurface >= maxDistanceToWalkOnWater) return;
    // Raised a little so the ray does not start inside the ground it is looking for.
    const Vector3 origin = transform().position() + up() * 0.05f;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, -up(), hit, groundDetectionRaycastDistanceOnWater,
                                 layerForGroundDetection.value)) {
        lastTimeWalkingOnWaterActive = Time::time();
        enteringOnWaterFromWalking = true;
        // Set before swim mode is turned off, so the ID becomes the regular idle one while the
        // system stays active.
        walkingOnWater = true;
        if (useEventOnWalkingOnWater) eventOnWalkingOnWater.invoke();
        enableOrDisableSwimState(false);
        return;
    }
    // Near the surface the extra collider is off while ground is within the ray's reach and on
    // again when it is clear. Deeper than 2 units its state is left alone.
    if (checkGroundDistanceOnSwimOnSurface && currentDistanceToSurface < 2)
        if (Collider* extra = swimCollider.get())
            extra->setEnabled(!engine::Physics::raycast(origin, -up(), hit,
                                                        raycastDistanceToCheckOnSwimOnSurface,
                                                        layerForGroundDetection.value));
}

void swimSystem::checkUnderwaterCamera() {
    if (!useEventOnCameraUnderwaterEffect) return;
    bool below = false;
    engine::Transform* camera = mainCameraTransform.get();
    if (Collider* trigger = currentSwimTrigger.get()) {
        // A free camera in the 3D world is tested by its own position; otherwise a point 1.7 above
        // the character stands in for it.
        const bool freeView = mainPlayerController &&
                              mainPlayerController->isPlayerMovingOn3dWorld() &&
                              (!mainPlayerCamera || mainPlayerCamera->isCameraTypeFree());
        const Vector3 rigUp = playerCameraTransform ? playerCameraTransform->up() : Vector3::up();
        const Vector3 point =
            freeView && camera ? camera->position() : transform().position() + rigUp * 1.7f;
        // Tests the trigger's bounds, not its exact shape. Without a trigger, only the heights of
        // the camera and the zone's mark are compared.
        below = trigger->bounds().contains(point);
    } else if (engine::Transform* mark = currentSwimZoneTransform.get(); mark && camera) {
        below = camera->position().y < mark->position().y;
    }
    // The events fire only when the camera crosses the surface, not on each step.
    if (below == cameraBelowWater) return;
    cameraBelowWater = below;
    if (below)
        eventOnCameraUnderWaterStart.invoke();
    else
        eventOnCameraUnderWaterEnd.invoke();
}
