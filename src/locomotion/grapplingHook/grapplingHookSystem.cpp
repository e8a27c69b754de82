/*
 * Carries a hook throw from input to release. A throw aims either at once or around a timed
 * animation; attaching then moves the tip to the hit, starts a fixed-step task and takes the
 * player out of normal movement, unless an object is being pulled instead. In swing mode the aim
 * is made first, its hit is kept and a joint is added before attaching, which then uses the kept
 * hit instead of a new ray. Release works through a flag that must be armed before the hook lets
 * go, and it undoes the pause with the same method that applied it.
 */
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"

#include <algorithm>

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
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

// The strings are the names used to reach these methods, so renaming a method is harmless only
// while its string stays the same.
const engine::MessageTable* grapplingHookSystem::messageTable() const {
    using self = grapplingHookSystem;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputThrowGrapplingHook", &self::inputThrowGrapplingHook)
            .add("inputRemoveGrapplingHook", &self::inputRemoveGrapplingHook)
            .add("inputThrowGrapplingHookIfTargetLocated",
                 &self::inputThrowGrapplingHookIfTargetLocated)
            .add("inputIncreaseOrDecreaseMovementSpeed",
                 &self::inputIncreaseOrDecreaseMovementSpeed)
            .add("inputSetManualPullActiveState", &self::inputSetManualPullActiveState)
            .add("inputSetManualExtendActiveState", &self::inputSetManualExtendActiveState)
            .add("inputToggleManualPullActiveState", &self::inputToggleManualPullActiveState)
            .add("inputUseJumpOnSwing", &self::inputUseJumpOnSwing)
            .add("inputSetSwingHoldInputActive", &self::inputSetSwingHoldInputActive)
            .add("setGrapplingHookEnabledState", &self::setGrapplingHookEnabledState)
            .add("setUseSwingForcesActiveState", &self::setUseSwingForcesActiveState)
            .add("setIgnoreApplySpeedOnHookStopTemporallyState",
                 &self::setIgnoreApplySpeedOnHookStopTemporallyState)
            .add("checkExternalControllerBehaviorToPause",
                 &self::checkExternalControllerBehaviorToPause);
    return &table;
}

// Fills in only the references left empty. A tip created here becomes a child of this object and
// is announced through the event; a tip that was already assigned is not announced. The swing body
// is switched off at the start.
void grapplingHookSystem::start() {
    actionActiveAnimatorID = Animator::stringToHash(actionActiveAnimatorName);
    actionIDAnimatorID = Animator::stringToHash(actionIDAnimatorName);
    if (!playerControllerTransform) playerControllerTransform = &transform();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    if (!grapplingHookTipTransform) {
        SceneObject& tip = SceneObject::create("Grappling Hook Tip Transform", &transform());
        grapplingHookTipTransform = &tip.transform();
        eventToSendNewGrapplingHookTipTransform.invoke(&tip.transform());
    }
    if (SceneObject* swing = mainSwingRigidbody ? &mainSwingRigidbody->sceneObject() : nullptr)
        swing->setActive(false);
}

// Falls back to this component's own transform when no player transform is set. The cast lets
// const callers get a transform that can still be changed.
engine::Transform* grapplingHookSystem::character() const {
    return playerControllerTransform ? playerControllerTransform.get()
                                     : const_cast<engine::Transform*>(&transform());
}

// One unit along the body's own up axis, so the point leans with a tilted character.
Vector3 grapplingHookSystem::characterPoint() const {
    const engine::Transform* t = character();
    return t->position() + t->up();
}

// The offset is added in world axes and does not turn with the tip. Without a tip the offset is
// applied to a default vector.
Vector3 grapplingHookSystem::targetPoint() const {
    Vector3 point = grapplingHookTipTransform ? grapplingHookTipTransform->position() : Vector3();
    if (useHookTargetPostionOffset) point = point + hookTargetPositionOffset;
    return point;
}

void grapplingHookSystem::setActionID(int id) {
    if (Animator* animator = mainAnimator.get()) animator->setInteger(actionIDAnimatorID, id);
}

// Later choices override earlier ones: the camera view, then the body when the camera is neither
// free nor aiming, and last a located target. The target replaces only the direction, so the ray
// still starts from the camera or from 1.3 up the body.
void grapplingHookSystem::calculateRaycastValues() {
    engine::Transform* view = mainCameraTransform.get();
    engine::Transform* body = character();
    currentRaycastPosition = view ? view->position() : body->position();
    currentRaycastDirection = view ? view->forward() : body->forward();
    const playerCamera* camera = mainPlayerCamera.get();
    if (camera && !camera->isCameraTypeFree() && !camera->playerAiming) {
        currentRaycastPosition = body->position() + body->up() * 1.3f;
        currentRaycastDirection = useSwingForcesActive ? body->up() : body->forward();
    }
    if (engine::Transform* target = currentGrapplingHookTarget.get()) {
        const Vector3 toTarget = target->position() - currentRaycastPosition;
        // A target practically at the ray's start gives a zero direction instead of dividing by a
        // vanishing length.
        currentRaycastDirection =
            toTarget.magnitude() < 1e-5f ? Vector3::zero() : toTarget.normalized();
    }
}

// Failure leaves swingRaycastDetected as it was, so callers clear it first; otherwise an earlier
// hit could pass for a new one.
bool grapplingHookSystem::swingAim() {
    calculateRaycastValues();
    bool found = false;
    if (isPlayerMovingOn3dWorld) {
        found = engine::Physics::raycast(currentRaycastPosition, currentRaycastDirection, hit,
                                         maxRaycastDistance, layerToCheckSurfaces.value);
        if (showDebugPrint)
            Debug::log(std::string("first surface found result ") + (found ? "True" : "False"));
    }
    // Outside 3D movement the main ray is skipped and this search is the only source of a hit.
    // Angles are tried from the largest down and the first success wins.
    if (!found && getClosestSurfaceIfNotFoundOnMainRaycast) {
        const std::vector<float> angles = isPlayerMovingOn3dWorld
                                              ? std::vector<float>{60, 50, 40, 30}
                                              : std::vector<float>{40, 30};
        for (float angle : angles)
            if ((found = checkGetClosestSurfaceIfNotFoundOnMainRaycast(angle))) break;
    }
    if (!found) return false;
    const Vector3 body = character()->position();
    const float heightDifference = std::fabs(hit.point.y - body.y);
    // Refuses near points that are below the body or less than 2 above or below it. A point 1
    // higher and 4 away is refused; the same height at 6 away, or 3 higher at 4 away, is accepted.
    if ((hit.point.y < body.y || heightDifference < 2) && Vector3::distance(hit.point, body) < 5) {
        if (showDebugPrint) Debug::log("point detected is below player, cancelling swing");
        return false;
    }
    // The accepted hit is copied because hit is overwritten by other rays, while the joint and the
    // attach step may need this one only after the throw animation.
    swingRacyastCheck = hit;
    swingRaycastDetected = true;
    return true;
}

// Chooses between the animated throw, which finishes later in a task, and the direct throw, which
// attaches within this call. A throw already being animated blocks another one.
void grapplingHookSystem::inputThrowGrapplingHook() {
    if (!grapplingHookEnabled || throwAnimationInProcess) return;
    addJointAfterFinishingThrowAnimationActive = false;
    playerController* motor = mainPlayerController.get();
    const playerCamera* camera = mainPlayerCamera.get();
    // A missing camera counts as free and a missing controller as 3D movement, so a throw still
    // works without either.
    isCameraTypeFree = !camera || camera->isCameraTypeFree();
    isPlayerMovingOn3dWorld = !motor || motor->isPlayerMovingOn3dWorld();

    const bool firstPerson = motor && motor->isPlayerOnFirstPerson();
    const bool onGround = motor && motor->isPlayerOnGround();
    // The animation is for third person only and, with the ground option on, only for a player on
    // the ground; otherwise the direct throw below is used.
    if (useAnimationToThrowHook && !firstPerson &&
        (!useAnimationToThrowHookOnlyOnGround || onGround)) {
        if (grapplingHookActive) return;
        if (checkIfSurfaceDetectedBeforeAnimation) {
            // Swing mode keeps this hit and asks for the joint after the animation. Otherwise the
            // aim is only a test that something is in range: its result is dropped and the attach
            // step casts a fresh ray once the animation is over.
            swingRaycastDetected = false;
            if (!swingAim()) return;
            if (useSwingForcesActive)
                addJointAfterFinishingThrowAnimationActive = true;
            else
                swingRaycastDetected = false;
        }
        stopTask(throwAnimationCoroutine);
        throwAnimationCoroutine = startTask(throwAnimationTask());
        return;
    }
    if (useSwingForcesActive) {
        swingRaycastDetected = false;
        if (!swingAim()) {
            // A refused point or nothing found: the attach step finds no kept swing hit.
            checkThrowGrapplingHook();
            return;
        }
        // The joint is made before attaching, from the kept point that checkThrowGrapplingHook
        // then copies into hit.
        addJoint(swingRacyastCheck.point);
    }
    checkThrowGrapplingHook();
}

// Keeps throwAnimationInProcess set from the first line to the last, so inputThrowGrapplingHook
// refuses new throws until the attach has been tried.
engine::Task grapplingHookSystem::throwAnimationTask() {
    throwAnimationInProcess = true;
    if (IKSystem* ik = sceneObject().getComponent<IKSystem>()) ik->setIKBodyPausedState(true);
    if (Animator* animator = mainAnimator.get()) {
        animator->crossFade(throwHookAnimationName, 0.1f);
        animator->setBool(actionActiveAnimatorID, true);
    }
    co_await engine::waitForSeconds(throwHookAnimationDuration);
    // The joint comes before the attach step, the same order as in the direct throw. Clearing the
    // request stops it from being used twice.
    if (addJointAfterFinishingThrowAnimationActive) {
        addJoint(swingRacyastCheck.point);
        addJointAfterFinishingThrowAnimationActive = false;
    }
    if (Animator* animator = mainAnimator.get()) animator->setBool(actionActiveAnimatorID, false);
    checkThrowGrapplingHook();
    // Arms the release, so after an animated throw the first removal request already lets go. It
    // must follow the attach, which clears the flag.
    if (grapplingHookActive) checkingToRemoveHookActive = true;
    throwAnimationInProcess = false;
}

// One input both throws and releases, but only while a target is set.
void grapplingHookSystem::inputThrowGrapplingHookIfTargetLocated() {
    if (!currentGrapplingHookTarget) return;
    if (grapplingHookActive)
        checkRemoveGrapplingHook();
    else
        inputThrowGrapplingHook();
}

// The attach step shared by both kinds of throw. It returns without touching any state when the
// hook is disabled, already active or has nothing to hold.
void grapplingHookSystem::checkThrowGrapplingHook() {
    if (!grapplingHookEnabled || grapplingHookActive) return;
    if (useSwingForcesActive) {
        // In swing mode no ray is cast here; without a kept hit the throw simply ends.
        if (!swingRaycastDetected) return;
        hit = swingRacyastCheck;
    } else {
        calculateRaycastValues();
        if (!engine::Physics::raycast(currentRaycastPosition, currentRaycastDirection, hit,
                                      maxRaycastDistance, layerToCheckSurfaces.value))
            return;
    }
    if (showDebugPrint && hit.collider)
        Debug::log("surface detected " + hit.collider->sceneObject().name());
    // The tip is placed first and then parented to the struck collider, so the hook travels with a
    // moving surface.
    if (engine::Transform* tip = grapplingHookTipTransform.get()) {
        tip->setPosition(hit.point);
        if (hit.collider) tip->setParent(&hit.collider->transform());
    }
    grapplingHookActive = true;
    startUpdateTask();
    lastTimeHookActive = engine::Time::time();
    lastTimeObjectMoving = 0;
    playerController* motor = mainPlayerController.get();
    lastTimeHookActivatedPlayerOnGround = motor && motor->isPlayerOnGround();
    ignoreApplySpeedOnHookStopOnPlayer = resetPlayerSpeedOnHookStop = false;
    // A false result ends the attach here, before the player is paused and before the activation
    // events.
    if (attractObjectsEnabled && !setUpAttractionOnAttach()) return;
    // Pulling an object leaves the player's movement alone, so the events are raised directly; on
    // the other branch pauseOrResumePlayerState raises them.
    if (attractingObjectActive)
        checkEventsOnGrapplingHook(true);
    else
        pauseOrResumePlayerState(true);
    checkingToRemoveHookActive = false;
    eventWithDirectionOnHookActive.invoke(currentRaycastDirection);
    closeToReachTargetChecked = swingPassCenterChecked = false;
    lastTimeSwingPassCenterChecked = -1;
    // Depends on the tip having been moved above; taken earlier, it would measure to the tip's
    // previous place.
    initialDistanceToTarget = Vector3::distance(characterPoint(), targetPoint());
    swingMovementDirection = Vector3::zero();
    setCurrentPlayerActionSystemCustomActionCategoryID(true);
}

// A held swing is dropped first, and its chain task ends even when the hook itself is only being
// armed for release.
void grapplingHookSystem::checkRemoveGrapplingHook() {
    if (!grapplingHookEnabled) return;
    if (swingHoldInputActive) {
        swingHoldInputActive = false;
        stopTask(swingChainCoroutine);
    }
    removeGrapplingHook();
}

// A request made while the flag is clear only arms it, and the next one releases. After a direct
// throw that takes two requests, after an animated throw one.
void grapplingHookSystem::removeGrapplingHook() {
    if (!grapplingHookActive) return;
    if (checkingToRemoveHookActive) removeHook();
    checkingToRemoveHookActive = true;
}

// The active flag falls first, so an event below that asks for removal again returns at once.
void grapplingHookSystem::removeHook() {
    if (!grapplingHookActive) return;
    grapplingHookActive = false;
    setCurrentPlayerActionSystemCustomActionCategoryID(false);
    // Read before the object is released, because the branch below must know how the hook was
    // used, whatever the release changes.
    const bool objectWasPulled = attractingObjectActive;
    if (attractObjectsEnabled && currentobjectToAttractWithGrapplingHook) releaseAttractedObject();
    if (objectWasPulled) {
        checkEventsOnGrapplingHook(false);
        // The task is stopped here because this branch does not go through
        // pauseOrResumePlayerState, which stops it for the player.
        stopUpdateTask();
    } else {
        pauseOrResumePlayerState(false);
        if (playerController* motor = mainPlayerController.get())
            motor->disableExternalForceOnAirActive();
    }
    increaseSpeedActive = false;
    // Takes the tip back from the surface it was parented to, so it no longer moves with that
    // object.
    if (engine::Transform* tip = grapplingHookTipTransform.get()) tip->setParent(&transform());
}

// Stops an earlier task first, so two loops cannot update the hook in the same physics step.
void grapplingHookSystem::startUpdateTask() {
    stopTask(updateCoroutine);
    updateCoroutine = startTask(grapplingHookUpdateTask());
    grapplingHookUpdateActive = true;
}

void grapplingHookSystem::stopUpdateTask() {
    stopTask(updateCoroutine);
    grapplingHookUpdateActive = false;
}

// Has no exit of its own and runs until its handle is stopped.
engine::Task grapplingHookSystem::grapplingHookUpdateTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        updateGrapplingHookState();
    }
}

// Applies the hook's hold on the player with true and lifts it with false, so a setting changed in
// one direction needs its counterpart in the other. Without a controller nothing here happens, the
// events included.
void grapplingHookSystem::pauseOrResumePlayerState(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    IKSystem* ik = motor->getComponent<IKSystem>();
    if (state) {
        // An active external behaviour takes priority; wall running is considered only when there
        // is none.
        externalControllerBehavior* mode = nullptr;
        if (motor->isExternalControllBehaviorActive())
            mode = motor->getCurrentExternalControllerBehavior();
        else if (motor->isWallRunningActive())
            mode = motor->wallRunningExternalControllerBehavior.get();
        if (mode) {
            otherExternalControllerInfo* entry = nullptr;
            if (checkExternalControllerStatesToIgnore)
                for (otherExternalControllerInfo& info : otherExternalControllerInfoList)
                    if (info.Name == mode->behaviorName) {
                        entry = &info;
                        break;
                    }
            // A listed behaviour is paused, so it can be resumed after the hook. One that is not
            // listed, or any behaviour while the list option is off, is disabled outright.
            if (entry) {
                mode->checkPauseStateDuringExternalForceOrBehavior();
                if (entry->useEventsOnExternalController)
                    entry->eventToPauseExternalController.invoke();
            } else {
                mode->disableExternalControllerState();
                QRN_Utils::enableOrDisableFreeFloatingModeOnState(&motor->sceneObject(), false);
            }
        }
        motor->setGravityForcePuase(true);
        // The ground check is paused before the state is forced to off the ground, so the check
        // does not put it back while the hook is active.
        motor->setCheckOnGroungPausedState(true);
        motor->setPlayerOnGroundState(false);
        if (gravitySystem* gravity = mainGravitySystem.get())
            gravity->setCameraShakeCanBeUsedState(false);
        motor->setJumpLegExternallyActiveState(true);
        motor->setIgnoreExternalActionsActiveState(true);
        if (ik) ik->setIKBodyPausedState(true);
        if (useSwingForcesActive) {
            motor->setOnGroundAnimatorIDValueWithoutCheck(false);
            if (!isPlayerMovingOn3dWorld) motor->update2_5dClampedPositionPaused = true;
        }
    } else {
        // Lifts the settings made above. The ground state itself is not restored; the resumed
        // ground check is left to find it.
        motor->setGravityForcePuase(false);
        motor->setCheckOnGroungPausedState(false);
        if (gravitySystem* gravity = mainGravitySystem.get())
            gravity->setCameraShakeCanBeUsedState(true);
        motor->setJumpLegExternallyActiveState(false);
        motor->setLastTimeFalling();
        motor->setIgnoreExternalActionsActiveState(false);
        if (ik) ik->setIKBodyPausedState(false);
        motor->resetLastMoveInputOnJumpValue();
        if (useSwingForcesActive) {
            removeJoint();
            if (!isPlayerMovingOn3dWorld) motor->update2_5dClampedPositionPaused = false;
        }
    }
    checkEventsOnGrapplingHook(state);

    playerCamera* camera = mainPlayerCamera.get();
    // Cancels a landing wait left from an earlier release, which could otherwise switch the camera
    // back in the middle of a new hook.
    stopTask(landingCoroutine);
    checkinGrapplingHookCameraStateAfterDeactivate = false;
    if (camera && changeCameraStateOnThirdPerson && !motor->isPlayerOnFirstPerson()) {
        if (state) {
            // Camera states change only in third person and only from a free camera. On release
            // the change is either left to the landing wait or made at once.
            if (camera->isCameraTypeFree())
                camera->setCameraStateExternally(cameraStateNameOnGrapplingHookActivate);
        } else if (keepCameraStateActiveWhileOnAir) {
            checkinGrapplingHookCameraStateAfterDeactivate = true;
            landingCoroutine = startTask(landingCheckTask());
        } else if (camera->isCameraTypeFree()) {
            camera->setCameraStateExternally(cameraStateNameOnGrapplingHookDeactivate);
        }
    }
    if (camera) {
        if (changeFovOnHookActive) {
            if (state)
                camera->setMainCameraFov(regulaFov, changeFovSpeed);
            else
                camera->setMainCameraFov(camera->getOriginalCameraFov(), changeFovSpeed);
        }
        if (useCameraShake || !changeFovOnHookActive) {
            if (state) {
                if (useCameraShake) camera->setShakeCameraState(true, regularCameraShakeName);
            } else if (useCameraShake) {
                camera->setShakeCameraState(false, "");
                camera->stopShakeCamera();
            }
        }
    }
    if (showDebugPrint)
        Debug::log(std::string("set pause or resume climb state ") + (state ? "True" : "False"));

    // The limit applies between the two multipliers, so it does not bound the final force. A speed
    // of 10 doubled to 20 and limited to 15 still becomes 22.5 with an extra multiplier of 1.5.
    if (!state && applySpeedOnHookStop && !ignoreApplySpeedOnHookStopOnPlayer &&
        !ignoreApplySpeedOnHookStopTemporally) {
        Vector3 velocity = lastVelocityAdded * extraForceOnHookStopMultiplier;
        if (velocity.magnitude() > maxForceToApplyOnHookStop)
            velocity = velocity.normalized() * maxForceToApplyOnHookStop;
        motor->addExternalForce(velocity * extraSpeedOnHookStopMultiplier);
        if (showDebugPrint) Debug::log("addExternalForce");
        if (resetPlayerSpeedOnHookStop) motor->setPlayerVelocityToZero();
    }
    // Cleared on attach as well as on release, so a request to skip the force counts only when
    // made while the hook is attached.
    ignoreApplySpeedOnHookStopTemporally = false;
    if (setAnimatorState) {
        if (Animator* animator = mainAnimator.get()) {
            if (state) {
                animator->setInteger(actionIDAnimatorID, hookStartActionID);
                animator->crossFadeInFixedTime(hookStartActionName, 0.1f);
            }
            animator->setBool(actionActiveAnimatorID, state);
        }
    }
    if (rotatePlayerTowardTargetDirection) motor->setAddExtraRotationPausedState(state);
    if (state) {
        firstPersonActive = motor->isPlayerOnFirstPerson();
        // Set to the opposite of the current view, so comparing the two after an attach reads as a
        // change even if the view stayed the same.
        previoslyFirstPersonActive = !firstPersonActive;
    } else {
        // Stops the update loop and clears the pull and extend modes, so none of them carries over
        // into the next hook.
        stopUpdateTask();
        manualPullActive = manualExtendActive = automaticPullActive = false;
        lastTimeAutomaticPullActive = 0;
    }
    if (avoidListOfExternalControllerStates)
        motor->setAvoidListOfExternalControllerStatesActiveState(state,
                                                                 externalControllerToAvoidList);
    if (!state && checkExternalControllerStatesToIgnore) {
        // Looks at the behaviour current now, not at one remembered from the attach, so one that
        // began during the hook is resumed too. Only the first entry with its name is used.
        if (externalControllerBehavior* mode = motor->getCurrentExternalControllerBehavior()) {
            for (otherExternalControllerInfo& info : otherExternalControllerInfoList) {
                if (info.Name != mode->behaviorName) continue;
                mode->checkResumeStateAfterExternalForceOrBehavior();
                if (info.useEventsOnExternalController)
                    info.eventToResumeExternalController.invoke();
                break;
            }
        }
    }
}

// Polls once per physics step until the player stands on the ground, so the hook camera lasts
// through the fall. A missing controller counts as not landed and the wait goes on.
engine::Task grapplingHookSystem::landingCheckTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        playerController* motor = mainPlayerController.get();
        if (!motor || !motor->isPlayerOnGround()) continue;
        playerCamera* camera = mainPlayerCamera.get();
        // The view may have changed during the fall, so it is tested again and the camera is left
        // alone in first person or when it is no longer free.
        if (camera && !motor->isPlayerOnFirstPerson() && camera->isCameraTypeFree())
            camera->setCameraStateExternally(cameraStateNameOnGrapplingHookDeactivate);
        checkinGrapplingHookCameraStateAfterDeactivate = false;
        stopUpdateTask();
        co_return;
    }
}

void grapplingHookSystem::setGrapplingHookEnabledState(bool state) {
    // The removal is requested before the switch goes off, because checkRemoveGrapplingHook does
    // nothing once the hook is disabled.
    if (!state && grapplingHookActive) checkRemoveGrapplingHook();
    grapplingHookEnabled = state;
}

// Covers a behaviour that begins while the hook is already attached, which the pause made at
// attach time could not reach. The name must belong to the controller's current behaviour and be
// in the list; otherwise nothing is paused.
void grapplingHookSystem::checkExternalControllerBehaviorToPause(const std::string& behaviorName) {
    if (!grapplingHookActive || !checkExternalControllerStatesToIgnore) return;
    playerController* motor = mainPlayerController.get();
    externalControllerBehavior* mode =
        motor ? motor->getCurrentExternalControllerBehavior() : nullptr;
    if (!mode || mode->behaviorName != behaviorName) return;
    for (otherExternalControllerInfo& info : otherExternalControllerInfoList) {
        if (info.Name != behaviorName) continue;
        mode->checkPauseStateDuringExternalForceOrBehavior();
        if (info.useEventsOnExternalController) info.eventToPauseExternalController.invoke();
        return;
    }
}

void grapplingHookSystem::setCurrentPlayerActionSystemCustomActionCategoryID(bool state) {
    const int id = state ? customActionCategoryID : regularActionCategoryID;
    // A negative id means no category is configured for this direction, and the controller keeps
    // the one it has.
    if (id < 0) return;
    if (playerController* motor = mainPlayerController.get())
        motor->setCurrentCustomActionCategoryID(id);
}

// One switch governs both events, so turning it off while the hook is attached also silences the
// deactivate event.
void grapplingHookSystem::checkEventsOnGrapplingHook(bool state) {
    if (!useEventsOnGrapplingHook) return;
    if (state)
        eventOnGrapplingHookActivate.invoke();
    else
        eventOnGrapplingHookDeactivate.invoke();
}
