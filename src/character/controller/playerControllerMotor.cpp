// The motor loop of playerController: creation, first frame, the frame step, the physics step in
// its fixed order, the move vector (free camera, locked camera, tank, navigation), the obstacle
// rays and the navigation entry point.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/AINavMeshMoveInfo.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerMotorMath.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

using namespace playerMotorMath;

// Runs the character's movement: the frame step works out input, aiming and facing, and the
// physics step turns them into a velocity. awake() and start() first capture the settings that are
// restored later. In fixedUpdate() data goes from the axes to moveInput, then to its limited copy
// currentMoveInput, then through turning, the ground test and the ground or air code into
// currentVelocity, which is written to the rigid body near the end. AI characters take
// navMeshMoveInput from Move() instead. The order matters, since later steps read members set by
// earlier ones.
void playerController::awake() {
    // Parameter names are hashed once; every later write goes by ID.
    initilizeAnimatorIDValues();
    // Start values of the settings that other components change and restore.
    originalWalkSpeedValue = walkSpeed;
    originalGravityMultiplier = gravityMultiplier;
    currentGravityMultiplier = gravityMultiplier;
    originalGravityForce = gravityForce;
    originalStationaryTurnSpeed = stationaryTurnSpeed;
    if (!playerTransform) playerTransform = &transform();
    setApplyRootMotionState(true);
    weaponsManagerLocated = static_cast<bool>(weaponsManager);
    originalCanDrive = canDrive;
    originalCanCharacterGetOnVehiclesState = canGetOnVehicles;
    originalCanMoveWhileAimLockedCamera = canMoveWhileAimLockedCamera;
}

void playerController::start() {
    if (auto* registry = sceneObject().getComponent<playerComponentsManager>()) {
        if (!headBobManager) headBobManager = registry->mainHeadBob;
        if (!stepManager) stepManager = registry->mainFootStepManager;
        if (!weaponsManager) weaponsManager = registry->mainPlayerWeaponsManager;
    }
    headBobManagerLocated = static_cast<bool>(headBobManager);
    // Weapons given to the character after its creation count as well: the crouch and the jump
    // move the hands on the weapon only when the manager is known.
    weaponsManagerLocated = static_cast<bool>(weaponsManager);
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    if (!capsule) capsule = sceneObject().getComponent<engine::CapsuleCollider>();
    if (!animator) animator = sceneObject().getComponent<Animator>();
    if (!mainRigidbody || !capsule)
        Debug::logWarning("playerController on " + sceneObject().name() +
                          " has no rigid body or no capsule: it will not move");
    if (engine::CapsuleCollider* c = capsule.get()) {
        originalHeight = c->height();
        originalRadius = c->radius();
        // Half the height above the origin puts the bottom of the capsule at the character's
        // origin: a height of 1.8 gives a centre at 0.9. A custom centre replaces this.
        c->setCenter(setCustomCapsuleCenter ? customCapsuleCenter
                                            : Vector3::up() * (c->height() * 0.5f));
    }
    currentHeight = originalHeight;
    halfJumpPower = jumpPower * 0.5f;
    // A character created in the air (a late spawn) counts its air time from now, not from the
    // start of the game: the take-off block that sets it only runs after a first landing.
    lastTimeFalling = engine::Time::time();
    lastTimeOnAirAnimator = lastTimeFalling;
    if (!playerCameraTransform && playerCameraGameObject)
        playerCameraTransform = &playerCameraGameObject->transform();
    if (!head)
        if (Animator* a = animator.get(); a && a->isHuman())
            head = a->getBoneTransform(engine::HumanBodyBones::Head);
    // The landing marker lives at the scene root so that it stays where it is put.
    if (useLandMark) {
        if (SceneObject* mark = landMark.get()) {
            mark->setActive(false);
            mark->transform().setParent(nullptr);
        }
    }
    setHighFrictionMaterial();
    originalMoveSpeedMultiplier = moveSpeedMultiplier;
    originalAnimationSpeed = animSpeedMultiplier;
    originalJumpPower = jumpPower;
    originalAirControl = airControl;
    originalAirSpeed = airSpeed;
    originalNoAnimatorAirSpeed = noAnimatorAirSpeed;
    captureNoAnimatorSpeedTwins();
    originalUseRootMotionActive = useRootMotionActive;
    originalLookAlwaysInCameraDirection = lookAlwaysInCameraDirection;
    originalLookOnlyIfMoving = lookOnlyIfMoving;
    originalSprintEnabledValue = sprintEnabled;
    originalIncreaseWalkSpeedEnabledValue = increaseWalkSpeedEnabled;
    // The order of this list has to match the pointer list in setFullBodyAwarenessActiveState(),
    // because the values go back by index. It must be captured before that call at the end of
    // start(), or the full-body speeds would be stored as the originals.
    const float speeds[7] = {noRootWalkMovementSpeed,      noRootRunMovementSpeed,
                             noRootSprintMovementSpeed,    noRootCrouchMovementSpeed,
                             noRootCrouchRunMovementSpeed, noRootWalkStrafeMovementSpeed,
                             noRootRunStrafeMovementSpeed};
    for (int i = 0; i < 7; ++i) originalNoRootSpeeds[i] = speeds[i];
    // Opposite of a ground probe, so that the first animator update writes OnGround.
    previousValueOnGroundAnimatorState = !checkIfPlayerOnGroundWithRaycast();
    // The view setup below is for player characters, so AI characters stop here.
    if (usedByAI) return;
    if (fullBodyAwarenessActiveAtStart)
        setFullBodyAwarenessActiveState(true);
    else if (playerCamera* camera = playerCameraManager.get())
        camera->checkActivateOrDeactivateHeadColliderOnFBA(true);  // the third-person head collider
}

// currentDeltaTime is shared: update() and fixedUpdate() both call this and keep their own copy of
// the result, since the next call overwrites it. With regularMovementOnBulletTime the step is
// multiplied by the utility's factor, so 0.02 with a factor of 2 becomes 0.04.
float playerController::getCurrentDeltaTime() {
    currentDeltaTime = engine::Time::deltaTime();
    if (regularMovementOnBulletTime) currentDeltaTime *= QRN_Utils::getCurrentDeltaTime();
    return currentDeltaTime;
}

// One blocking state is enough. update() stores the result in inputCanBeUsed, which the slow fall
// and the speed-up inputs test.
bool playerController::canUseInput() const {
    return !(jetPackEquiped || flyModeActive || !canMove || usedByAI || playerNavMeshEnabled ||
             driving || swimModeActive || closeCombatAttackInProcess);
}

bool playerController::isPlayerAiming() const {
    return aimingInFirstPerson || aimingInThirdPerson;
}

// Raw axes are compared with exact zero, so the slightest input counts; isPlayerMoving() uses
// horizontalInput and verticalInput with a tolerance instead.
bool playerController::isPlayerUsingInput() const {
    return rawAxisValues.x != 0 || rawAxisValues.y != 0;
}

bool playerController::isPlayerMoving(float movingTolerance) const {
    return std::fabs(horizontalInput) > movingTolerance ||
           std::fabs(verticalInput) > movingTolerance;
}

bool playerController::isPlayerMovingOn3dWorld() const {
    return lockedPlayerMovement == lockedPlayerMovementMode::world3d;
}

bool playerController::isPlayerMovingOn2_5dWorld() const {
    return lockedPlayerMovement == lockedPlayerMovementMode::world2_5d;
}

bool playerController::isTankModeActive() const {
    return useTankControls && lockedCameraActive;
}

// Outside free fire this returns true unless the ignore flag is set, so it acts as a permission
// rather than a request to turn. During free fire, or while the keep-weapon flag is set, the two
// settings decide.
bool playerController::hasToLookInCameraDirectionOnFreeFire() const {
    if (ignoreLookInCameraDirectionOnFreeFireActive) return false;
    if (!usingFreeFireMode && !checkToKeepWeaponAfterAimingWeaponFromShooting) return true;
    return lookInCameraDirectionOnFreeFire || useRelativeMovementToLockedCamera;
}

// Reads lookInCameraDirectionOnFreeFireActive, which update() must have refreshed first. Without a
// camera the look-at-target setting counts as false.
bool playerController::hasToLookInCameraDirection() const {
    playerCamera* camera = playerCameraManager.get();
    const bool wanted =
        (lookAlwaysInCameraDirection ||
         (lookInCameraDirectionIfLookingAtTarget && camera && camera->isPlayerLookingAtTarget())) &&
        lookInCameraDirectionOnFreeFireActive;
    // In the air the facing is dropped when ignoreStrafeStateOnAirEnabled is set, unless the
    // full-body view is on.
    return wanted && (playerOnGround || !ignoreStrafeStateOnAirEnabled || fullBodyAwarenessActive);
}

void playerController::setApplyRootMotionState(bool state) {
    if (state != currentApplyRootMotionValue) {
        if (Animator* a = animator.get()) a->applyRootMotion = state;
    }
    currentApplyRootMotionValue = state;
    rootMotionCurrentlyActive = state;
}

void playerController::setOriginalUseRootMotionActiveState() {
    useRootMotionActive = originalUseRootMotionActive;
}

void playerController::setGravityForcePuase(bool state) {
    gravityForcePaused = state;
    // Cancels a timed resume as well; otherwise update() could end this pause when an earlier air
    // dash timer ran out.
    unPauseGravityForceActive = false;
}

void playerController::resetLastMoveInputOnJumpValue() {
    lastMoveInputOnJump = Vector3::zero();
    ignoreLastMoveInputOnJump = false;
}

void playerController::setPauseMainRigidbodyVelocityUpdateState(bool state) {
    pauseMainRigidbodyVelocityUpdate = state;
}

void playerController::setUseMaxFallSpeedExternallyActiveState(bool state) {
    useMaxFallSpeedExternallyActive = state;
}

void playerController::setCustomMaxFallSpeedExternally(float newValue) {
    customMaxFallSpeedExternally = newValue;
}

void playerController::setNewMainCameraTransform(Transform* newTransform) {
    mainCameraTransform = newTransform;
}

void playerController::setNewPlayerCameraTransform(Transform* newTransform) {
    playerCameraTransform = newTransform;
}

// ---- The frame step ----

void playerController::update() {
    const float now = engine::Time::time();
    currentUpdateDeltaTime = getCurrentDeltaTime();
    // The states below build on one another: aiming and the free-fire permission have to be
    // current before facing and strafing are worked out.
    inputCanBeUsed = canUseInput();
    playerIsAiming = isPlayerAiming();
    lookInCameraDirectionOnFreeFireActive = hasToLookInCameraDirectionOnFreeFire();
    playerUsingInput = isPlayerUsingInput();

    // Walk and run events on a change of input use.
    if ((useEventsOnWalk || useEventsOnRun) && playerUsingInput != playeCurrentlyUsingInput) {
        // Events fire when input starts or stops, not when walkSpeed changes under held input. On
        // a start, a walkSpeed above 0.5 counts as running: 1 ends walking and starts running, 0.5
        // does the reverse.
        playeCurrentlyUsingInput = playerUsingInput;
        if (!playerUsingInput) {
            if (useEventsOnWalk) eventOnWalkEnd.invoke();
            if (useEventsOnRun) eventOnRunEnd.invoke();
        } else if (walkSpeed > 0.5f) {
            if (useEventsOnWalk) eventOnWalkEnd.invoke();
            if (useEventsOnRun) eventOnRunStart.invoke();
        } else {
            if (useEventsOnRun) eventOnRunEnd.invoke();
            if (useEventsOnWalk) eventOnWalkStart.invoke();
        }
    }

    // Earliest start of the slow fall. A pending air jump does not move it: the request is
    // applied by the next air step, which records its own time.
    if (inputCanBeUsed && !playerOnGround && !gravityPowerActive && holdJumpSlowDownFallEnabled)
        waitTimeToSlowDown = lastJumpTime + 0.2f;

    // The 2.5D view pins the body to the plane of the locked camera.
    if (lockedCameraActive && !update2_5dClampedPositionPaused &&
        lockedPlayerMovement == lockedPlayerMovementMode::world2_5d &&
        !turnBasedCombatActionActive) {
        if (playerCamera* camera = playerCameraManager.get()) {
            const Vector3 pivot = camera->getOriginalLockedCameraPivotPosition();
            Vector3 p = transform().position();
            // Movement along X leaves depth on Z, so Z is the coordinate pinned; otherwise X is.
            // The other two stay as they were.
            if (moveInXAxisOn2_5d)
                p.z = pivot.z;
            else
                p.x = pivot.x;
            transform().setPosition(p);
        }
    }

    // Timed gravity resume after an air dash.
    if (gravityForcePaused && unPauseGravityForceActive &&
        now > lastTimeGravityForcePaused + gravityForcePausedTime) {
        // With a pause of 1 s that began at 5.0, gravity returns in the first frame after 6.0. A
        // pause without the resume flag is left alone.
        gravityForcePaused = false;
        unPauseGravityForceActive = false;
    }

    // Camera facing and strafe state, read by the following physics steps.
    lookInCameraDirectionActive =
        hasToLookInCameraDirection() && (!crouching || lookInCameraDirectionOnCrouchState ||
                                         fullBodyAwarenessActive || !playerUsingWeapons);
    // While aiming, either facing state turns strafing on. As the free-fire one is true outside
    // free fire, ordinary aiming strafes even when the camera-facing setting is off, unless
    // ignoreLookInCameraDirectionOnFreeFireActive is set.
    strafeModeActive = (playerIsAiming &&
                        (lookInCameraDirectionActive || lookInCameraDirectionOnFreeFireActive)) ||
                       (!playerIsAiming && lookInCameraDirectionActive);
    // Needed although the facing test has an air rule too, because aiming can turn strafing on
    // through the free-fire state.
    if (!playerOnGround && ignoreStrafeStateOnAirEnabled)
        strafeModeActive = strafeModeActive && fullBodyAwarenessActive;
    previousStrafeModeActive = strafeModeActive;

    // Camera facing dropped while running fast.
    if (!fullBodyAwarenessActive) {
        // With sprinting enabled, fast means the running flag; without it, walkSpeed at exactly 1.
        const bool fast = sprintEnabled ? running : walkSpeed == 1.0f;
        // Characters that did not face the camera at start are left out, so this assignment cannot
        // switch facing on for them.
        if (disableLookAlwaysInCameraDirectionIfIncreaseWalkSpeedActive &&
            originalLookAlwaysInCameraDirection)
            lookAlwaysInCameraDirection = !fast;
        if (disableStrafeModeExternallyIfIncreaseWalkSpeedActive) {
            // The flag marks a change made here, so facing is written once when fast movement
            // starts and once when it ends, leaving other changes in between alone.
            if (fast && !currentStrafeModeExternallyActive) {
                lookAlwaysInCameraDirection = false;
                currentStrafeModeExternallyActive = true;
            } else if (!fast && currentStrafeModeExternallyActive) {
                lookAlwaysInCameraDirection = true;
                currentStrafeModeExternallyActive = false;
            }
        }
    }

    // Run stop once the move vector stays zero.
    if (!usedByAI && running) {
        if (isZero(currentMoveInput) && now > lastTimeMovingOnRun + 0.26f) stopRun();
        lastTimeMovingOnRun = (std::fabs(horizontalInput) > 0.05f ||
                               std::fabs(verticalInput) > 0.05f || isPlayerUsingInput())
                                  ? now
                                  : 0.0f;
    }
}

// ---- The physics step ----

void playerController::fixedUpdate() {
    Rigidbody* body = mainRigidbody.get();
    if (!body || !capsule) return;
    const float now = engine::Time::time();
    currentFixedUpdateDeltaTime = getCurrentDeltaTime();
    playerTransformUp = transform().up();
    playerTransformForward = transform().forward();
    playerTransformRight = transform().right();

    // 2. Held-jump force.
    if (jumpButtonHoldActive) {
        if (now > lastTimeJumpButtonHoldActive + addJumpForceDuration) {
            jumpButtonHoldActive = false;
        } else if (now > lastTimeJumpButtonHoldActive + minWaitToAddJumpForceAfterButtonPressed) {
            body->addForce(currentNormal * jumpForceAmontWhileButtonPressed * body->mass() *
                           jumpMassMultiplier);
        }
    }

    // 3 to 5. Movement axes.
    readMovementAxes();

    // 6. The move vector.
    if (usedByAI || playerNavMeshEnabled)
        buildAIMoveVector();
    else
        buildMoveVector();

    // 7. Obstacle test.
    currentMoveInput = moveInput;
    if (useObstacleDetectionToAvoidMovement && playerOnGround) checkObstacleToAvoidMovement();

    // 8. Moving flag and the length limit of the move vector.
    isMoving = std::fabs(horizontalInput) > 0.1f || std::fabs(verticalInput) > 0.1f;
    // Forward and sideways input together can exceed 1: (1, 1) has length 1.41 and is scaled to 1.
    // Shorter vectors keep their length, so slow movement stays slow.
    if (currentMoveInput.magnitude() > 1) currentMoveInput = normalizedOrZero(currentMoveInput);

    // 9. Velocity read back (root motion of the last frame wrote it).
    const bool animatorDriven = usingAnimator && !useFirstPersonPhysicsInThirdPersonActive;
    // gravityPowerActive holds back both this read and the write in step 16. A grounded character
    // that is not animator-driven skips the read as well, since physicsOnlyMovement() handles it
    // below.
    if (!gravityPowerActive && (animatorDriven || !playerOnGround))
        currentVelocity = body->velocity();

    // 10 to 12. Turning.
    getMoveInput();
    // In the full-body view this call is made from lateUpdate() instead.
    if (!fullBodyAwarenessActive)
        lookCameraDirection();
    else if (wallRunningActive)
        updateWallRunningState();
    addExtraRotation();

    // 13. Ground test, and the animator or the physics-only movement.
    if (!animatorDriven) {
        physicsOnlyMovement();
        // Read again so that currentVelocity is up to date if checkOnGround() then finds the
        // character in the air: step 16 writes it to the body in that case, though a grounded
        // start had skipped the first read.
        if (!gravityPowerActive) currentVelocity = body->velocity();
        currentVelocityChangeMagnitude = body->velocity().magnitude();
        checkOnGround();
    } else {
        checkOnGround();
        updateAnimator();
    }

    // 14. Ground or air velocity, then the transition blocks.
    if (playerOnGround) {
        // The velocity comes first, then the landing code runs if onGroundChecked does not yet
        // agree with the ground test, and the upkeep runs in every grounded step. The air branch
        // has the same shape.
        onGroundVelocity();
        if (!onGroundChecked) onLanding();
        onGroundUpkeep();
    } else {
        onAirVelocity();
        if (onGroundChecked) onTakeOff();
        onAirUpkeep();
    }

    // 15. An active locomotion behaviour runs on top.
    if (externalControllBehaviorActive)
        if (externalControllerBehavior* behaviour = currentExternalControllerBehavior.get())
            behaviour->updateControllerBehavior();
    // A custom body animates itself from the motor's values.
    if (customCharacterControllerActive)
        if (customCharacterControllerBase* custom = currentCustomCharacterControllerBase.get())
            custom->updateCharacterControllerState();

    // 16. Fall-speed limit, the velocity write and the one-step external force.
    if (!gravityPowerActive && (animatorDriven || !playerOnGround)) {
        applyFallSpeedLimit();
        // A pause skips the write but not the work on currentVelocity, and the external force
        // below still reaches the body.
        if (!pauseMainRigidbodyVelocityUpdate) body->setVelocity(currentVelocity);
    }
    if (externalForceActive) {
        body->setVelocity(body->velocity() + externalForceValue);
        externalForceActive = false;
    }

    // 17. The landing marker.
    if (useLandMark && !externalControllBehaviorActive) updateLandMark();
}

void playerController::updateWallRunningState() {
    if (!wallRunningEnabled) return;
    if (externalControllerBehavior* behaviour = wallRunningExternalControllerBehavior.get())
        behaviour->updateControllerBehavior();
}

void playerController::checkIfActivateWallRunningState() {
    if (!wallRunningEnabled) return;
    if (externalControllerBehavior* behaviour = wallRunningExternalControllerBehavior.get())
        behaviour->checkIfActivateExternalForce();
}

void playerController::setWallRunningActiveState(bool state) {
    if (!wallRunningEnabled) return;
    if (externalControllerBehavior* behaviour = wallRunningExternalControllerBehavior.get())
        behaviour->setExternalForceActiveState(state);
}

void playerController::readMovementAxes() {
    const float now = engine::Time::time();
    // With AI or navigation, horizontalInput and verticalInput are left alone here, and
    // buildAIMoveVector() fills them later in the step.
    if (!canMove || usedByAI || playerNavMeshEnabled || moveIputPaused) {
        axisValues = Vector2::zero();
    } else {
        setMainAxisValues();
        horizontalInput = axisValues.x;
        verticalInput = axisValues.y;
    }
    if (!canMove || moveIputPaused)
        rawAxisValues = Vector2::zero();
    else
        setMainRawAxisValues();

    // Runs after the reads so that it overrides them. Input stays zero in the step where the time
    // expires, and returns in the next.
    if (moveInputPausedWithDurationActive) {
        axisValues = rawAxisValues = Vector2::zero();
        horizontalInput = verticalInput = 0;
        if (now > lastTimeMoveInputPausedWithDurationActive + moveInputPausedWithDurationAmount)
            moveInputPausedWithDurationActive = false;
    }
    // In the full-body view without root motion, input is also held at zero for 0.25 s after
    // lastTimeActionActive: an action time of 10.0 blocks input until 10.25. A time of 0 counts as
    // none.
    if (fullBodyAwarenessActive && !useRootMotionOnFullBodyAwareness && canMove &&
        lastTimeActionActive != 0 && now < lastTimeActionActive + 0.25f) {
        axisValues = rawAxisValues = Vector2::zero();
        horizontalInput = verticalInput = 0;
    }
}

void playerController::buildMoveVector() {
    playerCamera* camera = playerCameraManager.get();
    Transform* pivot = playerCameraTransform.get();
    Transform* mainCamera = mainCameraTransform.get();
    // Forward comes from the camera pivot and right from the main camera, with world axes as the
    // last fallback; the branches below replace them where the view needs it.
    Vector3 forward = pivot ? pivot->forward() : Vector3::forward();
    Vector3 right = mainCamera ? mainCamera->right() : (pivot ? pivot->right() : Vector3::right());

    if (lockedCameraActive) {
        // The locked view's movement frame where the rig has one, else the main camera transform.
        Transform* locked = camera && camera->getLockedCameraTransform()
                                ? camera->getLockedCameraTransform()
                            : mainCamera ? mainCamera
                                         : pivot;
        // Kept after the view ends, since this method uses it for the change back to the free
        // camera and isPlayerLookingAtRightOn2_5d() reads it.
        currentLockedCameraTransform = locked;
        if (lockedPlayerMovement == lockedPlayerMovementMode::world2_5d) {
            // A zero forward removes vertical input from the move vector. On the ground the input
            // itself is cleared too, while in the air verticalInput keeps its value.
            forward = Vector3::zero();
            right = locked ? locked->right() : Vector3::right();
            if (playerOnGround) {
                verticalInput = 0;
                rawAxisValues.y = 0;
            }
        } else {
            if (playerIsAiming && !canMoveWhileAimLockedCamera) horizontalInput = verticalInput = 0;
            if (useTankControls) {
                forward = playerTransformForward;
                right = playerTransformRight;
            } else if (camera && camera->isPlayerLookingAtTarget() && playerOnGround) {
                // forward from the pivot, right from the main camera: as set above
            } else if (locked) {
                forward = locked->forward();
                right = locked->right();
            }
        }
    } else {
        movementInputIgnoredOnAimActive = false;
        if (playerIsAiming) {
            const bool blocked =
                (usingFreeFireMode && !canMoveWhileFreeFireOnThirdPerson && !firstPersonActive) ||
                (!usingFreeFireMode && ((firstPersonActive && !canMoveWhileAimFirstPerson) ||
                                        (!firstPersonActive && !canMoveWhileAimThirdPerson)));
            if (blocked) {
                horizontalInput = verticalInput = 0;
                movementInputIgnoredOnAimActive = true;
            }
        }
        if (checkCameraDirectionFromLockedToFree && currentLockedCameraTransform) {
            // Just out of a locked view: the old axes hold until the stick is let go and
            // pressed again, so the character does not swerve with the camera change.
            forward = currentLockedCameraTransform->forward();
            right = currentLockedCameraTransform->right();
            const bool rawInput = rawAxisValues.x != 0 || rawAxisValues.y != 0;
            // Two stages: the first waits until raw input is zero and both axes are at most 0.6,
            // the second until a new press or until both axes reach zero. The old directions still
            // apply in the step that ends the hold; the next step uses the free camera.
            if (inputNotPressed) {
                if (rawInput || (horizontalInput == 0 && verticalInput == 0))
                    checkCameraDirectionFromLockedToFree = inputNotPressed = false;
            } else if (std::fabs(horizontalInput) <= 0.6f && std::fabs(verticalInput) <= 0.6f &&
                       !rawInput) {
                inputNotPressed = true;
            }
        } else {
            checkCameraDirectionFromLockedToFree = false;
            if (useForwardDirectionForCameraDirection) forward = playerTransformForward;
            if (useRightDirectionForCameraDirection) right = playerTransformRight;
            if (ignoreCameraDirectionOnMovement) {
                // Uses the directions stored below, or by
                // setIgnoreCameraDirectionOnMovementState(), so turning the camera does not bend
                // the path.
                forward = lastForwardDirection;
                right = lastRigthDirection;
            } else {
                lastForwardDirection = forward;
                lastRigthDirection = right;
            }
        }
    }
    // Tested last so that the override replaces whatever the camera branches chose; an empty
    // transform leaves their choice.
    if (overrideMainCameraTransformActive) {
        if (Transform* over = overrideMainCameraTransform.get()) {
            forward = over->forward();
            right = over->right();
        }
    }
    currentForwardDirection = forward;
    currentRightDirection = right;
    // walkSpeed scales the length, so full forward input at 0.5 gives a vector of length 0.5.
    moveInput = (forward * verticalInput + right * horizontalInput) * walkSpeed;
}

void playerController::buildAIMoveVector() {
    // During an action without root motion, navigation must not push the character, so the stored
    // input is dropped and stays zero until it is set again, as Move() does.
    if (moveIputPaused || (actionActive && !useRootMotionActive))
        navMeshMoveInput = Vector3::zero();
    updateOverrideInputValues(Vector2(navMeshMoveInput.x, navMeshMoveInput.z), true);
    setAIMainAxisValues();
    setMainAIRawAxisValues();
    if (playerIsAiming || AIStrafeModeActive) {
        if (AIEnableInputMovementOnStrafe) {
            // The vector stays in world space for movement, while the axes are taken in the
            // character's own space: moving along world X while facing that way gives horizontal 0
            // and the whole amount as vertical.
            const Vector3 local = transform().inverseTransformDirection(navMeshMoveInput);
            moveInput = navMeshMoveInput;
            horizontalInput = local.x;
            verticalInput = local.z;
        } else {
            moveInput = navMeshMoveInput;
            horizontalInput = 0;
            // The whole length goes to the vertical axis here: (0.6, 0, 0.8) gives vertical 1 and
            // horizontal 0, whichever way the character faces.
            verticalInput = moveInput.magnitude();
        }
    } else {
        moveInput = navMeshMoveInput;
        horizontalInput = navMeshMoveInput.x;
        verticalInput = navMeshMoveInput.z;
    }
    if (!canMoveAI) {
        moveInput = Vector3::zero();
        horizontalInput = verticalInput = 0;
    }
}

void playerController::checkObstacleToAvoidMovement() {
    const Vector3 up = playerTransformUp;
    // Half the present height plus the offset: a height of 2 and an offset of 0.1 start the rays
    // 1.1 above the character's position, so a smaller currentHeight lowers them too.
    const Vector3 origin =
        currentPlayerPosition + up * (currentHeight * 0.5f + obstacleDetectionRaycastHeightOffset);
    const Vector3 direction = normalizedOrZero(
        lockedCameraActive && useRelativeMovementToLockedCamera ? lockedCameraMoveInput
                                                                : moveInput);
    const Vector3 side = playerTransformRight * obstacleDetectionRaycastDistanceRightAndLeft;
    obstacleDetectedAtRight = obstacleDetectedAtLeft = false;
    obstacleDetectedAtRight = engine::Physics::raycast(
        origin + side, direction, hit, obstacleDetectionToAvoidMovementRaycastDistance,
        obstacleDetectionToAvoidMovementLayermask);
    obstacleDetectedAtLeft = engine::Physics::raycast(
        origin - side, direction, hit, obstacleDetectionToAvoidMovementRaycastDistance,
        obstacleDetectionToAvoidMovementLayermask);
    // One hit on either side is enough to stop. horizontalInput and verticalInput are untouched,
    // so isMoving can still be true against an obstacle.
    obstacleToAvoidMovementFound = obstacleDetectedAtRight || obstacleDetectedAtLeft;
    if (obstacleToAvoidMovementFound) currentMoveInput = Vector3::zero();
}

void playerController::lateUpdate() {
    if (movingInsideVehicle) {
        if (Rigidbody* body = mainRigidbody.get())
            body->transform().setPosition(body->transform().position() +
                                          externalForceInsideVehicle);
    }
    // The full-body view turns here, not in fixedUpdate(), and before the head is updated.
    if (fullBodyAwarenessActive) lookCameraDirection();
    updateHeadForView();
}

void playerController::Move(AINavMeshMoveInfo& inputInfo) {
    // The caller's own structure is changed: a vector longer than 1 comes back with length 1.
    if (inputInfo.moveInput.magnitude() > 1)
        inputInfo.moveInput = normalizedOrZero(inputInfo.moveInput);
    // Stored for buildAIMoveVector(), so several physics steps can use it before the next call.
    navMeshMoveInput = inputInfo.moveInput;
    if (inputInfo.jumpInput) setJumpActive(false);
    lookInCameraDirection = inputInfo.lookAtTarget;
    AIStrafeModeActive = inputInfo.strafeModeActive;
    AIEnableInputMovementOnStrafe = inputInfo.AIEnableInputMovementOnStrafe;
}

void playerController::updateAnimatorExternally() {
    Animator* a = animator.get();
    if (!a || !a->enabled()) return;
    update();
    updateAnimator();
}

// The full-body view drops root motion (unless it keeps it) for the view's own no-root speeds,
// and always faces the camera; leaving it restores the start values.
void playerController::setFullBodyAwarenessActiveState(bool state) {
    fullBodyAwarenessActive = state;
    // Same order as the list captured in start() and the fba list below; a change to one must be
    // made in the others.
    float* speeds[7] = {&noRootWalkMovementSpeed,      &noRootRunMovementSpeed,
                        &noRootSprintMovementSpeed,    &noRootCrouchMovementSpeed,
                        &noRootCrouchRunMovementSpeed, &noRootWalkStrafeMovementSpeed,
                        &noRootRunStrafeMovementSpeed};
    if (state) {
        lookOnlyIfMoving = false;
        lookAlwaysInCameraDirection = true;
        if (!useRootMotionOnFullBodyAwareness) {
            setApplyRootMotionState(false);
            useRootMotionActive = false;
            const float fba[7] = {FBAWalkMovementSpeed,      FBARunMovementSpeed,
                                  FBASprintMovementSpeed,    FBACrouchMovementSpeed,
                                  FBACrouchRunMovementSpeed, FBAWalkStrafeMovementSpeed,
                                  FBARunStrafeMovementSpeed};
            for (int i = 0; i < 7; ++i) *speeds[i] = fba[i];
        }
        if (useFBACustomMoveSpeedMultiplier) {
            useCustomMoveSpeedMultiplier = true;
            customMoveSpeedMultiplier = FBACustomMoveSpeedMultiplier;
        }
        return;
    }
    if (!strafeModeActivatedExternally) {
        lookAlwaysInCameraDirection = originalLookAlwaysInCameraDirection;
        lookOnlyIfMoving = originalLookOnlyIfMoving;
    }
    // Mirrors the entry test. The speeds come from start(), so a call before it would copy values
    // not yet captured.
    if (!useRootMotionOnFullBodyAwareness) {
        useRootMotionActive = originalUseRootMotionActive;
        for (int i = 0; i < 7; ++i) *speeds[i] = originalNoRootSpeeds[i];
    }
    if (useFBACustomMoveSpeedMultiplier) useCustomMoveSpeedMultiplier = false;
}

void playerController::setLockedCameraState(bool state, bool useTankControlsValue,
                                            bool useRelativeMovementToLockedCameraValue,
                                            bool playerCanMoveOnAimInTankModeValue) {
    lockedCameraActive = state;
    useTankControls = useTankControlsValue;
    playerCanMoveOnAimInTankMode = playerCanMoveOnAimInTankModeValue;
    useRelativeMovementToLockedCamera = useRelativeMovementToLockedCameraValue;
    tankModeCurrentlyEnabled = state && useTankControlsValue;
    // Starts the hold in buildMoveVector() that keeps the old movement axes until the stick is
    // released and pressed again.
    if (!state) checkCameraDirectionFromLockedToFree = true;
}

void playerController::overrideMainCameraTransformDirection(Transform* newCameraDirection,
                                                            bool overrideState) {
    overrideMainCameraTransform = newCameraDirection;
    overrideMainCameraTransformActive = overrideState;
}

void playerController::setIgnoreCameraDirectionOnMovementState(bool state) {
    // Both directions are captured at this moment, so movement does not use a pair left from an
    // earlier step; a missing transform keeps the stored one.
    if (state) {
        if (Transform* pivot = playerCameraTransform.get()) lastForwardDirection = pivot->forward();
        if (Transform* camera = mainCameraTransform.get()) lastRigthDirection = camera->right();
    }
    ignoreCameraDirectionOnMovement = state;
}

bool playerController::isPlayerLookingAtRightOn2_5d() const {
    if (lockedPlayerMovement != lockedPlayerMovementMode::world2_5d) return false;
    const Transform* locked = currentLockedCameraTransform.get();
    if (!locked) return false;
    const Transform& body = transform();
    // Within 10 degrees of the camera's right: 8 counts as right, while 90 in mid-turn and 180
    // facing left do not.
    return std::fabs(Vector3::signedAngle(body.forward(), locked->right(), body.up())) < 10;
}
