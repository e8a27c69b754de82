// Look rotation: the look input of the frame becomes a yaw step and an accumulated pitch within
// the state's limits after the frame's updates; each physics step applies them to the rig (yaw)
// and the pivot (pitch), so a held input turns the rig by the same angle per physics step at any
// frame rate.
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace {
// Euler angles read back from a transform run from 0 to 360, while the pitch limits are signed, so
// 350 becomes -10 here. lookInPlayerDirection needs this before it stores a pivot angle in
// lookAngle.y; otherwise a slight upward look would be taken for a pitch far above the upper
// limit.
float signedPitch(float angle) {
    return angle > 180 ? angle - 360 : angle;
}

// Two-dimensional gradient noise in 0..1, smooth in both arguments (a fixed permutation of the
// lattice, so it is the same every run).
float gradient(int hash, float x, float y) {
    // The two low bits of the hash pick one of four diagonal gradients, and the result is the dot
    // product of that gradient with the offset from the lattice corner.
    switch (hash & 3) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        default:
            return -x - y;
    }
}

float smoothNoise(float x, float y) {
    static const auto permutation = [] {
        std::array<int, 512> p{};
        engine::RandomGenerator generator(1234);
        std::array<int, 256> base{};
        for (int i = 0; i < 256; ++i) base[i] = i;
        for (int i = 255; i > 0; --i) std::swap(base[i], base[generator.range(0, i + 1)]);
        // The 256 entries are stored twice so that the lookups below need no wrapping: p[xi] + yi
        // + 1 reaches at most 255 + 255 + 1 = 511, the last index.
        for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
        return p;
    }();
    // Rounding down instead of towards zero keeps the offsets in 0..1 for negative coordinates,
    // which occur because tick may start below zero. For x = -0.25 the cell is -1, masked to 255,
    // and dx is 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(fx) & 255, yi = static_cast<int>(fy) & 255;
    const float dx = x - fx, dy = y - fy;
    // The curve is flat at both ends of a cell, so neighbouring cells join without a visible kink.
    // It maps 0 to 0, 0.5 to 0.5 and 1 to 1.
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float u = fade(dx), v = fade(dy);
    const auto& p = permutation;
    const float a = Mathf::lerpUnclamped(gradient(p[p[xi] + yi], dx, dy),
                                         gradient(p[p[xi + 1] + yi], dx - 1, dy), u);
    const float b = Mathf::lerpUnclamped(gradient(p[p[xi] + yi + 1], dx, dy - 1),
                                         gradient(p[p[xi + 1] + yi + 1], dx - 1, dy - 1), u);
    // Moves the result from -1..1 to 0..1. At whole-number coordinates the gradients contribute
    // nothing and the result is 0.5, which applyNoise turns into no movement.
    return Mathf::clamp01((Mathf::lerpUnclamped(a, b, v) + 1) * 0.5f);
}
}  // namespace

// An unknown name leaves the present noise as it was. The search does not stop at a match, so of
// several entries with the same name the last one takes effect.
void playerCamera::setCameraNoiseState(const std::string& cameraNoiseName) {
    for (const cameraNoiseState& state : cameraNoiseStateList)
        if (state.Name == cameraNoiseName) {
            // This is a copy, so the currentNoise that applyNoise writes does not reach the entry
            // in the list.
            currentCameraNoiseState = state;
            cameraNoiseActive = true;
            // The noise field is the same in every run, so a random starting point is what keeps
            // the shake from repeating the same movement each time it is switched on.
            tick = static_cast<float>(engine::Random::range(-100, 100));
        }
}

// Copies the speeds of the active view into the pair that clampLookAngle multiplies the input by.
// Call it after the view changes or after either of the two methods below, because those write
// only the per-view speeds.
void playerCamera::checkCurrentRotationSpeed() {
    if (firstPersonActive) {
        currentVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
        currentHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    } else {
        currentVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
        currentHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;
    }
}

void playerCamera::changeRotationSpeedValue(float newVertical, float newHorizontal) {
    if (firstPersonActive) {
        firstPersonVerticalRotationSpeed = newVertical;
        firstPersonHorizontalRotationSpeed = newHorizontal;
    } else {
        thirdPersonVerticalRotationSpeed = newVertical;
        thirdPersonHorizontalRotationSpeed = newHorizontal;
    }
}

// The stored originals start at zero, so they must have been filled before this call; otherwise
// all four speeds become zero and look input no longer turns the camera.
void playerCamera::setOriginalRotationSpeed() {
    firstPersonVerticalRotationSpeed = originalFirstPersonVerticalRotationSpeed;
    firstPersonHorizontalRotationSpeed = originalFirstPersonHorizontalRotationSpeed;
    thirdPersonVerticalRotationSpeed = originalThirdPersonVerticalRotationSpeed;
    thirdPersonHorizontalRotationSpeed = originalThirdPersonHorizontalRotationSpeed;
}

void playerCamera::setPlayerCameraTransformRotation(Quaternion newRotation) {
    rig()->setRotation(newRotation);
}

void playerCamera::onGroundOrOnAir(bool state) {
    onGround = state;
    // Once airborne the pitch may leave the ground limits. Setting the flag here makes
    // clampLookAngle bring it back gradually after landing, where a plain clamp would snap the
    // view.
    if (!state) adjustPivotAngle = true;
}

void playerCamera::setLastTimeMoved() {
    lastTimeMoved = engine::Time::time();
}

// Restarts the idle time after which applyRotation turns the camera back behind the character by
// itself.
void playerCamera::setLastTimeCameraRotated() {
    lastTimeCameraRotated = engine::Time::time();
}

bool playerCamera::checkIfCameraRotatingWithTolerance(float movingTolerance) const {
    return std::fabs(horizontalInput) > movingTolerance ||
           std::fabs(verticalInput) > movingTolerance;
}

void playerCamera::inputResetCameraRotation() {
    if (cameraActionsInputEnabled) resetCameraRotation();
}

// Only requests the turn, which applyRotation carries out over several physics steps through
// lookInPlayerDirection. Look input by the player cancels it in processLookInput, and so does a
// moving character.
void playerCamera::resetCameraRotation() {
    if (cameraType != typeOfCamera::free || firstPersonActive || fullBodyAwarenessActive) return;
    resetingCameraActive = true;
}

void playerCamera::setShotCameraNoise(Vector2 noiseAmount) {
    shotCameraNoise = noiseAmount;
    addNoiseToCamera = true;
    shotCameraNoiseDurationActive = false;
}

void playerCamera::setShotCameraNoiseWithDuration(Vector2 noiseAmount, float duration) {
    // This call has to come first because it clears the duration flag. With a duration of zero or
    // less the flag stays cleared and the noise lasts for a single application.
    setShotCameraNoise(noiseAmount);
    if (duration > 0) {
        shotCameraNoiseDurationActive = true;
        shotCameraNoiseDuration = duration;
        lastTimeShotCameraNoiseDurationActive = engine::Time::time();
    }
}

// After the frame's updates: the frame's axis, or the direction the camera steers itself to,
// becomes the processed input, then the look angles.
void playerCamera::processLookInput() {
    Transform* root = rig();
    const float now = engine::Time::time();
    playerController* controller = playerControllerManager.get();
    const bool aiming = controller && controller->isPlayerAiming();
    // The camera steers itself for a look target, for an AI character, or for tap-to-move
    // navigation. Aiming gives control back to the player only in the last case.
    usingAutoCameraRotation = lookingAtTarget || usedByAI || (playerNavMeshEnabled && !aiming);

    if (!usingAutoCameraRotation) {
        if (cameraCanRotate && !characterRotatingToSurface) {
            horizontalInput = ignoreHorizontalCameraRotationOnFBA ? 0 : axisValues.x;
            verticalInput = ignoreVerticalCameraRotationOnFBA ? 0 : axisValues.y;
        }
        // Input suppressed by a turn-based action does not count as a camera movement, so it
        // neither cancels a running reset nor restarts the idle time.
        if (turnBasedCombatActionActive) {
            horizontalInput = verticalInput = 0;
        } else if (horizontalInput != 0 || verticalInput != 0) {
            resetingCameraActive = false;
            lastTimeCameraRotated = now;
        }
        if (controller && controller->isPlayerMoving(0)) lastTimeCameraRotated = now;
    } else {
        lastTimeCameraRotated = now;
        if (lookingAtTarget) lookAtTarget();
        // Despite its name the value is used as a direction, not as a point in the world.
        Vector3 look = navMeshCurrentLookPos;
        // Within one degree the yaw input is dropped, so that the rig settles instead of swinging
        // around the goal.
        if (Vector3::angle(look, root->forward()) < 1) {
            horizontalInput = 0;
        } else {
            const Vector3 direction =
                look.magnitude() < 1e-5f ? Vector3::zero() : look.normalized();
            // In the rig's own space, x of the unit direction is the sine of the yaw error for a
            // level direction: 1 at 90 degrees to the right, 0.5 at 30 degrees. The turn therefore
            // slows down as the rig approaches the goal.
            horizontalInput =
                Vector3::clampMagnitude(root->inverseTransformDirection(direction), 1).x;
            // A goal straight behind also has a sine near zero, and the rig would stay turned away
            // from it. Past 100 degrees a push of 0.2 starts the turn, after which the sine grows
            // and takes over.
            if (usedByAI && std::fabs(horizontalInput) < 0.01f && controller &&
                controller->isPlayerMovingOn2_5dWorld() &&
                std::fabs(Vector3::signedAngle(look, root->forward(), root->up())) > 100)
                horizontalInput += 0.2f;
        }
        if (Transform* pivot = pivotCameraTransform.get()) {
            const Vector3 direction =
                look.magnitude() < 1e-5f ? Vector3::zero() : look.normalized();
            verticalInput =
                Vector3::clampMagnitude(pivot->inverseTransformDirection(direction), 1).y;
        }
        if (lookingAtTarget) {
            horizontalInput *= currentLookAtTargetSpeed;
            verticalInput *= currentLookAtTargetSpeed;
        }
    }

    // Placed after both branches so that it stops automatic steering as well as the player's
    // input.
    if (!cameraCanRotate || !cameraCanBeUsed || !cameraRotationInputEnabled)
        horizontalInput = verticalInput = 0;
    isMoving = std::fabs(horizontalInput) > 0.1f || std::fabs(verticalInput) > 0.1f;
    if (isMoving) lastTimeMoved = now;
    // Tilt is added after isMoving is measured, so tilting alone does not count as camera
    // movement, and before clampLookAngle, so it enters this frame's angles.
    applyTiltLook();
    clampLookAngle(currentLateUpdateDeltaTime);
}

void playerCamera::applyTiltLook() {
    if (usedByAI || !settings.useAcelerometer) return;
    playerInputManager* router = playerInput.get();
    if (!router || !router->isUsingTouchControls()) return;
    playerController* controller = playerControllerManager.get();
    if (!controller || !(controller->isPlayerAiming() || controller->gravityPowerActive)) return;
    const Vector3 a = engine::Input::acceleration();
    const float sensitivity = router->rightTouchSensitivity;
    acelerationAxis.x = a.x;
    // The yaw uses the raw reading, whereas the pitch below uses the calibrated and filtered one.
    // With a sensitivity of 2, a reading of 0.1 adds 0.2 to the input, or -0.2 when reversed.
    horizontalInput += (settings.reverseHorizontalAccelerometer ? -1.0f : 1.0f) * a.x * sensitivity;
    acelerationAxis.y = lowpass().z;
    verticalInput -=
        (settings.reverseVerticalAccelerometer ? -1.0f : 1.0f) * acelerationAxis.y * sensitivity;
}

void playerCamera::calibrateAccelerometer() {
    if (usedByAI || !settings.useAcelerometer) return;
    playerInputManager* router = playerInput.get();
    if (!router || !router->isUsingTouchControls()) return;
    const Vector3 a = engine::Input::acceleration();
    // The inverse of this rotation maps the present reading onto the x axis. The way the device is
    // held at this moment thus gives z = 0, which applyTiltLook reads as no vertical tilt.
    const Quaternion rest = Quaternion::fromToRotation(Vector3(1, 0, 0), a);
    calibrationMatrix = engine::Matrix4x4::TRS(Vector3::zero(), rest, Vector3::one()).inverse();
}

Vector3 playerCamera::getAccelerometer(Vector3 accelerator) const {
    return calibrationMatrix.multiplyVector(accelerator);
}

// Each call moves the stored value one step towards the present reading, so a second call in a
// frame would weaken the filter. The defaults give 0.01 / 0.001 = 10, clamped to 1, which means no
// smoothing; a width of 0.05 would give 0.2.
Vector3 playerCamera::lowpass() {
    const float factor =
        LowPassKernelWidthInSeconds > 0
            ? Mathf::clamp01(AccelerometerUpdateInterval / LowPassKernelWidthInSeconds)
            : 1.0f;
    lowPassValue =
        Vector3::lerp(lowPassValue, getAccelerometer(engine::Input::acceleration()), factor);
    return lowPassValue;
}

void playerCamera::clampLookAngle(float dt) {
    // With time stopped, or the camera blocked, the yaw step becomes zero while the accumulated
    // pitch stays, so the view holds still and later continues from the same angle.
    if (cameraCanRotate && engine::Time::deltaTime() != 0 && cameraCanBeUsed) {
        lookAngle.x = horizontalInput * currentHorizontalRotationSpeed;
        // The pitch accumulates, unlike the yaw step above, which is replaced. Looking up lowers
        // it: an input of 0.4 at speed 5 takes 2 degrees off.
        lookAngle.y -= verticalInput * currentVerticalRotationSpeed;
        if (zeroGravityModeOn && !using2_5ViewActive) {
            playerLookAngle = Vector2(horizontalInput * currentHorizontalRotationSpeed,
                                      verticalInput * currentVerticalRotationSpeed);
            // Off the ground in zero gravity applyRotation pitches the whole rig by
            // playerLookAngle, so the pivot must not add a pitch of its own.
            if (!onGround) lookAngle.y = 0;
            forwardRotationAngle =
                Mathf::lerp(forwardRotationAngle, targetForwardRotationAngle,
                            (currentHorizontalRotationSpeed + currentVerticalRotationSpeed) / 2);
        }
    } else {
        lookAngle.x = 0;
    }

    currentYLimits = currentState.useYLimitsOnLookAtTargetActive && lookingAtTarget
                         ? currentState.YLimitsOnLookAtTargetActive
                         : currentState.yLimits;
    playerController* controller = playerControllerManager.get();
    // Moves an outlying pitch back at 250 degrees per second and clears the flag once it is
    // strictly inside. With an upper limit of 45 and dt of 0.02 the step is 5 degrees: 61 goes
    // through 56, 51 and 46 to 41.
    const auto returnIntoLimits = [&] {
        if (lookAngle.y < currentYLimits.x) lookAngle.y += 250 * dt;
        if (lookAngle.y > currentYLimits.y) lookAngle.y -= 250 * dt;
        if (lookAngle.y > currentYLimits.x && lookAngle.y < currentYLimits.y)
            adjustPivotAngle = false;
    };
    if (onGround) {
        if (adjustPivotAngle)
            returnIntoLimits();
        else if (horizontalCameraLimitActiveOnGround)
            lookAngle.y = Mathf::clamp(lookAngle.y, currentYLimits.x, currentYLimits.y);
        else
            lookAngle.y = Mathf::clamp(lookAngle.y, -85.0f, 85.0f);
    } else if (horizontalCameraLimitActiveOnAir) {
        if (!zeroGravityModeOn) {
            lookAngle.y = Mathf::clamp(lookAngle.y, currentYLimits.x, currentYLimits.y);
        } else {
            resetRotationLookAngleYActive = true;
            previouslyAimingThirdPerson = currentlyAimingThirdPerson = false;
        }
    } else {
        resetRotationLookAngleYActive = true;
        if (zeroGravityModeOn) previouslyAimingThirdPerson = currentlyAimingThirdPerson = false;
        // A drawn weapon keeps the pitch in the limits in the air as aiming does.
        playerWeaponsManager* weapons = controller ? controller->weaponsManager.get() : nullptr;
        const bool aimingThirdPerson =
            !firstPersonActive && controller &&
            (controller->aimingInThirdPerson || (weapons && weapons->isUsingWeapons()));
        if (aimingThirdPerson) {
            // Only the first pass of a third-person aim requests the gradual return, so a pitch
            // built up in free air does not snap into the limits. Once inside, the plain clamp
            // below takes over until aiming ends.
            if (!previouslyAimingThirdPerson) {
                previouslyAimingThirdPerson = currentlyAimingThirdPerson = true;
                adjustPivotAngle = true;
            }
            if (adjustPivotAngle) {
                returnIntoLimits();
                // Keeps the reset at the end of this method from zeroing a pitch that is still
                // being brought back in steps.
                resetRotationLookAngleYActive = false;
            } else {
                lookAngle.y = Mathf::clamp(lookAngle.y, currentYLimits.x, currentYLimits.y);
            }
        } else {
            previouslyAimingThirdPerson = currentlyAimingThirdPerson = false;
        }
    }
    // An unlimited pitch can pass a full turn. Since 360 degrees is the same direction as 0,
    // dropping 361 to 0 shifts the view by one degree only.
    if ((onGround || resetRotationLookAngleYActive) && std::fabs(lookAngle.y) > 360)
        lookAngle.y = 0;
}

void playerCamera::applyNoise() {
    if (addNoiseToCamera) {
        // Shot noise replaces the input instead of adding to it. The flags may be cleared just
        // below, but the values still reach clampLookAngle in this step.
        horizontalInput = shotCameraNoise.x;
        verticalInput = shotCameraNoise.y;
        if (!shotCameraNoiseDurationActive ||
            engine::Time::time() > lastTimeShotCameraNoiseDurationActive + shotCameraNoiseDuration)
            addNoiseToCamera = shotCameraNoiseDurationActive = false;
        clampLookAngle(currentFixedUpdateDeltaTime);
    }
    if (cameraNoiseActive) {
        cameraNoiseState& noise = currentCameraNoiseState;
        const float dt = currentDeltaTime;
        // The two components sample the field along different axes, so they vary separately, and
        // subtracting 0.5 centres them on zero.
        currentNoiseValues = Vector2(smoothNoise(tick, 0) - 0.5f, smoothNoise(0, tick) - 0.5f);
        tick += dt * noise.roughness;
        // For an amount of 2, a noise value of 0.25, a speed of 10 and a dt of 0.02 the added
        // input is 0.1.
        noise.currentNoise =
            Vector2(noise.noiseAmount.x * currentNoiseValues.x * noise.noiseSpeed.x * dt,
                    noise.noiseAmount.y * currentNoiseValues.y * noise.noiseSpeed.y * dt);
        horizontalInput += noise.currentNoise.x;
        verticalInput += noise.currentNoise.y;
        clampLookAngle(currentFixedUpdateDeltaTime);
    }
}

// One physics step of rotation, then the state blend.
void playerCamera::applyRotation() {
    Transform* root = rig();
    Transform* pivot = pivotCameraTransform.get();
    const float fixedDt = engine::Time::fixedDeltaTime();
    const bool smooth =
        useSmoothCameraRotation && (firstPersonActive ? useSmoothCameraRotationFirstPerson
                                                      : useSmoothCameraRotationThirdPerson);
    if (!smooth) {
        // The pivot is set to the whole pitch, so repeating this in a further physics step changes
        // nothing, while the yaw below is a step that turns the rig again each time.
        if (pivot) pivot->setLocalRotation(Quaternion::euler(lookAngle.y, 0, 0));
        if (std::fabs(lookAngle.x) > 0.0001f) root->rotate(Vector3::up(), lookAngle.x);
    } else {
        currentSmoothCameraRotationSpeedVertical =
            firstPersonActive ? smoothCameraRotationSpeedVerticalFirstPerson
                              : smoothCameraRotationSpeedVerticalThirdPerson;
        currentSmoothCameraRotationSpeedHorizontal =
            firstPersonActive ? smoothCameraRotationSpeedHorizontalFirstPerson
                              : smoothCameraRotationSpeedHorizontalThirdPerson;
        const float now = engine::Time::time();
        if (resetCameraRotationAfterTime && !firstPersonActive && !fullBodyAwarenessActive &&
            cameraType == typeOfCamera::free && !resetingCameraActive &&
            now > lastTimeCameraRotated + timeToResetCameraRotation)
            resetingCameraActive = true;

        if (resetingCameraActive) {
            lookInPlayerDirection(resetCameraRotationSpeed, true, true);
        } else {
            if (resetVerticalCameraRotationActive) {
                lookAngle.y =
                    Mathf::lerp(lookAngle.y, 0, Mathf::clamp01(currentVerticalRotationSpeed));
                if (std::fabs(lookAngle.y) < 0.05f) resetVerticalCameraRotationActive = false;
            }
            currentPivotRotation = Quaternion::euler(lookAngle.y, 0, currentPivotRotationZ);
            // A top-down view holds the pivot level unless its record raises the pivot or a
            // target is aimed at.
            if (useTopDownView && !lookingAtTarget &&
                !(currentLockedCameraAxisInfo &&
                  currentLockedCameraAxisInfo->useCustomPivotHeightOffset)) {
                // Clearing the accumulated pitch as well keeps input given in a top-down view from
                // showing up as a jump once the pivot is free again.
                lookAngle.y = 0;
                currentPivotRotation = Quaternion::identity();
            }
            if (pivot)
                pivot->setLocalRotation(
                    Quaternion::lerp(pivot->localRotation(), currentPivotRotation,
                                     currentSmoothCameraRotationSpeedVertical * fixedDt));

            if (!zeroGravityModeOn || using2_5ViewActive || onGround) {
                bool inputYaw = true;
                if (currentState.lookInPlayerDirection && cameraType == typeOfCamera::free) {
                    inputYaw = false;
                    if (currentState.allowRotationWithInput) {
                        // The raw axis is tested so that camera noise and automatic steering,
                        // which write the processed input, do not count as the player looking
                        // around.
                        if (axisValues.sqrMagnitude() > 0.0001f)
                            lastTimeInputUsedWhenLookInPlayerDirectionActive = now;
                        // The test against zero rules out the initial value; without it the first
                        // seconds of play would pass for recent input.
                        inputYaw = now < lastTimeInputUsedWhenLookInPlayerDirectionActive +
                                             currentState.timeToResetRotationAfterInput &&
                                   lastTimeInputUsedWhenLookInPlayerDirectionActive > 0;
                    }
                    if (!inputYaw)
                        lookInPlayerDirection(currentState.lookInPlayerDirectionSpeed, true, false);
                }
                if (inputYaw) {
                    // Smooths the yaw step itself, so a turn builds up and fades out. With a share
                    // of 0.2 and a target step of 5 it runs 1, 1.8, 2.44 and so on.
                    currentCameraUpRotation =
                        Mathf::lerp(currentCameraUpRotation, lookAngle.x,
                                    currentSmoothCameraRotationSpeedHorizontal * fixedDt);
                    if (std::fabs(currentCameraUpRotation) > 0.001f)
                        root->rotate(Vector3::up(), currentCameraUpRotation);
                }
            } else {
                const Quaternion goal = Quaternion::euler(-playerLookAngle.y, lookAngle.x, 0);
                currentCameraRotation =
                    Quaternion::lerp(currentCameraRotation, goal,
                                     currentSmoothCameraRotationSpeedHorizontal * fixedDt);
                const Vector3 angles = currentCameraRotation.eulerAngles();
                // Turning about a point one unit above the rig's origin moves the rig as well as
                // rotating it. Both turns share this point, but the second uses the up axis as the
                // first has left it.
                const Vector3 point = root->position() + root->up();
                root->rotateAround(point, root->right(), angles.x);
                root->rotateAround(point, root->up(), angles.y);
            }
        }
    }
    // Reached from each branch above, so the blend between camera states goes on whichever way the
    // rotation was made. An AI camera passes zero smoothing.
    currentState.assignCameraStateValues(lerpState, usedByAI ? 0 : smoothBetweenState);
}

void playerCamera::lookInPlayerDirection(float speed, bool rotateRig, bool rotatePivot) {
    Transform* root = rig();
    Transform* pivot = pivotCameraTransform.get();
    playerController* controller = playerControllerManager.get();
    Transform* character = controller ? &controller->transform() : targetToFollow.get();
    const float fraction = engine::Time::fixedDeltaTime() * speed;
    if (rotatePivot && pivot) {
        const Quaternion goal = currentState.pivotRotationOffset != 0
                                    ? Quaternion::euler(currentState.pivotRotationOffset, 0, 0)
                                    : Quaternion::identity();
        pivot->setLocalRotation(Quaternion::lerp(pivot->localRotation(), goal, fraction));
    }
    if (rotateRig && character) {
        Quaternion goal = character->rotation();
        // When driving, only the heading difference about the rig's own up axis is applied, so the
        // rig does not take over the pitch and roll of the character.
        if (driving)
            goal = Quaternion::angleAxis(
                       Vector3::signedAngle(root->forward(), character->forward(), root->up()),
                       root->up()) *
                   root->rotation();
        root->setRotation(Quaternion::lerp(root->rotation(), goal, fraction));
    }
    // The pitch is read back from the pivot so that manual look continues from the angle actually
    // shown instead of jumping to the one held before the turn.
    if (pivot) lookAngle.y = signedPitch(pivot->localEulerAngles().x);

    // A missing pivot or character counts as aligned, so its absence cannot keep a reset running.
    const bool pitchAligned = !pivot || std::fabs(Vector3::signedAngle(
                                            pivot->forward(), root->forward(), root->right())) < 1;
    const bool yawAligned =
        !character || std::fabs(Vector3::signedAngle(root->forward(), character->forward(),
                                                     root->up())) < (driving ? 3 : 1);
    const bool moving = controller && controller->isPlayerMoving(0);
    if ((pitchAligned && yawAligned) || moving) {
        resetingCameraActive = false;
        // Restarting the idle time here keeps the automatic reset from being requested again in
        // the next step.
        lastTimeCameraRotated = engine::Time::time();
    }
}
