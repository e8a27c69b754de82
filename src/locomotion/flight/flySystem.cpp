/*
 * Turns movement input into forces on the rigidbody while fly mode is on. Messages and direct
 * calls reach enableOrDisableFlyingMode, which takes the motor over from the current behaviour,
 * switches the animation and dash IDs, and puts them back on the way out. From then on the motor's
 * physics step drives updateControllerBehavior: it takes its axes from the free or locked camera,
 * lets orient turn the body, then adds vertical movement, turbo and the cap before pushing. The
 * turbo and up/down inputs set flags that the next step reads, and they are ignored until
 * flyModeActive is set.
 */
#include "src/locomotion/flight/flySystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/powers/timeControl/dashSystem.h"

// The table is static, so it is built on the first call and shared by all instances. It starts
// from the base class's table, which keeps the inherited messages reachable.
const engine::MessageTable* flySystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableOrDisableFlyingMode", &flySystem::enableOrDisableFlyingMode)
            .add("inputToggleFlyMode", &flySystem::inputToggleFlyMode)
            .add("inputChangeTurboState", &flySystem::inputChangeTurboState)
            .add("inputMoveUp", &flySystem::inputMoveUp)
            .add("inputMoveDown", &flySystem::inputMoveDown)
            .add("setFlyModeEnabledState", &flySystem::setFlyModeEnabledState)
            .add("setEnableExternalForceOnFlyModeState",
                 &flySystem::setEnableExternalForceOnFlyModeState);
    return &table;
}

void flySystem::start() {
    // Remembers the configured value, since setFlyModeEnabledState overwrites flyModeEnabled
    // during play.
    originalFlyModeEnabled = flyModeEnabled;
    if (!playerTransform) playerTransform = &transform();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
}

void flySystem::setCurrentPlayerActionSystemCustomActionCategoryID() {
    if (playerController* motor = mainPlayerController.get()) applyActionCategory(*motor);
}

// A resume that arrives after the flight has ended changes nothing. Otherwise the action category
// is applied again before the next physics step may push the body.
void flySystem::checkResumeStateAfterExternalForceOrBehavior() {
    if (!flyModeActive) return;
    setCurrentPlayerActionSystemCustomActionCategoryID();
    flyForcesPaused = false;
}

void flySystem::enableOrDisableFlyingMode(bool state) {
    playerController* motor = mainPlayerController.get();
    // These checks come before any state changes, so a refused call leaves no half-made switch.
    // They hold for switching off too: with flyModeEnabled already false, an active flight could
    // not be ended here.
    if (!motor || !flyModeEnabled || motor->isUseExternalControllerBehaviorPaused()) return;
    if (state == flyModeActive) return;
    if (state && !displaceCurrentBehavior(*motor)) return;

    // Set ahead of the calls and events below, so a listener that calls back with the same state
    // is stopped by the check above.
    flyModeActive = state;
    motor->enableOrDisableFlyingMode(state);
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();
    handOverMotor(*motor, state);
    if (useIKFlying)
        if (IKSystem* ik = IKManager.get()) ik->setIKBodyState(state, flyingModeName);
    if (state) {
        motor->setCurrentAirIDValue(flyingID);
    } else {
        // Undoes the flight's animation values: the air speed may still be 2 from turbo, and the
        // selector goes back to regularAirID.
        motor->setLastTimeFalling();
        motor->setCurrentAirSpeedValue(1);
        motor->setCurrentAirIDValue(regularAirID);
    }
    dashSystem* dash = mainDashSystem.get();
    if (setNewDashID && dash) {
        if (state) {
            // -1 marks that no dash ID is saved. With dash 0 in use and newDashID 3, switching on
            // saves 0 and sets 3; switching off restores 0 and puts the marker back, so a second
            // restore cannot happen.
            if (previousDashID == -1) previousDashID = dash->getCurrentDashID();
            dash->checkGroundPaused = true;
            dash->overrideStrafeModeActiveState = true;
            dash->setCurrentDashID(newDashID);
        } else if (previousDashID != -1) {
            dash->setCurrentDashID(previousDashID);
            previousDashID = -1;
            dash->checkGroundPaused = false;
            dash->overrideStrafeModeActiveState = false;
        }
    }
    if (state) {
        eventOnStateEnabled.invoke();
    } else {
        eventOnStateDisabled.invoke();
        resetCOMRotation();
        // Calls the turbo switch directly, because inputChangeTurboState would refuse now that
        // flyModeActive is false.
        if (turboActive) enableOrDisableTurbo(false);
    }
    if (playerCamera* camera = mainPlayerCamera.get()) camera->stopShakeCamera();
    if (state) {
        // Flight can begin while the character is standing, so the ground state and its animator
        // values are cleared at once.
        motor->setPlayerOnGroundState(false);
        motor->setPreviousValueOnGroundAnimatorStateValue(false);
        motor->setOnGroundAnimatorIDValueWithoutCheck(false);
    }
    // An up or down input held during the switch must not carry over into the next flight.
    movingUp = movingDown = false;
}

// Applies turbo without checking flyModeActive or turboEnabled; inputChangeTurboState does that
// for player input. The camera and the motor are handled separately, so either may be missing.
void flySystem::enableOrDisableTurbo(bool state) {
    turboActive = state;
    playerController* motor = mainPlayerController.get();
    if (motor) motor->enableOrDisableFlyModeTurbo(state);
    if (playerCamera* camera = mainPlayerCamera.get()) {
        camera->changeCameraFov(state);
        if (state) {
            camera->setShakeCameraState(true, shakeCameraStateName);
        } else {
            camera->setShakeCameraState(false, "");
            camera->stopShakeCamera();
        }
    }
    if (motor) motor->setCurrentAirSpeedValue(state ? 2 : 1);
}

// Up and down exclude each other and the last press wins. Pressing up, then down, leaves only
// movingDown set; releasing down then leaves both off, even if up is still held.
void flySystem::enableOrDisableVerticalMovementUp(bool state) {
    movingUp = state;
    if (state) movingDown = false;
}

void flySystem::enableOrDisableVerticalMovementDown(bool state) {
    movingDown = state;
    if (state) movingUp = false;
}

void flySystem::inputChangeTurboState(bool state) {
    if (flyModeActive && turboEnabled) enableOrDisableTurbo(state);
}

void flySystem::inputMoveUp(bool state) {
    if (flyModeActive && moveUpAndDownEnabled) enableOrDisableVerticalMovementUp(state);
}

void flySystem::inputMoveDown(bool state) {
    if (flyModeActive && moveUpAndDownEnabled) enableOrDisableVerticalMovementDown(state);
}

void flySystem::setFlyModeEnabledState(bool state) {
    // Must come before the flag changes: enableOrDisableFlyingMode returns early once
    // flyModeEnabled is false, and the flight would go on.
    if (flyModeActive) enableOrDisableFlyingMode(false);
    flyModeEnabled = state;
}

// Changes the remembered value and ends a running flight, but leaves flyModeEnabled as it is.
void flySystem::setOriginalFlyModeEnabledState(bool state) {
    if (flyModeActive) enableOrDisableFlyingMode(false);
    originalFlyModeEnabled = state;
}

void flySystem::setEnableExternalForceOnFlyModeState(bool state) {
    if (!flyModeActive) return;
    if (playerController* motor = mainPlayerController.get())
        motor->setEnableExternalForceOnFlyModeState(state);
}

void flySystem::resetCOMRotation() {
    // Stops a reset that is still running, so two tasks never turn the pivot at once.
    stopTask(resetCOMCoroutine);
    resetCOMCoroutine = startTask(resetCOMTask());
}

// Straightens the pivot over about a quarter of a second. At 0.02 s a frame t grows by 0.08 and
// passes 1 on the thirteenth frame. Each step starts from the current rotation, not the first one,
// so the turn closes faster than t alone suggests. COM is looked up again each frame and skipped
// while it is missing.
engine::Task flySystem::resetCOMTask() {
    float t = 0;
    while (t < 1) {
        t += 4 * engine::Time::deltaTime();
        if (engine::Transform* pivot = COM.get())
            pivot->setLocalRotation(
                Quaternion::slerp(pivot->localRotation(), Quaternion::identity(), t));
        co_await engine::nextFrame();
    }
}

// Turns the body toward the camera and pitches the COM pivot with the view. The motor is used
// unchecked, so the caller must have tested it, and playerIsMoving and
// currentLockedCameraTransform must already be set for this step.
void flySystem::orient(Vector3 direction, bool freeCamera) {
    playerController* motor = mainPlayerController.get();
    engine::Transform* pivot = COM.get();
    engine::Transform* body = playerTransform.get();
    // The share of the remaining turn made per step: 10 * 0.02 gives 0.2, so the rotation eases in
    // rather than moving at a constant rate.
    const float factor = flyRotationSpeedTowardCameraDirection * engine::Time::fixedDeltaTime();
    const bool weapons = motor->isPlayerUsingWeapons();
    const auto straighten = [&] {
        if (pivot && Quaternion::angle(pivot->localRotation(), Quaternion::identity()) > 0.05f)
            pivot->setLocalRotation(
                Quaternion::lerp(pivot->localRotation(), Quaternion::identity(), factor));
    };
    if (weapons && motor->isFullBodyAwarenessActive()) {
        straighten();
        return;
    }
    const bool still = !playerIsMoving || direction == Vector3::zero();
    // Hovering under a free camera, or holding weapons, leaves the body's heading alone and only
    // levels the pivot. Under a locked camera an unarmed, idle character still goes on to face the
    // camera's direction.
    if ((still && freeCamera) || weapons) {
        if (pivot)
            pivot->setLocalRotation(
                Quaternion::lerp(pivot->localRotation(), Quaternion::identity(), factor));
        return;
    }
    float pitch = 0;
    engine::Transform* rig = playerCameraTransform.get();
    engine::Transform* view = mainCameraTransform.get();
    if (playerIsMoving && freeCamera && rig && view) {
        const float angle = Vector3::signedAngle(rig->forward(), view->forward(), rig->right());
        // Angles up to 10 count as level flight. Beyond that the pitch follows the view up to the
        // limit: an angle of 42 gives 30 normally and 42 with turbo, while 8 gives 0. Aiming also
        // keeps the pitch at 0.
        if (std::fabs(angle) > 10 && !motor->isPlayerAiming()) {
            const float limit = turboActive ? 50.0f : 30.0f;
            pitch = std::clamp(angle, -limit, limit);
        }
    }
    engine::Transform* target = freeCamera ? rig : currentLockedCameraTransform.get();
    if (body && target)
        body->setRotation(Quaternion::lerp(body->rotation(), target->rotation(), factor));
    if (pivot)
        pivot->setLocalRotation(Quaternion::lerp(
            pivot->localRotation(), Quaternion::angleAxis(pitch, Vector3(1, 0, 0)), factor));
}

void flySystem::updateControllerBehavior() {
    playerController* motor = mainPlayerController.get();
    if (!flyModeActive || flyForcesPaused || !motor) return;
    playerCamera* camera = mainPlayerCamera.get();
    // A missing camera counts as free, which is why the locked branch below can use the pointer
    // unchecked.
    const bool freeCamera = !camera || camera->isCameraTypeFree();
    const bool world3d = motor->isPlayerMovingOn3dWorld();

    Vector3 forward, right, up;
    if (freeCamera) {
        if (engine::Transform* view = mainCameraTransform.get()) {
            forward = view->forward();
            right = view->right();
        }
    } else {
        // Stored in a member because orient turns the body toward this same transform later in the
        // step.
        currentLockedCameraTransform = world3d && useCustomFlyMovementDirectionLockedCamera
                                           ? customFlyMovementDirectionLockedCamera.get()
                                           : camera->getLockedCameraTransform();
        if (engine::Transform* axes = currentLockedCameraTransform.get()) {
            forward = axes->forward();
            right = axes->right();
            up = axes->up();
        }
    }
    // The multipliers weight the two axes separately and the sum is not normalised. With the
    // defaults 2 and 1, full forward and full sideways input give a vector of length about 2.24.
    const float vertical = motor->getVerticalInput() * flyVerticalSpeedMultiplier;
    const float horizontal = motor->getHorizontalInput() * flyHorizontalSpeedMultiplier;
    Vector3 direction;
    if (world3d) {
        direction = forward * vertical + right * horizontal;
        if (!freeCamera && useCustomFlyMovementDirectionLockedCamera && playerTransform)
            direction = playerTransform->inverseTransformDirection(direction);
    } else {
        // Off the 3D world, the vertical input moves along the axes' up direction instead of their
        // forward.
        direction = up * vertical + right * horizontal;
    }
    playerIsMoving = motor->isPlayerMoving(0.1f);

    if (!motor->isPlayerOnFirstPerson() && world3d && !motor->isPlayerRotatingToSurface())
        orient(direction, freeCamera);

    float factor = 1;
    if (!motor->isPlayerOnFirstPerson() && motor->isPlayerAiming()) {
        factor = flySpeedOnAimMultiplier;
        currentAimSpeedMultipler = factor;
    }
    totalForce = direction * (flyForce * factor);
    const Vector3 characterUp = playerTransform ? playerTransform->up() : transform().up();
    if (world3d) {
        // Added after flyForce and the aim factor, so neither scales the climb, though turbo below
        // does. Setting playerIsMoving keeps the braking branch from cancelling a climb made
        // without other input; orient has already run with the earlier value, so such a climb does
        // not count as movement there.
        if (movingUp) {
            totalForce = totalForce + characterUp * flyMoveUpSpeed;
            playerIsMoving = true;
        }
        if (movingDown) {
            totalForce = totalForce - characterUp * flyMoveDownSpeed;
            playerIsMoving = true;
        }
    }
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    if (!playerIsMoving) {
        // Braking ignores `useForceMode`: it always uses the fly force mode.
        if (body->velocity().magnitude() > 0) totalForce = body->velocity() * -airFriction;
        body->addForce(totalForce, flyForceMode);
        return;
    }
    // Turbo comes before the cap, so the cap holds for it too: a force of 30 with flyTurboSpeed 3
    // becomes 90 and is cut to 50 at the default maxFlyVelocity.
    if (turboActive) totalForce = totalForce * flyTurboSpeed;
    if (totalForce.magnitude() > maxFlyVelocity)
        totalForce = totalForce.normalized() * maxFlyVelocity;
    // Holds the length of the force just computed, not the body's measured speed.
    velocityMagnitude = totalForce.magnitude();
    body->addForce(totalForce, useForceMode ? flyForceMode : engine::ForceMode::Force);
}
