/*
 * Drives the board from two loops. fixedUpdate applies steering, drag, hover, upright and drive or
 * brake forces through hoverEngineModel, then records whether an engine has ground below it;
 * vehicleUpdate sets the engine sound and times the flip back upright. The input methods only
 * change flags or start tasks, and the next step acts on them. Gravity control, a held jump or a
 * waypoint rail each switch off part of the physics, so a new force has to be placed on the right
 * side of those tests. changeVehicleState and disableVehicle keep the rider's pose in step with
 * the board.
 */
#include "src/vehicles/controllers/hoverBoardController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particleSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/hoverBoardAnimationSystem.h"
#include "src/vehicles/controllers/hoverEngineModel.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Mathf;
using engine::Time;

namespace {
// Gives null without a rider or when the rider has no camera, so callers have to test the result.
vehicleCameraController* cameraOf(const IKDrivingSystem* rider) {
    return rider ? rider->vehicleCameraManager.get() : nullptr;
}
}  // namespace

Vector3 hoverBoardController::gravityUp() const {
    return currentNormal.sqrMagnitude() > 0 ? currentNormal.normalized() : Vector3();
}

void hoverBoardController::InitializeAudioElements() {
    OtherCarParts& p = otherCarParts;
    if (p.engineClip) p.engineAudioElement.clip = p.engineClip;
    // Without crash clips the existing crash elements are kept; with clips the list is rebuilt, so
    // calling this twice adds no duplicates.
    if (!p.crashClips.empty()) {
        p.crashAudioElements.clear();
        for (const Ref<AudioClip>& clip : p.crashClips) {
            AudioElement element;
            element.clip = clip;
            p.crashAudioElements.push_back(element);
        }
    }
    if (p.engineAudio) p.engineAudioElement.audioSource = p.engineAudio;
    // Has to follow the rebuild above, or the new elements would have no source.
    if (p.crashAudio)
        for (AudioElement& e : p.crashAudioElements) e.audioSource = p.crashAudio;
}

void hoverBoardController::start() {
    hoverEngineListCount = static_cast<int>(hoverEngineList.size());
    for (const Ref<engine::ParticleSystem>& boost : otherCarParts.boostingParticles)
        if (engine::ParticleSystem* s = boost.get())
            if (s->sceneObject().activeSelf()) s->sceneObject().setActive(false);
    for (hoverEngineSettings& e : hoverEngineList) {
        e.hasTurbine = e.turbine != nullptr;
        e.hasParticles = e.ParticleSystem != nullptr;
    }
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, false, false);
    // The collider stays off until changeVehicleState reports a driver.
    if (Collider* c = otherCarParts.gravityCenterCollider.get()) c->setEnabled(false);
    originalJumpPower = vehicleControllerSettings.jumpPower;
    // The camera is looked up only here. If no rider camera exists at this point, the reference
    // stays empty and fixedUpdate uses the gravity up instead.
    if (!vehicleCameraTransform)
        if (vehicleCameraController* camera = cameraOf(mainIKDrivingSystem.get()))
            vehicleCameraTransform = &camera->transform();
}

void hoverBoardController::fixedUpdate() {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    // Taken before the waypoint test so that the speed is still refreshed on a rail, where the
    // forces below are skipped.
    currentSpeed = body->velocity().magnitude();
    if (usingHoverBoardWaypoint) return;
    const float dt = Time::deltaTime();
    const Transform& t = transform();
    transformForward = t.forward();
    transformUp = t.up();
    const Vector3 n = gravityUp();
    gravityForce = n;

    // Steering stays outside the test below, so it also acts during a jump and under gravity
    // control.
    body->addRelativeTorque(hoverEngineModel::steeringTorque(
        t, *body, horizontalAxis, settings.steeringTorque, settings.brakingTorque,
        settings.rollOnTurns, settings.rollOnTurnsTorque));

    if (!usingGravityControl && !jumpInputPressed) {
        const Vector3 local = t.inverseTransformDirection(body->velocity());
        // Drag per local axis. The mass factor cancels the division by mass, so boards of
        // different weight slow alike: with the default x of 2, sliding sideways at 3 gives a
        // deceleration of 6.
        body->addRelativeForce(-Vector3::scale(local, settings.extraRigidbodyForce) * body->mass());
        for (hoverEngineSettings& e : hoverEngineList)
            if (!e.mainEngine) hoverEngineModel::hoverEngine(e, *body, n, settings.layer);
        const Vector3 rigUp = vehicleCameraTransform ? vehicleCameraTransform->up() : n;
        // Turns the board's up toward rigUp with a strength that follows the sine of the angle
        // between them: with the defaults 30 degrees gives 1 and 90 degrees gives 2. Exactly
        // upside down the product is zero and gives no push.
        body->addTorque(Vector3::cross(transformUp, rigUp) * (stabilityForce * stabilitySpeed));
        if (braking || isBrakeActive()) {
            // The cut is repeated for each main engine, so the count sets the braking strength: at
            // dt 0.02 one engine leaves 0.98 of the velocity and two leave 0.9604. Without a main
            // engine nothing is cut here.
            for (const hoverEngineSettings& e : hoverEngineList)
                if (e.mainEngine)
                    body->setVelocity(body->velocity() - body->velocity() * Mathf::clamp01(dt));
        } else {
            hoverEngineModel::Thrust thrust;
            thrust.layer = settings.layer;
            thrust.maxSpeed = settings.maxSpeed;
            thrust.maxForwardAcceleration = settings.maxForwardAcceleration;
            thrust.maxReverseAcceleration = settings.maxReverseAcceleration;
            thrust.maxBrakingDeceleration = settings.maxBrakingDeceleration;
            thrust.autoBrakingDeceleration = settings.autoBrakingDeceleration;
            // Only borrowed: the curve belongs to settings and must outlive thrust, which lasts
            // for this step.
            thrust.accelerationCurve = &settings.accelerationCurve;
            thrust.maxSurfaceAngle = settings.maxSurfaceAngle;
            thrust.verticalReduction = settings.maxSurfaceVerticalReduction;
            thrust.forwardDamping = settings.extraRigidbodyForce.z;
            thrust.inAirMovementMultiplier = settings.inAirMovementMultiplier;
            thrust.mainEngines = static_cast<int>(
                std::count_if(hoverEngineList.begin(), hoverEngineList.end(),
                              [](const hoverEngineSettings& e) { return e.mainEngine; }));
            for (hoverEngineSettings& e : hoverEngineList)
                if (e.mainEngine)
                    hoverEngineModel::mainEngineThrust(e, *body, t, motorInput, boostInput, n,
                                                       thrust);
        }
    }
    bool grounded = false;
    // The call stands left of the || so that it runs for every engine; swapped, the engines after
    // the first grounded one would be skipped.
    for (hoverEngineSettings& e : hoverEngineList)
        grounded = hoverEngineModel::engineOnGround(e, settings.layer) || grounded;
    anyOnGround = grounded;
}

void hoverBoardController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    const float dt = Time::deltaTime();
    if (Rigidbody* body = mainRigidbody.get()) body->setCenterOfMass(settings.centerOfMassOffset);
    maxEnginePower = 0;
    for (hoverEngineSettings& e : hoverEngineList) {
        maxEnginePower = std::max(maxEnginePower, e.maxEnginePower);
        hoverEngineModel::engineVisuals(e, dt);
    }
    // A fixed blend between engine power and throttle, not scaled by dt. At the default 0.5, power
    // 0.8 without throttle gives 0.4, hence volume 0.7 and pitch 0.64 with the default ranges.
    // Negative results count as 0 for the sound.
    audioPower =
        maxEnginePower + (motorInput - maxEnginePower) * Mathf::clamp01(settings.audioEngineSpeed);
    if (AudioSource* sound = otherCarParts.engineAudio.get()) {
        const float k = Mathf::clamp01(audioPower);
        sound->setVolume(settings.engineMinVolume +
                         k * (settings.engineMaxVolume - settings.engineMinVolume));
        sound->setPitch(settings.minAudioPitch +
                        k * (settings.maxAudioPitch - settings.minAudioPitch));
    }
    const Vector3 n = gravityUp();
    // The three conditions must hold without a break for longer than timeToFlip; one frame that
    // fails them starts the count again. The test of rotating keeps a second flip from starting
    // while that flag is set.
    if (currentSpeed < 5 && Vector3::angle(n, transform().up()) > 60 && !rotating) {
        resetTimer += dt;
        if (resetTimer > settings.timeToFlip) {
            resetTimer = 0;
            startTask(flipTask());
        }
    } else {
        resetTimer = 0;
    }
}

void hoverBoardController::updateCameraSteerState() {
    // An idle throttle and a moving one have their own dead zones, though both default to 0.4.
    currentMinSteerInput = verticalAxis == 0 ? minSteerInputIdle : minSteerInputMoving;
    steerAfterCameraOutsideDeadZone(currentMinSteerInput);
}

void hoverBoardController::setCollisionDetected(const engine::Collision& collision) {
    playCrashSound(collision, otherCarParts.crashAudioElements,
                   static_cast<float>(collisionForceLimit));
}

void hoverBoardController::changeVehicleState() {
    vehicleController::changeVehicleState();
    // The base call comes first because the collider and the pose both take the value of driving
    // that it leaves.
    if (Collider* c = otherCarParts.gravityCenterCollider.get()) c->setEnabled(driving);
    if (hoverBoardAnimationSystem* pose = mainHoverBoardAnimationSystem.get())
        pose->changeVehicleState(driving);
}

void hoverBoardController::disableVehicle() {
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, false, false);
    // Passing false skips the engine sound call in setTurnOffState; the line above has already
    // made its own.
    setTurnOffState(false);
    if (Collider* c = otherCarParts.gravityCenterCollider.get()) c->setEnabled(false);
    vehicleDestroyed = true;
    isTurnedOn = false;
    setEnabled(false);
    if (hoverBoardAnimationSystem* pose = mainHoverBoardAnimationSystem.get())
        pose->changeVehicleState(false);
}

void hoverBoardController::startJumpTask() {
    holdJumpInput(jumpCoroutine_);
}

engine::Task hoverBoardController::flipTask() {
    return turnUprightTask(gravityUp(), rotating);
}

void hoverBoardController::inputJump() {
    // Uses the ground result of the last fixedUpdate that got past its waypoint test, and shares
    // its task handle with the jump platforms.
    hoverJump(anyOnGround, jumpCoroutine_);
}

void hoverBoardController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn || usingHoverBoardWaypoint) return;
    vehicleController::inputHoldOrReleaseTurbo(holdingButton);
}

void hoverBoardController::inputSetTurnOnState() {
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    // Without a HUD manager the engine cannot be toggled from here.
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState) setEngineOnOrOffState();
}

void hoverBoardController::inputHoldOrReleaseBrake(bool holdingButton) {
    // Press and release are both ignored without a driver or under gravity control, so braking
    // then keeps its last value.
    if (driving && !usingGravityControl) braking = holdingButton;
}

void hoverBoardController::setTurnOnState() {
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, true, false);
}

void hoverBoardController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn)
        setAudioState(otherCarParts.engineAudioElement, 5, 0, false, false, true);
}

void hoverBoardController::usingBoosting() {
    for (const Ref<engine::ParticleSystem>& boost : otherCarParts.boostingParticles) {
        engine::ParticleSystem* s = boost.get();
        if (!s) continue;
        if (usingBoost) {
            // Starts a system only when it is not already playing, so repeated calls during one
            // boost do not restart it.
            if (!s->isPlaying()) {
                if (!s->sceneObject().activeSelf()) s->sceneObject().setActive(true);
                s->play();
                s->main.loop = true;
            }
        } else if (s->isPlaying()) {
            // Ending the loop lets the effect play out instead of cutting it off.
            s->main.loop = false;
        }
    }
}

void hoverBoardController::enterOrExitFromWayPoint(bool state) {
    // With the flag set, fixedUpdate stops after reading the speed. Gravity control and the body's
    // own dynamics are switched off as well, so that none of them works against the movement along
    // the rail.
    usingHoverBoardWaypoint = state;
    if (const vehicleHUDManager* hub = mainVehicleHUDManager.get())
        if (vehicleGravityControl* gravity = hub->vehicleGravitymanager.get())
            gravity->setEnabled(!state);
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(state);
    lastTimeReleasedFromWaypoint = state ? 0 : Time::time();
}

void hoverBoardController::useVehicleJumpPlatform(Vector3 direction) {
    startJumpTask();
    // The impulse is multiplied by the mass, so direction is the velocity gained: a mass of 50 and
    // a direction of length 10 give an impulse of 500 and a gain of 10.
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction * body->mass(), engine::ForceMode::Impulse);
}

void hoverBoardController::useJumpPlatformParable(Vector3 direction) {
    // Already independent of mass, so no factor is needed. No jump task is started here, unlike in
    // useVehicleJumpPlatform.
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction, engine::ForceMode::VelocityChange);
}
