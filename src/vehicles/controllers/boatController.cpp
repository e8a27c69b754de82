/*
 * Turns driver input, wind and the boat's tilt into one push and one turning amount for the
 * floating component. vehicleUpdate prepares the input and moves the steering wheel and sail;
 * fixedUpdate then runs propulsionStep, followed by windStep when wind is on, smooths both results
 * and hands them over. Input handlers mostly just set flags such as desiredJump, braking and
 * usingBoost, which the next physics step reads. anyOnGround, refreshed in propulsionStep, means
 * the boat is on water, and it gates jumping, boosting and braking.
 */
#include "src/vehicles/controllers/boatController.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "src/core/physics/objectOnWater.h"
#include "src/core/physics/windOnObjectState.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace {
// The cross product gives the sign: from (0,0,1) to (1,0,0) about (0,1,0) is +90, and swapping the
// two gives -90. Exactly opposite vectors have a zero cross product, so they come out as +180.
float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Vector3::angle(from, to);
    return Vector3::dot(axis, Vector3::cross(from, to)) < 0 ? -angle : angle;
}
}  // namespace

// Jumping, braking and turning share this up direction; without a camera rig it falls back to
// world up.
Vector3 boatController::rigUp() const {
    return vehicleCameraTransform ? vehicleCameraTransform->up() : Vector3::up();
}

void boatController::start() {
    // Saved before play can change it, because setOriginalJumpPower restores this value after
    // setNewJumpPower.
    originalJumpPower = vehicleControllerSettings.jumpPower;
    // A rig assigned in the scene wins. The rider's camera is only a fallback, and if that chain
    // breaks anywhere the reference stays empty.
    if (!vehicleCameraTransform)
        if (const IKDrivingSystem* rider = mainIKDrivingSystem.get())
            if (vehicleCameraController* camera = rider->vehicleCameraManager.get())
                vehicleCameraTransform = &camera->transform();
    (checkWindState ? eventOnActiveWindDetection : eventOnDeactiveWindDetection).invoke();
    (sailActive ? eventOnActiveSail : eventOnDeactiveSail).invoke();
}

void boatController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    const float dt = Time::deltaTime();
    // The creep test below reads rotationToApply from the last physics step, so it follows
    // steering slightly late and stops when a strong tilt has zeroed the turn.
    forwardInput = motorInput;
    // Turning on the spot creeps forward.
    if (!checkWindState && rotationToApply != 0 && motorInput == 0)
        forwardInput = rotationExtraForwardMovement;
    moveInput = transform().forward() * forwardInput;
    // Only longer vectors are shortened, so a partial input such as 0.4 keeps its reduced push.
    if (moveInput.sqrMagnitude() > 1) moveInput = moveInput.normalized();
    if (Transform* wheel = vehicleParts.SteeringWheel.get()) {
        // Eases toward the target instead of jumping: with a limit of 30, full steering and a
        // blend factor of 0.1, the angle goes from 0 to -3 in the first update.
        currentSteeringWheelZAxisAngle = Mathf::lerp(currentSteeringWheelZAxisAngle,
                                                     -vehicleParts.steerAngleLimit * horizontalAxis,
                                                     dt * vehicleParts.steerRotationSpeed);
        if (std::abs(currentSteeringWheelZAxisAngle) > 0.01f) {
            const Vector3 e = wheel->localEulerAngles();
            wheel->setLocalEulerAngles(Vector3(e.x, e.y, currentSteeringWheelZAxisAngle));
        }
    }
    if (checkWindState) {
        // The vertical input moves a target angle that stays put on release; the sail then eases
        // toward it. With a clamp of 60, a target already at 60 goes no further.
        if (rawAxisValues.y > 0) currentSailYAxisAngle += sailRotationAmount;
        if (rawAxisValues.y < 0) currentSailYAxisAngle -= sailRotationAmount;
        currentSailYAxisAngle =
            Mathf::clamp(currentSailYAxisAngle, -sailRotationClamp, sailRotationClamp);
        if (Transform* sail = sailTransform.get())
            sail->setLocalRotation(Quaternion::lerp(sail->localRotation(),
                                                    Quaternion::euler(0, currentSailYAxisAngle, 0),
                                                    sailRotationSpeed * dt));
    }
}

void boatController::propulsionStep(float dt) {
    objectOnWater* floating = mainObjectOnWater.get();
    Rigidbody* body = mainRigidbody.get();
    // Cleared first, since the branches below assign a force only for some inputs and an old push
    // would otherwise carry on.
    forceToApply = Vector3();
    anyOnGround = floating && floating->isObjectOnWaterActive();
    if (!checkWindState) {
        if (anyOnGround) {
            // moveInput already carries the sign, so a positive backward multiplier pushes astern.
            if (forwardInput > 0) forceToApply = moveInput * moveForwardSpeedMultiplier;
            if (forwardInput < 0) forceToApply = moveInput * moveBackwardSpeedMultiplier;
        } else {
            forceToApply = moveInput * airControlAmount;
        }
    }
    Vector3 normal = Vector3::up();
    if (const vehicleHUDManager* hub = mainVehicleHUDManager.get())
        if (vehicleGravityControl* gravity = hub->vehicleGravitymanager.get())
            normal = gravity->getCurrentNormal();
    // The sign tells the side of the lean about the nose, but the size is the whole tilt, so
    // pitching counts too. With the default limit of 45, a tilt of 44 is accepted and 45 is not.
    normalAngle = signedAngle(transform().up(), normal, transform().forward());
    properlyOrientedUp = std::abs(normalAngle) < maxAngleRangeForProperOrientationForces;
    // The correcting push, along the boat's own forward axis as the scene data expects it.
    const bool correctOnWater = anyOnGround && autoOrientateUpOnWater &&
                                std::abs(normalAngle) > minAngleToAutoOrientateUpOnWater;
    // anyOnGround keeps the water and air corrections exclusive, so one amount applies at a time.
    const bool correctInAir = !anyOnGround && autoOrientateUpOnAir &&
                              std::abs(normalAngle) > minAngleToAutoOrientateUpOnAir;
    if (body && (correctOnWater || correctInAir)) {
        const float amount =
            correctOnWater ? autoOrientateUpForceAmountOnWater : autoOrientateUpForceAmountOnAir;
        // The push has a fixed size and only its sign follows the angle: +20 and +40 both give
        // -amount. It goes straight to the body, so clearing forceToApply below does not cancel
        // it.
        body->addForce(transform().forward() * (normalAngle > 0 ? -amount : amount));
    }
    if (!properlyOrientedUp) forceToApply = Vector3();
    if (externalRotationForcePointTransform)
        externalRotationForcePoint = externalRotationForcePointTransform->position();
    else
        externalRotationForcePoint = transform().position();
    // Leaving here skips boost, jump and brake. A pending desiredJump stays set until a step finds
    // the boat upright on water.
    if (anyOnGround && !properlyOrientedUp) {
        rotationToApply = 0;
        return;
    }
    if (anyOnGround && body) {
        // Boost scales the motor push before the jump is added, so it does not multiply the jump.
        if (usingBoost) forceToApply = forceToApply * boostInput;
        if (desiredJump) {
            forceToApply =
                forceToApply + rigUp() * (body->mass() * vehicleControllerSettings.jumpPower);
            desiredJump = false;
        }
        if (braking || isBrakeActive()) {
            const Vector3 up = rigUp();
            // Keeps the part of the velocity along up and fades the rest: (10,2,0) with a blend
            // factor of 0.1 becomes (9,2,0), so braking does not stop the boat rising or sinking.
            const Vector3 vertical = up * Vector3::dot(body->velocity(), up);
            body->setVelocity(Vector3::lerp(body->velocity(), vertical, dt * brakeForce));
        }
    }
    rotationToApply =
        properlyOrientedUp ? (rollRotationReversed ? horizontalAxis : -horizontalAxis) : 0;
}

void boatController::windStep(float dt) {
    const windOnObjectState* wind = mainWindOnObjectState.get();
    const Vector3 w = wind ? wind->getwindDirection() : Vector3();
    const float force = wind ? wind->getWindForce() : 0;
    bool pushed = false;
    // The missing-source test comes first because the later ones use the pointer.
    if (!wind || !wind->isWindDetected() || (ignoreWindForcesIfNotDrivingBoat && !driving)) {
        forceToApply = Vector3();
    } else if (sailActive) {
        const Transform* facing =
            sailDirectionTransform ? sailDirectionTransform.get() : &transform();
        windAngle = signedAngle(w, facing->forward(), facing->up());
        regularWindAngle = Vector3::angle(w, facing->forward());
        // Treats the local angle as running from 0 to 360, where a trim of -30 reads as 330. The
        // side matters only at exactly 90 degrees to the wind, which counts as with the wind for
        // one side only.
        sailLookingRight = sailTransform && sailTransform->localEulerAngles().y >= 180;
        const bool withWind =
            sailLookingRight ? std::abs(windAngle) < 90 : std::abs(windAngle) <= 90;
        // With a clamp of 60, an angle of 20 gives 40 and a multiplier of about 0.67, and 75 gives
        // -15, clamped to 0. Against the wind, 150 gives 90, clamped to 1.
        const float h =
            withWind ? sailRotationClamp - regularWindAngle : regularWindAngle - sailRotationClamp;
        // A zero clamp would divide by zero, so it yields no push.
        windAirSpeedMultiplier = sailRotationClamp != 0 ? Mathf::clamp01(h / sailRotationClamp) : 0;
        forceToApply = w * (windAirSpeedMultiplier * force * sailWindSpeedMultiplier);
        pushed = true;
        if (checkBoatOrientationOnWind) {
            boatAngleWithWind = signedAngle(w, transform().forward(), transform().up());
            if (std::abs(boatAngleWithWind) > maxAngleToReduceSpeedOnIncorrectWindDirection) {
                // With a factor of 0.5, a nose 90 degrees off the wind keeps a quarter of the
                // push; angles up to the limit keep all of it.
                reducedSpeedOnIncorrectWindMultiplier =
                    (std::abs(boatAngleWithWind) / 180) *
                    reduceSpeedOnIncorrectWindDirectionMultiplier;
                forceToApply = forceToApply * reducedSpeedOnIncorrectWindMultiplier;
            }
        }
    } else if (addWindForceIfSailNotActive) {
        forceToApply = w * (force * windForceMultiplierIfSailNotActive);
    } else {
        forceToApply = Vector3();
    }
    if (showWindDirectionObject && sailActive)
        if (Transform* indicator = windDirectionTransform.get()) {
            // A zero direction gives lookRotation nothing to face, so without a sail push or a
            // usable wind the indicator turns to world up.
            const Vector3 along = pushed && w.sqrMagnitude() > 1e-10f ? w : Vector3::up();
            indicator->setRotation(Quaternion::lerp(indicator->rotation(),
                                                    Quaternion::lookRotation(along),
                                                    dt * windDirectionRotationSpeed));
        }
}

void boatController::fixedUpdate() {
    // While a waypoint carries the boat nothing here runs, so the smoothed totals keep their last
    // values and smoothing resumes from them.
    if (usingHoverBoardWaypoint) return;
    const float dt = Time::deltaTime();
    propulsionStep(dt);
    // Must follow propulsionStep: every branch of windStep assigns forceToApply, replacing what
    // was there.
    if (checkWindState) windStep(dt);
    const float step = Time::fixedDeltaTime();
    // With a step of 0.02 and a speed of 0.8, the blend factor is 0.016, so a push of 100 starts
    // at 1.6 and builds up. A speed of zero or less turns smoothing off.
    totalForceToApply =
        forwardMovementLerpSpeed > 0
            ? Vector3::lerp(totalForceToApply, forceToApply, step * forwardMovementLerpSpeed)
            : forceToApply;
    objectOnWater* floating = mainObjectOnWater.get();
    if (floating) floating->updateExternalForces(totalForceToApply, true);
    totalRotationToApply =
        rotationLerpSpeed > 0
            ? Mathf::lerp(totalRotationToApply, rotationToApply, step * rotationLerpSpeed)
            : rotationToApply;
    if (floating)
        floating->updateExternalRotationForces(
            totalRotationToApply * (anyOnGround ? rollRotationSpeed : airControlRotationAmount),
            rigUp(), externalRotationForcePoint);
    // The reported speed is the size of the smoothed push, not the body's velocity, so a boat
    // coasting without a push reports 0.
    currentSpeed = totalForceToApply.magnitude();
}

void boatController::inputJump() {
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump)
        return;
    // The waypoint case comes first because anyOnGround is not refreshed while riding one.
    // Otherwise, a press off the water is dropped, not kept for later.
    if (usingHoverBoardWaypoint)
        jumpOffHoverboardWaypoint();
    else if (anyOnGround)
        desiredJump = true;
}

void boatController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn || usingHoverBoardWaypoint) return;
    if (holdingButton) {
        // Permission is checked only when boost starts, so a release still ends it if boosting was
        // disallowed meanwhile.
        if (!vehicleControllerSettings.canUseBoost) return;
        usingBoost = true;
        setCameraBoost(true);
        return;
    }
    // The camera's boost state ends with the boost, as it started with it.
    usingBoost = false;
    setCameraBoost(false);
    // Runs after usingBoost is cleared, and boostInput is set to 1 last so that value stands
    // whatever this call leaves.
    usingBoosting();
    boostInput = 1;
}

void boatController::inputHoldOrReleaseBrake(bool holdingButton) {
    // A release off the water is ignored: the brake stays as it was until back on water.
    if (driving && !usingGravityControl && isTurnedOn && anyOnGround) braking = holdingButton;
}

// The event fires on each call, even when the state does not change, so listeners must cope with
// repeats.
void boatController::setWindCheckState(bool state) {
    checkWindState = state;
    (state ? eventOnActiveWindDetection : eventOnDeactiveWindDetection).invoke();
}

void boatController::setSailActiveState(bool state) {
    sailActive = state;
    (state ? eventOnActiveSail : eventOnDeactiveSail).invoke();
}

// Only the input route requires driving; the setter itself works without a driver.
void boatController::inputToggleWindCheckState() {
    if (driving) setWindCheckState(!checkWindState);
}

void boatController::inputToggleSailActive() {
    if (driving) setSailActiveState(!sailActive);
}

void boatController::inputIncreaseDensity() {
    objectOnWater* floating = mainObjectOnWater.get();
    if (!driving || !changeDensityEnabled || !floating) return;
    // With an upper limit of 1 and a step of 0.05, a density of 0.9 is raised by 0.05, while one
    // at or above 1 is set to exactly 1.
    if (floating->getDensity() < densityClampValues.y)
        floating->addOrRemoveDensity(densityChangeAmount);
    else
        floating->setNewDensity(densityClampValues.y);
}

void boatController::inputDecreaseDensity() {
    objectOnWater* floating = mainObjectOnWater.get();
    if (!driving || !changeDensityEnabled || !floating) return;
    // Mirrors the increase, with x as the lower limit.
    if (floating->getDensity() > densityClampValues.x)
        floating->addOrRemoveDensity(-densityChangeAmount);
    else
        floating->setNewDensity(densityClampValues.x);
}

void boatController::useVehicleJumpPlatform(Vector3 direction) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction * body->mass(), engine::ForceMode::Impulse);
}

void boatController::useJumpPlatformParable(Vector3 velocity) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(velocity, engine::ForceMode::VelocityChange);
}

// The input handlers scene data binds by name.
const engine::MessageTable* boatController::messageTable() const {
    using T = boatController;
    // Static, so it is built once, on the first call, and the returned address stays valid for all
    // boats. It starts from the base table, and the strings must match the names used in scene
    // data.
    static const engine::MessageTable table =
        engine::MessageTable(vehicleController::messageTable())
            .add("inputToggleWindCheckState", &T::inputToggleWindCheckState)
            .add("inputToggleSailActive", &T::inputToggleSailActive)
            .add("inputIncreaseDensity", &T::inputIncreaseDensity)
            .add("inputDecreaseDensity", &T::inputDecreaseDensity);
    return &table;
}
