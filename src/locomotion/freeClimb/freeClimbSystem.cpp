/*
 * Lets a character grab a surface in front of it, hold on, and leave by dropping, jumping or
 * walking off. There are two nested states: detection, which takes over the motor, and the climb
 * itself, which suspends the motor's ground check. A grab input runs checkIfCanActivateClimbState
 * and then setClimbActiveState, where animation, weapons, camera and parenting are switched
 * together. Both state setters ignore calls while climbEnabled is false, so a climb has to be
 * stopped before that flag is cleared. Turning body and camera upright, or away after a jump, is
 * left to tasks that run over the following frames.
 */
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/ledges/climbDetectionCollisionSystem.h"
#include "src/locomotion/freeClimb/freeClimbZoneSystem.h"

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
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

const engine::MessageTable* freeClimbSystem::messageTable() const {
    using self = freeClimbSystem;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputGrabSurface", &self::inputGrabSurface)
            .add("inputSetSlideDownState", &self::inputSetSlideDownState)
            .add("inpuSetIncreaseClimbSpeedState", &self::inpuSetIncreaseClimbSpeedState)
            .add("setCheckIfDetectClimbActiveState", &self::setCheckIfDetectClimbActiveState)
            .add("enableCheckIfDetectClimbActiveStateExternally",
                 &self::enableCheckIfDetectClimbActiveStateExternally)
            .add("disableCheckIfDetectClimbActiveStateExternally",
                 &self::disableCheckIfDetectClimbActiveStateExternally)
            .add("stopClimbFromDamageReceived", &self::stopClimbFromDamageReceived)
            .add("setClimbPausedState", &self::setClimbPausedState)
            .add("setActivateClimbStateOnNextSurfaceDetectedActiveState",
                 &self::setActivateClimbStateOnNextSurfaceDetectedActiveState);
    return &table;
}

void freeClimbSystem::start() {
    originalClimbEnabled = climbEnabled;
    // The parameter names are hashed once, so later animator writes pass integers; a name changed
    // after this point has no effect on them.
    externalBehaviorActiveAnimatorID =
        Animator::stringToHash(externalControlleBehaviorActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
    verticalAnimatorID = Animator::stringToHash(verticalAnimatorName);
    if (!playerTransform) playerTransform = &transform();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
}

engine::Transform* freeClimbSystem::body() const {
    // The cast lets const methods such as upPoint share this helper with code that turns the body.
    return playerTransform ? playerTransform.get() : const_cast<engine::Transform*>(&transform());
}

Vector3 freeClimbSystem::upPoint() const {
    return body()->position() + body()->up();
}

Vector3 freeClimbSystem::getCurrentNormal() const {
    const playerController* motor = mainPlayerController.get();
    // World up stands in when there is no motor.
    return motor ? motor->getCurrentNormal() : Vector3::up();
}

void freeClimbSystem::setAnimatorInt(int hash, int value) {
    if (Animator* animator = mainAnimator.get()) animator->setInteger(hash, value);
}

void freeClimbSystem::setAnimatorBool(int hash, bool value) {
    if (Animator* animator = mainAnimator.get()) animator->setBool(hash, value);
}

void freeClimbSystem::setIdleID(int id) {
    currentIDValue = id;
    if (playerController* motor = mainPlayerController.get()) {
        motor->setCurrentIdleIDValue(id);
        motor->updateIdleIDOnAnimator();
    }
}

bool freeClimbSystem::tagIsIgnored(const SceneObject& object) const {
    return std::find(surfacesToIgnoreTagsList.begin(), surfacesToIgnoreTagsList.end(),
                     object.tag()) != surfacesToIgnoreTagsList.end();
}

void freeClimbSystem::setCurrentPlayerActionSystemCustomActionCategoryID() {
    if (playerController* motor = mainPlayerController.get()) applyActionCategory(*motor);
}

void freeClimbSystem::setExternalForceEnabledState(bool state) {
    // Stops before the flag changes, because setClimbActiveState returns early once climbEnabled
    // is false.
    if (!state) stopClimbAndDetectState();
    climbEnabled = state;
}

void freeClimbSystem::setCheckIfDetectClimbActiveState(bool state) {
    playerController* motor = mainPlayerController.get();
    // These conditions refuse switching off as well as on. An unchanged state is ignored too,
    // which checkIfResumeExternalControllerState has to work around.
    if (!motor || !climbEnabled || !climbCheckCanBeUsed || state == checkIfDetectClimbActive ||
        motor->isUseExternalControllerBehaviorPaused())
        return;
    if (state) {
        // Another mode may refuse to give way, so this comes before any event or change of state.
        if (!displaceCurrentBehavior(*motor)) return;
        eventBeforeCheckingForClimbStateActive.invoke();
        checkIfDetectClimbActive = true;
        handOverMotor(*motor, true);
    } else {
        checkIfDetectClimbActive = false;
        handOverMotor(*motor, false);
    }
    motor->setFallDamageCheckPausedState(state);
    if (checkIfDetectClimbActive) {
        eventOnCheckForClimbStateActive.invoke();
    } else {
        // Losing detection also ends the climb; when nothing is being climbed the call returns at
        // once.
        setClimbActiveState(false);
        eventOnStopCheckForClimbStateActive.invoke();
        climbStateActivatedByInput = false;
    }
}

void freeClimbSystem::stopClimbAndDetectState() {
    setClimbActiveState(false);
    // Detection that was not started by the grab input stays on, so another surface can be grabbed
    // without switching it on again.
    if (climbStateActivatedByInput) setCheckIfDetectClimbActiveState(false);
}

void freeClimbSystem::setClimbActiveState(bool state) {
    playerController* motor = mainPlayerController.get();
    // A pause blocks starting a climb but not ending one.
    if (!motor || !climbEnabled || state == climbActive || (state && climbPaused)) return;

    climbActive = state;
    motor->setAddExtraRotationPausedState(state);
    // The paraglider reads this flag: it refuses to open and closes itself while the flag is true.
    motor->externalControlBehaviorForAirTypeActive = state;
    motor->setFreeClimbActiveState(state);
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    // Read before the ground check is suspended or resumed below, since the choice of the grab
    // animation needs the state from before the change.
    const bool wasOnGround = motor->isPlayerOnGround();

    if (state) {
        suspendMotorGroundCheck(*motor);
        motor->setOnGroundAnimatorIDValue(false);
        motor->setPlayerVelocityToZero();
    } else {
        resumeMotorGroundCheck(*motor);
        // A jump must not end as a landing, even with a surface below. Without a jump, ground
        // below or a walk-off request puts the character on the ground at once.
        if (jumpInputUsed) {
            motor->setOnGroundAnimatorIDValue(false);
        } else if (motor->getCurrentSurfaceBelowPlayer() || stopClimbToWalkOnSurfaceActive) {
            motor->setPlayerOnGroundState(true);
            motor->setOnGroundAnimatorIDValue(true);
        }
        stopClimbToWalkOnSurfaceActive = false;
    }
    motor->setFootStepManagerState(state);
    if (showDebugPrint) Debug::log(std::string("Climb active state ") + (state ? "True" : "False"));
    // The view is sampled here and used for the rest of this method and later by the jump
    // rotation, so both work with one value per change.
    isFirstPersonActive = motor->firstPersonActive;

    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (state) {
        if (isFirstPersonActive && useEventsOnFirstPerson) eventOnStartFirstPerson.invoke();
        if (!isFirstPersonActive && useEventsOnThirdPerson) eventOnStartThirdPerson.invoke();
        if (!isFirstPersonActive) {
            // The animation depends on how the grab began: from the air, from the ground, or the
            // general action when the matching option is off.
            int id = actionID;
            if (!wasOnGround && checkIfClimbHangOnAirForAction)
                id = freeClimbHangFromAirActionID;
            else if (wasOnGround && checkIfClimbHangOnGroundForAction)
                id = freeClimbHangFromGroundActionID;
            setAnimatorInt(actionIDAnimatorID, id);
            setAnimatorBool(externalBehaviorActiveAnimatorID, true);
        }
        motor->setJumpsAmountValue(0);
        if (!isFirstPersonActive && keepWeapons && weapons) {
            // Remembered before the weapon is put away, as the answer could differ afterwards.
            carryingWeaponsPreviously = weapons->isPlayerCarringWeapon();
            if (carryingWeaponsPreviously) weapons->checkIfDisableCurrentWeapon();
            weapons->generalWeaponsInputActive = false;
        }
    } else {
        if (isFirstPersonActive && useEventsOnFirstPerson) eventOnEndFirstPerson.invoke();
        if (!isFirstPersonActive && useEventsOnThirdPerson) eventOnEndThirdPerson.invoke();
        if (!isFirstPersonActive) {
            setAnimatorBool(externalBehaviorActiveAnimatorID, false);
            setAnimatorInt(actionIDAnimatorID, 0);
        }
        if (keepWeapons && weapons) weapons->generalWeaponsInputActive = true;
        // The memory of a carried weapon survives the climb just when weapons are to be drawn
        // again.
        if (!drawWeaponsIfCarriedPreviously) carryingWeaponsPreviously = false;
    }

    if (headTrack* head = mainHeadTrack.get()) head->setHeadTrackSmoothPauseState(climbActive);
    // Restarts the fall clock at both ends of a climb, so time on the wall does not count as time
    // falling; the landing roll measures its air time from the same clock.
    motor->setLastTimeFalling();
    playerCamera* camera = mainPlayerCamera.get();
    if (camera) camera->stopShakeCamera();
    motor->setPauseCameraShakeFromGravityActiveState(state);

    // A jump starts its own rotation tasks in setJumpActive. Starting the upright turn here as
    // well would have two tasks pulling the body toward different targets.
    if (!state && !jumpInputUsed) {
        const Vector3 normal = getCurrentNormal();
        if (!(body()->up() == normal)) {
            // In third person the body is not turned when the climb ends over the top edge; the
            // camera may still be.
            if (!(climbingOnTopInProcess && !isFirstPersonActive)) {
                stopTask(resetPlayerCoroutine);
                resetPlayerCoroutine = startTask(resetPlayerRotationCoroutine());
            }
            if (rotateCameraToPlayerRotationOnClimbActiveEnabled) {
                stopTask(resetCameraCoroutine);
                resetCameraCoroutine = startTask(resetCameraRotationCoroutine());
            }
        }
    }
    // Cleared after the test above has read it, so it affects one ending.
    climbingOnTopInProcess = false;
    if (useCameraOffsetOnClimbActiveEnabled && camera) {
        camera->setCameraPositionOffsetActiveState(state, cameraOffsetOnClimbActive,
                                                   cameraOffsetOnClimbActiveLerpSpeed);
        camera->setUpdatePlayerCameraPositionOnFixedUpdateActiveState(state);
    }
    if (setNewCameraStateOnThirdPerson && !isFirstPersonActive && camera)
        swapThirdPersonCameraState(*camera, state, newCameraStateOnThirdPerson,
                                   previousCameraState);
    // The jump flag has had its last reader by now. Clearing it earlier would make a jump look
    // like a plain drop.
    jumpInputUsed = surfaceFoundOnSide = surfaceFoundOnCloseSide = false;
    // This vector is about 1.73 long, so no unit surface normal can equal it.
    lastClimbNormalValue = Vector3(-1, -1, -1);
    if (state) {
        eventOnClimbStateActive.invoke();
        eventOnRegularClimbSpeed.invoke();
    } else {
        eventOnStopClimbStateActive.invoke();
        // The motor's air speed is put back to 1 just when a faster climb was in use.
        if (turboActive || increaseClimbSpeedActive) {
            turboActive = increaseClimbSpeedActive = false;
            motor->setCurrentAirSpeedValue(1);
        }
        motor->setOriginalAirIDValue();
    }
    upperBodySurfaceDetected = lowerBodySurfaceDetected = false;
    surfaceDetectedAbovePlayer = surfafeDetectedBelowPlayer = false;
    lastTimeClimbActive = engine::Time::time();
    resetAnimatorIDValue = state;
    // The climb state has changed, so a watch for the next surface has no purpose and is stopped.
    if (activateClimbStateOnNextSurfaceDetectedActive)
        setActivateClimbStateOnNextSurfaceDetectedActiveState(false);
    // Null when rays do the detection, which makes the sphere steps below drop out.
    climbDetectionCollisionSystem* sphere =
        useRaycastDetectionToClimb ? nullptr : mainClimbDetectionCollisionSystem.get();
    if (state) {
        // A climb begins with movement input held back and the adjustment to the surface starting
        // from zeroed values.
        movementInputPausedActive = true;
        positionToAdjustPlayerToSurfaceCollision = Vector3::zero();
        lastTimeCollisionDetectionWithSurfaceNotFound = 0;
        if (!useRaycastDetectionToClimb) adjustingPlayerToSurfaceCollisionDetection = true;
        // A climb zone on the surface may carry the climber (a moving wall): parent to it.
        engine::Transform* t = body();
        engine::RaycastHit grabbed;
        // This ray is separate from the one that allowed the grab and has its own length, so it
        // may find nothing; the climber is then not parented.
        if (engine::Physics::raycast(t->position() + t->up(), t->forward(), grabbed,
                                     raycastDistance, raycastLayermask.value))
            if (const auto* zone =
                    grabbed.collider->sceneObject().getComponent<freeClimbZoneSystem>())
                if (engine::Transform* parent = zone->checkPlayerParentState()) {
                    motor->setPlayerAndCameraParent(parent);
                    if (sphere) sphere->setNewParent(parent);
                    // Records that the parent was set here, so the end of the climb detaches the
                    // player just in that case.
                    playerParentAssigned = true;
                }
    } else {
        if (playerParentAssigned) {
            motor->setPlayerAndCameraParent(nullptr);
            if (sphere) sphere->setNewParent(nullptr);
        }
        playerParentAssigned = false;
        movementInputDisabledOnSurface = false;
    }
    if (slidingDownActive || activateAutoSlideDownOnSurface) {
        slidingDownActive = activateAutoSlideDownOnSurface = false;
        currentIDValue = -1;
        setIdleID(0);
    }
    // During a climb exactly one of these two is true, following the view at the start; after it
    // both are false.
    firstPersonChecked = state && isFirstPersonActive;
    thirdPersonChecked = state && !isFirstPersonActive;
    motor->setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(firstPersonChecked);
    if (sphere) sphere->enableOrDisableClimbDetection(state);
    // With the full-body camera, the pivot follows its current transform during the climb. Its
    // original parent and local rotation are restored afterwards, in that order.
    if (camera && camera->isFullBodyAwarenessActive()) {
        camera->ignorePlayerRotationToCameraOnFBA = state;
        if (state) {
            camera->setPivotCameraTransformParentCurrentTransformToFollow();
        } else {
            camera->setPivotCameraTransformOriginalParent();
            camera->resetPivotCameraTransformLocalRotation();
        }
    }
}

// Casts a ray forward from one unit above the body's position and refuses at the first failed
// test. It also leaves results behind: the auto-slide flag, the zone's movement lock and
// surfaceAngle. Calling it therefore changes state even when it returns false.
bool freeClimbSystem::checkIfCanActivateClimbState() {
    activateAutoSlideDownOnSurface = false;
    playerController* motor = mainPlayerController.get();
    if (!motor) return false;
    const bool onGround = motor->isPlayerOnGround();
    if (onGround && !canActivateClimbOnPlayerOnGround) return false;
    engine::Transform* t = body();
    const Vector3 origin = t->position() + t->up();
    // Reach and grab limit are chosen separately for ground and air.
    const float reach = onGround ? raycastDistanceToCheckToActivateClimbOnGround
                                 : raycastDistanceToCheckToActivateClimbOnAir;
    engine::RaycastHit grab;
    if (!engine::Physics::raycast(origin, t->forward(), grab, reach, raycastLayermask.value)) {
        if (showDebugPrint) Debug::log("surface to climb not found");
        return false;
    }
    // The ray may reach further than a grab is allowed: with a reach of 2 and a limit of 1, a wall
    // at 1.5 is found but refused as too far.
    const float limit = onGround ? minDistanceToSurfaceToGrabSurfaceOnGround
                                 : minDistanceToSurfaceToGrabSurfaceOnAir;
    if (grab.distance > limit) {
        if (showDebugPrint) Debug::log("surface to climb too far");
        return false;
    }
    const SceneObject& surface = grab.collider->sceneObject();
    if (useSurfacesToIgnoreTags && tagIsIgnored(surface)) {
        if (showDebugPrint) Debug::log("surface to ignore by tag found");
        return false;
    }
    const freeClimbZoneSystem* zone =
        grab.collider ? grab.collider->sceneObject().getComponent<freeClimbZoneSystem>() : nullptr;
    if (checkTagsToIgnoreOnManualClimbInputActive) {
        // Consumed on reading, so the required-tag list applies to one check per key press.
        checkTagsToIgnoreOnManualClimbInputActive = false;
        // A zone that allows climbing by input exempts its surface from the required-tag list.
        const bool allowedByZone = checkForClimbSurfaceZoneSystemOnClimbInput && zone &&
                                   zone->isAllowClimbSurfaceOnInputEnabled();
        if (useSurfacesToCheckTagsOnClimbByInput && !allowedByZone &&
            std::find(surfacesToCheckTagsOnClimbByInputList.begin(),
                      surfacesToCheckTagsOnClimbByInputList.end(),
                      surface.tag()) == surfacesToCheckTagsOnClimbByInputList.end()) {
            if (showDebugPrint) Debug::log("surface to check by tag not found " + surface.tag());
            return false;
        }
    }
    if (ignoreRigidbodies && grab.rigidbody) return false;
    // A climb zone on the surface: never grabbed, slid down, or climbed without movement input.
    if (zone) {
        if (zone->isIgnoreSurfaceToClimbEnabled()) return false;
        if (zone->activateAutoSlideDownOnSurface) activateAutoSlideDownOnSurface = true;
        // Taken from the zone in either direction; the end of a climb resets it.
        movementInputDisabledOnSurface = zone->movementInputDisabledOnSurface;
    }
    // Zero when the surface squarely faces the body; the sign tells which way it tilts about the
    // body's right axis. Each sign has its own limit and switch: with a minimum of -40, an angle
    // of -50 is refused and -30 passes.
    surfaceAngle = signedAngle(grab.normal, -t->forward(), t->right());
    if (showDebugPrint)
        Debug::log("surface angle to check before activate climb " + std::to_string(surfaceAngle));
    if (surfaceAngle < 0 && stopClimbAtMinAngleOnSurface && surfaceAngle < minAngleToStopClimb)
        return false;
    if (surfaceAngle > 0 && stopClimbAtMaxAngleOnSurface && surfaceAngle > maxAngleToStopClimb)
        return false;
    return true;
}

void freeClimbSystem::activateGrabSurface() {
    if (!checkIfDetectClimbActive) return;
    // Ending a climb needs no surface test; starting one does. The call works as a toggle, and
    // without detection it does nothing.
    if (!climbActive && !checkIfCanActivateClimbState()) return;
    if (activateClimbStateOnNextSurfaceDetectedActive)
        setActivateClimbStateOnNextSurfaceDetectedActiveState(false);
    setClimbActiveState(!climbActive);
}

bool freeClimbSystem::canUseInput() const {
    const playerController* motor = mainPlayerController.get();
    // A missing motor counts as blocked input. inputGrabSurface relies on this when it uses the
    // motor without a test of its own.
    if (!motor) return false;
    return !(motor->gravityPowerActive || motor->isPlayerUsingPowers() || motor->usingDevice ||
             motor->isDead || motor->playerMenuActive || motor->usingSubMenu ||
             motor->actionActive || motor->driving);
}

void freeClimbSystem::inputGrabSurface() {
    if (!canUseInput()) {
        if (showDebugPrint) Debug::log("can't use input grab surface");
        return;
    }
    if (climbPaused) return;
    const playerController* motor = mainPlayerController.get();
    // The wait after an action applies just to starting, so a climb can be released at once.
    if (!climbActive && engine::Time::time() < motor->getLastTimeActionActive() +
                                                   minWaitTimeSinceLastTimeActionActiveToClimb)
        return;
    // In this mode the key toggles the climb alone, and detection must already be on. In the
    // direct mode below, one press brings up detection and climb together and the next press ends
    // both.
    if (!activateClimbStateDirectlyOnPressInput) {
        activateGrabSurface();
        return;
    }
    if (checkIfDetectClimbActive) {
        // Ends the climb too, through setClimbActiveState.
        setCheckIfDetectClimbActiveState(false);
        climbStateActivatedByInput = false;
        return;
    }
    // The first check consumes this flag, so the second one inside activateGrabSurface skips the
    // required-tag list.
    checkTagsToIgnoreOnManualClimbInputActive = true;
    if (checkIfCanActivateClimbState()) {
        setCheckIfDetectClimbActiveState(true);
        activateGrabSurface();
        climbStateActivatedByInput = true;
    }
    // Needed when the check returned before it read the flag; otherwise the tag list would apply
    // to a later check that no key press asked for.
    checkTagsToIgnoreOnManualClimbInputActive = false;
}

void freeClimbSystem::inputSetSlideDownState(bool state) {
    // Sliding needs a running climb. A zone that slides the climber by itself takes the choice
    // away from the input.
    if (!climbActive || !slideDownEnabled || !canUseInput() || activateAutoSlideDownOnSurface ||
        state == slidingDownActive)
        return;
    slidingDownActive = state;
    // Forgets the idle id last set through setIdleID.
    currentIDValue = -1;
}

void freeClimbSystem::inpuSetIncreaseClimbSpeedState(bool state) {
    if (!climbActive || !slideDownEnabled || !canUseInput() || activateAutoSlideDownOnSurface ||
        state == increaseClimbSpeedActive)
        return;
    increaseClimbSpeedActive = state;
}

void freeClimbSystem::checkIfResumeExternalControllerState() {
    if (!checkIfDetectClimbActive) return;
    if (showDebugPrint) Debug::log("resuming free climb state");
    playerController* motor = mainPlayerController.get();
    // Another mode holding the motor is told to stop first, so it can undo its own changes before
    // this one takes over.
    if (externalControllerBehavior* other =
            motor ? motor->getCurrentExternalControllerBehavior() : nullptr)
        if (other != this) other->disableExternalControllerState();
    // The setter ignores an unchanged state, so the flag is dropped to make it run its whole start
    // again, events included.
    checkIfDetectClimbActive = false;
    setCheckIfDetectClimbActiveState(true);
}

void freeClimbSystem::setJumpActive(Vector3 newImpulseOnJumpAmount) {
    if (!climbActive) return;
    // Must be set before setClimbActiveState, which reads it to avoid a landing and the upright
    // turn, and then clears it.
    jumpInputUsed = true;
    const bool byInput = climbStateActivatedByInput;
    setClimbActiveState(false);
    engine::Transform* t = body();
    // The impulse is given in the body's own axes: y along up and z along forward, with x unused.
    // An amount of (0, 5, -3) pushes 5 up and 3 backwards, away from the wall.
    if (playerController* motor = mainPlayerController.get())
        motor->useJumpPlatform(
            t->up() * newImpulseOnJumpAmount.y + t->forward() * newImpulseOnJumpAmount.z,
            engine::ForceMode::Impulse);
    if (byInput) setCheckIfDetectClimbActiveState(false);
    stopTask(jumpCoroutine);
    // Started after the climb has ended, because that call samples the view this task uses.
    jumpCoroutine = startTask(rotateCharacterOnJumpCoroutine());
    if (rotateCameraToPlayerRotationOnClimbActiveEnabled) {
        stopTask(resetCameraCoroutine);
        resetCameraCoroutine = startTask(resetCameraRotationCoroutine());
    }
}

void freeClimbSystem::setClimbImpulseForce(Vector3 forceAmount, bool useCameraDirection) {
    Rigidbody* rigidbody = mainRigidbody.get();
    if (!rigidbody) return;
    Vector3 change = forceAmount;
    // With a limit set, the amount is treated as a target velocity and the step toward it is
    // capped: from 5 to a target of 20 with a limit of 10, the change is 10 and not 15. With a
    // limit of 0 the amount is applied as it is.
    if (maxVelocityChangeSlide > 0) {
        change = forceAmount - rigidbody->velocity();
        if (change.magnitude() > maxVelocityChangeSlide)
            change = change.normalized() * maxVelocityChangeSlide;
    }
    velocityChange = change;
    if (playerController* motor = mainPlayerController.get()) motor->velocityChange = change;
    rigidbody->addForce(change, engine::ForceMode::VelocityChange);
}

void freeClimbSystem::stopClimbFromDamageReceived() {
    if (disableClimbStateOnDamageReceivedEnabled && climbActive) stopClimbAndDetectState();
}

void freeClimbSystem::setClimbPausedState(bool state) {
    // Unpausing later does not resume the climb that is stopped here.
    if (state && climbActive) stopClimbAndDetectState();
    climbPaused = state;
}

void freeClimbSystem::setClimbEnabledState(bool state) {
    if (!state) stopClimbAndDetectState();
    climbEnabled = state;
}

void freeClimbSystem::setOriginalClimbEnabledState() {
    // Takes detection down with the climb, even when the climb was not started by input, before
    // the starting value of climbEnabled returns.
    if (climbActive) setCheckIfDetectClimbActiveState(false);
    setClimbEnabledState(originalClimbEnabled);
}

void freeClimbSystem::setActivateClimbStateOnNextSurfaceDetectedActiveState(bool state) {
    if (ignoreActivateClimbStateOnNextSurfaceDetectedActive) return;
    activateClimbStateOnNextSurfaceDetectedActive = state;
    if (showDebugPrint)
        Debug::log(std::string("setting activateClimbStateOnNextSurfaceDetectedActive ") +
                   (state ? "True" : "False"));
    // Stops an earlier watch first, so at most one runs; a false state ends here.
    stopTask(checkIfSurfaceDetectedInFrontCoroutine);
    if (!state) return;
    lastTimeActivateClimbStateOnNextSurfaceDetectedActive = engine::Time::time();
    checkIfSurfaceDetectedInFrontCoroutine =
        startTask(updateCheckIfSurfaceDetectedInFrontCoroutine());
}

engine::Task freeClimbSystem::updateCheckIfSurfaceDetectedInFrontCoroutine() {
    while (true) {
        co_await engine::waitForSeconds(0.00001f);
        const float elapsed =
            engine::Time::time() - lastTimeActivateClimbStateOnNextSurfaceDetectedActive;
        const playerController* motor = mainPlayerController.get();
        // Ground contact and a running climb are ignored for the first half second, so a character
        // still leaving the ground does not cancel its own request.
        if (elapsed > 0.5f && motor && (motor->isPlayerOnGround() || climbActive)) {
            if (showDebugPrint)
                Debug::log("disabling activateClimbStateOnNextSurfaceDetectedActive");
            activateClimbStateOnNextSurfaceDetectedActive = false;
            co_return;
        }
        // Gives up after five seconds, so a long fall without a surface does not keep casting
        // rays.
        if (elapsed > 5) {
            if (showDebugPrint)
                Debug::log(
                    "disabling activateClimbStateOnNextSurfaceDetectedActive from too much time on "
                    "air");
            activateClimbStateOnNextSurfaceDetectedActive = false;
            co_return;
        }
        engine::Transform* t = body();
        // This ray tests distance and layers alone. Tags, zones and angles are judged in
        // inputGrabSurface, and the watch ends even if the grab is refused there.
        if (engine::Physics::raycast(t->position() + t->up() * verticalRaycastOffset, t->forward(),
                                     minDistanceToSurfaceToGrabSurfaceOnAir,
                                     raycastLayermask.value)) {
            // Cleared before the grab. If it were still set, activateGrabSurface would call the
            // setter, and that would stop this very task while it is running.
            activateClimbStateOnNextSurfaceDetectedActive = false;
            if (showDebugPrint) Debug::log("activating climb from detecting next surface");
            inputGrabSurface();
            co_return;
        }
    }
}

engine::Task freeClimbSystem::resetPlayerRotationCoroutine() {
    if (showDebugPrint) Debug::log("reset player rotation");
    engine::Transform* t = body();
    const Vector3 normal = getCurrentNormal();
    // The target stands along the normal and keeps the heading, because the cross product of right
    // and normal points forward. It is computed once, so a normal that changes during the turn is
    // not followed.
    const Quaternion target = Quaternion::lookRotation(Vector3::cross(t->right(), normal), normal);
    float progress = 0;
    float elapsed = 0;
    // Stops within 0.01 degrees of the target, or after 2.5 seconds if something else keeps
    // turning the body.
    while (Quaternion::angle(t->rotation(), target) >= 0.01f && elapsed <= 2.5f) {
        const float dt = engine::Time::deltaTime();
        // At speed 1 a frame of 0.03 seconds adds 0.02. As each step blends from the current
        // rotation with a growing share, the turn speeds up and is done well before progress
        // reaches 1.
        progress += dt / 1.5f * resetPlayerRotationSpeed;
        elapsed += dt;
        t->setRotation(Quaternion::slerp(t->rotation(), target, progress));
        co_await engine::nextFrame();
    }
}

engine::Task freeClimbSystem::resetCameraRotationCoroutine() {
    if (showDebugPrint) Debug::log("reset camera rotation");
    engine::Transform* pivot = playerCameraTransform.get();
    if (!pivot) co_return;
    const Vector3 normal = getCurrentNormal();
    // The same upright turn as for the body, applied to the camera transform with its own heading
    // and a limit of 2 seconds.
    const Quaternion target =
        Quaternion::lookRotation(Vector3::cross(pivot->right(), normal), normal);
    float progress = 0;
    float elapsed = 0;
    while (Quaternion::angle(pivot->rotation(), target) >= 0.01f && elapsed <= 2.0f) {
        const float dt = engine::Time::deltaTime();
        progress += dt / 1.0f * resetPlayerRotationSpeed;
        elapsed += dt;
        pivot->setRotation(Quaternion::slerp(pivot->rotation(), target, progress));
        co_await engine::nextFrame();
    }
}

engine::Task freeClimbSystem::rotateCharacterOnJumpCoroutine() {
    const bool firstPerson = isFirstPersonActive;
    // A speed of 2 gives a turn of 0.25 seconds. The speed must be above zero for the turn to
    // advance.
    const float duration =
        0.5f / (firstPerson ? jumpRotationSpeedFirstPerson : jumpRotationSpeedThirdPerson);
    // In first person the camera is turned if there is one; otherwise the body itself.
    engine::Transform* turned =
        firstPerson && playerCameraTransform ? playerCameraTransform.get() : body();
    const Vector3 normal = getCurrentNormal();
    Quaternion target;
    // Both cases face away from the wall. An upright body just reverses its forward direction; a
    // tilted one uses the cross product in the opposite order to the upright turn, which gives the
    // backward heading and aligns it with the normal as well.
    if (body()->up() == normal)
        target = Quaternion::lookRotation(-turned->forward(), turned->up());
    else
        target = Quaternion::lookRotation(Vector3::cross(normal, body()->right()), normal);
    float progress = 0;
    float elapsed = 0;
    // The extra second leaves room for slow frames and still guarantees an end if the target is
    // never met.
    while (Quaternion::angle(turned->rotation(), target) >= 0.2f && elapsed <= duration + 1) {
        const float dt = engine::Time::deltaTime();
        progress += dt / duration;
        elapsed += dt;
        turned->setRotation(Quaternion::lerp(turned->rotation(), target, progress));
        co_await engine::nextFrame();
    }
}
